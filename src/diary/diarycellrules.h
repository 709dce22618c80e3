#pragma once

#include "core/cellstyle.h"
#include "foods/glycbands.h"

#include <QColor>
#include <QString>

namespace kk {

class TextGrid;
struct ProfileSettings;

// What the diary's drawing reads besides the rows: options and colours.
struct DiaryLook {
    bool showEachTime = false; // "Отображать время добавления каждого продукта"
    bool noGlycIndex = false;  // "Отключить Гликемический Индекс"
    QColor giLow = Qt::green;  // sColorSelect5: GI < 30, GN < 10
    QColor giMid = Qt::yellow; // sColorSelect6: GI < 60, GN < 20
    QColor giHigh;             // sColorSelect7
    QColor total = Qt::yellow; // sColorSelect8: the day's total row
    QColor alternate;          // the skin's alternate row colour (even meals)
    QColor text;               // the colour of the window's labels

    static DiaryLook from(const ProfileSettings& s, const QColor& alternate, const QColor& text);
};

enum class DiaryPicture { None, Delete, Reminder, AnimalFat };

// Whether the diary shows column `col`: the mark and product id never, the glycaemic,
// bread-unit, comment, reminder, extra-field, animal-fat and additional columns by option.
bool diaryColumnShown(int col, const ProfileSettings& s);

// The text a diary cell shows (grid row >= 1): numbers rounded for reading, the time only
// on a meal's first row unless every time is shown.
QString diaryCellText(const TextGrid& sg, int row, int col, const DiaryLook& look);
// Row colours by meal, bold subtotal and total rows, the total colour, marked rows, and the
// glycaemic colour bands of the GI and GN cells.
CellStyle diaryCellStyle(const TextGrid& sg, int row, int col, const DiaryLook& look);
// The picture drawn in a cell: delete on entries, reminder and animal-fat marks.
DiaryPicture diaryCellPicture(const TextGrid& sg, int row, int col);
// The day's total row: the last row without a time, on a day with entries.
bool isDiaryTotalRow(const TextGrid& sg, int row);

} // namespace kk
