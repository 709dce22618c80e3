/*
 * Checks how a diary food entry is computed and stored. entryForWeight scales a chosen product's
 * per-100-g values to the typed weight, and entryTyped derives kcal and bread units from
 * hand-typed nutrients. addProductEntry then writes the finished entry into the day grid, the
 * saved day file, the water log and the remembered-products list. Each eat test opens a
 * DiaryFixture for one day, fills an entry, calls addProductEntry, then checks the grid row, the
 * cleared entry and every side effect.
 */
#include "diary/productentry.h"
#include "diaryfixture.h"
#include "foods/usedproducts.h"
#include "support/testregistry.h"

#include <QTest>

using namespace kk;
using namespace kk::test;

// Registering EntryProduct as a metatype is what lets valuesForWeight_data use it as a data
// column.
Q_DECLARE_METATYPE(kk::EntryProduct)

namespace {

const QDate kDay(2026, 12, 12);

// Builds a product already marked as chosen; the numbers are per 100 g, as the scaling cases show,
// and extra, gi and id default to zero and empty.
EntryProduct product(double p, double f, double c, double kcal, double extra = 0,
                     const QString& gi = QString(), const QString& id = QString())
{
    EntryProduct e;
    e.chosen = true;
    e.protein = p;
    e.fat = f;
    e.carbs = c;
    e.kcal = kcal;
    e.extra = extra;
    e.gi = gi;
    e.id = id;
    return e;
}

} // namespace

class TestDiaryEntry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valuesForWeight_data();
    void valuesForWeight();
    void valuesTyped_data();
    void valuesTyped();
    void eatAddsTheTopRow();
    void eatWaterFeedsTheWaterLog();
    void eatNothingWithoutName();
};

// Buckwheat at 150 g scales each value by 1,5: 12,6 becomes 18,9 protein and 335 becomes 502,5
// kcal, shown as 502 because the tie goes to the even integer. Bread units are carbs over the
// setting: 102 / 12 = 8,5 and 102 / 10 = 10,2.
void TestDiaryEntry::valuesForWeight_data()
{
    QTest::addColumn<QString>("grams");
    QTest::addColumn<QString>("name");
    QTest::addColumn<EntryProduct>("chosen");
    QTest::addColumn<QString>("breadUnitSetting");
    QTest::addColumn<QStringList>("expected"); // protein, fat, carbs, kcal, extra, bread units

    const EntryProduct buckwheat = product(12.6, 3.3, 68, 335, 2);
    QTest::newRow("150 g, kcal ties to even")
        << "150"
        << "Гречка" << buckwheat << "12" << L({"18,9", "4,95", "102", "502", "3", "8,5"});
    // At 33,3 g the expected texts keep two decimals without rounding up: 12,6 × 0,333 = 4,1958
    // gives 4,19 and 22,644 / 12 = 1,887 gives 1,88, while kcal 111,555 rounds to 112.
    QTest::newRow("decimal weight") << "33,3"
                                    << "Гречка" << buckwheat << "12"
                                    << L({"4,19", "1,09", "22,64", "112", "0,66", "1,88"});
    QTest::newRow("bread unit of 10 g")
        << "150"
        << "Гречка" << buckwheat << "10" << L({"18,9", "4,95", "102", "502", "3", "10,2"});
    QTest::newRow("empty setting is 12 g")
        << "150"
        << "Гречка" << buckwheat << "" << L({"18,9", "4,95", "102", "502", "3", "8,5"});
    // A blank name leaves protein at 0 even though fat, carbs and kcal are still scaled.
    QTest::newRow("no name: no protein")
        << "150"
        << " " << buckwheat << "12" << L({"0", "4,95", "102", "502", "3", "8,5"});
    // Zero carbs give 0 bread units, and a zero extra value is written as an empty text rather
    // than 0.
    QTest::newRow("no carbohydrates")
        << "200"
        << "Масло" << product(0.5, 82.5, 0, 748) << "12" << L({"1", "165", "0", "1496", "", "0"});
    // A point instead of a comma makes the weight not a number, so the scaled fields are emptied
    // while bread units keep their old text.
    QTest::newRow("weight not a number") << "1.5"
                                         << "Гречка" << buckwheat << "12" << L({"", "", "", "", "", "old"});
    // Without a chosen product nothing is recomputed, so the preset marker survives; extra is
    // never preset and stays empty.
    EntryProduct none = buckwheat;
    none.chosen = false;
    QTest::newRow("no product chosen")
        << "150"
        << "Гречка" << none << "12" << L({"old", "old", "old", "old", "", "old"});
}

void TestDiaryEntry::valuesForWeight()
{
    QFETCH(QString, grams);
    QFETCH(QString, name);
    QFETCH(EntryProduct, chosen);
    QFETCH(QString, breadUnitSetting);
    QFETCH(QStringList, expected);
    ProductEntry e;
    e.name = name;
    e.grams = grams;
    // The preset marker shows which fields entryForWeight overwrites and which it leaves
    // untouched.
    e.protein = e.fat = e.carbs = e.kcal = e.breadUnits = QStringLiteral("old");
    entryForWeight(e, chosen, breadUnitSetting);
    QCOMPARE(L({e.protein, e.fat, e.carbs, e.kcal, e.extra, e.breadUnits}), expected);
}

// With factors 4/9/4, 10 protein, 5 fat and 20 carbs give 40 + 45 + 80 = 165 kcal. With
// 4,1/9,3/4,1 they give 41 + 46,5 + 82 = 169,5, which rounds half to even to 170. Bread units are
// 20 / 12 = 1,666, shown as 1,66.
void TestDiaryEntry::valuesTyped_data()
{
    QTest::addColumn<QStringList>("typed"); // protein, fat, carbs
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("roundFactors");
    QTest::addColumn<QString>("kcal");
    QTest::addColumn<QString>("breadUnits");

    QTest::newRow("factors 4/9/4") << L({"10", "5", "20"}) << false << true << "165"
                                   << "1,66";
    QTest::newRow("factors 4.1/9.3/4.1, half to even") << L({"10", "5", "20"}) << false << false << "170"
                                                       << "1,66";
    // Carbs of exactly 0 leave the preset bread units alone, while empty or non-number carbs count
    // as 0 and reset them to 0.
    QTest::newRow("carbohydrates 0 keep the bread units") << L({"10", "5", "0"}) << false << true << "85"
                                                          << "7";
    QTest::newRow("carbohydrates empty") << L({"10", "5", ""}) << false << true << "85"
                                         << "0";
    QTest::newRow("not numbers count 0") << L({"x", "5", "y"}) << false << true << "45"
                                         << "0";
    // With a chosen product kcal is not recomputed from the typed values, but bread units still
    // follow carbs: 24 / 12 = 2.
    QTest::newRow("product chosen: kcal kept") << L({"10", "5", "24"}) << true << true << "999"
                                               << "2";
}

void TestDiaryEntry::valuesTyped()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, chosen);
    QFETCH(bool, roundFactors);
    ProductEntry e;
    e.protein = typed.at(0);
    e.fat = typed.at(1);
    e.carbs = typed.at(2);
    // The presets 999 and 7 make it visible whether entryTyped replaced kcal and bread units.
    e.kcal = QStringLiteral("999");
    e.breadUnits = QStringLiteral("7");
    EntryProduct p;
    p.chosen = chosen;
    entryTyped(e, p, roundFactors, QStringLiteral("12"));
    QTEST(e.kcal, "kcal");
    QTEST(e.breadUnits, "breadUnits");
}

void TestDiaryEntry::eatAddsTheTopRow()
{
    DiaryFixture fx;
    fx.open(kDay);
    fx.session.animalFats = L({"сливочное масло"});
    // An existing row means the new entry is not alone in the grid, so it is later found by name
    // instead of by position.
    fx.day.sg.setRow(1, entry("14:00", "Суп", "300", "2", "3", "10", "100"));
    UsedProducts recent;
    ProductEntry e;
    e.name = QStringLiteral("Сливочное масло");
    // The trailing comma is accepted; the grid row below stores the weight as 20.
    e.grams = QStringLiteral("20,");
    // At 20 g: 0,8 carbs become 0,16, bread units 0,16 / 12 = 0,01, the load 0,16 × 50 / 100 =
    // 0,08 and extra 1 becomes 0,2.
    EntryProduct p = product(0.5, 82.5, 0.8, 748, 1, QStringLiteral("50"), QStringLiteral("77"));
    entryForWeight(e, p, QStringLiteral("12"));
    // The picker is set explicitly here; the water test relies on a picker of 00:00 meaning the
    // current time.
    e.picker = QTime(13, 30);
    QVERIFY(addProductEntry(fx.day, fx.env, e, p, recent));

    const int row = fx.rowOf(QStringLiteral("Сливочное масло"));
    // Column order: time, name, grams, protein, fat, carbs, kcal, gi, bread units 0,01, load 0,08,
    // meal number 1, id 77 in column 17 and the scaled extra last.
    QCOMPARE(fx.day.sg.row(row), L({"13:30", "Сливочное масло",
                                    "20",    "0,1",
                                    "16,5",  "0,16",
                                    "150",   "50",
                                    "0,01",  "0,08",
                                    "1",     "",
                                    "",      "",
                                    "",      "",
                                    "",      "77",
                                    "1",     "0,2"}));
    // After a successful add the entry is cleared to an empty name and zero values and the product
    // is unchosen, ready for the next entry.
    QCOMPARE(L({e.name, e.protein, e.fat, e.carbs, e.kcal, e.breadUnits, e.extra}),
             L({"", "0", "0", "0", "0", "0", ""}));
    QVERIFY(!p.chosen);
    // The remembered list holds the name in lower case but looks up the weight with the typed
    // case; its store row keeps the per-100-g values and gi.
    QCOMPARE(recent.names(), L({"сливочное масло"}));
    QCOMPARE(recent.lastWeight(QStringLiteral("Сливочное масло")), QStringLiteral("20"));
    QCOMPARE(recent.store.row(0), L({"Сливочное масло", "0,5", "82,5", "0,8", "748", "50"}));
    QVERIFY(recent.prefillWeight);
    QCOMPARE(fx.session.settings.lastFoodTime, QTime(12, 0));
    // In the saved line the load 0,08 comes before bread units 0,01, the reverse of the grid's
    // column order.
    QVERIFY(fx.data.bytes(QStringLiteral("Анна/12.12.2026.txt"))
                .contains("Сливочное масло;20;0,1;16,5;0,16;150;0,08;0,01;50;13:30;"));

    // A second serving only updates the remembered weight.
    e.name = QStringLiteral("Сливочное масло");
    e.grams = QStringLiteral("10");
    // The second product has no gi or id; only the remembered weight changes, to 10, and no second
    // store row appears.
    p = product(0.5, 82.5, 0.8, 748);
    QVERIFY(addProductEntry(fx.day, fx.env, e, p, recent));
    QCOMPARE(recent.lastWeight(QStringLiteral("Сливочное масло")), QStringLiteral("10"));
    QCOMPARE(recent.store.rowCount(), 1);
}

void TestDiaryEntry::eatWaterFeedsTheWaterLog()
{
    DiaryFixture fx;
    fx.open(kDay);
    UsedProducts recent;
    ProductEntry e;
    e.name = QStringLiteral("Вода");
    e.grams = QStringLiteral("250");
    EntryProduct p = product(0, 0, 0, 0);
    entryForWeight(e, p, QStringLiteral("12"));
    QVERIFY(addProductEntry(fx.day, fx.env, e, p, recent));
    QCOMPARE(fx.column(1), L({"Вода"}));
    QCOMPARE(fx.column(0), L({"12:00"})); // the picker at 00:00 means now
    // Water adds its grams to waterMl as millilitres and appends a log row at the entry time.
    QCOMPARE(fx.day.waterMl, 250);
    QCOMPARE(fx.day.water.row(1), L({"12:00", "250", ""}));
    QCOMPARE(fx.day.summary.waterHint, QStringLiteral("Вода: 250 мл. "));
    const QByteArray saved = fx.data.bytes(QStringLiteral("Анна/12.12.2026.txt"));
    // The saved day must hold the 250 total and the 12:00;250; log line in exactly this sequence
    // of lines and markers.
    QVERIFY(saved.contains("3%%\r\n0\r\n250\r\n4%%\r\n5%%\r\n12:00;250;\r\n6%%"));
}

void TestDiaryEntry::eatNothingWithoutName()
{
    DiaryFixture fx;
    fx.open(kDay);
    UsedProducts recent;
    ProductEntry e;
    e.name = QStringLiteral("  ");
    EntryProduct p = product(1, 1, 1, 10);
    // A name made only of spaces is refused: there is no grid row and no remembered product, and
    // the day file is not even created.
    QVERIFY(!addProductEntry(fx.day, fx.env, e, p, recent));
    QCOMPARE(fx.column(1), QStringList());
    QVERIFY(recent.names().isEmpty());
    QVERIFY(!QFileInfo::exists(fx.session.dayPath));
}

KK_TEST(TestDiaryEntry)
#include "tst_diaryentry.moc"
