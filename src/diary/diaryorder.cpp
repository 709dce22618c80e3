/*
 * Cleans, orders and numbers the diary grid for peresch1. cleanDiaryRows removes rows that fail
 * isEntry or the validity checks, sortDiaryByTime reorders the entries, and numberMeals then fills
 * the meal column along that order. Row 0 is the header in every step, and the numbering relies on
 * the earlier cleaning, which leaves only rows with a readable time.
 */
#include "diary/diaryorder.h"

#include "core/cellnumbers.h"
#include "core/text.h"
#include "diary/daygrids.h"
#include "diary/diarycolumns.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kk {

namespace {

bool isNumber(const QString& s)
{
    return cellNumber(s).has_value();
}

bool presentButNoNumber(const QString& s)
{
    const QString t = s.trimmed();
    return !t.isEmpty() && !isNumber(t);
}

void trimCells(TextGrid& sg, int r)
{
    for (int c = 0; c < sg.columnCount(); ++c)
        if (!sg.cell(r, c).isEmpty())
            sg.setCell(r, c, sg.cell(r, c).trimmed());
}

// Trims and rewrites cells as it checks them, so even a row that turns out invalid may already
// have changed.
bool isValidEntry(TextGrid& sg, int r)
{
    trimCells(sg, r);
    if (minutesOfDay(sg.at(r, DiaryCol::Time)) < 0)
        return false;
    for (DiaryCol c : {DiaryCol::Grams, DiaryCol::Kcal, DiaryCol::GI})
        sg.set(r, c, antiDrob(sg.at(r, c)).trimmed()); // "15 ,7" keeps no blank
    if (!isNumber(sg.at(r, DiaryCol::Grams)) || !isNumber(sg.at(r, DiaryCol::Kcal)))
        return false;
    for (DiaryCol c : {DiaryCol::BreadUnits, DiaryCol::GlycLoad, DiaryCol::GI})
        if (presentButNoNumber(sg.at(r, c)))
            return false;
    for (DiaryCol c : {DiaryCol::Protein, DiaryCol::Fat, DiaryCol::Carbs})
        if (!isNumber(sg.at(r, c)))
            return false;
    return true;
}

} // namespace

int cleanDiaryRows(TextGrid& sg)
{
    // Row 0 is the header. A removed row moves the next one up to r, so r only advances past a
    // kept row.
    int r = 1;
    while (r < sg.rowCount()) {
        if (isEntry(sg, r) && isValidEntry(sg, r))
            ++r;
        else
            sg.removeRow(r);
    }
    return sg.rowCount() - 1;
}

void sortDiaryByTime(TextGrid& sg, bool earlyFirst)
{
    // n counts the entries below the header. With fewer than two there is nothing to reorder.
    const int n = sg.rowCount() - 1;
    if (n < 2)
        return;
    std::vector<QStringList> rows;
    rows.reserve(n);
    for (int r = 1; r <= n; ++r)
        rows.push_back(sg.row(r));
    // Only the time orders: entries of one time keep the order the user gave them, which
    // the day file keeps too, so a save and a load never swap them.
    const int time = colIndex(DiaryCol::Time);
    if (earlyFirst)
        std::stable_sort(rows.begin(), rows.end(), [time](const QStringList& a, const QStringList& b) {
            return QString::compare(a.at(time), b.at(time), Qt::CaseInsensitive) < 0;
        });
    else
        std::stable_sort(rows.begin(), rows.end(), [time](const QStringList& a, const QStringList& b) {
            return QString::compare(a.at(time), b.at(time)) > 0;
        });
    // The sorted rows are written back into the same rows 1..n.
    for (int r = 1; r <= n; ++r)
        sg.setRow(r, std::move(rows[r - 1]));
}

int mealGapMinutes(const QString& text)
{
    const auto v = parseInt(text);
    return v ? *v : 60;
}

void numberMeals(TextGrid& sg, int gapMinutes, bool earlyFirst)
{
    const int n = sg.rowCount() - 1;
    int meal = 0;
    double previous = 0;
    for (int i = 0; i < n; ++i) {
        // Rows are visited from the earliest time: from the top when sorted earliest first, from
        // the bottom row n otherwise.
        const int r = earlyFirst ? 1 + i : n - i;
        const double t = minutesOfDay(sg.at(r, DiaryCol::Time));
        // The gap is measured from the entry just before, not from the first entry of the meal.
        // With a 60-minute gap, 08:00 and 08:30 are meal 1, and 10:00 starts meal 2 because 600 >
        // 510 + 60.
        if (i == 0 || t > previous + gapMinutes)
            ++meal;
        previous = t;
        sg.set(r, DiaryCol::Meal, QString::number(meal));
    }
}

} // namespace kk
