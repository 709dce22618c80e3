/*
 * Tests the dish mixer and the files it saves to. Ingredient rows carry grams and nutrient texts,
 * and recalc turns them into totals, per-100 g values, weight change and cost. A Mixer is filled
 * with addIngredient or loadRecipe, and recalc runs before totals, per100, finalWeightText or cost
 * are read; the tests always keep that order. saveDish then writes both a recipe file under
 * recipes/ and a row of userbase.csv. Numbers pass as text with a decimal comma, as the files keep
 * them, so comparisons are on strings.
 */
#include "foods/mixer.h"
#include "foods/prices.h"
#include "foods/recipes.h"
#include "foods/userbase.h"
#include "foodsfixture.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the five nutrient texts with fat and the fifth value fixed at "0", so the tests vary only
// protein, carbohydrates and kcal.
IngredientValues values(const QString& protein, const QString& carbs = u"0"_s, const QString& kcal = u"0"_s)
{
    return {protein, u"0"_s, carbs, kcal, u"0"_s};
}

// Two ingredients: 200 g with 10 g protein and 100 g with 5 g protein.
Mixer twoIngredients()
{
    // Raw weight 300 g and 15 g protein, 5 g per 100 g; most tests check results against these
    // figures.
    Mixer m;
    m.addIngredient(u"Гречка отварная"_s, u"200"_s, values(u"10"_s), QString());
    m.addIngredient(u"Яблоко"_s, u"100"_s, values(u"5"_s), QString());
    return m;
}

} // namespace

class TestMixer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void weightChange_data();
    void weightChange();
    void sliderAndFinalWeightSetTheWeightChange();
    void rowsThatAreNotNumbersAreDropped();
    void glycaemicLoadOfARow();
    void newGramsFollowTheProduct();
    void portion();
    void pricePerKg_data();
    void pricePerKg();
    void costUsesTheFirstPriceIgnoringCase();
    void pricesRoundTrip();
    void recipeRoundTrip();
    void fieldsPastTheColumnsAreKept_data();
    void fieldsPastTheColumnsAreKept();
    void recipeNamesStayInTheRecipesFolder_data();
    void recipeNamesStayInTheRecipesFolder();
    void savingUpdatesTheUserProductInPlace();
    void savingAppendsANewUserProduct();
    void savingUnderABaseNameIsRefused();
    void savingFailsWhenTheRecipesFolderCannotBeMade();
    void suggestions();
    void texts();
};

void TestMixer::weightChange_data()
{
    QTest::addColumn<QString>("boil");
    QTest::addColumn<QString>("boilAfter");
    QTest::addColumn<QString>("finalWeight");
    QTest::addColumn<QString>("protein100");
    // 15 g protein in 300 − 50 = 250 g gives 6 per 100 g.
    QTest::newRow("50 g lost in cooking") << u"50"_s << u"50"_s << u"250"_s << u"6"_s;
    // A negative change adds weight: 15 g in 400 g is 3,75, shown as 3,7.
    QTest::newRow("100 g of water taken up") << u"-100"_s << u"-100"_s << u"400"_s << u"3,7"_s;
    QTest::newRow("no change") << u"0"_s << u"0"_s << u"300"_s << u"5"_s;
    // Only whole grams are accepted; "1,5" is replaced by "0" and the dish keeps 300 g.
    QTest::newRow("not a whole number is reset") << u"1,5"_s << u"0"_s << u"300"_s << u"5"_s;
    // Losing all the weight, or more, gives a final weight and per-100 g values of "0" rather than
    // a division by zero, while boil keeps the number typed.
    QTest::newRow("everything boiled away") << u"300"_s << u"300"_s << u"0"_s << u"0"_s;
    QTest::newRow("more lost than the dish weighs") << u"1234567"_s << u"1234567"_s << u"0"_s << u"0"_s;
}

void TestMixer::weightChange()
{
    QFETCH(QString, boil);
    Mixer m = twoIngredients();
    m.boil = boil;
    m.recalc({});
    QCOMPARE(m.rawWeight, 300.0);
    QTEST(m.boil, "boilAfter");
    QTEST(m.finalWeightText, "finalWeight");
    QTEST(m.per100[0], "protein100");
    // The totals row sums the raw grams and protein, 300 and 15, whatever the weight change.
    QCOMPARE(m.grid.cell(m.totalsRow(), 0), u"Итого:"_s);
    QCOMPARE(m.grid.cell(m.totalsRow(), 1), u"300"_s);
    QCOMPARE(m.grid.cell(m.totalsRow(), 2), u"15"_s);
}

void TestMixer::sliderAndFinalWeightSetTheWeightChange()
{
    Mixer m = twoIngredients();
    m.recalc({});
    // The slider gives a percentage of the raw weight: 20 % of 300 g is 60 g.
    QCOMPARE(m.boilFromSlider(20), u"60"_s);
    QCOMPARE(m.boilFromSlider(0), u"0"_s);
    // The change is raw minus final weight: 300 − 250 = 50 and 300 − 400 = −100; text that is not
    // a number gives an empty string.
    QCOMPARE(m.boilFromFinalWeight(u"250"_s), u"50"_s);
    QCOMPARE(m.boilFromFinalWeight(u"400"_s), u"-100"_s);
    QCOMPARE(m.boilFromFinalWeight(u"2x"_s), QString());
}

void TestMixer::rowsThatAreNotNumbersAreDropped()
{
    Mixer m = twoIngredients();
    // Grams that do not parse make recalc drop the row, so the count and raw weight stay those of
    // twoIngredients.
    m.addIngredient(u"Сломанная строка"_s, u"сто"_s, values(u"1"_s), QString());
    m.recalc({});
    QCOMPARE(m.ingredientCount(), 2);
    QCOMPARE(m.rawWeight, 300.0);

    // Removing row 1 twice clears both rows, since the second shifts up into row 1.
    m.removeIngredient(1);
    m.removeIngredient(1);
    m.recalc({});
    // An empty dish leaves the totals label and final weight empty and per-100 values at "0".
    QCOMPARE(m.ingredientCount(), 0);
    QCOMPARE(m.grid.cell(m.totalsRow(), 0), QString());
    QCOMPARE(m.per100[3], u"0"_s);
    QCOMPARE(m.finalWeightText, QString());
}

void TestMixer::glycaemicLoadOfARow()
{
    Mixer m;
    m.addIngredient(u"Гречка"_s, u"100"_s, values(u"4"_s, u"30"_s, u"110"_s), u"50"_s);
    m.addIngredient(u"Сыр"_s, u"100"_s, values(u"24"_s, u"0,3"_s, u"360"_s), QString());
    // Glycaemic load is carbohydrates × GI / 100: 30 × 50 / 100 = 15; a row without GI shows none.
    QCOMPARE(m.grid.at(1, MixCol::GlycLoad), u"15"_s);
    QCOMPARE(m.grid.at(2, MixCol::GlycLoad), QString());
    // Boundaries as tested: 29 is low, 30 middle, 60 high, and an empty GI has no level.
    QCOMPARE(giLevel(u"29"_s), GiLevel::Low);
    QCOMPARE(giLevel(u"30"_s), GiLevel::Middle);
    QCOMPARE(giLevel(u"60"_s), GiLevel::High);
    QCOMPARE(giLevel(QString()), GiLevel::None);

    // 150 g is 1,5 times the per-100 values: 4,2 → 6,3, 21,3 → 31,95 shown "31,9", 110 → 165;
    // bread units are 31,95 / 12 = 2,66, shown "2,6".
    const IngredientValues v = ingredientForWeight({4.2, 1.1, 21.3, 110, u"40"_s}, 150, 12);
    QCOMPARE(v.protein, u"6,3"_s);
    QCOMPARE(v.carbs, u"31,9"_s);
    QCOMPARE(v.kcal, u"165"_s);
    QCOMPARE(v.breadUnits, u"2,6"_s);
    // No carbohydrates give "0" bread units, not an empty text.
    QCOMPARE(ingredientForWeight({1, 1, 0, 10, {}}, 100, 12).breadUnits, u"0"_s);
}

void TestMixer::newGramsFollowTheProduct()
{
    Mixer m;
    m.addIngredient(u"Гречка отварная"_s, u"100"_s, values(u"4,2"_s, u"21,3"_s, u"110"_s), u"40"_s);
    // With the product's per-100 values the row is rebuilt from them: 200 g gives 8,4, 42,6, 220
    // kcal and load 42,6 × 40 / 100 = 17.
    m.setIngredientGrams(1, 200, Per100{4.2, 1.1, 21.3, 110, u"40"_s}, 12);
    QCOMPARE(m.grid.at(1, MixCol::Grams), u"200"_s);
    QCOMPARE(m.grid.at(1, MixCol::Protein), u"8,4"_s);
    QCOMPARE(m.grid.at(1, MixCol::Carbs), u"42,6"_s);
    QCOMPARE(m.grid.at(1, MixCol::Kcal), u"220"_s);
    QCOMPARE(m.grid.at(1, MixCol::GlycLoad), u"17"_s);
    // A product no longer in the bases: the row's own values are scaled.
    m.setIngredientGrams(1, 100, std::nullopt, 12);
    QCOMPARE(m.grid.at(1, MixCol::Kcal), u"110"_s);
    QCOMPARE(m.grid.at(1, MixCol::Protein), u"4,2"_s);
}

void TestMixer::portion()
{
    Mixer m = twoIngredients();
    m.boil = u"50"_s;
    // The price is per kilogram and found ignoring case: 100 g of apple at 200 costs 20. The final
    // weight is 300 − 50 = 250 g.
    m.recalc({{u"ЯБЛОКО"_s, u"200"_s}});
    QCOMPARE(m.costText, u"Стоимость блюда: 20"_s);
    // Number of portions: 250 / 2 = 125 g; text that is not a number gives an empty string.
    QCOMPARE(m.portionGrams(u"2"_s), u"125"_s);
    QCOMPARE(m.portionGrams(u"x"_s), QString());
    // A 125 g portion is half the 250 g dish: protein 15 / 2 = 7,5 and cost 20 / 2 = 10.
    const std::optional<PortionValues> p = m.portion(u"125"_s, 12);
    QVERIFY(p);
    QCOMPARE(p->protein, u"7,5"_s);
    QCOMPARE(p->costText, u"Стоимость порции: 10"_s);
    QVERIFY(!m.portion(QString(), 12));
}

void TestMixer::pricePerKg_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("grams");
    QTest::addColumn<QString>("perKg");
    // Price × 1000 / grams: 150 × 1000 / 500 = 300.
    QTest::newRow("150 for 500 g") << u"150"_s << u"500"_s << u"300"_s;
    QTest::newRow("99 for 300 g") << u"99"_s << u"300"_s << u"330"_s;
    // 10 × 1000 / 300 = 33,333… is cut to two decimals.
    QTest::newRow("cut to two decimals") << u"10"_s << u"300"_s << u"33,33"_s;
    // A third decimal of 5 or more shows a rounding where a cut is wanted.
    QTest::newRow("cut, not rounded up") << u"20"_s << u"300"_s << u"66,66"_s;
    QTest::newRow("cut, third decimal 9") << u"1,999"_s << u"1000"_s << u"1,99"_s;
    QTest::newRow("cut below one") << u"1"_s << u"1500"_s << u"0,66"_s;
    QTest::newRow("decimal price") << u"12,5"_s << u"1000"_s << u"12,5"_s;
    // Zero grams or a price that does not parse gives an empty string instead of a number.
    QTest::newRow("no weight") << u"10"_s << u"0"_s << QString();
    QTest::newRow("price not a number") << u"abc"_s << u"100"_s << QString();
}

void TestMixer::pricePerKg()
{
    QFETCH(QString, price);
    QFETCH(QString, grams);
    QTEST(kk::pricePerKg(price, grams), "perKg");
}

void TestMixer::costUsesTheFirstPriceIgnoringCase()
{
    const PriceList prices = {{u"яблоко"_s, u"100"_s}, {u"Яблоко"_s, u"900"_s}, {u"Сыр"_s, u"нет"_s}};
    // The first matching name wins, so 100 is used and the later 900 is ignored; a price that is
    // not a number gives no value.
    QCOMPARE(priceOf(prices, u"ЯБЛОКО"_s), std::optional<double>(100));
    QVERIFY(!priceOf(prices, u"Сыр"_s));
    Mixer m;
    m.addIngredient(u"Яблоко"_s, u"500"_s, values(u"1"_s), QString());
    m.addIngredient(u"Сыр"_s, u"100"_s, values(u"1"_s), QString());
    m.recalc(prices);
    // Only the apple is priced: 500 g at 100 per kg costs 50; the cheese row without a price adds
    // nothing.
    QCOMPARE(m.cost, 50.0);
}

void TestMixer::pricesRoundTrip()
{
    TempData data;
    const PriceList prices = {{u"Яблоко"_s, u"120,5"_s}, {u"Сыр; твердый"_s, u"900"_s}};
    // A ";" inside a name would split the line, so it is written as ","; readPrices returns the
    // changed name.
    QVERIFY(savePrices(data.folder(), prices));
    QCOMPARE(TryToLoadFile(data.path(u"data/prices.ini"_s)),
             (QStringList{u"Яблоко;120,5"_s, u"Сыр, твердый;900"_s}));
    const PriceList back = readPrices(data.folder());
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.at(1).name, u"Сыр, твердый"_s);
    // A folder without a price file reads as an empty list, not an error.
    QVERIFY(readPrices(data.folder() + u"missing/"_s).isEmpty());
}

void TestMixer::recipeRoundTrip()
{
    TempData data;
    // Layout as read here: ingredient lines of ";" fields, a blank line that is skipped, then a
    // note between the "1%%" and "2%%" lines.
    data.put(u"recipes/Омлет.txt"_s, "\xEF\xBB\xBF"
                                     "Egg;120;15;13;1;136;0;10;0;0;from sync;id-77\r\n"
                                     "\r\n"
                                     "Milk;50;1,5;1,6;2,4;30;30;10;0,2;1;\r\n"
                                     "1%%\r\n"
                                     "fry on\r\n"
                                     "low heat  \r\n"
                                     "2%%\r\n");
    bool ok = false;
    const Recipe r = readRecipe(recipeFilePath(data.folder(), u"Омлет"_s), &ok);
    QVERIFY(ok);
    QCOMPARE(r.ingredients.size(), 2);
    // The first line has twelve fields but ingredients keep eleven; the twelfth, "id-77", still
    // comes back on write below.
    QCOMPARE(r.ingredients.at(0).size(), 11);
    QCOMPARE(r.ingredients.at(0).at(10), u"from sync"_s);
    QCOMPARE(r.ingredients.at(1).at(8), u"0,2"_s);
    // Note lines are joined with a blank and trailing blanks are trimmed.
    QCOMPARE(r.note, u"fry on low heat"_s);

    Mixer m;
    m.loadRecipe(r);
    QCOMPARE(m.ingredientCount(), 2);
    // Field 7 of each written ingredient takes the mixer's weight change, so "10" becomes "25".
    m.boil = u"25"_s;
    const Recipe again = m.recipe(u"2%% keeps its note; all of it"_s);
    const QString path = recipeFilePath(data.folder(), u"Омлет 2"_s);
    QVERIFY(writeRecipe(path, again));
    const QStringList lines = TryToLoadFile(path);
    QCOMPARE(lines.first(), u"Egg;120;15;13;1;136;0;25;0;0;from sync;id-77"_s);
    // Two ingredient lines, then the note marker, with no blank line between them.
    QCOMPARE(lines.at(2), u"1%%"_s);
    const Recipe back = readRecipe(path);
    QCOMPARE(back.ingredients, again.ingredients);
    // A note holding "2%%" and ";" survives the round trip unchanged.
    QCOMPARE(back.note, u"2%% keeps its note; all of it"_s);

    // An ingredient named like the note marker does not cut the recipe short.
    Recipe odd = again;
    odd.ingredients.prepend(QStringList{u"1%% молоко"_s, u"100"_s, u"3"_s, u"3"_s, u"5"_s, u"60"_s, QString(),
                                        u"25"_s, u"0,4"_s, QString(), QString()});
    QVERIFY(writeRecipe(path, odd));
    const Recipe oddBack = readRecipe(path);
    QCOMPARE(oddBack.ingredients.size(), 3);
    // Only a line that is the marker alone opens the note, so an ingredient whose name begins with
    // "1%%" stays an ingredient; the check trims the name.
    QCOMPARE(oddBack.ingredients.first().first().trimmed(), u"1%% молоко"_s);
    QCOMPARE(oddBack.note, odd.note);
}

void TestMixer::fieldsPastTheColumnsAreKept_data()
{
    QTest::addColumn<QStringList>("stored"); // ingredient lines of the file
    QTest::addColumn<int>("removed");        // mixer row the user deletes, 0 for none
    QTest::addColumn<QStringList>("written");

    const QString egg = u"Egg;120;15;13;1;136;0;10;0;0;c"_s;
    // Field 7 is written as "0", the weight change of a mixer whose boil was never set.
    const QString eggSaved = u"Egg;120;15;13;1;136;0;0;0;0;c"_s;
    const QString milk = u"Milk;50;1,5;1,6;2,4;30;30;10;0,2;1;"_s;
    const QString milkSaved = u"Milk;50;1,5;1,6;2,4;30;30;0;0,2;1;"_s;
    QTest::newRow("one more field") << QStringList{egg + u";id-77"_s} << 0
                                    << QStringList{eggSaved + u";id-77"_s};
    QTest::newRow("several, with blanks and an empty one")
        << QStringList{egg + u";a b;;x"_s} << 0 << QStringList{eggSaved + u";a b;;x"_s};
    QTest::newRow("a trailing separator") << QStringList{egg + u";"_s} << 0 << QStringList{eggSaved + u";"_s};
    QTest::newRow("none") << QStringList{egg, milk} << 0 << QStringList{eggSaved, milkSaved};
    QTest::newRow("stays with its row when the row above goes")
        << QStringList{egg + u";id-1"_s, milk + u";id-2"_s} << 1 << QStringList{milkSaved + u";id-2"_s};
    QTest::newRow("goes with its row")
        << QStringList{egg + u";id-1"_s, milk + u";id-2"_s} << 2 << QStringList{eggSaved + u";id-1"_s};
    // A row whose grams do not parse is dropped at recalc together with its extra field "id-0".
    QTest::newRow("a row that is not a number goes with its own")
        << QStringList{u"Bad;x;1;1;1;1;0;0;0;0;;id-0"_s, milk + u";id-2"_s} << 0
        << QStringList{milkSaved + u";id-2"_s};
}

// A recipe loaded into the mixer, changed and saved keeps the fields after its columns.
void TestMixer::fieldsPastTheColumnsAreKept()
{
    QFETCH(QStringList, stored);
    QFETCH(int, removed);
    QFETCH(QStringList, written);
    TempData data;
    const QString path = recipeFilePath(data.folder(), u"Блюдо"_s);
    QVERIFY(writeTextFile(path, stored + QStringList{u"1%%"_s, u"заметка"_s, u"2%%"_s}));
    const Recipe read = readRecipe(path);
    // A plain read and write must leave the stored ingredient lines byte for byte.
    QVERIFY(writeRecipe(path, read));
    QCOMPARE(TryToLoadFile(path).mid(0, stored.size()), stored);

    Mixer m;
    m.loadRecipe(readRecipe(path));
    if (removed > 0)
        m.removeIngredient(removed);
    m.recalc({});
    m.addIngredient(u"Соль"_s, u"5"_s, values(u"0"_s), QString());
    m.recalc({});
    QVERIFY(writeRecipe(path, m.recipe(u"заметка"_s)));
    const QStringList lines = TryToLoadFile(path);
    QCOMPARE(lines.mid(0, written.size()), written);
    // A row added in the mixer has eleven fields and nothing after them.
    QCOMPARE(lines.at(written.size()), u"Соль;5;0;0;0;0;;0;0;;"_s);
    QCOMPARE(lines.mid(written.size() + 1), (QStringList{u"1%%"_s, u"заметка"_s, u"2%%"_s}));
}

void TestMixer::recipeNamesStayInTheRecipesFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("clean");
    QTest::newRow("parent folder") << u"../userbase"_s << u"userbase"_s;
    QTest::newRow("backslashes") << u"..\\..\\x"_s << u"x"_s;
    // Only path separators and parent steps are removed, so ".." between letters stays.
    QTest::newRow("dots inside are kept") << u"a..b"_s << u"a..b"_s;
    QTest::newRow("refused characters") << u"a\"*:<>?|`b"_s << u"ab"_s;
    // Ё and ё become Е and е.
    QTest::newRow("yo") << u"Свёкла Ёж"_s << u"Свекла Еж"_s;
    QTest::newRow("only separators") << u"//"_s << QString();
}

void TestMixer::recipeNamesStayInTheRecipesFolder()
{
    QFETCH(QString, typed);
    QTEST(cleanRecipeName(typed), "clean");
    TempData data;
    // A typed name that cleaning would change gets no file path, so only cleaned names reach the
    // disk.
    QVERIFY(recipeFilePath(data.folder(), typed).isEmpty() || cleanRecipeName(typed) == typed);
    const QString clean = cleanRecipeName(typed);
    const QString path = recipeFilePath(data.folder(), clean);
    if (clean.isEmpty())
        QVERIFY(path.isEmpty());
    else
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(data.folder() + u"recipes"_s).absolutePath());

    FoodsFixture f;
    ProductBase base;
    f.load(base);
    Mixer m = twoIngredients();
    m.recalc({});
    const DishSaveResult r = saveDish(base, f.data.folder(), m, {typed, {}, {}});
    if (clean.isEmpty()) {
        QCOMPARE(r.status, DishSaveStatus::EmptyName);
        return;
    }
    QCOMPARE(r.status, DishSaveStatus::Saved);
    // The dish goes into userbase.csv and a recipe named by the cleaned text, with no file outside
    // recipes/.
    QCOMPARE(QDir(f.data.folder()).entryList(QDir::Files), QStringList{u"userbase.csv"_s});
    QCOMPARE(QDir(f.data.folder() + u"recipes"_s).entryList(QDir::Files), QStringList{clean + u".txt"_s});
}

void TestMixer::savingUpdatesTheUserProductInPlace()
{
    FoodsFixture f;
    f.putLines(u"userbase.csv"_s,
               {u"Каша моя;1;1;1;10;;;0;;;"_s, u"Омлет;2;2;2;20;;;0;;;"_s, u"Суп;3;3;3;30;;;0;;;"_s});
    ProductBase base;
    f.load(base);
    // Rows of userTable count from 1, so the second line of the file is row 2.
    QCOMPARE(base.findUserRow(u"Омлет"_s), 2);
    Mixer m = twoIngredients();
    m.boil = u"50"_s;
    m.recalc({});
    // Saving under an existing user name updates that row in place: the row count stays 4 and
    // protein is 15 / 250 × 100 = 6.
    const DishSaveResult r = saveDish(base, f.data.folder(), m, {u"Омлет"_s, u"45"_s, u"на пару"_s});
    QCOMPARE(r.status, DishSaveStatus::Saved);
    QCOMPARE(base.userTable.rowCount(), 4);
    QCOMPARE(base.findUserRow(u"Омлет"_s), 2);
    QCOMPARE(base.userTable.at(2, UserCol::Protein), u"6"_s);
    QCOMPARE(base.userTable.at(2, UserCol::GI), u"45"_s);
    QCOMPARE(base.userTable.at(2, UserCol::Recipe), u"1"_s);
    QCOMPARE(base.userTable.at(2, UserCol::Boil), u"50"_s);
    QCOMPARE(base.userTable.at(2, UserCol::Comment), u"на пару"_s);
    // Other rows keep Recipe "0".
    QCOMPARE(base.userTable.at(1, UserCol::Recipe), u"0"_s);
    // saveDish writes the user base at once, so nothing is left unsaved and the file has its three
    // lines.
    QVERIFY(!base.userTableUnsaved);
    const QStringList lines = TryToLoadFile(f.data.path(u"userbase.csv"_s));
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(1).startsWith(u"Омлет;6;0;0;0;45;"_s), qPrintable(lines.at(1)));
    QVERIFY(QFileInfo::exists(f.data.path(u"recipes/Омлет.txt"_s)));
    QVERIFY(base.recipeNames.contains(u"Омлет"_s));
}

void TestMixer::savingAppendsANewUserProduct()
{
    FoodsFixture f;
    ProductBase base;
    f.load(base);
    Mixer m;
    // Per 100 g of the 300 g dish: 330 / 3 = 110 kcal and 63,9 / 3 = 21,3 g carbohydrates.
    m.addIngredient(u"Гречка отварная"_s, u"300"_s, {u"12,6"_s, u"3,3"_s, u"63,9"_s, u"330"_s, u"5,3"_s},
                    u"40"_s);
    m.recalc({});
    QCOMPARE(saveDish(base, f.data.folder(), m, {u"\"Каша\" гречневая"_s, {}, {}}).status,
             DishSaveStatus::Saved);
    // Quotes are dropped from the saved name.
    const int row = base.findUserRow(u"Каша гречневая"_s);
    QVERIFY(row > 0);
    QCOMPARE(base.userTable.at(row, UserCol::Kcal), u"110"_s);
    QCOMPARE(base.userTable.at(row, UserCol::Carbs), u"21,3"_s);
    QCOMPARE(TryToLoadFile(f.data.path(u"userbase.csv"_s)).size(), 1);
}

void TestMixer::savingUnderABaseNameIsRefused()
{
    FoodsFixture f;
    ProductBase base;
    f.load(base);
    Mixer m = twoIngredients();
    m.recalc({});
    // A name matching a product of the built-in base in any case is refused before any file is
    // written.
    const DishSaveResult r = saveDish(base, f.data.folder(), m, {u"ЯБЛОКО"_s, {}, {}});
    QCOMPARE(r.status, DishSaveStatus::BaseName);
    QCOMPARE(r.message,
             u"Название создаваемого блюда не должно совпадать с названиями продуктов из общей базы."_s);
    QVERIFY(!QFileInfo::exists(f.data.path(u"recipes/ЯБЛОКО.txt"_s)));
    QVERIFY(!QFileInfo::exists(f.data.path(u"userbase.csv"_s)));
    QCOMPARE(saveDish(base, f.data.folder(), m, {u"  "_s, {}, {}}).status, DishSaveStatus::EmptyName);
}

void TestMixer::savingFailsWhenTheRecipesFolderCannotBeMade()
{
    FoodsFixture f;
    ProductBase base;
    f.load(base);
    // A plain file named recipes stops the folder from being made.
    f.data.put(u"recipes"_s, "a file where the folder should be");
    Mixer m = twoIngredients();
    m.recalc({});
    const DishSaveResult r = saveDish(base, f.data.folder(), m, {u"Омлет"_s, {}, {}});
    QCOMPARE(r.status, DishSaveStatus::FolderFailed);
    QVERIFY(r.message.startsWith(u"Не могу создать папку для рецептов \""_s));
    QVERIFY(r.message.endsWith(u"\"\nвозможно не обладаю достаточными правами."_s));
    // When the recipe folder fails, the user row is not added either.
    QCOMPARE(base.findUserRow(u"Омлет"_s), -1);
    QVERIFY(!base.userTableUnsaved);
}

void TestMixer::suggestions()
{
    FoodsFixture f;
    f.putLines(u"userbase.csv"_s, {u"Моя гречка;5;1;20;100;45;;0;;;"_s});
    ProductBase base;
    f.load(base);
    // Two letters are too few to start a search; three are enough.
    QVERIFY(!ingredientSuggestions(base, u"гр"_s, false).ran);
    Suggestions s = ingredientSuggestions(base, u"гре"_s, false);
    QCOMPARE(s.names, (QStringList{u"Гречка отварная"_s, u"Моя гречка"_s, u"Крупа гречневая"_s}));
    // user marks each suggestion taken from the user base.
    QCOMPARE(s.user, (QList<bool>{false, true, false}));
    QVERIFY(!s.chosen);
    s = ingredientSuggestions(base, u"моя гречка"_s, false);
    QVERIFY(s.chosen);
    QCOMPARE(s.chosenName, u"Моя гречка"_s);
    QCOMPARE(s.chosen->kcal, 100.0);
    QCOMPARE(s.chosen->gi, u"45"_s);
    s = ingredientSuggestions(base, u"свекла отварная"_s, false);
    // Typing е finds the ё name, but only the spelling with ё chooses it.
    QCOMPARE(s.names, QStringList{u"Свёкла отварная"_s});
    QVERIFY(!s.chosen);
    s = ingredientSuggestions(base, u"СВЁКЛА ОТВАРНАЯ"_s, false);
    QCOMPARE(s.chosenName, u"Свёкла отварная"_s);
    // With true only user products are listed, and empty text lists all of them.
    QCOMPARE(ingredientSuggestions(base, u"гре"_s, true).names, QStringList{u"Моя гречка"_s});
    QCOMPARE(ingredientSuggestions(base, QString(), true).names, QStringList{u"Моя гречка"_s});
}

void TestMixer::texts()
{
    Mixer m = twoIngredients();
    m.recalc({});
    const QStringList lines = exportLines(m, u"Каша"_s, u"40"_s);
    QCOMPARE(lines.at(0), u"Название;Грамм;Белки;Жиры;Углеводы;Калории;ГИ"_s);
    // The dish line holds per-100 g values after the name and 100.
    QCOMPARE(lines.at(1), u"Каша;100;5;0;0;0;40"_s);
    QCOMPARE(lines.at(3), u"Ингредиенты;грамм;Белки;Жиры;Углеводы;ккал;ГИ;;"_s);
    QCOMPARE(lines.at(4), u"Гречка отварная;200;10;0;0;0;;;"_s);
    QCOMPARE(lines.last(), u"Итого:;300;15;0;0;0;;;"_s);
    // A mixer without ingredients exports no lines at all.
    QVERIFY(exportLines(Mixer(), u"Каша"_s, {}).isEmpty());

    const QString forum = forumText(m, u"Каша"_s, QString::fromLatin1(kVendorSite));
    QVERIFY(forum.startsWith(u"[b][color=blue]Каша[/color][/b] /  Белки [b]5[/b]"_s));
    QVERIFY(forum.contains(u"[tr][td][b]Ингредиенты[/b][/td]"_s));
    QVERIFY(forum.contains(u"[td][color=red][b]Итого:[/b][/color][/td]"_s));
    // The forum text is one line of markup.
    QVERIFY(!forum.contains(u'\n'));

    QCOMPARE(
        plainText(m, u"Каша"_s, u"вкусно"_s).split(u"\r\n"_s),
        (QStringList{u"Каша"_s, QString(), u"грамм   Ингредиенты"_s, u"200   Гречка отварная"_s,
                     u"100   Яблоко"_s, QString(),
                     u"На 100 грамм микса (белки: 5 гр. жиры: 0 гр. углеводы:0 гр. калорийность: 0 ккал)"_s,
                     QString(), u"вкусно"_s}));

    TempData data;
    QVERIFY(writeExport(data.path(u"a.csv"_s), {u"Каша;1"_s}, false));
    QFile file(data.path(u"a.csv"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes are compared, so both the encoding chosen with false and the CRLF ending are
    // checked.
    QCOMPARE(file.readAll(), QByteArray("\xCA\xE0\xF8\xE0;1\r\n"));
}

KK_TEST(TestMixer)
#include "tst_mixer.moc"
