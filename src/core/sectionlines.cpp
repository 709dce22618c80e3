/*
 * Helpers for ";"-separated files split into sections. Marker lines bound a section,
 * forLinesBetween splits its non-blank lines, and readRowsBetween copies those fields into a
 * TextGrid.
 */
#include "core/sectionlines.h"

namespace kk {

QString trimmedField(const QStringList& fields, int n)
{
    return n < fields.size() ? fields.at(n).trimmed() : QString();
}

QString emptyAsZero(const QString& s)
{
    return s.isEmpty() ? QStringLiteral("0") : s;
}

bool holdsValues(const QStringList& fields, int first)
{
    // A negative `first` is clamped to 0.
    for (int i = qMax(first, 0); i < fields.size(); ++i) {
        const QString f = fields.at(i).trimmed();
        if (!f.isEmpty() && f != QLatin1String("0"))
            return true;
    }
    return false;
}

int indexOfMarker(const QStringList& lines, const char* marker, int from)
{
    const QLatin1String m(marker);
    for (int i = from; i < lines.size(); ++i)
        if (lines.at(i).trimmed() == m)
            return i;
    return -1;
}

int readRowsBetween(const QStringList& lines, int from, const char* first, const char* last, TextGrid& g,
                    int count)
{
    const int a = indexOfMarker(lines, first, from);
    // The closing marker is searched only after the opening one, so a `last` that appears earlier
    // is ignored.
    const int b = a < 0 ? -1 : indexOfMarker(lines, last, a + 1);
    if (b < 0)
        return 0;
    // Keeps row 0, the header, and drops every row read before.
    g.truncate(1);
    int keyless = 0;
    forLinesBetween(lines, a, b, [&](const QStringList& f) {
        QStringList row;
        for (int i = 0; i < count; ++i)
            row.append(trimmedField(f, i));
        // Counts rows with an empty key field that still hold values beyond blanks or "0".
        keyless += row.constFirst().isEmpty() && holdsValues(f, 1);
        g.appendRow(row);
    });
    // A section with no data lines still leaves one empty row under the header.
    if (g.rowCount() == 1)
        g.appendRow();
    return keyless;
}

} // namespace kk
