#pragma once

#include <QDate>
#include <QWidget>

class QTabWidget;

namespace kk {

class ProgramsPage;
class TForm14;
class WorkoutDiaryPage;
class WorkoutStatsPage;
class Workspace;

// The main window's tab "Тренировки": the sub-pages "Программы тренировок" and "Дневник
// тренировок" and "Графики и статистика".
class TrainingPage : public QWidget {
    Q_OBJECT
public:
    explicit TrainingPage(Workspace& ws, QWidget* parent = nullptr);

    QTabWidget* sPageControl3 = nullptr;
    ProgramsPage* programs = nullptr;
    WorkoutDiaryPage* diary = nullptr;
    WorkoutStatsPage* stats = nullptr; // "Графики и статистика"

    // "Добавить упражнение в базу", made at its first opening.
    TForm14* exerciseWindow();
    // Opens it; closing it reloads the exercise lists.
    void openExerciseWindow();

public Q_SLOTS:
    // Shows the workout diary of `date`.
    void showWorkoutOf(const QDate& date);

private:
    void showExercise(const QString& name);

    Workspace& m_ws;
    TForm14* m_form14 = nullptr;
};

} // namespace kk
