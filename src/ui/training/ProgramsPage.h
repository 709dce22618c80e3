#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kk {

class ExerciseCard;
class ExerciseChooser;
class ExerciseGrid;
class TForm19;
class Workspace;

// "Программы тренировок" (sTabSheet13): the program chooser and name box sComboBox7, the
// exercise to add, the program grid TrenPlan and the program's buttons. The programs
// belong to the workspace's TrainingPrograms; the page calls its operations and redraws on
// its changes.
class ProgramsPage : public QWidget {
    Q_OBJECT
public:
    explicit ProgramsPage(Workspace& ws, QWidget* parent = nullptr);
    // Tab reads the page: the program row, the exercise row, the grid, the lists, the card,
    // then the buttons at the right.
    void applyReadingOrder();

    QComboBox* sComboBox7 = nullptr;   // program name and list
    QLineEdit* exerciseEdit = nullptr; // the exercise to add
    QPushButton* addButton = nullptr;
    QPushButton* sBitBtn57 = nullptr; // "Создать новое упражнение"
    ExerciseChooser* chooser = nullptr;
    ExerciseCard* card = nullptr;     // "Добавить"
    QPushButton* sBitBtn34 = nullptr; // new program
    QPushButton* sBitBtn79 = nullptr; // rename
    QPushButton* sBitBtn20 = nullptr; // delete the program
    QPushButton* sBitBtn19 = nullptr; // print
    QPushButton* pdfButton = nullptr; // "Сохранить в PDF"
    QPushButton* sBitBtn52 = nullptr; // export
    QPushButton* sBitBtn56 = nullptr; // import
    QPushButton* sBitBtn22 = nullptr; // forum text
    QPushButton* sBitBtn21 = nullptr; // published page
    ExerciseGrid* TrenPlan = nullptr;
    TForm19* renameWindow = nullptr;

    // "Добавить": the exercise joins the program named in the name box.
    void addExercise();
    // A new program: the name box is emptied and focused with its hint.
    void newProgram();

Q_SIGNALS:
    // "Создать новое упражнение": the window of the user's own exercises opens.
    void newExerciseRequested();

private:
    // The chooser and the card show the exercise `name` (when the list has it).
    void showExercise(const QString& name);
    void buildChooser();
    void refresh();
    void show(bool ok, const QString& message);
    void copyForum();
    void share();
    void exportProgram();
    void importProgram();
    void savePdf();

    Workspace& m_ws;
    QString m_shownProgram; // the program whose first exercise the chooser was given
};

} // namespace kk
