/*
 * Tests reading and writing the profile settings file, held as a list of lines decoded from bytes,
 * along with the separate column widths file. Helpers read a line list into a ProfileSettings that
 * starts from given values, and load the full fixture with one line replaced, so a test can vary a
 * single line by its index. Tests cover an exact byte round trip, files too short to read, a file
 * the test name marks as Windows-1251, and the rule each line follows when its text is bad, empty
 * or out of range. They also cover the optional tail of lines, column widths, password scrambling,
 * and saving through a Session with its failure message.
 */
#include "core/files.h"
#include "core/profilesettings.h"
#include "core/session.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QTest>

using namespace kk;
using namespace kk::test;

namespace {

// readSettingsLines updates start in place and its read result is dropped here. A file it rejects
// therefore returns the starting values unchanged.
ProfileSettings read(const QStringList& lines, bool resetWidths = false, ProfileSettings start = {})
{
    readSettingsLines(lines, start, resetWidths);
    return start;
}

QStringList fullLines()
{
    return decodeLines(fixtureBytes(QStringLiteral("core/settings_full.ini")));
}

// The full fixture with one line replaced.
QStringList withLine(int n, const QString& value)
{
    QStringList l = fullLines();
    l[n] = value;
    return l;
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullFileReadsBackByteForByte();
    void shortFileKeepsDefaults();
    void newProfileFile();
    void windows1251FileWithSexWord();
    void lineRules_data();
    void lineRules();
    void optionalTailNeedsLongEnoughFile();
    void columnWidthsSkippedOnReset();
    void columnWidthsFile();
    void passwordRoundTrip_data();
    void passwordRoundTrip();
    void passwordWithLineBreakIsNeverWritten();
    void sessionSavesAndReportsFailure();
};

void TestSettings::fullFileReadsBackByteForByte()
{
    const QByteArray original = fixtureBytes(QStringLiteral("core/settings_full.ini"));
    const QStringList lines = decodeLines(original);
    // The full fixture has ProfileSettings::kLineCount lines.
    QCOMPARE(lines.size(), ProfileSettings::kLineCount);
    const ProfileSettings s = read(lines);
    QCOMPARE(s.personName, QStringLiteral("Анна"));
    QCOMPARE(s.sexIndex, 1);
    QCOMPARE(s.limit, 1750);
    QCOMPARE(s.waterNorm, 2100);
    QCOMPARE(s.goal, 2);
    QCOMPARE(s.customCarbs, 210.25);
    QCOMPARE(s.roundEnergyFactors, false);
    QCOMPARE(s.lastFoodTime, QTime(19, 45, 10));
    QCOMPARE(s.measureSelectors.at(15), QStringLiteral("Пульс"));
    QCOMPARE(s.diaryColumnWidths.at(1), 230);
    QCOMPARE(s.baseUsda, false);
    QCOMPARE(s.hiddenNews, QStringLiteral("12;15;"));
    // Writing the values back must give the original bytes exactly, line ends and encoding
    // included, so a plain read changes no field's text.
    QCOMPARE(encodeLines(s.toLines()), original);

    TempData d;
    // savesettings writes settings.ini inside the given profile folder and reports success through
    // ok.
    QVERIFY(savesettings(d.path(QStringLiteral("Анна")), s, ColumnWidths()).ok);
    QCOMPARE(d.bytes(QStringLiteral("Анна/settings.ini")), original);
}

void TestSettings::shortFileKeepsDefaults()
{
    ProfileSettings s;
    const SettingsReadResult r =
        readSettingsLines(decodeLines(fixtureBytes(QStringLiteral("core/settings_3lines.ini"))), s, false);
    // A three-line file is rejected as a whole: read is false and no field changes, not even those
    // on the first three lines.
    QVERIFY(!r.read);
    QCOMPARE(s, ProfileSettings());
    // Defaults still produce 98 lines when written.
    QCOMPARE(s.toLines().size(), 98);
}

void TestSettings::newProfileFile()
{
    // A new profile's file, and the same values read back from it.
    const QByteArray fresh = fixtureBytes(QStringLiteral("core/settings_new.ini"));
    // A new profile's file is exactly the default values written out, and reading it back gives
    // the defaults again.
    QCOMPARE(encodeLines(ProfileSettings().toLines()), fresh);
    QCOMPARE(read(decodeLines(fresh)), ProfileSettings());
}

void TestSettings::windows1251FileWithSexWord()
{
    TempData d;
    d.copyFixture(QStringLiteral("core/settings_1251.ini"), QStringLiteral("p/settings.ini"));
    ProfileSettings s;
    // TryToLoadFile gives the file's lines. The reader reports through sexFromWord that the sex
    // line held a word instead of an index.
    const SettingsReadResult r =
        readSettingsLines(TryToLoadFile(d.path(QStringLiteral("p/settings.ini"))), s, false);
    QVERIFY(r.read);
    QVERIFY(r.sexFromWord);
    QCOMPARE(s.personName, QStringLiteral("Пётр"));
    QCOMPARE(s.sexIndex, 1);
    QCOMPARE(s.limit, 2000);
    // Lines past the end of a 6-line file read as empty and keep the defaults.
    QCOMPARE(s.waterNorm, 1499);
    QCOMPARE(s.roundEnergyFactors, true);
    QCOMPARE(s.baseRu, true);
}

void TestSettings::lineRules_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    QTest::newRow("water letters: 1499, field kept") << 14 << "много"
                                                     << "water"
                                                     << "1499|";
    QTest::newRow("water decimal comma: 1499") << 14 << "2000,5"
                                               << "water"
                                               << "1499|";
    QTest::newRow("water integer") << 14 << "1800"
                                   << "water"
                                   << "1800|1800";
    QTest::newRow("water empty leaves") << 14 << ""
                                        << "water"
                                        << "1499|";
    // On the sex line, -1 reads as 1, a word reads as its index, and junk keeps 0.
    QTest::newRow("sex -1 becomes 1") << 1 << "-1"
                                      << "sex"
                                      << "1";
    QTest::newRow("sex word") << 1 << "Мужчина"
                              << "sex"
                              << "0";
    QTest::newRow("sex junk leaves") << 1 << "x"
                                     << "sex"
                                     << "0";
    QTest::newRow("47 zero switches rounding off") << 47 << "0"
                                                   << "round"
                                                   << "0";
    QTest::newRow("47 one leaves it on") << 47 << "1"
                                         << "round"
                                         << "1";
    QTest::newRow("47 empty leaves it on") << 47 << ""
                                           << "round"
                                           << "1";
    QTest::newRow("26 empty is on") << 26 << ""
                                    << "noGI"
                                    << "1";
    QTest::newRow("26 zero is off") << 26 << "0"
                                    << "noGI"
                                    << "0";
    QTest::newRow("limit rounded to even") << 4 << "1500,5"
                                           << "limit"
                                           << "1500";
    QTest::newRow("limit empty is 0") << 4 << ""
                                      << "limit"
                                      << "0";
    QTest::newRow("goal out of range leaves") << 15 << "7"
                                              << "goal"
                                              << "0";
    QTest::newRow("goal keep") << 15 << "1"
                               << "goal"
                               << "1";
    QTest::newRow("hips empty shows 0") << 40 << ""
                                        << "hips"
                                        << "0";
    QTest::newRow("17 empty changes nothing") << 17 << ""
                                              << "custom"
                                              << "0";
    QTest::newRow("time back") << 68 << "07:05:00"
                               << "time"
                               << "07:05:00";
    QTest::newRow("bad time ignored") << 68 << "99:99"
                                      << "time"
                                      << "";
    QTest::newRow("82 is never read") << 82 << "0"
                                      << "notify"
                                      << "1";
    QTest::newRow("59 zero hides the series") << 59 << "0"
                                              << "series"
                                              << "0";
    QTest::newRow("59 junk leaves it shown") << 59 << "x"
                                             << "series"
                                             << "1";
    // The bread unit, meal gap and statistics days keep their defaults when the value is zero, too
    // large or not a number. The bread unit keeps its text as written, so 12,5 stays with its
    // comma.
    QTest::newRow("bread unit 0 leaves 12") << 44 << "0"
                                            << "breadUnit"
                                            << "12";
    QTest::newRow("bread unit 99999 leaves 12") << 44 << "99999"
                                                << "breadUnit"
                                                << "12";
    QTest::newRow("bread unit letters leave 12") << 44 << "x"
                                                 << "breadUnit"
                                                 << "12";
    QTest::newRow("bread unit 10") << 44 << "10"
                                   << "breadUnit"
                                   << "10";
    QTest::newRow("bread unit 12,5") << 44 << "12,5"
                                     << "breadUnit"
                                     << "12,5";
    QTest::newRow("meal gap 0 leaves 60") << 46 << "0"
                                          << "mealGap"
                                          << "60";
    QTest::newRow("meal gap 9999 leaves 60") << 46 << "9999"
                                             << "mealGap"
                                             << "60";
    QTest::newRow("meal gap -5 leaves 60") << 46 << "-5"
                                           << "mealGap"
                                           << "60";
    QTest::newRow("meal gap 15") << 46 << "15"
                                 << "mealGap"
                                 << "15";
    QTest::newRow("statistics 0 days leaves the default") << 35 << "0"
                                                          << "statDays"
                                                          << "";
    QTest::newRow("statistics 100000 days leaves the default") << 35 << "100000"
                                                               << "statDays"
                                                               << "";
    QTest::newRow("statistics 45 days") << 35 << "45"
                                        << "statDays"
                                        << "45";
    QTest::newRow("goal weight empty leaves") << 27 << ""
                                              << "goalWeight"
                                              << "";
    QTest::newRow("goal weight") << 27 << "65"
                                 << "goalWeight"
                                 << "65";
}

void TestSettings::lineRules()
{
    QFETCH(int, line);
    QFETCH(QString, value);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    // Start from defaults and a 98-line file of default values with one line changed.
    QStringList lines = ProfileSettings().toLines();
    lines[line] = value;
    const ProfileSettings s = read(lines);
    QString got;
    // Each field is turned into text so one expected-string column serves numbers, flags and
    // times. An unknown field name leaves got empty.
    if (field == QLatin1String("water"))
        got = QString::number(s.waterNorm) + QLatin1Char('|') + s.waterNormText;
    else if (field == QLatin1String("sex"))
        got = QString::number(s.sexIndex);
    else if (field == QLatin1String("round"))
        got = s.roundEnergyFactors ? QStringLiteral("1") : QStringLiteral("0");
    else if (field == QLatin1String("noGI"))
        got = s.noGlycIndex ? QStringLiteral("1") : QStringLiteral("0");
    else if (field == QLatin1String("limit"))
        got = QString::number(s.limit);
    else if (field == QLatin1String("goal"))
        got = QString::number(s.goal);
    else if (field == QLatin1String("hips"))
        got = s.hips;
    else if (field == QLatin1String("custom"))
        got = s.customNorms ? QStringLiteral("1") : QStringLiteral("0");
    else if (field == QLatin1String("time"))
        got = s.lastFoodTime.isValid() ? s.lastFoodTime.toString(QStringLiteral("hh:mm:ss")) : QString();
    else if (field == QLatin1String("notify"))
        got = s.notifyNewVersions ? QStringLiteral("1") : QStringLiteral("0");
    else if (field == QLatin1String("series"))
        got = s.weightSeries[0] ? QStringLiteral("1") : QStringLiteral("0");
    else if (field == QLatin1String("goalWeight"))
        got = s.goalWeight;
    else if (field == QLatin1String("breadUnit"))
        got = s.breadUnitGrams;
    else if (field == QLatin1String("mealGap"))
        got = s.newMealMinutes;
    else if (field == QLatin1String("statDays"))
        got = s.statDays;
    QCOMPARE(got, expected);
}

void TestSettings::optionalTailNeedsLongEnoughFile()
{
    QStringList lines = fullLines();
    // Cut to 89 lines, the file loses its optional tail. animalFats and baseUsda then keep the
    // values the caller started with, and addAtTop keeps its default false.
    lines = lines.mid(0, 89); // lines 89 and later are absent
    ProfileSettings start;
    start.animalFats = false;
    start.baseUsda = true;
    const ProfileSettings s = read(lines, false, start);
    QCOMPARE(s.animalFats, false);
    QCOMPARE(s.baseUsda, true);
    QCOMPARE(s.addAtTop, false);

    // 95 lines: 94 is read, 95 to 97 are not.
    lines = fullLines().mid(0, 95);
    const ProfileSettings t = read(lines);
    QCOMPARE(t.addAtTop, true);
    QCOMPARE(t.csvEncoding, 0);

    // Both bases off in a file: the Russian base stays on.
    QStringList off = withLine(90, QStringLiteral("0"));
    QCOMPARE(read(off).baseRu, true);
}

void TestSettings::columnWidthsSkippedOnReset()
{
    // With resetWidths true, the width lines are skipped and both grids keep their defaults.
    const ProfileSettings reset = read(fullLines(), true);
    QCOMPARE(reset.diaryColumnWidths, ProfileSettings().diaryColumnWidths);
    QCOMPARE(reset.statColumnWidths, ProfileSettings().statColumnWidths);

    // "Только основная информация" keeps columns 3, 5, 7 and 9 of the statistics grid.
    QStringList lines = withLine(50, QStringLiteral("1"));
    lines[33] = QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;12;13;14;");
    const ProfileSettings s = read(lines);
    QCOMPARE(s.statColumnWidths.at(2), 3);
    QCOMPARE(s.statColumnWidths.at(3), 64);
    QCOMPARE(s.statColumnWidths.at(9), 64);
    QCOMPARE(s.statColumnWidths.at(10), 11);

    // A field that is not an integer leaves its column.
    lines[34] = QStringLiteral("x;99;");
    // The bad first field keeps the default 64 while the next field still reads 99, so one bad
    // field does not stop the rest.
    QCOMPARE(read(lines).diaryColumnWidths.at(0), 64);
    QCOMPARE(read(lines).diaryColumnWidths.at(1), 99);
}

void TestSettings::columnWidthsFile()
{
    const QByteArray bytes = fixtureBytes(QStringLiteral("core/widths.ini"));
    ColumnWidths w;
    // ColumnWidths reads one list per line of the widths file and writes it back byte for byte.
    w.readLines(decodeLines(bytes));
    QCOMPARE(w.poisk.at(1), 200);
    QCOMPARE(w.products.size(), 14);
    QCOMPARE(w.poiskWidth, 420);
    QCOMPARE(encodeLines(w.toLines()), bytes);

    ColumnWidths partial;
    // The empty first line keeps the default poisk list. In the second line, 1 is read, while x
    // keeps the default 64.
    partial.readLines({QString(), QStringLiteral("1;x;3;")});
    QCOMPARE(partial.poisk, ColumnWidths().poisk);
    QCOMPARE(partial.poisk2.at(0), 1);
    QCOMPARE(partial.poisk2.at(1), 64);
}

void TestSettings::passwordRoundTrip_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("abc: first byte has no character") << "abc";
    QTest::newRow("cyrillic") << "Пароль";
    QTest::newRow("longer than the key") << "0123456789abcdefXYZ";
    QTest::newRow("empty") << "";
}

void TestSettings::passwordRoundTrip()
{
    QFETCH(QString, password);
    ProfileSettings s;
    s.password = scramblePassword(password);
    // Scrambling keeps the length and changes any non-empty text.
    QCOMPARE(s.password.size(), password.size());
    if (!password.isEmpty())
        QVERIFY(s.password != password);
    // Through the file and back.
    const QStringList lines = decodeLines(encodeLines(s.toLines()));
    const ProfileSettings back = read(lines);
    QCOMPARE(unscramblePassword(back.password), password);
    QCOMPARE(lines.at(57).isEmpty(), password.isEmpty());
}

void TestSettings::passwordWithLineBreakIsNeverWritten()
{
    // 'г' (0xE3) after key letter 'g' (0x67) scrambles to 0x1A; a byte that becomes a line
    // break: key 'g' + b - 48 = 10  ->  b = 0xD3 ('У').
    const QString bad = QStringLiteral("У");
    QVERIFY(scramblePassword(bad).contains(QLatin1Char('\n')));
    // isPasswordStorable refuses a password whose scrambled form has a line break, and it refuses
    // the Chinese text too.
    QVERIFY(!isPasswordStorable(bad));
    QVERIFY(isPasswordStorable(QStringLiteral("abc")));
    QVERIFY(!isPasswordStorable(QStringLiteral("密码")));
    ProfileSettings s;
    s.password = scramblePassword(bad);
    const QStringList lines = decodeLines(encodeLines(s.toLines()));
    QCOMPARE(lines.size(), 98);
    QCOMPARE(lines.at(57), QString());
}

void TestSettings::sessionSavesAndReportsFailure()
{
    TempData d;
    FakeStore store;
    FakePrompts prompts;
    FakeClock clock;
    // Session takes the fake store, prompts and clock. readProfileSettings loads both settings.ini
    // and ColWidths2.ini from the profile folder.
    Session session(store, prompts, clock);
    session.dataFolder = d.folder();
    session.profile = QStringLiteral("Ира");
    d.copyFixture(QStringLiteral("core/settings_full.ini"), QStringLiteral("Ира/settings.ini"));
    d.copyFixture(QStringLiteral("core/widths.ini"), QStringLiteral("Ира/ColWidths2.ini"));
    QVERIFY(readProfileSettings(session).read);
    QCOMPARE(session.widths.poiskWidth, 420);
    // nullopt means the save succeeded, and the bytes written must equal the fixture.
    QCOMPARE(saveProfileSettings(session), std::nullopt);
    QCOMPARE(d.bytes(QStringLiteral("Ира/settings.ini")),
             fixtureBytes(QStringLiteral("core/settings_full.ini")));

    // The profile folder is a file: the failure comes back as the message to show.
    session.profile = QStringLiteral("blocked");
    // A plain file with the profile's name sits where the folder should be, so writing inside it
    // fails.
    d.put(QStringLiteral("blocked"), "x");
    const std::optional<QString> error = saveProfileSettings(session);
    QVERIFY(error);
    // The returned message begins with the text the user sees, saying the file could not be saved.
    QVERIFY2(error->startsWith(QStringLiteral("Не удалось сохранить файл")), qPrintable(*error));
}

KK_TEST(TestSettings)
#include "tst_settings.moc"
