/*
 * Turns stored column widths into the widths the grids use, and the widths in use back into stored
 * lines. Reading starts from a grid's defaults and puts in each stored width above 0. If the
 * stored list still equals a new profile's, the defaults stand. Storing writes -1 for a hidden
 * column. The search grid also keeps its splitter width and a minimum for column 6.
 * widthLinesLeftOut counts the lines of the widths file that would not be read whole.
 */
#include "core/gridwidths.h"

#include "core/profilesettings.h"
#include "core/text.h"

namespace kk {

namespace {

// Index kPoiskGi, the last of these seven, is raised to kGiMinWidth on every read.
const QList<int> kPoiskDefaults = {268, 47, 50, 47, 51, 3, 2};
constexpr int kPoiskGi = 6;
constexpr int kGiMinWidth = 25;

const QList<int> kStatDefaults = {77, 43, 65, 40, 65, 44, 66, 40, 52, 72, 66, 44, 36, 22, 160};
const QList<int> kActivityDefaults = {374, 53, 54, 186, 24, 24, 64};

// Stored widths above 0 over the defaults; a list equal to `neverStored` (the new
// profile's) keeps every default.
QList<int> overDefaults(const QList<int>& stored, const QList<int>& neverStored, QList<int> defaults)
{
    if (stored == neverStored)
        return defaults;
    // Only columns both lists have are taken. A longer stored list loses its extras, a shorter one
    // leaves the rest at defaults, and 0 or -1 keeps the default.
    for (int c = 0; c < stored.size() && c < defaults.size(); ++c)
        if (stored.at(c) > 0)
            defaults[c] = stored.at(c);
    return defaults;
}

// The first `count` widths as stored: -1 for a hidden column.
QList<int> toStore(const QList<int>& widths, const QList<bool>& hidden, int count)
{
    QList<int> out;
    for (int c = 0; c < count; ++c)
        out.append(hidden.value(c) ? -1 : widths.value(c, -1));
    return out;
}

} // namespace

QList<int> diaryWidths(const QList<int>& stored, QList<int> defaults)
{
    // A default ProfileSettings holds the new profile's line, so equality keeps every default.
    if (stored == ProfileSettings().diaryColumnWidths)
        return defaults;
    // Stored entry i belongs to diary column kStoredDiaryColumns[i]. For example, entry 12 sets
    // column 14, and a column beyond defaults is skipped.
    for (int i = 0; i < int(std::size(kStoredDiaryColumns)) && i < stored.size(); ++i)
        if (stored.at(i) > 0 && kStoredDiaryColumns[i] < defaults.size())
            defaults[kStoredDiaryColumns[i]] = stored.at(i);
    return defaults;
}

QList<int> storedDiaryWidths(const QList<int>& widths, const QList<bool>& hidden)
{
    QList<int> out;
    for (const int c : kStoredDiaryColumns)
        out.append(hidden.value(c) ? -1 : widths.value(c, -1));
    return out;
}

QList<int> poiskWidths(const ColumnWidths& w)
{
    // Whether the line differs from a new profile's is decided once, for the whole list.
    const bool stored = w.poisk != ColumnWidths().poisk;
    QList<int> out = kPoiskDefaults;
    for (int c = 0; c < out.size(); ++c)
        if (stored && c < w.poisk.size() && w.poisk.at(c) > 0)
            out[c] = w.poisk.at(c);
    // Applied after the stored widths, so even a stored 3 becomes 25.
    out[kPoiskGi] = qMax(out.at(kPoiskGi), kGiMinWidth);
    return out;
}

int poiskGridWidth(const ColumnWidths& w)
{
    // 100 or less, 0 included, falls back to the default width.
    return w.poiskWidth > 100 ? w.poiskWidth : ColumnWidths().poiskWidth;
}

void storePoiskWidths(ColumnWidths& w, const QList<int>& widths, const QList<bool>& hidden, int gridWidth)
{
    // The list is rebuilt at the default length: extra widths are dropped and missing ones stored
    // as -1.
    w.poisk = QList<int>(kPoiskDefaults.size());
    for (int c = 0; c < w.poisk.size(); ++c)
        w.poisk[c] = hidden.value(c) ? -1 : widths.value(c, -1);
    // A width of 100 or less is not stored, so the previous value stays.
    if (gridWidth > 100)
        w.poiskWidth = gridWidth;
}

int widthLinesLeftOut(const QStringList& lines)
{
    const ColumnWidths w;
    const qsizetype counts[] = {w.poisk.size(),   w.poisk2.size(),   w.activities.size(),
                                w.workout.size(), w.products.size(), 1};
    int left = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char(';'));
        const qsizetype count = i < qsizetype(std::size(counts)) ? counts[i] : 0;
        bool lost = false;
        for (qsizetype f = 0; f < fields.size() && !lost; ++f) {
            const QString field = fields.at(f).trimmed();
            // An empty field keeps its column's width, as a trailing ";" is written.
            lost = !field.isEmpty() && (f >= count || !parseInt(field));
        }
        left += lost;
    }
    return left;
}

QList<int> statDefaultWidths()
{
    return kStatDefaults;
}

QList<int> statWidths(const QList<int>& stored)
{
    return overDefaults(stored, ProfileSettings().statColumnWidths, kStatDefaults);
}

QList<int> storedStatWidths(const QList<int>& widths, const QList<bool>& hidden)
{
    return toStore(widths, hidden, ProfileSettings::kStatColumns);
}

QList<int> activityDefaultWidths()
{
    return kActivityDefaults;
}

QList<int> activityWidths(const ColumnWidths& w)
{
    return overDefaults(w.activities, ColumnWidths().activities, kActivityDefaults);
}

void storeActivityWidths(ColumnWidths& w, const QList<int>& widths, const QList<bool>& hidden)
{
    // The count is the length of a new profile's activities list.
    w.activities = toStore(widths, hidden, int(ColumnWidths().activities.size()));
}

} // namespace kk
