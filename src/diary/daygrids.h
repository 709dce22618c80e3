#pragma once

#include "core/textgrid.h"

#include <QString>

namespace kk {

// Empty grids of the open day: the header row and one blank row each.
TextGrid makeDiaryGrid();
TextGrid makeActivityGrid();
TextGrid makeWaterGrid();
TextGrid makeReadingsGrid();
TextGrid makeWorkoutGrid();

// Empties a grid to its header row and one blank row.
void resetGrid(TextGrid& grid);

// A diary row below the header whose trimmed time is not empty.
bool isEntry(const TextGrid& sg, int row);
int entryCount(const TextGrid& sg);
// The diary has no entry once the first data row has no time.
bool hasEntries(const TextGrid& sg);

bool isMarked(const TextGrid& sg, int row);
void clearMarks(TextGrid& sg);

} // namespace kk
