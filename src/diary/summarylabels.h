#pragma once

#include "diary/totalstypes.h"

namespace kk {

// The labels, hints and gauges of the Meals page for the day's sums. Without entries
// they show the empty day: "0/" and the norm in the norm labels, no percentages.
DaySummary summariseDay(const DaySums& sums, bool hasEntries, const TotalsOptions& options,
                        const DayNorms& norms, double burned, int waterMl);

} // namespace kk
