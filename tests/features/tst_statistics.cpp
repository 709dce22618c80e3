/*
 * Checks the statistics scan of a profile folder: buildStatistics reads the day files into a text
 * grid with a header row, one row per day newest first and an averages row, along with file and
 * row counts, the weight change, curve series and quick lists. Each test writes day files into a
 * fresh temporary folder, either through putDay or as raw bytes. It then builds a request anchored
 * at a fixed today and compares grid cells, status texts and series. Further tests cover helpers
 * that act on that result or on the files: applyQuickLists, pieShares, writeDayComment,
 * deleteDayFile, and the scan's cancel flag and progress callback.
 */
#include "features/statistics.h"

#include "core/files.h"
#include "foods/productbase.h"
#include "support/dayfiles.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A fixed today keeps every expected date stable; putDays counts back from it, so its newest day
// file is always 11.12.2026.
const QDate kToday(2026, 12, 12);

// Reads one grid cell by column enum; row 0 is the header, so day rows start at 1 and the averages
// row follows the last day row.
QString cell(const StatsResult& r, int row, StatCol c)
{
    return r.grid.at(row, static_cast<int>(c));
}

// Builds a request for the folder with the fixed today and the given period; from, to, dailyNorm
// and profileWeight stay at their defaults unless a test sets them.
StatsRequest request(const TempData& dir, int period = 30)
{
    StatsRequest q;
    q.profileFolder = dir.folder();
    q.period = period;
    q.today = kToday;
    return q;
}

// `count` days ending yesterday, one a day.
void putDays(const TempData& dir, int count, const DaySpec& spec = {})
{
    // i = 0 writes yesterday, so a count of 3 writes 11.12, 10.12 and 09.12; a failed write fails
    // the test at once.
    for (int i = 0; i < count; ++i)
        QVERIFY(putDay(dir.folder(), kToday.addDays(-1 - i), spec));
}

// A day spec with kcal, an optional weight and a protein that defaults to 90; the other fields
// keep the DaySpec defaults.
DaySpec day(const QString& kcal, const QString& weight = {}, const QString& protein = u"90"_s)
{
    DaySpec d;
    d.kcal = kcal;
    d.weight = weight;
    d.protein = protein;
    return d;
}

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With no day files the grid still has the header and one empty row, the status reports zero
    // days and no change, and there is neither a last filled day nor a curve.
    void noDayFilesLeaveOnlyTheHeaderAndAnEmptyRow()
    {
        TempData dir;
        const StatsResult r = buildStatistics(request(dir));
        QCOMPARE(r.grid.rowCount(), 2);
        QCOMPARE(r.grid.row(0), statisticsHeaders());
        QVERIFY(cell(r, 1, StatCol::Date).isEmpty());
        QCOMPARE(statisticsStatus(u"До цели: 5 кг | "_s, r),
                 u"До цели: 5 кг | Всего дней: 0 | Изменение веса: 0кг (за 0 дн.)"_s);
        QVERIFY(!r.lastFilledDay.isValid());
        QVERIFY(r.series.labels.isEmpty());
    }

    // Columns: the number of day files, the period, how many days the grid should list, and the
    // status text; the day total counts every file, while the change counts only the listed days.
    void thePeriodTakesTheNewestDays_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("status");
        QTest::newRow("40 files, 30 days")
            << 40 << 30 << 30 << u"Всего дней: 40 | Изменение веса: 0кг (за 30 дн.)"_s;
        QTest::newRow("5 files, 30 days")
            << 5 << 30 << 5 << u"Всего дней: 5 | Изменение веса: 0кг (за 5 дн.)"_s;
        QTest::newRow("7 of 7") << 7 << 7 << 7 << u"Всего дней: 7 | Изменение веса: 0кг (за 7 дн.)"_s;
    }
    void thePeriodTakesTheNewestDays()
    {
        QFETCH(int, files);
        QFETCH(int, period);
        QFETCH(int, listed);
        QFETCH(QString, status);
        TempData dir;
        putDays(dir, files);
        const StatsResult r = buildStatistics(request(dir, period));
        QCOMPARE(r.dayRows, listed);
        // The header, the listed days and the averages row.
        QCOMPARE(r.grid.rowCount(), listed + 2);
        QCOMPARE(cell(r, 1, StatCol::Date), u"11.12.2026"_s);
        // The last day row is the oldest listed: with 30 of 40 files, 12.12 minus 30 days gives
        // 12.11.2026.
        QCOMPARE(cell(r, listed, StatCol::Date), kToday.addDays(-listed).toString(u"dd.MM.yyyy"_s));
        QCOMPARE(cell(r, listed + 1, StatCol::Date), averagesCaption());
        QCOMPARE(statisticsStatus(QString(), r), status);
        QCOMPARE(r.series.labels.size(), listed);
        QCOMPARE(r.series.labels.last(), u"11.12"_s); // the curves run from the oldest day
    }

    // Only files named with a real padded dd.MM.yyyy date directly in the folder count: notes.txt,
    // day 32, the unpadded name and the file in a subfolder are all ignored.
    void onlyWholeDayFilesCount()
    {
        TempData dir;
        putDays(dir, 2);
        dir.put(u"notes.txt"_s, "x");
        dir.put(u"32.01.2026.txt"_s, "x");
        dir.put(u"1.1.2026.txt"_s, "x");
        QVERIFY(putDay(dir.folder() + u"sub"_s, kToday, {}));
        // Without "2%%", or with it as the comment, the day is not recorded.
        dir.put(u"01.12.2026.txt"_s, "comment\r\n1%%\r\n1000\r\n\r\n1\r\n2\r\n3\r\n");
        dir.put(u"02.12.2026.txt"_s, "2%%\r\n1%%\r\n1000\r\n");
        const StatsResult r = buildStatistics(request(dir));
        // Four names count as day files, the two from putDays and the two written by hand, but
        // only the two from putDays become rows.
        QCOMPARE(r.dayFiles, 4);
        QCOMPARE(r.dayRows, 2);
    }

    // from and to bound the rows inclusively: 04.12 to 08.12 gives five rows, newest first, while
    // dayFiles still counts all ten files.
    void theDateFieldsBoundTheDays()
    {
        TempData dir;
        putDays(dir, 10); // 02.12 ... 11.12
        StatsRequest q = request(dir);
        q.from = QDate(2026, 12, 4);
        q.to = QDate(2026, 12, 8);
        const StatsResult r = buildStatistics(q);
        QCOMPARE(r.dayRows, 5);
        QCOMPARE(cell(r, 1, StatCol::Date), u"08.12.2026"_s);
        QCOMPARE(cell(r, 5, StatCol::Date), u"04.12.2026"_s);
        QCOMPARE(r.dayFiles, 10);
    }

    // The sign and spacing of the text differ between a loss and a gain, and with fewer than two
    // weighed days the change is 0kg.
    void weightChangeTexts_data()
    {
        QTest::addColumn<QString>("newest");
        QTest::addColumn<QString>("oldest");
        QTest::addColumn<QString>("text");
        QTest::newRow("lost") << u"80"_s << u"82,5"_s << u" | Изменение веса: -2,5кг (за 3 дн.)"_s;
        QTest::newRow("gained") << u"82,5"_s << u"80"_s << u" | Изменение веса: +2,5 кг (за 3 дн.)"_s;
        // 82,3 − 80,1 is 2,1999… in floating point: the text must not say 2,19.
        QTest::newRow("float error") << u"82,3"_s << u"80,1"_s << u" | Изменение веса: +2,2 кг (за 3 дн.)"_s;
        QTest::newRow("one weighed day") << u"80"_s << QString() << u" | Изменение веса: 0кг (за 3 дн.)"_s;
        QTest::newRow("no weight") << QString() << QString() << u" | Изменение веса: 0кг (за 3 дн.)"_s;
    }
    void weightChangeTexts()
    {
        QFETCH(QString, newest);
        QFETCH(QString, oldest);
        QFETCH(QString, text);
        TempData dir;
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 10), day(u"1800"_s, newest)));
        // The middle day's weight is not a number, so the change is taken between the newest and
        // oldest weighed days, reported over the three shown days.
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 9), day(u"1800"_s, u"не число"_s)));
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 8), day(u"1800"_s, oldest)));
        const StatsResult r = buildStatistics(request(dir));
        QCOMPARE(weightChangeText(r.weightChange, r.shownDays), text);
        QVERIFY(cell(r, 2, StatCol::Weight).isEmpty()); // a weight that is not a number is left out
    }

    void averagesCountTheRightDays()
    {
        TempData dir;
        // A day of 0 kcal does not lower the kcal average but counts for the protein; a day
        // over the norm shows no deficit and lowers the average deficit.
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 10), day(u"1500"_s, u"80"_s, u"100"_s)));
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 9), day(u"0"_s, QString(), u"0"_s)));
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 8), day(u"2600"_s, u"81"_s, u"50"_s)));
        StatsRequest q = request(dir);
        // With a norm of 2000 the deficit is the norm minus kcal: 500 for 1500 and 2000 for 0. For
        // 2600 no deficit is shown, yet its −600 still enters the average.
        q.dailyNorm = 2000;
        const StatsResult r = buildStatistics(q);
        QCOMPARE(cell(r, 1, StatCol::Deficit), u"500"_s);
        QCOMPARE(cell(r, 2, StatCol::Deficit), u"2000"_s);
        QVERIFY(cell(r, 3, StatCol::Deficit).isEmpty());
        // The averages row sits right after the three day rows.
        const int avg = 4;
        QCOMPARE(cell(r, avg, StatCol::Date), averagesCaption());
        QCOMPARE(cell(r, avg, StatCol::Kcal), u"2050"_s);   // (1500 + 2600) / 2
        QCOMPARE(cell(r, avg, StatCol::Protein), u"50"_s);  // 150 / 3
        QCOMPARE(cell(r, avg, StatCol::Deficit), u"633"_s); // (500 + 2000 − 600) / 3
        QCOMPARE(cell(r, avg, StatCol::Weight), u"80,5"_s); // weighed days only
        QCOMPARE(cell(r, avg, StatCol::Water), u"1500"_s);
        QVERIFY(cell(r, avg, StatCol::Burned).isEmpty()); // no day burned anything
    }

    // Protein per kilogram is the protein divided by the profile weight, 100 / 80 = 1,25; a
    // profile weight of 0 leaves both the day cell and the average empty.
    void perKilogramColumns_data()
    {
        QTest::addColumn<double>("weight");
        QTest::addColumn<QString>("perKg");
        QTest::addColumn<QString>("average");
        QTest::newRow("80 kg") << 80.0 << u"1,25"_s << u"1,25"_s;
        QTest::newRow("no profile weight") << 0.0 << QString() << QString();
    }
    void perKilogramColumns()
    {
        QFETCH(double, weight);
        QFETCH(QString, perKg);
        QFETCH(QString, average);
        TempData dir;
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 10), day(u"1800"_s, {}, u"100"_s)));
        StatsRequest q = request(dir);
        q.profileWeight = weight;
        const StatsResult r = buildStatistics(q);
        QCOMPARE(cell(r, 1, StatCol::ProteinPerKg), perKg);
        QCOMPARE(cell(r, 2, StatCol::ProteinPerKg), average);
        QCOMPARE(cell(r, 1, StatCol::Protein), u"100"_s);
        QCOMPARE(cell(r, 1, StatCol::BreadUnits), u"16,66"_s); // 200 g / 12
    }

    // Burned and water are read as whole numbers only; a fraction or text gives 0 in the cell.
    void burnedAndWaterMustBeWhole_data()
    {
        QTest::addColumn<QString>("burned");
        QTest::addColumn<QString>("water");
        QTest::addColumn<QString>("burnedCell");
        QTest::addColumn<QString>("waterCell");
        QTest::newRow("whole") << u"280"_s << u"1250"_s << u"280"_s << u"1250"_s;
        QTest::newRow("fractions") << u"280,5"_s << u"abc"_s << u"0"_s << u"0"_s;
    }
    void burnedAndWaterMustBeWhole()
    {
        QFETCH(QString, burned);
        QFETCH(QString, water);
        QFETCH(QString, burnedCell);
        QFETCH(QString, waterCell);
        TempData dir;
        DaySpec d;
        d.burned = burned;
        d.water = water;
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 10), d));
        const StatsResult r = buildStatistics(request(dir));
        QCOMPARE(cell(r, 1, StatCol::Burned), burnedCell);
        QCOMPARE(cell(r, 1, StatCol::Water), waterCell);
    }

    // Numbers of a damaged file far beyond any real day count as no number: the averages,
    // the curves and the weight change stay finite and readable.
    void hugeNumbersCountAsNoNumber()
    {
        TempData dir;
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 10), day(u"1500"_s, u"80"_s, u"100"_s)));
        DaySpec damaged = day(u"1e300"_s, u"1e308"_s, u"-1e300"_s);
        damaged.burned = u"2000000000"_s;
        damaged.water = u"-2000000000"_s;
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 9), damaged));
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 8), day(u"1700"_s, u"82"_s, u"80"_s)));
        const StatsResult r = buildStatistics(request(dir));
        // The damaged day still makes a row, but each out-of-range value reads as 0 or, for the
        // weight, as empty.
        QCOMPARE(r.dayRows, 3);
        QVERIFY(cell(r, 2, StatCol::Weight).isEmpty());
        QCOMPARE(cell(r, 2, StatCol::Kcal), u"0"_s);
        QCOMPARE(cell(r, 2, StatCol::Protein), u"0"_s);
        QCOMPARE(cell(r, 2, StatCol::Burned), u"0"_s);
        QCOMPARE(cell(r, 2, StatCol::Water), u"0"_s);
        // The averages use only the sound values: weight (80 + 82) / 2 = 81 and kcal (1500 + 1700)
        // / 2 = 1600. Protein is (100 + 0 + 80) / 3 = 60, because a day with 0 protein still
        // counts.
        QCOMPARE(cell(r, 4, StatCol::Weight), u"81"_s);
        QCOMPARE(cell(r, 4, StatCol::Kcal), u"1600"_s);
        QCOMPARE(cell(r, 4, StatCol::Protein), u"60"_s);
        QCOMPARE(weightChangeText(r.weightChange, r.shownDays), u" | Изменение веса: -2кг (за 3 дн.)"_s);
        // The curve runs oldest first, and the damaged day repeats the weight before it, 82.
        QCOMPARE(r.series.weight, (QVector<double>{82, 82, 80}));
    }

    // A day without a weight takes the last known weight before it; the first day has none before
    // it and takes the next weight after it, 80.
    void weightCurveHasNoGaps()
    {
        TempData dir;
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 7), day(u"1800"_s)));
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 8), day(u"1800"_s, u"80"_s)));
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 9), day(u"1800"_s)));
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 10), day(u"1800"_s, u"79,5"_s)));
        const StatsResult r = buildStatistics(request(dir));
        QCOMPARE(r.series.weight, (QVector<double>{80, 80, 80, 79.5}));
        QCOMPARE(r.series.labels, (QStringList{u"07.12"_s, u"08.12"_s, u"09.12"_s, u"10.12"_s}));
    }

    // Both rows expect 10.12: a day file for today is passed over, and yesterday has no file.
    void lastFilledDaySkipsToday_data()
    {
        QTest::addColumn<bool>("todayFile");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("today recorded") << true << QDate(2026, 12, 10);
        QTest::newRow("today not recorded") << false << QDate(2026, 12, 10);
    }
    void lastFilledDaySkipsToday()
    {
        QFETCH(bool, todayFile);
        QFETCH(QDate, expected);
        TempData dir;
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 10), {}));
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 9), {}));
        if (todayFile)
            QVERIFY(putDay(dir.folder(), kToday, {}));
        QCOMPARE(buildStatistics(request(dir)).lastFilledDay, expected);
    }

    // Product names are gathered across days without duplicates, newest day first, and each keeps
    // the weight from its newest appearance; activity names are gathered the same way.
    void quickListsAndTheStoreCache()
    {
        TempData dir;
        DaySpec newer;
        newer.foods = QStringList{u"Гречка;150;1;1;1;100;;;;08:00"_s, u"Кефир;250;1;1;1;100;;;;09:00"_s};
        newer.activities = QStringList{u"Бег;30;280;;17"_s};
        DaySpec older;
        older.foods = QStringList{u"Гречка;90;1;1;1;100;;;;08:00"_s, u"Свой продукт;50;1;1;1;1;;;;10:00"_s};
        older.activities = QStringList{u"Бег;10;80;;17"_s, u"Плавание;20;200;;30"_s};
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 10), newer));
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 9), older));
        const StatsResult r = buildStatistics(request(dir));
        QCOMPARE(r.productNames, (QStringList{u"Гречка"_s, u"Кефир"_s, u"Свой продукт"_s}));
        QCOMPARE(r.productGrams, (QStringList{u"150"_s, u"250"_s, u"50"_s})); // the newest weight
        QCOMPARE(r.activityNames, (QStringList{u"Бег"_s, u"Плавание"_s}));

        ProductBase products;
        products.baseTable.appendRow({u"Гречка"_s, u"12"_s, u"3"_s, u"60"_s, u"330"_s, u"40"_s, u"Крупы"_s});
        products.baseTable.appendRow({u"Рис"_s, u"7"_s, u"1"_s, u"78"_s, u"340"_s});
        products.userTable.appendRow({u"Свой продукт"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"99"_s});
        QStringList activities{u"старое"_s};
        // applyQuickLists replaces the activity list and fills the used products with lower-case
        // names and their last weights. It builds store rows only for products found in the base
        // or user table, so Кефир, found in neither, gets no store row.
        applyQuickLists(r, products, activities);
        QCOMPARE(activities, r.activityNames);
        QCOMPARE(products.used.names(), (QStringList{u"гречка"_s, u"кефир"_s, u"свой продукт"_s}));
        QCOMPARE(products.used.lastWeight(u"Гречка"_s), u"150"_s);
        QCOMPARE(products.used.store.rowCount(), 2);
        // The store row takes the first six base columns and drops the seventh.
        QCOMPARE(products.used.store.row(0),
                 (QStringList{u"Гречка"_s, u"12"_s, u"3"_s, u"60"_s, u"330"_s, u"40"_s}));
        QCOMPARE(products.used.store.at(1, 0), u"Свой продукт"_s);
        QVERIFY(products.used.store.at(1, 5).isEmpty()); // the user table gives no index

        // A filled cache is kept by the next scan.
        products.used.store.truncate(1);
        applyQuickLists(r, products, activities);
        QCOMPARE(products.used.store.rowCount(), 1);
    }

    // The row holds 100 g protein, 60 g fat and 200 g carbohydrate. Carbohydrates use the first
    // factor, not the third: 100 × 4.1 = 410, 60 × 9.3 = 558, 200 × 4.1 = 820.
    void pieUsesTheProteinFactorForCarbohydrates()
    {
        TempData dir;
        QVERIFY(putDay(dir.folder(), QDate(2026, 12, 10), day(u"1800"_s, {}, u"100"_s)));
        const StatsResult r = buildStatistics(request(dir));
        const PieShares p = pieShares(r.grid, 1, KcalFactors{4.1, 9.3, 4.2});
        QVERIFY(p.valid);
        QCOMPARE(p.title, u"10.12.2026"_s);
        QCOMPARE(p.protein, 410.0);
        QCOMPARE(p.fat, 558.0);
        QCOMPARE(p.carbs, 820.0);
        QVERIFY(!pieShares(r.grid, 2, {}).valid); // the averages row
        // Row 0 is the header, so it gives no valid shares either.
        QVERIFY(!pieShares(r.grid, 0, {}).valid);
    }

    // The same stored day in two encodings; after the rewrite, both files begin with the UTF-8
    // byte-order mark.
    void commentRewritesLineZeroOnly_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("utf-8") << QByteArray(
            "\xEF\xBB\xBF\xD1\x81\xD1\x82\xD0\xB0\xD1\x80\xD1\x8B\xD0\xB9\r\n1%%\r\n1\r\n2%%\r\n");
        QTest::newRow("cp1251") << QByteArray("\xF1\xF2\xE0\xF0\xFB\xE9\r\n1%%\r\n1\r\n2%%\r\n");
    }
    void commentRewritesLineZeroOnly()
    {
        QFETCH(QByteArray, stored);
        TempData dir;
        dir.put(u"10.12.2026.txt"_s, stored);
        QString error;
        // The semicolon in the typed comment is stored as a comma, and only the file's first line
        // changes; the other lines stay as they were read.
        QVERIFY(writeDayComment(dir.folder(), QDate(2026, 12, 10), u"новый; день"_s,
                                FallbackCodepage::Windows1251, &error));
        const QByteArray bytes = dir.bytes(u"10.12.2026.txt"_s);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(decodeLines(bytes), (QStringList{u"новый, день"_s, u"1%%"_s, u"1"_s, u"2%%"_s}));
        // For a date without a day file the write fails and creates no file.
        QVERIFY(!writeDayComment(dir.folder(), QDate(2026, 12, 11), u"x"_s, FallbackCodepage::Windows1251,
                                 &error));
        QVERIFY(!QFile::exists(dir.path(u"11.12.2026.txt"_s)));
    }

    void deleteRemovesTheDayFile()
    {
        TempData dir;
        putDays(dir, 2);
        // Deleting an absent day file still reports success; afterwards only the 10.12 row
        // remains.
        QVERIFY(deleteDayFile(dir.folder(), QDate(2026, 12, 11)));
        QVERIFY(!QFile::exists(dir.path(u"11.12.2026.txt"_s)));
        QVERIFY(deleteDayFile(dir.folder(), QDate(2026, 12, 1))); // nothing to delete
        QCOMPARE(buildStatistics(request(dir)).dayRows, 1);
    }

    void aSetCancelStopsTheScan()
    {
        TempData dir;
        putDays(dir, 5);
        // A cancel flag set before the call yields a result marked cancelled.
        std::atomic<bool> cancel{true};
        QVERIFY(buildStatistics(request(dir), {}, &cancel).cancelled);
        // Without a cancel flag, progress is reported once per day file, with done counting 1 to 5
        // against a total of 5.
        int calls = 0;
        buildStatistics(request(dir), [&calls](int done, int total) {
            ++calls;
            QCOMPARE(total, 5);
            QCOMPARE(done, calls);
        });
        QCOMPARE(calls, 5);
    }
};

KK_TEST(TestStatistics)
#include "tst_statistics.moc"
