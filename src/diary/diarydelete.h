#pragma once

namespace kk {

struct DiaryEnv;
struct OpenDay;

// Removes a diary row; a "Вода" entry also leaves the water log.
void removeEntryRow(OpenDay& day, int row);

// "Удалить": with marked rows asks "Удалить выделенные строки?" and deletes them, else
// asks "Удалить - <name>?" for the current entry. Recalculates and saves on OK.
bool deleteSelectedEntries(OpenDay& day, DiaryEnv& env, int currentRow);
// The delete picture of an entry: asks "Удалить "<name>"?".
bool deleteEntryAsked(OpenDay& day, DiaryEnv& env, int row);
// "Удалить все" / "Очистить всё".
bool deleteAllEntries(OpenDay& day, DiaryEnv& env);

// "Отменить": shows the diary as it was before the last saved change.
void undoDiaryChange(OpenDay& day, DiaryEnv& env);

} // namespace kk
