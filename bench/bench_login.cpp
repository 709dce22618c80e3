// Log-in of a profile with both built-in bases: settings, the day file and the product load.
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

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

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

// Keeps values in memory only. Every name is lower-cased before use, so "Key" and "key" read and
// write the same entry. A fresh store is empty, so value() returns a default QVariant until
// something is set.
class MemoryStore final : public kk::MachineStore {
public:
    bool contains(const QString& n) const override { return m_values.contains(n.toLower()); }
    QVariant value(const QString& n) const override { return m_values.value(n.toLower()); }
    void setValue(const QString& n, const QVariant& v) override { m_values.insert(n.toLower(), v); }
    void remove(const QString& n) override { m_values.remove(n.toLower()); }

private:
    QHash<QString, QVariant> m_values;
};

// Reads give an empty text, and writes of text or images are dropped.
class NullClipboard final : public kk::Clipboard {
public:
    QString text() const override { return {}; }
    void setText(const QString&) override {}
    void setImage(const QImage&) override {}
};

// Every GET returns a default-constructed HttpReply without touching the network.
class NullHttp final : public kk::HttpClient {
public:
    kk::HttpReply get(const QUrl&) override { return {}; }
};

// Preview does nothing, and saving a PDF always reports failure.
class NullPrinter final : public kk::Printer {
public:
    void preview(const kk::PrintTable&) override {}
    bool savePdf(const kk::PrintTable&, const QString&) override { return false; }
};

class NullSound final : public kk::SoundPlayer {
public:
    void play(const QString&) override {}
    void stop() override {}
};

// Every attempt to open a file, folder, address or calculator reports failure, and no calculator
// is reported as present.
class NullOpener final : public kk::Opener {
public:
    bool openFile(const QString&) override { return false; }
    bool openFolder(const QString&) override { return false; }
    bool openUrl(const QString&) override { return false; }
    bool hasCalculator() const override { return false; }
    bool openCalculator() override { return false; }
};

// Every path is reported as a fixed drive whose root is "/".
class FixedDrives final : public kk::DriveProbe {
public:
    kk::DriveType driveType(const QString&) const override { return kk::DriveType::Fixed; }
    QString rootOf(const QString&) const override { return QStringLiteral("/"); }
};

} // namespace

static void BM_LoginBothBases(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString data = dir.path() + QLatin1Char('/');
    QDir().mkpath(data + QStringLiteral("Оля"));
    // The day file is named for 5 December 2026 inside the profile's folder, which is the date the
    // login below asks for.
    QFile day(data + QStringLiteral("Оля/05.12.2026.txt"));
    day.open(QIODevice::WriteOnly);
    // Thirty entries with the hour 8 + i / 5, padded to two digits, so there are five entries for
    // each hour from 08:00 to 13:00. For example, i = 7 gives "09:00".
    for (int i = 0; i < 30; ++i)
        day.write(QStringLiteral("Гречка;150;18,9;4,95;85,65;462;55;8,5;47,1;%1:00;;;;;;100001;;\r\n")
                      .arg(8 + i / 5, 2, 10, QLatin1Char('0'))
                      .toUtf8());
    day.write("1%%\r\n");
    day.close();

    MemoryStore store;
    NullPrompts prompts;
    kk::SystemClock clock;
    NullClipboard clipboard;
    NullOpener opener;
    FixedDrives drives;
    NullHttp http;
    NullPrinter printer;
    NullSound sound;
    // The services are built once outside the loop, so only building the workspace and logging in
    // are timed.
    const kk::AppServices services{store, prompts, clock, clipboard, opener, drives, http, printer, sound};
    for (auto _ : state) {
        // A new Workspace is made in every iteration, so each login starts from an empty session.
        kk::Workspace ws(services);
        // The data folder and the list of profiles are set on the session before addProfileParts
        // and login are called.
        ws.mutableSession().dataFolder = data;
        ws.mutableSession().profiles = {QStringLiteral("Оля")};
        kk::addProfileParts(ws);
        const auto r = ws.login(QStringLiteral("Оля"), QString(), QDate(2026, 12, 5));
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_LoginBothBases)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // A QCoreApplication exists for the whole run, before any benchmark starts.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
