/*
 * Keeps the day's water log grid and its waterMl total in step with the diary's water entries,
 * matching log rows by their time text. logWater adds to the total directly, while unlogWater
 * recomputes the total from the log through recountWater.
 */
#include "diary/waterlink.h"

#include "core/text.h"
#include "diary/diarycolumns.h"
#include "diary/openday.h"
#include "health/roundint.h"

namespace kk {

namespace {

int findTime(const TextGrid& water, const QString& time)
{
    // An empty time never matches and gives -1; otherwise the result is the first row with exactly
    // that time.
    for (int r = 1; r < water.rowCount(); ++r)
        if (!time.isEmpty() && water.at(r, DayWaterCol::Time) == time)
            return r;
    return -1;
}

} // namespace

void logWater(OpenDay& day, const QString& time, int ml)
{
    day.waterMl = roundToInt(double(day.waterMl) + ml);
    TextGrid& w = day.water;
    // The last row is reused when it is a data row with no time; otherwise a new row is appended,
    // so a grid holding only the header always gets a new row.
    if (w.rowCount() < 2 || !w.at(w.rowCount() - 1, DayWaterCol::Time).isEmpty())
        w.appendRow();
    const int last = w.rowCount() - 1;
    w.set(last, DayWaterCol::Time, time);
    w.set(last, DayWaterCol::Ml, QString::number(ml));
}

void unlogWater(OpenDay& day, const QString& time)
{
    const int r = findTime(day.water, time);
    if (r < 0)
        return;
    day.water.removeRow(r);
    // Keeps at least one data row under the header after the removal.
    if (day.water.rowCount() < 2)
        day.water.appendRow();
    recountWater(day);
}

void retimeWater(OpenDay& day, const QString& from, const QString& to)
{
    const int r = findTime(day.water, from);
    // Nothing happens when no row has the old time.
    if (r >= 0)
        day.water.set(r, DayWaterCol::Time, to);
}

void recountWater(OpenDay& day)
{
    double total = 0;
    for (int r = 1; r < day.water.rowCount(); ++r)
        total += toNumber(day.water.at(r, DayWaterCol::Ml), 0);
    day.waterMl = roundToInt(total);
}

} // namespace kk
