#pragma once

#include "core/textgrid.h"

#include <QStringList>

namespace kk {

// The day's activity grid StringGrid3, as far as the day file needs it.
enum class DayActivityCol : int {
    Name = 0,
    Minutes = 1,
    Kcal = 2,
    Comment = 3,
    Delete = 4,
    Mark = 5,
    Id = 6,
    Count = 7
};

// Day file section "2%%": "name;minutes;kcal;comment;id" for every row with a name.
void writeActivitySection(const TextGrid& activities, QStringList& out);
// The lines between "2%%" and "3%%" (searched from `from`); without both markers the grid
// is left as it is. Empty minutes and kcal read as "0"; an activity whose minutes or kcal
// are not whole numbers within the burner's bounds is left out. Returns the lines the next
// save will not write: those left out, and rows without a name that hold values.
int readActivitySection(const QStringList& lines, int from, TextGrid& activities);

} // namespace kk
