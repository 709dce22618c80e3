/*
 * Provides the readings page. Its diary tab records timed readings (name, value, comment) for the
 * workspace's current day and edits them by clicking grid cells. Its statistics tab collects
 * readings over a date period, optionally filtered by name, into a grid and a chart. All data
 * lives in the workspace's Readings object. The page calls its record, set, delete, collect and
 * filter methods, and refreshes from its namesChanged and statisticsChanged signals and from the
 * workspace's day, settings and profile signals. Two small windows, TForm16 for time and TForm19
 * for text, edit single cells; they are hidden whenever a tab changes, the page hides, a reading
 * is recorded or an export starts.
 */
#include "ui/readings/ReadingsPage.h"
#include "ui/common/CsvExport.h"

#include "core/opresult.h"
#include "core/platform/clock.h"
#include "core/platform/opener.h"
#include "core/platform/printer.h"
#include "core/platform/prompts.h"
#include "core/text.h"
#include "features/readingsowner.h"
#include "health/readings.h"
#include "health/readingstats.h"
#include "session/workspace.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/TForm16.h"
#include "ui/common/TForm19.h"
#include "ui/common/widgets.h"
#include "ui/readings/ReadingChart.h"
#include "ui/readings/TForm22.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace kk {

namespace {

// Grid column indices taken from DayReadingCol. The delete mark lives in the Group column.
constexpr int kTimeCol = static_cast<int>(DayReadingCol::Time);
constexpr int kValueCol = static_cast<int>(DayReadingCol::Value);
constexpr int kCommentCol = static_cast<int>(DayReadingCol::Comment);
constexpr int kDeleteCol = static_cast<int>(DayReadingCol::Group);
// Maximum text lengths for the name, value and comment fields. The statistics filter uses the name
// limit as well.
constexpr int kMaxName = 200;
constexpr int kMaxValue = 100;
constexpr int kMaxComment = 300;

// The readings grid as it is drawn: the time only where the owner shows it, the group
// number not at all (its column holds the delete mark).
class ReadingsModel final : public GridModel {
public:
    // The model keeps a reference to readings, so the Readings object must outlive it.
    ReadingsModel(const Readings& readings, QObject* parent)
        : GridModel(&readings.grid(), true, parent), m_readings(readings)
    {
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            // The time cell shows Readings::shownTime for the underlying grid row rather than the
            // stored text.
            if (index.column() == kTimeCol)
                return m_readings.shownTime(gridRow(index.row()));
            // The delete column's text is empty so that only the delegate's icon shows. Every
            // other role passes through to GridModel.
            if (index.column() == kDeleteCol)
                return QString();
        }
        return GridModel::data(index, role);
    }

private:
    const Readings& m_readings;
};

// Cells are never edited in place: editing goes through medClick and the small windows. The row
// height follows the grid's font.
QTableView* makeGrid(QWidget* parent, const char* name, const QString& accessible)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setAccessibleName(accessible);
    grid->setAlternatingRowColors(true);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(gridRowHeight(grid->font()));
    grid->horizontalHeader()->setHighlightSections(false);
    return grid;
}

// autoDefault is off so that Enter in a field does not press whichever button last took focus.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QDateEdit* makeDate(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QLatin1String(name));
    d->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// A caption above its field.
QVBoxLayout* captioned(const QString& text, QWidget* field, QWidget* parent)
{
    auto* box = new QVBoxLayout;
    box->setSpacing(2);
    box->addWidget(makeCaption(text, field, parent));
    box->addWidget(field);
    return box;
}

} // namespace

// The three helper windows are created before any widget that can open them.
ReadingsPage::ReadingsPage(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("ReadingsPage"));
    m_form16 = new TForm16(ws.services().clock, this);
    m_form16->sCheckBox1->hide(); // a reading has no meal
    m_form19 = new TForm19(this);
    m_form22 = new TForm22(ws, this);

    sPageControl6 = new QTabWidget(this);
    sPageControl6->setObjectName(QStringLiteral("sPageControl6"));
    sTabSheet15 = new QWidget(sPageControl6);
    sTabSheet15->setObjectName(QStringLiteral("sTabSheet15"));
    splitter = new QSplitter(Qt::Vertical, sTabSheet15);
    splitter->setObjectName(QStringLiteral("readingsSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(buildDiary());
    auto* diaryLayout = new QVBoxLayout(sTabSheet15);
    diaryLayout->setContentsMargins(4, 4, 4, 4);
    diaryLayout->addWidget(splitter);
    sTabSheet19 = buildStatistics();
    sPageControl6->addTab(sTabSheet15, QStringLiteral("Дневник показаний"));
    sPageControl6->addTab(sTabSheet19, QStringLiteral("Статистика"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(sPageControl6);

    Readings& readings = ws.readings();
    connect(&readings, &Readings::namesChanged, this, &ReadingsPage::refreshNames);
    connect(&readings, &Readings::statisticsChanged, this, &ReadingsPage::refreshStatistics);
    connect(&ws, &Workspace::dayChanged, this, &ReadingsPage::refreshDay);
    connect(&ws, &Workspace::dayEdited, this, &ReadingsPage::refreshDay);
    connect(&ws, &Workspace::settingsChanged, this, &ReadingsPage::refreshDay);
    // A new profile restarts the period at the last month. Statistics are collected again only if
    // that tab is in view; otherwise the tab switch or showEvent collects them.
    connect(&ws, &Workspace::profileOpened, this, [this] {
        resetPeriod();
        refreshDay();
        if (sPageControl6->currentWidget() == sTabSheet19)
            collect();
    });
    // Setting empty edit text emits currentTextChanged, which passes an empty filter to Readings.
    connect(&ws, &Workspace::profileClosed, this, [this] {
        closeSmallWindows();
        m_form22->hide();
        sComboBoxEx1->setEditText(QString()); // the next profile's statistics start unfiltered
        refreshDay();
    });
    // Index 1 is the statistics tab, the second one added. Any tab change closes the small windows
    // first.
    connect(sPageControl6, &QTabWidget::currentChanged, this, [this](int index) {
        closeSmallWindows();
        if (index == 1)
            collect();
    });
    // resetPeriod blocks the date signals, so these initial refreshes run without collecting
    // anything.
    resetPeriod();
    refreshNames();
    refreshDay();
    refreshStatistics();
    // Tab reads the page: the tabs, the day's readings, then the reminders below.
    using namespace Qt::Literals::StringLiterals;
    setReadingOrder(this, {u"sPageControl6"_s, u"sBitBtn48"_s, u"sBitBtn49"_s, u"sBitBtn53"_s,
                           u"sBitBtnPdf"_s, u"sBitBtn38"_s, u"sTimePicker2"_s, u"lekar"_s, u"sBitBtn17"_s,
                           u"znach"_s, u"sedit31"_s, u"sBitBtn35"_s, u"med"_s, u"sTimePicker3"_s, u"napom"_s,
                           u"sedit30"_s, u"sBitBtn37"_s, u"memory"_s});
}

QWidget* ReadingsPage::buildDiary()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("readingsDiary"));
    auto* title = new QLabel(QStringLiteral("Регистрация медицинских показаний и приема лекарств"), page);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    title->setFont(bold);
    auto* subtitle = new QLabel(QStringLiteral("(и любые другие записи, отметки и напоминания)"), page);

    sBitBtn48 = makeButton(page, "sBitBtn48", QStringLiteral("◄"));
    sBitBtn48->setToolTip(QStringLiteral("Предыдущий день"));
    sBitBtn48->setAccessibleName(QStringLiteral("Предыдущий день"));
    sBitBtn49 = makeButton(page, "sBitBtn49", QStringLiteral("►"));
    sBitBtn49->setToolTip(QStringLiteral("Следующий день"));
    sBitBtn49->setAccessibleName(QStringLiteral("Следующий день"));
    // Both arrow buttons get the same width, based on one arrow glyph plus 24.
    for (QPushButton* b : {sBitBtn48, sBitBtn49})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("◄")) + 24);
    dayLabel = makeLabel(page, "readingsDay");
    // The minimum width fits the longest label form, so the row does not shift as the day changes.
    dayLabel->setMinimumWidth(
        dayLabel->fontMetrics().horizontalAdvance(QStringLiteral("Показания за 00.00.0000, ср")) + 8);
    dayLabel->setAlignment(Qt::AlignCenter);
    // The previous and next days are computed from the day diary's current date and passed to
    // openDate.
    connect(sBitBtn48, &QPushButton::clicked, this,
            [this] { m_ws.openDate(m_ws.dayDiary().date().addDays(-1)); });
    connect(sBitBtn49, &QPushButton::clicked, this,
            [this] { m_ws.openDate(m_ws.dayDiary().date().addDays(1)); });

    sBitBtn53 = makeButton(page, "sBitBtn53", QStringLiteral("Печать"));
    sBitBtnPdf = makeButton(page, "sBitBtnPdf", QStringLiteral("Сохранить в PDF"));
    sBitBtn38 = makeButton(page, "sBitBtn38", QStringLiteral("Экспортировать в Excel (*.csv)"));
    connect(sBitBtn53, &QPushButton::clicked, this,
            [this] { m_ws.services().printer.preview(m_ws.readings().printTable()); });
    connect(sBitBtnPdf, &QPushButton::clicked, this, &ReadingsPage::savePdf);
    connect(sBitBtn38, &QPushButton::clicked, this,
            [this] { exportTo(QStringLiteral("Экспортировать в Excel (*.csv)"), false); });

    auto* dayRow = new QHBoxLayout;
    dayRow->addWidget(sBitBtn48);
    dayRow->addWidget(dayLabel);
    dayRow->addWidget(sBitBtn49);
    dayRow->addStretch(1);
    dayRow->addWidget(sBitBtn53);
    dayRow->addWidget(sBitBtnPdf);
    dayRow->addWidget(sBitBtn38);

    sTimePicker2 = new QTimeEdit(QTime(0, 0), page);
    sTimePicker2->setObjectName(QStringLiteral("sTimePicker2"));
    sTimePicker2->setDisplayFormat(QStringLiteral("HH:mm"));
    sTimePicker2->setToolTip(QStringLiteral("Двойной клик чтобы установить текущее время"));
    // The picker's double-click arrives at its inner line edit.
    if (auto* edit = sTimePicker2->findChild<QLineEdit*>())
        edit->installEventFilter(this);

    lekar = new QLineEdit(page);
    lekar->setObjectName(QStringLiteral("lekar"));
    lekar->setMaxLength(kMaxName);
    lekar->setMinimumWidth(240);
    m_nameList = new QStringListModel(this);
    // Suggestions match anywhere in a name and ignore case.
    names = new QCompleter(m_nameList, this);
    names->setCaseSensitivity(Qt::CaseInsensitive);
    names->setFilterMode(Qt::MatchContains);
    names->setMaxVisibleItems(12);
    lekar->setCompleter(names);
    znach = new QLineEdit(page);
    znach->setObjectName(QStringLiteral("znach"));
    znach->setMaxLength(kMaxValue);
    znach->setMaximumWidth(120);
    sedit31 = new QLineEdit(page);
    sedit31->setObjectName(QStringLiteral("sedit31"));
    sedit31->setMaxLength(kMaxComment);
    sBitBtn35 = makeButton(page, "sBitBtn35", QStringLiteral("Записать"));
    sBitBtn17 = makeButton(page, "sBitBtn17", QStringLiteral("+"));
    sBitBtn17->setToolTip(QStringLiteral("Новое лекарство или параметр"));
    sBitBtn17->setAccessibleName(QStringLiteral("Новое лекарство или параметр"));
    sBitBtn17->setFixedWidth(sBitBtn17->fontMetrics().horizontalAdvance(QStringLiteral("+")) + 24);
    // Enter moves on to the value only when the suggestion popup is closed, so Enter used to
    // accept a suggestion stays in the name field.
    connect(lekar, &QLineEdit::returnPressed, this, [this] {
        if (!names->popup()->isVisible())
            znach->setFocus();
    });
    // Enter in the value or the comment records the reading, just like the button.
    connect(znach, &QLineEdit::returnPressed, this, &ReadingsPage::sBitBtn35Click);
    connect(sedit31, &QLineEdit::returnPressed, this, &ReadingsPage::sBitBtn35Click);
    connect(sBitBtn35, &QPushButton::clicked, this, &ReadingsPage::sBitBtn35Click);
    connect(sBitBtn17, &QPushButton::clicked, this, [this] {
        closeSmallWindows();
        m_form22->showNames();
    });

    auto* nameBox = new QHBoxLayout;
    nameBox->setSpacing(2);
    nameBox->addWidget(lekar, 1);
    nameBox->addWidget(sBitBtn17);
    auto* nameColumn = new QVBoxLayout;
    nameColumn->setSpacing(2);
    nameColumn->addWidget(makeCaption(QStringLiteral("Лекарство или измеряемый параметр"), lekar, page));
    nameColumn->addLayout(nameBox);
    auto* entry = new QHBoxLayout;
    entry->addLayout(captioned(QStringLiteral("Время"), sTimePicker2, page));
    entry->addLayout(nameColumn, 3);
    entry->addLayout(captioned(QStringLiteral("Значение"), znach, page), 1);
    entry->addLayout(captioned(QStringLiteral("Комментарий"), sedit31, page), 2);
    auto* button = new QVBoxLayout;
    button->addStretch(1);
    button->addWidget(sBitBtn35);
    entry->addLayout(button);

    buildDayGrid(page);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addLayout(dayRow);
    layout->addLayout(entry);
    layout->addWidget(med, 1);
    return page;
}

void ReadingsPage::buildDayGrid(QWidget* page)
{
    med = makeGrid(page, "med", QStringLiteral("Показания за день"));
    m_medModel = new ReadingsModel(m_ws.readings(), this);
    med->setModel(m_medModel);
    med->setItemDelegateForColumn(kDeleteCol,
                                  new DeleteIconDelegate(static_cast<int>(DayReadingCol::Name), med));
    new ScaledColumns(med, {55, 338, 87, 134, 28}, QStringLiteral("00:00"), 50);
    // The comment column takes the width left over after the scaled columns.
    med->horizontalHeader()->setSectionResizeMode(kCommentCol, QHeaderView::Stretch);
    // The viewport filter records where the mouse was pressed; medClick opens its small window
    // there.
    med->viewport()->installEventFilter(this);
    connect(med, &QTableView::clicked, this, &ReadingsPage::medClick);
}

QWidget* ReadingsPage::buildStatistics()
{
    auto* page = new QWidget(sPageControl6);
    page->setObjectName(QStringLiteral("sTabSheet19"));
    sDateEdit9 = makeDate(page, "sDateEdit9");
    sDateEdit10 = makeDate(page, "sDateEdit10");
    sComboBoxEx1 = new QComboBox(page);
    sComboBoxEx1->setObjectName(QStringLiteral("sComboBoxEx1"));
    sComboBoxEx1->setEditable(true);
    sComboBoxEx1->setInsertPolicy(QComboBox::NoInsert);
    sComboBoxEx1->setMinimumWidth(260);
    sComboBoxEx1->lineEdit()->setMaxLength(kMaxName);
    sComboBoxEx1->lineEdit()->setPlaceholderText(QStringLiteral("все показания"));
    // The suggestions drop down under the typed part; the filter stays what was typed.
    auto* filterNames = new QCompleter(sComboBoxEx1->model(), sComboBoxEx1);
    filterNames->setCompletionMode(QCompleter::PopupCompletion);
    filterNames->setCaseSensitivity(Qt::CaseInsensitive);
    filterNames->setFilterMode(Qt::MatchContains);
    sComboBoxEx1->setCompleter(filterNames);
    sBitBtn88 = makeButton(page, "sBitBtn88", QStringLiteral("Очистить"));
    sBitBtn87 = makeButton(page, "sBitBtn87", QStringLiteral("Экспортировать статистику"));
    // Each change to either date collects the period again.
    connect(sDateEdit9, &QDateEdit::dateChanged, this, &ReadingsPage::collect);
    connect(sDateEdit10, &QDateEdit::dateChanged, this, &ReadingsPage::collect);
    // Every edit of the filter text, keystrokes included, goes straight to Readings.
    connect(sComboBoxEx1, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { m_ws.readings().setFilter(text); });
    // Clearing goes through setEditText, so Readings gets the empty filter through the signal
    // above.
    connect(sBitBtn88, &QPushButton::clicked, this, [this] { sComboBoxEx1->setEditText(QString()); });
    connect(sBitBtn87, &QPushButton::clicked, this,
            [this] { exportTo(QStringLiteral("Экспортировать статистику"), true); });

    auto* controls = new QHBoxLayout;
    controls->addWidget(makeCaption(QStringLiteral("С"), sDateEdit9, page));
    controls->addWidget(sDateEdit9);
    controls->addWidget(makeCaption(QStringLiteral("по"), sDateEdit10, page));
    controls->addWidget(sDateEdit10);
    controls->addSpacing(16);
    controls->addWidget(makeCaption(QStringLiteral("Фильтр"), sComboBoxEx1, page));
    controls->addWidget(sComboBoxEx1, 1);
    controls->addWidget(sBitBtn88);
    controls->addStretch(1);
    controls->addWidget(sBitBtn87);

    statMed = makeGrid(page, "statMed", QStringLiteral("Показания за период"));
    m_statModel = new GridModel(&m_ws.readings().statistics(), true, this);
    statMed->setModel(m_statModel);
    new ScaledColumns(statMed, {87, 59, 263, 112, 127}, QStringLiteral("00.00.0000"), 80);
    statMed->horizontalHeader()->setSectionResizeMode(static_cast<int>(StatReadingCol::Comment),
                                                      QHeaderView::Stretch);
    chart = new ReadingChart(page);
    auto* parts = new QSplitter(Qt::Vertical, page);
    parts->setObjectName(QStringLiteral("statisticsSplitter"));
    parts->setChildrenCollapsible(false);
    parts->addWidget(statMed);
    parts->addWidget(chart);
    parts->setStretchFactor(0, 1);
    parts->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(controls);
    layout->addWidget(parts, 1);
    return page;
}

// The panel goes below the diary in the vertical splitter, and both parts stretch equally.
void ReadingsPage::addLowerPanel(QWidget* panel)
{
    splitter->addWidget(panel);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(splitter->indexOf(panel), 1);
}

// The blockers stop each setDate from calling collect. Without them, collect would run once with
// the new start and the old end, and then again.
void ReadingsPage::resetPeriod()
{
    const QDate today = m_ws.services().clock.today();
    const QSignalBlocker quiet9(sDateEdit9);
    const QSignalBlocker quiet10(sDateEdit10);
    sDateEdit9->setDate(today.addMonths(-1));
    sDateEdit10->setDate(today);
}

void ReadingsPage::refreshDay()
{
    m_medModel->refresh();
    // The day counts only with an open profile and a valid date. Otherwise the label is empty, and
    // the day arrows and the record button are disabled.
    const bool open = m_ws.isOpen() && m_ws.dayDiary().date().isValid();
    const QDate date = m_ws.dayDiary().date();
    // The label reads "Показания за " plus the date and the short Russian day name.
    dayLabel->setText(open ? QStringLiteral("Показания за ") + formatDate(date) + QStringLiteral(", ") +
                                 QLocale(QLocale::Russian).dayName(date.dayOfWeek(), QLocale::ShortFormat)
                           : QString());
    for (QWidget* w : {static_cast<QWidget*>(sBitBtn48), static_cast<QWidget*>(sBitBtn49),
                       static_cast<QWidget*>(sBitBtn35)})
        w->setEnabled(open);
}

void ReadingsPage::refreshNames()
{
    m_nameList->setStringList(m_ws.readings().names());
}

void ReadingsPage::refreshStatistics()
{
    const Readings& r = m_ws.readings();
    // The leading empty item stands for no filter.
    QStringList items{QString()};
    items += r.collectedNames();
    QStringList shown;
    for (int i = 0; i < sComboBoxEx1->count(); ++i)
        shown.append(sComboBoxEx1->itemText(i));
    // The list is rebuilt only when its items differ. The blocker keeps clear and addItems from
    // sending a passing filter to Readings, and the typed text is then restored.
    if (shown != items) {
        const QSignalBlocker quiet(sComboBoxEx1);
        const QString text = sComboBoxEx1->currentText();
        sComboBoxEx1->clear();
        sComboBoxEx1->addItems(items);
        sComboBoxEx1->setEditText(text);
    }
    m_statModel->refresh();
    // The chart is redrawn from Readings' chart points each time the statistics change.
    chart->draw(r.chartPoints());
}

void ReadingsPage::collect()
{
    // Collection takes both dates as shown; what an end date before the start gives is up to
    // Readings.
    m_ws.readings().collect(sDateEdit9->date(), sDateEdit10->date());
}

void ReadingsPage::sBitBtn35Click()
{
    closeSmallWindows();
    const OpResult r =
        m_ws.readings().record(sTimePicker2->time(), lekar->text(), znach->text(), sedit31->text());
    // On failure, all typed fields are kept and focus returns to the name. A message appears only
    // when there is one.
    if (!r.ok) {
        if (!r.message.isEmpty())
            m_ws.services().prompts.message(r.message);
        lekar->setFocus();
        return;
    }
    // After a successful record, the name, value and comment are cleared, but the time stays for
    // the next entry.
    lekar->clear();
    znach->clear();
    sedit31->clear();
    lekar->setFocus();
}

void ReadingsPage::medClick(const QModelIndex& index)
{
    closeSmallWindows();
    if (!index.isValid())
        return;
    Readings& readings = m_ws.readings();
    const int row = m_medModel->gridRow(index.row());
    // Rows without a name are ignored.
    if (!readings.rowHasName(row))
        return;
    const TextGrid& g = readings.grid();
    const QStringList shown = g.row(row);
    // A small window answers for the row it was opened on, if that row still holds the reading.
    auto sameRow = [this, row, shown] {
        const TextGrid& now = m_ws.readings().grid();
        return row < now.rowCount() && now.row(row) == shown;
    };
    // The window opens at the last mouse press on the grid. Until a press has been recorded, it
    // opens at the centre of the clicked cell.
    const QPoint at =
        m_pressAt.isNull() ? med->viewport()->mapToGlobal(med->visualRect(index).center()) : m_pressAt;
    switch (index.column()) {
    case kTimeCol:
        // An unparseable time opens the window at 00:00. The callback's bool argument is not used
        // here.
        m_form16->ask(at, parseTime(g.at(row, DayReadingCol::Time)).value_or(QTime(0, 0)),
                      [this, row, sameRow](QTime time, bool) {
                          if (sameRow())
                              m_ws.readings().setTime(row, time);
                      });
        break;
    case kValueCol:
    case kCommentCol: {
        const int col = index.column();
        // Value and comment share TForm19. The captured column decides which setter receives the
        // text.
        m_form19->ask(at, g.cell(row, col), [this, row, col, sameRow](const QString& text) {
            if (!sameRow())
                return;
            if (col == kValueCol)
                m_ws.readings().setValue(row, text);
            else
                m_ws.readings().setComment(row, text);
        });
        break;
    }
    // The delete mark removes the row at once.
    case kDeleteCol:
        m_ws.readings().deleteRow(row);
        break;
    default:
        break;
    }
}

void ReadingsPage::exportTo(const QString& title, bool statistics)
{
    closeSmallWindows();
    // The suggested name sits in the profile folder: a fixed name for statistics, or a name
    // holding the current day's date for the day's readings.
    const QString suggested = m_ws.session().profileFolder() +
                              (statistics ? QStringLiteral("Статистика показаний.csv")
                                          : QStringLiteral("Показания ") +
                                                formatDate(m_ws.dayDiary().date()) + QStringLiteral(".csv"));
    exportCsvFile(m_ws, title, suggested, [this, statistics](const QString& path) {
        return statistics ? m_ws.readings().exportStatistics(path) : m_ws.readings().exportDay(path);
    });
}

void ReadingsPage::savePdf()
{
    closeSmallWindows();
    const QString suggested = m_ws.session().profileFolder() + QStringLiteral("Показания ") +
                              formatDate(m_ws.dayDiary().date()) + QStringLiteral(".pdf");
    const QString path = m_ws.services().prompts.saveFile(QStringLiteral("Сохранить в PDF"), suggested,
                                                          QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // The file is saved under the exact path returned, which may lack a .pdf extension.
    if (!m_ws.services().printer.savePdf(m_ws.readings().printTable(), path))
        m_ws.services().prompts.error(QStringLiteral("Не удалось сохранить файл \"") + path +
                                      QStringLiteral("\"."));
}

// Hiding both small windows means none of them can write to a row the user has moved away from.
void ReadingsPage::closeSmallWindows()
{
    m_form16->hide();
    m_form19->hide();
}

bool ReadingsPage::eventFilter(QObject* watched, QEvent* event)
{
    // Every press on the viewport overwrites m_pressAt, so it holds the press that starts the
    // click medClick receives.
    if (watched == med->viewport() && event->type() == QEvent::MouseButtonPress)
        m_pressAt = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    // A double-click on the picker's inner edit sets the current time and is consumed, so the edit
    // does not also select text.
    if (event->type() == QEvent::MouseButtonDblClick && watched == sTimePicker2->findChild<QLineEdit*>()) {
        sTimePicker2->setTime(m_ws.services().clock.now().time());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ReadingsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The statistics in view are collected again: the readings may have changed meanwhile.
    if (sPageControl6->currentWidget() == sTabSheet19)
        collect();
}

// The small windows are closed so they do not stay open over another page.
void ReadingsPage::hideEvent(QHideEvent* event)
{
    closeSmallWindows();
    QWidget::hideEvent(event);
}

} // namespace kk
