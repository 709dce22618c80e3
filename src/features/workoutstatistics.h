#pragma once

#include "core/opresult.h"
#include "core/printtable.h"
#include "core/textgrid.h"
#include "training/workoutstats.h"

#include <QDate>
#include <QObject>
#include <QString>

namespace kk {

class DayDiary;
struct Session;

// The statistics of the open profile's workouts ("training2/<date>.txt"): the workout list,
// the exercises, and the history, chart and totals of the exercise chosen. Nothing of it is
// stored: rebuild() reads the files again. Emits changed() after every rebuild, choice and
// deletion.
class WorkoutStatistics : public QObject {
    Q_OBJECT
public:
    WorkoutStatistics(Session& session, DayDiary& diary, QObject* parent = nullptr);

    // Reads the profile's workout files; the exercise chosen last is shown while a workout
    // has it.
    void rebuild();
    // Shows the history of `exercise` (an empty name shows none). A name no workout read so
    // far has is shown once a rebuild finds it (the diary asks before the page is built).
    void chooseExercise(const QString& exercise);
    // Asks "Удалить тренировку за <date> ?" and deletes the workout file of row `row` of the
    // list shown (`filtered`: the list of the chosen exercise's workouts). When it is the
    // open day's workout, the open day's workout is emptied too. Rebuilds.
    OpResult deleteWorkout(int row, bool filtered);
    // The profile closes: everything is forgotten.
    void close();

    const WorkoutStats& stats() const { return m_stats; }
    const ExerciseHistory& history() const { return m_history; }
    const QString& chosen() const { return m_history.exercise; }
    // The grids of the page: the workout list, the chosen exercise's workouts, its history.
    const TextGrid& workoutGrid() const { return m_workoutGrid; }
    const TextGrid& filteredGrid() const { return m_filteredGrid; }
    const TextGrid& historyGrid() const { return m_historyGrid; }
    // The date of row `row` of the list shown; invalid outside it.
    QDate workoutDate(int row, bool filtered) const;
    // The history table as it is printed.
    PrintTable historyTable() const;

Q_SIGNALS:
    void changed();

private:
    void choose(const QString& exercise);

    Session& m_session;
    DayDiary& m_diary;
    WorkoutStats m_stats;
    ExerciseHistory m_history;
    QString m_wanted; // the exercise chosen last
    TextGrid m_workoutGrid{kWorkoutListColumns};
    TextGrid m_filteredGrid{kWorkoutListColumns};
    TextGrid m_historyGrid{kHistoryColumns};
};

} // namespace kk
