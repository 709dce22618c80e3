#pragma once

#include <QDate>
#include <QWidget>

class QTabWidget;

namespace kk {

class ProgramsPage;
class WorkoutDiaryPage;
class Workspace;

// The main window's tab "Тренировки": the sub-pages "Программы тренировок" and "Дневник
// тренировок", and the pages others add (the workout statistics).
class TrainingPage : public QWidget {
    Q_OBJECT
public:
    explicit TrainingPage(Workspace& ws, QWidget* parent = nullptr);

    // Adds a sub-page. A page with a slot showExercise(QString) is the statistics page: a
    // double-click on an exercise of the diary shows it there.
    void addPage(QWidget* page, const QString& caption);

    QTabWidget* sPageControl3 = nullptr;
    ProgramsPage* programs = nullptr;
    WorkoutDiaryPage* diary = nullptr;

public Q_SLOTS:
    // Shows the workout diary of `date`.
    void showWorkoutOf(const QDate& date);

private:
    void showExercise(const QString& name);

    Workspace& m_ws;
    QWidget* m_statsPage = nullptr;
};

} // namespace kk
