#pragma once

#include "diary/diaryenv.h"

#include <QDate>

#include <functional>

namespace kk {

// Applies the weekday plan's norms for a date (owner: the custom norms).
using WeekdayNormsFn = std::function<void(const QDate& date, DayNorms& norms)>;

struct DayChangeResult {
    bool loaded = false; // false: the date was already loaded, nothing happened
    DayLoadResult load;
};

// The date field's change: a date other than the one last loaded becomes the current
// day-file path and is loaded. With the weekday plan on, `plan` sets the norms of the
// new weekday first; the Burner and workout date fields pass no plan. The caller saves
// the current day before (when the date field is entered) and afterwards sets the other
// date fields and refreshes the statistics.
DayChangeResult changeDay(OpenDay& day, DiaryEnv& env, const QDate& date, const WeekdayNormsFn& plan);

} // namespace kk
