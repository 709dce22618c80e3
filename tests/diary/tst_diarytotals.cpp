/*
 * Checks the day recalculations and the texts built from them. peresch1 drops invalid diary rows,
 * sorts the rest, numbers meals, inserts subtotal and total rows and returns a DaySummary.
 * summariseDay builds labels, percentages and gauges straight from given sums, and peresch3,
 * peresch4 and peresch5 renumber the readings, reminder and workout grids. The helpers build a
 * diary grid from its header plus the given rows, read one column below the header, and set the
 * totals options the cases vary. The quick cell parsers are also checked against the core parsing
 * functions on awkward inputs.
 */
#include "core/cellnumbers.h"
#include "core/text.h"
#include "diary/daygrids.h"
#include "diary/diarycolumns.h"
#include "diary/diaryorder.h"
#include "diary/recalculation.h"
#include "diary/summarylabels.h"
#include "diaryfixture.h"
#include "health/readings.h"
#include "health/reminders.h"
#include "support/testregistry.h"
#include "training/workout.h"

#include <QTest>

#include <climits>

using namespace kk;
using kk::test::entry;
using kk::test::L;

namespace {

// Keeps only row 0 of a fresh diary grid, so appended rows start at row 1 and the header never
// reaches columnOf.
TextGrid diaryWith(const QList<QStringList>& rows)
{
    TextGrid sg = makeDiaryGrid();
    sg.truncate(1);
    for (const QStringList& r : rows)
        sg.appendRow(r);
    return sg;
}

// Reads column c from row 1 down, skipping the header row.
QStringList columnOf(const TextGrid& g, int c)
{
    QStringList out;
    for (int r = 1; r < g.rowCount(); ++r)
        out.append(g.cell(r, c));
    return out;
}

// Defaults: no meal subtotals, latest entries first and a 60-minute gap, passed as text the way a
// user types it.
TotalsOptions options(bool separate = false, bool earlyFirst = false,
                      const QString& gap = QStringLiteral("60"))
{
    TotalsOptions o;
    o.separateMeals = separate;
    o.sortEarlyFirst = earlyFirst;
    o.mealGap = gap;
    return o;
}

} // namespace

class TestDiaryTotals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mealNumbers_data();
    void mealNumbers();
    void cleanUp_data();
    void cleanUp();
    void mealSubtotalsAndTotal();
    void recalculationIsStable();
    void noEntries();
    void labels_data();
    void labels();
    void balanceBreadUnitsLoadAndAnimalFats();
    void hugeEntryNeverWraps();
    void quickParsingAgreesWithTheCoreRules_data();
    void quickParsingAgreesWithTheCoreRules();
    void readingsGroups();
    void remindersPlanAndWorkoutNumbers();
};

// Meals are numbered from the earliest entry, and the gap is measured from the previous entry, not
// from the meal's first one. With gap 90, 10:00 is 120 minutes after 08:00 but only 90 after
// 08:30, so all three share meal 1. With gap 20, each step of 30 or 90 minutes opens a new meal,
// giving 3, 2, 1 from the latest row.
void TestDiaryTotals::mealNumbers_data()
{
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("gap");
    QTest::addColumn<bool>("earlyFirst");
    QTest::addColumn<QStringList>("shownTimes");
    QTest::addColumn<QStringList>("meals");
    QTest::addColumn<int>("gapMinutes");

    const QStringList t = L({"08:30", "10:00", "08:00"});
    const QStringList latest = L({"10:00", "08:30", "08:00"});
    const QStringList earliest = L({"08:00", "08:30", "10:00"});
    QTest::newRow("gap 60") << t << "60" << false << latest << L({"2", "1", "1"}) << 60;
    QTest::newRow("gap 30: exactly 30 later stays")
        << t << "30" << false << latest << L({"2", "1", "1"}) << 30;
    QTest::newRow("gap 20") << t << "20" << false << latest << L({"3", "2", "1"}) << 20;
    QTest::newRow("gap 90: exactly 90 later stays")
        << t << "90" << false << latest << L({"1", "1", "1"}) << 90;
    QTest::newRow("earliest first") << t << "60" << true << earliest << L({"1", "1", "2"}) << 60;
    QTest::newRow("empty gap is 60") << t << "" << false << latest << L({"2", "1", "1"}) << 60;
    QTest::newRow("gap not a number is 60") << t << "abc" << false << latest << L({"2", "1", "1"}) << 60;
    // Equal times share a meal; 09:00 is 120 minutes after 07:00, so both 09:00 rows form meal 2.
    QTest::newRow("equal times") << L({"09:00", "09:00", "07:00"}) << "60" << false
                                 << L({"09:00", "09:00", "07:00"}) << L({"2", "2", "1"}) << 60;
}

void TestDiaryTotals::mealNumbers()
{
    QFETCH(QStringList, times);
    QFETCH(QString, gap);
    QFETCH(bool, earlyFirst);
    QFETCH(QStringList, shownTimes);
    QFETCH(QStringList, meals);
    QList<QStringList> rows;
    for (const QString& time : times)
        rows.append(entry(time, QStringLiteral("Хлеб"), "50", "4", "1", "25", "120"));
    TextGrid sg = diaryWith(rows);
    const DaySummary d = peresch1(sg, options(false, earlyFirst, gap), {}, 0, 0);
    const int n = static_cast<int>(times.size());
    QCOMPARE(sg.rowCount(), n + 2); // the entries and the total row
    QCOMPARE(columnOf(sg, 0).mid(0, n), shownTimes);
    QCOMPARE(columnOf(sg, 10).mid(0, n), meals);
    QFETCH(int, gapMinutes);
    // The summary reports the gap actually used, so empty and non-number texts come back as 60.
    QCOMPARE(d.mealGap, gapMinutes);
}

// Each invalid Хлеб row is dropped while the valid Чай row always survives; a kept Хлеб row must
// show 08:00 and grams cut to a whole number.
void TestDiaryTotals::cleanUp_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("grams");

    QTest::newRow("valid") << entry("08:00", "Хлеб", "50", "4", "1", "25", "120") << true << "50";
    QTest::newRow("grams cut to integer")
        << entry("08:00", "Хлеб", "150,7", "4", "1", "25", "120") << true << "150";
    QTest::newRow("padded time") << entry(" 08:00 ", "Хлеб", "50", "4", "1", "25", "120") << true << "50";
    QTest::newRow("kcal not a number") << entry("08:00", "Хлеб", "50", "4", "1", "25", "abc") << false << "";
    QTest::newRow("grams empty") << entry("08:00", "Хлеб", "", "4", "1", "25", "120") << false << "";
    QTest::newRow("protein not a number")
        << entry("08:00", "Хлеб", "50", "4x", "1", "25", "120") << false << "";
    // Only a decimal comma counts; 1.5 written with a point makes the whole row invalid.
    QTest::newRow("fat with a point") << entry("08:00", "Хлеб", "50", "4", "1.5", "25", "120") << false << "";
    QTest::newRow("carbohydrates empty") << entry("08:00", "Хлеб", "50", "4", "1", "", "120") << false << "";
    QTest::newRow("index not a number")
        << entry("08:00", "Хлеб", "50", "4", "1", "25", "120", "x") << false << "";
    // The optional later columns may be empty, but when filled they must be numbers.
    QTest::newRow("index empty") << entry("08:00", "Хлеб", "50", "4", "1", "25", "120", "") << true << "50";
    QTest::newRow("bread units empty")
        << entry("08:00", "Хлеб", "50", "4", "1", "25", "120", "", "") << true << "50";
    QTest::newRow("bread units not a number")
        << entry("08:00", "Хлеб", "50", "4", "1", "25", "120", "", "xe") << false << "";
    QTest::newRow("blank time") << entry(" ", "Хлеб", "50", "4", "1", "25", "120") << false << "";
    QTest::newRow("time not a time") << entry("25:61", "Хлеб", "50", "4", "1", "25", "120") << false << "";
    QStringList load = entry("08:00", "Хлеб", "50", "4", "1", "25", "120");
    // In diary rows, column 9 holds the glycaemic load.
    load[9] = QStringLiteral("-");
    QTest::newRow("glycaemic load not a number") << load << false << "";
}

void TestDiaryTotals::cleanUp()
{
    QFETCH(QStringList, row);
    QFETCH(bool, kept);
    TextGrid sg = diaryWith({entry("07:00", "Чай", "200", "0", "0", "0", "2"), row});
    peresch1(sg, options(), {}, 0, 0);
    const QStringList names = columnOf(sg, 1);
    QCOMPARE(names.contains(QStringLiteral("Хлеб")), kept);
    if (kept) {
        QFETCH(QString, grams);
        // Under latest-first order Хлеб at 08:00 sorts above Чай at 07:00, so a kept Хлеб row is
        // row 1.
        QCOMPARE(sg.cell(1, 2), grams);
        QCOMPARE(sg.cell(1, 0), QStringLiteral("08:00"));
    }
    QVERIFY(names.contains(QStringLiteral("Чай")));
}

// With separate meals, the 08:00 oats form meal 1, and the 13:00 soup and 13:30 bread form meal 2
// because the 300-minute step exceeds the 60-minute gap.
void TestDiaryTotals::mealSubtotalsAndTotal()
{
    QStringList oats = entry("08:00", "Овсянка", "200", "10,15", "6", "60,3", "340", "55", "5,02");
    oats[9] = QStringLiteral("33,165");
    oats[19] = QStringLiteral("1,005");
    QStringList bread = entry("13:30", "Хлеб", "50", "4", "1", "25", "120", "50", "2,08");
    bread[9] = QStringLiteral("12,5");
    TextGrid sg =
        diaryWith({oats, entry("13:00", "Суп", "300", "2,1", "3,04", "10", "100,9", "", "0,8"), bread});
    peresch1(sg, options(true), {}, 0, 0);
    // Latest first: meal 2, its subtotal above the meal-1 rows, the total row last.
    QCOMPARE(columnOf(sg, 1), (L({"Хлеб", "Суп", "Итого за 2-й прием пищи:", "Овсянка",
                                  "Итого за 1-й прием пищи:", "Баланс 12/17/71  |  Итого за день: "})));
    // The meal 2 subtotal sums 300 + 50 = 350 g and 2,1 + 4 = 6,1 protein. Bread units 0,8 + 2,08
    // = 2,88 show as 2,8, and the load is bread's 12,5 because the soup has none. Its meal number
    // goes in column 10, which the day total leaves empty.
    QCOMPARE(sg.row(3), (L({"",    "Итого за 2-й прием пищи:",
                            "350", "6,1",
                            "4",   "35",
                            "220", "",
                            "2,8", "12,5",
                            "2",   "",
                            "",    "",
                            "",    "",
                            "",    "",
                            "",    ""})));
    // 10,15 + 0 protein rounds half to even at one decimal; 1,005 at two decimals.
    QCOMPARE(sg.cell(5, 3), QStringLiteral("10,2"));
    QCOMPARE(sg.cell(5, 9), QStringLiteral("33,165"));
    QCOMPARE(sg.cell(5, 19), QStringLiteral("1"));
    // The day total has 550 g, 16,25 protein, 10,04 fat and 95,3 carbs. Its balance uses 4/9/4:
    // 65, 90,36 and 381,2 kcal of 536,56 give 12, 17 and 71 percent. The loads add to 45,665 at
    // full precision, while extra 1,005 shows as 1.
    const QStringList total = sg.row(6);
    QCOMPARE(total.mid(2, 5), (L({"550", "16", "10", "95", "560"})));
    QCOMPARE(total.at(8), QStringLiteral("7,9"));
    QCOMPARE(total.at(9), QStringLiteral("45,665"));
    QCOMPARE(total.at(10), QString());
    QCOMPARE(total.at(19), QStringLiteral("1"));
}

// Running peresch1 again on its own output must leave the grid unchanged, so existing subtotal and
// total rows are not duplicated; eaten kcal stay 100 + 340 = 440.
void TestDiaryTotals::recalculationIsStable()
{
    TextGrid sg = diaryWith({entry("13:00", "Суп", "300", "2,1", "3", "10", "100"),
                             entry("08:00", "Овсянка", "200", "10", "6", "60", "340")});
    const DaySummary first = peresch1(sg, options(true), {2000, 100, 70, 250}, 0, 0);
    const TextGrid once = sg;
    const DaySummary second = peresch1(sg, options(true), {2000, 100, 70, 250}, 0, 0);
    QCOMPARE(sg, once);
    QCOMPARE(second.sums.kcal, first.sums.kcal);
    QCOMPARE(second.eatenKcalText, QStringLiteral("440/2000"));
}

// An old subtotal row and a row with non-number grams are both removed, leaving the header and one
// empty 20-cell row, and hasEntries is false.
void TestDiaryTotals::noEntries()
{
    TextGrid sg = diaryWith({entry("", "Итого за 1-й прием пищи:", "10", "1", "1", "1", "10"),
                             entry("08:00", "Сыр", "abc", "7", "9", "0", "110")});
    const DaySummary d = peresch1(sg, options(true), {1800, 90, 60, 200}, 150, 500);
    QCOMPARE(sg.rowCount(), 2);
    QCOMPARE(sg.row(1), QStringList(20));
    QVERIFY(!d.hasEntries);
    QCOMPARE(d.eatenKcalText, QStringLiteral("0/1800"));
    QCOMPARE(d.protein.norm, QStringLiteral("0/90"));
    QCOMPARE(d.protein.percent, QString());
    QCOMPARE(d.limitStateText, QString());
    QCOMPARE(d.breadUnitsLabel, QString());
    QCOMPARE(d.kcalGauge, 0);
    // The balance against the limit still shows what the activities burned.
    QCOMPARE(d.netKcalText, QStringLiteral("-150/1800"));
    QCOMPARE(d.netKcalHint, QStringLiteral("0 ккал с едой - 150 ккал сожжено"));
    QCOMPARE(d.waterHint, QStringLiteral("Вода: 500 мл. "));
}

void TestDiaryTotals::labels_data()
{
    QTest::addColumn<double>("kcal");
    QTest::addColumn<double>("protein");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("roundFactors");
    QTest::addColumn<double>("burned");
    QTest::addColumn<QString>("label300");
    QTest::addColumn<bool>("red");
    QTest::addColumn<QStringList>("proteinLabels"); // norm, percent, excess
    QTest::addColumn<QString>("label59");
    QTest::addColumn<QString>("label59Hint");
    QTest::addColumn<int>("kcalPercent");

    // At 2100,4 kcal against a limit of 2000, the text shows +100 and 105 % in red. With no limit
    // the whole 300 is excess and no percentage is shown. Protein at 120 against a norm of 100
    // shows +20 and 120 × 4 = 480 kcal, or 120 × 4,1 = 492 with unrounded factors.
    QTest::newRow("over the limit") << 2100.4 << 0.0 << 2000.0 << true << 0.0 << "+100 | 105%" << true
                                    << L({"0/100", "0% (0 ккал)", ""}) << "2100/2000"
                                    << "2100" << 105;
    QTest::newRow("under the limit") << 1500.0 << 0.0 << 2000.0 << true << 0.0 << "75%" << false
                                     << L({"0/100", "0% (0 ккал)", ""}) << "1500/2000"
                                     << "1500" << 75;
    QTest::newRow("exactly the limit") << 2000.0 << 0.0 << 2000.0 << true << 0.0 << "100%" << false
                                       << L({"0/100", "0% (0 ккал)", ""}) << "2000/2000"
                                       << "2000" << 100;
    QTest::newRow("no limit") << 300.0 << 0.0 << 0.0 << true << 0.0 << "+300" << true
                              << L({"0/100", "0% (0 ккал)", ""}) << "300/0"
                              << "300" << 0;
    QTest::newRow("protein over its norm, factors 4/9")
        << 1500.0 << 120.0 << 2000.0 << true << 0.0 << "75%" << false
        << L({"120/100", "120% (480 ккал)", "+20"}) << "1500/2000"
        << "1500" << 75;
    QTest::newRow("protein over its norm, factors 4.1/9.3")
        << 1500.0 << 120.0 << 2000.0 << false << 0.0 << "75%" << false
        << L({"120/100", "120% (492 ккал)", "+20"}) << "1500/2000"
        << "1500" << 75;
    // With 300,4 burned, the net text is 1800 − 300,4 = 1499,6, shown as 1500. The kcal percentage
    // still uses the food alone: 1800 / 2000 = 90. Protein 99,6 shows 100, and 99,6 × 4 = 398,4
    // shows as 398.
    QTest::newRow("burned") << 1800.0 << 99.6 << 2000.0 << true << 300.4 << "90%" << false
                            << L({"100/100", "100% (398 ккал)", ""}) << "1500/2000"
                            << "1800 ккал с едой - 300 ккал сожжено" << 90;
}

void TestDiaryTotals::labels()
{
    QFETCH(double, kcal);
    QFETCH(double, protein);
    QFETCH(double, limit);
    QFETCH(bool, roundFactors);
    QFETCH(double, burned);
    QFETCH(QStringList, proteinLabels);
    DaySums sums;
    sums.kcal = kcal;
    sums.protein = protein;
    TotalsOptions o;
    o.roundEnergyFactors = roundFactors;
    // Sums are given directly, so only the texts are under test; the norms are the limit, protein
    // 100, and fat and carbs 0.
    const DaySummary d = summariseDay(sums, true, o, {limit, 100, 0, 0}, burned, 0);
    QFETCH(QString, label300);
    QCOMPARE(d.limitStateText, label300);
    QFETCH(bool, red);
    QCOMPARE(d.limitStateColor, red ? QColor(Qt::red) : QColor(Qt::black));
    QCOMPARE(d.protein.norm, proteinLabels.at(0));
    QCOMPARE(d.protein.percent, proteinLabels.at(1));
    QCOMPARE(d.protein.excess, proteinLabels.at(2));
    QFETCH(QString, label59);
    QCOMPARE(d.netKcalText, label59);
    QFETCH(QString, label59Hint);
    QCOMPARE(d.netKcalHint, label59Hint);
    QFETCH(int, kcalPercent);
    QCOMPARE(d.percents.kcal, kcalPercent);
    // A norm of 0 shows no percentage and adds nothing to the energy from nutrients.
    QCOMPARE(d.fat.percent, QString());
    QCOMPARE(d.eatenKcalText,
             QString::number(qRound64(kcal)) + QLatin1Char('/') + QString::number(qRound64(limit)));
}

// Balance is each nutrient's share of 4/9/4 energy, 400 + 450 + 800 = 1650, giving 24, 27 and 48
// percent; the whole numbers need not add to 100. XE 16,6789 shows 16,67 and the load 42,96 shows
// 42,9, neither rounded up. Against the norms, fat is 50 / 70 = 71 and carbs are 200 / 250 = 80
// percent.
void TestDiaryTotals::balanceBreadUnitsLoadAndAnimalFats()
{
    DaySums s;
    s.kcal = 1650;
    s.protein = 100;
    s.fat = 50;
    s.carbs = 200;
    s.breadUnits = 16.6789;
    s.glycLoad = 42.96;
    s.animalFat = 20;
    s.animalProtein = 10;
    TotalsOptions o;
    o.animalFats = true;
    const DaySummary d = summariseDay(s, true, o, {2000, 100, 70, 250}, 0, 0);
    QCOMPARE((QList<int>{d.balanceProtein, d.balanceFat, d.balanceCarbs}), (QList<int>{24, 27, 48}));
    QCOMPARE(d.breadUnitsLabel, QStringLiteral("XE: 16,67"));
    QCOMPARE(d.glycLoadLabel, QStringLiteral("ГН: 42,9"));
    QCOMPARE(d.animalFatsLabel, QStringLiteral("Животных жиров 20 из 50 г. (жив. 40% / раст. 60 %)\n"
                                               "Животных белков 10 из 100 г. (жив. 10% / раст. 90 %)"));
    QCOMPARE(d.energyFromNutrients, 100 * 4 + 50 * 9 + 200 * 4.0);
    QCOMPARE(d.eatenKcalHint, QStringLiteral("1650 ккал по БЖУ"));
    QCOMPARE((QList<int>{d.percents.protein, d.percents.fat, d.percents.carbs}), (QList<int>{100, 71, 80}));

    // Turning animalFats off and noBreadUnits on empties both labels, and all-zero nutrients give
    // a share of 0 each.
    o.animalFats = false;
    o.noBreadUnits = true;
    s.protein = s.fat = s.carbs = 0;
    const DaySummary off = summariseDay(s, true, o, {2000, 100, 70, 250}, 0, 0);
    QCOMPARE(off.animalFatsLabel, QString());
    QCOMPARE(off.breadUnitsLabel, QString());
    QCOMPARE((QList<int>{off.balanceProtein, off.balanceFat, off.balanceCarbs}), (QList<int>{0, 0, 0}));
}

void TestDiaryTotals::hugeEntryNeverWraps()
{
    // 99999999999999 g of buckwheat: beyond the int range, but never negative or wrapped.
    TextGrid sg = diaryWith({entry("08:00", "Гречка отварная", "99999999999999", "4199999999999,96",
                                   "1099999999999,99", "21299999999999,8", "109999999999999")});
    const DaySummary d = peresch1(sg, options(true), {2000, 100, 70, 250}, 0, 0);
    QCOMPARE(d.eatenKcalText, QStringLiteral("109999999999999/2000"));
    QCOMPARE(d.protein.norm, QStringLiteral("4200000000000/100"));
    // Gauges and percentages clamp at INT_MAX, while the limit text still shows the exact excess:
    // 109999999999999 − 2000 = 109999999997999.
    QCOMPARE(d.kcalGauge, INT_MAX);
    QCOMPARE(d.netGauge, INT_MAX);
    for (const NutrientView* v : {&d.protein, &d.fat, &d.carbs}) {
        QCOMPARE(v->gauge, INT_MAX);
        QVERIFY2(v->percent.startsWith(QStringLiteral("2147483647% (")), qPrintable(v->percent));
    }
    QCOMPARE(d.percents.kcal, INT_MAX);
    QCOMPARE(d.limitStateText, QStringLiteral("+109999999997999 | 2147483647%"));
    // Even with every input clamped, the three balance shares still add up to 100.
    QCOMPARE(d.balanceProtein + d.balanceFat + d.balanceCarbs, 100);
}

// The inputs cover signs, leading and trailing commas, leading zeros, a point, an exponent, a plus
// sign, padding, an overlong number, and time-like texts that are out of range, too short or too
// long. Each must get the same answer from both parsers.
void TestDiaryTotals::quickParsingAgreesWithTheCoreRules_data()
{
    QTest::addColumn<QString>("text");
    for (const char* t : {"0",
                          "12",
                          "-7",
                          "12,5",
                          "0,1",
                          ",5",
                          "-,5",
                          "5,",
                          "007",
                          "-0",
                          "1,2,3",
                          "--5",
                          "-",
                          ",",
                          "",
                          " 12 ",
                          "1.5",
                          "1e3",
                          "12a",
                          "+3",
                          "123456789012345678901234567890123,5",
                          "0,30000000000000004",
                          "8:00",
                          "08:00",
                          "24:00",
                          "23:59",
                          "12:60",
                          "1:2",
                          "08:00:30",
                          " 08:00",
                          "ab:cd",
                          "0800",
                          "\u0661\u0662"})
        QTest::newRow(t) << QString::fromUtf8(t);
}

void TestDiaryTotals::quickParsingAgreesWithTheCoreRules()
{
    QFETCH(QString, text);
    QCOMPARE(cellNumber(text), parseNumber(text));
    const auto time = parseTime(text);
    // minutesOfDay must give -1 exactly when parseTime finds no time, and otherwise the minutes
    // since midnight, with seconds as a fraction of a minute.
    QCOMPARE(minutesOfDay(text), time ? time->hour() * 60 + time->minute() + time->second() / 60.0 : -1.0);
}

// peresch3 puts the non-time ночью row on top, the timed rows latest first and the blank row last.
// In the new fifth column, 08:00 and 08:30 get 1, 10:00 and ночью get 2, and the blank row gets
// nothing.
void TestDiaryTotals::readingsGroups()
{
    TextGrid med = makeReadingsGrid();
    med.truncate(1);
    med.appendRow(L({"08:00", "Давление", "120/80", ""}));
    med.appendRow(L({"10:00", "Сахар", "5,1", ""}));
    med.appendRow(L({"", "", "", ""}));
    med.appendRow(L({"08:30", "Пульс", "70", ""}));
    med.appendRow(L({"ночью", "Сон", "", ""}));
    peresch3(med);
    QCOMPARE(columnOf(med, 0), (L({"ночью", "10:00", "08:30", "08:00", ""})));
    QCOMPARE(columnOf(med, 4), (L({"2", "2", "1", "1", ""})));
}

// The grid starts with five columns and no rows; the first appended row stays blank because
// columnOf starts reading at row 1.
void TestDiaryTotals::remindersPlanAndWorkoutNumbers()
{
    TextGrid memory(5, 0);
    memory.appendRow();
    for (const char* t : {"09:00", "09:00", "13:00", "09:00"})
        memory.appendRow(
            {QString::fromLatin1(t), QStringLiteral("Таблетка"), QString(), QStringLiteral("1")});
    peresch4(memory);
    // Rows in their order 09:00, 09:00, 13:00, 09:00 are expected to be numbered 3, 3, 2, 1.
    QCOMPARE(columnOf(memory, 4), (L({"3", "3", "2", "1"})));

    TextGrid plan = makeWorkoutGrid();
    plan.truncate(1);
    plan.appendRow(L({"", "Присед"}));
    plan.appendRow(L({"7", ""}));
    plan.appendRow(L({"", "Жим"}));
    QStringList programs{QStringLiteral("1 Базовая")}, diaryPrograms;
    // The first call adds Моя to both program lists and returns true; the second finds the name
    // already there and returns false.
    QVERIFY(peresch5(plan, QStringLiteral("Моя"), programs, diaryPrograms));
    QVERIFY(!peresch5(plan, QStringLiteral("Моя"), programs, diaryPrograms));
    QCOMPARE(programs, (L({"1 Базовая", "Моя"})));
    QCOMPARE(diaryPrograms, L({"Моя"}));
    // Blank number cells take their row position, while the typed 7 is kept.
    QCOMPARE(columnOf(plan, 0), (L({"1", "7", "3"})));
}

KK_TEST(TestDiaryTotals)
#include "tst_diarytotals.moc"
