// mavo-kk-cli run as a user runs it: the real executable on throw-away data folders.
#include "core/instancestate.h"
#include "core/profilesettings.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <QTimer>

using namespace kk;
using namespace kk::test;
using namespace Qt::StringLiterals;

namespace {

// The profile whose empty folder init makes in the data folder of every test.
const QString kProfile = QStringLiteral("Тест");
// Passing this as the data folder makes cli() leave out --data-dir, so the executable reads
// "userdata" from its store under the test's config folder.
const QString kStoreFolder = QStringLiteral("store"); // cli(): no --data-dir, the machine store's
const QString kBuckwheat = QStringLiteral("Гречка (ядрица) сухая"); // 308 kcal per 100 g

// status stays -1 when the run was killed after the 60 s limit or ended in a crash, so neither can
// pass for exit code 0 or 1.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Every file below `root` with its bytes, by path relative to it.
QMap<QString, QByteArray> tree(const QString& root)
{
    // Keys are paths relative to the root, and hidden and system files are included. Two snapshots
    // compare equal only if no file was added, removed or changed. A file that cannot be opened is
    // recorded with empty bytes.
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files.insert(QDir(root).relativeFilePath(path), f.readAll());
    }
    return files;
}

// The day files ("dd.mm.yyyy.txt") of a profile folder.
QMap<QString, QByteArray> dayFiles(const QString& folder)
{
    // The pattern is anchored and the keys are relative paths, so files in subfolders
    // ("sub/01.12.2026.txt") never match. Only day files directly in the folder count.
    QMap<QString, QByteArray> days;
    const QMap<QString, QByteArray> all = tree(folder);
    for (auto it = all.begin(); it != all.end(); ++it)
        if (QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}\\.txt$")).match(it.key()).hasMatch())
            days.insert(it.key(), it.value());
    return days;
}

} // namespace

// Each test function, and each data row, gets a fresh data folder holding one empty profile and a
// separate tree for HOME, TMPDIR and config. cli() runs the real executable against both.
class TestCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void helpOfEveryCommand_data();
    void helpOfEveryCommand();
    void usageErrorsExit2_data();
    void usageErrorsExit2();
    void eatThenDayShowsEntryAndMealTotal();
    void waterGoesToTheWaterLog();
    void unknownProductExits1WithCloseNames();
    void searchPutsTheProfilesEatenProductsFirst();
    void missingThingsExit1_data();
    void missingThingsExit1();
    void profilesSortAsNames();
    void dataFolderOfTheMachineStoreStaysAsItIs();
    void passwordOpensTheProfile_data();
    void passwordOpensTheProfile();
    void exportThenImportGivesTheSameDays();
    void hostileTransferFileWritesNothingOutsideTheProfile();
    void transferFileOfAnotherProfileIsRefused();
    void writesRefusedWhileTheProgramHoldsTheProfile_data();
    void writesRefusedWhileTheProgramHoldsTheProfile();
    void csvOutThenInCopiesTheMeals();
    void statsAndReportsReadTheDays();
    void checkFindsADamagedDayFileAndChangesNothing();

private:
    Run cli(const QStringList& args, const QString& dataFolder = {});
    QString data() const { return m_data->folder(); }
    // Ends in "/", so file names such as "01.12.2026.txt" are appended directly.
    QString profileFolder() const { return m_data->path(kProfile + QLatin1Char('/')); }
    // A new profile: its folder and nothing else, as the program leaves it before the
    // first save; every setting starts from the defaults.
    void newProfile(const QString& dataFolder, const QString& name = kProfile) const;

    // The data folder handed to every run as --data-dir unless a test names another.
    std::unique_ptr<TempData> m_data;
    std::unique_ptr<TempData> m_env; // HOME, TMPDIR (the program's socket), config
    QString m_envPassword;           // MAVO_KK_PASSWORD of the runs; unset when empty
};

// QTest calls this before every test function and every data row, so no run sees files left by
// another. "tmp" must exist because it is the TMPDIR where the socket is looked for.
void TestCli::init()
{
    m_data = std::make_unique<TempData>();
    m_env = std::make_unique<TempData>();
    m_envPassword.clear();
    QDir().mkpath(m_env->path(QStringLiteral("tmp")));
    QDir().mkpath(m_env->path(QStringLiteral("home")));
    newProfile(data());
}

// Dropping the two trees deletes every file the runs wrote.
void TestCli::cleanup()
{
    m_data.reset();
    m_env.reset();
}

// The data folder must end in a separator, because the name is appended directly. A failing
// QVERIFY here returns only from this helper, not from the calling test.
void TestCli::newProfile(const QString& dataFolder, const QString& name) const
{
    QVERIFY(QDir().mkpath(dataFolder + name));
}

// Returns the exit code with stdout and stderr decoded as UTF-8. HOME, config, data and TMPDIR all
// point into the test's own tree, so the user's real settings and socket are never read.
Run TestCli::cli(const QStringList& args, const QString& dataFolder)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_env->path(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_env->path(QStringLiteral("home/.config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_env->path(QStringLiteral("home/.local/share")));
    env.insert(QStringLiteral("TMPDIR"), m_env->path(QStringLiteral("tmp")));
    // A password inherited from the shell running the tests is removed, so only m_envPassword can
    // reach the executable.
    env.remove(QStringLiteral("MAVO_KK_PASSWORD"));
    if (!m_envPassword.isEmpty())
        env.insert(QStringLiteral("MAVO_KK_PASSWORD"), m_envPassword);
    p.setProcessEnvironment(env);
    QStringList all = args;
    // By default the call becomes "--data-dir <data> <args>"; an explicit folder replaces <data>,
    // and kStoreFolder adds no option at all.
    if (dataFolder != kStoreFolder)
        all = QStringList{QStringLiteral("--data-dir"), dataFolder.isEmpty() ? data() : dataFolder} + args;
    // The event loop runs meanwhile: a local server of the test answers the command.
    QEventLoop loop;
    // The loop ends on exit, on a start error, or after 60 s, whichever comes first.
    connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    p.start(QStringLiteral(KK_CLI_BINARY), all);
    // If the start failed at once the loop is skipped, since nothing would ever quit it before the
    // timeout.
    if (p.state() != QProcess::NotRunning)
        loop.exec();
    Run r;
    // Still running after the loop means the 60 s limit was hit: the process is killed and an
    // empty Run with status -1 is returned.
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// One row per command. The general help and each command's own help must both know it.
void TestCli::helpOfEveryCommand_data()
{
    QTest::addColumn<QString>("command");
    for (const char* c : {"profiles", "search", "day", "eat", "stats", "export", "import", "sync-xml", "csv",
                          "report", "check"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestCli::helpOfEveryCommand()
{
    QFETCH(QString, command);
    const Run general = cli({QStringLiteral("--help")});
    QCOMPARE(general.status, 0);
    // The command must appear indented by two spaces and followed by a space, as a line of the
    // command list, not merely inside some other word.
    QVERIFY2(general.out.contains(QStringLiteral("  ") + command + QLatin1Char(' ')),
             qPrintable(general.out));

    // Asking for help must not touch the data folder; the tree is compared after both runs.
    const QMap<QString, QByteArray> before = tree(data());
    for (const QString& help : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const Run r = cli({command, help});
        QCOMPARE(r.status, 0);
        // Each command's help begins with the fixed usage text followed by that command's name.
        QVERIFY2(r.out.startsWith(QStringLiteral("Использование: mavo-kk-cli [общие параметры] ") + command),
                 qPrintable(r.out));
        QVERIFY(r.err.isEmpty());
    }
    QCOMPARE(tree(data()), before);
}

// Each row holds arguments that must be rejected before anything runs, and the text the single
// error line must contain.
void TestCli::usageErrorsExit2_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("named"); // what the one error line names
    const QString p = kProfile;
    const QString buck = kBuckwheat;
    // With no command the error names the КОМАНДА placeholder of the usage.
    QTest::newRow("no command") << QStringList{} << u"КОМАНДА"_s;
    QTest::newRow("unknown command") << QStringList{u"drink"_s} << u"drink"_s;
    QTest::newRow("unknown option") << QStringList{u"day"_s, p, u"--total"_s} << u"total"_s;
    QTest::newRow("eat without grams") << QStringList{u"eat"_s, p, buck} << u"ГРАММ"_s;
    QTest::newRow("too many arguments")
        << QStringList{u"day"_s, p, u"01.12.2026"_s, u"02.12.2026"_s} << u"ДАТА"_s;
    QTest::newRow("grams 0") << QStringList{u"eat"_s, p, buck, u"0"_s} << u"«0»"_s;
    // "--" lets "-5" through as an argument, so it is refused as a weight and not as an unknown
    // option.
    QTest::newRow("grams negative") << QStringList{u"eat"_s, p, buck, u"--"_s, u"-5"_s} << u"«-5»"_s;
    QTest::newRow("grams letters") << QStringList{u"eat"_s, p, buck, u"сто"_s} << u"«сто»"_s;
    // 12345678901234567890 is larger than a signed 64-bit integer can hold; it must be refused,
    // not wrapped.
    QTest::newRow("grams 20 digits") << QStringList{u"eat"_s, p, buck, u"12345678901234567890"_s}
                                     << u"12345678901234567890"_s;
    // The comma is the decimal separator here; three decimal places are rejected.
    QTest::newRow("grams three decimals") << QStringList{u"eat"_s, p, buck, u"10,125"_s} << u"10,125"_s;
    QTest::newRow("time 25:00") << QStringList{u"eat"_s, p, buck, u"100"_s, u"--time"_s, u"25:00"_s}
                                << u"25:00"_s;
    QTest::newRow("time letters") << QStringList{u"eat"_s, p, buck, u"100"_s, u"--time"_s, u"обед"_s}
                                  << u"обед"_s;
    QTest::newRow("date 32nd") << QStringList{u"day"_s, p, u"32.01.2026"_s} << u"32.01.2026"_s;
    // Only dd.mm.yyyy dates are accepted; ISO dates are refused.
    QTest::newRow("date ISO") << QStringList{u"day"_s, p, u"2026-01-01"_s} << u"2026-01-01"_s;
    QTest::newRow("date 20 digits") << QStringList{u"eat"_s, p,           buck,
                                                   u"100"_s, u"--date"_s, u"12345678901234567890"_s}
                                    << u"12345678901234567890"_s;
    // "гре" has the three letters a query needs, so here the error must be about the limit alone.
    QTest::newRow("limit 0") << QStringList{u"search"_s, u"гре"_s, u"--limit"_s, u"0"_s} << u"--limit"_s;
    QTest::newRow("limit 20 digits") << QStringList{u"search"_s, u"гре"_s, u"--limit"_s,
                                                    u"12345678901234567890"_s}
                                     << u"--limit"_s;
    QTest::newRow("days negative") << QStringList{u"stats"_s, p, u"--days=-3"_s} << u"--days"_s;
    QTest::newRow("days letters") << QStringList{u"stats"_s, p, u"--days"_s, u"x"_s} << u"--days"_s;
    // --days cannot be combined with explicit dates.
    QTest::newRow("days with dates") << QStringList{u"stats"_s, p,           u"--days"_s,
                                                    u"7"_s,     u"--from"_s, u"01.12.2026"_s}
                                     << u"--days"_s;
    QTest::newRow("from after to") << QStringList{u"stats"_s,      p,         u"--from"_s,
                                                  u"02.12.2026"_s, u"--to"_s, u"01.12.2026"_s}
                                   << u"--from"_s;
    // Two letters are too short a query; three are accepted elsewhere in this table.
    QTest::newRow("two-letter query") << QStringList{u"search"_s, u"гр"_s} << u"ЗАПРОС"_s;
    QTest::newRow("csv without direction") << QStringList{u"csv"_s, p, u"01.12.2026"_s} << u"--out"_s;
    QTest::newRow("csv both directions")
        << QStringList{u"csv"_s, p, u"01.12.2026"_s, u"--out"_s, u"a"_s, u"--in"_s, u"b"_s} << u"--out"_s;
    QTest::newRow("report both kinds")
        << QStringList{u"report"_s, p, u"01.12.2026"_s, u"--forum"_s, u"--html"_s} << u"--forum"_s;
    QTest::newRow("sync-xml without direction") << QStringList{u"sync-xml"_s, p} << u"--in"_s;
    // A profile name with a slash is a usage error (exit 2), not a missing profile (exit 1).
    QTest::newRow("profile name with slash") << QStringList{u"day"_s, u"../"_s + p} << u"../"_s + p;
}

// Every row must exit 2, print nothing on stdout, print exactly one newline-terminated line on
// stderr, and leave the data folder as it was.
void TestCli::usageErrorsExit2()
{
    QFETCH(QStringList, args);
    QFETCH(QString, named);
    const QMap<QString, QByteArray> before = tree(data());
    const Run r = cli(args);
    QCOMPARE(r.status, 2);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(r.err.contains(named), qPrintable(r.err));
    QCOMPARE(tree(data()), before);
}

void TestCli::eatThenDayShowsEntryAndMealTotal()
{
    const Run eat =
        cli({QStringLiteral("eat"), kProfile, kBuckwheat, QStringLiteral("150"), QStringLiteral("--time"),
             QStringLiteral("08:30"), QStringLiteral("--date"), QStringLiteral("01.12.2026")});
    QCOMPARE(eat.status, 0);
    QVERIFY2(eat.err.isEmpty(), qPrintable(eat.err));
    // The meal goes to a day file named after the date.
    QVERIFY(QFile::exists(profileFolder() + QStringLiteral("01.12.2026.txt")));
    // The profile is saved as the window saves it: the time of the last meal is kept.
    QFile settings(profileFolder() + QStringLiteral("settings.ini"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    // settings.ini is split on CRLF. value() returns an empty string past the end, so a short file
    // fails with an empty message instead of crashing.
    const QStringList stored = QString::fromUtf8(settings.readAll()).split(QStringLiteral("\r\n"));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d")).match(stored.value(68)).hasMatch(),
             qPrintable(stored.value(68)));

    const Run day = cli({QStringLiteral("day"), kProfile, QStringLiteral("01.12.2026")});
    QCOMPARE(day.status, 0);
    // SkipEmptyParts drops the empty piece after the final newline.
    const QStringList lines = day.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header, the entry, its meal's subtotal and the day's total.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("Время;")));
    const QStringList entry = lines.at(1).split(QLatin1Char(';'));
    // The first three fields are time, product and grams, exactly as given to eat.
    QCOMPARE(entry.mid(0, 3), (QStringList{QStringLiteral("08:30"), kBuckwheat, QStringLiteral("150")}));
    // Field 6 holds the energy: 150 g × 308 kcal / 100 g = 462.
    QCOMPARE(entry.at(6), QStringLiteral("462"));
    const QStringList meal = lines.at(2).split(QLatin1Char(';'));
    // The subtotal row has an empty time field, so it cannot be taken for an entry.
    QCOMPARE(meal.at(0), QString());
    QVERIFY2(meal.at(1).contains(QStringLiteral("Итого за 1-й прием пищи")), qPrintable(lines.at(2)));
    QCOMPARE(meal.at(6), QStringLiteral("462"));
    QVERIFY(lines.at(3).contains(QStringLiteral("Итого за день")));

    const Run totals =
        cli({QStringLiteral("day"), kProfile, QStringLiteral("01.12.2026"), QStringLiteral("--totals")});
    QCOMPARE(totals.status, 0);
    // MultilineOption lets ^ and $ match at each line, so the Ккал row must read 462 followed by
    // two integers.
    QVERIFY2(totals.out.contains(QRegularExpression(QStringLiteral("^Ккал;462;\\d+;\\d+$"),
                                                    QRegularExpression::MultilineOption)),
             qPrintable(totals.out));
    // Another day stays empty.
    const Run other =
        cli({QStringLiteral("day"), kProfile, QStringLiteral("02.12.2026"), QStringLiteral("--totals")});
    // The leading "\n" makes the Ккал row of the empty day be matched as a row of its own, with
    // energy 0.
    QVERIFY(other.out.contains(QStringLiteral("\nКкал;0;")));
}

void TestCli::waterGoesToTheWaterLog()
{
    const Run r = cli({QStringLiteral("eat"), kProfile, QStringLiteral("Вода"), QStringLiteral("250"),
                       QStringLiteral("--time"), QStringLiteral("10:15"), QStringLiteral("--date"),
                       QStringLiteral("01.12.2026")});
    QCOMPARE(r.status, 0);
    const Run day = cli({QStringLiteral("day"), kProfile, QStringLiteral("01.12.2026")});
    // Water also appears as an ordinary entry of the day.
    QVERIFY2(day.out.contains(QStringLiteral("\n10:15;Вода;250;")), qPrintable(day.out));
    // The water counter's own section holds the glass as well.
    QFile file(profileFolder() + QStringLiteral("01.12.2026.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    // The water row in the file is accepted with or without a trailing semicolon.
    QVERIFY2(lines.contains(QStringLiteral("10:15;250;")) || lines.contains(QStringLiteral("10:15;250")),
             qPrintable(lines.join(QLatin1Char('|'))));
}

// An inexact name is not guessed. The run exits 1 with one line naming both the given text and the
// close product, and writes nothing.
void TestCli::unknownProductExits1WithCloseNames()
{
    const QMap<QString, QByteArray> before = tree(data());
    const Run r =
        cli({QStringLiteral("eat"), kProfile, QStringLiteral("Гречка ядрица"), QStringLiteral("100")});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(r.err.contains(QStringLiteral("Гречка ядрица")) && r.err.contains(kBuckwheat),
             qPrintable(r.err));
    QCOMPARE(tree(data()), before);
}

void TestCli::searchPutsTheProfilesEatenProductsFirst()
{
    const QString green = QStringLiteral("Гречка зелёная отварная");
    // Keeps the first and last fields of each result line: the name and the list it came from
    // ("общая" or "недавние").
    const auto names = [](const Run& r) {
        QStringList out;
        for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            out << line.section(QLatin1Char(';'), 0, 0) + QLatin1Char(';') +
                       line.section(QLatin1Char(';'), -1);
        return out;
    };
    const Run before =
        cli({QStringLiteral("search"), QStringLiteral("гречка"), QStringLiteral("--profile"), kProfile});
    QCOMPARE(before.status, 0);
    // More than two hits, so the limit of two below really cuts the list.
    QVERIFY(names(before).size() > 2);
    // Before the meal the green buckwheat is not the first hit.
    QVERIFY(names(before).first() != green + QStringLiteral(";общая"));

    QCOMPARE(cli({QStringLiteral("eat"), kProfile, green, QStringLiteral("200"), QStringLiteral("--date"),
                  QStringLiteral("01.12.2026")})
                 .status,
             0);
    const Run after = cli({QStringLiteral("search"), QStringLiteral("гречка"), QStringLiteral("--profile"),
                           kProfile, QStringLiteral("--limit"), QStringLiteral("2")});
    QCOMPARE(after.status, 0);
    QCOMPARE(names(after).size(), 2);
    // After one meal it moves to the top for this profile, still labelled as a general-base
    // product.
    QCOMPARE(names(after).first(), green + QStringLiteral(";общая"));
    // The same search of another profile, or of none, knows nothing of it.
    QCOMPARE(names(cli({QStringLiteral("search"), QStringLiteral("гречка")})), names(before));
    // An empty query with a profile lists only the products it has eaten, labelled "недавние".
    const Run used = cli({QStringLiteral("search"), QString(), QStringLiteral("--profile"), kProfile});
    QCOMPARE(names(used), QStringList{green + QStringLiteral(";недавние")});
}

// Each row names something that is absent, and the text the error must mention.
void TestCli::missingThingsExit1_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("named");
    QTest::newRow("no such profile") << QStringList{u"day"_s, u"Никто"_s} << u"Никто"_s;
    QTest::newRow("no such data folder")
        << QStringList{u"--data-dir"_s, u"/nonexistent/kk"_s, u"profiles"_s} << u"/nonexistent/kk"_s;
    QTest::newRow("no file to import")
        << QStringList{u"import"_s, kProfile, u"/nonexistent/t.txt"_s} << u"t.txt"_s;
    QTest::newRow("no csv to read") << QStringList{u"csv"_s, kProfile, u"01.12.2026"_s, u"--in"_s,
                                                   u"/nonexistent/d.csv"_s}
                                    << u"d.csv"_s;
    // A report of a day with no entries is a failure, naming the date.
    QTest::newRow("empty day report")
        << QStringList{u"report"_s, kProfile, u"01.12.2026"_s, u"--forum"_s} << u"01.12.2026"_s;
    // The CSV of an empty day must fail without creating its output file, which is checked after
    // the run.
    QTest::newRow("empty day csv") << QStringList{u"csv"_s, kProfile, u"01.12.2026"_s, u"--out"_s,
                                                  u"/tmp/never.csv"_s}
                                   << u"01.12.2026"_s;
}

// Missing things exit 1, the error names them, and the data folder stays unchanged.
void TestCli::missingThingsExit1()
{
    QFETCH(QStringList, args);
    QFETCH(QString, named);
    const QMap<QString, QByteArray> before = tree(data());
    const Run r = cli(args);
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(named), qPrintable(r.err));
    QCOMPARE(tree(data()), before);
    // The output path is absolute, outside the test tree, so it is checked directly.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/never.csv")));
}

// Ё (U+0401) comes before А (U+0410) in code points, and lower-case "яна" would sort after all
// upper-case names in any case. The expected order is alphabetical and ignores case.
void TestCli::profilesSortAsNames()
{
    for (const QString& name :
         {QStringLiteral("яна"), QStringLiteral("Ёлка"), QStringLiteral("Анна"), QStringLiteral("Жанна")})
        newProfile(data(), name);
    // The shared "data" folder sits beside the profiles but must not be listed as one.
    QDir().mkpath(data() + QStringLiteral("data")); // the shared folder is no profile
    const Run r = cli({QStringLiteral("profiles")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QStringLiteral("Анна\nЁлка\nЖанна\nТест\nяна\n"));
}

// Without --data-dir the folder is the program's ("userdata" of its machine store), and a
// command leaves the store as the program left it: the program opens the same profile next.
void TestCli::dataFolderOfTheMachineStoreStaysAsItIs()
{
    // The store lies under XDG_CONFIG_HOME, which cli() points at home/.config.
    const QString conf = QStringLiteral("home/.config/mavo-soft/mavo kk.conf");
    // The store names another profile as the last one; a command on Тест must not replace it.
    const QByteArray store = "[General]\nuserdata=" + data().toUtf8() + "\nprofile=Другой\n";
    m_env->put(conf, store);
    // kStoreFolder makes the run find the data folder through the store's "userdata" only.
    const Run list = cli({QStringLiteral("profiles")}, kStoreFolder);
    QCOMPARE(list.status, 0);
    // Only folders that exist are listed; Другой is named in the store but has no folder.
    QCOMPARE(list.out, kProfile + QLatin1Char('\n'));
    QCOMPARE(cli({QStringLiteral("eat"), kProfile, kBuckwheat, QStringLiteral("50")}, kStoreFolder).status,
             0);
    // The meal lands in the folder named by the store, as one new day file.
    QCOMPARE(dayFiles(profileFolder()).size(), 1);
    // The store's bytes must be exactly as written, so the program opens the same profile next
    // time.
    QCOMPARE(m_env->bytes(conf), store);
}

// Each row gives the command-line option, the environment value (empty means unset) and the
// expected exit code.
void TestCli::passwordOpensTheProfile_data()
{
    QTest::addColumn<QStringList>("option");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<int>("status");
    QTest::newRow("none") << QStringList{} << QString() << 1;
    QTest::newRow("wrong") << QStringList{u"--password"_s, u"тайна"_s} << QString() << 1;
    QTest::newRow("right") << QStringList{u"--password"_s, u"секрет"_s} << QString() << 0;
    QTest::newRow("right, from the environment") << QStringList{} << u"секрет"_s << 0;
    // A wrong option with the right environment fails: the option is used and the environment is
    // not tried.
    QTest::newRow("the option before the environment")
        << QStringList{u"--password"_s, u"тайна"_s} << u"секрет"_s << 1;
}

void TestCli::passwordOpensTheProfile()
{
    QFETCH(QStringList, option);
    QFETCH(QString, environment);
    QFETCH(int, status);
    // The profile is given a scrambled password and saved before the runs.
    ProfileSettings s;
    s.password = scramblePassword(QStringLiteral("секрет"));
    savesettings(profileFolder(), s, ColumnWidths());
    m_envPassword = environment;
    const QMap<QString, QByteArray> before = tree(data());
    // Both a reading command and a writing command must give the row's exit code.
    for (const QStringList& command : {QStringList{u"day"_s, kProfile, u"--totals"_s},
                                       QStringList{u"eat"_s, kProfile, kBuckwheat, u"50"_s}}) {
        const Run r = cli(option + command);
        QCOMPARE(r.status, status);
        // A refusal must tell the user about --password.
        if (status == 1)
            QVERIFY2(r.err.contains(QStringLiteral("--password")), qPrintable(r.err));
    }
    // When refused, neither command may have changed any file.
    if (status == 1)
        QCOMPARE(tree(data()), before);
}

void TestCli::exportThenImportGivesTheSameDays()
{
    // Two days, each with one 80 g meal at 09:00.
    for (const QString& date : {QStringLiteral("01.12.2026"), QStringLiteral("02.12.2026")})
        QCOMPARE(cli({QStringLiteral("eat"), kProfile, kBuckwheat, QStringLiteral("80"),
                      QStringLiteral("--date"), date, QStringLiteral("--time"), QStringLiteral("09:00")})
                     .status,
                 0);
    const QString file = m_env->path(QStringLiteral("transfer.txt"));
    QCOMPARE(cli({QStringLiteral("export"), kProfile, file}).status, 0);

    // The second data folder gets no profile folder beforehand, so import must create Тест there.
    TempData second;
    const Run r = cli({QStringLiteral("import"), kProfile, file}, second.folder());
    QCOMPARE(r.status, 0);
    const QMap<QString, QByteArray> days = dayFiles(profileFolder());
    QCOMPARE(days.size(), 2);
    // The imported day files must be byte for byte the ones exported.
    QCOMPARE(dayFiles(second.path(kProfile + QLatin1Char('/'))), days);
    // The imported day reads back as the exported one.
    QCOMPARE(cli({QStringLiteral("day"), kProfile, QStringLiteral("02.12.2026")}, second.folder()).out,
             cli({QStringLiteral("day"), kProfile, QStringLiteral("02.12.2026")}).out);
}

void TestCli::hostileTransferFileWritesNothingOutsideTheProfile()
{
    // The data folder lies two levels down in the temp tree, so "../.." stays inside it.
    TempData root;
    const QString dataFolder = root.path(QStringLiteral("a/b/"));
    newProfile(dataFolder);
    // The header names Тест, the profile being imported into, so only the sections can cause a
    // refusal.
    QStringList lines{QStringLiteral("[DATE=01.12.2026. Профиль: Тест]")};
    // Section names that climb out with "..", an absolute path, backslashes, names through
    // subfolders, and other section kinds. The last one is a legal day file.
    const QStringList markers{QStringLiteral("[FILE=../evil.txt]"),
                              QStringLiteral("[FILE=../../evil.txt]"),
                              QStringLiteral("[FILE=..]"),
                              QStringLiteral("[FILE=/tmp/evil.txt]"),
                              QStringLiteral("[FILE=sub/../../evil.ini]"),
                              QStringLiteral("[TRN2TXT=../../../evil.txt]"),
                              QStringLiteral("[TRN2CSV=..\\..\\evil.csv]"),
                              QStringLiteral("[TEMPCSV=../../evil.csv]"),
                              QStringLiteral("[DATA=../evil.csv]"),
                              QStringLiteral("[DATA=../Тест/settings.ini]"),
                              QStringLiteral("[FILE=01.12.2026.txt]")};
    for (const QString& marker : markers)
        lines << marker << QStringLiteral("злой текст");
    const QString file = m_env->path(QStringLiteral("hostile.txt"));
    m_env->put(QStringLiteral("hostile.txt"), lines.join(QStringLiteral("\r\n")).toUtf8());

    // The snapshot covers the whole root, so a file written above the data folder shows up.
    const QMap<QString, QByteArray> before = tree(root.folder());
    const Run r = cli({QStringLiteral("import"), kProfile, file}, dataFolder);
    // The import is refused with exit 1, and the error names the first bad section.
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("../evil.txt")), qPrintable(r.err));
    const QMap<QString, QByteArray> after = tree(root.folder());
    for (auto it = after.begin(); it != after.end(); ++it) {
        // Unchanged files are skipped; any new or changed file must be inside the profile folder
        // or be the backup in the shared folder.
        if (before.value(it.key()) == it.value() && before.contains(it.key()))
            continue;
        // Only the profile's own folder and its backup in the shared folder changed.
        QVERIFY2(it.key().startsWith(QStringLiteral("a/b/Тест/")) ||
                     it.key() == QStringLiteral("a/b/data/test.bak"),
                 qPrintable(it.key()));
    }
    // Despite the refusal, the legal day section was written into the profile.
    QVERIFY(after.contains(QStringLiteral("a/b/Тест/01.12.2026.txt")));
    // The absolute-path section must not have created a file in /tmp.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/evil.txt")));
}

void TestCli::transferFileOfAnotherProfileIsRefused()
{
    // The other profile exists, so the refusal cannot come from an unknown name.
    newProfile(data(), QStringLiteral("Другой"));
    m_env->put(
        QStringLiteral("other.txt"),
        QStringLiteral("[DATE=01.12.2026. Профиль: Другой]\r\n[FILE=01.12.2026.txt]\r\nтекст\r\n").toUtf8());
    const QMap<QString, QByteArray> before = tree(data());
    const Run r = cli({QStringLiteral("import"), kProfile, m_env->path(QStringLiteral("other.txt"))});
    QCOMPARE(r.status, 1);
    // The error names the profile the file belongs to, and nothing is written.
    QVERIFY2(r.err.contains(QStringLiteral("Другой")), qPrintable(r.err));
    QCOMPARE(tree(data()), before);
}

// Each row gives the running program's answer to STATE and the exit code eat must give.
void TestCli::writesRefusedWhileTheProgramHoldsTheProfile_data()
{
    QTest::addColumn<QString>("state"); // what the running program answers
    QTest::addColumn<int>("eatStatus");
    // Only the profile being written, when open in the program, blocks the write.
    QTest::newRow("this profile open") << u"OPEN Тест"_s << 1;
    QTest::newRow("another profile open") << u"OPEN Другой"_s << 0;
    QTest::newRow("choosing a profile") << u"SELECTING"_s << 0;
}

void TestCli::writesRefusedWhileTheProgramHoldsTheProfile()
{
    QFETCH(QString, state);
    QFETCH(int, eatStatus);
    // The program's socket where the command looks for it: the user's temporary folder.
    QLocalServer server;
    // The socket name joins the TMPDIR that cli() sets with instanceServerName().
    QVERIFY(server.listen(m_env->path(QStringLiteral("tmp/")) + instanceServerName()));
    int asked = 0;
    // Each connection answers every "STATE" line with the row's state followed by a newline.
    connect(&server, &QLocalServer::newConnection, &server, [&] {
        while (QLocalSocket* s = server.nextPendingConnection()) {
            // Lines are read in a loop because one readyRead may bring several, or only part of
            // one.
            connect(s, &QLocalSocket::readyRead, s, [&, s] {
                while (s->canReadLine())
                    if (s->readLine().trimmed() == "STATE") {
                        ++asked;
                        s->write(state.toUtf8() + '\n');
                        s->flush();
                    }
            });
            // Each socket is deleted once its client goes away.
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    const QMap<QString, QByteArray> before = tree(data());
    const Run r = cli({QStringLiteral("eat"), kProfile, kBuckwheat, QStringLiteral("100")});
    QCOMPARE(r.status, eatStatus);
    // At least one question proves the command asked the program before deciding.
    QVERIFY(asked > 0);
    if (eatStatus == 1) {
        // A refusal says the profile is open in the program and leaves every file as it was.
        QVERIFY2(r.err.contains(QStringLiteral("открыт в программе")), qPrintable(r.err));
        QCOMPARE(tree(data()), before);
    }
    // Reading still works.
    QCOMPARE(cli({QStringLiteral("day"), kProfile, QStringLiteral("--totals")}).status, 0);
}

void TestCli::csvOutThenInCopiesTheMeals()
{
    QCOMPARE(
        cli({QStringLiteral("eat"), kProfile, kBuckwheat, QStringLiteral("120"), QStringLiteral("--date"),
             QStringLiteral("01.12.2026"), QStringLiteral("--time"), QStringLiteral("13:00")})
            .status,
        0);
    const QString file = m_env->path(QStringLiteral("meals.csv"));
    // The day of 01.12.2026 is written to a CSV file outside the data folder.
    QCOMPARE(
        cli({QStringLiteral("csv"), kProfile, QStringLiteral("01.12.2026"), QStringLiteral("--out"), file})
            .status,
        0);
    QVERIFY(QFile::exists(file));
    // Reading the CSV into another date copies the meal there.
    QCOMPARE(
        cli({QStringLiteral("csv"), kProfile, QStringLiteral("05.12.2026"), QStringLiteral("--in"), file})
            .status,
        0);
    // The output carries no date, so the copied day must show exactly the same rows.
    QCOMPARE(cli({QStringLiteral("day"), kProfile, QStringLiteral("05.12.2026")}).out,
             cli({QStringLiteral("day"), kProfile, QStringLiteral("01.12.2026")}).out);
}

void TestCli::statsAndReportsReadTheDays()
{
    // Meals on the 1st and 3rd, none on the 2nd.
    for (const QString& date : {QStringLiteral("01.12.2026"), QStringLiteral("03.12.2026")})
        QCOMPARE(cli({QStringLiteral("eat"), kProfile, kBuckwheat, QStringLiteral("100"),
                      QStringLiteral("--date"), date, QStringLiteral("--time"), QStringLiteral("09:00")})
                     .status,
                 0);
    const QMap<QString, QByteArray> before = tree(data());
    // The period 01–02.12 holds only the meal of the 1st; the day without entries gets no row.
    const Run stats =
        cli({QStringLiteral("stats"), kProfile, QStringLiteral("--from"), QStringLiteral("01.12.2026"),
             QStringLiteral("--to"), QStringLiteral("02.12.2026")});
    QCOMPARE(stats.status, 0);
    const QStringList lines = stats.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Header, the one day of the period, the averages, the line with the day count.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(1).startsWith(QStringLiteral("01.12.2026;")));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("В среднем:;")));
    QVERIFY2(lines.at(3).contains(QStringLiteral("Всего дней")), qPrintable(lines.at(3)));

    const Run forum =
        cli({QStringLiteral("report"), kProfile, QStringLiteral("03.12.2026"), QStringLiteral("--forum")});
    QCOMPARE(forum.status, 0);
    // The forum report uses [table] markup, and the HTML report below uses a <table> element; both
    // must list the product.
    QVERIFY(forum.out.contains(QStringLiteral("[table]")) && forum.out.contains(kBuckwheat));
    const Run html =
        cli({QStringLiteral("report"), kProfile, QStringLiteral("03.12.2026"), QStringLiteral("--html")});
    QCOMPARE(html.status, 0);
    QVERIFY(html.out.contains(QStringLiteral("<table")) && html.out.contains(kBuckwheat));
    // Reading writes nothing.
    QCOMPARE(tree(data()), before);
}

void TestCli::checkFindsADamagedDayFileAndChangesNothing()
{
    QCOMPARE(cli({QStringLiteral("eat"), kProfile, kBuckwheat, QStringLiteral("150"),
                  QStringLiteral("--date"), QStringLiteral("01.12.2026")})
                 .status,
             0);
    // On healthy data, check with no profile and check of one profile both exit 0 and print
    // nothing.
    for (const QStringList& args :
         {QStringList{QStringLiteral("check")}, QStringList{QStringLiteral("check"), kProfile}}) {
        const Run clean = cli(args);
        QVERIFY2(clean.status == 0 && clean.out.isEmpty(), qPrintable(clean.out + clean.err));
    }

    // The day file loses its second half: its later sections are gone.
    const QString path = profileFolder() + QStringLiteral("01.12.2026.txt");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Split on '\n' only; the '\r' of the CRLF lines stays attached and is written back unchanged.
    const QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    // More than four lines, so keeping half still leaves a partial file.
    QVERIFY(lines.size() > 4);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The first half is kept, followed by a line of control bytes and stray separators.
    f.write(lines.mid(0, lines.size() / 2).join('\n') + "\n\x01\x02 junk ;;;\n");
    f.close();

    // Snapshot taken after the damage, so check is tested for writing nothing, not for repairing.
    const QMap<QString, QByteArray> before = tree(data());
    for (const QStringList& args :
         {QStringList{QStringLiteral("check")}, QStringList{QStringLiteral("check"), kProfile}}) {
        // Each finding is a line of at least three ';' fields: the file relative to the data
        // folder, a positive number, then more. A summary goes to stderr, and the exit code is 1.
        const Run damaged = cli(args);
        QCOMPARE(damaged.status, 1);
        const QStringList found = damaged.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(!found.isEmpty(), qPrintable(damaged.err));
        for (const QString& line : found) {
            const QStringList fields = line.split(QLatin1Char(';'));
            QVERIFY2(fields.size() >= 3, qPrintable(line));
            QCOMPARE(fields.at(0), kProfile + QStringLiteral("/01.12.2026.txt"));
            bool number = false;
            QVERIFY(fields.at(1).toInt(&number) > 0 && number);
        }
        QVERIFY(damaged.err.contains(QStringLiteral("Найдено проблем: ")));
    }
    QCOMPARE(tree(data()), before);
}

KK_TEST(TestCli)
#include "tst_cli.moc"
