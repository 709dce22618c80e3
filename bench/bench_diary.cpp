// Diary: the recalculation after a change on a day of 60 entries, and a day-file
// load and save.
#include "core/text.h"
#include "diary/daygrids.h"
#include "diary/daystore.h"
#include "diary/diarycolumns.h"
#include "diary/openday.h"
#include "diary/recalculation.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// 60 entries in 12 meals, deliberately out of time order.
kk::TextGrid sixtyEntries()
{
    kk::TextGrid sg = kk::makeDiaryGrid();
    // Only the first row of the grid from makeDiaryGrid is kept, so the sixty entries are appended
    // right after it.
    sg.truncate(1);
    for (int i = 0; i < 60; ++i) {
        // 7 and 12 have no common factor, so for i = 0..11 this gives each of the 12 meals once,
        // in the order 0, 7, 2, 9, 4, 11, 6, 1, 8, 3, 10, 5. The rows are appended in that
        // scrambled order.
        const int meal = (i * 7) % 12;
        // The hour is 7 + meal, from 7 to 18, and the minute is (i % 5) * 6, from 0 to 24. For
        // example, i = 1 gives meal 7 at 14:06.
        const QTime t(7 + meal, (i % 5) * 6);
        // The row has one cell per diary column, and any cell not set below stays an empty string.
        QStringList row(kk::colIndex(kk::DiaryCol::Count));
        row[0] = kk::formatTime(t);
        row[1] = QStringLiteral("Продукт номер ") + QString::number(i);
        row[2] = QString::number(50 + i);
        row[3] = kk::formatNumber(1.5 + i * 0.1);
        row[4] = kk::formatNumber(2.25 + i * 0.05);
        row[5] = kk::formatNumber(10.4 + i);
        row[6] = QString::number(100 + i * 3);
        // Every third entry (i % 3 == 0) leaves this column empty, and column 9 is left empty for
        // the same entries.
        row[7] = i % 3 ? QString::number(30 + i) : QString();
        row[8] = kk::formatNumber(0.8 + i * 0.01);
        // Column 9 is built from the values in columns 7 and 5. For i = 1 that is 31 × 11.4 / 100
        // = 3.534.
        row[9] = i % 3 ? kk::formatNumber((30 + i) * (10.4 + i) / 100) : QString();
        row[11] = i % 4 ? QString() : QStringLiteral("комментарий");
        row[18] = i % 6 ? QString() : QStringLiteral("1");
        sg.appendRow(row);
    }
    return sg;
}

kk::TotalsOptions options()
{
    kk::TotalsOptions o;
    o.separateMeals = true;
    o.animalFats = true;
    return o;
}

} // namespace

static void BM_Peresch1_60Entries(benchmark::State& state)
{
    const kk::TextGrid unsorted = sixtyEntries();
    const kk::DayNorms norms{2000, 100, 70, 250};
    for (auto _ : state) {
        // The unsorted grid is copied again in every iteration, so every call starts from the same
        // out-of-order rows and never from an earlier call's output.
        kk::TextGrid sg = unsorted;
        benchmark::DoNotOptimize(kk::peresch1(sg, options(), norms, 300, 1500));
    }
}
BENCHMARK(BM_Peresch1_60Entries)->Unit(benchmark::kMicrosecond);

static void BM_Peresch1_60EntriesAgain(benchmark::State& state)
{
    kk::TextGrid sg = sixtyEntries();
    const kk::DayNorms norms{2000, 100, 70, 250};
    // One untimed call runs first, so the timed calls all work on a grid that has already been
    // through the recalculation once.
    kk::peresch1(sg, options(), norms, 300, 1500);
    for (auto _ : state)
        benchmark::DoNotOptimize(kk::peresch1(sg, options(), norms, 300, 1500));
}
BENCHMARK(BM_Peresch1_60EntriesAgain)->Unit(benchmark::kMicrosecond);

static void BM_LoadSaveRoundTrip(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    const QString path = folder + QStringLiteral("Анна/12.12.2026.txt");
    kk::OpenDay day;
    day.sg = sixtyEntries();
    day.comment = QStringLiteral("день");
    day.weight = QStringLiteral("72,5");
    // The activity and water rows are set from row 1 onward, so row 0 of each table is left as it
    // came.
    for (int i = 0; i < 5; ++i)
        day.activities.setRow(1 + i, {QStringLiteral("Ходьба"), QStringLiteral("30"), QStringLiteral("120"),
                                      QString(), QString(), QString(), QStringLiteral("17")});
    for (int i = 0; i < 8; ++i)
        day.water.setRow(1 + i, {kk::formatTime(QTime(8 + i, 0)), QStringLiteral("250")});
    day.waterMl = 2000;
    // The day file is written once before timing. If that fails, the benchmark reports an error
    // and stops, because every iteration starts by loading that file.
    if (!kk::savedata(day, path, folder, QStringLiteral("Анна")).ok()) {
        state.SkipWithError("cannot write the day file");
        return;
    }
    kk::DayLoadInput in;
    in.options = options();
    in.norms = {2000, 100, 70, 250};
    for (auto _ : state) {
        kk::OpenDay loaded;
        // Each iteration loads into a new OpenDay and saves to the same path, so the next
        // iteration reads the file the previous one wrote.
        kk::loaddata(loaded, path, in);
        benchmark::DoNotOptimize(kk::savedata(loaded, path, folder, QStringLiteral("Анна")));
    }
}
BENCHMARK(BM_LoadSaveRoundTrip)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
