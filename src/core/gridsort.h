#pragma once

#include <QList>
#include <QStringList>

namespace kk {

class TextGrid;

enum class SortKey { Text, Number };

// The header-click sort shared by the grids. Text keys: the trimmed cell, an empty cell
// counting as "0", in the Russian order of names ignoring case (nameCollator). Number keys:
// the cell's number to six decimals, a cell that is not a number counting 0. Rows with
// equal keys keep their order. The caller owns the direction flag and flips it after the
// sort.
void sortRows(QList<QStringList>& rows, int column, SortKey key, bool ascending);
// Sorts the rows below the header of `grid` by `column` and trims every cell.
void sortBelowHeader(TextGrid& grid, int column, SortKey key, bool ascending);

} // namespace kk
