#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QLineEdit;
class QListWidget;

namespace kk {

class ExerciseBase;
class ExerciseCard;
class Workspace;

// The category list ("Все упражнения", then the groups of "cats.txt") beside the list of the
// exercises of the chosen category. The object names of both lists are the caller's
// ("sListView1" and "sListBox1" on the programs page, "sListView2" and "sListBox3" on the
// workout diary). Follows the exercise list's changes.
class ExerciseChooser : public QWidget {
    Q_OBJECT
public:
    ExerciseChooser(Workspace& ws, const QString& categoryListName, const QString& exerciseListName,
                    QWidget* parent = nullptr);

    QListWidget* categories = nullptr;
    QListWidget* exercises = nullptr;

    // Lists the exercises whose name holds `text` or whose main muscle begins with it; an
    // empty text lists the chosen category again.
    void showMatching(const QString& text);
    // The positions (in the exercise list) of the names shown, in order.
    const QList<int>& shownPositions() const { return m_shown; }
    // The exercise position of the current name, or -1.
    int currentPosition() const;
    // Makes `position` the current name when it is shown; false otherwise.
    bool selectPosition(int position);

Q_SIGNALS:
    // The current name changed to the exercise at `position` (of the exercise list).
    void exerciseSelected(int position);
    // A name was double-clicked or Enter pressed on it.
    void exerciseActivated(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reload();
    void chooseCategory(int row);
    void fill(const QList<int>& positions);

    Workspace& m_ws;
    QList<int> m_shown;
    QString m_category;
};

// Ties a page's exercise field, chooser and card: typing narrows the list, a selected
// exercise fills the field and shows its card, an activated one also calls `add`, and a
// muscle clicked on the card lists its exercises.
void bindExercisePicker(QLineEdit* edit, ExerciseChooser* chooser, ExerciseCard* card,
                        const ExerciseBase& base, std::function<void()> add);
// The field shows `name`; the chooser and the card show it too when the base has it.
void showExerciseIn(QLineEdit* edit, ExerciseChooser* chooser, ExerciseCard* card, const ExerciseBase& base,
                    const QString& name);

} // namespace kk
