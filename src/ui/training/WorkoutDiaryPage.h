#pragma once

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;
class QToolButton;

namespace kk {

class ExerciseCard;
class ExerciseChooser;
class ExerciseGrid;
class Workouts;
class Workspace;

// "Дневник тренировок" (sTabSheet14): the day's workout grid trenka with its date, program,
// times, mood, notes and weight. The workout belongs to the workspace's Workouts (the open
// day); the page calls its operations and redraws when the day changes or is opened.
class WorkoutDiaryPage : public QWidget {
    Q_OBJECT
public:
    explicit WorkoutDiaryPage(Workspace& ws, QWidget* parent = nullptr);
    // Tab reads the page: the day row, the workout row, the notes, the exercise row, the grid,
    // the lists, the card, then the buttons at the right.
    void applyReadingOrder();

    QDateEdit* sDateEdit8 = nullptr;
    QToolButton* prevDay = nullptr;
    QToolButton* nextDay = nullptr;
    QComboBox* sComboBox33 = nullptr;  // program to load
    QPushButton* sBitBtn70 = nullptr;  // "Загрузить"
    QPushButton* sBitBtn63 = nullptr;  // new program
    QTimeEdit* sTimePicker4 = nullptr; // "Начало"
    QTimeEdit* sTimePicker5 = nullptr; // "Окончание"
    QComboBox* sComboBox5 = nullptr;   // "Настроение"
    QPlainTextEdit* sMemo1 = nullptr;  // notes
    QLineEdit* sEdit13 = nullptr;      // "Сегодня мой вес:"
    QLineEdit* exerciseEdit = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* sBitBtn59 = nullptr; // "Создать новое упражнение"
    ExerciseChooser* chooser = nullptr;
    ExerciseCard* card = nullptr;
    ExerciseGrid* trenka = nullptr;
    QPushButton* sBitBtn67 = nullptr; // clear
    QPushButton* sBitBtn64 = nullptr; // forum
    QPushButton* sBitBtn65 = nullptr; // published page
    QPushButton* sBitBtn66 = nullptr; // print
    QPushButton* pdfButton = nullptr;
    QPushButton* sBitBtn68 = nullptr; // export
    QPushButton* sBitBtn69 = nullptr; // import
    QToolButton* star7 = nullptr;

    void addExercise();

Q_SIGNALS:
    // "Новая программа": the tab shows the programs page, which starts a new program.
    void newProgramRequested();
    // "Создать новое упражнение": the window of the user's own exercises opens.
    void newExerciseRequested();
    // A double-click on an exercise: the statistics show it.
    void exerciseChosen(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The chooser and the card show the exercise `name` (when the list has it).
    void showExercise(const QString& name);
    void buildChooser();
    void buildExerciseGrid(Workspace& ws, Workouts& w); // the day's exercises and their operations
    void buildOutputButtons();                          // clear, forum, share, print, PDF, export and import
    void layOut(QLabel* dateCaption, QLabel* programCaption, QLabel* startCaption, QLabel* endCaption,
                QLabel* moodCaption, QLabel* weightCaption, QLabel* exerciseCaption);
    void refresh();
    void refreshPrograms();
    void refreshStar();
    void show(bool ok, const QString& message);
    void loadProgram();
    void copyForum();
    void share();
    void exportWorkout();
    void importWorkout();
    void savePdf();

    Workspace& m_ws;
};

} // namespace kk
