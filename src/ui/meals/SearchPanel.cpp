#include "ui/meals/SearchPanel.h"

#include "core/datafolder.h"
#include "core/gridwidths.h"
#include "core/session.h"
#include "core/text.h"
#include "foods/categories.h"
#include "foods/favourites.h"
#include "foods/poiskgrid.h"
#include "session/workspace.h"
#include "ui/common/GridModel.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/widgets.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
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
        option->text = poiskShownText(index.column(), option->text);
    }
};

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

SearchPanel::SearchPanel(Workspace& ws, bool& sortAscending, QWidget* parent)
    : QTabWidget(parent), m_ws(ws), m_sortAscending(sortAscending), m_results(makePoisk()),
      m_online(makePoisk())
{
    setObjectName(QStringLiteral("pc2"));
    setTabPosition(QTabWidget::West);
    setAutoFillBackground(true);
    m_results.appendRow();
    m_online.setRow(0, {QStringLiteral("Найденные продукты"), QStringLiteral("Б"), QStringLiteral("Ж"),
                        QStringLiteral("У"), QStringLiteral("ккал"), QString(), QStringLiteral("ГИ")});
    addTab(buildSearchTab(), QStringLiteral("Поиск по базе"));
    addTab(buildOnlineTab(), QStringLiteral("Найти продукты Онлайн"));
    hide();
}

SearchPanel::~SearchPanel()
{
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
    poisk->viewport()->installEventFilter(this);
    poisk->installEventFilter(this);
    poisk->setContextMenuPolicy(Qt::CustomContextMenu);
    poisk->setColumnHidden(int(PoiskCol::Mark), true);
    // Widths at the program's font; a larger font widens them.
    m_poiskColumns = new ScaledColumns(poisk, poiskWidths(ColumnWidths()));
    disconnect(poisk->horizontalHeader(), &QHeaderView::sectionPressed, poisk, &QTableView::selectColumn);
    connect(poisk->horizontalHeader(), &QHeaderView::sectionClicked, this, &SearchPanel::poiskHeaderClicked);

    poiskMenu = new QMenu(poisk);
    L2 = poiskMenu->addAction(QStringLiteral("Добавить в избранное"));
    L2->setObjectName(QStringLiteral("L2"));
    N55 = poiskMenu->addAction(QStringLiteral("Удалить из избранного"));
    N55->setObjectName(QStringLiteral("N55"));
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
    sBitBtn7->hide();
    connect(sBitBtn7, &QPushButton::clicked, this, &SearchPanel::newProductRequested);

    sBitBtn18 = new QPushButton(QStringLiteral("Поиск онлайн"), sTabSheet8);
    sBitBtn18->setObjectName(QStringLiteral("sBitBtn18"));
    sBitBtn18->hide();
    connect(sBitBtn18, &QPushButton::clicked, this, [this] {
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
    sEdit32 = new QLineEdit(sTabSheet10);
    sEdit32->setObjectName(QStringLiteral("sEdit32"));
    sEdit32->installEventFilter(this);
    sBitBtn51 = new QPushButton(QStringLiteral("Поиск"), sTabSheet10);
    sBitBtn51->setObjectName(QStringLiteral("sBitBtn51"));
    sBitBtn51->setEnabled(false);
    poisk2 = makeGrid("poisk2", sTabSheet10);
    m_onlineModel = new GridModel(&m_online, true, this);
    poisk2->setModel(m_onlineModel);
    new ScaledColumns(poisk2, {323, 63, 62, 58, 56, 25, 24});

    auto* top = new QHBoxLayout;
    top->addWidget(sEdit32, 1);
    top->addWidget(sBitBtn51);
    auto* layout = new QVBoxLayout(sTabSheet10);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addWidget(poisk2, 1);
    return sTabSheet10;
}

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
    m_categories = TextGrid(1, 0);
    for (const QString& entry : categoryEntries(m_ws.products))
        m_categories.appendRow({entry});
    m_ctgModel->refresh();
}

int SearchPanel::currentRow() const
{
    const QModelIndex cur = poisk->currentIndex();
    return cur.isValid() ? m_poiskModel->gridRow(cur.row()) : -1;
}

void SearchPanel::setCurrentRow(int gridRow)
{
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
    const int row = currentRow() < 1 ? 1 : currentRow() + delta;
    setCurrentRow(qBound(1, row, m_results.rowCount() - 1));
}

void SearchPanel::applySettings()
{
    m_poiskColumns->setWidths(poiskWidths(m_ws.session.widths));
    sSplitter1->setSizes({poiskGridWidth(m_ws.session.widths), 170});
}

void SearchPanel::storeColumnWidths()
{
    storePoiskWidths(m_ws.session.widths, m_poiskColumns->widths(), m_poiskColumns->hidden(), poisk->width());
}

void SearchPanel::poiskMouseDown(int row, Qt::MouseButton button)
{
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
    sortPoisk(m_results, col, m_sortAscending);
    m_sortAscending = !m_sortAscending;
    m_poiskModel->refresh();
    setCurrentRow(1);
}

void SearchPanel::ctgClick()
{
    const QModelIndex cur = ctg->currentIndex();
    if (!cur.isValid())
        return;
    poisk->setUpdatesEnabled(false);
    showResults(categoryView(m_ws.products, cur.row()), true);
    poisk->setUpdatesEnabled(true);
}

void SearchPanel::L2Click()
{
    reportFavourites(
        favouriteResultRow(m_ws.products.favourites, m_results, currentRow(), m_ws.session.profileFolder()));
}

void SearchPanel::N55Click()
{
    const int row = currentRow();
    const FavouritesSaved r =
        unfavouriteResultRow(m_ws.products.favourites, m_results, row, m_ws.session.profileFolder());
    if (!r.done)
        return;
    m_poiskModel->refresh();
    setCurrentRow(qMin(row, m_results.rowCount() - 1));
    reportFavourites(r);
}

void SearchPanel::reportFavourites(const FavouritesSaved& saved)
{
    if (saved.done && !saved.written)
        reportWriteFailure(m_ws.session.prompts, saved.path, saved.error);
}

void SearchPanel::wheelMoved(int delta)
{
    if (currentIndex() == 0 && !poisk->hasFocus())
        moveSelection(delta);
}

void SearchPanel::showEvent(QShowEvent* event)
{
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
        if (key == Qt::Key_Escape && (watched == ctg || watched == poisk || watched == sEdit32)) {
            hide();
            return true;
        }
        if (watched == poisk && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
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
