/*
 * A modal dialog for adding exercises to the user's own base, and deleting them. The form reads a
 * name, a degree per muscle group, a picture, a description and a link, and hands them to the
 * workspace's ExerciseBase. A chooser and a card beside the form show the exercises already in the
 * base, and a double click copies one into the form as a starting point. The grid of the user's
 * exercises is rebuilt whenever the base reports a change. Every way of closing the dialog passes
 * through done, which reloads the base.
 */
#include "ui/training/TForm14.h"

#include "core/opresult.h"
#include "core/platform/prompts.h"
#include "session/workspace.h"
#include "training/exercisebase.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/widgets.h"
#include "ui/training/ExerciseCard.h"
#include "ui/training/ExerciseChooser.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kk {

namespace {

// Column order of StringGrid5. It must match the header labels, the widths list and the cells
// built in fillGrid; Count is the number of columns.
enum Col { Name, Muscles, Picture, Description, Link, Delete, Count };

} // namespace

TForm14::TForm14(Workspace& ws, QWidget* parent) : QDialog(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("TForm14"));
    setWindowTitle(QStringLiteral("Добавить упражнение в базу"));
    setModal(true);

    sEdit1 = makeEdit(this, "sEdit1", 420);
    sEdit1->setMaxLength(150);
    QLabel* nameCaption =
        makeCaption(QStringLiteral("Введите название упражнения (обязательно к заполнению)"), sEdit1, this);

    auto* muscles = new QGroupBox(QStringLiteral("Воздействие на мышцы"), this);
    muscles->setObjectName(QStringLiteral("muscleGroups"));
    auto* grid = new QGridLayout(muscles);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    const QStringList& groups = muscleGroups();
    // Muscle groups are laid out three to a row, each as a caption and a box side by side. Index
    // 4, for example, lands on row 1, grid columns 2 and 3.
    constexpr int kColumns = 3;
    for (int i = 0; i < groups.size(); ++i) {
        auto* box = new QComboBox(muscles);
        box->setObjectName(QStringLiteral("sDegree%1").arg(i + 1));
        // Item index equals the degree, with 0 meaning no load. startFrom relies on this when it
        // calls setCurrentIndex(degree), and the empty text converts to 0 in sSpeedButton3Click.
        box->addItems({QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        box->setToolTip(QStringLiteral("Степень: 1 - основная нагрузка, 2 - средняя, 3 - слабая"));
        QLabel* caption = makeCaption(groups.at(i), box, muscles);
        box->setAccessibleName(QStringLiteral("Степень: ") + groups.at(i));
        const int row = i / kColumns;
        const int col = (i % kColumns) * 2;
        grid->addWidget(caption, row, col);
        grid->addWidget(box, row, col + 1);
        degreeBoxes.append(box);
    }
    auto* degreeNote =
        new QLabel(QStringLiteral("Степень: 1 - основная нагрузка, 2 - средняя, 3 - слабая"), muscles);
    // The note goes on the first row after the groups, which is the ceiling of size/3. With 10
    // groups, rows 0..3 are used and the note takes row 4, spanning all six grid columns.
    grid->addWidget(degreeNote, int(groups.size() + kColumns - 1) / kColumns, 0, 1, kColumns * 2);

    sEdit12 = makeEdit(this, "sEdit12", 300);
    // Read-only, so the picture name comes only from sSpeedButton1Click, which stores the name
    // returned by the import rather than the chosen path.
    sEdit12->setReadOnly(true);
    QLabel* pictureCaption = makeCaption(QStringLiteral("Картинка"), sEdit12, this);
    sSpeedButton1 = new QPushButton(QStringLiteral("Выбрать..."), this);
    sSpeedButton1->setObjectName(QStringLiteral("sSpeedButton1"));
    sSpeedButton1->setAccessibleName(QStringLiteral("Выбрать картинку"));
    // Buttons are kept from being the dialog's default. Otherwise Enter in any field would press
    // one of them; Enter in the name field is wired to adding explicitly below.
    sSpeedButton1->setAutoDefault(false);
    connect(sSpeedButton1, &QPushButton::clicked, this, &TForm14::sSpeedButton1Click);
    auto* pictureNote = new QLabel(
        QStringLiteral(
            "Картинка будет скопирована в папку упражнений после выбора (оптимальный размер 160х160)"),
        this);
    pictureNote->setWordWrap(true);

    sEdit13 = makeEdit(this, "sEdit13", 600);
    sEdit13->setMaxLength(2000);
    QLabel* descriptionCaption = makeCaption(QStringLiteral("Описание упражнения"), sEdit13, this);
    sEdit2 = makeEdit(this, "sEdit2", 600);
    sEdit2->setMaxLength(500);
    QLabel* linkCaption = makeCaption(QStringLiteral("Ссылка на сайт с видео по упражнению"), sEdit2, this);

    sSpeedButton3 = new QPushButton(QStringLiteral("Добавить"), this);
    sSpeedButton3->setObjectName(QStringLiteral("sSpeedButton3"));
    sSpeedButton3->setAutoDefault(false);
    connect(sSpeedButton3, &QPushButton::clicked, this, &TForm14::sSpeedButton3Click);
    connect(sEdit1, &QLineEdit::returnPressed, this, &TForm14::sSpeedButton3Click);

    buildGrid();

    closeButton = new QPushButton(QStringLiteral("Закрыть"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(sEdit12);
    pictureRow->addWidget(sSpeedButton1);
    pictureRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sSpeedButton3);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    chooser = new ExerciseChooser(ws, QStringLiteral("sListView14"), QStringLiteral("sListBox14"), this);
    chooser->setMinimumHeight(220);
    card = new ExerciseCard(ws, this);
    // Selecting in the chooser shows that exercise on the card. Clicking a muscle on the card
    // filters the chooser, and activating an entry fills the form.
    connect(chooser, &ExerciseChooser::exerciseSelected, card, &ExerciseCard::showExercise);
    connect(card, &ExerciseCard::muscleClicked, chooser, &ExerciseChooser::showMatching);
    connect(chooser, &ExerciseChooser::exerciseActivated, this, &TForm14::startFrom);
    auto* baseCaption =
        new QLabel(QStringLiteral("Упражнения базы (двойной щелчок - заполнить форму по образцу)"), this);
    baseCaption->setWordWrap(true);
    auto* side = new QVBoxLayout;
    side->addWidget(baseCaption);
    side->addWidget(chooser, 2);
    side->addWidget(card, 3);

    auto* layout = new QVBoxLayout;
    layout->addWidget(nameCaption);
    layout->addWidget(sEdit1);
    layout->addWidget(muscles);
    layout->addWidget(pictureCaption);
    layout->addLayout(pictureRow);
    layout->addWidget(pictureNote);
    layout->addWidget(descriptionCaption);
    layout->addWidget(sEdit13);
    layout->addWidget(linkCaption);
    layout->addWidget(sEdit2);
    layout->addLayout(buttons);
    layout->addWidget(StringGrid5, 1);
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(side, 2);
    columns->addLayout(layout, 3);
    resize(1180, 780);

    // The grid follows every change of the base, including deletions made from its own delete
    // column.
    connect(&ws.exercises(), &ExerciseBase::changed, this, &TForm14::fillGrid);
    fillGrid();
}

void TForm14::buildGrid()
{
    StringGrid5 = new QTableWidget(0, Col::Count, this);
    StringGrid5->setObjectName(QStringLiteral("StringGrid5"));
    StringGrid5->setAccessibleName(QStringLiteral("Ваши упражнения"));
    StringGrid5->setHorizontalHeaderLabels({QStringLiteral("Название"), QStringLiteral("Мышцы"),
                                            QStringLiteral("Картинка"), QStringLiteral("Описание"),
                                            QStringLiteral("Ссылка"), QString()});
    StringGrid5->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid5->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid5->verticalHeader()->hide();
    StringGrid5->setItemDelegateForColumn(Col::Delete, new DeleteIconDelegate(Col::Name, StringGrid5));
    const QList<int> widths{200, 160, 90, 220, 120, 24};
    for (int c = 0; c < widths.size(); ++c)
        StringGrid5->setColumnWidth(c, widths.at(c));
    StringGrid5->horizontalHeader()->setSectionResizeMode(Col::Description, QHeaderView::Stretch);
    connect(StringGrid5, &QTableWidget::cellClicked, this, &TForm14::gridClicked);
}

void TForm14::openBase()
{
    clearFields();
    fillGrid();
    // Centres the dialog on the parent's top-level window before showing it. Without a parent it
    // keeps its position.
    if (QWidget* p = parentWidget(); p && p->window())
        move(p->window()->geometry().center() - rect().center());
    open();
    sEdit1->setFocus();
}

void TForm14::clearFields()
{
    sEdit1->clear();
    for (QComboBox* box : degreeBoxes)
        box->setCurrentIndex(0);
    sEdit12->clear();
    sEdit13->clear();
    sEdit2->clear();
}

void TForm14::startFrom(int position)
{
    const ExerciseBase& base = m_ws.exercises();
    // The position indexes the whole base, not only the user's exercises. Out-of-range values are
    // ignored.
    if (position < 0 || position >= base.count())
        return;
    const Exercise& e = base.at(position);
    clearFields();
    const QStringList& groups = muscleGroups();
    // Only groups that exist in muscleGroups and have a positive degree set a box. Unknown group
    // names are skipped.
    for (const MuscleEntry& m : parseMuscles(e.muscles)) {
        const qsizetype i = groups.indexOf(m.group);
        if (i >= 0 && i < degreeBoxes.size() && m.degree > 0)
            degreeBoxes.at(i)->setCurrentIndex(m.degree);
    }
    sEdit13->setText(e.description);
    sEdit2->setText(e.link);
    // The name must change: the base takes no name twice.
    sEdit1->setText(e.name);
    // The copied name is selected so that typing replaces it at once. The picture is not copied,
    // because clearFields left that field empty.
    sEdit1->selectAll();
    sEdit1->setFocus();
}

void TForm14::fillGrid()
{
    const QList<Exercise> user = m_ws.exercises().userExercises();
    // Rows are rewritten in the order of userExercises, so a grid row number is also the index
    // passed to deleteUserExercise in gridClicked.
    StringGrid5->setRowCount(static_cast<int>(user.size()));
    for (int r = 0; r < user.size(); ++r) {
        const Exercise& e = user.at(r);
        const QStringList cells{e.name, e.muscles, e.picture, e.description, e.link, QString()};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells.at(c));
            if (c == Col::Delete) {
                item->setToolTip(QStringLiteral("Удалить"));
                // The delete cell has no text, so the tooltip and accessible text name the action
                // and the exercise.
                item->setData(Qt::AccessibleTextRole, QString(QStringLiteral("Удалить ") + e.name));
            }
            StringGrid5->setItem(r, c, item);
        }
    }
}

void TForm14::gridClicked(int row, int column)
{
    // Clicks on any other column do nothing. On failure, the error is shown only when the base
    // gave a message.
    if (column != Col::Delete)
        return;
    const OpResult r = m_ws.exercises().deleteUserExercise(row);
    if (!r.ok && !r.message.isEmpty())
        m_ws.services().prompts.error(r.message);
}

void TForm14::sSpeedButton1Click()
{
    // The file dialog starts in the exercise picture folder under the program folder. A cancel
    // returns an empty name and leaves the field unchanged.
    const QString file = m_ws.services().prompts.openFile(QStringLiteral("Картинка упражнения"),
                                                          exercisePictureFolder(m_ws.session().programFolder),
                                                          QStringLiteral("Картинки (*.png *.jpg *.jpeg)"));
    if (file.isEmpty())
        return;
    QString name;
    const OpResult r = m_ws.exercises().importPicture(file, &name);
    if (!r.ok) {
        m_ws.services().prompts.error(r.message);
        return;
    }
    sEdit12->setText(name);
}

void TForm14::sSpeedButton3Click()
{
    NewExercise e;
    e.name = sEdit1->text();
    const QStringList& groups = muscleGroups();
    // Only boxes with a degree above 0 contribute. Empty text converts to 0 and is skipped.
    for (int i = 0; i < degreeBoxes.size() && i < groups.size(); ++i)
        if (const int degree = degreeBoxes.at(i)->currentText().toInt(); degree > 0)
            e.muscles.append({groups.at(i), degree});
    // The main load first, then the medium and the light ones.
    std::stable_sort(e.muscles.begin(), e.muscles.end(),
                     [](const MuscleChoice& a, const MuscleChoice& b) { return a.degree < b.degree; });
    e.picture = sEdit12->text();
    e.description = sEdit13->text();
    e.link = sEdit2->text();
    const OpResult r = m_ws.exercises().addExercise(e);
    if (!r.ok) {
        // A refusal with a blank name points the balloon at the name field and focuses it. Any
        // other refusal points at the Add button.
        QWidget* anchor = e.name.trimmed().isEmpty() ? static_cast<QWidget*>(sEdit1) : sSpeedButton3;
        m_ws.services().prompts.balloon(anchor, QString(), r.message, 10);
        if (anchor == sEdit1)
            sEdit1->setFocus();
        return;
    }
    // The server collects the users' exercises; nothing waits for it.
    if (const QList<Exercise> user = m_ws.exercises().userExercises(); !user.isEmpty())
        m_ws.online().reportExercise(user.last().line());
    clearFields();
    sEdit1->setFocus();
}

void TForm14::done(int result)
{
    // What the window added or deleted is in the file; the lists read both bases again.
    m_ws.exercises().loadexe();
    // The reload comes before the base done, so the lists are read again whatever the result code.
    QDialog::done(result);
}

} // namespace kk
