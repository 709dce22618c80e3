// A readings file "med/<date>.txt" as the statistics collect it: the collection over a
// period, the names, the filtered grid, the chart and the export.
#include "core/files.h"
#include "fuzzsupport.h"
#include "health/readingstats.h"

#include <QDate>

#include <algorithm>
#include <cmath>

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // The same bytes are written as two consecutive days, so every figure from both days is twice
    // that of one day.
    fuzz::put(QStringLiteral("readings/med/10.12.2026.txt"), bytes);
    fuzz::put(QStringLiteral("readings/med/11.12.2026.txt"), bytes);
    const QString folder = fuzz::folder() + QStringLiteral("readings/");
    // nullopt bounds collect every day in the folder. The second call covers only 11.12.2026, and
    // the third has its end before its start.
    const QStringList all = collectReadings(folder, std::nullopt, std::nullopt);
    const QStringList one = collectReadings(folder, QDate(2026, 12, 11), QDate(2026, 12, 11));
    const QStringList none = collectReadings(folder, QDate(2026, 12, 11), QDate(2026, 12, 10));
    fuzz::check(none.isEmpty(), "a period that ends before it starts collects nothing");
    fuzz::check(all.size() == 2 * one.size(), "both days are the same file");
    for (const QString& line : one)
        fuzz::check(line.startsWith(QStringLiteral("11.12.2026;")), "each line starts with its date");

    // The names come from both days, but because the days are identical the second adds none, so
    // there are no more names than lines of one day.
    const QStringList names = collectedReadingNames(all);
    fuzz::check(names.size() <= one.size(), "the second day adds no name");
    // The filter is the first three characters of the first name, or "а" when there are no names,
    // so a filter that matches nothing is also tried.
    const QString filter = names.isEmpty() ? QStringLiteral("а") : names.first().left(3);
    // Each statistic is built once without a filter and once with one.
    for (const QString& f : {QString(), filter}) {
        const TextGrid stat = readingStatistics(all, f);
        // The header, then the listed rows, or one empty row when none is listed.
        fuzz::check(stat.rowCount() >= 2 && stat.rowCount() <= std::max<qsizetype>(all.size(), 1) + 1,
                    "header and the listed rows");
        for (int r = 0; r < stat.rowCount(); ++r)
            fuzz::check(stat.row(r).size() == static_cast<int>(StatReadingCol::Count), "five cells a row");
        const QList<ReadingPoint> points = readingChartPoints(stat, f);
        // An empty filter gives no chart points. A filter gives fewer points than the grid has
        // rows, since the header yields none.
        fuzz::check(f.isEmpty() ? points.isEmpty() : points.size() < stat.rowCount(),
                    "a point per listed number");
        for (const ReadingPoint& p : points)
            fuzz::check(std::isfinite(p.value) && std::fabs(p.value) <= kMaxReadingPoint,
                        "points stay in range");
        // The export writes one line per grid row, the header included.
        fuzz::check(statisticsExportLines(stat).size() == stat.rowCount(), "the export writes every row");
    }
    return 0;
}
