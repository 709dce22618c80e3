/*
 * Builds the workout diary tab and keeps it in step with the workspace's open day. Input on each
 * control goes straight to an operation of the workspace's Workouts, or to Workspace::setDayWeight
 * for the weight. Failures that carry a message are shown as errors by show. The day's values
 * reach the controls in refresh, which runs on dayEdited, dayChanged and profileOpened and blocks
 * each control's signals while it writes, so showing a value never saves it or reopens the day.
 * The constructor builds the controls, then the grid with its chooser and card, then the output
 * buttons, lays them out, connects the workspace and finally fills the programs and the day.
 */
#include "ui/training/WorkoutDiaryPage.h"
#include "ui/common/CsvExport.h"
#include "ui/training/TrainingFileActions.h"

#include "core/opresult.h"
#include "core/platform/clipboard.h"
#include "core/platform/clock.h"
#include "core/platform/opener.h"
#include "core/platform/printer.h"
#include "core/platform/prompts.h"
#include "core/text.h"
#include "health/dayrating.h"
#include "session/workspace.h"
#include "training/program.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/widgets.h"
#include "ui/forum/ShareActions.h"
#include "ui/training/ExerciseCard.h"
#include "ui/training/ExerciseChooser.h"
#include "ui/training/ExerciseGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kk {

namespace {

// The accessible name is the hint, or the caption when the hint is empty. Auto-default is turned
// off so the button never becomes the default button that Enter triggers in a dialog.
QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setAccessibleName(hint.isEmpty() ? text : hint);
    b->setAutoDefault(false);
    return b;
}

// The tooltip's double-click promise is kept by eventFilter, which only works because the
// constructor installs the page as the filter of both time editors.
QTimeEdit* timeBox(QWidget* parent, const char* name)
{
    auto* t = new QTimeEdit(parent);
    t->setObjectName(QLatin1String(name));
    t->setDisplayFormat(QStringLiteral("HH:mm"));
    t->setToolTip(QStringLiteral("Двойной клик чтобы установить текущее время"));
    return t;
}

} // namespace

// The controls are created before buildExerciseGrid because buildChooser binds exerciseEdit, and
// layOut needs chooser, card and trenka, so the build calls must keep this order.
WorkoutDiaryPage::WorkoutDiaryPage(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("sTabSheet14"));
    Workouts& w = ws.workouts();

    sDateEdit8 = new QDateEdit(this);
    sDateEdit8->setObjectName(QStringLiteral("sDateEdit8"));
    sDateEdit8->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    sDateEdit8->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    sDateEdit8->setCalendarPopup(true);
    QLabel* dateCaption = makeCaption(QStringLiteral("Дата"), sDateEdit8, this);
    prevDay = new QToolButton(this);
    prevDay->setObjectName(QStringLiteral("prevDay"));
    prevDay->setText(QStringLiteral("<"));
    prevDay->setAccessibleName(QStringLiteral("Предыдущий день"));
    prevDay->setToolTip(prevDay->accessibleName());
    nextDay = new QToolButton(this);
    nextDay->setObjectName(QStringLiteral("nextDay"));
    nextDay->setText(QStringLiteral(">"));
    nextDay->setAccessibleName(QStringLiteral("Следующий день"));
    nextDay->setToolTip(nextDay->accessibleName());
    // Every date change, whether typed, picked or made by the arrow buttons, opens that day in the
    // workspace. refresh blocks this signal while it shows the workspace's date, so drawing a day
    // does not reopen it.
    connect(sDateEdit8, &QDateEdit::dateChanged, this, [this](const QDate& d) { m_ws.openDate(d); });
    // The arrows only move the editor's date by one day and leave the opening to the dateChanged
    // connection above, so there is a single path into openDate.
    connect(prevDay, &QToolButton::clicked, this,
            [this] { sDateEdit8->setDate(sDateEdit8->date().addDays(-1)); });
    connect(nextDay, &QToolButton::clicked, this,
            [this] { sDateEdit8->setDate(sDateEdit8->date().addDays(1)); });

    sComboBox33 = new QComboBox(this);
    sComboBox33->setObjectName(QStringLiteral("sComboBox33"));
    sComboBox33->setMinimumWidth(220);
    sComboBox33->setPlaceholderText(QStringLiteral("1_Базовая День 1"));
    QLabel* programCaption = makeCaption(QStringLiteral("Программа"), sComboBox33, this);
    sBitBtn70 = button(this, "sBitBtn70", QStringLiteral("Загрузить"),
                       QStringLiteral("Загрузить программу в тренировку"));
    sBitBtn63 = button(this, "sBitBtn63", QStringLiteral("Новая программа"),
                       QStringLiteral("Добавить новую программу тренировок"));
    connect(sBitBtn70, &QPushButton::clicked, this, &WorkoutDiaryPage::loadProgram);
    connect(sBitBtn63, &QPushButton::clicked, this, &WorkoutDiaryPage::newProgramRequested);

    sTimePicker4 = timeBox(this, "sTimePicker4");
    sTimePicker5 = timeBox(this, "sTimePicker5");
    QLabel* startCaption = makeCaption(QStringLiteral("Начало"), sTimePicker4, this);
    QLabel* endCaption = makeCaption(QStringLiteral("Окончание"), sTimePicker5, this);
    // Times are saved when editing finishes rather than on each keystroke. The text is converted
    // with formatTime before Workouts sees it, and a rejected value is reported through show.
    connect(sTimePicker4, &QTimeEdit::editingFinished, this, [this] {
        const OpResult r = m_ws.workouts().setStart(formatTime(sTimePicker4->time()));
        show(r.ok, r.message);
    });
    connect(sTimePicker5, &QTimeEdit::editingFinished, this, [this] {
        const OpResult r = m_ws.workouts().setEnd(formatTime(sTimePicker5->time()));
        show(r.ok, r.message);
    });
    // Both editors are filtered so that a double-click can stamp the current time; see
    // eventFilter.
    for (QTimeEdit* t : {sTimePicker4, sTimePicker5})
        t->installEventFilter(this);

    sComboBox5 = new QComboBox(this);
    sComboBox5->setObjectName(QStringLiteral("sComboBox5"));
    // Mood is offered as 1 to 10 with 8 preselected, and refresh falls back to the same 8 when the
    // day has no mood.
    for (int i = 1; i <= 10; ++i)
        sComboBox5->addItem(QString::number(i));
    sComboBox5->setCurrentText(QStringLiteral("8"));
    QLabel* moodCaption = makeCaption(QStringLiteral("Настроение"), sComboBox5, this);
    // activated fires only on a user's choice, so refresh setting the text programmatically never
    // writes a mood back.
    connect(sComboBox5, &QComboBox::activated, this, [this](int index) {
        const OpResult r = m_ws.workouts().setMood(sComboBox5->itemText(index));
        show(r.ok, r.message);
    });

    sMemo1 = new QPlainTextEdit(this);
    sMemo1->setObjectName(QStringLiteral("sMemo1"));
    sMemo1->setPlaceholderText(QStringLiteral("Поле для заметок"));
    sMemo1->setAccessibleName(QStringLiteral("Поле для заметок"));
    sMemo1->setMaximumHeight(70);
    sMemo1->setTabChangesFocus(true); // Tab goes on to the next control, as in every field
    // Notes are saved when the editor loses focus, which eventFilter catches, not on every
    // keystroke.
    sMemo1->installEventFilter(this);

    sEdit13 = makeEdit(this, "sEdit13", NumberKind::Decimal, 70);
    sEdit13->setToolTip(QStringLiteral("Делайте измерение в одно и тоже время (к примеру с утра)"));
    QLabel* weightCaption = makeCaption(QStringLiteral("Сегодня мой вес:"), sEdit13, this);
    // The weight is written only when the field is non-empty and differs from the day's stored
    // weight, so clearing the field or leaving it unchanged saves nothing.
    connect(sEdit13, &QLineEdit::editingFinished, this, [this] {
        if (!sEdit13->text().trimmed().isEmpty() && sEdit13->text() != m_ws.dayDiary().day().weight)
            m_ws.setDayWeight(sEdit13->text());
    });

    star7 = new QToolButton(this);
    star7->setObjectName(QStringLiteral("star7"));
    star7->setAccessibleName(QStringLiteral("Оценка дня"));
    star7->setAutoRaise(true);
    // The star's tooltip holds the tally written by refreshStar. Clicking the star copies that
    // tally's plain-text form to the clipboard and tells the user so.
    connect(star7, &QToolButton::clicked, this, [this] {
        m_ws.services().clipboard.setText(ratingPlainText(star7->toolTip()));
        m_ws.services().prompts.message(QStringLiteral("Скопировано в буфер обмена (Ctrl+V для вставки)"));
    });

    exerciseEdit = makeEdit(this, "exerciseEdit", 240);
    QLabel* exerciseCaption = makeCaption(QStringLiteral("Упражнение"), exerciseEdit, this);
    addButton = button(this, "addButton", QStringLiteral("Добавить"),
                       QStringLiteral("Добавить упражнение в тренировку"));
    connect(addButton, &QPushButton::clicked, this, &WorkoutDiaryPage::addExercise);
    sBitBtn59 = button(this, "sBitBtn59", QStringLiteral("Создать новое упражнение"),
                       QStringLiteral("Добавить упражнение в базу"));
    connect(sBitBtn59, &QPushButton::clicked, this, &WorkoutDiaryPage::newExerciseRequested);
    // Pressing Enter in the exercise field adds the exercise just as the button does.
    connect(exerciseEdit, &QLineEdit::returnPressed, this, &WorkoutDiaryPage::addExercise);

    buildExerciseGrid(ws, w);

    buildOutputButtons();

    layOut(dateCaption, programCaption, startCaption, endCaption, moodCaption, weightCaption,
           exerciseCaption);

    // Editing the day, switching to another day or opening a profile redraws the whole page.
    // Settings changes go straight to the grid's own refresh.
    connect(&ws, &Workspace::dayEdited, this, &WorkoutDiaryPage::refresh);
    connect(&ws, &Workspace::dayChanged, this, &WorkoutDiaryPage::refresh);
    connect(&ws, &Workspace::profileOpened, this, &WorkoutDiaryPage::refresh);
    connect(&ws, &Workspace::settingsChanged, trenka, &ExerciseGrid::refresh);
    connect(&ws.programs(), &TrainingPrograms::changed, this, &WorkoutDiaryPage::refreshPrograms);
    // Programs are filled before refresh because refresh selects the day's program only when the
    // combo box already lists it.
    refreshPrograms();
    refresh();
}

void WorkoutDiaryPage::buildExerciseGrid(Workspace& ws, Workouts& w)
{
    ExerciseOps ops;
    // Each operation captures the Workouts object by reference, so that object must outlive the
    // grid. The grid reaches the day's exercises through these callbacks.
    ops.grid = [&w]() -> const TextGrid& { return w.grid(); };
    ops.setSet = [&w](int r, int c, const QString& t) { return w.setSet(r, c, t); };
    ops.setComment = [&w](int r, const QString& t) { return w.setComment(r, t); };
    ops.setTechnique = [&w](int r, const QString& t) { return w.setTechnique(r, t); };
    ops.deleteRow = [&w](int r) { return w.deleteRow(r); };
    ops.deleteRowFromMenu = [&w](int r) { return w.deleteRowFromMenu(r); };
    ops.moveRow = [&w](int a, int b) { return w.moveRow(a, b); };
    ops.copyRow = [&w](int r) { return w.copyRow(r); };
    ops.copyAll = [&w] { return w.copyAll(); };
    ops.cutRow = [&w](int r) { return w.cutRow(r); };
    ops.paste = [&w](const QString& t, int r) { return w.paste(t, r); };
    ops.clearAll = [&w] { return w.clearAll(); };
    trenka =
        new ExerciseGrid(ws, "trenka",
                         QStringLiteral("Упражнение (можно менять местами потянув за первый столбец таблицы, "
                                        "вверх или вниз)"),
                         ops, {60, 231, 71, 65, 65, 65, 65, 65, 24, 123, 160}, true, this);
    connect(trenka, &ExerciseGrid::exerciseDoubleClicked, this, &WorkoutDiaryPage::exerciseChosen);
    // The chooser and the card are built here so they exist before layOut places them.
    buildChooser();
}

void WorkoutDiaryPage::buildOutputButtons()
{
    sBitBtn67 =
        button(this, "sBitBtn67", QStringLiteral("Очистить"), QStringLiteral("Удалить выбранную тренировку"));
    sBitBtn64 = button(this, "sBitBtn64", QStringLiteral("Для форума"),
                       QStringLiteral("Копировать для форума [bbcode]"));
    sBitBtn65 = button(this, "sBitBtn65", QStringLiteral("Выложить"),
                       QStringLiteral("Выложить тренировку и получить ссылку"));
    sBitBtn66 = button(this, "sBitBtn66", QStringLiteral("Печать"), QStringLiteral("Печать"));
    pdfButton =
        button(this, "pdfButton", QStringLiteral("Сохранить в PDF"), QStringLiteral("Сохранить в PDF"));
    sBitBtn68 = button(this, "sBitBtn68", QStringLiteral("Экспорт"),
                       QStringLiteral("Экспортировать в Excel (*.csv)"));
    sBitBtn69 =
        button(this, "sBitBtn69", QStringLiteral("Импорт"), QStringLiteral("Импортировать из Excel (*.csv)"));
    connect(sBitBtn67, &QPushButton::clicked, this, [this] {
        const OpResult r = m_ws.workouts().clearAll();
        show(r.ok, r.message);
    });
    connect(sBitBtn64, &QPushButton::clicked, this, &WorkoutDiaryPage::copyForum);
    connect(sBitBtn65, &QPushButton::clicked, this, &WorkoutDiaryPage::share);
    connect(sBitBtn66, &QPushButton::clicked, this,
            [this] { m_ws.services().printer.preview(m_ws.workouts().printTable()); });
    connect(pdfButton, &QPushButton::clicked, this, &WorkoutDiaryPage::savePdf);
    connect(sBitBtn68, &QPushButton::clicked, this, &WorkoutDiaryPage::exportWorkout);
    connect(sBitBtn69, &QPushButton::clicked, this, &WorkoutDiaryPage::importWorkout);
}

void WorkoutDiaryPage::layOut(QLabel* dateCaption, QLabel* programCaption, QLabel* startCaption,
                              QLabel* endCaption, QLabel* moodCaption, QLabel* weightCaption,
                              QLabel* exerciseCaption)
{
    auto* row1 = new QHBoxLayout;
    row1->addWidget(dateCaption);
    row1->addWidget(prevDay);
    row1->addWidget(sDateEdit8);
    row1->addWidget(nextDay);
    row1->addSpacing(12);
    row1->addWidget(programCaption);
    row1->addWidget(sComboBox33);
    row1->addWidget(sBitBtn70);
    row1->addWidget(sBitBtn63);
    row1->addStretch(1);
    row1->addWidget(star7);
    auto* row2 = new QHBoxLayout;
    // The second row holds the times, mood and weight with their captions, and the stretch pushes
    // the clear button to the right edge.
    for (QWidget* wdg : std::initializer_list<QWidget*>{startCaption, sTimePicker4, endCaption, sTimePicker5,
                                                        moodCaption, sComboBox5, weightCaption, sEdit13})
        row2->addWidget(wdg);
    row2->addStretch(1);
    row2->addWidget(sBitBtn67);
    auto* row3 = new QHBoxLayout;
    row3->addWidget(exerciseCaption);
    row3->addWidget(exerciseEdit);
    row3->addWidget(addButton);
    row3->addWidget(sBitBtn59);
    row3->addStretch(1);
    auto* outputs = new QVBoxLayout;
    for (QPushButton* b : {sBitBtn64, sBitBtn65, sBitBtn66, pdfButton, sBitBtn68, sBitBtn69})
        outputs->addWidget(b);
    outputs->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(row1);
    layout->addLayout(row2);
    layout->addWidget(sMemo1);
    layout->addLayout(row3);
    // The grid takes the stretch factor, so extra height goes to it. The chooser and card below
    // have fixed heights.
    layout->addWidget(trenka, 1);
    auto* lists = new QHBoxLayout;
    lists->addWidget(chooser, 1);
    lists->addWidget(card, 1);
    lists->addLayout(outputs);
    layout->addLayout(lists);
}

// The combo box is rebuilt only when its items differ from the program names, so an unchanged list
// keeps the user's current selection.
void WorkoutDiaryPage::refreshPrograms()
{
    const QStringList& names = m_ws.programs().names();
    QStringList shown;
    for (int i = 0; i < sComboBox33->count(); ++i)
        shown.append(sComboBox33->itemText(i));
    if (shown == names)
        return;
    const QString current = sComboBox33->currentText();
    // Blocking signals keeps the rebuild from looking like a user's choice. If the previous text
    // is no longer a name, indexOf gives -1 and no item stays selected. For example, items {A, B}
    // with B current and new names {A, C} end with no selection.
    const QSignalBlocker quiet(sComboBox33);
    sComboBox33->clear();
    sComboBox33->addItems(names);
    sComboBox33->setCurrentIndex(names.indexOf(current));
}

// Each write below happens under a QSignalBlocker, so none of them triggers the save or open
// handlers connected in the constructor.
void WorkoutDiaryPage::refresh()
{
    const Workouts& w = m_ws.workouts();
    const WorkoutHeader& h = w.header();
    {
        const QSignalBlocker q1(sDateEdit8);
        // An invalid date leaves the editor on the date it already shows.
        if (w.date().isValid())
            sDateEdit8->setDate(w.date());
    }
    {
        const QSignalBlocker q(sTimePicker4);
        // A missing or unparsable time shows as 00:00.
        sTimePicker4->setTime(parseTime(h.start).value_or(QTime(0, 0)));
    }
    {
        const QSignalBlocker q(sTimePicker5);
        sTimePicker5->setTime(parseTime(h.end).value_or(QTime(0, 0)));
    }
    {
        const QSignalBlocker q(sComboBox5);
        sComboBox5->setCurrentText(h.mood.isEmpty() ? QStringLiteral("8") : h.mood);
    }
    // A focused notes editor is left alone so that text being typed is not replaced. It is also
    // skipped when it already matches the stored notes.
    if (!sMemo1->hasFocus() && sMemo1->toPlainText() != h.notes) {
        const QSignalBlocker q(sMemo1);
        sMemo1->setPlainText(h.notes);
    }
    // A program name that the combo box does not list leaves the previous choice shown.
    if (!h.program.isEmpty() && sComboBox33->findText(h.program) >= 0) {
        const QSignalBlocker q(sComboBox33);
        sComboBox33->setCurrentText(h.program);
    }
    // The weight field is skipped while focused, for the same reason as the notes.
    if (!sEdit13->hasFocus())
        setTextQuietly(sEdit13, m_ws.dayDiary().day().weight);
    trenka->refresh();
    refreshStar();
}

void WorkoutDiaryPage::refreshStar()
{
    // An empty tally gets a placeholder tooltip. The star is drawn filled when hasExercise returns
    // true for the grid with argument 1, and hollow otherwise.
    const QString hint = tallyWorkout(m_ws.workouts().grid()).text;
    star7->setToolTip(hint.isEmpty() ? QStringLiteral("Тренировка еще не внесена") : hint);
    star7->setText(hasExercise(m_ws.workouts().grid(), 1) ? QStringLiteral("★") : QStringLiteral("☆"));
}

// Only failures with a message reach the user. Success messages are dropped, and a failure with an
// empty message stays silent.
void WorkoutDiaryPage::show(bool ok, const QString& message)
{
    if (!ok && !message.isEmpty())
        m_ws.services().prompts.error(message);
}

bool WorkoutDiaryPage::eventFilter(QObject* watched, QEvent* event)
{
    // A double-click on either time editor asks Workouts to stamp the time, with the flag true for
    // the end editor. Returning true keeps the editor from also handling the click.
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == sTimePicker4 || watched == sTimePicker5)) {
        const OpResult r = m_ws.workouts().stampTime(watched == sTimePicker5);
        show(r.ok, r.message);
        return true;
    }
    // Leaving the notes editor saves its text. The event is passed on so the editor still handles
    // its focus loss normally.
    if (event->type() == QEvent::FocusOut && watched == sMemo1) {
        const OpResult r = m_ws.workouts().setNotes(sMemo1->toPlainText());
        show(r.ok, r.message);
    }
    return QWidget::eventFilter(watched, event);
}

void WorkoutDiaryPage::addExercise()
{
    // On failure nothing is cleared, so the user can correct the name. On success the field is
    // emptied, the chooser gets an empty filter, focus returns for the next exercise, and the
    // grid's last row is selected.
    const OpResult r = m_ws.workouts().addExercise(exerciseEdit->text());
    show(r.ok, r.message);
    if (!r.ok)
        return;
    exerciseEdit->clear();
    chooser->showMatching(QString());
    exerciseEdit->setFocus();
    trenka->selectRow(trenka->model()->rowCount() - 1);
}

void WorkoutDiaryPage::loadProgram()
{
    const OpResult r = m_ws.workouts().loadProgram(sComboBox33->currentText());
    // A failure with an empty program name shows a balloon at the box and opens its list so a
    // program can be picked. Other results go through show.
    if (!r.ok && sComboBox33->currentText().trimmed().isEmpty()) {
        m_ws.services().prompts.balloon(sComboBox33, QStringLiteral("Программа"), r.message, 5);
        sComboBox33->showPopup();
        return;
    }
    show(r.ok, r.message);
}

void WorkoutDiaryPage::copyForum()
{
    // copyForumText gets a callback that fills the text from Workouts, plus the message to show
    // afterwards.
    copyForumText(
        m_ws, [this](QString& text) { return m_ws.workouts().forumText(text); },
        QStringLiteral(
            "Тренировка скопирована в буфер обмена, теперь ее можно вставить в сообщение на форуме."));
}

void WorkoutDiaryPage::share()
{
    shareWrittenPage(m_ws, m_ws.workouts().writeShareFiles());
}

void WorkoutDiaryPage::exportWorkout()
{
    // The suggested file name is the workout's formatted date followed by .csv.
    exportCsvFile(m_ws, QStringLiteral("Экспортировать"),
                  formatDate(m_ws.workouts().date()) + QStringLiteral(".csv"),
                  [this](const QString& path) { return m_ws.workouts().exportTo(path); });
}

void WorkoutDiaryPage::importWorkout()
{
    const QString path = chooseTrainingImport(m_ws);
    // An empty path means the user chose no file, so nothing is imported.
    if (path.isEmpty())
        return;
    const OpResult r = m_ws.workouts().importFrom(path);
    show(r.ok, r.message);
}

void WorkoutDiaryPage::savePdf()
{
    saveTrainingPdf(m_ws, formatDate(m_ws.workouts().date()), m_ws.workouts().printTable());
}

} // namespace kk

namespace kk {

void WorkoutDiaryPage::buildChooser()
{
    chooser = new ExerciseChooser(m_ws, QStringLiteral("sListView2"), QStringLiteral("sListBox3"), this);
    card = new ExerciseCard(m_ws, this);
    // The grid keeps most of the height; the lists and the card give way to the window's width.
    chooser->setMinimumWidth(280);
    card->setMinimumWidth(280);
    chooser->setFixedHeight(260);
    card->setFixedHeight(260);
    // The exercise field, chooser and card are tied together by bindExercisePicker, which is given
    // addExercise as its callback.
    bindExercisePicker(exerciseEdit, chooser, card, m_ws.exercises(), [this] { addExercise(); });
    // The tab order is set again whenever the card shows muscles, because the card's own reading
    // order is part of it.
    connect(card, &ExerciseCard::musclesShown, this, &WorkoutDiaryPage::applyReadingOrder);
}

void WorkoutDiaryPage::applyReadingOrder()
{
    // The card's widgets are inserted between the chooser's exercise list and the output buttons,
    // so tabbing follows the page from top left to the right-hand column.
    setReadingOrder(QList<QWidget*>{prevDay, sDateEdit8, nextDay, sComboBox33, sBitBtn70, sBitBtn63, star7,
                                    sTimePicker4, sTimePicker5, sComboBox5, sEdit13, sBitBtn67, sMemo1,
                                    exerciseEdit, addButton, sBitBtn59, trenka, chooser->categories,
                                    chooser->exercises} +
                    card->readingOrder() +
                    QList<QWidget*>{sBitBtn64, sBitBtn65, sBitBtn66, pdfButton, sBitBtn68, sBitBtn69});
}

void WorkoutDiaryPage::showExercise(const QString& name)
{
    // The exercise field, chooser and card show `name` through showExerciseIn, using the
    // workspace's exercise base.
    showExerciseIn(exerciseEdit, chooser, card, m_ws.exercises(), name);
}

} // namespace kk
