// The synchronisation document of three years of days (1,095 day files with eight entries,
// an activity and water each), written by the owner of a logged-in profile with both
// built-in bases, and as the floor the same files read by `cat`.
#include "core/platform/clipboard.h"
#include "core/platform/clock.h"
#include "core/platform/drives.h"
#include "core/platform/http.h"
#include "core/platform/machinestore.h"
#include "core/platform/opener.h"
#include "core/platform/printer.h"
#include "core/platform/prompts.h"
#include "core/platform/sound.h"
#include "core/session.h"
#include "session/workspace.h"
#include "support/dayfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Prompts are never shown. Confirmations and yes/no questions answer true, and file and folder
// choices come back empty.
class NullPrompts final : public kk::Prompts {
public:
    void message(const QString&) override {}
    void error(const QString&) override {}
    bool confirm(const QString&) override { return true; }
    bool askYesNo(const QString&) override { return true; }
    void balloon(QObject*, const QString&, const QString&, int) override {}
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
};

// An in-memory store whose names are lower-cased on every access, so names that differ only in
// case share one value.
class MemoryStore final : public kk::MachineStore {
public:
    bool contains(const QString& n) const override { return m_values.contains(n.toLower()); }
    QVariant value(const QString& n) const override { return m_values.value(n.toLower()); }
    void setValue(const QString& n, const QVariant& v) override { m_values.insert(n.toLower(), v); }
    void remove(const QString& n) override { m_values.remove(n.toLower()); }

private:
    QHash<QString, QVariant> m_values;
};

// Clipboard reads are empty and writes are dropped.
class NullClipboard final : public kk::Clipboard {
public:
    QString text() const override { return {}; }
    void setText(const QString&) override {}
    void setImage(const QImage&) override {}
};

// No request reaches the network, and each reply is default-constructed.
class NullHttp final : public kk::HttpClient {
public:
    kk::HttpReply get(const QUrl&) override { return {}; }
};

// Nothing is previewed, and saving a PDF reports failure.
class NullPrinter final : public kk::Printer {
public:
    void preview(const kk::PrintTable&) override {}
    bool savePdf(const kk::PrintTable&, const QString&) override { return false; }
};

// Sound calls do nothing.
class NullSound final : public kk::SoundPlayer {
public:
    void play(const QString&) override {}
    void stop() override {}
};

// Every open request fails, and no calculator is reported.
class NullOpener final : public kk::Opener {
public:
    bool openFile(const QString&) override { return false; }
    bool openFolder(const QString&) override { return false; }
    bool openUrl(const QString&) override { return false; }
    bool hasCalculator() const override { return false; }
    bool openCalculator() override { return false; }
};

// Every path counts as a fixed drive rooted at "/".
class FixedDrives final : public kk::DriveProbe {
public:
    kk::DriveType driveType(const QString&) const override { return kk::DriveType::Fixed; }
    QString rootOf(const QString&) const override { return QStringLiteral("/"); }
};

// 1,095 days is three years of 365 days. The document check below compares the total reported by
// writeDocument against this number.
constexpr int kDays = 1095;
const QDate kToday(2026, 12, 12);

// Three years of days of profile "Оля", written once per run; the folder has a trailing "/".
const QString& threeYears()
{
    // A static directory keeps the generated files for the whole run, so both benchmarks use one
    // copy that is written on the first call.
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString data = dir.path() + QLatin1Char('/');
        // A user activity file with one row is written in the data folder itself. Its name matches
        // the activity recorded on every day below.
        QFile burn(data + QStringLiteral("userburn.csv"));
        burn.open(QIODevice::WriteOnly);
        burn.write(QStringLiteral("Йога;3,5\r\n").toUtf8());
        burn.close();
        kk::test::DaySpec d;
        d.foods.clear();
        // One name for each of the eight foods of a day, with the same eight on every day.
        static const char* names[] = {"Гречка", "Овсянка", "Творог", "Яблоко",
                                      "Хлеб",   "Сыр",     "Кефир",  "Суп домашний"};
        for (int i = 0; i < 8; ++i)
            d.foods.append(QStringLiteral("%1;%2;12,5;7,25;30;250;;2,5;55;%3:00;;;;;;;;")
                               .arg(QString::fromUtf8(names[i]))
                               .arg(100 + i * 10)
                               .arg(8 + i, 2, 10, QLatin1Char('0')));
        d.activities = {QStringLiteral("Йога;30;105;вечер")};
        d.burned = QStringLiteral("105");
        // The same spec is reused for every day, and only the comment and the weight change
        // between days.
        for (int i = 0; i < kDays; ++i) {
            d.comment = QStringLiteral("день %1").arg(i);
            // A weight is set on every third day only. For example, i = 6 gives "76,5", and i = 7
            // leaves it empty.
            d.weight = i % 3 ? QString() : QStringLiteral("%1,5").arg(70 + i % 10);
            // Days go into the profile's own folder, starting at kToday and going back one day per
            // step.
            kk::test::putDay(data + QStringLiteral("Оля"), kToday.addDays(-i), d);
        }
        // The lambda returns the data folder itself, not the profile folder.
        return data;
    }();
    return folder;
}

} // namespace

static void BM_WriteDocumentThreeYears(benchmark::State& state)
{
    const QString data = threeYears();
    MemoryStore store;
    NullPrompts prompts;
    kk::SystemClock clock;
    NullClipboard clipboard;
    NullOpener opener;
    FixedDrives drives;
    NullHttp http;
    NullPrinter printer;
    NullSound sound;
    const kk::AppServices services{store, prompts, clock, clipboard, opener, drives, http, printer, sound};
    // The workspace is built and logged in once, outside the loop, so only writeDocument is timed.
    kk::Workspace ws(services);
    ws.mutableSession().dataFolder = data;
    ws.mutableSession().profiles = {QStringLiteral("Оля")};
    kk::addProfileParts(ws);
    ws.login(QStringLiteral("Оля"), QString(), kToday);
    const QString path = data + QStringLiteral("data/sync.xml");
    for (auto _ : state) {
        int days = 0;
        // The progress callback keeps the last total it receives and always returns true.
        const kk::OpResult r = ws.sync().writeDocument(path, 0, [&days](int, int total) {
            days = total;
            return true;
        });
        // The run counts as an error if writeDocument reports failure or if the last total it
        // reported is not 1,095 days.
        if (!r.ok || days != kDays)
            state.SkipWithError("the document was not written with every day");
    }
    // The byte counter is the size of the file written by the last iteration.
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_WriteDocumentThreeYears)->Unit(benchmark::kMillisecond);

// The floor: the operating system reading the same day files and nothing else.
static void BM_CatThreeYears(benchmark::State& state)
{
    // The closing quote comes right after the profile name, so *.txt stays outside the quotes and
    // the shell expands it into every day file in the folder.
    const QByteArray command =
        (QStringLiteral("cat '") + threeYears() + QStringLiteral("Оля'/*.txt > /dev/null")).toLocal8Bit();
    for (auto _ : state)
        if (std::system(command.constData()) != 0)
            state.SkipWithError("cat failed");
}
BENCHMARK(BM_CatThreeYears)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // A QCoreApplication exists for the whole run before any benchmark starts.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
