/*
 * Writes a day's activity grid as the "2%%" section of a day file and reads it back. The reader
 * puts each field into the grid column the writer took it from.
 */
#include "training/activities.h"

#include "core/sectionlines.h"
#include "core/text.h"
#include "training/activitybase.h"

namespace kk {

void writeActivitySection(const TextGrid& a, QStringList& out)
{
    // Row 0 is skipped and rows without a name are dropped; file field 4 carries grid column 6.
    out << QStringLiteral("2%%");
    for (int r = 1; r < a.rowCount(); ++r)
        if (!a.at(r, DayActivityCol::Name).isEmpty())
            out.append(QStringList{storableField(a.cell(r, 0)), storableField(a.cell(r, 1)),
                                   storableField(a.cell(r, 2)), storableField(a.cell(r, 3)),
                                   storableField(a.cell(r, 6))}
                           .join(QLatin1Char(';')));
}

int readActivitySection(const QStringList& lines, int from, TextGrid& g)
{
    // Both markers are needed: without a "3%%" after "2%%" the grid is left untouched and 0 is
    // returned.
    const int s2 = indexOfMarker(lines, "2%%", from);
    const int s3 = s2 < 0 ? -1 : indexOfMarker(lines, "3%%", s2 + 1);
    if (s3 < 0)
        return 0;
    g.truncate(1);
    int unsaved = 0;
    forLinesBetween(lines, s2, s3, [&](const QStringList& f) {
        QStringList row(static_cast<int>(DayActivityCol::Count));
        row[0] = f.value(0) == QLatin1String(" ") ? QString() : f.value(0);
        row[1] = emptyAsZero(trimmedField(f, 1));
        row[2] = emptyAsZero(trimmedField(f, 2));
        row[3] = f.value(3) == QLatin1String(" ") ? QString() : f.value(3);
        row[6] = trimmedField(f, 4);
        // A row whose minutes or kcal are negative, too large or not whole numbers would cut
        // the burned total; the recalculation drops it anyway.
        if (!row[0].isEmpty() && !activityFiguresValid(row[1], row[2])) {
            ++unsaved;
            return;
        }
        // Nameless rows that hold values stay in the grid but are counted as unsaved, because the
        // writer drops them.
        unsaved += row[0].isEmpty() && holdsValues(f, 1);
        g.appendRow(row);
    });
    // An empty section still leaves one blank row after row 0.
    if (g.rowCount() == 1)
        g.appendRow();
    return unsaved;
}

} // namespace kk
