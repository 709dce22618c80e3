#pragma once

#include "core/textgrid.h"
#include "diary/totalstypes.h"

namespace kk {

// Recalculates the diary after every change: drops invalid rows and the old subtotal
// and total rows, orders the entries by time, numbers the meals, inserts the meal
// subtotals (with separate meals on) and the day's total row, and returns the day's sums
// with every label the Meals page shows. An empty diary becomes one blank row.
// The caller redraws the day rating afterwards.
DaySummary peresch1(TextGrid& sg, const TotalsOptions& options, const DayNorms& norms, double burned,
                    int waterMl);

} // namespace kk
