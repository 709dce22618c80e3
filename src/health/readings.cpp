/*
 * Keeps the readings grid of a day, whose row 0 is a header, in step with the per-day readings
 * file and with older day files that held the readings in a section. Reading splits ";"-separated
 * lines into five columns and counts the readings a later save will lose. Writing emits only rows
 * that have a time. peresch3 sorts the rows and then numbers the groups. readingTimeShown reads
 * those group numbers, so peresch3 must have run after the last change to the grid.
 */
#include "health/readings.h"

#include "core/sectionlines.h"
#include "core/text.h"
#include "health/timegroups.h"

#include <algorithm>

namespace kk {

namespace {

// Moves the rows with a time above the others, latest time first.
void sortByTimeLatestFirst(TextGrid& g)
{
    QList<QStringList> timed, rest;
    // Row 0, the header, stays in place. Rows with a blank time keep their relative order.
    for (int r = 1; r < g.rowCount(); ++r)
        (g.cell(r, 0).trimmed().isEmpty() ? rest : timed).append(g.row(r));
    // With fewer than two timed rows, no row is moved.
    if (timed.size() < 2)
        return;
    std::stable_sort(timed.begin(), timed.end(), [](const QStringList& a, const QStringList& b) {
        // Times are compared as text, descending, so "14:30" sorts above "09:15". The stable sort
        // keeps equal times in their grid order.
        return QString::compare(a.at(0), b.at(0)) > 0;
    });
    int r = 1;
    for (QStringList& row : timed)
        g.setRow(r++, std::move(row));
    for (QStringList& row : rest)
        g.setRow(r++, std::move(row));
}

} // namespace

QStringList readingsFileLines(const TextGrid& readings)
{
    QStringList out;
    for (int r = 1; r < readings.rowCount(); ++r) {
        // Rows without a time are not written. readReadingsLines counts such rows when reading.
        if (readings.at(r, DayReadingCol::Time).isEmpty())
            continue;
        out.append(storableField(readings.at(r, DayReadingCol::Time)) + QLatin1Char(';') +
                   storableField(readings.at(r, DayReadingCol::Name)) + QLatin1Char(';') +
                   storableField(readings.at(r, DayReadingCol::Value).trimmed()) + QLatin1Char(';') +
                   storableField(readings.at(r, DayReadingCol::Comment).trimmed()) + QLatin1Char(';'));
    }
    return out;
}

int readReadingsLines(const QStringList& lines, TextGrid& readings)
{
    // truncate(1) keeps the header and drops every data row.
    readings.truncate(1);
    int untimed = 0;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(';'));
        QStringList row;
        for (int i = 0; i < static_cast<int>(DayReadingCol::Count); ++i)
            row.append(trimmedField(f, i));
        // A line counts as untimed only when its time is empty and holdsValues finds content from
        // field 1 on.
        untimed += row.constFirst().isEmpty() && holdsValues(f, 1);
        readings.appendRow(row);
    }
    // An empty file still leaves one blank data row under the header.
    if (readings.rowCount() == 1)
        readings.appendRow();
    return untimed;
}

void writeReadingsSection(const TextGrid&, QStringList& out)
{
    // Only the marker is written. The readings grid is not used here.
    out << QStringLiteral("4%%");
}

int readReadingsSection(const QStringList& lines, int from, TextGrid& readings)
{
    return readRowsBetween(lines, from, "4%%", "5%%", readings, static_cast<int>(DayReadingCol::Count));
}

void peresch3(TextGrid& med)
{
    sortByTimeLatestFirst(med);
    numberTimeGroupsUpwards(med, [](const QString& time, const QString& below) {
        const double t = minutesOfDay(time);
        const double b = minutesOfDay(below);
        // For example, 10:30 above 09:15 is 75 minutes later, which is more than 60, so a new
        // group starts. A negative minutesOfDay on either side makes the test false.
        return t >= 0 && b >= 0 && t - b > 60;
    });
}

bool readingTimeShown(const TextGrid& med, int row, bool everyRow)
{
    // The header row, rows out of range and rows without a time are never shown.
    if (row < 1 || row >= med.rowCount() || med.at(row, DayReadingCol::Time).isEmpty())
        return false;
    if (everyRow || row == 1)
        return true;
    // Row 1 has no row above it in the data, so it is handled by the check before this one.
    return med.at(row, DayReadingCol::Group) != med.at(row - 1, DayReadingCol::Group);
}

} // namespace kk
