#pragma once

#include "core/cellstyle.h"
#include "core/textgrid.h"

#include <QString>

namespace kk {

// Columns of the result grid `poisk` of the product search.
enum class PoiskCol : int {
    Name = 0,
    Protein = 1,
    Fat = 2,
    Carbs = 3,
    Kcal = 4, // integer part only
    Mark = 5, // "1" user product, "2" used product of the common base, else empty
    GI = 6,
    Count = 7
};

inline const QString kPoiskMarkUser = QStringLiteral("1");
inline const QString kPoiskMarkUsed = QStringLiteral("2");

// The grid with its header row only.
TextGrid makePoisk();
// A result row; the kcal text is cut to its integer part.
QStringList poiskRow(const QString& name, const QString& protein, const QString& fat, const QString& carbs,
                     const QString& kcal, const QString& mark, const QString& gi);
// "Найденные продукты", or with the count of result rows when something was found.
QString poiskHeader(int foundRows);
// Gives the grid its header text; an empty grid keeps one empty data row. True when row 1
// has a name (the buttons for a failed search stay hidden).
bool finishPoisk(TextGrid& poisk, bool countInHeader);

// A click on a result header: names sort as text, the other columns as numbers.
void sortPoisk(TextGrid& poisk, int column, bool ascending);
// The text a result cell shows: proteins, fats and carbohydrates to one decimal.
QString poiskShownText(int column, const QString& cell);
// User products red, used products of the common base blue; kcal bold except on `currentRow`.
CellStyle poiskCellStyle(const TextGrid& poisk, int row, int column, int currentRow);

// The wheel over the search: rows to move for a turn of `delta` (eighths of a degree).
// Any turn down moves one row down, whatever is held; only a single notch up with no key
// or mouse button held (`held`) moves one row up; anything else moves nothing.
int poiskWheelStep(int delta, bool held);

} // namespace kk
