/*
 * Shows the statistics owner's scan of the profile's days in a grid above the charts, and sends
 * the user's clicks, menu commands and period filters back to that owner. The constructor builds
 * the period row, the grid, the charts and the menu, then wires the owner's signals:
 * scanningChanged and progress drive the progress bar, and rebuilt calls applyResult, which points
 * the model at the new grid, redraws the curves and shows the pie of the first day row. rebuild
 * reads the period and the two date fields and asks the owner to scan again; it runs when the page
 * is shown, when the period or a date changes, and when the diary day changes or a profile opens
 * while the page is visible. Rows passed between methods are grid rows, the model's rows plus one,
 * and the model converts between the two. Settings are read in profileOpened and written in
 * storeSettings when the workspace is about to save.
 */
#include "ui/stats/StatsPage.h"

#include "core/gridwidths.h"
#include "core/platform/prompts.h"
#include "core/profilesettings.h"
#include "core/text.h"
#include "features/statisticsowner.h"
#include "health/profilenorms.h"
#include "session/workspace.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/TForm19.h"
#include "ui/common/widgets.h"
#include "ui/forum/ShareActions.h"
#include "ui/stats/StatsCharts.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace kk {

namespace {

// Turns a column enum into the column index the grid and header use.
constexpr int col(StatCol c)
{
    return static_cast<int>(c);
}

} // namespace

StatsGrid::StatsGrid(QWidget* parent) : QTableView(parent) {}

// Presses and double-clicks are consumed here, so QTableView never changes the selection itself;
// the current row is then set by StringGrid2MouseDown. Every other event takes the normal path.
bool StatsGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QModelIndex idx = indexAt(me->position().toPoint());
        // Focus is given by hand because the base class never sees the press; without it the
        // Delete shortcut of the grid would not reach a grid that was just clicked.
        setFocus(Qt::MouseFocusReason);
        if (event->type() == QEvent::MouseButtonDblClick) {
            if (idx.isValid())
                Q_EMIT cellDoubleClicked(idx.row() + 1);
            // A double-click on empty space is swallowed without a signal.
            return true;
        }
        // The model row gets one added so receivers work in grid rows, where row 0 is the header;
        // a press outside the rows reports -1 for both row and column.
        Q_EMIT cellPressed(idx.isValid() ? idx.row() + 1 : -1, idx.isValid() ? idx.column() : -1,
                           me->button(), me->globalPosition().toPoint());
        return true;
    }
    return QTableView::viewportEvent(event);
}

// The build order matters: topRow places the period controls made by buildPeriodControls, and
// buildMenu attaches its actions and context menu to the grid made by buildGrid.
StatsPage::StatsPage(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws), m_stats(ws.statistics())
{
    setObjectName(QStringLiteral("StatsPage"));
    m_form19 = new TForm19(this);
    buildPeriodControls();
    buildGrid();
    m_charts = new StatsCharts(this);
    // The page exposes the same chart widgets that StatsCharts owns, so both names reach one
    // object.
    sCheckBox5 = m_charts->sCheckBox5;
    chartStack = m_charts->chartStack;
    Chart2 = m_charts->Chart2;
    Chart4 = m_charts->Chart4;
    Chart3 = m_charts->Chart3;
    buildMenu();

    // Grid and charts start with equal stretch and the user can move the split between them.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("statsSplitter"));
    split->addWidget(StringGrid2);
    split->addWidget(m_charts);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(topRow());
    layout->addWidget(split, 1);
    // Tab reads the page: the period row, the grid, the charts.
    setReadingOrder({sComboBox3, sDateEdit6, sDateEdit7,
                     findChild<QWidget*>(QStringLiteral("statShowOnlyMainInfo")), sBitBtn14, StringGrid2,
                     sCheckBox5, Chart2, Chart3});

    // scanningChanged sets a busy range of 0..0; the first progress signal replaces it with the
    // real count of days.
    connect(&m_stats, &Statistics::scanningChanged, this, &StatsPage::scanningChanged);
    connect(&m_stats, &Statistics::progress, this, [this](int done, int total) {
        progressBar->setRange(0, total);
        progressBar->setValue(done);
    });
    connect(&m_stats, &Statistics::rebuilt, this, &StatsPage::applyResult);
    // A single changed row is redrawn through the model without a new scan.
    connect(&m_stats, &Statistics::rowChanged, m_model, &GridModel::refreshRow);
    connect(&ws, &Workspace::profileOpened, this, &StatsPage::profileOpened);
    connect(&ws, &Workspace::profileClosed, this, &StatsPage::profileClosed);
    connect(&ws, &Workspace::aboutToSave, this, &StatsPage::storeSettings);
    // The diary went to another date: an open tab shows the days as they are now.
    connect(&ws, &Workspace::dayChanged, this, [this] {
        // A hidden page skips the scan; showEvent rebuilds it when it appears.
        if (isVisible())
            rebuild();
    });
    // A page made while a profile is open shows it at once.
    if (ws.isOpen())
        profileOpened();
}

StatsPage::~StatsPage() = default;

const StatsResult& StatsPage::result() const
{
    return m_stats.result();
}

bool StatsPage::isRebuilding() const
{
    return m_stats.isScanning();
}

// Also creates the export button, so it must run before setReadingOrder, which lists that button.
// The returned layout is added to the page layout by the caller.
QLayout* StatsPage::topRow()
{
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(makeCaption(QStringLiteral("Загружать последние:"), sComboBox3, this));
    top->addWidget(sComboBox3);
    top->addWidget(new QLabel(QStringLiteral("дней"), this));
    top->addSpacing(12);
    top->addWidget(makeCaption(QStringLiteral("С"), sDateEdit6, this));
    top->addWidget(sDateEdit6);
    top->addWidget(makeCaption(QStringLiteral("по"), sDateEdit7, this));
    top->addWidget(sDateEdit7);
    top->addSpacing(12);
    top->addWidget(statShowOnlyMainInfo);
    top->addStretch(1);
    top->addWidget(progressBar);
    sBitBtn14 = new QPushButton(QStringLiteral("Экспортировать статистику"), this);
    sBitBtn14->setObjectName(QStringLiteral("sBitBtn14"));
    sBitBtn14->setAutoDefault(false);
    // Export works from the workspace, not from the rows the grid shows.
    connect(sBitBtn14, &QPushButton::clicked, this, [this] { exportStatistics(m_ws); });
    top->addWidget(sBitBtn14);
    return top;
}

void StatsPage::buildPeriodControls()
{
    // The period can be picked from the list or typed; the filters below decide when typed text
    // takes effect.
    sComboBox3 = new QComboBox(this);
    sComboBox3->setObjectName(QStringLiteral("sComboBox3"));
    sComboBox3->setEditable(true);
    sComboBox3->addItems({QStringLiteral("7"), QStringLiteral("14"), QStringLiteral("30"),
                          QStringLiteral("45"), QStringLiteral("60"), QStringLiteral("120"),
                          QStringLiteral("1000")});
    sComboBox3->setCurrentText(QString::number(kDefaultStatDays));
    sComboBox3->setValidator(new NumberValidator(NumberKind::Whole, sComboBox3, 5));
    sComboBox3->setInsertPolicy(QComboBox::NoInsert);
    sComboBox3->setCompleter(nullptr); // "3" stays 3 rather than completing to 30
    // Wide enough for the five digits it takes.
    sComboBox3->setMinimumContentsLength(5);
    sComboBox3->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Text that isStatDays rejects, such as an empty field mid-edit, leaves the previous period
    // and starts no scan.
    connect(sComboBox3, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!isStatDays(text))
            return;
        m_period = parseInt(text).value_or(kDefaultStatDays);
        rebuild();
    });

    // The validator lets through only digits and dots up to ten characters, the length of
    // dd.mm.yyyy.
    const auto makeDateField = [this](const char* name, const QString& hint) {
        auto* e = makeEdit(this, name, 100);
        e->setPlaceholderText(QStringLiteral("дд.мм.гггг"));
        e->setToolTip(hint);
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,10}")), e));
        e->setClearButtonEnabled(true);
        connect(e, &QLineEdit::textChanged, this, [this] {
            // Only a complete date or an empty field changes the filter.
            const std::pair<QDate, QDate> dates{dateField(sDateEdit6), dateField(sDateEdit7)};
            // dateField yields an invalid date for anything but ten characters, so typing a date
            // changes the pair only at its tenth character, and deleting one character from a full
            // date turns that limit off and rescans.
            if (dates != m_dates)
                rebuild();
        });
        return e;
    };
    sDateEdit6 = makeDateField("sDateEdit6", QStringLiteral("Первый день (пусто - без ограничения)"));
    sDateEdit7 = makeDateField("sDateEdit7", QStringLiteral("Последний день (пусто - без ограничения)"));
    // Both fields get a width that fits a full date, refitted later through eventFilter.
    for (QLineEdit* e : {sDateEdit6, sDateEdit7}) {
        fitDateField(e);
        e->installEventFilter(this); // a new font or skin fits them again
    }

    statShowOnlyMainInfo = new QCheckBox(QStringLiteral("Только основная информация"), this);
    statShowOnlyMainInfo->setObjectName(QStringLiteral("statShowOnlyMainInfo"));
    connect(statShowOnlyMainInfo, &QCheckBox::toggled, this, &StatsPage::applyMainInfo);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("statsProgress"));
    progressBar->setAccessibleName(QStringLiteral("Чтение дней"));
    progressBar->setMaximumWidth(160);
    progressBar->setTextVisible(false);
    // Stays hidden until scanningChanged reports a running scan.
    progressBar->hide();
}

void StatsPage::buildGrid()
{
    StringGrid2 = new StatsGrid(this);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setAccessibleName(QStringLiteral("Статистика по дням"));
    // The model reads the owner's grid through a pointer; applyResult and profileClosed pass it
    // again after each scan.
    m_model = new GridModel(&result().grid, true, this);
    // The row indexes result().grid. The averages row is yellow on black, even day rows take the
    // palette's alternate colours, and other non-day rows keep the default style; the kcal column
    // is bold only on day and averages rows.
    m_model->setStyle([this](int row, int c) {
        CellStyle st;
        const TextGrid& g = result().grid;
        if (g.at(row, col(StatCol::Date)) == averagesCaption()) {
            st.background = QColor(Qt::yellow);
            st.foreground = QColor(Qt::black);
        } else if (!isStatsDayRow(g, row)) {
            // Returns before the bold flag, so non-day rows never get a bold kcal cell.
            return st;
        } else if (row % 2 == 0) {
            // The grid's own palette carries the skin's row colours.
            st.background = StringGrid2->palette().color(QPalette::AlternateBase);
            st.foreground = StringGrid2->palette().color(QPalette::Text);
        }
        st.bold = c == col(StatCol::Kcal);
        return st;
    });
    StringGrid2->setModel(m_model);
    auto* deleteIcon = new DeleteIconDelegate(col(StatCol::Date), StringGrid2);
    // The delegate gives a model row; it is turned into a grid row so only day rows show the
    // delete icon.
    deleteIcon->setShownFor(
        [this](int modelRow) { return isStatsDayRow(result().grid, m_model->gridRow(modelRow)); });
    StringGrid2->setItemDelegateForColumn(col(StatCol::Delete), deleteIcon);
    StringGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid2->setWordWrap(false);
    StringGrid2->verticalHeader()->hide();
    // Row height follows the font, so a larger font gives taller rows.
    StringGrid2->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    StringGrid2->horizontalHeader()->setHighlightSections(false);
    // The widths suit a small font; a larger one widens them so the headers stay whole.
    m_columns = new ScaledColumns(StringGrid2, statDefaultWidths(), QStringLiteral("Сжигатель"), 66);
    // The comment takes the room the other columns leave.
    StringGrid2->horizontalHeader()->setSectionResizeMode(col(StatCol::Comment), QHeaderView::Stretch);
    // Viewport resizes reach eventFilter, which refits the comment column.
    StringGrid2->viewport()->installEventFilter(this); // a narrower grid keeps the comment readable
    // A change to any other column moves the room left for the comment; the comment's own resizes
    // are ignored because fitComment makes them itself.
    connect(StringGrid2->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section) {
        if (section != col(StatCol::Comment))
            fitComment();
    });
    connect(StringGrid2, &StatsGrid::cellPressed, this, &StatsPage::StringGrid2MouseDown);
    // Only day rows lead to the diary; the header and averages rows do nothing.
    connect(StringGrid2, &StatsGrid::cellDoubleClicked, this, [this](int row) {
        if (isStatsDayRow(result().grid, row))
            Q_EMIT goToDayRequested(rowDate(row));
    });
    // Fires for keyboard moves and for setCurrentIndex in StringGrid2MouseDown, so the pie follows
    // the current row either way.
    connect(StringGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& cur) {
                if (cur.isValid())
                    StringGrid2SelectCell(m_model->gridRow(cur.row()));
            });
}

// Each action checks again that the current row is a day row when triggered, because the Delete
// shortcut can fire with any row current.
void StatsPage::buildMenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("statsPopupMenu"));
    E2 = PopupMenu->addAction(QStringLiteral("Удалить"));
    E2->setObjectName(QStringLiteral("E2"));
    connect(E2, &QAction::triggered, this, [this] {
        const int row = currentGridRow();
        if (isStatsDayRow(result().grid, row))
            deleteDay(row);
    });
    E2->setShortcut(QKeySequence::Delete);
    E2->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    E2->setShortcutVisibleInContextMenu(true);
    // Added to the grid so the Delete key works while the grid or its children have focus.
    StringGrid2->addAction(E2);
    PopupMenu->addSeparator();
    p1 = PopupMenu->addAction(QStringLiteral("Заполнить приемы пищи из выбранного дня"));
    p1->setObjectName(QStringLiteral("p1"));
    connect(p1, &QAction::triggered, this, [this] {
        const int row = currentGridRow();
        if (isStatsDayRow(result().grid, row))
            m_stats.fillOpenDayFrom(rowDate(row));
    });
    N51 = PopupMenu->addAction(QStringLiteral("Перейти на выбранный день"));
    N51->setObjectName(QStringLiteral("N51"));
    connect(N51, &QAction::triggered, this, [this] {
        const int row = currentGridRow();
        if (isStatsDayRow(result().grid, row))
            Q_EMIT goToDayRequested(rowDate(row));
    });
    PopupMenu->addSeparator();
    QAction* exportAll = PopupMenu->addAction(QStringLiteral("Экспортировать статистику"));
    exportAll->setObjectName(QStringLiteral("N_exportStats"));
    connect(exportAll, &QAction::triggered, this, [this] { exportStatistics(m_ws); });
    // Stay disabled until StringGrid2MouseDown sees a press on a day row.
    p1->setEnabled(false);
    N51->setEnabled(false);
    StringGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid2, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The delete entry's state is taken from the current row when the menu opens.
        E2->setEnabled(isStatsDayRow(result().grid, currentGridRow()));
        PopupMenu->popup(StringGrid2->viewport()->mapToGlobal(pos));
    });
}

// The style computes the full width from the text room and the frame, and the width is fixed so
// the layout never squeezes the field below a whole date.
void StatsPage::fitDateField(QLineEdit* edit)
{
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit);
    // The text with the line edit's inner margins and cursor, and the clear button's room.
    const int text = edit->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 6;
    const int button = edit->style()->pixelMetric(QStyle::PM_LineEditIconSize, nullptr, edit) + 6 +
                       edit->style()->pixelMetric(QStyle::PM_LineEditIconMargin, nullptr, edit);
    const QSize size = edit->style()->sizeFromContents(
        QStyle::CT_LineEdit, &frame, QSize(text + button, edit->fontMetrics().height()), edit);
    edit->setFixedWidth(size.width() + 2);
}

// The comment stretches over the room the other columns leave, but never below a readable
// width: when the room is smaller, it keeps that width and the grid scrolls sideways.
void StatsPage::fitComment()
{
    // Guards against re-entry, since changing the header's resize mode and sizes reports back
    // through sectionResized and viewport resizes.
    constexpr int kCommentMin = 140;
    QHeaderView* header = StringGrid2->horizontalHeader();
    const int comment = col(StatCol::Comment);
    // With the comment hidden, as in main-info-only mode, there is nothing to fit.
    if (header->isSectionHidden(comment) || m_fittingComment)
        return;
    int others = 0;
    for (int i = 0; i < header->count(); ++i)
        if (i != comment && !header->isSectionHidden(i))
            others += header->sectionSize(i);
    // With a viewport of 800 pixels and other columns of 700, 100 < 140, so the comment is held at
    // 140 and the grid scrolls; with others of 600, 200 ≥ 140 and the comment stretches.
    const bool room = StringGrid2->viewport()->width() - others >= kCommentMin;
    m_fittingComment = true;
    if (room) {
        header->setSectionResizeMode(comment, QHeaderView::Stretch);
    } else {
        header->setSectionResizeMode(comment, QHeaderView::Interactive);
        header->resizeSection(comment, kCommentMin);
    }
    m_fittingComment = false;
}

// Handles the grid viewport and the two date fields; no event is consumed here.
bool StatsPage::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize && watched == StringGrid2->viewport())
        fitComment();
    if ((type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::PaletteChange) &&
        (watched == sDateEdit6 || watched == sDateEdit7))
        fitDateField(static_cast<QLineEdit*>(watched));
    return QWidget::eventFilter(watched, event);
}

void StatsPage::rebuild()
{
    // The pair is stored before the scan starts so the date fields' textChanged handler compares
    // against the filter now in effect.
    m_dates = {dateField(sDateEdit6), dateField(sDateEdit7)};
    m_stats.rebuild(m_period, m_dates.first, m_dates.second);
}

void StatsPage::scanningChanged(bool scanning)
{
    // A busy bar until progress sets the real range.
    progressBar->setRange(0, 0);
    progressBar->setVisible(scanning);
}

// Calls StringGrid2SelectCell directly because currentRowChanged fires only when the current row
// differs, so a first row that was already current would leave the old pie.
void StatsPage::applyResult()
{
    m_model->setGrid(&result().grid);
    m_charts->showSeries(result().series, profileNorms(m_ws.settings()));
    // An empty grid gets no current index.
    if (m_model->rowCount() > 0)
        StringGrid2->setCurrentIndex(m_model->index(0, col(StatCol::Date)));
    StringGrid2SelectCell(1);
}

// An invalid row such as -1 gives an invalid share, which StatsCharts shows as the empty pie; the
// kcal factors follow the profile's rounding setting.
void StatsPage::StringGrid2SelectCell(int row)
{
    m_charts->showPie(
        pieShares(result().grid, row, KcalFactors::forRounding(m_ws.settings().roundEnergyFactors)));
}

// Header, averages and outside presses disable the day actions and change nothing else. On a day
// row any button makes it current, so a right press selects the row the context menu then acts on;
// only a left press deletes or opens the comment editor.
void StatsPage::StringGrid2MouseDown(int row, int c, Qt::MouseButton button, const QPoint& globalPos)
{
    const bool day = isStatsDayRow(result().grid, row);
    p1->setEnabled(day);
    N51->setEnabled(day);
    if (!day)
        return;
    // qMax keeps the column at 0 in case -1 arrives.
    StringGrid2->setCurrentIndex(m_model->index(m_model->modelRow(row), qMax(0, c)));
    if (button != Qt::LeftButton)
        return;
    if (c == col(StatCol::Delete))
        deleteDay(row);
    else if (c == col(StatCol::Comment))
        editComment(row, globalPos);
}

// Nothing is deleted without confirmation; a failure is reported only when it carries a message.
void StatsPage::deleteDay(int row)
{
    const QDate date = rowDate(row);
    Prompts& prompts = m_ws.services().prompts;
    if (!prompts.confirm(QStringLiteral("Удалить без возврата данные за ") + formatDate(date) +
                         QLatin1Char('?')))
        return;
    const OpResult done = m_stats.deleteDay(date);
    if (!done && !done.message.isEmpty())
        prompts.error(done.message);
}

// The callback holds the date rather than the row, so it names the day independently of where rows
// sit in the grid.
void StatsPage::editComment(int row, const QPoint& globalPos)
{
    const QDate date = rowDate(row);
    m_form19->ask(globalPos, result().grid.at(row, col(StatCol::Comment)), [this, date](const QString& text) {
        const OpResult done = m_stats.commentDay(date, text);
        if (!done && !done.message.isEmpty())
            m_ws.services().prompts.error(done.message);
    });
}

void StatsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every show scans again, which is why the day-change handler skips hidden pages.
    rebuild();
}

// Hides or restores five columns; on restore each gets a fixed width, 40 for the per-kilogram
// columns, 60 for the deficit and 120 for the comment.
void StatsPage::applyMainInfo()
{
    const bool only = statShowOnlyMainInfo->isChecked();
    const std::pair<StatCol, int> restore[] = {{StatCol::ProteinPerKg, 40},
                                               {StatCol::FatPerKg, 40},
                                               {StatCol::CarbsPerKg, 40},
                                               {StatCol::Deficit, 60},
                                               {StatCol::Comment, 120}};
    for (const auto& [c, width] : restore) {
        StringGrid2->setColumnHidden(col(c), only);
        if (!only)
            m_columns->setWidth(col(c), width);
    }
    // Without the comment the dates take its room; the delete icon keeps its narrow column.
    StringGrid2->horizontalHeader()->setSectionResizeMode(
        col(StatCol::Date), only ? QHeaderView::Stretch : QHeaderView::Interactive);
    // The date column's stored width is set again because stretching had changed its size.
    if (!only)
        m_columns->setWidth(col(StatCol::Date), m_columns->widths().at(col(StatCol::Date)));
    fitComment();
}

// Returns -1 when the grid has no current index.
int StatsPage::currentGridRow() const
{
    const QModelIndex cur = StringGrid2->currentIndex();
    return cur.isValid() ? m_model->gridRow(cur.row()) : -1;
}

QDate StatsPage::rowDate(int row) const
{
    // A cell that does not parse gives an invalid date; callers check isStatsDayRow first.
    return parseDate(result().grid.at(row, col(StatCol::Date))).value_or(QDate());
}

QDate StatsPage::dateField(const QLineEdit* edit) const
{
    const QString t = edit->text().trimmed();
    // Only a ten-character text is parsed, so "1.2.2024" counts as empty and sets no limit.
    return t.size() == 10 ? parseDate(t).value_or(QDate()) : QDate();
}

void StatsPage::profileOpened()
{
    const ProfileSettings& s = m_ws.settings();
    {
        // Blocked so setting the text does not start a scan before the rest of the settings are in
        // place.
        const QSignalBlocker block(sComboBox3);
        // A stored period that isStatDays rejects falls back to the default.
        m_period =
            isStatDays(s.statDays) ? parseInt(s.statDays).value_or(kDefaultStatDays) : kDefaultStatDays;
        sComboBox3->setCurrentText(QString::number(m_period));
    }
    {
        // Blocked because applyMainInfo is called once below anyway.
        const QSignalBlocker block(statShowOnlyMainInfo);
        statShowOnlyMainInfo->setChecked(s.statMainOnly);
    }
    applyMainInfo();
    // Runs after applyMainInfo so the profile's stored widths replace the fixed widths it sets on
    // restore.
    m_columns->setWidths(statWidths(s.statColumnWidths));
    // The curves the user chose to show: weight, calories, burned.
    for (int i = 0; i < 3; ++i)
        m_charts->showMainCurve(i, s.weightSeries[i]);
    if (isVisible())
        rebuild();
    else
        m_ws.showStatisticsLine(); // the profile's goal distance came after the log-in's scan
}

void StatsPage::storeSettings()
{
    // Holds the three shown flags of weight, calories and burned for the options call.
    bool curves[3];
    for (int i = 0; i < 3; ++i)
        curves[i] = m_charts->isMainCurveShown(i);
    // The last period the field held; a period of no days is not kept.
    m_ws.options().setStatisticsView(QString::number(m_period), statShowOnlyMainInfo->isChecked(),
                                     storedStatWidths(m_columns->widths(), m_columns->hidden()), curves);
}

// Points the model and charts at the owner's current result and clears the pie with row -1.
void StatsPage::profileClosed()
{
    m_model->setGrid(&result().grid);
    m_charts->showSeries(result().series, profileNorms(m_ws.settings()));
    StringGrid2SelectCell(-1);
}

} // namespace kk
