#pragma once

#include <QList>
#include <QStringList>

namespace kk {

struct ColumnWidths;

// The diary's widths on their settings line, in this order of diary columns.
inline constexpr int kStoredDiaryColumns[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 13};

// The width of every diary column from `defaults` (one per column) and the stored line: a
// stored width above 0 replaces its column's default. A line never stored (every width a
// new profile's) keeps all defaults.
QList<int> diaryWidths(const QList<int>& stored, QList<int> defaults);
// The settings line from the diary's column widths; a hidden column stores -1.
QList<int> storedDiaryWidths(const QList<int>& widths, const QList<bool>& hidden);

// The search results' widths ("ColWidths2.ini" line 0, columns name, proteins, fats,
// carbohydrates, kcal, mark, glycaemic index): stored widths above 0 once stored, else
// defaults; the index column never narrower than 25.
QList<int> poiskWidths(const ColumnWidths& w);
// The result grid's share of its splitter: the stored one above 100, else the default.
int poiskGridWidth(const ColumnWidths& w);
// Keeps the results' widths (-1 hidden) and the grid's width when above 100.
void storePoiskWidths(ColumnWidths& w, const QList<int>& widths, const QList<bool>& hidden, int gridWidth);

// The lines of "ColWidths2.ini" that ColumnWidths::readLines cannot take in full: a width
// that is not a whole number, more widths than the grid has, or a line past the sixth. The
// next save writes the widths in use in their place.
int widthLinesLeftOut(const QStringList& lines);

// The statistics grid's fifteen columns at the program's font, before any width is stored.
QList<int> statDefaultWidths();
// The statistics grid's widths from its settings line (columns 0 to 13): a stored width
// above 0 replaces its column's default, once the line was ever stored.
QList<int> statWidths(const QList<int>& stored);
// The settings line from the statistics grid's widths; a hidden column stores -1.
QList<int> storedStatWidths(const QList<int>& widths, const QList<bool>& hidden);

// The activity grid's seven columns at the program's font, before any width is stored.
QList<int> activityDefaultWidths();
// The activity grid's widths from "ColWidths2.ini" line 2 (columns 0 to 3), as above.
QList<int> activityWidths(const ColumnWidths& w);
// Keeps the activity grid's widths of columns 0 to 3; a hidden column stores -1.
void storeActivityWidths(ColumnWidths& w, const QList<int>& widths, const QList<bool>& hidden);

} // namespace kk
