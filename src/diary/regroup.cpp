/*
 * Renumbers the secondary grids. Readings and reminders get group numbers in column 4, counted
 * from the bottom row upwards. The training plan and the workout get exercise numbers in column 0.
 * Only the readings are sorted first, and the training plan can also add a new program name to
 * both program lists.
 */
#include "diary/regroup.h"

#include "diary/diarycolumns.h"
#include "diary/diaryorder.h"

#include <algorithm>

namespace kk {

namespace {

constexpr int kGroup = 4;

bool hasTime(const TextGrid& g, int r)
{
    return !g.cell(r, 0).trimmed().isEmpty();
}

// Moves the rows with a time above the others, latest time first.
void sortByTimeLatestFirst(TextGrid& g)
{
    QList<QStringList> timed, rest;
    for (int r = 1; r < g.rowCount(); ++r)
        (hasTime(g, r) ? timed : rest).append(g.row(r));
    // With fewer than two timed rows nothing moves, not even rows without a time.
    if (timed.size() < 2)
        return;
    // Times compare as untrimmed text, in descending order. The stable sort keeps the order of
    // equal times.
    std::stable_sort(timed.begin(), timed.end(), [](const QStringList& a, const QStringList& b) {
        return QString::compare(a.at(0), b.at(0)) > 0;
    });
    int r = 1;
    for (QStringList& row : timed)
        g.setRow(r++, std::move(row));
    for (QStringList& row : rest)
        g.setRow(r++, std::move(row));
}

template <typename NewGroup> void numberGroupsUpwards(TextGrid& g, NewGroup newGroup)
{
    int group = 0;
    // below is the nearest timed row underneath. Rows without a time are skipped over, and their
    // group cell is cleared.
    int below = -1;
    for (int r = g.rowCount() - 1; r >= 1; --r) {
        if (!hasTime(g, r)) {
            g.setCell(r, kGroup, QString());
            continue;
        }
        if (below < 0 || newGroup(g.cell(r, 0), g.cell(below, 0)))
            ++group;
        g.setCell(r, kGroup, QString::number(group));
        below = r;
    }
}

void numberExercises(TextGrid& g)
{
    // The number is the row index, so rows without an exercise leave gaps and keep whatever their
    // number cell held.
    for (int r = 1; r < g.rowCount(); ++r)
        if (!g.at(r, DayWorkoutCol::Exercise).trimmed().isEmpty())
            g.set(r, DayWorkoutCol::Number, QString::number(r));
}

} // namespace

void peresch3(TextGrid& med)
{
    sortByTimeLatestFirst(med);
    numberGroupsUpwards(med, [](const QString& time, const QString& below) {
        const double t = minutesOfDay(time);
        const double b = minutesOfDay(below);
        // With 09:00 below, a reading at 10:30 starts a new group (90 > 60) and one at 09:45 does
        // not. An unreadable time on either side never starts a group.
        return t >= 0 && b >= 0 && t - b > 60;
    });
}

void peresch4(TextGrid& memory)
{
    numberGroupsUpwards(
        memory, [](const QString& time, const QString& below) { return time.trimmed() != below.trimmed(); });
}

bool peresch5(TextGrid& plan, const QString& program, QStringList& programs, QStringList& diaryPrograms)
{
    numberExercises(plan);
    // An empty or already-listed program changes no list. Only the numbering is done.
    if (program.isEmpty() || programs.contains(program))
        return false;
    programs.append(program);
    if (!diaryPrograms.contains(program))
        diaryPrograms.append(program);
    return true;
}

void peresch6(TextGrid& trenka)
{
    numberExercises(trenka);
}

} // namespace kk
