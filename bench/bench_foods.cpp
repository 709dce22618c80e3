// Product base: loading both real built-in bases beside the floor of reading, splitting and
// sorting the same lines with plain QString, and one search keystroke over both tables.
#include "core/files.h"
#include "foods/baseloader.h"
#include "foods/productsearch.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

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

// The floor of the load: the lines of both built-in bases as plain UTF-8 text, read into
// QStrings, split into fields and sorted by character codes.
void BM_LoadBaseFloor(benchmark::State& state)
{
    QByteArray text;
    for (const QString& name : {QStringLiteral("ru_base"), QStringLiteral("en_base")})
        for (const QString& line : kk::readBuiltinBase(name))
            text += line.toUtf8() + '\n';
    qsizetype fields = 0;
    for (auto _ : state) {
        QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QList<QStringList> rows;
        rows.reserve(lines.size());
        for (const QString& line : std::as_const(lines))
            rows.append(line.split(QLatin1Char(';')));
        std::sort(lines.begin(), lines.end());
        fields = rows.size() * rows.constFirst().size();
        benchmark::DoNotOptimize(fields);
        benchmark::DoNotOptimize(lines.constFirst());
    }
    state.counters["lines"] = static_cast<double>(text.count('\n'));
}
BENCHMARK(BM_LoadBaseFloor)->Unit(benchmark::kMillisecond);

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

// Prints the results as usual and keeps the times of the load and of its floor.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // With repetitions the median stands for the benchmark.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median) {
                Times& t = times[run.run_name.function_name];
                if (median || !t.median)
                    t = Times{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), median};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    struct Times {
        double real = 0;
        double cpu = 0;
        bool median = false;
    };
    std::map<std::string, Times> times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto load = reporter.times.find("BM_LoadBase");
    const auto floor = reporter.times.find("BM_LoadBaseFloor");
    if (load != reporter.times.end() && floor != reporter.times.end() && floor->second.real > 0 &&
        floor->second.cpu > 0)
        std::printf("loadbase / floor: %.2fx wall (%.1f / %.1f ms), %.2fx CPU (%.1f / %.1f ms)\n",
                    load->second.real / floor->second.real, load->second.real, floor->second.real,
                    load->second.cpu / floor->second.cpu, load->second.cpu, floor->second.cpu);
    return 0;
}
