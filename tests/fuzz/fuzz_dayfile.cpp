// The day file and the day's readings and workout files, read and recalculated as loaddata
// does, then written again.
#include "core/files.h"
#include "diary/dayfile.h"
#include "diary/daystore.h"
#include "diary/recalculation.h"
#include "fuzzsupport.h"
#include "health/readings.h"
#include "training/workout.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = decodeLines(fuzz::bytesOf(data, size));
    OpenDay day;
    readDayFileLines(lines, day);
    readReadingsLines(lines, day.readings);
    readWorkoutLines(lines, day.workoutHeader, day.workout);
    day.burned = burnedTotal(day.activities);
    day.summary = peresch1(day.sg, TotalsOptions(), DayNorms{2000, 100, 70, 250}, day.burned, day.waterMl);
    peresch3(day.readings);
    peresch6(day.workout);
    const QStringList written = dayFileLines(day);
    readingsFileLines(day.readings);

    // A day the program wrote reads back to the same lines.
    OpenDay again;
    readDayFileLines(decodeLines(encodeLines(written)), again);
    again.burned = burnedTotal(again.activities);
    peresch1(again.sg, TotalsOptions(), DayNorms{2000, 100, 70, 250}, again.burned, again.waterMl);
    fuzz::check(dayFileLines(again) == written, "a written day reads back unchanged");
    return 0;
}
