// Product base: loading both real built-in bases, and one search keystroke over both tables.
#include "core/files.h"
#include "foods/baseloader.h"
#include "foods/productsearch.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A data folder with a user base of 300 products and a few recipes.
struct BenchData {
    BenchData()
    {
        QStringList lines;
        for (int i = 0; i < 300; ++i)
            lines.append(QStringLiteral("Мой продукт %1 с сыром;10;5,5;20;165;;0;;;;;;").arg(i));
        kk::writeTextFile(dir.path() + QStringLiteral("/userbase.csv"), lines);
        for (int i = 0; i < 20; ++i)
            kk::writeTextFile(dir.path() + QStringLiteral("/recipes/Мой продукт %1 с сыром.txt").arg(i), {});
    }

    kk::LoadBaseOptions options() const
    {
        kk::LoadBaseOptions o;
        o.dataFolder = dir.path() + QLatin1Char('/');
        return o;
    }

    QTemporaryDir dir;
};

void BM_LoadBase(benchmark::State& state)
{
    const BenchData data;
    const kk::LoadBaseOptions options = data.options();
    kk::ProductBase base;
    for (auto _ : state) {
        const kk::LoadBaseResult r = kk::loadbase(base, options);
        benchmark::DoNotOptimize(r.builtinLines);
    }
    state.counters["rows"] = base.baseTable.rowCount() + base.userTable.rowCount();
}
BENCHMARK(BM_LoadBase)->Unit(benchmark::kMillisecond);

const QString kQueries[] = {QStringLiteral("мол"),        QStringLiteral("chi"),
                            QStringLiteral("сыр"),        QStringLiteral("гре"),
                            QStringLiteral("chicken br"), QStringLiteral("Гречка (ядрица) сухая")};

void BM_SearchKeystroke(benchmark::State& state)
{
    const BenchData data;
    kk::ProductBase base;
    kk::loadbase(base, data.options());
    // Fifty used products spread over the base table.
    for (int r = 1; r < base.baseTable.rowCount(); r += base.baseTable.rowCount() / 50)
        base.used.remember(base.baseTable.cell(r, 0), QStringLiteral("100"));
    const kk::SearchRequest request{kQueries[state.range(0)], QStringLiteral("308"), false};
    int found = 0;
    for (auto _ : state) {
        const kk::SearchResult r = kk::searchProducts(base, request);
        found = r.poisk.rowCount() - 1;
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(request.text.toStdString());
    state.counters["found"] = found;
}
BENCHMARK(BM_SearchKeystroke)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
