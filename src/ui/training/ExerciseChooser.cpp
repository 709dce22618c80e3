/*
 * Keeps a category list and an exercise list in step with the workspace's exercise base. reload()
 * rebuilds the categories and refills the exercises each time the base signals a change, while
 * chooseCategory() and showMatching() refill only the exercise list, all through fill(). fill()
 * stores in m_shown the base position behind each shown row, so row i of the list is the exercise
 * at m_shown[i]; the two signals, currentPosition() and selectPosition() all translate through
 * that list. bindExercisePicker() wires a line edit, a chooser and a card together, and
 * showExerciseIn() drives all three from one name.
 */
#include "ui/training/ExerciseChooser.h"

#include "session/workspace.h"
#include "training/exercisebase.h"
#include "ui/common/widgets.h"
#include "ui/training/ExerciseCard.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace kk {

// m_category starts at the all-exercises item, so the reload() at the end of the constructor lists
// every exercise.
ExerciseChooser::ExerciseChooser(Workspace& ws, const QString& categoryListName,
                                 const QString& exerciseListName, QWidget* parent)
    : QWidget(parent), m_ws(ws), m_category(allExercisesItem())
{
    setObjectName(QStringLiteral("ExerciseChooser"));
    categories = new QListWidget(this);
    categories->setObjectName(categoryListName);
    categories->setAccessibleName(QStringLiteral("Группы мышц"));
    categories->setMaximumWidth(170);
    exercises = new QListWidget(this);
    exercises->setObjectName(exerciseListName);
    exercises->setAccessibleName(QStringLiteral("Упражнения"));
    // The filter lets eventFilter() see Enter on the list before the list handles it.
    exercises->installEventFilter(this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(categories);
    layout->addWidget(exercises, 1);

    // A click on "Все упражнения" reads the bases again, so exercises added outside show up.
    connect(categories, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item->text() == allExercisesItem())
            m_ws.exercises().loadexe();
    });
    connect(categories, &QListWidget::currentRowChanged, this, &ExerciseChooser::chooseCategory);
    connect(exercises, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list loses its current item, so only rows backed by m_shown emit
        // a position.
        if (row >= 0 && row < m_shown.size())
            Q_EMIT exerciseSelected(m_shown.at(row));
    });
    connect(exercises, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int row = exercises->row(item);
        if (row >= 0 && row < m_shown.size())
            Q_EMIT exerciseActivated(m_shown.at(row));
    });
    connect(&ws.exercises(), &ExerciseBase::changed, this, &ExerciseChooser::reload);
    reload();
}

bool ExerciseChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == exercises && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter only activates when a shown name is current; returning true keeps the list from
        // handling the key as well.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && currentPosition() >= 0) {
            Q_EMIT exerciseActivated(currentPosition());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ExerciseChooser::reload()
{
    const ExerciseBase& base = m_ws.exercises();
    {
        // Signals are blocked so that clearing and refilling the categories does not run
        // chooseCategory() once per row change; fill() below runs once instead.
        const QSignalBlocker block(categories);
        categories->clear();
        categories->addItems(base.categories());
        // A category that no longer exists in the base falls back to all exercises.
        if (!base.categories().contains(m_category))
            m_category = allExercisesItem();
        categories->setCurrentRow(static_cast<int>(base.categories().indexOf(m_category)));
    }
    fill(base.inCategory(m_category));
}

void ExerciseChooser::chooseCategory(int row)
{
    if (row < 0 || row >= categories->count())
        return;
    m_category = categories->item(row)->text();
    fill(m_ws.exercises().inCategory(m_category));
}

void ExerciseChooser::showMatching(const QString& text)
{
    // A text of only spaces counts as empty and restores the chosen category.
    if (text.trimmed().isEmpty())
        fill(m_ws.exercises().inCategory(m_category));
    else
        fill(m_ws.exercises().matching(text));
}

void ExerciseChooser::fill(const QList<int>& positions)
{
    // The current name stays current when it is still shown.
    const QString current = exercises->currentItem() ? exercises->currentItem()->text() : QString();
    const ExerciseBase& base = m_ws.exercises();
    // Blocked, so neither clearing nor restoring the current item emits exerciseSelected and
    // reshows the card.
    const QSignalBlocker block(exercises);
    exercises->clear();
    m_shown = positions;
    for (int p : positions)
        exercises->addItem(base.at(p).name);
    // With the same name shown twice, the first match becomes current.
    const QList<QListWidgetItem*> same = exercises->findItems(current, Qt::MatchExactly);
    if (!current.isEmpty() && !same.isEmpty())
        exercises->setCurrentItem(same.first());
}

int ExerciseChooser::currentPosition() const
{
    const int row = exercises->currentRow();
    return row >= 0 && row < m_shown.size() ? m_shown.at(row) : -1;
}

bool ExerciseChooser::selectPosition(int position)
{
    // indexOf() gives -1 when the position is not in the current filter; otherwise setCurrentRow()
    // is not blocked and emits exerciseSelected.
    const qsizetype row = m_shown.indexOf(position);
    if (row < 0)
        return false;
    exercises->setCurrentRow(static_cast<int>(row));
    return true;
}

void bindExercisePicker(QLineEdit* edit, ExerciseChooser* chooser, ExerciseCard* card,
                        const ExerciseBase& base, std::function<void()> add)
{
    QObject::connect(edit, &QLineEdit::textEdited, chooser, &ExerciseChooser::showMatching);
    // base is captured by reference, so the exercise base must outlive the chooser and the card.
    QObject::connect(chooser, &ExerciseChooser::exerciseSelected, card, [edit, card, &base](int position) {
        setTextQuietly(edit, base.at(position).name);
        card->showExercise(position);
    });
    // add is moved into the lambda, which lives as long as the connection to edit.
    QObject::connect(chooser, &ExerciseChooser::exerciseActivated, edit,
                     [edit, &base, add = std::move(add)](int position) {
                         setTextQuietly(edit, base.at(position).name);
                         add();
                     });
    // The clicked muscle text, such as "group : muscle", becomes search text for the chooser.
    QObject::connect(card, &ExerciseCard::muscleClicked, chooser, &ExerciseChooser::showMatching);
}

void showExerciseIn(QLineEdit* edit, ExerciseChooser* chooser, ExerciseCard* card, const ExerciseBase& base,
                    const QString& name)
{
    setTextQuietly(edit, name);
    // An unknown name leaves the chooser and the card as they were; only the field changes.
    const int position = base.indexOf(name);
    if (position < 0)
        return;
    // The result is ignored: a position hidden by the current filter is not selected, but the card
    // still shows it.
    chooser->selectPosition(position);
    card->showExercise(position);
}

} // namespace kk
