#pragma once

#include "core/textgrid.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kk {

// The largest weight, repetition count or number of minutes one set is read with. A set
// text beyond it (or negative) is damaged and adds nothing, so no sum can overflow.
inline constexpr double kSetNumberMax = 99999;

// One set text of a workout row: "12" (repetitions), "80x10" or "22,5x8" (weight and
// repetitions), "5 мин" (minutes).
struct WorkoutSet {
    enum class Kind { Empty, Plain, Weighted, Timed };
    Kind kind = Kind::Empty;
    double weight = 0;
    double reps = 0;
    double minutes = 0;
};
WorkoutSet readWorkoutSet(const QString& text);

// A workout file "training2/<date>.txt" as the statistics read it.
struct WorkoutDay {
    QDate date;
    QString path;    // the file
    QString program; // field 0 of line 0
    // Every exercise line: fields 0 to 10 of the workout row (blank exercises are skipped).
    QList<QStringList> rows;
};
// The lines of a workout file dated `date`.
WorkoutDay readWorkoutDay(const QDate& date, const QStringList& lines);
// The workout files of a profile folder (trailing "/") whose names read as dates, newest
// first. Files are only read.
QList<WorkoutDay> scanWorkoutFiles(const QString& profileFolder);

// One row of the workout list (stat): the whole workout's sets.
struct WorkoutSummary {
    QDate date;
    QString path;
    QString program;
    int sets = 0;
    long long reps = 0;    // the sets' repetitions, each rounded
    long long tonnage = 0; // weight x repetitions of the weighted sets, rounded once
    long long minutes = 0; // the timed sets' minutes, each rounded
};

// One exercise of one workout (alltren).
struct ExerciseDay {
    QDate date;
    QString exercise;
    double maxWeight = 0; // of a weighted set
    double reps = 0;      // weighted and plain sets
    double minutes = 0;
    int sets = 0;
    double maxReps = 0; // in one weighted set
};

// One exercise row of a workout (trenlist): the six sets, comment and technique.
struct ExerciseSetRow {
    QDate date;
    QString exercise;
    QStringList sets; // six
    QString comment;
    QString technique;
};

struct WorkoutStats {
    QList<WorkoutSummary> workouts;  // newest first
    QList<ExerciseDay> exerciseDays; // newest workout first, exercises in their order
    QList<ExerciseSetRow> setRows;   // newest workout first, rows in their order
    QStringList exercises;           // in order of first appearance, newest workout first
};
// The statistics of workouts given newest first.
WorkoutStats buildWorkoutStats(const QList<WorkoutDay>& days);

// A point of the chart: its place on the date axis (an index into the labels) and its value.
struct WorkoutPoint {
    int position = 0;
    double value = 0;
};

// Everything the page shows of one exercise.
struct ExerciseHistory {
    QString exercise;
    QList<ExerciseSetRow> rows; // the set rows, newest first
    // The chart, oldest to newest: one label ("dd.mm") per workout with the exercise.
    QStringList labels;
    QList<WorkoutPoint> reps;
    QList<WorkoutPoint> maxWeight;
    QList<WorkoutPoint> minutes; // only the workouts with minutes
    // Totals over all time.
    double maxWeightTotal = 0;
    double repsTotal = 0;
    double minutesTotal = 0;
    long long setsTotal = 0;
    double maxRepsTotal = 0;
    int workoutCount = 0;           // distinct dates
    QList<WorkoutSummary> workouts; // the workout list rows with the exercise, newest first
};
ExerciseHistory exerciseHistory(const WorkoutStats& stats, const QString& exercise);

// Grids of the page (no header row). The workout list: date, program, sets, repetitions,
// tonnage, minutes and the empty delete column.
inline constexpr int kWorkoutListColumns = 7;
inline constexpr int kWorkoutListDelete = 6;
TextGrid workoutListGrid(const QList<WorkoutSummary>& workouts);
QStringList workoutListHeaders();
// The history of one exercise: date, six sets, comment, technique.
inline constexpr int kHistoryColumns = 9;
inline constexpr int kHistoryTechnique = 8;
TextGrid historyGrid(const QList<ExerciseSetRow>& rows);
QStringList historyHeaders();

// The background of a technique cell holding exactly a technique's name; invalid otherwise.
QColor techniqueBackground(const QString& technique);

} // namespace kk
