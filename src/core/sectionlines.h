#pragma once

#include "core/textgrid.h"

#include <QString>
#include <QStringList>

namespace kk {

// Files of ";" lines split into sections by marker lines such as "2%%" (the day file).

// Field n of a ";" line: trimmed, missing fields empty.
QString trimmedField(const QStringList& fields, int n);
// "0" for an empty field (a blank field is not empty).
QString emptyAsZero(const QString& s);

// Whether a field from `first` on holds more than blanks or "0": a row the save leaves out
// (one without its key field) loses something only then.
bool holdsValues(const QStringList& fields, int first);

// The first line at or after `from` whose trimmed text is `marker`, or -1.
int indexOfMarker(const QStringList& lines, const char* marker, int from);

// Calls fn with the fields of every non-blank line strictly between `first` and `last`.
template <typename Fn> void forLinesBetween(const QStringList& lines, int first, int last, Fn fn)
{
    for (int i = first + 1; i < last; ++i)
        if (!lines.at(i).trimmed().isEmpty())
            fn(lines.at(i).split(QLatin1Char(';')));
}

// The lines between the markers `first` and `last` (searched from `from`) as grid rows of
// `count` trimmed fields. Without both markers the grid is left as it is; otherwise it is
// emptied to its header and ends with at least one row. Returns the rows read whose first
// field is empty while they hold values: the grids' writers leave such rows out.
int readRowsBetween(const QStringList& lines, int from, const char* first, const char* last, TextGrid& g,
                    int count);

} // namespace kk
