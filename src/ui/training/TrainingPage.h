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

    void addPage(QWidget* page, const QString& caption);

    QTabWidget* sPageControl3 = nullptr;
    ProgramsPage* programs = nullptr;
    WorkoutDiaryPage* diary = nullptr;

public Q_SLOTS:
    // Shows the workout diary of `date`.
    void showWorkoutOf(const QDate& date);

Q_SIGNALS:
    // A double-click on an exercise of the diary: the statistics page shows it.
    void exerciseChosen(const QString& name);

private:
    Workspace& m_ws;
};

} // namespace kk
