// Workout files as the workout statistics read them: the scan of a folder that holds two of
// them (the input split in halves), the figures and every exercise's history.
#include "core/text.h"
#include "fuzzsupport.h"
#include "training/workoutstats.h"

#include <QSet>

#include <cmath>

using namespace kk;

namespace {

// A figure passes when it is finite and not negative and its one-decimal text contains neither
// "inf" nor "nan".
bool finiteLabel(double x)
{
    const QString text = truncDigits(1, x);
    return std::isfinite(x) && x >= 0 && !text.contains(QLatin1String("inf")) &&
           !text.contains(QLatin1String("nan"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // The first file gets the smaller half: 5 bytes put 2 into 10.12.2026.txt and 3 into
    // 9.12.2026.txt. An empty input gives two empty files.
    const qsizetype half = bytes.size() / 2;
    fuzz::put(QStringLiteral("workouts/training2/10.12.2026.txt"), bytes.left(half));
    fuzz::put(QStringLiteral("workouts/training2/9.12.2026.txt"), bytes.mid(half));
    const QList<WorkoutDay> days = scanWorkoutFiles(fuzz::folder() + QStringLiteral("workouts/"));
    // Both files must be found even when empty, and the list must start with 10 December.
    fuzz::check(days.size() == 2 && days.first().date > days.last().date, "both workouts, newest first");

    const WorkoutStats st = buildWorkoutStats(days);
    fuzz::check(st.workouts.size() == 2, "one list row per workout");
    // Rows and sets are summed separately so they can be matched against the set rows and the
    // per-exercise sets.
    qsizetype rows = 0;
    long long sets = 0;
    for (const WorkoutDay& d : days)
        rows += d.rows.size();
    for (const WorkoutSummary& w : st.workouts) {
        fuzz::check(w.sets >= 0 && w.reps >= 0 && w.tonnage >= 0 && w.minutes >= 0, "no negative sums");
        sets += w.sets;
    }
    // Each exercise line of both days gives one set row.
    fuzz::check(st.setRows.size() == rows, "one set row per exercise line");
    long long exerciseSets = 0;
    for (const ExerciseDay& d : st.exerciseDays) {
        fuzz::check(st.exercises.contains(d.exercise), "every exercise is listed");
        fuzz::check(finiteLabel(d.maxWeight) && finiteLabel(d.reps) && finiteLabel(d.minutes) &&
                        finiteLabel(d.maxReps),
                    "per-exercise figures are finite");
        exerciseSets += d.sets;
    }
    // Sets summed over exercise days must equal those summed over workouts, so no set is lost or
    // counted twice.
    fuzz::check(exerciseSets == sets, "the exercises share the workouts' sets");
    fuzz::check(QSet<QString>(st.exercises.begin(), st.exercises.end()).size() == st.exercises.size(),
                "each exercise is listed once");

    for (const QString& exercise : st.exercises) {
        const ExerciseHistory h = exerciseHistory(st, exercise);
        // A listed exercise appears in one or both workouts, which gives a workout count of 1 or
        // 2.
        fuzz::check(!h.rows.isEmpty() && h.workoutCount >= 1 && h.workoutCount <= 2,
                    "a listed exercise has rows");
        fuzz::check(h.reps.size() == h.labels.size() && h.maxWeight.size() == h.labels.size() &&
                        h.minutes.size() <= h.labels.size(),
                    "one point per workout; minutes where there are any");
        // Minute points index into labels, so each position lies in 0 to labels.size() − 1 and
        // holds a positive value.
        for (const WorkoutPoint& p : h.minutes)
            fuzz::check(p.position >= 0 && p.position < h.labels.size() && p.value > 0,
                        "minute points are placed");
        fuzz::check(finiteLabel(h.maxWeightTotal) && finiteLabel(h.repsTotal) &&
                        finiteLabel(h.minutesTotal) && finiteLabel(h.maxRepsTotal) && h.setsTotal >= 0,
                    "totals are finite");
        fuzz::check(h.workouts.size() <= st.workouts.size(), "the filtered list is part of the list");
        fuzz::check(historyGrid(h.rows).rowCount() == h.rows.size(), "one history row per set row");
    }
    // Each row of the list grid, including any header, must have kWorkoutListColumns cells.
    const TextGrid list = workoutListGrid(st.workouts);
    for (int r = 0; r < list.rowCount(); ++r)
        fuzz::check(list.row(r).size() == kWorkoutListColumns, "list rows have their columns");
    return 0;
}
