#pragma once

#include "core/text.h"
#include "core/textgrid.h"

namespace kk {

// Trims every cell (so that padded times sort right) and deletes the rows that are not
// valid entries: no time, a time that is not a time of day, grams or kcal that are not
// numbers, protein, fat or carbohydrates that are not numbers, or bread units,
// glycaemic load or index present but not numbers. Grams, kcal and the index are cut to
// their integer part. Returns the number of entries left.
int cleanDiaryRows(TextGrid& sg);

// Orders the entries by their time text, latest first (ordinal comparison) or earliest
// first (case-insensitive). The sort is stable: entries of equal times keep their order.
void sortDiaryByTime(TextGrid& sg, bool earlyFirst);

// The meal gap in minutes from the selector's text: 60 when it is empty or not a number.
int mealGapMinutes(const QString& text);

// Column 10: the earliest entry is meal 1; an entry more than `gap` minutes after the
// entry before it starts the next meal. Expects the rows sorted by sortDiaryByTime.
void numberMeals(TextGrid& sg, int gapMinutes, bool earlyFirst);

} // namespace kk
