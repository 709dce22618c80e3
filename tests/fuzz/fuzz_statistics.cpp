// A day file as the statistics read it: the scan of a folder that holds it, and the comment
// rewrite, which must keep every other line.
#include "core/files.h"
#include "features/statistics.h"
#include "fuzzsupport.h"

#include <QDate>

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QDate date(2026, 12, 10);
    fuzz::put(QStringLiteral("stats/10.12.2026.txt"), bytes);
    StatsRequest request;
    request.profileFolder = fuzz::folder() + QStringLiteral("stats/");
    request.today = QDate(2026, 12, 12);
    request.profileWeight = 80;
    request.dailyNorm = 2000;
    const StatsResult r = buildStatistics(request);

    fuzz::check(r.dayFiles == 1 && r.dayRows <= 1, "one file gives at most one day");
    fuzz::check(r.grid.rowCount() == r.dayRows + 2, "header, the days and the closing row");
    for (int row = 0; row < r.grid.rowCount(); ++row)
        fuzz::check(r.grid.row(row).size() <= static_cast<int>(StatCol::Count), "no cells past the columns");
    fuzz::check(r.productNames.size() == r.productGrams.size(), "every product name has its weight");
    const StatsSeries& s = r.series;
    fuzz::check(s.dates.size() == r.dayRows && s.kcal.size() == r.dayRows && s.protein.size() == r.dayRows &&
                    (s.weight.isEmpty() || s.weight.size() == r.dayRows),
                "one curve point per day");
    fuzz::check(r.dayRows == 0 || r.lastFilledDay == date, "a recorded day before today is the last filled");

    // The comment goes into line 0; the rest of the file reads back as it was.
    const QStringList before = decodeLines(bytes);
    if (writeDayComment(request.profileFolder, date, QStringLiteral("новый; комментарий"),
                        FallbackCodepage::Windows1251)) {
        bool ok = false;
        const QStringList after = TryToLoadFile(request.profileFolder + QStringLiteral("10.12.2026.txt"),
                                                FallbackCodepage::Windows1251, &ok);
        fuzz::check(ok && after.value(0) == QStringLiteral("новый, комментарий"), "the comment is line 0");
        fuzz::check(after.mid(1) == before.mid(1), "the other lines are kept");
    }
    return 0;
}
