/*
 * Tests WeekdayPlan, the seven-day grid of protein, fat, carbs and kcal limit read from and saved
 * to a profile's chered.ini. Typing grams or a limit is checked cell by cell, together with how
 * the limits are recomputed from grams with 4/9/4 or 4.1/9.3/4.1 kcal per gram. Loading counts the
 * lines the grid cannot hold, and saving writes them away. dayFor picks a weekday's norms, and
 * export and import go through FakePrompts, which supplies the dialog's file name and collects the
 * error texts.
 */
#include "health/weekdayplan.h"

#include "support/fakeprompts.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QTest>

using namespace kk;
using kk::test::FakePrompts;
using kk::test::TempData;

namespace {

// Rows of tests/fixtures/health/chered.ini as the grid holds them: a blank field reads as
// empty, missing fields stay empty and the eighth line has no row.
const QStringList kFixtureRows{
    QStringLiteral("100;50;200;1695"), QStringLiteral("90;60;180;"), QStringLiteral(";;;"),
    QStringLiteral("120;40;150;1500"), QStringLiteral("abc;1;2;3"),  QStringLiteral(";;;"),
    QStringLiteral("80;70;100;1100"),
};

// load takes the profile folder, not the file, and finds chered.ini inside it.
WeekdayPlan fixturePlan(const TempData& data)
{
    data.copyFixture(QStringLiteral("health/chered.ini"), QStringLiteral("p/chered.ini"));
    WeekdayPlan plan;
    plan.load(data.path(QStringLiteral("p")));
    return plan;
}

QByteArray fileBytes(const QStringList& lines)
{
    // Gives the byte-order mark, then the lines joined and ended by CRLF. An empty list still
    // yields one CRLF after the mark.
    return QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

} // namespace

class TestWeekdayPlan : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedGrams_data()
    {
        // A fresh plan has empty value cells. An accepted entry recomputes limits from the gram
        // columns at 4/9/4, so 100 g protein gives 400 and 10 g fat gives 90.
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("limit"); // Monday's limit afterwards, 4/9/4 kcal per gram
        const int p = int(PlanCol::Protein), f = int(PlanCol::Fat), c = int(PlanCol::Carbs);
        QTest::newRow("whole grams") << 1 << p << "100" << true << "100"
                                     << "400";
        QTest::newRow("blanks around are dropped") << 1 << f << " 10 " << true << "10"
                                                   << "90";
        // Clearing the carbs cell is accepted, and Monday's limit becomes 0 from three empty
        // cells.
        QTest::newRow("empty cell counts 0") << 1 << c << "" << true << ""
                                             << "0";
        // Only non-negative whole numbers are accepted, with blanks allowed around them. Refused
        // entries leave the whole grid as it was, which typedGrams checks.
        QTest::newRow("decimal grams refused") << 1 << p << "1,5" << false << ""
                                               << "";
        QTest::newRow("letters refused") << 1 << p << "abc;1.5" << false << ""
                                         << "";
        QTest::newRow("negative refused") << 1 << p << "-5" << false << ""
                                          << "";
        QTest::newRow("inner blank refused") << 1 << p << "1 0" << false << ""
                                             << "";
        // Only the three gram columns accept typed grams. The Limit and Day columns are refused.
        QTest::newRow("limit column refused") << 1 << int(PlanCol::Limit) << "1500" << false << ""
                                              << "";
        QTest::newRow("day name column refused") << 1 << int(PlanCol::Day) << "5" << false << "Понедельник"
                                                 << "";
        // Even with the entry on Sunday, Monday's limit becomes 0 rather than staying empty, so an
        // accepted entry sets limits beyond its own row.
        QTest::newRow("sunday is the last row") << 7 << p << "50" << true << "50"
                                                << "0";
        // Day rows are 1 to 7. Row 8 and header row 0 are refused.
        QTest::newRow("no row after sunday") << 8 << p << "50" << false << ""
                                             << "";
        QTest::newRow("no typing into the header") << 0 << p << "50" << false << "Белки"
                                                   << "";
    }
    void typedGrams()
    {
        QFETCH(int, day);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, cell);
        QFETCH(QString, limit);
        WeekdayPlan plan;
        const TextGrid before = plan.grid();
        QCOMPARE(plan.typeGrams(day, PlanCol(col), typed, KcalFactors::forRounding(true)), accepted);
        if (!accepted)
            QCOMPARE(plan.grid(), before);
        QCOMPARE(plan.grid().cell(day, col), cell);
        QCOMPARE(plan.cell(1, PlanCol::Limit), limit);
    }

    void typedLimit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("row"); // Monday: protein;fat;carbs;limit afterwards
        // The limit is split by the percent shares and the per-gram factors, and each gram amount
        // is rounded. The limit is then recomputed from those grams. Protein 1500×20%/4 = 75, fat
        // 1500×30%/9 = 50, carbs 1500×50%/4 = 187.5, rounded to 188. That gives 300 + 450 + 752 =
        // 1502.
        QTest::newRow("1500 by 20/30/50 at 4/9/4") << "1500" << true << "75;50;188;1502";
        // 1800 splits evenly: 90×4 + 60×9 + 225×4 = 360 + 540 + 900 = 1800.
        QTest::newRow("1800 by 20/30/50") << "1800" << true << "90;60;225;1800";
        QTest::newRow("empty empties the row") << "" << true << ";;;";
        // A refused entry keeps the grams and limit from the earlier 1800 entry.
        QTest::newRow("letters refused") << "abc;1.5" << false << "90;60;225;1800";
        QTest::newRow("decimal refused") << "1500,5" << false << "90;60;225;1800";
    }
    void typedLimit()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, row);
        WeekdayPlan plan;
        const KcalFactors factors = KcalFactors::forRounding(true);
        // Monday is set to 1800 first, so a refused entry can be seen leaving its cells alone.
        QVERIFY(plan.typeLimit(1, QStringLiteral("1800"),
                               {QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50")}, factors));
        QCOMPARE(plan.typeLimit(1, typed, {QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50")},
                                factors),
                 accepted);
        QStringList cells;
        for (PlanCol col : {PlanCol::Protein, PlanCol::Fat, PlanCol::Carbs, PlanCol::Limit})
            cells << plan.cell(1, col);
        QCOMPARE(cells.join(QLatin1Char(';')), row);
        // Without shares there are no grams to split into.
        QVERIFY(!plan.typeLimit(2, QStringLiteral("1500"), {}, factors));
    }

    void loadsAndSavesTheProfileFile()
    {
        TempData data;
        const WeekdayPlan plan = fixturePlan(data);
        QCOMPARE(plan.toLines(), kFixtureRows);
        QCOMPARE(plan.cell(1, PlanCol::Day), QStringLiteral("Понедельник"));
        QCOMPARE(plan.grid().cell(0, 4), QStringLiteral("Лимит"));

        QString error;
        // Saving into a second folder gives the same bytes as fileBytes of the rows: byte-order
        // mark, CRLF endings, and no trace of the fixture's eighth line.
        QVERIFY(plan.save(data.path(QStringLiteral("q")), &error));
        QCOMPARE(data.bytes(QStringLiteral("q/chered.ini")), fileBytes(kFixtureRows));
    }

    // What the grid cannot hold is counted, so the log-in keeps the file before the norms
    // window writes it back; cells that are not numbers are held as text and written back.
    void linesTheGridCannotHold_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("leftOut");
        QTest::newRow("the grid's own lines") << kFixtureRows << 0;
        // A separator after the fourth field with nothing after it is not counted. Nor are lines
        // that are empty or hold only blanks.
        QTest::newRow("a trailing separator and blank lines")
            << QStringList{QStringLiteral("100;50;200;1695;"), QString(), QStringLiteral(" ")} << 0;
        // Text in a fifth field counts as one line left out.
        QTest::newRow("more after the limit") << QStringList{QStringLiteral("100;50;200;1695;пн")} << 1;
        // Seven empty lines fill Monday to Sunday. Of the three lines after them, the empty one is
        // not counted but "1;2;3;4" and "x" are, giving 2.
        QTest::newRow("lines past Sunday")
            << (QStringList(7, QString()) << QStringLiteral("1;2;3;4") << QString() << QStringLiteral("x"))
            << 2;
        // Separators with nothing between them hold no values, so even past Sunday they are not
        // counted.
        QTest::newRow("separators alone past Sunday")
            << (QStringList(7, QString()) << QStringLiteral(";;;")) << 0;
    }
    void linesTheGridCannotHold()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, leftOut);
        // linesLeftOut on the raw lines and load on the same file have to give the same count.
        QCOMPARE(WeekdayPlan::linesLeftOut(lines), leftOut);
        TempData data;
        data.put(QStringLiteral("p/chered.ini"), fileBytes(lines));
        WeekdayPlan plan;
        QCOMPARE(plan.load(data.path(QStringLiteral("p"))), leftOut);
        // Once written, the file holds nothing the grid cannot.
        QVERIFY(plan.save(data.path(QStringLiteral("p"))));
        // A fresh plan reading the rewritten file has nothing left to count.
        QCOMPARE(WeekdayPlan().load(data.path(QStringLiteral("p"))), 0);
    }

    void fixtureLineAfterSundayIsCounted()
    {
        TempData data;
        data.copyFixture(QStringLiteral("health/chered.ini"), QStringLiteral("p/chered.ini"));
        // The fixture's eighth line lies past Sunday, so it is the one line counted.
        QCOMPARE(WeekdayPlan().load(data.path(QStringLiteral("p"))), 1);
        // Letters in a cell stay as they are.
        QCOMPARE(WeekdayPlan::linesLeftOut(kFixtureRows), 0);
    }

    void anotherProfileWithoutFileStartsEmpty()
    {
        TempData data;
        WeekdayPlan plan = fixturePlan(data);
        // A folder without chered.ini replaces the fixture's rows with seven empty ones instead of
        // keeping them.
        plan.load(data.path(QStringLiteral("empty")));
        QCOMPARE(plan.toLines(), QStringList(7, QStringLiteral(";;;")));
    }

    void failedSaveIsReported()
    {
        TempData data;
        data.put(QStringLiteral("file"), "x");
        QString error;
        // The path given is a plain file where a folder is expected, so writing chered.ini inside
        // it fails and error is filled.
        QVERIFY(!WeekdayPlan().save(data.path(QStringLiteral("file")), &error));
        QVERIFY(!error.isEmpty());
    }

    void dayForDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("norms"); // limit/protein/fat/carbs, empty when not applied
        // Weekdays map to rows, Monday to 1 and Sunday to 7. dayFor gives a value only when all
        // four cells of that row read as numbers. Tuesday's empty limit, Wednesday's blanks and
        // Friday's letters therefore give none, and shown stays empty.
        QTest::newRow("monday row 1") << QDate(2026, 12, 14) << "1695/100/50/200";
        QTest::newRow("tuesday lacks the limit") << QDate(2026, 12, 15) << "";
        QTest::newRow("wednesday blank") << QDate(2026, 12, 16) << "";
        QTest::newRow("thursday") << QDate(2026, 12, 17) << "1500/120/40/150";
        QTest::newRow("friday has letters") << QDate(2026, 12, 18) << "";
        QTest::newRow("sunday row 7") << QDate(2026, 12, 20) << "1100/80/70/100";
        // An invalid date has no weekday and gives no value.
        QTest::newRow("invalid date") << QDate() << "";
    }
    void dayForDate()
    {
        QFETCH(QDate, date);
        QFETCH(QString, norms);
        TempData data;
        const auto day = fixturePlan(data).dayFor(date);
        QString shown;
        if (day)
            shown = QStringLiteral("%1/%2/%3/%4")
                        .arg(day->limitText)
                        .arg(day->protein)
                        .arg(day->fat)
                        .arg(day->carbs);
        QCOMPARE(shown, norms);
    }

    void limitsFromGrams_data()
    {
        QTest::addColumn<bool>("rounded");
        QTest::addColumn<QStringList>("limits");
        // Rows: full, partial, blank, full, letters (limit kept), blank, full.
        QTest::newRow("4/9/4") << true << QStringLiteral("1650 1620 0 1440 3 0 1350").split(QLatin1Char(' '));
        // Unrounded factors give Monday 100×4.1 + 50×9.3 + 200×4.1 = 410 + 465 + 820 = 1695.
        // Friday's limit stays 3 with either set because its protein cell holds letters.
        QTest::newRow("4.1/9.3/4.1") << false
                                     << QStringLiteral("1695 1665 0 1479 3 0 1389").split(QLatin1Char(' '));
    }
    void limitsFromGrams()
    {
        QFETCH(bool, rounded);
        QFETCH(QStringList, limits);
        TempData data;
        WeekdayPlan plan = fixturePlan(data);
        plan.recalcLimits(KcalFactors::forRounding(rounded));
        QStringList actual;
        for (int d = 1; d <= 7; ++d)
            actual.append(plan.cell(d, PlanCol::Limit));
        QCOMPARE(actual, limits);
    }

    void clearAllKeepsHeadersAndDays()
    {
        TempData data;
        WeekdayPlan plan = fixturePlan(data);
        // clearAll empties the four value columns of every day but keeps the day names and
        // headers.
        plan.clearAll();
        QCOMPARE(plan.toLines(), QStringList(7, QStringLiteral(";;;")));
        QCOMPARE(plan.cell(7, PlanCol::Day), QStringLiteral("Воскресенье"));
        QCOMPARE(plan.grid().cell(0, 1), QStringLiteral("Белки"));
    }

    void exportWritesPlanLines_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // When the chosen name has no extension, .csv is appended.
        QTest::newRow("extension added") << "out/plan"
                                         << "out/plan.csv";
        // An extension that is already there is kept as it is.
        QTest::newRow("extension kept") << "out/plan.txt"
                                        << "out/plan.txt";
    }
    void exportWritesPlanLines()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        TempData data;
        const WeekdayPlan plan = fixturePlan(data);
        FakePrompts prompts;
        // The save dialog hands back this path.
        prompts.dialogResults = {data.path(chosen)};
        QVERIFY(exportWeekdayPlan(plan, prompts));
        // The exported file has the same bytes as a save: byte-order mark and CRLF endings.
        QCOMPARE(data.bytes(written), fileBytes(kFixtureRows));
    }

    void exportFailureOrCancel()
    {
        TempData data;
        data.put(QStringLiteral("file"), "x");
        FakePrompts prompts;
        // With no dialog result the export counts as cancelled, returns false and shows no error.
        QVERIFY(!exportWeekdayPlan(WeekdayPlan(), prompts)); // dialog cancelled
        QVERIFY(prompts.texts(QStringLiteral("error")).isEmpty());

        // The target lies below a plain file, so writing fails. Exactly one error is shown,
        // starting with the save-failure text.
        prompts.dialogResults = {data.path(QStringLiteral("file/plan.csv"))};
        QVERIFY(!exportWeekdayPlan(WeekdayPlan(), prompts));
        QCOMPARE(prompts.texts(QStringLiteral("error")).size(), 1);
        QVERIFY(prompts.lastText().startsWith(QStringLiteral("Не удалось сохранить файл")));
    }

    void importFillsRowsFromTheTop()
    {
        TempData data;
        // The import file has LF endings and no byte-order mark. Its two lines replace Monday and
        // Tuesday, and the other rows keep the fixture's values.
        data.put(QStringLiteral("in.csv"), "1;2;3;4\n5;6;7;8\n");
        WeekdayPlan plan = fixturePlan(data);
        FakePrompts prompts;
        prompts.dialogResults = {data.path(QStringLiteral("in.csv"))};
        QVERIFY(importWeekdayPlan(plan, prompts));
        QStringList expected = kFixtureRows;
        expected[0] = QStringLiteral("1;2;3;4");
        expected[1] = QStringLiteral("5;6;7;8");
        QCOMPARE(plan.toLines(), expected);

        // A file that is not there leaves the plan unchanged and shows one error.
        prompts.dialogResults = {data.path(QStringLiteral("missing.csv"))};
        QVERIFY(!importWeekdayPlan(plan, prompts));
        QCOMPARE(plan.toLines(), expected);
        QCOMPARE(prompts.texts(QStringLiteral("error")).size(), 1);
    }
};

KK_TEST(TestWeekdayPlan)
#include "tst_weekdayplan.moc"
