/*
 * Decides how each cell of the diary grid is drawn: whether its column appears, what text it
 * shows, its colours and boldness, and which picture it carries. DiaryLook::from gathers the
 * profile's options and colours once, so diaryCellText and diaryCellStyle need only the grid and
 * that look; diaryCellPicture needs the grid alone. Row 0 is the header, and every function gives
 * an empty or default result for it. A row's look depends on other rows only through the previous
 * row's meal, the total-row test and the marks.
 */
#include "diary/diarycellrules.h"

#include "core/cellnumbers.h"
#include "core/colortext.h"
#include "core/profilesettings.h"
#include "core/text.h"
#include "core/textgrid.h"
#include "diary/daygrids.h"
#include "diary/diarycolumns.h"

namespace kk {

namespace {

// A meal cell that is empty or not an integer counts as meal 0. Meal 0 is even, so such a row
// takes the alternate colour when it has any text.
int mealOf(const TextGrid& sg, int row)
{
    return parseInt(sg.at(row, DiaryCol::Meal).trimmed()).value_or(0);
}

// Both High and any value outside the listed cases fall through to giHigh.
QColor bandColor(GlycBand band, const DiaryLook& look)
{
    switch (band) {
    case GlycBand::Low:
        return look.giLow;
    case GlycBand::Middle:
        return look.giMid;
    case GlycBand::High:
        break;
    }
    return look.giHigh;
}

// Only these three columns get one-decimal rounding in diaryCellText; grams and kcal show as
// stored.
bool isNutrient(int col)
{
    return col == colIndex(DiaryCol::Protein) || col == colIndex(DiaryCol::Fat) ||
           col == colIndex(DiaryCol::Carbs);
}

} // namespace

// The number is cast straight to DiaryCol. Any value without a case, such as Count, reaches
// default and is shown.
bool diaryColumnShown(int col, const ProfileSettings& s)
{
    switch (static_cast<DiaryCol>(col)) {
    case DiaryCol::Mark:
    case DiaryCol::ProductId:
        return false;
    case DiaryCol::GI:
        return !s.noGlycIndex;
    case DiaryCol::BreadUnits:
        return !s.noBreadUnits;
    case DiaryCol::GlycLoad:
        return !s.noGlycLoad;
    case DiaryCol::Comment:
        return !s.noComments;
    case DiaryCol::Reminder:
        return !s.noProductReminders;
    case DiaryCol::Field1:
    case DiaryCol::Field2:
    case DiaryCol::Field3:
        return s.threeExtraFields;
    case DiaryCol::AnimalFat:
        return s.animalFats;
    case DiaryCol::Extra:
        return s.extraColumn;
    default:
        return true;
    }
}

// Profile colours 0 to 3 fill the low, middle and high bands and the total row. A colour text that
// colorFromText cannot read falls back to that slot's default.
DiaryLook DiaryLook::from(const ProfileSettings& s, const QColor& alternate, const QColor& text)
{
    DiaryLook look;
    look.showEachTime = s.showEachTime;
    look.noGlycIndex = s.noGlycIndex;
    look.giLow = colorFromText(s.colors[0], defaultDiaryColor(0));
    look.giMid = colorFromText(s.colors[1], defaultDiaryColor(1));
    look.giHigh = colorFromText(s.colors[2], defaultDiaryColor(2));
    look.total = colorFromText(s.colors[3], defaultDiaryColor(3));
    look.alternate = alternate;
    look.text = text;
    return look;
}

bool isDiaryTotalRow(const TextGrid& sg, int row)
{
    // Row 0 never counts. A last row that is an entry, or the last row of a grid with no entries,
    // is not the total.
    return row >= 1 && row == sg.rowCount() - 1 && !isEntry(sg, row) && hasEntries(sg);
}

QString diaryCellText(const TextGrid& sg, int row, int col, const DiaryLook& look)
{
    if (row < 1 || row >= sg.rowCount() || col < 0 || col >= sg.columnCount())
        return {};
    const QString raw = sg.cell(row, col).trimmed();
    switch (static_cast<DiaryCol>(col)) {
    case DiaryCol::Time:
        // An empty time, as on subtotal and total rows, stays empty. For row 1 the comparison is
        // against the header's meal cell, so row 1 always shows its time. Example: two meal-2
        // entries at 12:00 and 12:05 show only "12:00" unless showEachTime is set.
        if (raw.isEmpty() || look.showEachTime)
            return raw;
        // Only the first row of a meal carries its time.
        return sg.at(row - 1, DiaryCol::Meal).trimmed() != sg.at(row, DiaryCol::Meal).trimmed() ? raw
                                                                                                : QString();
    case DiaryCol::GI:
        return look.noGlycIndex ? QString() : raw;
    case DiaryCol::GlycLoad: {
        // Text that cellNumber cannot read passes through unchanged. Entries show the load rounded
        // to a whole number; subtotal and total rows keep one truncated decimal.
        const auto v = cellNumber(raw);
        if (raw.isEmpty() || !v)
            return raw;
        return isEntry(sg, row) ? roundedText(*v) : truncDigits(1, *v);
    }
    // These columns show no text; the meal, reminder and animal-fat cells show a picture instead
    // (see diaryCellPicture).
    case DiaryCol::Meal:
    case DiaryCol::Mark:
    case DiaryCol::Reminder:
    case DiaryCol::AnimalFat:
        return {};
    default:
        break;
    }
    if (isNutrient(col))
        if (const auto v = cellNumber(raw))
            return roundedDecimals(*v, 1);
    return raw;
}

CellStyle diaryCellStyle(const TextGrid& sg, int row, int col, const DiaryLook& look)
{
    // Styles are layered, and each later step overwrites the earlier ones. The order is: alternate
    // colours for even meals, bold for non-entries, the total colour, the GI or GN band, then cyan
    // for marked rows.
    CellStyle st;
    if (row < 1 || row >= sg.rowCount())
        return st;
    const bool entry = isEntry(sg, row);
    const bool total = isDiaryTotalRow(sg, row);
    // A row whose cells are all blank keeps the default colours, even when its meal number is
    // even.
    if (mealOf(sg, row) % 2 == 0 && !sg.row(row).join(QString()).trimmed().isEmpty()) {
        st.background = look.alternate;
        st.foreground = look.text;
    }
    st.bold = !entry;
    if (total) {
        st.background = look.total;
        st.foreground = Qt::black;
    }
    const QString raw = sg.cell(row, col).trimmed();
    // The GI band applies on any row, including the total row. The GN band is skipped on the total
    // row, so the day's summed load keeps the total colour.
    if (col == colIndex(DiaryCol::GI) && !look.noGlycIndex) {
        if (const auto gi = cellNumber(raw)) {
            st.background = bandColor(giBand(*gi), look);
            st.foreground = Qt::black;
        }
    } else if (col == colIndex(DiaryCol::GlycLoad) && !total) {
        if (const auto gn = cellNumber(raw)) {
            st.background = bandColor(gnBand(*gn), look);
            st.foreground = Qt::black;
        }
    }
    // The mark is applied last, so a selected row shows cyan over its band colour.
    if (isMarked(sg, row)) {
        st.background = QColor(Qt::cyan);
        st.foreground = Qt::black;
    }
    return st;
}

DiaryPicture diaryCellPicture(const TextGrid& sg, int row, int col)
{
    if (row < 1 || row >= sg.rowCount() || !isEntry(sg, row))
        return DiaryPicture::None;
    // Only an entry's meal cell carries the delete picture.
    if (col == colIndex(DiaryCol::Meal))
        return DiaryPicture::Delete;
    // Reminder and animal-fat pictures appear only when the trimmed cell is exactly "1".
    const bool on = sg.cell(row, col).trimmed() == QLatin1String("1");
    if (col == colIndex(DiaryCol::Reminder) && on)
        return DiaryPicture::Reminder;
    if (col == colIndex(DiaryCol::AnimalFat) && on)
        return DiaryPicture::AnimalFat;
    return DiaryPicture::None;
}

} // namespace kk
