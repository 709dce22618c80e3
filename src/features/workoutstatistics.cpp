/*
 * Keeps statistics built from the profile's workout files, along with the chosen exercise's
 * history and three grids derived from both. rebuild() rescans the files and reapplies the last
 * wanted exercise, while chooseExercise() stores a new wanted name. Both go through choose(),
 * which refills the history and the two dependent grids. deleteWorkout() removes a file and can
 * empty the open day's workout through DayDiary::apply. Each public change ends with changed().
 */
#include "features/workoutstatistics.h"

#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/text.h"
#include "diary/daydiary.h"
#include "diary/dayfile.h"
#include "diary/daygrids.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kk {

namespace {

// Nine column widths for the printed history table.
const QList<int> kHistoryWidths = {70, 64, 64, 64, 64, 64, 64, 105, 154};

} // namespace

WorkoutStatistics::WorkoutStatistics(Session& session, DayDiary& diary, QObject* parent)
    : QObject(parent), m_session(session), m_diary(diary)
{
}

void WorkoutStatistics::rebuild()
{
    // Without a profile the statistics are empty and no files are read.
    m_stats = m_session.profile.isEmpty() ? WorkoutStats()
                                          : buildWorkoutStats(scanWorkoutFiles(m_session.profileFolder()));
    m_workoutGrid = workoutListGrid(m_stats.workouts);
    // m_wanted is kept even when no workout has it any more, so a later rebuild can show it again.
    choose(m_wanted);
    Q_EMIT changed();
}

void WorkoutStatistics::chooseExercise(const QString& exercise)
{
    m_wanted = exercise;
    choose(m_wanted);
    Q_EMIT changed();
}

void WorkoutStatistics::choose(const QString& exercise)
{
    m_history = m_stats.exercises.contains(exercise) ? exerciseHistory(m_stats, exercise) : ExerciseHistory();
    m_filteredGrid = workoutListGrid(m_history.workouts);
    m_historyGrid = kk::historyGrid(m_history.rows);
}

QDate WorkoutStatistics::workoutDate(int row, bool filtered) const
{
    const QList<WorkoutSummary>& list = filtered ? m_history.workouts : m_stats.workouts;
    // Any row outside the chosen list gives an invalid date.
    return row >= 0 && row < list.size() ? list.at(row).date : QDate();
}

OpResult WorkoutStatistics::deleteWorkout(int row, bool filtered)
{
    const QList<WorkoutSummary>& list = filtered ? m_history.workouts : m_stats.workouts;
    if (row < 0 || row >= list.size())
        return OpResult::refused();
    // The summary is copied because rebuild() replaces the list that `list` refers to.
    const WorkoutSummary w = list.at(row);
    if (!m_session.prompts.confirm(QStringLiteral("Удалить тренировку за ") + formatDate(w.date) +
                                   QStringLiteral(" ?")))
        return OpResult::refused();
    // A file that is already gone counts as deleted. A failed removal still rebuilds, so the page
    // matches the disk.
    if (QFileInfo::exists(w.path) && !QFile::remove(w.path)) {
        rebuild();
        return OpResult::refused(QStringLiteral("Не удалось удалить файл тренировки:\n") +
                                 QDir::toNativeSeparators(w.path));
    }
    // The diary shows that day: its workout is emptied so that no later save writes it back.
    if (!m_session.profile.isEmpty() && m_diary.date() == w.date &&
        !QFileInfo::exists(workoutFilePath(m_session.profileFolder(), w.date))) {
        // After the reset, start and end both hold this same time.
        const QTime now = m_session.clock.now().time();
        m_diary.apply([now](OpenDay& day, DiaryEnv&) {
            resetGrid(day.workout);
            day.workoutHeader = WorkoutHeader();
            day.workoutHeader.start = formatTime(now);
            day.workoutHeader.end = formatTime(now);
            return true;
        });
    }
    rebuild();
    return OpResult::done();
}

void WorkoutStatistics::close()
{
    m_stats = WorkoutStats();
    m_wanted.clear();
    // The grid is rebuilt from an empty list rather than left with old rows.
    m_workoutGrid = workoutListGrid({});
    choose(QString());
    Q_EMIT changed();
}

PrintTable WorkoutStatistics::historyTable() const
{
    PrintTable t;
    t.title = QStringLiteral("Выбранное упражнение: ") + m_history.exercise;
    t.header = historyHeaders();
    // Every row of the history grid is copied from row 0; the column titles come from
    // historyHeaders().
    for (int r = 0; r < m_historyGrid.rowCount(); ++r)
        t.rows.append(m_historyGrid.row(r));
    t.widths = kHistoryWidths;
    return t;
}

} // namespace kk
