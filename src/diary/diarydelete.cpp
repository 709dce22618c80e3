/*
 * Deletes diary entries after the user confirms, and undoes grid changes, keeping the day's water
 * log in step with its "Вода" entries. Every removal goes through removeEntryRow, so water rows
 * leave the log too. finishDeletion keeps at least one row below the header before recalculating
 * and saving. Undo compares the water entries before and after a snapshot is restored, then unlogs
 * or relogs them.
 */
#include "diary/diarydelete.h"

#include "core/platform/prompts.h"
#include "core/session.h"
#include "diary/daygrids.h"
#include "diary/diarycolumns.h"
#include "diary/diaryenv.h"
#include "diary/waterlink.h"
#include "health/roundint.h"

#include <algorithm>

namespace kk {

namespace {

bool ask(DiaryEnv& env, const QString& text)
{
    return env.session.prompts.confirm(text);
}

// The "Вода" entries as time and grams, in grid order.
QList<std::pair<QString, QString>> waterEntries(const TextGrid& sg)
{
    QList<std::pair<QString, QString>> out;
    for (int r = 1; r < sg.rowCount(); ++r)
        if (isEntry(sg, r) && sg.at(r, DiaryCol::Name) == kWaterName)
            out.append({sg.at(r, DiaryCol::Time), sg.at(r, DiaryCol::Grams)});
    return out;
}

// The water log follows the diary's "Вода" entries from `before` to the current rows:
// vanished entries leave the log, returning ones come back, matched by their time.
void followWaterEntries(OpenDay& day, QList<std::pair<QString, QString>> before)
{
    // Entries are matched by time only, and each current entry uses up one earlier entry of the
    // same time. Example: before 12:00 and 13:00, now 12:00 and 14:00, so 13:00 is unlogged and
    // 14:00 is logged.
    QList<std::pair<QString, QString>> added;
    for (const auto& entry : waterEntries(day.sg)) {
        const auto same =
            std::find_if(before.begin(), before.end(), [&](const auto& b) { return b.first == entry.first; });
        if (same != before.end())
            before.erase(same);
        else
            added.append(entry);
    }
    for (const auto& gone : before)
        unlogWater(day, gone.first);
    for (const auto& back : added)
        if (const auto grams = parseNumber(back.second))
            logWater(day, back.first, roundToInt(*grams));
}

void finishDeletion(OpenDay& day, DiaryEnv& env)
{
    // A grid left with only its header gets one empty row.
    if (day.sg.rowCount() < 2)
        day.sg.appendRow();
    recalcAndSave(day, env);
}

} // namespace

void removeEntryRow(OpenDay& day, int row)
{
    if (day.sg.at(row, DiaryCol::Name) == kWaterName)
        unlogWater(day, day.sg.at(row, DiaryCol::Time));
    day.sg.removeRow(row);
}

bool deleteSelectedEntries(OpenDay& day, DiaryEnv& env, int currentRow)
{
    TextGrid& sg = day.sg;
    QList<int> marked;
    for (int r = 1; r < sg.rowCount(); ++r)
        if (isEntry(sg, r) && isMarked(sg, r))
            marked.append(r);
    if (marked.isEmpty()) {
        if (!isEntry(sg, currentRow) ||
            !ask(env, QStringLiteral("Удалить - ") + sg.at(currentRow, DiaryCol::Name) + QLatin1Char('?')))
            return false;
        removeEntryRow(day, currentRow);
    } else {
        if (!ask(env, QStringLiteral("Удалить выделенные строки?")))
            return false;
        // Rows are removed from the last to the first, so the indexes still to be removed stay
        // valid.
        for (int i = static_cast<int>(marked.size()) - 1; i >= 0; --i)
            removeEntryRow(day, marked.at(i));
    }
    finishDeletion(day, env);
    return true;
}

bool deleteEntryAsked(OpenDay& day, DiaryEnv& env, int row)
{
    if (!isEntry(day.sg, row) ||
        !ask(env, QStringLiteral("Удалить \"") + day.sg.at(row, DiaryCol::Name) + QStringLiteral("\"?")))
        return false;
    removeEntryRow(day, row);
    finishDeletion(day, env);
    return true;
}

bool deleteAllEntries(OpenDay& day, DiaryEnv& env)
{
    if (!ask(env, QStringLiteral("Вы уверены что хотите удалить всё из приемов пищи?")))
        return false;
    // Every row below the header goes, including subtotal and total rows; finishDeletion then adds
    // the empty row.
    for (int r = day.sg.rowCount() - 1; r >= 1; --r)
        removeEntryRow(day, r);
    finishDeletion(day, env);
    return true;
}

void undoDiaryChange(OpenDay& day, DiaryEnv& env)
{
    const auto snapshot = day.undo.stepBack(day.sg);
    // With no step to go back to, the day is only recalculated, not saved.
    if (!snapshot) {
        recalculate(day, env);
        return;
    }
    // The water entries are read before the restore, since followWaterEntries compares them with
    // the restored grid.
    const auto before = waterEntries(day.sg);
    UndoHistory::restore(day.sg, *snapshot);
    followWaterEntries(day, before);
    recalcAndSave(day, env);
}

} // namespace kk
