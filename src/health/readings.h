#pragma once

#include "core/textgrid.h"

#include <QStringList>

namespace kk {

// The readings grid med.
enum class DayReadingCol : int { Time = 0, Name = 1, Value = 2, Comment = 3, Group = 4, Count = 5 };

// The readings file "med/<date>.txt": "time;name;value;comment;" per row with a time.
QStringList readingsFileLines(const TextGrid& readings);
// Returns the lines the next save leaves out: a reading without a time.
int readReadingsLines(const QStringList& lines, TextGrid& readings);

// Day file section "4%%": the readings live in their own file, the section stays empty.
void writeReadingsSection(const TextGrid& readings, QStringList& out);
// Older day files kept the readings between "4%%" and "5%%". Returns the lines the next
// save leaves out, as readReadingsLines.
int readReadingsSection(const QStringList& lines, int from, TextGrid& readings);

// Readings grid med: rows with a time sorted latest first; column 4 numbers the groups
// from the bottom row (1) upwards, a new group when a reading is more than an hour later
// than the one below it. Rows whose time is not a time of day never start a group.
void peresch3(TextGrid& med);

// Whether the time cell of grid row `row` is drawn: on every row with a time when
// `everyRow`, otherwise only on the first row of each group (its group differs from the
// row above).
bool readingTimeShown(const TextGrid& med, int row, bool everyRow);

} // namespace kk
