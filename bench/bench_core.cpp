// Settings file: building the 98 lines and reading them back.
#include "core/profilesettings.h"
#include "core/text.h"

#include <benchmark/benchmark.h>

// The benchmark times one full cycle: the settings are turned into lines, and those lines are
// parsed into a new object.
static void BM_SettingsRoundTrip(benchmark::State& state)
{
    kk::ProfileSettings s;
    s.personName = QStringLiteral("Анна");
    // The password field holds what scramblePassword returns, not the plain text.
    s.password = kk::scramblePassword(QStringLiteral("секрет"));
    for (auto _ : state) {
        const QStringList lines = s.toLines();
        kk::ProfileSettings back;
        // A fresh object is made in each iteration. Passing the parse result to DoNotOptimize
        // keeps the call from being optimised away.
        benchmark::DoNotOptimize(kk::readSettingsLines(lines, back, false));
    }
}
BENCHMARK(BM_SettingsRoundTrip);

static void BM_TruncDigits(benchmark::State& state)
{
    double x = 12.3456;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kk::truncDigits(2, x));
        // Moving x a little in each iteration means the compiler never sees a constant input that
        // it could fold.
        x += 0.001;
    }
}
BENCHMARK(BM_TruncDigits);

BENCHMARK_MAIN();
