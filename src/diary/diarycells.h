#pragma once

#include "core/textgrid.h"

#include <QString>
#include <QTime>

namespace kk {

struct DiaryEnv;
struct OpenDay;

// Number window on a diary weight: the entry gets the new weight and the product's
// values for it. The product is looked up by name, ignoring case, in the base table
// StringGrid1 and the user table StringGrid4 (the table it came from first: an entry
// with a product identifier comes from the base). Returns false and changes nothing
// when the number is not a number or the product is in neither table.
bool setEntryWeight(OpenDay& day, DiaryEnv& env, int row, const QString& number, const TextGrid& base,
                    const TextGrid& user);

// Time window: with `wholeMeal` every entry of the current entry's meal gets the time;
// otherwise the marked entries, or the current entry when none is marked. Marks are
// cleared, "Вода" entries take their water-log row along. Recalculates and saves.
bool setEntryTime(OpenDay& day, DiaryEnv& env, int currentRow, const QTime& time, bool wholeMeal);

// The text goes into a comment or additional-field cell (11, 14, 15, 16) of an
// entry, and the day is saved.
bool setEntryComment(OpenDay& day, DiaryEnv& env, int row, int column, const QString& text);
// The day's comment; saves and returns the new hint of the comment button.
QString setDayComment(OpenDay& day, DiaryEnv& env, const QString& text);

// "Сегодня мой Вес" left with a text: it becomes the day's weight and the day is saved.
// Returns true when the day shown is today, so that the profile's weight follows it.
// Left empty, a weight the day had is removed and saved; false is returned.
bool setDayWeight(OpenDay& day, DiaryEnv& env, const QString& text);

// A click on the reminder (13) or animal-fat (18) cell of an entry toggles it; the
// animal-fat mark also adds the name to the animal-fat list or removes it.
bool toggleEntryMark(OpenDay& day, DiaryEnv& env, int row, int column);

// Ctrl or Shift click: toggles the selection mark of a row.
void toggleSelection(TextGrid& sg, int row);

} // namespace kk
