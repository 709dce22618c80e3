/*
 * Builds the training programs page: a program name box with new, rename and delete buttons, an
 * exercise field with its add buttons, an ExerciseGrid over the current program, the exercise
 * chooser and card, and a column of print, export, import and sharing buttons. Each action calls
 * into the workspace's TrainingPrograms, and failed results with a message become error prompts.
 * Actions do not redraw the page: TrainingPrograms::changed runs refresh(), which rebuilds the
 * name list, redraws the grid and, when another program has become current, shows its first
 * exercise. The grid's ops are lambdas holding a reference to that TrainingPrograms object, so it
 * must outlive the grid.
 */
#include "ui/training/ProgramsPage.h"
#include "ui/common/CsvExport.h"
#include "ui/training/TrainingFileActions.h"

#include "core/opresult.h"
#include "core/platform/clipboard.h"
#include "core/platform/opener.h"
#include "core/platform/printer.h"
#include "core/platform/prompts.h"
#include "session/workspace.h"
#include "training/program.h"
#include "training/programs.h"
#include "ui/common/TForm19.h"
#include "ui/common/widgets.h"
#include "ui/forum/ShareActions.h"
#include "ui/training/ExerciseCard.h"
#include "ui/training/ExerciseChooser.h"
#include "ui/training/ExerciseGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kk {

namespace {

// The accessible name falls back to the text when the hint is empty; with auto-default off, the
// button does not become the default one when it gets focus.
QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setAccessibleName(hint.isEmpty() ? text : hint);
    b->setAutoDefault(false);
    return b;
}

// Shared by the tooltip of the new-program button and the balloon shown by newProgram().
const QString kNewHint =
    QStringLiteral("Добавить новую программу тренировок. Введите название и добавьте хотя бы "
                   "одно упражнение, тогда тренировка сохранится и появится в списке.");

} // namespace

ProgramsPage::ProgramsPage(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("sTabSheet13"));
    TrainingPrograms& programs = ws.programs();

    sComboBox7 = new QComboBox(this);
    sComboBox7->setObjectName(QStringLiteral("sComboBox7"));
    sComboBox7->setEditable(true);
    // Typed names are not added to the list; the list is always rebuilt from the program names in
    // refresh().
    sComboBox7->setInsertPolicy(QComboBox::NoInsert);
    sComboBox7->setMinimumWidth(260);
    sComboBox7->setToolTip(QStringLiteral("Введите название тренировки"));
    sComboBox7->lineEdit()->setPlaceholderText(QStringLiteral("1 Базовая"));
    // A program name becomes a file name: the characters a file name cannot hold are not typed.
    sComboBox7->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\"*/:<>?\\\\`|]{0,%1}").arg(kMaxProgramName)), sComboBox7));
    QLabel* nameCaption = makeCaption(QStringLiteral("Программа тренировок"), sComboBox7, this);
    // Only a choice from the list selects a program; typing alone does not.
    connect(sComboBox7, &QComboBox::activated, this,
            [this](int index) { m_ws.programs().select(sComboBox7->itemText(index)); });

    sBitBtn34 = button(this, "sBitBtn34", QStringLiteral("Новая"), kNewHint);
    sBitBtn79 = button(this, "sBitBtn79", QStringLiteral("Переименовать"),
                       QStringLiteral("Переименовать программу тренировок"));
    sBitBtn20 =
        button(this, "sBitBtn20", QStringLiteral("Удалить"), QStringLiteral("Удалить выбранную тренировку"));
    sBitBtn19 = button(this, "sBitBtn19", QStringLiteral("Печать"), QStringLiteral("Печать"));
    pdfButton =
        button(this, "pdfButton", QStringLiteral("Сохранить в PDF"), QStringLiteral("Сохранить в PDF"));
    sBitBtn52 = button(this, "sBitBtn52", QStringLiteral("Экспорт"),
                       QStringLiteral("Экспортировать в Excel (*.csv)"));
    sBitBtn56 =
        button(this, "sBitBtn56", QStringLiteral("Импорт"), QStringLiteral("Импортировать из Excel (*.csv)"));
    sBitBtn22 = button(this, "sBitBtn22", QStringLiteral("Для форума"),
                       QStringLiteral("Копировать для форума [bbcode]"));
    sBitBtn21 = button(this, "sBitBtn21", QStringLiteral("Выложить"),
                       QStringLiteral("Выложить тренировку и получить ссылку"));
    connect(sBitBtn34, &QPushButton::clicked, this, &ProgramsPage::newProgram);
    connect(sBitBtn79, &QPushButton::clicked, this, [this] {
        const QString name = m_ws.programs().current();
        // Without a current program there is nothing to rename.
        if (name.isEmpty())
            return;
        // The rename window opens at the bottom-right corner of the button.
        renameWindow->ask(sBitBtn79->mapToGlobal(QPoint(sBitBtn79->width(), sBitBtn79->height())), name,
                          [this](const QString& text) {
                              const OpResult r = m_ws.programs().rename(text);
                              show(r.ok, r.message);
                          });
    });
    connect(sBitBtn20, &QPushButton::clicked, this, [this] {
        const OpResult r = m_ws.programs().deleteProgram();
        show(r.ok, r.message);
    });
    connect(sBitBtn19, &QPushButton::clicked, this,
            [this] { m_ws.services().printer.preview(m_ws.programs().printTable()); });
    connect(pdfButton, &QPushButton::clicked, this, &ProgramsPage::savePdf);
    connect(sBitBtn52, &QPushButton::clicked, this, &ProgramsPage::exportProgram);
    connect(sBitBtn56, &QPushButton::clicked, this, &ProgramsPage::importProgram);
    connect(sBitBtn22, &QPushButton::clicked, this, &ProgramsPage::copyForum);
    connect(sBitBtn21, &QPushButton::clicked, this, &ProgramsPage::share);
    // Created after the connection above, but before any click can reach that lambda.
    renameWindow = new TForm19(this);

    exerciseEdit = makeEdit(this, "exerciseEdit", 240);
    QLabel* exerciseCaption = makeCaption(QStringLiteral("Упражнение"), exerciseEdit, this);
    addButton = button(this, "addButton", QStringLiteral("Добавить"),
                       QStringLiteral("Добавить упражнение в программу"));
    connect(addButton, &QPushButton::clicked, this, &ProgramsPage::addExercise);
    sBitBtn57 = button(this, "sBitBtn57", QStringLiteral("Создать новое упражнение"),
                       QStringLiteral("Добавить упражнение в базу"));
    connect(sBitBtn57, &QPushButton::clicked, this, &ProgramsPage::newExerciseRequested);
    connect(exerciseEdit, &QLineEdit::returnPressed, this, &ProgramsPage::addExercise);

    // Each op forwards to the TrainingPrograms object, so every grid change goes through the
    // program's own rules.
    ExerciseOps ops;
    ops.grid = [&programs]() -> const TextGrid& { return programs.grid(); };
    ops.setSet = [&programs](int r, int c, const QString& t) { return programs.setSet(r, c, t); };
    ops.setComment = [&programs](int r, const QString& t) { return programs.setComment(r, t); };
    ops.setTechnique = [&programs](int r, const QString& t) { return programs.setTechnique(r, t); };
    ops.deleteRow = [&programs](int r) { return programs.deleteRow(r); };
    ops.deleteRowFromMenu = [&programs](int r) { return programs.deleteRowFromMenu(r); };
    ops.moveRow = [&programs](int a, int b) { return programs.moveRow(a, b); };
    ops.copyRow = [&programs](int r) { return programs.copyRow(r); };
    ops.copyAll = [&programs] { return programs.copyAll(); };
    ops.cutRow = [&programs](int r) { return programs.cutRow(r); };
    ops.paste = [&programs](const QString& t, int r) { return programs.paste(t, r); };
    ops.clearAll = [&programs] { return programs.clearAll(); };
    TrenPlan = new ExerciseGrid(ws, "TrenPlan", QStringLiteral("Программа тренировок"), ops,
                                {60, 262, 80, 69, 71, 69, 69, 65, 25, 159, 174}, false, this);
    // Must come after exerciseEdit exists, which bindExercisePicker() needs, and before the layout
    // places chooser and card.
    buildChooser();
    connect(TrenPlan, &ExerciseGrid::exerciseTouched, this, &ProgramsPage::showExercise);
    // Appended after the grid's own actions, without a shortcut.
    QAction* forum = TrenPlan->menu->addAction(QStringLiteral("Копировать для форума"));
    connect(forum, &QAction::triggered, this, &ProgramsPage::copyForum);

    auto* top = new QHBoxLayout;
    top->addWidget(nameCaption);
    top->addWidget(sComboBox7);
    for (QPushButton* b : {sBitBtn34, sBitBtn79, sBitBtn20})
        top->addWidget(b);
    top->addStretch(1);
    auto* add = new QHBoxLayout;
    add->addWidget(exerciseCaption);
    add->addWidget(exerciseEdit);
    add->addWidget(addButton);
    add->addWidget(sBitBtn57);
    add->addStretch(1);
    auto* outputs = new QVBoxLayout;
    for (QPushButton* b : {sBitBtn19, pdfButton, sBitBtn52, sBitBtn56, sBitBtn22, sBitBtn21})
        outputs->addWidget(b);
    outputs->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addLayout(add);
    layout->addWidget(TrenPlan, 1);
    auto* lists = new QHBoxLayout;
    lists->addWidget(chooser, 1);
    lists->addWidget(card, 1);
    lists->addLayout(outputs);
    layout->addLayout(lists);

    connect(&programs, &TrainingPrograms::changed, this, &ProgramsPage::refresh);
    // A settings change only needs the grid redrawn, for the comment column.
    connect(&ws, &Workspace::settingsChanged, TrenPlan, &ExerciseGrid::refresh);
    // The first refresh fills the name box and the grid.
    refresh();
}

void ProgramsPage::applyReadingOrder()
{
    // The card's part of the Tab order changes whenever its muscle buttons are rebuilt, so this
    // runs on musclesShown.
    setReadingOrder(QList<QWidget*>{sComboBox7, sBitBtn34, sBitBtn79, sBitBtn20, exerciseEdit, addButton,
                                    sBitBtn57, TrenPlan, chooser->categories, chooser->exercises} +
                    card->readingOrder() +
                    QList<QWidget*>{sBitBtn19, pdfButton, sBitBtn52, sBitBtn56, sBitBtn22, sBitBtn21});
}

void ProgramsPage::refresh()
{
    const TrainingPrograms& p = m_ws.programs();
    {
        // Blocked so that rebuilding the list is not taken for a user's choice.
        const QSignalBlocker quiet(sComboBox7);
        // The typed text is read before clear() drops it.
        const QString typed = sComboBox7->currentText();
        sComboBox7->clear();
        sComboBox7->addItems(p.names());
        sComboBox7->setCurrentIndex(p.names().indexOf(p.current()));
        // For example, with no current program a typed "Новая 1" that is not a program name is
        // kept, while a typed existing name is cleared; with a current program the box shows that
        // program's name.
        sComboBox7->setEditText(p.current().isEmpty() ? (p.names().contains(typed) ? QString() : typed)
                                                      : p.current());
    }
    TrenPlan->refresh();
    // A program just shown puts its first exercise into the chooser.
    if (p.current() != m_shownProgram) {
        m_shownProgram = p.current();
        // Row 1, column 1 holds the exercise of the first row; an empty program changes nothing in
        // the chooser.
        if (!p.grid().cell(1, 1).isEmpty())
            showExercise(p.grid().cell(1, 1));
    }
}

void ProgramsPage::show(bool ok, const QString& message)
{
    if (!ok && !message.isEmpty())
        m_ws.services().prompts.error(message);
}

void ProgramsPage::addExercise()
{
    // The program name is taken from the box as typed, so the first exercise of a program not yet
    // in the list is added under that name.
    const OpResult r = m_ws.programs().addExercise(sComboBox7->currentText(), exerciseEdit->text());
    show(r.ok, r.message);
    if (!r.ok)
        return;
    exerciseEdit->clear();
    // An empty text makes the chooser list the chosen category again.
    chooser->showMatching(QString());
    exerciseEdit->setFocus();
    // The last model row is selected after the add.
    TrenPlan->selectRow(TrenPlan->model()->rowCount() - 1);
}

void ProgramsPage::newProgram()
{
    m_ws.programs().newProgram();
    // Coming after newProgram(), this clears whatever text a refresh left in the box.
    sComboBox7->setEditText(QString());
    sComboBox7->setFocus();
    m_ws.services().prompts.balloon(sComboBox7, QStringLiteral("Новая программа"), kNewHint, 5);
}

void ProgramsPage::copyForum()
{
    // forumText() fills text through the reference; copyForumText() does the copying and uses the
    // given message.
    copyForumText(
        m_ws, [this](QString& text) { return m_ws.programs().forumText(text); },
        QStringLiteral("Тренировка скопирована в буфер обмена (CTRL+V для вставки)."));
}

void ProgramsPage::share()
{
    shareWrittenPage(m_ws, m_ws.programs().writeShareFiles());
}

void ProgramsPage::exportProgram()
{
    // The offered file name is the current program's name plus ".csv".
    exportCsvFile(m_ws, QStringLiteral("Экспортировать"), m_ws.programs().current() + QStringLiteral(".csv"),
                  [this](const QString& path) { return m_ws.programs().exportTo(path); });
}

void ProgramsPage::importProgram()
{
    const QString path = chooseTrainingImport(m_ws);
    // An empty path means no file was chosen.
    if (path.isEmpty())
        return;
    const OpResult r = m_ws.programs().importFrom(path);
    show(r.ok, r.message);
}

void ProgramsPage::savePdf()
{
    saveTrainingPdf(m_ws, m_ws.programs().current(), m_ws.programs().printTable());
}

} // namespace kk

namespace kk {

void ProgramsPage::buildChooser()
{
    // The two list names are the ones the programs page uses.
    chooser = new ExerciseChooser(m_ws, QStringLiteral("sListView1"), QStringLiteral("sListBox1"), this);
    card = new ExerciseCard(m_ws, this);
    // The grid keeps most of the height; the lists and the card give way to the window's width.
    chooser->setMinimumWidth(280);
    card->setMinimumWidth(280);
    // Fixed heights keep the lists and the card at 300 pixels whatever the window height.
    chooser->setFixedHeight(300);
    card->setFixedHeight(300);
    // Double-click or Enter on an exercise fills the field and then adds it, as the add button
    // does.
    bindExercisePicker(exerciseEdit, chooser, card, m_ws.exercises(), [this] { addExercise(); });
    connect(card, &ExerciseCard::musclesShown, this, &ProgramsPage::applyReadingOrder);
}

void ProgramsPage::showExercise(const QString& name)
{
    // Reached from the grid when a set cell of a row is clicked, and from refresh() when another
    // program becomes current.
    showExerciseIn(exerciseEdit, chooser, card, m_ws.exercises(), name);
}

} // namespace kk
