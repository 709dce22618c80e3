/*
 * Checks the on-disk form of a diary day: the paths of the day, readings and workout files, the
 * exact lines a save writes, loading of fixture files, byte-for-byte round trips, and the valid
 * lines kept from malformed files. It also counts the section lines a save would drop, guards the
 * save, turns typed separators into commas, keeps the order of entries that share a time, and
 * switches days. Most slots write or copy bytes into the temporary data folder, open the day
 * through DiaryFixture, change its grids, call recalcAndSave or saveDay, and read the bytes or
 * lines back. fileLines also checks the BOM and CRLF form of every file it reads.
 */
#include "core/files.h"
#include "diary/daychange.h"
#include "diary/dayfile.h"
#include "diary/daygrids.h"
#include "diary/daystore.h"
#include "diary/diarysort.h"
#include "diaryfixture.h"
#include "support/testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace kk;
using namespace kk::test;

namespace {

const QDate kDay(2026, 3, 1);

// Returns no lines for a missing file and one marker line for a file that lacks the UTF-8 BOM or
// the final CRLF. Otherwise it strips the BOM and the last CRLF and splits on CRLF: BOM +
// "a\r\nb\r\n" gives a, b.
QStringList fileLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    // The marker line makes a wrong encoding or line ending appear as one readable line in the
    // QCOMPARE output.
    if (!bytes.startsWith("\xEF\xBB\xBF") || (!bytes.isEmpty() && !bytes.endsWith("\r\n")))
        return {QStringLiteral("<not UTF-8 with BOM and CRLF>")};
    bytes.remove(0, 3);
    bytes.chop(2);
    return QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
}

} // namespace

class TestDayFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileNames_data();
    void fileNames();
    void twoEntriesGiveTheDocumentedLines();
    void fullDayLoads();
    void savedDayLoadsTheSame();
    void everySectionRoundTripsByteForByte();
    void malformedFilesKeepValidLines_data();
    void malformedFilesKeepValidLines();
    void veryLongLineAndPercentInName();
    void readingsAndWorkoutFiles();
    void sectionLinesTheSaveLeavesOut_data();
    void sectionLinesTheSaveLeavesOut();
    void linesAfterTheEnd_data();
    void linesAfterTheEnd();
    void olderReadingsGiveWayToTheirFileAndAreKept();
    void saveGuards();
    void typedSemicolonsNeverSplitLines();
    void typedMarkerWeightKeepsTheSections();
    void entriesOfOneTimeKeepTheirOrder_data();
    void entriesOfOneTimeKeepTheirOrder();
    void dayChange();
};

// The day file sits in the profile folder, the readings file in med/ and the workout file in
// training2/, each named by the date. An invalid date leaves only ".txt".
void TestDayFile::fileNames_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("readings");
    QTest::addColumn<QString>("workout");
    QTest::newRow("ordinary") << QDate(2026, 3, 1) << "p/01.03.2026.txt"
                              << "p/med/01.03.2026.txt"
                              << "p/training2/01.03.2026.txt";
    QTest::newRow("no date") << QDate() << "p/.txt"
                             << "p/med/.txt"
                             << "p/training2/.txt";
}

void TestDayFile::fileNames()
{
    QFETCH(QDate, date);
    QFETCH(QString, day);
    QFETCH(QString, readings);
    QFETCH(QString, workout);
    QCOMPARE(dayFilePath(QStringLiteral("p/"), date), day);
    QCOMPARE(readingsFilePath(QStringLiteral("p/"), date), readings);
    QCOMPARE(workoutFilePath(QStringLiteral("p/"), date), workout);
}

// Grid columns 0 to 8 are time, name, grams, protein, fat, carbs, kcal, gi and bread units, and
// column 9 is the load. In the file line, the load goes to field 6, bread units to field 7, gi to
// field 8 and the time to field 9.
void TestDayFile::twoEntriesGiveTheDocumentedLines()
{
    DiaryFixture fx;
    fx.open(kDay);
    QStringList bread = entry("09:00", "Хлеб", "50", "4", "1", "25,55", "120", "50", "2,12");
    bread[9] = QStringLiteral("12,775");
    fx.day.sg.setRow(1, bread);
    fx.day.sg.appendRow(entry("08:00", "Сыр", "30", "7,2", "8,9", "0", "110"));
    QVERIFY(recalcAndSave(fx.day, fx.env));
    // Totals after "1%%": kcal 120 + 110 = 230, an empty weight, protein 4 + 7,2 = 11,2, fat 1 +
    // 8,9 = 9,9 and carbs 25,55 + 0 = 25,55. Хлеб at 09:00 comes before Сыр at 08:00, latest
    // first.
    QCOMPARE(
        fileLines(fx.session.dayPath),
        L({"", "Хлеб;50;4;1;25,55;120;12,775;2,12;50;09:00;;;;;;;;", "Сыр;30;7,2;8,9;0;110;;0;;08:00;;;;;;;;",
           "1%%", "230", "", "11,2", "9,9", "25,55", "2%%", "3%%", "0", "0", "4%%", "5%%", "6%%"}));
    // The day has no readings, so the save creates no readings file.
    QVERIFY(!QFileInfo::exists(fx.profileFile(QStringLiteral("med/01.03.2026.txt"))));
}

void TestDayFile::fullDayLoads()
{
    DiaryFixture fx;
    fx.data.copyFixture(QStringLiteral("diary/full_day.txt"), QStringLiteral("Анна/01.03.2026.txt"));
    fx.open(kDay);
    const OpenDay& d = fx.day;
    QCOMPARE(d.comment, QStringLiteral("Хороший день"));
    QCOMPARE(d.weight, QStringLiteral("72,5"));
    QCOMPARE(fx.column(1), L({"Котлета", "Вода", "Овсянка"}));
    const int oats = fx.rowOf(QStringLiteral("Овсянка"));
    // Field 6 of the line (999) is not the load: it is computed again from the index.
    QCOMPARE(d.sg.row(oats),
             L({"08:10", "Овсянка",   "200", "24,6", "12,4", "132", "704", "55",   "11", "72,6",
                "1",     "с молоком", "",    "1",    "a",    "b",   "c",   "1234", "",   "12,5"}));
    const int cutlet = fx.rowOf(QStringLiteral("Котлета"));
    QCOMPARE(d.sg.cell(cutlet, 2), QStringLiteral("150"));
    QCOMPARE(d.sg.cell(cutlet, 18), QStringLiteral("1"));
    QCOMPARE(d.activities.row(1), L({"Бег", "30", "280", "утром", "", "", "17"}));
    QCOMPARE(d.burned, 280.0);
    QCOMPARE(d.waterMl, 250);
    QCOMPARE(d.water.row(1), L({"08:15", "250", ""}));
    // Eaten kcal is 704 + 405 = 1109. With 280 burned, the net text is 1109 - 280 = 829 against
    // the norm of 2000.
    QCOMPARE(d.summary.sums.kcal, 704.0 + 405);
    QCOMPARE(d.summary.netKcalText, QStringLiteral("829/2000"));
}

void TestDayFile::savedDayLoadsTheSame()
{
    DiaryFixture fx;
    fx.data.copyFixture(QStringLiteral("diary/full_day.txt"), QStringLiteral("Анна/01.03.2026.txt"));
    fx.data.put(QStringLiteral("Анна/med/01.03.2026.txt"), "07:00;Давление;120/80;утро;\r\n");
    fx.open(kDay);
    QVERIFY(saveDay(fx.day, fx.env));
    const QByteArray first = fx.data.bytes(QStringLiteral("Анна/01.03.2026.txt"));
    // These copies come from the first load, so the second load is compared with it and not with
    // itself.
    const TextGrid sg = fx.day.sg, activities = fx.day.activities, water = fx.day.water,
                   readings = fx.day.readings;

    OpenDay again;
    DiaryEnv env(fx.session);
    env.norms = fx.env.norms;
    loadDay(again, env, fx.session.dayPath);
    QCOMPARE(again.sg, sg);
    QCOMPARE(again.activities, activities);
    QCOMPARE(again.water, water);
    QCOMPARE(again.readings, readings);
    QCOMPARE(again.comment, fx.day.comment);
    QCOMPARE(again.weight, fx.day.weight);
    QCOMPARE(again.waterMl, fx.day.waterMl);
    // Saving the reloaded day must give the same bytes as the first save, and the readings file
    // must hold its single line.
    QVERIFY(saveDay(again, env));
    QCOMPARE(fx.data.bytes(QStringLiteral("Анна/01.03.2026.txt")), first);
    QCOMPARE(fileLines(fx.profileFile(QStringLiteral("med/01.03.2026.txt"))),
             L({"07:00;Давление;120/80;утро;"}));
}

void TestDayFile::everySectionRoundTripsByteForByte()
{
    DiaryFixture fx;
    const QByteArray day = fixtureBytes(QStringLiteral("diary/every_section.txt"));
    const QByteArray med = fixtureBytes(QStringLiteral("diary/every_section_med.txt"));
    fx.data.put(QStringLiteral("Анна/01.03.2026.txt"), day);
    fx.data.put(QStringLiteral("Анна/med/01.03.2026.txt"), med);
    fx.open(kDay);
    // The rowCount figures include row 0, which column() and the other row loops in this file
    // skip.
    QCOMPARE(entryCount(fx.day.sg), 2);
    QCOMPARE(fx.day.activities.rowCount(), 3);
    QCOMPARE(fx.day.water.rowCount(), 3);
    QCOMPARE(fx.day.readings.rowCount(), 3);
    // Load then save must give back both files byte for byte.
    QVERIFY(saveDay(fx.day, fx.env));
    QCOMPARE(fx.data.bytes(QStringLiteral("Анна/01.03.2026.txt")), day);
    QCOMPARE(fx.data.bytes(QStringLiteral("Анна/med/01.03.2026.txt")), med);
}

void TestDayFile::malformedFilesKeepValidLines_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<int>("water");
    QTest::addColumn<QStringList>("activities");
    QTest::addColumn<QStringList>("waterTimes");

    QTest::newRow("empty file") << "empty.txt" << QStringList() << ""
                                << "" << 0 << QStringList() << QStringList();
    QTest::newRow("one line") << "one_line.txt" << QStringList() << "только комментарий"
                              << "" << 0 << QStringList() << QStringList();
    QTest::newRow("no activity or water section") << "no_sections.txt" << L({"Хлеб"}) << ""
                                                  << "80" << 0 << QStringList() << QStringList();
    // When a section repeats, the first copy counts: one activity, one water time and 300 ml.
    QTest::newRow("repeated sections: the first counts")
        << "repeated_sections.txt" << L({"Хлеб"}) << "коммент"
        << "70" << 300 << L({"Плавание"}) << L({"10:00"});
    QTest::newRow("numbers that are not numbers") << "bad_numbers.txt" << L({"Мёд", "Слива"}) << ""
                                                  << "" << 0 << QStringList() << QStringList();
    // A Windows-1251 file must load to the same Cyrillic text that a UTF-8 file gives.
    QTest::newRow("Windows-1251") << "cp1251.txt" << L({"Гречка отварная"}) << "Разгрузочный день"
                                  << "68" << 500 << L({"Ходьба быстрым шагом"}) << L({"12:00"});
}

void TestDayFile::malformedFilesKeepValidLines()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, names);
    QFETCH(QString, comment);
    QFETCH(QString, weight);
    QFETCH(int, water);
    QFETCH(QStringList, activities);
    QFETCH(QStringList, waterTimes);
    DiaryFixture fx;
    fx.data.copyFixture(QStringLiteral("diary/") + fixture, QStringLiteral("Анна/01.03.2026.txt"));
    fx.open(kDay);
    QCOMPARE(fx.column(1), names);
    QCOMPARE(fx.day.comment, comment);
    QCOMPARE(fx.day.weight, weight);
    QCOMPARE(fx.day.waterMl, water);
    QStringList shownActivities, shownWater;
    for (int r = 1; r < fx.day.activities.rowCount(); ++r)
        if (!fx.day.activities.cell(r, 0).isEmpty())
            shownActivities.append(fx.day.activities.cell(r, 0));
    for (int r = 1; r < fx.day.water.rowCount(); ++r)
        if (!fx.day.water.cell(r, 0).isEmpty())
            shownWater.append(fx.day.water.cell(r, 0));
    QCOMPARE(shownActivities, activities);
    QCOMPARE(shownWater, waterTimes);
    // A save keeps what was valid, and the file is whole again.
    QVERIFY(saveDay(fx.day, fx.env));
    const QStringList saved = fileLines(fx.session.dayPath);
    QCOMPARE(saved.first(), comment);
    QCOMPARE(saved.last(), QStringLiteral("6%%"));
    QCOMPARE(saved.size(), 14 + names.size() + activities.size() + waterTimes.size());
}

void TestDayFile::veryLongLineAndPercentInName()
{
    DiaryFixture fx;
    const QString longComment(200000, QLatin1Char('x'));
    // The lines end in a bare LF and carry no BOM, the name contains "%%", and the comment cell is
    // 200000 characters long. The file stops right after the weight 61.
    fx.putDay(kDay, (QStringLiteral(
                         "\nМолоко 3,2%%;200;6;6,4;9,4;120;;0,8;;07:00;;;;;;;;\nЧай;200;0;0;0;2;;0;;07:30;") +
                     longComment + QStringLiteral(";;;;;;;\n1%%\n122\n61\n"))
                        .toUtf8());
    fx.open(kDay);
    // "%%" inside a name does not end the food lines, and Чай at 07:30 comes first, latest first.
    QCOMPARE(fx.column(1), L({"Чай", "Молоко 3,2%%"}));
    QCOMPARE(fx.day.sg.cell(1, 11).size(), longComment.size());
    QCOMPARE(fx.day.weight, QStringLiteral("61"));
}

void TestDayFile::readingsAndWorkoutFiles()
{
    DiaryFixture fx;
    fx.data.copyFixture(QStringLiteral("diary/old_readings.txt"), QStringLiteral("Анна/01.03.2026.txt"));
    fx.open(kDay);
    // Before a readings file exists, the readings come from the older section inside the day file.
    QCOMPARE(fx.day.readings.rowCount(), 3); // the older layout's section
    QCOMPARE(fx.day.readings.row(1), L({"09:30", "Пульс", "70", "", "1"}));

    fx.data.put(QStringLiteral("Анна/med/01.03.2026.txt"),
                "08:00;Сахар; 5,4 ;натощак;\r\n11:00;Сахар;6,1;;\r\n");
    fx.data.put(QStringLiteral("Анна/training2/01.03.2026.txt"),
                "1_Базовая День 1;18:00;;8;легко;\r\n9;Присед;60x10;60x10;;;;;;;DS "
                "Дроп-сеты\r\n9;Жим;40x8;;;;;;;коммент;\r\n");
    // Clearing loadedDate lets the same date load again, this time with the med and training2
    // files present.
    fx.day.loadedDate.clear();
    fx.open(kDay);
    QCOMPARE(fx.day.readings.rowCount(), 3); // the readings file replaces the older section
    // The readings file replaces the older section. Its values are trimmed (" 5,4 " gives "5,4"),
    // rows run latest first, and the last cell is the line's 1-based place in the file.
    QCOMPARE(fx.day.readings.row(1), L({"11:00", "Сахар", "6,1", "", "2"}));
    QCOMPARE(fx.day.readings.row(2), L({"08:00", "Сахар", "5,4", "натощак", "1"}));
    const WorkoutHeader& h = fx.day.workoutHeader;
    // The empty end-time field of the workout header loads as "12:00", and the exercise numbers in
    // the first field are renumbered from 1.
    QCOMPARE(L({h.program, h.start, h.end, h.mood, h.notes}),
             L({"1_Базовая День 1", "18:00", "12:00", "8", "легко"}));
    QCOMPARE(fx.day.workout.row(1),
             L({"1", "Присед", "60x10", "60x10", "", "", "", "", "", "", "DS Дроп-сеты"}));
    QCOMPARE(fx.day.workout.row(2).mid(0, 2), L({"2", "Жим"}));

    // The readings go back to their file; a day without readings loses it.
    QVERIFY(saveDay(fx.day, fx.env));
    QCOMPARE(fileLines(fx.profileFile(QStringLiteral("med/01.03.2026.txt"))),
             L({"11:00;Сахар;6,1;;", "08:00;Сахар;5,4;натощак;"}));
    // resetGrid clears the readings, and the next save then deletes the readings file.
    resetGrid(fx.day.readings);
    QVERIFY(saveDay(fx.day, fx.env));
    QVERIFY(!QFileInfo::exists(fx.profileFile(QStringLiteral("med/01.03.2026.txt"))));
}

void TestDayFile::sectionLinesTheSaveLeavesOut_data()
{
    // `leftOut` is the count of section lines that readDayFileLines reports the save would not
    // write.
    QTest::addColumn<QString>("fixture"); // read instead of `lines` when given
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("leftOut");

    const QStringList head = L({"", "Сыр;30;7;9;0;110;;0;;07:00;;;;;;;;", "1%%", "110", "", "7", "9", "0"});
    const QStringList empty;
    // Among these six fixtures, only bad_numbers.txt has a section line the save would drop.
    for (const char* fixture : {"every_section.txt", "full_day.txt", "cp1251.txt", "old_readings.txt",
                                "no_sections.txt", "bad_numbers.txt"})
        QTest::addRow("%s", fixture) << QStringLiteral("diary/") + QLatin1String(fixture) << empty
                                     << (QByteArray(fixture) == "bad_numbers.txt" ? 1 : 0);
    // Blank rows and zero amounts in the sections are not counted as dropped.
    QTest::newRow("rows and amounts that hold nothing")
        << QString()
        << head + L({"2%%", " ;0;0; ;", "", "3%%", "0", "", "4%%", "; ; ;", "5%%", ";;", ";0;", "6%%"}) << 0;
    // Totals and balance cut short by the next marker lose nothing, and the check in the slot body
    // requires that no marker is taken as the weight.
    QTest::newRow("totals and balance cut short by the next marker")
        << QString() << L({"", "1%%", "110", "2%%", "Бег;30;280;;", "3%%", "280", "4%%", "5%%", "6%%"}) << 0;
    // An activity with -1000 kcal and an activity with no name are dropped, giving 2.
    QTest::newRow("activity beyond the bounds, and one without a name")
        << QString()
        << head + L({"2%%", "Минус;10;-1000;;", "Бег;30;280;;", ";45;350;;", "3%%", "0", "0", "4%%", "5%%",
                     "6%%"})
        << 2;
    QTest::newRow("water that is not a number")
        << QString() << head + L({"2%%", "3%%", "0", "много", "4%%", "5%%", "6%%"}) << 1;
    QTest::newRow("water and a reading without a time")
        << QString() << head + L({"2%%", "3%%", "0", "0", "4%%", ";Пульс;70;;", "5%%", ";250;", "6%%"}) << 2;
    // Without "3%%", the two activity lines are never closed by their section end, and both count
    // as dropped.
    QTest::newRow("activities that never end")
        << QString() << head + L({"2%%", "Бег;30;280;;", "Плавание;20;150;;"}) << 2;
    QTest::newRow("water log that never ends")
        << QString() << head + L({"2%%", "3%%", "0", "0", "4%%", "5%%", "08:00;200;"}) << 1;
    QTest::newRow("lines after the totals and after the balance")
        << QString() << head + L({"лишнее", "2%%", "3%%", "0", "0", "ещё", "4%%", "5%%", "6%%"}) << 2;
    // The unknown marker "7%%" ends the food lines, and the lines after it give a count of 2.
    QTest::newRow("food lines ended by a marker no reader knows")
        << QString() << L({"", "Сыр;30;7;9;0;110;;0;;07:00;;;;;;;;", "7%%", "1%%", "110"}) << 2;
}

// What a reader cannot take, or no reader looks at, is counted, so the load keeps the file
// beside the day before the save writes it without them; the program's own days lose nothing.
void TestDayFile::sectionLinesTheSaveLeavesOut()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, lines);
    QFETCH(int, leftOut);
    // A non-empty fixture path replaces the inline lines with that file's decoded lines.
    if (!fixture.isEmpty())
        lines = decodeLines(fixtureBytes(fixture));
    OpenDay day;
    // Starting at -1 shows when readDayFileLines never writes the count.
    int counted = -1;
    readDayFileLines(lines, day, &counted);
    QCOMPARE(counted, leftOut);
    // A section cut short never gives its next marker as a value.
    QVERIFY2(!day.weight.contains(QLatin1String("%%")), qPrintable(day.weight));
}

void TestDayFile::linesAfterTheEnd_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("activities");

    // The bare sections of an empty day, ending with "6%%".
    const QStringList sections = L({"", "1%%", "110", "2%%", "3%%", "0", "0", "4%%", "5%%", "6%%"});
    QTest::newRow("nothing after the end") << sections << 0 << 0;
    // After the end, an empty line and a line made only of separators do not count; "лишнее" does.
    QTest::newRow("a line after the end") << sections + L({"лишнее", "", ";;"}) << 1 << 0;
    // The sections are found wherever they stand; one after an early "6%%" is read and
    // written back in its place, so none of its lines is lost.
    QTest::newRow("a section after an early end")
        << L({"", "6%%", "2%%", "Бег;30;280;;", "3%%", "280", "250", "хвост"}) << 1 << 1;
}

// The lines after "6%%" that the next save would not write, which the load keeps aside.
void TestDayFile::linesAfterTheEnd()
{
    QFETCH(QStringList, lines);
    QFETCH(int, after);
    QFETCH(int, activities);
    // linesAfterTheSections counts only the lines after "6%%" that the next save would not write.
    QCOMPARE(linesAfterTheSections(lines), after);
    OpenDay day;
    int sectionLines = -1;
    const int foodLines = readDayFileLines(lines, day, &sectionLines);
    // For every row, both readDayFileLines' returned count and the section count must be 0, so the
    // lines after the end are the only ones left out.
    QCOMPARE(foodLines + sectionLines + after, after);
    int named = 0;
    for (int r = 1; r < day.activities.rowCount(); ++r)
        named += !day.activities.at(r, 0).isEmpty();
    QCOMPARE(named, activities);
}

// An older day kept its readings in its own section; once the readings file is there, the
// day's save writes the section empty, so the day file is kept whole beside it first.
void TestDayFile::olderReadingsGiveWayToTheirFileAndAreKept()
{
    DiaryFixture fx;
    fx.data.copyFixture(QStringLiteral("diary/old_readings.txt"), QStringLiteral("Анна/01.03.2026.txt"));
    // The readings file has one line with no time, ";Пульс;70;;", which cannot be read.
    fx.data.put(QStringLiteral("Анна/med/01.03.2026.txt"), "08:00;Сахар;5,4;натощак;\r\n;Пульс;70;;\r\n");
    const QByteArray day = fx.data.bytes(QStringLiteral("Анна/01.03.2026.txt"));
    const QByteArray med = fx.data.bytes(QStringLiteral("Анна/med/01.03.2026.txt"));
    fx.open(kDay);
    QCOMPARE(fx.day.readings.row(1), L({"08:00", "Сахар", "5,4", "натощак", "1"}));

    // Two errors are shown: one for the readings file, counting 1 line, and one for the day file,
    // whose older section the save will write empty, counting 2 lines.
    const QStringList errors = fx.prompts.texts(QStringLiteral("error"));
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors.at(0).contains(QStringLiteral("med")) &&
                 errors.at(0).contains(QStringLiteral("строк: 1")),
             qPrintable(errors.at(0)));
    QVERIFY2(errors.at(1).contains(QStringLiteral("строк: 2")), qPrintable(errors.at(1)));
    // Before anything is saved, each file is kept beside itself unchanged under an .unreadable
    // name.
    QCOMPARE(fx.data.bytes(QStringLiteral("Анна/01.03.2026.txt.unreadable-20261212-120000")), day);
    QCOMPARE(fx.data.bytes(QStringLiteral("Анна/med/01.03.2026.txt.unreadable-20261212-120000")), med);

    // The save writes the day file without the older section, so "120/80" disappears, and it
    // writes the readings file with its one valid line.
    QVERIFY(saveDay(fx.day, fx.env));
    QVERIFY(!fx.data.bytes(QStringLiteral("Анна/01.03.2026.txt")).contains("120/80"));
    QCOMPARE(fileLines(fx.profileFile(QStringLiteral("med/01.03.2026.txt"))),
             L({"08:00;Сахар;5,4;натощак;"}));
    // Loading the day again tells nothing new.
    fx.day.loadedDate.clear();
    fx.open(kDay);
    QCOMPARE(fx.prompts.texts(QStringLiteral("error")).size(), 2);
}

void TestDayFile::saveGuards()
{
    DiaryFixture fx;
    // A day file named by the date that the save treats as empty. The save returns true, sets
    // EmptyDate and writes no file.
    fx.session.dayPath = fx.session.profileFolder() + QStringLiteral("30.12.1899.txt");
    fx.day.sg.setRow(1, entry("08:00", "Сыр", "30", "7", "9", "0", "110"));
    QVERIFY(saveDay(fx.day, fx.env));
    QCOMPARE(fx.env.lastSave.status, DaySaveStatus::EmptyDate);
    QVERIFY(!QFileInfo::exists(fx.session.dayPath));

    // With no day path, the save also returns true, with NoDay.
    fx.session.dayPath.clear();
    QVERIFY(saveDay(fx.day, fx.env));
    QCOMPARE(fx.env.lastSave.status, DaySaveStatus::NoDay);

    // A file where the profile folder should be: the folder cannot be created.
    fx.session.profile = QStringLiteral("Борис");
    // A plain file with the profile's name blocks the folder. The save returns false, sets
    // ProfileFolderFailed and shows exactly one error naming the folder.
    fx.data.put(QStringLiteral("Борис"), "x");
    fx.session.dayPath = dayFilePath(fx.session.profileFolder(), kDay);
    QVERIFY(!saveDay(fx.day, fx.env));
    QCOMPARE(fx.env.lastSave.status, DaySaveStatus::ProfileFolderFailed);
    QCOMPARE(fx.prompts.texts(QStringLiteral("error")),
             QStringList{QStringLiteral("Не могу создать папку для профиля \"") + fx.session.dataFolder +
                         QStringLiteral("Борис\"\n попробуйте установить программу в другую папку.")});
}

void TestDayFile::typedSemicolonsNeverSplitLines()
{
    DiaryFixture fx;
    fx.open(kDay);
    fx.day.comment = QStringLiteral("день; второй\r\nстрока");
    fx.day.weight = QStringLiteral("70;5");
    QStringList row = entry("08:00", "Сыр; твёрдый", "30", "7", "9", "0", "110");
    row[11] = QStringLiteral("с хлебом;\nи маслом");
    fx.day.sg.setRow(1, row);
    // Semicolons in the comment, weight, name and entry comment become commas, and line breaks
    // become single blanks. The file stays at 15 lines: the comment, one entry and the 13 section
    // lines.
    QVERIFY(recalcAndSave(fx.day, fx.env));
    const QStringList lines = fileLines(fx.session.dayPath);
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines.at(0), QStringLiteral("день, второй строка"));
    QCOMPARE(lines.at(1), QStringLiteral("Сыр, твёрдый;30;7;9;0;110;;0;;08:00;с хлебом, и маслом;;;;;;;"));
    QCOMPARE(lines.at(4), QStringLiteral("70,5"));
}

void TestDayFile::typedMarkerWeightKeepsTheSections()
{
    DiaryFixture fx;
    fx.data.copyFixture(QStringLiteral("diary/full_day.txt"), QStringLiteral("Анна/01.03.2026.txt"));
    fx.open(kDay);
    // A weight typed as a section marker must not split the sections. After a reload the weight
    // reads "3", and the water and activities come back unchanged.
    fx.day.weight = QStringLiteral("3%%");
    QVERIFY(saveDay(fx.day, fx.env));

    OpenDay again;
    DiaryEnv env(fx.session);
    loadDay(again, env, fx.session.dayPath);
    QCOMPARE(again.weight, QStringLiteral("3"));
    QCOMPARE(again.waterMl, fx.day.waterMl);
    QCOMPARE(again.activities, fx.day.activities);
    QCOMPARE(again.water, fx.day.water);
}

void TestDayFile::entriesOfOneTimeKeepTheirOrder_data()
{
    // With earlyFirst false, the latest time comes first, and the three 12:00 entries keep the
    // order they were added in.
    QTest::addColumn<bool>("earlyFirst");
    QTest::addColumn<int>("headerColumn"); // a header click before the save, or -1
    QTest::addColumn<QStringList>("names");

    // The grid holds Яблоко, Банан, Вишня at 12:00 (in that order) and Каша at 08:00.
    QTest::newRow("latest first") << false << -1 << L({"Яблоко", "Банан", "Вишня", "Каша"});
    QTest::newRow("earliest first") << true << -1 << L({"Каша", "Яблоко", "Банан", "Вишня"});
    // Sorted by kcal (Вишня 50, Яблоко 60, Банан 90): that order is what the file keeps.
    QTest::newRow("after a kcal header click") << false << 6 << L({"Вишня", "Яблоко", "Банан", "Каша"});
}

void TestDayFile::entriesOfOneTimeKeepTheirOrder()
{
    QFETCH(bool, earlyFirst);
    QFETCH(int, headerColumn);
    QFETCH(QStringList, names);
    DiaryFixture fx;
    fx.session.settings.sortEarlyFirst = earlyFirst;
    fx.open(kDay);
    const QList<QStringList> rows{entry("12:00", "Яблоко", "100", "0", "0", "14", "60"),
                                  entry("12:00", "Банан", "100", "1", "0", "21", "90"),
                                  entry("12:00", "Вишня", "100", "1", "0", "11", "50"),
                                  entry("08:00", "Каша", "200", "6", "3", "30", "170")};
    // truncate(1) keeps only row 0, so the four added rows are the only entries.
    fx.day.sg.truncate(1);
    for (const QStringList& row : rows)
        fx.day.sg.appendRow(row);
    if (headerColumn >= 0) {
        bool ascending = true;
        // `ascending` is passed by reference, and sortByHeader may change it.
        sortByHeader(fx.day, fx.env, headerColumn, ascending);
    }
    QVERIFY(recalcAndSave(fx.day, fx.env));
    QCOMPARE(fx.column(1), names);

    // Two rounds of load then save must keep the names in order. The order of entries sharing a
    // time is therefore kept by the file itself and not rebuilt by the load.
    for (int load = 0; load < 2; ++load) {
        OpenDay again;
        DiaryEnv env(fx.session);
        env.norms = fx.env.norms;
        loadDay(again, env, fx.session.dayPath);
        fx.day = again;
        QCOMPARE(fx.column(1), names);
        QVERIFY(saveDay(fx.day, env));
    }
}

void TestDayFile::dayChange()
{
    DiaryFixture fx;
    fx.data.copyFixture(QStringLiteral("diary/full_day.txt"), QStringLiteral("Анна/01.03.2026.txt"));
    QList<QDate> planned;
    const WeekdayNormsFn plan = [&planned](const QDate& d, DayNorms& n) {
        planned.append(d);
        n.limit = 1700;
    };
    // changeDay loads the day, sets the session's day path and loadedDate, and skips the plan
    // callback while weekdayNorms is off. The eaten text 1109/2000 is 704 + 405 against the norm.
    DayChangeResult r = changeDay(fx.day, fx.env, kDay, plan);
    QVERIFY(r.loaded);
    QCOMPARE(fx.session.dayPath, fx.profileFile(QStringLiteral("01.03.2026.txt")));
    QCOMPARE(fx.day.loadedDate, QStringLiteral("01.03.2026"));
    QVERIFY(planned.isEmpty()); // the weekday plan is off
    QCOMPARE(fx.day.summary.eatenKcalText, QStringLiteral("1109/2000"));

    // The same date again does not reload what is on screen.
    fx.day.sg.removeRow(1);
    const TextGrid edited = fx.day.sg;
    QVERIFY(!changeDay(fx.day, fx.env, kDay, plan).loaded);
    QCOMPARE(fx.day.sg, edited);

    fx.session.settings.weekdayNorms = true;
    // The next day has no file. With weekdayNorms on, the plan runs once for that date, its 1700
    // becomes the norm, and the day shows "0/1700" with no entries.
    r = changeDay(fx.day, fx.env, kDay.addDays(1), plan);
    QVERIFY(r.loaded);
    QVERIFY(!r.load.fileFound);
    QCOMPARE(planned, QList<QDate>{kDay.addDays(1)});
    QCOMPARE(fx.env.norms.limit, 1700.0);
    QCOMPARE(fx.day.summary.eatenKcalText, QStringLiteral("0/1700"));
    QCOMPARE(fx.column(1), QStringList());
}

KK_TEST(TestDayFile)
#include "tst_dayfile.moc"
