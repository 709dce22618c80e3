#include "diary/diarydelete.h"

#include "core/platform/prompts.h"
#include "core/session.h"
#include "diary/daygrids.h"
#include "diary/diarycolumns.h"
#include "diary/diaryenv.h"
#include "diary/waterlink.h"

namespace kk {

namespace {

bool ask(DiaryEnv& env, const QString& text)
{
    return env.session.prompts.confirm(text);
}

void finishDeletion(OpenDay& day, DiaryEnv& env)
{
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
    for (int r = day.sg.rowCount() - 1; r >= 1; --r)
        removeEntryRow(day, r);
    finishDeletion(day, env);
    return true;
}

void undoDiaryChange(OpenDay& day, DiaryEnv& env)
{
    const auto snapshot = day.undo.stepBack(day.sg);
    if (!snapshot) {
        recalculate(day, env);
        return;
    }
    UndoHistory::restore(day.sg, *snapshot);
    recalcAndSave(day, env);
}

} // namespace kk
