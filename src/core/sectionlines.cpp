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

int indexOfMarker(const QStringList& lines, const char* marker, int from)
{
    const QLatin1String m(marker);
    for (int i = from; i < lines.size(); ++i)
        if (lines.at(i).trimmed() == m)
            return i;
    return -1;
}

void readRowsBetween(const QStringList& lines, int from, const char* first, const char* last, TextGrid& g,
                     int count)
{
    const int a = indexOfMarker(lines, first, from);
    const int b = a < 0 ? -1 : indexOfMarker(lines, last, a + 1);
    if (b < 0)
        return;
    g.truncate(1);
    forLinesBetween(lines, a, b, [&](const QStringList& f) {
        QStringList row;
        for (int i = 0; i < count; ++i)
            row.append(trimmedField(f, i));
        g.appendRow(row);
    });
    if (g.rowCount() == 1)
        g.appendRow();
}

} // namespace kk
