/*
 * Builds the calorie burner page from four parts: a day row of arrows and a date field, an entry
 * row and a balance row, then the day's activity grid. In the entry row an activity name is typed
 * and picked from a floating list, and the hours and minutes become kilocalories that the button
 * logs. The balance row holds the net-calorie gauge and the templates. The page keeps little state
 * of its own: the chosen activity's rate and identifier, and two guard flags. The rows, marks and
 * labels live in the workspace's burner and day diary, and the workspace's signals make the page
 * draw each change again from there. Grid presses arrive as cellPressed from ActivityGrid and
 * toggle marks, ask before deleting, or open the comment or minutes window; the context menu and
 * its keys act on the current row.
 */
#include "ui/burner/BurnerPage.h"

#include "core/datafolder.h"
#include "core/gridwidths.h"
#include "core/platform/clipboard.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "diary/activitytotals.h"
#include "diary/daychange.h"
#include "diary/diaryenv.h"
#include "features/burner.h"
#include "health/roundint.h"
#include "session/workspace.h"
#include "training/activities.h"
#include "ui/burner/TForm2.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/TForm15.h"
#include "ui/common/TForm19.h"
#include "ui/common/TemplateBar.h"
#include "ui/common/widgets.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kk {

namespace {

using Col = DayActivityCol;

// Makes a glyph button whose width follows its height: a size-hint height of 24 gives 30 pixels.
// The hint is both the tooltip and the text given to nameField.
QPushButton* iconButton(const char* name, const QString& glyph, const QString& hint, QWidget* parent)
{
    auto* b = new QPushButton(glyph, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    nameField(b, hint);
    b->setFixedWidth(b->sizeHint().height() + 6);
    b->setStyleSheet(QStringLiteral("padding: 2px 0px;")); // a skin's padding would hide the glyph
    b->setAutoDefault(false);
    return b;
}

} // namespace

ActivityGrid::ActivityGrid(QWidget* parent) : QTableView(parent) {}

// Takes over every press and double-click in the cells. A press focuses the grid, makes the
// clicked cell current and emits cellPressed with the grid row, which is the view row plus one, or
// -1 for row and column off the cells. Both kinds are then swallowed, so the view's own selection
// and editing never see them, and a double-click adds nothing to its first press.
bool ActivityGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress) {
            const QModelIndex idx = indexAt(me->position().toPoint());
            setFocus(Qt::MouseFocusReason);
            if (idx.isValid())
                setCurrentIndex(idx);
            Q_EMIT cellPressed(idx.isValid() ? idx.row() + 1 : -1, idx.isValid() ? idx.column() : -1,
                               me->button(), me->modifiers(), me->globalPosition().toPoint());
        }
        return true;
    }
    return QTableView::viewportEvent(event);
}

BurnerPage::BurnerPage(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("BurnerPage"));
    m_form2 = new TForm2(ws, this);
    m_form15 = new TForm15(this);
    m_form19 = new TForm19(this);
    m_form15->sSpinEdit1->setMaximum(kMaxActivityMinutes); // new minutes of a row

    auto* note = new QLabel(
        QStringLiteral(
            "Сжигатель калорий носит оценочный характер, т.е. нужен, в первую очередь для того, чтобы "
            "сравнить, сколько энергии при Вашем весе Вы затратите на ту или иную деятельность."),
        this);
    note->setWordWrap(true);

    StringGrid3 = new ActivityGrid(this);
    StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
    StringGrid3->setAccessibleName(QStringLiteral("Виды деятельности за день"));
    m_model = new GridModel(&m_ws.burner().activities(), true, this);
    // Rows without a name stay plain. A row whose hidden mark column holds "1" is painted cyan,
    // and only the kilocalorie cell is bold.
    m_model->setStyle([this](int row, int col) {
        CellStyle st;
        const TextGrid& g = m_ws.burner().activities();
        if (g.at(row, Col::Name).isEmpty())
            return st;
        if (g.at(row, Col::Mark) == QLatin1String("1"))
            st.background = QColor(Qt::cyan);
        st.bold = col == int(Col::Kcal);
        return st;
    });
    StringGrid3->setModel(m_model);
    StringGrid3->setItemDelegateForColumn(int(Col::Delete),
                                          new DeleteIconDelegate(int(Col::Name), StringGrid3));
    StringGrid3->setAlternatingRowColors(true);
    StringGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    // No cell is edited in place; comments and minutes change through the small windows that
    // StringGrid3MouseDown opens.
    StringGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid3->setWordWrap(false);
    StringGrid3->verticalHeader()->hide();
    StringGrid3->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    StringGrid3->horizontalHeader()->setHighlightSections(false);
    // The profile's widths from the log-in on, kept at each save; they grow with the font.
    keepProfileWidths(
        new ScaledColumns(StringGrid3, activityDefaultWidths()), ws,
        [&ws] { return activityWidths(ws.options().columnWidths()); },
        [&ws](const QList<int>& w, const QList<bool>& hidden) {
            ws.options().storeColumnWidths([&](ColumnWidths& all) { storeActivityWidths(all, w, hidden); });
        });
    // The comment takes the width the page has to spare.
    StringGrid3->horizontalHeader()->setSectionResizeMode(int(Col::Comment), QHeaderView::Stretch);
    // The selection mark is drawn as the row's colour; the identifier is for the files.
    StringGrid3->setColumnHidden(int(Col::Mark), true);
    StringGrid3->setColumnHidden(int(Col::Id), true);
    // buildMenu needs StringGrid3 made above, since it attaches the menu's shortcuts to it.
    buildMenu();

    Label38 = makeLabel(this, "Label38");
    Label38->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Label15 = makeLabel(this, "Label15");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(note);
    // buildEntryRow must run before dayRow is filled, because it creates the arrows and the date
    // field that row holds.
    QWidget* entry = buildEntryRow();
    auto* dayRow = new QHBoxLayout;
    dayRow->setSpacing(4);
    dayRow->addWidget(sBitBtn47);
    dayRow->addWidget(sDateEdit4);
    dayRow->addWidget(sBitBtn46);
    dayRow->addSpacing(20);
    dayRow->addWidget(Label38);
    dayRow->addStretch(1);
    dayRow->addWidget(Label15);
    layout->addLayout(dayRow);
    layout->addWidget(entry);
    // buildBalanceRow creates templates, which the settingsChanged connection below needs.
    layout->addWidget(buildBalanceRow());
    layout->addWidget(StringGrid3, 1);

    // The chooser floats over the page under the activity name.
    sListBox2 = new QListWidget(this);
    sListBox2->setObjectName(QStringLiteral("sListBox2"));
    sListBox2->setAccessibleName(QStringLiteral("Выбор вида деятельности"));
    sListBox2->hide();
    // Its parent is the page, not the entry row, so placeChooser can lay it over the grid in page
    // coordinates; the filter sends its Enter key to enterKey.
    sListBox2->installEventFilter(this);
    connect(sListBox2, &QListWidget::itemClicked, this, &BurnerPage::takeChooserItem);

    // Presses reach StringGrid3MouseDown with the grid row, not the view row.
    connect(StringGrid3, &ActivityGrid::cellPressed, this, &BurnerPage::StringGrid3MouseDown);
    // The shared-folder option may point the templates elsewhere.
    connect(&ws, &Workspace::settingsChanged, templates, &TemplateBar::loadTemplate);
    connect(&ws, &Workspace::profileOpened, this, &BurnerPage::profileOpened);
    connect(&ws, &Workspace::profileClosed, this, &BurnerPage::profileClosed);
    // dayChanged redraws the date field and the labels; dayEdited and normsChanged redraw only the
    // grid and the labels.
    connect(&ws, &Workspace::dayChanged, this, &BurnerPage::showDay);
    // Every change of the day, the burner's own included, is shown from the day's owner.
    connect(&ws, &Workspace::dayEdited, this, &BurnerPage::showLabels);
    connect(&ws, &Workspace::normsChanged, this, &BurnerPage::showLabels);
    // Tab reads the page: the day, the entry row with its chooser, the templates, the grid.
    using namespace Qt::Literals::StringLiterals;
    setReadingOrder(this, {u"sBitBtn47"_s, u"sDateEdit4"_s, u"sBitBtn46"_s, u"sEdit1"_s, u"sListBox2"_s,
                           u"sBitBtn5"_s, u"sBitBtn16"_s, u"sSpinEdit7"_s, u"sSpinEdit8"_s, u"sEdit11"_s,
                           u"sbutton4"_s, u"sComboBox32"_s, u"sBitBtn43"_s, u"sBitBtn81"_s, u"sBitBtn82"_s,
                           u"StringGrid3"_s});
    // A page made while a profile is open shows it at once.
    if (ws.isOpen())
        profileOpened();
}

QWidget* BurnerPage::buildEntryRow()
{
    auto* row = new QWidget(this);
    sBitBtn47 = iconButton("sBitBtn47", QStringLiteral("◀"), QStringLiteral("Предыдущий день"), this);
    sDateEdit4 = new QDateEdit(this);
    sDateEdit4->setObjectName(QStringLiteral("sDateEdit4"));
    sDateEdit4->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    sDateEdit4->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    sDateEdit4->setCalendarPopup(true);
    sDateEdit4->setToolTip(QStringLiteral("Выбрать другой день"));
    nameField(sDateEdit4, QStringLiteral("День"));
    // The field starts at today; showDay later sets it to the open day's date without running
    // sDateEdit4Change.
    sDateEdit4->setDate(m_ws.services().clock.today());
    sBitBtn46 = iconButton("sBitBtn46", QStringLiteral("▶"), QStringLiteral("Следующий день"), this);

    sEdit1 = makeEdit(row, "sEdit1", 16777215);
    sEdit1->setMinimumWidth(220);
    sEdit1->setToolTip(QStringLiteral("Ввести часть слова и выбрать из списка"));
    sEdit1->setPlaceholderText(sEdit1->toolTip());
    sEdit1->installEventFilter(this);
    QLabel* nameCaption = makeCaption(QStringLiteral("Вид деятельности"), sEdit1, row);
    sBitBtn5 = iconButton("sBitBtn5", QStringLiteral("✕"), QStringLiteral("Очистить"), row);
    sBitBtn16 =
        iconButton("sBitBtn16", QStringLiteral("+"), QStringLiteral("Добавить новый вид деятельности"), row);
    sSpinEdit7 = makeEdit(row, "sSpinEdit7", NumberKind::Whole, 50);
    sSpinEdit7->installEventFilter(this);
    sSpinEdit8 = makeEdit(row, "sSpinEdit8", NumberKind::Whole, 50);
    sSpinEdit8->installEventFilter(this);
    sEdit11 = makeEdit(row, "sEdit11", NumberKind::Decimal, 70);
    // One activity takes at most a day and kMaxActivityKcal; larger numbers are refused as
    // they are typed (the hours and minutes together are checked when the activity is logged).
    setBoundedInput(sSpinEdit7, NumberKind::Whole, kMaxActivityMinutes / 60);
    setBoundedInput(sSpinEdit8, NumberKind::Whole, kMaxActivityMinutes);
    setBoundedInput(sEdit11, NumberKind::Decimal, kMaxActivityKcal);
    sbutton4 = new QPushButton(QStringLiteral("Сжечь!"), row);
    sbutton4->setObjectName(QStringLiteral("sbutton4"));
    sbutton4->setAutoDefault(false);
    // resetEntry needs sbutton4, so it follows its creation. The entry starts at 0 hours, 10
    // minutes and 0 kcal with the button off.
    resetEntry();

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(nameCaption);
    layout->addWidget(sEdit1, 1);
    layout->addWidget(sBitBtn5);
    layout->addWidget(sBitBtn16);
    layout->addSpacing(10);
    layout->addWidget(makeCaption(QStringLiteral("Часов"), sSpinEdit7, row));
    layout->addWidget(sSpinEdit7);
    layout->addWidget(makeCaption(QStringLiteral("Минут"), sSpinEdit8, row));
    layout->addWidget(sSpinEdit8);
    layout->addWidget(makeCaption(QStringLiteral("ккал"), sEdit11, row));
    layout->addWidget(sEdit11);
    layout->addWidget(sbutton4);

    // Each arrow moves the date by one day; the dateChanged connection below then opens that day
    // through sDateEdit4Change.
    connect(sBitBtn47, &QPushButton::clicked, this,
            [this] { sDateEdit4->setDate(sDateEdit4->date().addDays(-1)); });
    connect(sBitBtn46, &QPushButton::clicked, this,
            [this] { sDateEdit4->setDate(sDateEdit4->date().addDays(1)); });
    connect(sDateEdit4, &QDateEdit::dateChanged, this, &BurnerPage::sDateEdit4Change);
    // Every change of the name asks the burner's chooser again, whether it was typed or set from
    // the list.
    connect(sEdit1, &QLineEdit::textChanged, this, &BurnerPage::sEdit1Change);
    connect(sBitBtn5, &QPushButton::clicked, this, &BurnerPage::sBitBtn5Click);
    connect(sBitBtn16, &QPushButton::clicked, this, &BurnerPage::sBitBtn16Click);
    // Either time field recomputes the kilocalories at the current rate.
    connect(sSpinEdit7, &QLineEdit::textChanged, this, &BurnerPage::minutesChange);
    connect(sSpinEdit8, &QLineEdit::textChanged, this, &BurnerPage::minutesChange);
    // Only the exact text "0" turns the button off. An empty field, for instance, leaves it on,
    // and the burner judges the value when sbutton4Click runs.
    connect(sEdit11, &QLineEdit::textChanged, this,
            [this](const QString& text) { sbutton4->setEnabled(text != QLatin1String("0")); });
    connect(sbutton4, &QPushButton::clicked, this, &BurnerPage::sbutton4Click);
    return row;
}

QWidget* BurnerPage::buildBalanceRow()
{
    auto* row = new QWidget(this);
    Label58 = makeLabel(row, "Label58", QStringLiteral("Калории"));
    QFont bold = Label58->font();
    bold.setBold(true);
    Label58->setFont(bold);
    Gauge10 = new QProgressBar(row);
    Gauge10->setObjectName(QStringLiteral("Gauge10"));
    Gauge10->setTextVisible(false);
    // Stays at 0 to 1 until showLabels sets the maximum from the day's limit.
    Gauge10->setRange(0, 1);
    Gauge10->setFixedHeight(fontMetrics().height() - 2);
    Gauge10->setAccessibleName(QStringLiteral("Съедено за вычетом сожженного"));
    Label59 = makeLabel(row, "Label59");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Label58);
    layout->addWidget(Gauge10, 1);
    layout->addWidget(Label59);
    layout->addStretch(1);
    templates = new TemplateBar(m_ws, TemplateKind::Activities, nullptr, {}, row);
    templates->setMinimumWidth(360);
    layout->addWidget(templates);
    return row;
}

void BurnerPage::buildMenu()
{
    PopupMenu12 = new QMenu(this);
    PopupMenu12->setObjectName(QStringLiteral("PopupMenu12"));
    // Each action is created in the menu, named, and connected to its handler on this page.
    auto add = [this](const char* name, const QString& caption, auto handler) {
        QAction* a = PopupMenu12->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    Clipboard& clipboard = m_ws.services().clipboard;
    // Copying acts only on a row with a name; the grid is then redrawn with its cursor kept.
    copyAction = add("copyAction", QStringLiteral("Копировать"), [this, &clipboard] {
        if (!m_ws.burner().rowHasName(currentGridRow()))
            return;
        clipboard.setText(m_ws.burner().copy(currentGridRow()));
        refreshGrid();
    });
    copyAllAction = add("copyAllAction", QStringLiteral("Копировать все"), [this, &clipboard] {
        clipboard.setText(m_ws.burner().copyAll());
        refreshGrid();
    });
    pasteAction = add("pasteAction", QStringLiteral("Вставить"), [this, &clipboard] {
        // Pastes at the current grid row, or at row 1 when there is no current row or it is row 0:
        // qMax turns both -1 and 0 into 1.
        m_ws.burner().paste(clipboard.text(), qMax(1, currentGridRow()));
    });
    deleteAction = add("deleteAction", QStringLiteral("Удалить"), [this] {
        Prompts& prompts = m_ws.services().prompts;
        Burner& burner = m_ws.burner();
        const int row = currentGridRow();
        // Marks come first. With any mark set, the current row is ignored and all marked rows go
        // after one question.
        if (burner.hasMarks()) {
            if (prompts.confirm(QStringLiteral("Удалить выделенные строки?")))
                burner.deleteMarked();
        } else if (burner.rowHasName(row)) {
            if (prompts.confirm(QStringLiteral("Удалить - ") + burner.activities().at(row, Col::Name) +
                                QLatin1Char('?')))
                burner.deleteRow(row);
        }
    });
    deleteAllAction = add("deleteAllAction", QStringLiteral("Удалить все"), [this] {
        if (m_ws.services().prompts.confirm(QStringLiteral("Вы уверены что хотите удалить всё?")))
            m_ws.burner().deleteAll();
    });
    // The grid's keys, shown in the menu.
    const std::pair<QAction*, QKeySequence> keys[] = {
        {copyAction, QKeySequence(QKeySequence::Copy)},
        {pasteAction, QKeySequence(QKeySequence::Paste)},
        {deleteAction, QKeySequence(QKeySequence::Delete)},
        {deleteAllAction, QKeySequence(Qt::CTRL | Qt::Key_Delete)}};
    // The shortcuts sit on the grid with a widget-with-children context. Copy, Paste, Delete and
    // Ctrl+Delete therefore act only while the grid or a child of it has focus, and the menu shows
    // each key beside its caption.
    for (const auto& [action, key] : keys) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setShortcutVisibleInContextMenu(true);
        StringGrid3->addAction(action);
    }
    StringGrid3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid3, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // Before the menu opens, copy and delete are turned off on a row without a name.
        const bool named = m_ws.burner().rowHasName(currentGridRow());
        copyAction->setEnabled(named);
        deleteAction->setEnabled(named);
        PopupMenu12->popup(StringGrid3->viewport()->mapToGlobal(pos));
    });
    // A row left unnamed by the menu does not block the keys on the next row.
    connect(PopupMenu12, &QMenu::aboutToHide, this, [this] {
        // The same actions carry the grid's keys, and a disabled action ignores its shortcut.
        copyAction->setEnabled(true);
        deleteAction->setEnabled(true);
    });
}

int BurnerPage::currentGridRow() const
{
    const QModelIndex cur = StringGrid3->currentIndex();
    // Maps the view's current row through the model to the burner's grid row; -1 when no cell is
    // current.
    return cur.isValid() ? m_model->gridRow(cur.row()) : -1;
}

void BurnerPage::resetEntry()
{
    setTextQuietly(sSpinEdit7, QStringLiteral("0"));
    setTextQuietly(sSpinEdit8, QStringLiteral("10"));
    sEdit11->setText(QStringLiteral("0"));
    sbutton4->setEnabled(false);
}

void BurnerPage::profileOpened()
{
    {
        // Blocked so that clearing the name does not ask the chooser and open the list on a
        // profile just opened.
        const QSignalBlocker block(sEdit1);
        sEdit1->clear();
    }
    // The rate and identifier of the chosen activity belong to the previous state and are dropped.
    m_rate = 0;
    m_id.clear();
    resetEntry();
    sListBox2->clear();
    sListBox2->hide();
    templates->loadTemplate();
    showDay();
}

void BurnerPage::profileClosed()
{
    // The small windows are closed so they cannot answer for rows of the closed profile.
    m_form15->hide();
    m_form19->hide();
    sListBox2->hide();
    templates->loadTemplate();
    showDay();
}

void BurnerPage::showDay()
{
    {
        // m_filling makes sDateEdit4Change ignore this change, and the blocker keeps dateChanged
        // from firing at all. Without them, showing a day would open it again.
        m_filling = true;
        const QSignalBlocker block(sDateEdit4);
        const QDate date = m_ws.dayDiary().date();
        // With no valid date in the day diary, the field shows today.
        sDateEdit4->setDate(date.isValid() ? date : m_ws.services().clock.today());
        m_filling = false;
    }
    m_form15->hide();
    m_form19->hide();
    showLabels();
}

void BurnerPage::refreshGrid()
{
    // The cursor stays on its cell, so the keys go on from there.
    const QModelIndex cur = StringGrid3->currentIndex();
    m_model->refresh();
    // The cursor is clamped to the last row when the grid shrank: a cursor on view row 5 of a
    // model now holding 3 rows moves to row 2, same column.
    if (cur.isValid() && m_model->rowCount() > 0)
        StringGrid3->setCurrentIndex(m_model->index(qMin(cur.row(), m_model->rowCount() - 1), cur.column()));
}

void BurnerPage::showLabels()
{
    const BurnerLabels l = m_ws.burner().labels();
    refreshGrid();
    Label38->setText(l.summary);
    Label15->setText(l.weightNote);
    const DaySummary& s = m_ws.dayDiary().summary();
    const double limit = m_ws.dayDiary().norms().limit;
    // The gauge's maximum is the rounded size of the day's limit, at least 1. A limit of 1999.6
    // gives 2000 and a limit of 0 gives 1, so the range is never empty.
    Gauge10->setMaximum(qMax(1, qAbs(roundToInt(limit))));
    // The net value is clamped into the range, so a day over its limit shows a full bar and a
    // negative net shows an empty one.
    Gauge10->setValue(qBound(0, s.netGauge, Gauge10->maximum()));
    // With no net text, the label shows zero against the rounded limit, e.g. "0/2000".
    Label59->setText(s.netKcalText.isEmpty() ? QStringLiteral("0/") + QString::number(roundToInt(limit))
                                             : s.netKcalText);
    Label59->setToolTip(s.netKcalHint);
    Gauge10->setToolTip(s.netKcalHint);
}

void BurnerPage::sDateEdit4Change()
{
    // Ignores the changes showDay makes, and any change while no profile is open.
    if (m_filling || !m_ws.isOpen())
        return;
    sListBox2->hide();
    // openDate gets the norms of a newly opened date through this callback, which reads them from
    // the workspace for that date.
    const WeekdayNormsFn plan = [this](const QDate& date, DayNorms& norms) {
        norms = m_ws.dayNormsFor(date);
    };
    // The page is redrawn only when the burner actually opened the date.
    if (m_ws.burner().openDate(sDateEdit4->date(), plan))
        showDay();
}

void BurnerPage::sEdit1Change()
{
    // The chooser decides from the name and the number of items the list holds now. Its rate and
    // identifier are taken even when the list is left as it is.
    const ChooserResult r = m_ws.burner().choose(sEdit1->text(), sListBox2->count());
    m_rate = r.rate;
    m_id = r.id;
    switch (r.action) {
    // Keep returns before the kilocalories are recomputed.
    case ChooserAction::Keep:
        return;
    case ChooserAction::ShowUsed:
        sListBox2->clear();
        sListBox2->addItems(r.items);
        // Without focus on the name, the list is filled and its first row made current, but the
        // list stays hidden.
        if (sEdit1->hasFocus())
            showChooser();
        else
            sListBox2->setCurrentRow(0);
        return;
    case ChooserAction::ShowOnly:
        showChooser();
        return;
    case ChooserAction::Rebuild:
        sListBox2->clear();
        sListBox2->addItems(r.items);
        showChooser();
        // Only a rebuilt list falls through to here; with a known rate the kilocalories follow the
        // current hours and minutes.
        break;
    }
    if (m_rate != 0)
        minutesChange();
}

void BurnerPage::placeChooser()
{
    // The list is placed just below the name field, in page coordinates, and is at least 320
    // pixels wide.
    const QPoint at = sEdit1->mapTo(this, QPoint(0, sEdit1->height()));
    // The list is 3 to 14 rows tall whatever the count. With 20 items, 18-pixel rows and a 1-pixel
    // frame, the height is 14*18+2+2 = 256, then cut to the space above the page's bottom edge
    // less 4.
    const int rows = qBound(3, sListBox2->count(), 14);
    const int height = rows * sListBox2->sizeHintForRow(0) + 2 * sListBox2->frameWidth() + 2;
    sListBox2->setGeometry(at.x(), at.y(), qMax(sEdit1->width(), 320),
                           qMin(height, this->height() - at.y() - 4));
}

void BurnerPage::showChooser(bool selectFirst)
{
    // m_quietName is set only while sbutton4Click empties and refocuses the name; the list is then
    // hidden instead of opened.
    if (m_quietName) {
        sListBox2->hide();
        return;
    }
    placeChooser();
    sListBox2->show();
    // Raised so it lies above the grid.
    sListBox2->raise();
    if (selectFirst && sListBox2->count() > 0)
        sListBox2->setCurrentRow(0);
}

void BurnerPage::moveChooser(int step)
{
    // An empty list is not opened by the arrow keys.
    if (sListBox2->count() == 0)
        return;
    // Shown without selecting the first row, so the step counts from the row already current.
    if (!sListBox2->isVisible())
        showChooser(false);
    // Clamped at both ends; with no current row (-1), either key lands on row 0.
    sListBox2->setCurrentRow(qBound(0, sListBox2->currentRow() + step, sListBox2->count() - 1));
}

void BurnerPage::takeChooserItem(QListWidgetItem* item)
{
    if (!item)
        return;
    // The special item fills the list with every base activity instead of being taken as a name.
    if (item->text() == showAllActivitiesItem()) {
        sListBox2->clear();
        sListBox2->addItems(m_ws.burner().bases().names);
        showChooser();
        return;
    }
    // Setting the name runs sEdit1Change, which takes the activity's rate. The cursor then goes to
    // the minutes, selected so they can be typed over.
    sEdit1->setText(item->text());
    sListBox2->hide();
    sSpinEdit8->setFocus();
    sSpinEdit8->selectAll();
}

void BurnerPage::minutesChange()
{
    // The burner turns the hours and minutes texts and the chosen rate into kilocalories; setting
    // the text also updates the button through its textChanged handler.
    sEdit11->setText(QString::number(m_ws.burner().kcalFor(sSpinEdit7->text(), sSpinEdit8->text(), m_rate)));
}

void BurnerPage::sbutton4Click()
{
    // Nothing is logged without a profile.
    if (!m_ws.isOpen())
        return;
    Prompts& prompts = m_ws.services().prompts;
    const BurnInput in{sEdit1->text(), sSpinEdit7->text(), sSpinEdit8->text(), sEdit11->text(), m_id};
    const BurnReply r = m_ws.burner().burn(in);
    // A refused input puts the cursor in the field to correct, minutes or kilocalories, and shows
    // the burner's message; the entry is not reset.
    switch (r.status) {
    case BurnStatus::Ignored:
        return;
    case BurnStatus::NeedMinutes:
    case BurnStatus::TooManyMinutes:
        sSpinEdit8->setFocus();
        prompts.message(r.message);
        return;
    case BurnStatus::NeedKcal:
    case BurnStatus::KcalOutOfRange:
        sEdit11->setFocus();
        prompts.message(r.message);
        return;
    case BurnStatus::Logged:
        break;
    }
    if (!r.message.isEmpty())
        prompts.error(r.message); // the user base could not be written
    // The emptied name would offer the whole list again and cover the grid with the new row:
    // the chooser stays closed until the user enters the name again.
    m_quietName = true;
    // Clearing the name reaches sEdit1Change through textChanged, and refocusing it reaches it
    // through the FocusIn filter; each would open the list.
    sEdit1->clear();
    sEdit11->setText(QStringLiteral("0"));
    sbutton4->setEnabled(false);
    sEdit1->setFocus();
    m_quietName = false;
}

void BurnerPage::sBitBtn5Click()
{
    // Clearing the name runs sEdit1Change like any other edit.
    sEdit1->clear();
    sEdit1->setFocus();
}

void BurnerPage::sBitBtn16Click()
{
    // The activity base window opens only while a profile is open.
    if (m_ws.isOpen())
        m_form2->openBase();
}

void BurnerPage::StringGrid3MouseDown(int row, int col, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                                      const QPoint& globalPos)
{
    Burner& burner = m_ws.burner();
    const TextGrid& g = burner.activities();
    // Any press closes the floating list and the small windows first.
    sListBox2->hide();
    m_form15->hide();
    m_form19->hide();
    if (button == Qt::RightButton)
        return; // the clicked cell is current; the menu follows
    if (button != Qt::LeftButton)
        return;
    // Ctrl or Shift only toggles the row's mark; a plain left press clears all marks first.
    if (mods & (Qt::ControlModifier | Qt::ShiftModifier)) {
        burner.toggleMark(row);
        refreshGrid();
        return;
    }
    burner.clearMarks();
    refreshGrid();
    // A row without a name only refreshes the labels.
    if (!burner.rowHasName(row)) {
        showLabels();
        return;
    }
    const QString name = g.at(row, Col::Name);
    // A small window answers for the row it was opened on, if that row still holds the activity.
    auto sameRow = [this, row, name] {
        return m_ws.burner().rowHasName(row) && m_ws.burner().activities().at(row, Col::Name) == name;
    };
    switch (static_cast<Col>(col)) {
    case Col::Delete:
        if (m_ws.services().prompts.confirm(QStringLiteral("Удалить - ") + name + QLatin1Char('?')))
            burner.deleteRow(row);
        break;
    case Col::Comment:
        m_form19->ask(globalPos, g.at(row, Col::Comment), [this, row, sameRow](const QString& text) {
            if (sameRow())
                m_ws.burner().setComment(row, text);
        });
        break;
    case Col::Minutes:
        // A minutes text that does not parse as a whole number opens the window at 0.
        m_form15->ask(globalPos, parseInt(g.at(row, Col::Minutes)).value_or(0),
                      [this, row, sameRow](int minutes) {
                          if (sameRow())
                              m_ws.burner().setMinutes(row, minutes);
                      });
        break;
    // Other columns only refresh the labels.
    default:
        showLabels();
        break;
    }
}

bool BurnerPage::enterKey(QObject* field)
{
    const bool chooserShown = sListBox2->isVisible();
    // Enter is always handled here. In the list, Enter takes the current item.
    if (field == sListBox2) {
        takeChooserItem(sListBox2->currentItem());
        return true;
    }
    // In the name field, Enter takes the item of a shown list, or logs a non-empty name when the
    // list is closed. In the hours and minutes fields, a named activity is logged; without a name,
    // Enter takes from the list or opens it.
    if (field == sEdit1) {
        if (chooserShown)
            takeChooserItem(sListBox2->currentItem());
        else if (!sEdit1->text().isEmpty())
            sbutton4Click();
        return true;
    }
    // The hours and minutes fields.
    if (!sEdit1->text().isEmpty())
        sbutton4Click();
    else if (chooserShown)
        takeChooserItem(sListBox2->currentItem());
    else
        showChooser();
    return true;
}

bool BurnerPage::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the name, hours, minutes or list goes to enterKey and is consumed; Up and Down in
    // the name move through the list and are consumed too.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter &&
            (watched == sEdit1 || watched == sSpinEdit7 || watched == sSpinEdit8 || watched == sListBox2))
            return enterKey(watched);
        if (watched == sEdit1 && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
            moveChooser(key->key() == Qt::Key_Down ? 1 : -1);
            return true;
        }
    }
    // Entering an empty name offers the chooser again.
    if (watched == sEdit1 && event->type() == QEvent::FocusIn && sEdit1->text().isEmpty() && m_ws.isOpen())
        sEdit1Change();
    // Other events, including the FocusIn after the chooser ran, go on to the normal handling.
    return QWidget::eventFilter(watched, event);
}

void BurnerPage::showEvent(QShowEvent* event)
{
    // Each showing redraws the grid and labels from the burner and the day diary.
    QWidget::showEvent(event);
    showLabels();
}

void BurnerPage::hideEvent(QHideEvent* event)
{
    // The floating list and the small windows are closed so they do not stay over another page.
    sListBox2->hide();
    m_form15->hide();
    m_form19->hide();
    QWidget::hideEvent(event);
}

} // namespace kk
