#include "core/datafolder.h"
#include "core/files.h"
#include "diary/dayfile.h"
#include "diary/daystore.h"
#include "diary/recalculation.h"
#include "foods/baseloader.h"
#include "foods/measures.h"
#include "foods/prices.h"
#include "foods/productbase.h"
#include "foods/userbase.h"
#include "health/mealtimes.h"
#include "health/measurements.h"
#include "health/questionnaire.h"
#include "health/reminders.h"
#include "session/profilecheck.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"
#include "training/activitybase.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace kk;
using namespace kk::test;

namespace {

const QString kProfile = QStringLiteral("Анна");
const QDate kToday(2026, 12, 12);
// Today's day file, relative to the data folder and named by its date.
const QString kDay = QStringLiteral("Анна/12.12.2026.txt");

// One food line of 18 ";"-separated fields, with its time in the tenth; the damage cases below
// show that a food line without this time is dropped.
const QByteArray kCheese("Сыр;30;7;9;0;110;;0;;07:00;;;;;;;;");
// The totals section: its header and five value lines. Cut after the first value, the check
// reports the section as broken off.
const QByteArray kTotals("1%%\r\n110\r\n\r\n7\r\n9\r\n0\r\n");

// A day file as the program writes it, with `food` lines and `middle` between the totals and
// "6%%" (the sections "2%%" to "5%%").
QByteArray dayFile(const QByteArray& food,
                   const QByteArray& middle = "2%%\r\n3%%\r\n0\r\n0\r\n4%%\r\n5%%\r\n")
{
    // With one food line the file runs: 1 empty, 2 food, 3 "1%%", 4–8 totals, then with the
    // default middle 9 "2%%", 10 "3%%", 11–12 the two balance values, 13 "4%%", 14 "5%%", 15
    // "6%%". The expected line numbers below follow this count.
    return "\r\n" + food + "\r\n" + kTotals + middle + "6%%\r\n";
}

QByteArray withNul(const char* text)
{
    QByteArray b(text);
    // Three NUL bytes in the middle turn readable text into binary data, leaving text on both
    // sides.
    b.insert(b.size() / 2, QByteArray(3, '\0'));
    return b;
}

// A data folder with one new profile opened and saved by the program, and the files of its
// other features written by their owners' writers: nothing in it is damaged.
struct NewProfile {
    // Owns the temporary data folder, clock, session and workspace that each case builds on.
    WorkspaceFixture f;

    NewProfile()
    {
        // A fixed clock makes each save write the same day and time.
        f.clock.current = QDateTime(kToday, QTime(20, 15, 0));
        f.session.profiles = {kProfile};
        // The profile folder has to exist before log-in. qFatal aborts the run, because a
        // constructor cannot use QVERIFY.
        QDir().mkpath(f.dir.path(kProfile));
        if (f.ws.login(kProfile, QString(), kToday) != LoginResult::LoggedIn)
            qFatal("the new profile did not open");
        // Writes the new profile's files as closing the profile does.
        f.ws.saveProfile(SaveReason::Close);

        const QString data = f.dir.folder();
        const QString folder = f.dir.path(kProfile + QLatin1Char('/'));
        // A day of the week before with food, an activity, water and a reading.
        OpenDay day;
        day.reset(QTime(20, 15));
        day.date = kToday.addDays(-7);
        // The week-old day is parsed by the program's reader and its burn and totals recomputed,
        // so savedata writes it in the program's own form with food, an activity, balance values,
        // a reading and water.
        readDayFileLines(
            QString::fromUtf8(dayFile(kCheese, "2%%\r\nБег;30;280;;\r\n3%%\r\n280\r\n750\r\n4%%\r\n"
                                               "08:00;Пульс;70;;\r\n5%%\r\n08:00;250;\r\n"))
                .split(QStringLiteral("\r\n")),
            day);
        day.burned = burnedTotal(day.activities);
        day.summary = peresch1(day.sg, TotalsOptions(), DayNorms{1800, 90, 60, 200}, day.burned, day.waterMl);
        check(savedata(day, dayFilePath(folder, day.date), data, kProfile).ok());

        QStringList row{QStringLiteral("01.12.2026"), QStringLiteral("80")};
        // Pads the row with empty fields up to kMeasureFields, the full row a measurement file
        // holds.
        while (row.size() < kMeasureFields)
            row.append(QString());
        check(writeMeasureFile(folder, {row}));
        check(writeMealTimesFile(folder, defaultMealTimes()));
        check(writeClientCard(folder, ClientCard()));
        check(writeReminderFile(folder, makeReminderGrid()));
        check(f.ws.plan().save(folder));
        // These files lie in the data folder itself, outside the profile folder: prices, general
        // measures, user activities and the user base.
        check(savePrices(data, {{QStringLiteral("Гречка"), QStringLiteral("120")}}));
        check(writeMeasureFile(generalMeasuresPath(data),
                               MeasureList{{QStringLiteral("Стакан"), QStringLiteral("200")}}));
        check(saveUserActivities(data, {{QStringLiteral("Йога"), QStringLiteral("3")}}));
        ProductBase base;
        base.userLines = {QStringLiteral("Омлет;10;12;2;160;;0;;;;;;")};
        refillUserTable(base);
        check(saveUserBase(base, data));
    }

    // Stops the whole run when a writer fails, since every later expectation of no findings would
    // then mean nothing.
    static void check(bool written)
    {
        if (!written)
            qFatal("a fixture file was not written");
    }

    QString data() const { return f.dir.folder(); }
    void put(const QString& file, const QByteArray& bytes) { f.dir.put(file, bytes); }
};

// One "file:line: problem" string per finding, so that a failed QCOMPARE prints the findings in
// full.
QStringList shown(const QList<ProfileFinding>& findings)
{
    QStringList out;
    for (const ProfileFinding& f : findings)
        out.append(QStringLiteral("%1:%2: %3").arg(f.file).arg(f.line).arg(f.problem));
    return out;
}

// Every entry under the folder: its path, kind, size, modification time and bytes.
QByteArray treeDigest(const QString& folder)
{
    QStringList entries;
    // Hidden and system entries are included and subfolders are walked, so any added, changed or
    // removed entry changes the digest.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray content;
        if (info.isFile()) {
            QFile file(path);
            // Folders and unreadable files get an empty hash rather than failing the digest.
            if (file.open(QIODevice::ReadOnly))
                content = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        }
        entries.append(
            QStringLiteral("%1|%2|%3|%4|%5")
                .arg(path.mid(folder.size()), info.isDir() ? QStringLiteral("d") : QStringLiteral("f"))
                .arg(info.size())
                .arg(info.lastModified().toMSecsSinceEpoch())
                .arg(QString::fromLatin1(content)));
    }
    // Sorted, since QDirIterator does not promise an order.
    entries.sort();
    return entries.join(QLatin1Char('\n')).toUtf8();
}

} // namespace

class TestProfileCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newProfileHasNoFindings();
    void storedFilesOfThePast_data();
    void storedFilesOfThePast();
    void damageIsFoundAtItsLine_data();
    void damageIsFoundAtItsLine();
    void largeFilesAreCheckedInFull_data();
    void largeFilesAreCheckedInFull();
    void droppedLinesAreThoseTheProgramKeepsAside_data();
    void droppedLinesAreThoseTheProgramKeepsAside();
    void profileThatIsNoFolderOfTheDataFolder_data();
    void profileThatIsNoFolderOfTheDataFolder();
    void missingDataFolderIsFound();
    void oversizedFileIsFoundWithoutReadingIt();
    void fileWithoutPermissionIsFound();
    void pipeInPlaceOfAFileDoesNotBlock();
    void checkChangesNothing();
    void findingsAreSortedByFileThenLine();
};

void TestProfileCheck::newProfileHasNoFindings()
{
    NewProfile p;
    // Both the whole folder and the profile alone must give no findings for an undamaged profile.
    QCOMPARE(shown(checkDataFolder(p.data())), QStringList());
    QCOMPARE(shown(checkProfile(p.data(), kProfile)), QStringList());
    // The folder may be given without its trailing "/".
    QString bare = p.data();
    // Removes the trailing "/" that data() ends with.
    bare.chop(1);
    QCOMPARE(shown(checkDataFolder(bare)), QStringList());
}

// Files the program and its earlier versions wrote: only what their readers really leave out
// is listed.
void TestProfileCheck::storedFilesOfThePast_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("file");
    // The line numbers the check is expected to list as dropped; every other row expects none.
    QTest::addColumn<QList<int>>("dropped"); // lines

    QTest::newRow("a full day") << "diary/full_day.txt" << kDay << QList<int>();
    QTest::newRow("a day with every section") << "diary/every_section.txt" << kDay << QList<int>();
    QTest::newRow("a day in Windows-1251") << "diary/cp1251.txt" << kDay << QList<int>();
    QTest::newRow("a day with its readings in its section")
        << "diary/old_readings.txt" << kDay << QList<int>();
    QTest::newRow("a readings file") << "diary/every_section_med.txt"
                                     << "Анна/med/12.12.2026.txt" << QList<int>();
    QTest::newRow("full settings") << "core/settings_full.ini"
                                   << "Анна/settings.ini" << QList<int>();
    QTest::newRow("settings in Windows-1251") << "core/settings_1251.ini"
                                              << "Анна/settings.ini" << QList<int>();
    QTest::newRow("settings of a new profile") << "core/settings_new.ini"
                                               << "Анна/settings.ini" << QList<int>();
    QTest::newRow("column widths") << "core/widths.ini"
                                   << "Анна/ColWidths2.ini" << QList<int>();
    QTest::newRow("weekday plan with a line past Sunday") << "health/chered.ini"
                                                          << "Анна/chered.ini" << QList<int>{8};
}

void TestProfileCheck::storedFilesOfThePast()
{
    QFETCH(QString, fixture);
    QFETCH(QString, file);
    QFETCH(QList<int>, dropped);
    NewProfile p;
    // Writes the stored sample over the file the new profile already has.
    p.put(file, fixtureBytes(fixture));
    QStringList expected;
    for (int line : dropped)
        expected.append(QStringLiteral("%1:%2: строка не читается: программа её пропустит, и при следующем "
                                       "сохранении файла её не будет")
                            .arg(file)
                            .arg(line));
    // Compares the whole folder, so any other finding fails the row as well.
    QCOMPARE(shown(checkDataFolder(p.data())), expected);
}

void TestProfileCheck::damageIsFoundAtItsLine_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    // "line: words of the problem" of each finding of the file, in order.
    QTest::addColumn<QStringList>("expected");

    // A leading part of the message is enough: damageIsFoundAtItsLine only requires the words
    // after ": " to appear in the finding.
    const QString dropped = QStringLiteral("строка не читается");
    const auto at = [](int line, const QString& words) {
        return QStringLiteral("%1: %2").arg(line).arg(words);
    };

    QTest::newRow("day file cut short in the activities")
        << kDay << "\r\n" + kCheese + "\r\n" + kTotals + "2%%\r\nБег;30;280;;\r\nПлавание;20;150;;\r\n"
        << QStringList{at(10, dropped),
                       at(11, dropped),
                       at(11, QStringLiteral("нет раздела «3%%»")),
                       at(11, QStringLiteral("нет раздела «4%%»")),
                       at(11, QStringLiteral("нет раздела «5%%»")),
                       at(11, QStringLiteral("нет раздела «6%%»"))};
    QTest::newRow("day file cut short in the totals")
        << kDay << "\r\n" + kCheese + "\r\n1%%\r\n110\r\n"
        << QStringList{at(3, QStringLiteral("раздел «1%%» оборван: вес")),
                       at(4, QStringLiteral("нет раздела «2%%»")),
                       at(4, QStringLiteral("нет раздела «3%%»")),
                       at(4, QStringLiteral("нет раздела «4%%»")),
                       at(4, QStringLiteral("нет раздела «5%%»")),
                       at(4, QStringLiteral("нет раздела «6%%»"))};
    QTest::newRow("day file without its balance section")
        << kDay << dayFile(kCheese, "2%%\r\n4%%\r\n5%%\r\n")
        << QStringList{at(10, QStringLiteral("нет раздела «3%%» (расход и выпитая вода)"))};
    QTest::newRow("day file with water that is not a number")
        << kDay << dayFile(kCheese, "2%%\r\n3%%\r\n0\r\nмного\r\n4%%\r\n5%%\r\n")
        << QStringList{at(12, dropped)};
    QTest::newRow("day file with food without a time and kcal that are not a number")
        << kDay
        << dayFile("Чай;200;0;0;0;2;;0;;;;;;;;;;\r\n" + kCheese +
                   "\r\nХлеб;50;4;1;25;много;;0;;08:00;;;;;;;;")
        << QStringList{at(2, dropped), at(4, dropped)};
    QTest::newRow("day file with lines after the last section")
        << kDay << dayFile(kCheese) + "лишнее\r\n\r\nещё\r\n"
        << QStringList{at(16, dropped), at(18, dropped)};
    QTest::newRow("day file emptied by a crash")
        << kDay << QByteArray("\r\n\r\n") << QStringList{at(0, QStringLiteral("файл дня пуст"))};
    QTest::newRow("day file with binary junk")
        << kDay << withNul("\r\nСыр;30;7;9;0;110;;0;;07:00;;;;;;;;\r\n1%%\r\n")
        << QStringList{at(0, QStringLiteral("двоичные данные"))};
    QTest::newRow("day file zero-filled by a crash")
        << kDay << QByteArray(4096, '\0') << QStringList{at(0, QStringLiteral("двоичные данные"))};
    QTest::newRow("day file that says UTF-8 but is not")
        << kDay << QByteArray("\xEF\xBB\xBF\xEA\xEE\xEC\r\n1%%\r\n")
        << QStringList{at(0, QStringLiteral("UTF-8 повреждён"))};
    QTest::newRow("measurement row without its date")
        << "Анна/zamer.ini" << QByteArray("01.12.2026;80;;;;;;;;;;;;;;;\r\n;79;;;;;;;;;;;;;;;\r\n")
        << QStringList{at(2, dropped)};
    QTest::newRow("measurement row with more fields than a row holds")
        << "Анна/zamer.ini" << QByteArray("\r\n01.12.2026;80;;;;;;;;;;;;;;;;;;лишнее\r\n02.12.2026;79\r\n")
        << QStringList{at(2, dropped)};
    QTest::newRow("readings file with a reading without a time")
        << "Анна/med/12.12.2026.txt" << QByteArray("08:00;Давление;120/80;;\r\n;Пульс;70;;\r\n")
        << QStringList{at(2, dropped)};
    QTest::newRow("settings too short to read")
        << "Анна/settings.ini" << QByteArray("Анна\r\n1\r\n170\r\n")
        << QStringList{at(0, QStringLiteral("в файле 3 строк из 98"))};
    QTest::newRow("meal times that are not times")
        << "Анна/times.ini" << QByteArray("завтрак\r\n")
        << QStringList{at(0, QStringLiteral("времена приёмов пищи не читаются"))};
    // The empty byte array makes damageIsFoundAtItsLine put a folder in the file's place.
    QTest::newRow("folder in place of the measurements")
        << "Анна/zamer.ini" << QByteArray() << QStringList{at(0, QStringLiteral("на месте файла папка"))};
    QTest::newRow("folder in place of a day file")
        << kDay << QByteArray() << QStringList{at(0, QStringLiteral("на месте файла папка"))};
    QTest::newRow("folder in place of the user base")
        << "userbase.csv" << QByteArray() << QStringList{at(0, QStringLiteral("на месте файла папка"))};
    QTest::newRow("user base with a line that is no product")
        << "userbase.csv" << QByteArray("Омлет;10;12;2;160;;0;;;;;;\r\njunk\r\n")
        << QStringList{at(2, dropped)};
    QTest::newRow("user base with no product line")
        << "userbase.csv" << QByteArray("<html>\r\n<body>\r\n")
        << QStringList{at(0, QStringLiteral("ни одна строка не читается как продукт"))};
    QTest::newRow("general measure without a name")
        << "meri.csv" << QByteArray("Стакан;250\r\n ;200\r\n") << QStringList{at(2, dropped)};
    QTest::newRow("price without a name")
        << "data/prices.ini" << QByteArray("Молоко;80\r\n;45\r\n") << QStringList{at(2, dropped)};
    QTest::newRow("user activity without a name")
        << "userburn.csv" << QByteArray(";12,9\r\nБег;10\r\n") << QStringList{at(1, dropped)};
    QTest::newRow("workout row without its exercise")
        << "Анна/training2/12.12.2026.txt" << QByteArray("Сила;10:00;11:00;;\r\n1;Жим;3;10\r\n2;;3;10\r\n")
        << QStringList{at(3, dropped)};
    QTest::newRow("program row without its exercise")
        << "Анна/training2/Сила.csv" << QByteArray("1;;3x10\r\n2;Присед;3x8\r\n")
        << QStringList{at(1, dropped)};
    QTest::newRow("reminder without a time, one with more fields")
        << "Анна/memo.ini" << QByteArray(";Таблетка;;1;\r\n08:00;Вода;;1;;лишнее\r\n09:00;Зарядка;;1;\r\n")
        << QStringList{at(1, dropped), at(2, dropped)};
    QTest::newRow("photo whose name leaves the photo folder")
        << "Анна/photo/list.txt" << QByteArray("1.jpg;до;\r\n../../settings.ini;после;\r\n")
        << QStringList{at(2, dropped)};
    QTest::newRow("client card with lines after its last field")
        << "Анна/anketa.ini" << QByteArray("Анна\r\n") + QByteArray("\r\n").repeated(13) + "лишнее\r\n"
        << QStringList{at(15, dropped)};
    QTest::newRow("user exercise without a name")
        << "userex2.csv" << QByteArray("Жим;Грудь;;;;\r\n;Спина;;;;\r\n") << QStringList{at(2, dropped)};
    QTest::newRow("portion without a name")
        << "porcii/Гречка.csv" << QByteArray("Ложка;15\r\n;200\r\n") << QStringList{at(2, dropped)};
    QTest::newRow("recipe with binary junk")
        << "recipes/Омлет.txt" << withNul("Яйцо;100;12;11;1;157\r\n")
        << QStringList{at(0, QStringLiteral("программа продолжит без него"))};
    QTest::newRow("column width that is not a number")
        << "Анна/ColWidths2.ini" << QByteArray("268;47;50;47;51;3;25\r\n64;64;широко;64\r\n")
        << QStringList{at(2, dropped)};
}

void TestProfileCheck::damageIsFoundAtItsLine()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    NewProfile p;
    // No bytes: a folder of that name stands in the file's place.
    if (bytes.isEmpty()) {
        QFile::remove(p.f.dir.path(file));
        QVERIFY(QDir().mkpath(p.f.dir.path(file)));
    } else {
        p.put(file, bytes);
    }

    QStringList got;
    for (const ProfileFinding& f : checkDataFolder(p.data())) {
        // Every finding has to belong to the damaged file; a stray one is printed in the failure
        // message.
        QVERIFY2(f.file == file, qPrintable(shown({f}).join(QString())));
        got.append(QStringLiteral("%1: %2").arg(f.line).arg(f.problem));
    }
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(got.at(i).startsWith(expected.at(i).section(QLatin1Char(':'), 0, 0) + QLatin1Char(':')) &&
                     got.at(i).contains(expected.at(i).section(QStringLiteral(": "), 1)),
                 qPrintable(got.join(QLatin1Char('\n'))));
    // The profile alone: its own files only.
    const QList<ProfileFinding> own = checkProfile(p.data(), kProfile);
    // checkProfile sees only files under the profile folder: it matches the whole-folder count for
    // those files and finds nothing for data-folder files.
    QCOMPARE(own.size(), file.startsWith(kProfile + QLatin1Char('/')) ? got.size() : 0);
}

// Every dropped line of a large file is listed, or counted where finding each would take
// too long; the check still ends.
void TestProfileCheck::largeFilesAreCheckedInFull_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("dropped");

    QByteArray userBase;
    QByteArray measurements;
    // 20000 lines: odd lines of the user base are junk (10000); every fourth measurement row, from
    // i = 0, has no date (5000). Below, 4000 tea lines have no time.
    for (int i = 0; i < 20000; ++i) {
        userBase +=
            i % 2 ? QByteArray("junk\r\n") : "Продукт " + QByteArray::number(i) + ";10;12;2;160;;0;;;;;;\r\n";
        measurements += i % 4 ? QByteArray("01.12.2026;80\r\n") : QByteArray(";79\r\n");
    }
    QByteArray food;
    for (int i = 0; i < 4000; ++i)
        food += "Чай " + QByteArray::number(i) + ";200;0;0;0;2;;0;;;;;;;;;;\r\n";
    QTest::newRow("user base, every other line junk") << "userbase.csv" << userBase << 10000;
    QTest::newRow("measurements, every fourth row without its date")
        << "Анна/zamer.ini" << measurements << 5000;
    QTest::newRow("day file of food without times") << kDay << dayFile(food + kCheese) << 4000;
}

void TestProfileCheck::largeFilesAreCheckedInFull()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, dropped);
    NewProfile p;
    p.put(file, bytes);

    const QList<ProfileFinding> findings = checkDataFolder(p.data());
    int listed = 0;
    int counted = 0;
    for (const ProfileFinding& f : findings) {
        QCOMPARE(f.file, file);
        // A line above 0 is one listed line. A line-0 finding carries a count, taken from its
        // fifth space-separated word.
        if (f.line > 0) {
            ++listed;
            QVERIFY2(f.problem.startsWith(QStringLiteral("строка не читается")), qPrintable(f.problem));
        } else {
            counted += f.problem.section(QLatin1Char(' '), 4, 4).toInt();
        }
    }
    QCOMPARE(listed + counted, dropped);
    // Files whose lines are read one by one have each line listed.
    if (file != kDay)
        QCOMPARE(listed, dropped);
}

void TestProfileCheck::droppedLinesAreThoseTheProgramKeepsAside_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("day file: an activity beyond the burner's bounds, one without a name")
        << kDay
        << dayFile(kCheese,
                   "2%%\r\nМинус;10;-1000;;\r\n;45;350;вечером;\r\nБег;30;280;;\r\n3%%\r\n280\r\n0\r\n"
                   "4%%\r\n5%%\r\n");
    QTest::newRow("day file: water without a time, a reading without a time")
        << kDay
        << dayFile(kCheese, "2%%\r\n3%%\r\n0\r\n0\r\n4%%\r\n;Пульс;70;;\r\n5%%\r\n;333;\r\n08:00;200;\r\n");
    QTest::newRow("day file: more lines after the totals and the balance")
        << kDay << dayFile(kCheese, "лишнее\r\n2%%\r\n3%%\r\n0\r\n0\r\nещё\r\n4%%\r\n5%%\r\n");
    QTest::newRow("day file: a section that never ends")
        << kDay << "\r\n" + kCheese + "\r\n" + kTotals + "2%%\r\nБег;30;280;;\r\nПлавание;20;150;;\r\n";
    QTest::newRow("measurements: a row without its date and one too long")
        << "Анна/zamer.ini"
        << QByteArray(";79;;;;;;;;;;;;;;;\r\n01.12.2026;80\r\n02.12.2026;80;;;;;;;;;;;;;;;;;;;;лишнее\r\n");
    QTest::newRow("weekday plan: a line past Sunday and more after a limit")
        << "Анна/chered.ini"
        << QByteArray("100;50;200;1700;лишнее\r\n\r\n\r\n\r\n\r\n\r\n90;60;180;1500\r\n80;40;150;1200\r\n");
    QTest::newRow("user base: lines that are no product")
        << "userbase.csv" << QByteArray("junk\r\nОмлет;10;12;2;160;;0;;;;;;\r\nещё\r\n");
    QTest::newRow("measures: a measure without a name, more after a weight")
        << "meri.csv" << QByteArray(" ;200\r\nСтакан;250;с горкой\r\nЛожка;15;\r\n");
}

// The check counts what the program itself would leave out when it opens the profile: the
// number of lines it tells the user about is the number of lines the check lists.
void TestProfileCheck::droppedLinesAreThoseTheProgramKeepsAside()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    NewProfile p;
    p.put(file, bytes);

    const QList<ProfileFinding> findings = checkDataFolder(p.data());
    QStringList lines;
    for (const ProfileFinding& f : findings) {
        QCOMPARE(f.file, file);
        // Every finding here has to name a line, never the whole file.
        QVERIFY2(f.line > 0, qPrintable(shown(findings).join(QLatin1Char('\n'))));
        // A day cut short also lacks its later sections; those are no dropped lines.
        if (f.problem.contains(QStringLiteral("строка не читается")))
            lines.append(QString::fromUtf8(bytes.split('\n').value(f.line - 1)).trimmed());
        else
            QVERIFY2(f.problem.contains(QStringLiteral("нет раздела")), qPrintable(f.problem));
    }
    // Each row must drop at least one line, or the comparison with the log-in count would prove
    // nothing.
    QVERIFY(!lines.isEmpty());

    // A second fixture opens the damaged folder as the program would; log-in has to succeed
    // despite the damage.
    WorkspaceFixture program;
    program.clock.current = QDateTime(kToday, QTime(21, 0, 0));
    program.session.dataFolder = p.data();
    program.session.profiles = {kProfile};
    QCOMPARE(program.ws.login(kProfile, QString(), kToday), LoginResult::LoggedIn);
    const QStringList errors = program.prompts.texts(QStringLiteral("error"));
    // Exactly one error prompt, whose text must hold "строк: N." with N the number of lines the
    // check listed.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("строк: %1.").arg(lines.size())),
             qPrintable(errors.first() + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))));
}

void TestProfileCheck::profileThatIsNoFolderOfTheDataFolder_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("problem");

    // Each bad name gives a single finding whose file is the given name and whose line is 0.
    QTest::newRow("missing") << "Борис"
                             << "папки профиля нет";
    QTest::newRow("a file of the data folder") << "userbase.csv"
                                               << "папки профиля нет";
    QTest::newRow("empty") << ""
                           << "это не имя профиля";
    QTest::newRow("the parent folder") << ".."
                                       << "это не имя профиля";
    QTest::newRow("a path into another profile") << "Анна/med"
                                                 << "это не имя профиля";
    QTest::newRow("a path out of the data folder") << "../Анна"
                                                   << "это не имя профиля";
}

void TestProfileCheck::profileThatIsNoFolderOfTheDataFolder()
{
    QFETCH(QString, profile);
    QFETCH(QString, problem);
    NewProfile p;
    // Damage that a check reaching beyond the named profile would report.
    p.put(QStringLiteral("Анна/med/12.12.2026.txt"), withNul("08:00;Пульс;70;;\r\n"));

    const QList<ProfileFinding> findings = checkProfile(p.data(), profile);
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.first().file, profile);
    QCOMPARE(findings.first().line, 0);
    QVERIFY2(findings.first().problem.startsWith(problem), qPrintable(findings.first().problem));
}

void TestProfileCheck::missingDataFolderIsFound()
{
    TempData d;
    // The path ends in "/" and the folder is never created; both functions give the same single
    // finding.
    const QString missing = d.path(QStringLiteral("нет/"));
    const QList<ProfileFinding> expected{{missing, 0, QStringLiteral("папки данных нет")}};
    QCOMPARE(checkDataFolder(missing), expected);
    QCOMPARE(checkProfile(missing, kProfile), expected);
}

void TestProfileCheck::oversizedFileIsFoundWithoutReadingIt()
{
    NewProfile p;
    QFile file(p.f.dir.path(kDay));
    // Sparse: the size is there without the bytes.
    QVERIFY(file.resize(kMaxTextFileSize + 1));
    const QList<ProfileFinding> findings = checkProfile(p.data(), kProfile);
    QFile::remove(file.fileName());
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.first().file, kDay);
    QCOMPARE(findings.first().line, 0);
    QVERIFY2(findings.first().problem.contains(QStringLiteral("файл слишком большой")),
             qPrintable(findings.first().problem));
}

void TestProfileCheck::fileWithoutPermissionIsFound()
{
    NewProfile p;
    const QString path = p.f.dir.path(QStringLiteral("Анна/zamer.ini"));
    // With no permissions left, reading should fail, unless the user reads files regardless, which
    // the probe finds.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("this user reads files without permission");
    const QList<ProfileFinding> findings = checkDataFolder(p.data());
    // Permissions are restored before comparing, so a failed QCOMPARE does not leave a file the
    // temporary folder cannot clean up.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.first().file, QStringLiteral("Анна/zamer.ini"));
    QCOMPARE(findings.first().line, 0);
    QVERIFY2(findings.first().problem.contains(QStringLiteral("отложит его в сторону")),
             qPrintable(findings.first().problem));
}

void TestProfileCheck::pipeInPlaceOfAFileDoesNotBlock()
{
    NewProfile p;
    const QString path = p.f.dir.path(QStringLiteral("Анна/memo.ini"));
    QFile::remove(path);
    // Opening a named pipe for reading waits for a writer, so the check must report it as no
    // regular file instead of opening it.
    if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        QSKIP("named pipes cannot be made here");
    const QList<ProfileFinding> findings = checkProfile(p.data(), kProfile);
    QCOMPARE(shown(findings).size(), 1);
    QCOMPARE(findings.first().file, QStringLiteral("Анна/memo.ini"));
    QVERIFY(findings.first().problem.contains(QStringLiteral("не обычный файл")));
}

void TestProfileCheck::checkChangesNothing()
{
    NewProfile p;
    // Damage of every kind the program would set aside, keep beside or rewrite.
    p.put(kDay, dayFile("Чай;200;0;0;0;2;;0;;;;;;;;;;\r\n" + kCheese, "2%%\r\n3%%\r\n0\r\nмного\r\n"));
    p.put(QStringLiteral("Анна/11.12.2026.txt"), withNul("\r\nСыр;30\r\n1%%\r\n"));
    p.put(QStringLiteral("Анна/zamer.ini"), QByteArray(";79;;;;;;;;;;;;;;;\r\n01.12.2026;80\r\n"));
    p.put(QStringLiteral("Анна/settings.ini"), QByteArray("Анна\r\n1\r\n"));
    p.put(QStringLiteral("Анна/times.ini"), QByteArray("завтрак\r\n"));
    p.put(QStringLiteral("Анна/med/12.12.2026.txt"), QByteArray(";Пульс;70;;\r\n"));
    p.put(QStringLiteral("userbase.csv"), QByteArray("junk\r\n"));
    p.put(QStringLiteral("data/redact.csv"), withNul("Гречка;13;3;60;330;50;;\r\n"));
    p.put(QStringLiteral("meri.csv"), QByteArray(" ;200\r\n"));
    QFile::remove(p.f.dir.path(QStringLiteral("Анна/anketa.ini")));
    // A folder in place of the client card.
    QVERIFY(QDir().mkpath(p.f.dir.path(QStringLiteral("Анна/anketa.ini"))));
    // Times in the past, so that a rewrite within the same second would show.
    const QDateTime past(QDate(2020, 1, 2), QTime(3, 4, 5));
    QDirIterator it(p.data(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // setFileTime needs the file open, hence ReadWrite.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
    }

    // A write, a new or removed file, or a touched time would change the digest.
    const QByteArray before = treeDigest(p.data());
    const QList<ProfileFinding> findings = checkDataFolder(p.data());
    QCOMPARE(treeDigest(p.data()), before);
    QStringList files;
    for (const ProfileFinding& f : findings)
        if (!files.contains(f.file))
            files.append(f.file);
    // Ten entries were damaged, and each must give at least one finding.
    QCOMPARE(files.size(), 10);
}

void TestProfileCheck::findingsAreSortedByFileThenLine()
{
    NewProfile p;
    // Russian order: "Дима" before "Ёлка" before "Жора" (by character codes "Ё" comes first).
    const QByteArray damaged =
        dayFile("Чай;200;0;0;0;2;;0;;;;;;;;;;\r\n" + kCheese, "2%%\r\n3%%\r\n0\r\nмного\r\n");
    // The profiles are written in reverse order, so the expected order cannot come from creation
    // order.
    for (const char* name : {"Жора", "Ёлка", "Дима"}) {
        const QString profile = QString::fromUtf8(name);
        p.put(profile + QStringLiteral("/12.12.2026.txt"), damaged);
        // Four NUL bytes give a line-0 finding; by name this file sorts before the damaged day
        // file.
        p.put(profile + QStringLiteral("/02.12.2026.txt"), QByteArray(4, '\0'));
    }
    QStringList order;
    for (const ProfileFinding& f : checkDataFolder(p.data()))
        order.append(QStringLiteral("%1:%2").arg(f.file).arg(f.line));
    QStringList expected;
    for (const char* name : {"Дима", "Ёлка", "Жора"})
        expected << QString::fromUtf8(name) + QStringLiteral("/02.12.2026.txt:0")
                 << QString::fromUtf8(name) + QStringLiteral("/12.12.2026.txt:2")
                 << QString::fromUtf8(name) + QStringLiteral("/12.12.2026.txt:13")
                 << QString::fromUtf8(name) + QStringLiteral("/12.12.2026.txt:14")
                 << QString::fromUtf8(name) + QStringLiteral("/12.12.2026.txt:14");
    QCOMPARE(order, expected);
}

KK_TEST(TestProfileCheck)
#include "tst_profilecheck.moc"
