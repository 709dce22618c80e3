#pragma once

#include "core/textgrid.h"

#include <QStringList>

namespace kk {

// The water log watersg of the water counter.
enum class DayWaterCol : int { Time = 0, Ml = 1, Delete = 2, Count = 3 };

// Day file section "5%%": "time;ml;" for every row with a time.
void writeWaterSection(const TextGrid& water, QStringList& out);
// The lines between "5%%" and "6%%"; without both markers the grid is left as it is.
// Returns the lines the next save leaves out: an amount without a time.
int readWaterSection(const QStringList& lines, int from, TextGrid& water);

} // namespace kk
