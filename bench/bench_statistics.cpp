// Statistics: the rebuild of the newest 1,000 of ten years of day files (3,650), and as
// the floor the same 1,000 files read by `cat`.
#include "features/statistics.h"
#include "support/dayfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kYears = 10;
constexpr int kDays = 3650;
constexpr int kLoaded = 1000;
const QDate kToday(2026, 12, 12);

// Ten years of days with eight entries and an activity each, written once per run.
const QString& tenYears()
{
    // A static directory lives until the program ends, so both benchmarks share files that are
    // written only once. Nothing is written here until the first call.
    static QTemporaryDir dir;
    // The lambda runs only on the first call. Later calls return the same folder string without
    // writing anything.
    static const QString folder = [] {
        const QString f = dir.path() + QStringLiteral("/Анна/");
        kk::test::DaySpec d;
        d.foods.clear();
        for (int i = 0; i < 8; ++i)
            d.foods.append(QStringLiteral("Продукт номер %1;%2;12,5;7,25;30;250;;2,5;55;%3:00;;;;;;%4;;")
                               .arg(i)
                               .arg(100 + i * 10)
                               .arg(8 + i, 2, 10, QLatin1Char('0'))
                               .arg(1000 + i));
        d.activities = {QStringLiteral("Ходьба;30;120;;17")};
        d.burned = QStringLiteral("120");
        for (int i = 0; i < kDays; ++i) {
            d.comment = QStringLiteral("день %1").arg(i);
            // Only every third day has a weight, from 70,5 to 79,5. For example, i = 3 gives
            // "73,5", while i = 1 and i = 2 leave it empty.
            d.weight = i % 3 ? QString() : QStringLiteral("%1,5").arg(70 + i % 10);
            // Day i is kToday minus i days, so the files run from kToday back 3,649 days.
            kk::test::putDay(f, kToday.addDays(-i), d);
        }
        return f;
    }();
    // Ties the day count to ten years of 365 days, so changing one constant without the other
    // fails to compile.
    static_assert(kDays == kYears * 365);
    return folder;
}

} // namespace

static void BM_StatisticsRebuild1000Of3650(benchmark::State& state)
{
    kk::StatsRequest r;
    r.profileFolder = tenYears();
    r.period = kLoaded;
    r.today = kToday;
    r.profileWeight = 72;
    r.dailyNorm = 2100;
    for (auto _ : state) {
        const kk::StatsResult result = kk::buildStatistics(r);
        // The rebuild must report exactly kLoaded day rows. Any other count marks the run as an
        // error.
        if (result.dayRows != kLoaded)
            state.SkipWithError("not every day was loaded");
        benchmark::DoNotOptimize(result.grid.rowCount());
    }
}
BENCHMARK(BM_StatisticsRebuild1000Of3650)->Unit(benchmark::kMillisecond);

// The floor: the operating system reading the same 1,000 files and nothing else.
static void BM_Cat1000DayFiles(benchmark::State& state)
{
    const QString folder = tenYears();
    QStringList names;
    for (int i = 0; i < kLoaded; ++i)
        names.append(kToday.addDays(-i).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(".txt"));
    // The command is built once, so the loop times only the shell and cat. The folder is put in
    // single quotes so that the shell keeps the path in one piece.
    const QByteArray command = (QStringLiteral("cd '") + folder + QStringLiteral("' && cat ") +
                                names.join(QLatin1Char(' ')) + QStringLiteral(" > /dev/null"))
                                   .toLocal8Bit();
    // A nonzero status from std::system, whether the shell or cat failed, marks the run as an
    // error.
    for (auto _ : state)
        if (std::system(command.constData()) != 0)
            state.SkipWithError("cat failed");
}
BENCHMARK(BM_Cat1000DayFiles)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
