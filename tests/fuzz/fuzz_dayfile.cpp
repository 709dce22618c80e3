// The day file and the day's readings and workout files, read and recalculated as loaddata
// does, then written again.
#include "core/files.h"
#include "diary/dayfile.h"
#include "diary/daygrids.h"
#include "diary/daystore.h"
#include "diary/recalculation.h"
#include "fuzzsupport.h"
#include "health/readings.h"
#include "training/workout.h"

#include <cstdio>

using namespace kk;

namespace {

// The day's lines without what a reload may change and nobody reads: field 6 of a food
// line (the glycaemic load, written but never read back). Entries keep their order: the
// recalculation sorts by time only, and entries of one time stay as they were.
QStringList comparable(QStringList lines)
{
    for (qsizetype i = 1; i < lines.size() && !endsFoodLines(lines.at(i)); ++i) {
        QStringList f = lines.at(i).split(QLatin1Char(';'));
        if (f.size() > 6)
            f[6].clear();
        lines[i] = f.join(QLatin1Char(';'));
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // The load sets a file with a NUL byte aside unread (and a NUL is never written).
    if (bytes.contains('\0'))
        return 0;
    const QStringList lines = decodeLines(bytes);
    OpenDay day;
    int sectionLines = -1;
    const int foodLines = readDayFileLines(lines, day, &sectionLines);
    readReadingsLines(lines, day.readings);
    readWorkoutLines(lines, day.workoutHeader, day.workout);
    day.burned = burnedTotal(day.activities);
    day.summary = peresch1(day.sg, TotalsOptions(), DayNorms{2000, 100, 70, 250}, day.burned, day.waterMl);
    peresch3(day.readings);
    peresch6(day.workout);
    // The lines left out are counted (the load keeps the file beside it for them).
    fuzz::check(foodLines >= entryCount(day.sg), "every entry comes from a counted food line");
    fuzz::check(sectionLines >= 0, "section lines left out are counted");
    fuzz::check(foodLines + sectionLines + linesAfterTheSections(lines) <= lines.size(),
                "dropped lines are lines of the file");
    const QStringList written = dayFileLines(day);
    readingsFileLines(day.readings);

    // A day the program wrote reads back to the same lines.
    OpenDay again;
    int writtenSectionLines = -1;
    const int writtenFoodLines =
        readDayFileLines(decodeLines(encodeLines(written)), again, &writtenSectionLines);
    again.burned = burnedTotal(again.activities);
    peresch1(again.sg, TotalsOptions(), DayNorms{2000, 100, 70, 250}, again.burned, again.waterMl);
    const QStringList first = comparable(written);
    const QStringList second = comparable(dayFileLines(again));
    for (qsizetype i = 0; i < qMax(first.size(), second.size()); ++i)
        if (first.value(i) != second.value(i))
            std::fprintf(stderr, "line %lld written: [%s] read back and written: [%s]\n",
                         static_cast<long long>(i), qPrintable(first.value(i)), qPrintable(second.value(i)));
    fuzz::check(first == second, "a written day reads back unchanged");
    fuzz::check(writtenFoodLines == entryCount(again.sg), "a written day loses no line at the next load");
    fuzz::check(linesAfterTheSections(written) == 0, "a written day ends with its sections");
    fuzz::check(writtenSectionLines == 0, "a written day's sections lose nothing at the next load");
    return 0;
}
