// "times.ini", the six meal times of a profile.
#include "core/files.h"
#include "fuzzsupport.h"
#include "health/mealtimes.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = decodeLines(fuzz::bytesOf(data, size));
    // nullopt means the lines are rejected, and the run stops there. Any accepted result must hold
    // exactly kMealTimeCount valid times, each with zero seconds.
    const std::optional<QList<QTime>> times = parseMealTimes(lines);
    if (!times)
        return 0;
    fuzz::check(times->size() == kMealTimeCount, "six times");
    for (const QTime& t : *times)
        fuzz::check(t.isValid() && t.second() == 0, "times of day to the minute");
    const QStringList written = mealTimeLines(*times);
    // The comparison is between optionals, so a round trip that rejects the written lines fails as
    // well.
    fuzz::check(parseMealTimes(written) == times, "times read back unchanged");
    return 0;
}
