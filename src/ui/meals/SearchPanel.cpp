/*
 * Floating two-tab panel: a local search with its result grid poisk and the category list ctg, and
 * an online search with the field sEdit32 and its result grid poisk2. The data lives in TextGrids
 * m_results, m_online and m_categories shown through GridModel; row 1 is the first data row, and
 * gridRow and modelRow convert between view rows and grid rows. Choosing a result emits rowChosen,
 * taking an online product emits onlineProductTaken, and header clicks sort by the workspace's
 * shared sort direction and flip it. While shown, the panel filters events for the whole
 * application so the wheel anywhere and keys in its grids act on it; the filter goes on hide and
 * on destruction.
 */
#include "ui/meals/SearchPanel.h"

#include "core/datafolder.h"
#include "core/gridwidths.h"
#include "core/platform/opener.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/text.h"
#include "foods/categories.h"
#include "foods/favourites.h"
#include "foods/onlinesearch.h"
#include "foods/poiskgrid.h"
#include "session/workspace.h"
#include "ui/common/GridModel.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/widgets.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace kk {

namespace {

// Proteins, fats and carbohydrates of the results are shown to one decimal.
class PoiskDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Each cell's text is passed through poiskShownText with its column before it is drawn.
        option->text = poiskShownText(index.column(), option->text);
    }
};

// The last column of the online results holds the server's identifier: a "take" mark is
// drawn instead of the text in every row with a name.
class TakeIconDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base paint draws the cell with empty text (see initStyleOption), then a green plus is
    // drawn in the Id column of rows with a name. Its size is the cell's smaller side minus 6, at
    // most 12: a cell 20 high gives 12, one 14 high gives 8, and one under 10 gets no mark.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (index.column() != int(OnlineCol::Id) ||
            index.siblingAtColumn(int(OnlineCol::Name)).data().toString().isEmpty())
            return;
        const int size = qMin(12, qMin(option.rect.width(), option.rect.height()) - 6);
        if (size < 4)
            return;
        // A square of that size centred in the cell, shifted half a pixel.
        const QRectF r(option.rect.center().x() - size / 2.0 + 0.5,
                       option.rect.center().y() - size / 2.0 + 0.5, size, size);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor(40, 150, 60), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter->drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        painter->drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The identifier is cleared so that only the mark shows in that column.
        if (index.column() == int(OnlineCol::Id))
            option->text.clear();
    }
};

// Read-only table selecting one whole row, without a row header; row height follows the font, and
// minimum section size 0 lets columns shrink to nothing.
QTableView* makeGrid(const char* name, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(QLatin1String(name));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(gridRowHeight(view->font()));
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setMinimumSectionSize(0);
    return view;
}

} // namespace

// Starts hidden, with tabs on the left and its background filled so the panel is opaque over the
// diary; the online grid starts from no products.
SearchPanel::SearchPanel(Workspace& ws, QWidget* parent)
    : QTabWidget(parent), m_ws(ws), m_results(makePoisk()), m_online(onlineGrid({}))
{
    setObjectName(QStringLiteral("pc2"));
    setTabPosition(QTabWidget::West);
    setAutoFillBackground(true);
    m_results.appendRow();
    addTab(buildSearchTab(), QStringLiteral("Поиск по базе"));
    addTab(buildOnlineTab(), QStringLiteral("Найти продукты Онлайн"));
    hide();
}

SearchPanel::~SearchPanel()
{
    // Removes the application filter also when the panel is destroyed while still shown.
    qApp->removeEventFilter(this);
}

QWidget* SearchPanel::buildSearchTab()
{
    sTabSheet8 = new QWidget(this);
    sTabSheet8->setObjectName(QStringLiteral("sTabSheet8"));

    poisk = makeGrid("poisk", sTabSheet8);
    m_poiskModel = new GridModel(&m_results, true, this);
    m_poiskModel->setStyle(
        [this](int row, int col) { return poiskCellStyle(m_results, row, col, currentRow()); });
    poisk->setModel(m_poiskModel);
    poisk->setItemDelegate(new PoiskDelegate(poisk));
    // The viewport filter catches mouse presses, the view's filter its keys; both are handled in
    // eventFilter.
    poisk->viewport()->installEventFilter(this);
    poisk->installEventFilter(this);
    poisk->setContextMenuPolicy(Qt::CustomContextMenu);
    // The Mark column is hidden.
    poisk->setColumnHidden(int(PoiskCol::Mark), true);
    // Widths at the program's font; a larger font widens them.
    m_poiskColumns = new ScaledColumns(poisk, poiskWidths(ColumnWidths()));
    // Without sectionPressed, a header press does not select the column; the click only sorts.
    disconnect(poisk->horizontalHeader(), &QHeaderView::sectionPressed, poisk, &QTableView::selectColumn);
    connect(poisk->horizontalHeader(), &QHeaderView::sectionClicked, this, &SearchPanel::poiskHeaderClicked);

    poiskMenu = new QMenu(poisk);
    L2 = poiskMenu->addAction(QStringLiteral("Добавить в избранное"));
    L2->setObjectName(QStringLiteral("L2"));
    N55 = poiskMenu->addAction(QStringLiteral("Удалить из избранного"));
    N55->setObjectName(QStringLiteral("N55"));
    // Both actions wait for a data row to be pressed; showResults disables them again.
    L2->setEnabled(false);
    N55->setEnabled(false);
    connect(L2, &QAction::triggered, this, &SearchPanel::L2Click);
    connect(N55, &QAction::triggered, this, &SearchPanel::N55Click);
    connect(poisk, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { poiskMenu->popup(poisk->viewport()->mapToGlobal(pos)); });

    ctg = makeGrid("ctg", sTabSheet8);
    m_ctgModel = new GridModel(&m_categories, false, this);
    m_ctgModel->setHeaders({QStringLiteral("Категории")});
    ctg->setModel(m_ctgModel);
    ctg->horizontalHeader()->hide();
    ctg->setShowGrid(false);
    ctg->horizontalHeader()->setStretchLastSection(true);
    ctg->installEventFilter(this);
    connect(ctg, &QAbstractItemView::clicked, this, &SearchPanel::ctgClick);
    // ctgClick runs on clicks and on keyboard moves of the current row; a click that changes the
    // row triggers it by both signals.
    connect(ctg->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &SearchPanel::ctgClick);

    ctgMenu = new QMenu(ctg);
    ctgNewProduct = ctgMenu->addAction(QStringLiteral("Добавить новый продукт"));
    ctgNewProduct->setObjectName(QStringLiteral("ctgNewProduct"));
    connect(ctgNewProduct, &QAction::triggered, this, &SearchPanel::newProductRequested);
    ctg->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ctg, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ctgMenu->popup(ctg->viewport()->mapToGlobal(pos)); });

    sBitBtn7 = new QPushButton(QStringLiteral("Добавить новый продукт"), sTabSheet8);
    sBitBtn7->setObjectName(QStringLiteral("sBitBtn7"));
    // Both buttons show only when showResults is told nothing was found.
    sBitBtn7->hide();
    connect(sBitBtn7, &QPushButton::clicked, this, &SearchPanel::newProductRequested);

    sBitBtn18 = new QPushButton(QStringLiteral("Поиск онлайн"), sTabSheet8);
    sBitBtn18->setObjectName(QStringLiteral("sBitBtn18"));
    sBitBtn18->hide();
    connect(sBitBtn18, &QPushButton::clicked, this, [this] {
        // Index 1 is the online tab.
        setCurrentIndex(1);
        sEdit32->setFocus();
    });

    auto* left = new QWidget(sTabSheet8);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(2);
    leftLayout->addWidget(poisk, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sBitBtn7);
    buttons->addWidget(sBitBtn18);
    buttons->addStretch(1);
    leftLayout->addLayout(buttons);

    sSplitter1 = new QSplitter(Qt::Horizontal, sTabSheet8);
    sSplitter1->setObjectName(QStringLiteral("sSplitter1"));
    sSplitter1->addWidget(left);
    sSplitter1->addWidget(ctg);
    // Only the results side takes extra width.
    sSplitter1->setStretchFactor(0, 1);
    auto* layout = new QVBoxLayout(sTabSheet8);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(sSplitter1);
    return sTabSheet8;
}

QWidget* SearchPanel::buildOnlineTab()
{
    sTabSheet10 = new QWidget(this);
    sTabSheet10->setObjectName(QStringLiteral("sTabSheet10"));
    onlineInfo = new QLabel(sTabSheet10);
    onlineInfo->setObjectName(QStringLiteral("onlineInfo"));
    onlineInfo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(20, 20));
    onlineInfo->setToolTip(onlinemsg::Hint);
    onlineInfo->setAccessibleName(QStringLiteral("Подсказка"));
    onlineInfo->setAccessibleDescription(onlinemsg::Hint);
    onlineWords = new QLabel(onlinemsg::Words, sTabSheet10);
    onlineWords->setObjectName(QStringLiteral("onlineWords"));
    onlineWords->setWordWrap(true);

    sEdit32 = new QLineEdit(sTabSheet10);
    sEdit32->setObjectName(QStringLiteral("sEdit32"));
    sEdit32->setMaxLength(200);
    nameField(sEdit32, QStringLiteral("Поиск продуктов онлайн"));
    sEdit32->installEventFilter(this);
    sBitBtn51 = new QPushButton(QStringLiteral("Поиск"), sTabSheet10);
    sBitBtn51->setObjectName(QStringLiteral("sBitBtn51"));
    // Enabled only once sEdit32Change or showOnlineState finds the text allowed and no search
    // running.
    sBitBtn51->setEnabled(false);
    sBitBtn51->setAutoDefault(false);
    sBitBtn9 = new QPushButton(QStringLiteral("Google"), sTabSheet10);
    sBitBtn9->setObjectName(QStringLiteral("sBitBtn9"));
    sBitBtn9->setToolTip(onlinemsg::WebSearchHint);
    sBitBtn9->setAutoDefault(false);
    onlineStatus = new QLabel(sTabSheet10);
    onlineStatus->setObjectName(QStringLiteral("onlineStatus"));
    onlineStatus->setWordWrap(true);
    onlineStatus->hide();

    poisk2 = makeGrid("poisk2", sTabSheet10);
    m_onlineModel = new GridModel(&m_online, true, this);
    poisk2->setModel(m_onlineModel);
    poisk2->setItemDelegate(new TakeIconDelegate(poisk2));
    poisk2->installEventFilter(this);
    // Base widths for the seven columns of the online grid.
    new ScaledColumns(poisk2, {323, 63, 62, 58, 56, 25, 24});
    disconnect(poisk2->horizontalHeader(), &QHeaderView::sectionPressed, poisk2, &QTableView::selectColumn);

    connect(sEdit32, &QLineEdit::textChanged, this, &SearchPanel::sEdit32Change);
    connect(sBitBtn51, &QPushButton::clicked, this, &SearchPanel::sBitBtn51Click);
    connect(sBitBtn9, &QPushButton::clicked, this, &SearchPanel::sBitBtn9Click);
    connect(poisk2, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { poisk2Click(m_onlineModel->gridRow(index.row())); });
    connect(poisk2->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &SearchPanel::poisk2HeaderClicked);
    // The workspace's online search announces start and finish; the panel redraws its state on
    // both.
    connect(&m_ws.online(), &OnlineProducts::searchStarted, this, &SearchPanel::showOnlineState);
    connect(&m_ws.online(), &OnlineProducts::searchFinished, this, &SearchPanel::onlineSearchFinished);
    // Entering the online tab refreshes its status and puts the cursor in the search field.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1) {
            showOnlineState();
            sEdit32->setFocus();
        }
    });

    auto* hint = new QHBoxLayout;
    hint->addWidget(onlineInfo);
    hint->addWidget(onlineWords, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(sEdit32, 1);
    top->addWidget(sBitBtn51);
    top->addWidget(sBitBtn9);
    auto* layout = new QVBoxLayout(sTabSheet10);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(hint);
    layout->addLayout(top);
    layout->addWidget(onlineStatus);
    layout->addWidget(poisk2, 1);
    return sTabSheet10;
}

// The status label says "not configured" first, else "searching" during a search, else nothing and
// hides; the button shows the searching text and stays disabled while a search runs.
void SearchPanel::showOnlineState()
{
    const bool searching = m_ws.online().searching();
    QString text;
    if (!m_ws.online().configured())
        text = onlinemsg::NotConfigured;
    else if (searching)
        text = onlinemsg::Searching;
    onlineStatus->setText(text);
    onlineStatus->setVisible(!text.isEmpty());
    sBitBtn51->setText(searching ? onlinemsg::Searching : QStringLiteral("Поиск"));
    sBitBtn51->setEnabled(!searching && onlineSearchAllowed(sEdit32->text()));
}

void SearchPanel::sEdit32Change()
{
    // Enabled only while no search runs and onlineSearchAllowed accepts the text.
    sBitBtn51->setEnabled(!m_ws.online().searching() && onlineSearchAllowed(sEdit32->text()));
}

void SearchPanel::sBitBtn51Click()
{
    // Nothing happens when onlineQuery finds no query in the text; otherwise the search gets the
    // field's full text.
    if (onlineQuery(sEdit32->text()).isEmpty())
        return;
    m_ws.online().search(sEdit32->text());
    showOnlineState();
}

// The state is redrawn first; the grid is replaced only on NothingFound or Found. NothingFound
// leaves it with no products and tells the user; Found selects the first row.
void SearchPanel::onlineSearchFinished(const OnlineSearchResult& result)
{
    using Status = OnlineSearchResult::Status;
    showOnlineState();
    switch (result.status) {
    case Status::NotConfigured:
    case Status::HttpError:
        return; // the tab says it, or nothing is said; the previous results stay
    case Status::NoAnswer:
        m_ws.services().prompts.error(onlinemsg::Failed);
        return;
    case Status::NothingFound:
    case Status::Found:
        break;
    }
    m_online = onlineGrid(result.products);
    m_onlineModel->refresh();
    if (result.status == Status::NothingFound) {
        m_ws.services().prompts.message(onlinemsg::NothingFound);
        return;
    }
    poisk2->setCurrentIndex(m_onlineModel->index(0, 0));
}

void SearchPanel::sBitBtn9Click()
{
    if (sEdit32->text().trimmed().isEmpty())
        return;
    // The web search address is passed fully encoded; an error shows when the opener fails.
    if (!m_ws.services().opener.openUrl(webSearchUrl(sEdit32->text()).toString(QUrl::FullyEncoded)))
        m_ws.services().prompts.error(QStringLiteral("Не удалось открыть браузер."));
}

// Blank text is ignored; setting the text updates the search button before the search starts.
void SearchPanel::enterOnlineTab(const QString& searchText)
{
    if (searchText.trimmed().isEmpty())
        return;
    sEdit32->setText(searchText);
    sBitBtn51Click();
    sEdit32->setFocus();
}

// Rows without a product and unconfirmed takes end here; the product is rated, added to the
// tables, and the panel returns to the first tab before the name and antiDrob of its calories are
// emitted.
void SearchPanel::poisk2Click(int gridRow)
{
    const std::optional<OnlineProduct> product = onlineRowProduct(m_online, gridRow);
    if (!product)
        return;
    if (!m_ws.services().prompts.confirm(onlinemsg::takeQuestion(product->name)))
        return;
    m_ws.online().rate(product->id);
    if (const OpResult r = m_ws.productTables().addOnlineProduct(*product); !r)
        m_ws.services().prompts.error(r.message); // the product is in the table all the same
    setCurrentIndex(0);
    Q_EMIT onlineProductTaken(product->name, antiDrob(product->kcal));
}

// The grid is sorted in the current direction, then the direction flips, so clicks alternate; it
// is the workspace's one setting, shared with poiskHeaderClicked.
void SearchPanel::poisk2HeaderClicked(int col)
{
    sortOnlineGrid(m_online, col, m_ws.sortAscending());
    m_ws.setSortAscending(!m_ws.sortAscending());
    m_onlineModel->refresh();
}

// With 5 grid rows (4 products) the last is 4; no current row starts at 1, and current row 4 moved
// by +1 stays at 4. Fewer than two data rows leaves the selection as it is.
void SearchPanel::moveOnlineSelection(int delta)
{
    const int last = m_online.rowCount() - 1;
    if (last < 1)
        return;
    const QModelIndex cur = poisk2->currentIndex();
    const int row = cur.isValid() ? m_onlineModel->gridRow(cur.row()) + delta : 1;
    poisk2->setCurrentIndex(m_onlineModel->index(m_onlineModel->modelRow(qBound(1, row, last)), 0));
}

// The grid is taken by value and moved in; row 1 becomes current, the favourite actions wait for a
// new press, and the new-product and online buttons show only when found is false.
void SearchPanel::showResults(TextGrid poiskGrid, bool found)
{
    m_results = std::move(poiskGrid);
    m_poiskModel->refresh();
    setCurrentRow(1);
    sBitBtn7->setVisible(!found);
    sBitBtn18->setVisible(!found);
    L2->setEnabled(false);
    N55->setEnabled(false);
}

void SearchPanel::fillCategories()
{
    // A fresh TextGrid(1, 0) gets one row per category entry.
    m_categories = TextGrid(1, 0);
    for (const QString& entry : categoryEntries(m_ws.products()))
        m_categories.appendRow({entry});
    m_ctgModel->refresh();
}

int SearchPanel::currentRow() const
{
    const QModelIndex cur = poisk->currentIndex();
    // -1 when no row is current.
    return cur.isValid() ? m_poiskModel->gridRow(cur.row()) : -1;
}

void SearchPanel::setCurrentRow(int gridRow)
{
    // Rows below 1 and past the grid are ignored.
    if (gridRow < 1 || gridRow >= m_results.rowCount())
        return;
    const QModelIndex idx = m_poiskModel->index(m_poiskModel->modelRow(gridRow), 0);
    poisk->setCurrentIndex(idx);
    poisk->scrollTo(idx);
}

void SearchPanel::moveSelection(int delta)
{
    if (m_results.rowCount() < 2)
        return;
    // No current data row starts at 1; otherwise the move is clamped: 10 rows, current 9, delta 3
    // gives 12, clamped to 9.
    const int row = currentRow() < 1 ? 1 : currentRow() + delta;
    setCurrentRow(qBound(1, row, m_results.rowCount() - 1));
}

void SearchPanel::applySettings()
{
    m_poiskColumns->setWidths(poiskWidths(m_ws.options().columnWidths()));
    // The results side gets the width from the settings, the categories 170 pixels.
    sSplitter1->setSizes({poiskGridWidth(m_ws.options().columnWidths()), 170});
}

void SearchPanel::storeColumnWidths()
{
    // The current widths, hidden columns and grid width are written through the options' callback.
    m_ws.options().storeColumnWidths([&](ColumnWidths& w) {
        storePoiskWidths(w, m_poiskColumns->widths(), m_poiskColumns->hidden(), poisk->width());
    });
}

void SearchPanel::poiskMouseDown(int row, Qt::MouseButton button)
{
    // Presses outside data rows change nothing; any data row is selected and enables both actions,
    // but a right press or an empty name emits no rowChosen.
    const bool dataRow = row >= 1 && row < m_results.rowCount();
    if (!dataRow)
        return;
    setCurrentRow(row);
    L2->setEnabled(true);
    N55->setEnabled(true);
    if (button == Qt::RightButton || m_results.at(row, PoiskCol::Name).isEmpty())
        return;
    Q_EMIT rowChosen(row);
}

void SearchPanel::poiskHeaderClicked(int col)
{
    sortPoisk(m_results, col, m_ws.sortAscending());
    m_ws.setSortAscending(!m_ws.sortAscending());
    m_poiskModel->refresh();
    // After sorting, row 1 becomes current.
    setCurrentRow(1);
}

void SearchPanel::ctgClick()
{
    const QModelIndex cur = ctg->currentIndex();
    if (!cur.isValid())
        return;
    // Updates are off while the grid is rebuilt; the category's view counts as found, so the two
    // buttons hide.
    poisk->setUpdatesEnabled(false);
    showResults(categoryView(m_ws.products(), cur.row()), true);
    poisk->setUpdatesEnabled(true);
}

void SearchPanel::L2Click()
{
    // Only a failed write is reported.
    reportFavourites(favouriteResultRow(m_ws.products().favourites, m_results, currentRow(),
                                        m_ws.session().profileFolder()));
}

void SearchPanel::N55Click()
{
    const int row = currentRow();
    const FavouritesSaved r =
        unfavouriteResultRow(m_ws.products().favourites, m_results, row, m_ws.session().profileFolder());
    // When nothing was removed, the grid and selection stay; otherwise the same row stays current,
    // or the last if it is gone: removing row 4 of 5 rows leaves 4 rows and selects row 3.
    if (!r.done)
        return;
    m_poiskModel->refresh();
    setCurrentRow(qMin(row, m_results.rowCount() - 1));
    reportFavourites(r);
}

void SearchPanel::reportFavourites(const FavouritesSaved& saved)
{
    // Reports only a change that was made but could not be written to its file.
    if (saved.done && !saved.written)
        reportWriteFailure(m_ws.services().prompts, saved.path, saved.error);
}

void SearchPanel::wheelMoved(int delta)
{
    // The wheel moves the results only on the first tab and while poisk itself lacks focus.
    if (currentIndex() == 0 && !poisk->hasFocus())
        moveSelection(delta);
}

void SearchPanel::showEvent(QShowEvent* event)
{
    // The filter watches every object of the application while the panel is shown.
    qApp->installEventFilter(this);
    QTabWidget::showEvent(event);
}

void SearchPanel::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QTabWidget::hideEvent(event);
}

bool SearchPanel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel: {
        // The wheel moves the results wherever the mouse is; the event goes on as usual.
        // A wheel event passed on to parent widgets comes here again: count it once.
        auto* we = static_cast<QWheelEvent*>(event);
        // Shift, Ctrl or a held mouse button marks the turn as held for poiskWheelStep; a step of
        // 0 moves nothing. false lets the event go on.
        if (isVisible() && qint64(we->timestamp()) != m_lastWheel) {
            m_lastWheel = qint64(we->timestamp());
            const bool held = (we->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) ||
                              we->buttons() != Qt::NoButton;
            if (const int step = poiskWheelStep(we->angleDelta().y(), held))
                wheelMoved(step);
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Presses on poisk's viewport are consumed, so the view's own selection does not run;
        // double clicks are consumed without action.
        if (watched == poisk->viewport()) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (event->type() == QEvent::MouseButtonPress) {
                const QModelIndex idx = poisk->indexAt(me->position().toPoint());
                poiskMouseDown(idx.isValid() ? m_poiskModel->gridRow(idx.row()) : -1, me->button());
            }
            return true;
        }
        return false;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Escape in ctg, poisk or sEdit32 hides the whole panel.
        if (key == Qt::Key_Escape && (watched == ctg || watched == poisk || watched == sEdit32)) {
            hide();
            return true;
        }
        if (watched == sEdit32) {
            switch (key) {
            // Up and Down in the online field move the online selection and are consumed.
            case Qt::Key_Down:
                moveOnlineSelection(1);
                return true;
            case Qt::Key_Up:
                moveOnlineSelection(-1);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Enter searches whatever the length of the text.
                if (!m_ws.online().searching())
                    sBitBtn51Click();
                return true;
            default:
                return false;
            }
        }
        // Enter in the online grid takes the current product, if there is one.
        if (watched == poisk2 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            const QModelIndex cur = poisk2->currentIndex();
            if (cur.isValid())
                poisk2Click(m_onlineModel->gridRow(cur.row()));
            return true;
        }
        if (watched == poisk && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // Enter in the results emits rowChosen only for a data row with a name; the key is
            // consumed either way.
            if (currentRow() >= 1 && !m_results.at(currentRow(), PoiskCol::Name).isEmpty())
                Q_EMIT rowChosen(currentRow());
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace kk
