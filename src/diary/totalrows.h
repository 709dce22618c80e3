#pragma once

#include "core/textgrid.h"
#include "diary/totalstypes.h"

namespace kk {

// Adds one entry row to the sums.
void addEntryToSums(const TextGrid& sg, int row, DaySums& sums);

// Sums over every entry of the grid.
DaySums sumEntries(const TextGrid& sg);

// Inserts after each run of entries of one meal the row "Итого за n-й прием пищи:".
void insertMealSubtotals(TextGrid& sg);

// Appends the day's total row with the nutrient balance p/f/c in percent.
void appendTotalRow(TextGrid& sg, const DaySums& sums, int p, int f, int c);

} // namespace kk
