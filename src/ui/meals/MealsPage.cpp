/*
 * Builds and drives the meals page: a day row (date, previous and next arrows, weight, comment
 * button, templates, stars), the nutrient summary, the entry panel with a sync button, the diary
 * grid, and rows of share and output buttons. The page never opens a day itself: date edits call
 * m_ws.openDate, and the workspace's dayChanged, dayEdited and normsChanged signals come back to
 * showDay or refreshDay, which reread the workspace's day. m_filling, together with a
 * QSignalBlocker on the date field, keeps dates set by code from reopening the day. The search
 * panel pc2 floats over the diary and is kept on sg's geometry through an event filter on sg.
 * Construction order matters: pc2 before entry, the forms before sg, sg before the share row that
 * extends its menu.
 */
#include "ui/meals/MealsPage.h"

#include "core/platform/clock.h"
#include "core/platform/printer.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/text.h"
#include "diary/daydiary.h"
#include "diary/daystore.h"
#include "diary/diarycells.h"
#include "diary/diarycolumns.h"
#include "session/workspace.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/Screenshot.h"
#include "ui/common/TForm15.h"
#include "ui/common/TForm16.h"
#include "ui/common/TForm19.h"
#include "ui/common/TemplateBar.h"
#include "ui/common/widgets.h"
#include "ui/forum/ShareActions.h"
#include "ui/meals/DayStars.h"
#include "ui/meals/DiaryGrid.h"
#include "ui/meals/EntryPanel.h"
#include "ui/meals/SearchPanel.h"
#include "ui/meals/SummaryPanel.h"
#include "ui/portions/TForm17.h"
#include "ui/water/TForm5.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kk {

namespace {

// Upper bound, in pixels, on the floating search panel's width; a diary 1000 pixels wide gives a
// panel 720 wide, one 500 wide gives 500.
constexpr int kSearchPanelMaxWidth = 720;

} // namespace

MealsPage::MealsPage(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("MealsPage"));
    m_form15 = new TForm15(this);
    m_form16 = new TForm16(ws.services().clock, this);
    m_form19 = new TForm19(this);
    m_form5 = new TForm5(ws, this);
    stars = new DayStars(ws, this);

    summary = new SummaryPanel(this);
    pc2 = new SearchPanel(ws, this);
    // The entry panel receives pc2, so the search panel has to be created first.
    entry = new EntryPanel(ws, pc2, this);
    // The three forms created above are handed to the grid, so they must exist before it.
    sg = new DiaryGrid(ws, ws.services().clipboard, m_form15, m_form16, m_form19, this);
    // The grid asks for the time through this callback each time it needs one, so it gets the
    // entry panel's current picker value, not a copy taken here.
    sg->setPickerTime([this] { return entry->sTimePicker1->time(); });

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(6, 6, 6, 6);
    m_layout->setSpacing(6);
    // buildDayRow creates sDateEdit1, sEdit6 and templates and uses stars and m_form19, so it runs
    // after those exist and before the connections and the reading order that name its widgets.
    m_layout->addWidget(buildDayRow());
    // Index 1, just under the day row; placeSummary may move it under the diary once settings are
    // applied.
    m_layout->addWidget(summary);
    // The entry row ends with "Синхронизация (Ctrl+Shift+S)".
    auto* entryRow = new QHBoxLayout;
    entryRow->setSpacing(12);
    entryRow->addWidget(entry, 1);
    auto* sync = new QPushButton(QStringLiteral("Синхронизация (Ctrl+Shift+S)"), this);
    sync->setObjectName(QStringLiteral("sBitBtnSync"));
    // The click is only re-emitted as syncRequested; the page opens nothing itself.
    connect(sync, &QPushButton::clicked, this, &MealsPage::syncRequested);
    entryRow->addWidget(sync);
    m_layout->addLayout(entryRow);
    // Stretch 1 gives the diary all spare height.
    m_layout->addWidget(sg, 1);
    // Under the diary: the sharing buttons, then the print and picture buttons (one row would
    // cut their captions at the default window width).
    m_layout->addWidget(buildShareRow());
    m_layout->addWidget(buildOutputButtons());
    // pc2 is a child of the page but in no layout; raising it puts it above the widgets added
    // after it, so it covers the diary when shown.
    pc2->raise();

    connect(entry, &EntryPanel::portionsRequested, this, &MealsPage::sBitBtn13Click);
    connect(sg, &DiaryGrid::searchHideRequested, pc2, &QWidget::hide);
    // The panel is hidden before newProductRequested is re-emitted, so it does not stay over the
    // diary while the Products tab takes over.
    connect(pc2, &SearchPanel::newProductRequested, this, [this] {
        pc2->hide();
        Q_EMIT newProductRequested();
    });
    connect(summary, &SummaryPanel::waterClicked, m_form5, &TForm5::showCounter);
    // eventFilter uses sg's resize and move events to keep pc2 laid over the diary.
    sg->installEventFilter(this);

    connect(&ws, &Workspace::profileOpened, this, &MealsPage::profileOpened);
    connect(&ws, &Workspace::profileClosed, this, &MealsPage::profileClosed);
    // Norms only redraw grid and summary; unlike a day change they leave the weight field and the
    // comment tooltip as they are.
    connect(&ws, &Workspace::normsChanged, this, &MealsPage::refreshDay);
    connect(&ws, &Workspace::settingsChanged, this, &MealsPage::applySettings);
    // Both grids write their column widths into the settings before these are saved.
    connect(&ws, &Workspace::aboutToSave, this, &MealsPage::storeColumnWidths);
    // This page or another (the Burner) opened another day.
    connect(&ws, &Workspace::dayChanged, this, [this] {
        // setDate would emit dateChanged and sDateEdit1Change would reopen the day just opened;
        // the blocker stops the signal, and m_filling makes sDateEdit1Change return should it run
        // anyway.
        m_filling = true;
        const QSignalBlocker block(sDateEdit1);
        sDateEdit1->setDate(m_ws.dayDiary().date());
        m_filling = false;
        // showDay reloads weight, comment tooltip, grid and summary from the new day.
        showDay();
    });
    // refreshDay redraws grid and summary but does not touch sEdit6, so a weight being edited
    // keeps its text.
    connect(&ws, &Workspace::dayEdited, this, &MealsPage::refreshDay);
    connect(&ws, &Workspace::lastFilledDayChanged, this,
            [this] { sg->setLastFilledDay(m_ws.lastFilledDay()); });
    // The Profile page's weight became the day's; the day's change already redrew the page.
    connect(&ws, &Workspace::dayWeightChanged, sEdit6, &QLineEdit::setText);
    // Tab reads the page: the day row, the entry row, the diary, the buttons below it.
    using namespace Qt::Literals::StringLiterals;
    // The tab order is given as object names; names not set on this page (star1, Edit2, gram1,
    // sComboBox8 ...) come from the child panels built above.
    setReadingOrder(this,
                    {u"sBitBtn30"_s,    u"sDateEdit1"_s,     u"sBitBtn45"_s, u"sEdit6"_s,      u"sBitBtn85"_s,
                     u"sComboBox8"_s,   u"sBitBtn71"_s,      u"sBitBtn72"_s, u"sBitBtn73"_s,   u"sBitBtn89"_s,
                     u"star1"_s,        u"star2"_s,          u"star3"_s,     u"Edit2"_s,       u"gram1"_s,
                     u"sTimePicker1"_s, u"mealTimeButton"_s, u"add_item"_s,  u"sBitBtnSync"_s, u"sg"_s,
                     u"sBitBtn44"_s,    u"sBitBtn11"_s,      u"sBitBtn74"_s, u"sBitBtn75"_s,   u"sBitBtn12"_s,
                     u"sBitBtnPdf"_s,   u"sBitBtn78"_s});
    // A page made while a profile is open shows it at once.
    if (ws.isOpen())
        profileOpened();
}

// Defined here, where TForm17 is a complete type, as destroying the std::unique_ptr<TForm17>
// requires.
MealsPage::~MealsPage() = default;

// Needs sg built, because the same actions are added to the diary's popup menu.
QWidget* MealsPage::buildShareRow()
{
    auto* row = new QWidget(this);
    // autoDefault is off so the buttons take no default role; an empty hint leaves the button
    // without a tooltip.
    auto button = [row](const char* name, const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, row);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        if (!hint.isEmpty())
            b->setToolTip(hint);
        return b;
    };
    sBitBtn44 = button("sBitBtn44", QStringLiteral("Копировать для форума [bbcode]"), QString());
    sBitBtn11 = button("sBitBtn11", QStringLiteral("Выложить рацион и получить ссылку"), QString());
    sBitBtn74 = button("sBitBtn74", QStringLiteral("Экспорт в Excel"),
                       QStringLiteral("Экспортировать приемы пищи (*.csv)"));
    sBitBtn75 = button("sBitBtn75", QStringLiteral("Импорт из Excel"),
                       QStringLiteral("Импортировать приемы пищи (*.csv)"));
    // Each button calls a free function with the workspace; the page keeps no state for these
    // exchanges.
    connect(sBitBtn44, &QPushButton::clicked, this, [this] { copyForumTable(m_ws); });
    connect(sBitBtn11, &QPushButton::clicked, this, [this] { shareRation(m_ws); });
    connect(sBitBtn74, &QPushButton::clicked, this, [this] { exportMeals(m_ws); });
    connect(sBitBtn75, &QPushButton::clicked, this, [this] { importMeals(m_ws); });
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (QPushButton* b : {sBitBtn44, sBitBtn11, sBitBtn74, sBitBtn75})
        layout->addWidget(b);
    layout->addStretch(1);

    // The same in the diary's menu.
    sg->PopupMenu->addSeparator();
    // Each action is added to sg's PopupMenu after the separator, named for lookup and connected
    // with the page as context, so the connection ends with the page.
    auto item = [this](const char* name, const QString& caption, auto run) {
        QAction* a = sg->PopupMenu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, run);
        return a;
    };
    // The menu offers an HTML copy the row lacks and has no counterpart to sBitBtn11.
    item("N15", QStringLiteral("Копировать для форума"), [this] { copyForumTable(m_ws); });
    item("N17", QStringLiteral("Копировать HTML"), [this] { copyHtmlTable(m_ws); });
    item("N_exportMeals", QStringLiteral("Экспортировать приемы пищи (*.csv)"),
         [this] { exportMeals(m_ws); });
    item("N_importMeals", QStringLiteral("Импортировать приемы пищи (*.csv)"), [this] { importMeals(m_ws); });
    return row;
}

QWidget* MealsPage::buildDayRow()
{
    auto* row = new QWidget(this);
    sBitBtn30 = new QPushButton(QStringLiteral("◀"), row);
    sBitBtn30->setObjectName(QStringLiteral("sBitBtn30"));
    sBitBtn30->setToolTip(QStringLiteral("Предыдущий день"));
    nameField(sBitBtn30, sBitBtn30->toolTip());
    sDateEdit1 = new QDateEdit(row);
    sDateEdit1->setLocale(QLocale(QLocale::Russian, QLocale::Russia)); // month and day names of the popup
    sDateEdit1->setObjectName(QStringLiteral("sDateEdit1"));
    sDateEdit1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    sDateEdit1->setCalendarPopup(true);
    sDateEdit1->setToolTip(QStringLiteral("Выбрать другой день"));
    nameField(sDateEdit1, QStringLiteral("День"));
    // Today from the services' clock; profileOpened later puts the open day's date under the
    // signal blocker.
    sDateEdit1->setDate(m_ws.services().clock.today());
    sBitBtn45 = new QPushButton(QStringLiteral("▶"), row);
    sBitBtn45->setObjectName(QStringLiteral("sBitBtn45"));
    sBitBtn45->setToolTip(QStringLiteral("Следующий день"));
    nameField(sBitBtn45, sBitBtn45->toolTip());
    for (QPushButton* b : {sBitBtn30, sBitBtn45}) {
        // Width is the hint's height plus 6, making the arrows about square: a hint 24 pixels high
        // gives buttons 30 pixels wide.
        b->setFixedWidth(b->sizeHint().height() + 6);
        b->setStyleSheet(QStringLiteral("padding: 2px 0px;")); // a skin's padding would hide the glyph
    }

    sEdit6 = new QLineEdit(row);
    sEdit6->setObjectName(QStringLiteral("sEdit6"));
    // Wide enough for "000,00" in the page font plus 14 pixels for the frame, i.e. a weight with
    // three digits and two decimals.
    sEdit6->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000,00")) + 14);
    setNumberInput(sEdit6, NumberKind::Decimal);
    m_weightLabel = makeCaption(QStringLiteral("Сегодня мой Вес"), sEdit6, row);
    auto* kg = new QLabel(QStringLiteral("кг"), row);
    sBitBtn85 = new QPushButton(QStringLiteral("К"), row);
    sBitBtn85->setObjectName(QStringLiteral("sBitBtn85"));
    nameField(sBitBtn85, QStringLiteral("Комментарий дня"));
    sBitBtn85->setFixedWidth(sBitBtn85->sizeHint().height() + 6);
    sBitBtn85->setStyleSheet(QStringLiteral("padding: 2px 0px;"));

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(sBitBtn30);
    layout->addWidget(sDateEdit1);
    layout->addWidget(sBitBtn45);
    layout->addSpacing(20);
    layout->addWidget(m_weightLabel);
    layout->addWidget(sEdit6);
    layout->addWidget(kg);
    layout->addSpacing(12);
    layout->addWidget(sBitBtn85);
    layout->addSpacing(12);
    // The bar shares m_form19 with the comment button and reads the time from the entry panel's
    // picker only when called, after entry already exists.
    templates = new TemplateBar(
        m_ws, TemplateKind::Meals, m_form19, [this] { return entry->sTimePicker1->time(); }, row);
    layout->addWidget(templates, 1);
    layout->addSpacing(12);
    // This stretch pushes the stars to the right end of the row.
    layout->addStretch(1);
    layout->addWidget(stars);

    // Arrows, goToDay and typed dates all change the date field, so all of them reach the day
    // through sDateEdit1Change.
    connect(sDateEdit1, &QDateEdit::dateChanged, this, &MealsPage::sDateEdit1Change);
    connect(sBitBtn30, &QPushButton::clicked, this, &MealsPage::sBitBtn30Click);
    connect(sBitBtn45, &QPushButton::clicked, this, &MealsPage::sBitBtn45Click);
    // editingFinished fires on Enter or when the field loses focus; the text goes to the workspace
    // unchanged.
    connect(sEdit6, &QLineEdit::editingFinished, this, &MealsPage::sEdit6Exit);
    connect(sBitBtn85, &QPushButton::clicked, this, &MealsPage::sBitBtn85Click);
    return row;
}

// The stretch in front right-aligns print, PDF and screenshot buttons.
QWidget* MealsPage::buildOutputButtons()
{
    auto* box = new QWidget(this);
    sBitBtn12 = new QPushButton(QStringLiteral("Печать"), box);
    sBitBtn12->setObjectName(QStringLiteral("sBitBtn12"));
    sBitBtn12->setToolTip(QStringLiteral("Печать дневника питания"));
    sBitBtnPdf = new QPushButton(QStringLiteral("Сохранить в PDF"), box);
    sBitBtnPdf->setObjectName(QStringLiteral("sBitBtnPdf"));
    sBitBtnPdf->setToolTip(QStringLiteral("Сохранить дневник питания в PDF"));
    sBitBtn78 = new QPushButton(box);
    sBitBtn78->setObjectName(QStringLiteral("sBitBtn78"));
    sBitBtn78->setIcon(screenshotIcon());
    sBitBtn78->setToolTip(QStringLiteral("Сделать скриншот"));
    nameField(sBitBtn78, sBitBtn78->toolTip());
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addStretch(1);
    layout->addWidget(sBitBtn12);
    layout->addWidget(sBitBtnPdf);
    layout->addWidget(sBitBtn78);
    connect(sBitBtn12, &QPushButton::clicked, this, &MealsPage::sBitBtn12Click);
    connect(sBitBtnPdf, &QPushButton::clicked, this, &MealsPage::savePdf);
    // The screenshot is only requested; the page takes no picture itself.
    connect(sBitBtn78, &QPushButton::clicked, this, &MealsPage::screenshotRequested);
    return box;
}

// Columns are those of sg's model, in model order, that are shown in sg and are not Meal, Mark,
// Reminder or AnimalFat; header text and width come from sg, cells from the day's entries at the
// same column index, so the model's columns and the TextGrid's must line up.
PrintTable MealsPage::printTable() const
{
    PrintTable table;
    table.title = m_ws.questionnaire().printHeader().trimmed();
    table.documentName = QStringLiteral("Дневник питания ") + formatDate(m_ws.dayDiary().date());
    const TextGrid& grid = m_ws.dayDiary().entries();
    const QAbstractItemModel* model = sg->model();
    QList<int> columns;
    for (int c = 0; c < model->columnCount(); ++c) {
        const DiaryCol col = DiaryCol(c);
        if (sg->isColumnHidden(c) || col == DiaryCol::Meal || col == DiaryCol::Mark ||
            col == DiaryCol::Reminder || col == DiaryCol::AnimalFat)
            continue;
        columns.append(c);
        table.header.append(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        table.widths.append(sg->columnWidth(c));
    }
    // Rows start at grid row 1: a day grid with rowCount 4 prints three rows.
    for (int r = 1; r < grid.rowCount(); ++r) {
        QStringList row;
        for (const int c : columns)
            row.append(grid.cell(r, c));
        table.rows.append(row);
    }
    return table;
}

void MealsPage::sBitBtn12Click()
{
    // The search panel and small windows go before the preview opens.
    hideTransient();
    m_ws.services().printer.preview(printTable());
}

void MealsPage::savePdf()
{
    hideTransient();
    // The suggested file name is the day's formatted date plus ".pdf".
    const QString path = m_ws.services().prompts.saveFile(
        QStringLiteral("Сохранить в PDF"), formatDate(m_ws.dayDiary().date()) + QStringLiteral(".pdf"),
        QStringLiteral("PDF (*.pdf)"));
    // An empty path, as from a cancelled dialog, ends without writing.
    if (path.isEmpty())
        return;
    // A failed write only shows an error naming the path.
    if (!m_ws.services().printer.savePdf(printTable(), path))
        m_ws.services().prompts.error(QStringLiteral("Не удалось сохранить файл \"") + path +
                                      QStringLiteral("\"."));
}

// Sets the date field without reopening the day, then clears the entry, fills categories, marks
// the last filled day and applies settings before showDay fills weight and comment.
void MealsPage::profileOpened()
{
    {
        m_filling = true;
        const QSignalBlocker block(sDateEdit1);
        const QDate date = m_ws.dayDiary().date();
        // An invalid day date falls back to today's.
        sDateEdit1->setDate(date.isValid() ? date : m_ws.services().clock.today());
        m_filling = false;
    }
    entry->clearEntry();
    pc2->fillCategories();
    sg->setLastFilledDay(m_ws.lastFilledDay());
    applySettings();
    showDay();
}

// Hides the transient windows and the portions window if it was ever created, empties the entry,
// reloads templates and clears the last filled day with an invalid QDate before redrawing from
// what the workspace now holds.
void MealsPage::profileClosed()
{
    hideTransient();
    if (m_form17)
        m_form17->hide();
    entry->clearEntry();
    templates->loadTemplate();
    sg->setLastFilledDay(QDate());
    showDay();
}

// Templates, summary position and each panel's settings first, then refreshDay redraws with them.
void MealsPage::applySettings()
{
    // The shared-folder option may point the templates elsewhere.
    templates->loadTemplate();
    placeSummary();
    sg->applySettings();
    pc2->applySettings();
    entry->applySettings();
    refreshDay();
}

// With the summary removed, the layout holds day row 0, entry row 1, sg 2, share row 3, output 4;
// the bottom place is then index 3, between sg and the share row, the top place index 1, under the
// day row. Removing first keeps indexOf(sg) from counting the summary.
void MealsPage::placeSummary()
{
    // "Шкалы БЖУК внизу окна": the gauges under the diary, else under the day's row.
    m_layout->removeWidget(summary);
    m_layout->insertWidget(m_ws.settings().gaugesAtBottom ? m_layout->indexOf(sg) + 1 : 1, summary);
}

void MealsPage::storeColumnWidths()
{
    sg->storeColumnWidths();
    pc2->storeColumnWidths();
}

// The grid is redrawn first, then the summary gets the day's norms and water norm before its
// totals and water amount.
void MealsPage::refreshDay()
{
    sg->refresh();
    const DayDiary& diary = m_ws.dayDiary();
    summary->applyNorms(diary.norms(), m_ws.settings().waterNorm, m_ws.settings());
    summary->showSummary(diary.summary(), diary.waterMl());
}

// Weight text and comment tooltip come from the workspace's day; refreshDay then redraws the rest.
void MealsPage::showDay()
{
    sEdit6->setText(m_ws.dayDiary().day().weight);
    sBitBtn85->setToolTip(dayCommentHint(m_ws.dayDiary().day().comment));
    refreshDay();
}

// Invalid dates are ignored; the same date as shown emits no dateChanged and so changes nothing.
void MealsPage::goToDay(const QDate& date)
{
    if (date.isValid())
        sDateEdit1->setDate(date); // a different date runs the day change
}

void MealsPage::setLastFilledDay(const QDate& date)
{
    sg->setLastFilledDay(date);
}

// Returns while the date is set by code or no profile is open; otherwise it opens the date and
// leaves the redraw to dayChanged.
void MealsPage::sDateEdit1Change()
{
    if (m_filling || m_ws.session().profile.isEmpty())
        return;
    hideTransient();
    m_ws.openDate(sDateEdit1->date()); // the page shows it when the workspace announces it
}

// Setting the date one day back emits dateChanged, which opens that day through sDateEdit1Change.
void MealsPage::sBitBtn30Click()
{
    pc2->hide();
    sDateEdit1->setDate(sDateEdit1->date().addDays(-1));
}

// One day forward, by the same path as the previous-day button.
void MealsPage::sBitBtn45Click()
{
    pc2->hide();
    sDateEdit1->setDate(sDateEdit1->date().addDays(1));
}

void MealsPage::sEdit6Exit()
{
    m_ws.setDayWeight(sEdit6->text());
}

// The point handed to ask lies at the button's bottom edge, its x the button's left plus the
// form's width: a button at x 100, 30 wide, and a form 200 wide give x 300.
void MealsPage::sBitBtn85Click()
{
    const QPoint below = sBitBtn85->mapToGlobal(QPoint(sBitBtn85->width(), sBitBtn85->height()));
    m_form19->ask(below + QPoint(m_form19->sizeHint().width() - sBitBtn85->width(), 0),
                  m_ws.dayDiary().day().comment, [this](const QString& text) {
                      // The tooltip is updated only when setComment returns true.
                      if (m_ws.dayDiary().setComment(text))
                          sBitBtn85->setToolTip(dayCommentHint(m_ws.dayDiary().day().comment));
                  });
}

// Created on first use without a parent, application-modal, and owned by m_form17, so it is
// deleted with the page; the callback reads Edit2 each time it is called, and saved measures
// refill the entry panel's list.
TForm17* MealsPage::portionsWindow()
{
    if (!m_form17) {
        m_form17 = std::make_unique<TForm17>(m_ws, [this] { return entry->Edit2->text(); });
        m_form17->setWindowModality(Qt::ApplicationModal);
        connect(m_form17.get(), &TForm17::measuresSaved, entry, &EntryPanel::fillMeasures);
    }
    return m_form17.get();
}

void MealsPage::sBitBtn13Click()
{
    // Opens the portions for the text now in the product field.
    portionsWindow()->openFromMeals(entry->Edit2->text(), this);
}

void MealsPage::hideTransient()
{
    pc2->hide();
    sg->closeSmallWindows();
}

// sg and pc2 are both children of the page, so sg's geometry serves as pc2's directly; only the
// width is capped, left and top stay.
void MealsPage::placeSearchPanel()
{
    QRect r = sg->geometry();
    r.setWidth(qMin(r.width(), kSearchPanelMaxWidth));
    pc2->setGeometry(r);
}

void MealsPage::mousePressEvent(QMouseEvent* event)
{
    // Only presses that reach the page itself hide the panel; presses a child accepts do not
    // propagate here.
    pc2->hide();
    QWidget::mousePressEvent(event);
}

void MealsPage::hideEvent(QHideEvent* event)
{
    sg->closeSmallWindows();
    QWidget::hideEvent(event);
}

// Only sg's resize and move are watched; the base result is returned, so no event is filtered out.
bool MealsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sg && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeSearchPanel();
    return QWidget::eventFilter(watched, event);
}

} // namespace kk
