// Loading the product containers: built-in bases, user base, base edits, categories, lookups.
#include "foods/baseloader.h"
#include "foods/categories.h"
#include "foods/localeorder.h"
#include "foods/poiskgrid.h"
#include "foods/productfiles.h"
#include "foods/productsedit.h"
#include "foods/recipes.h"
#include "foods/userbase.h"
#include "foodsfixture.h"
#include "support/testregistry.h"

#include <QDir>
#include <QTest>

using namespace kk;
using namespace kk::test;

namespace {

// Bad fats before a recipe line, an empty proteins field, a decimal point, a blank line.
const QStringList kUserLines = {
    QStringLiteral("Бутерброд;5;x;20;200;;0;;;;;;"),
    QStringLiteral("Омлет;10;12;2;160;;0;15;мой;3,5;free;;"),
    QStringLiteral("Салат;;1;2;3;;"),
    QStringLiteral("Каша;3;1;20;100;45;1;;;;;deleted;"),
    QString(),
    QStringLiteral("Кекс;5.5;1;2;3;;"),
    QStringLiteral(";4;1;2;30;;0;;;;;;"), // no name: the save would drop it
    QStringLiteral("Сыр твердый;24,1;29,5;0,3;360;;0;;;;;;"),
    QStringLiteral("Кефир 1%;2,8;1;4;40;;0;;;;;;"),
};

// Returns the Id column of the base table, rows below the header, in table order.
QStringList idsOf(const ProductBase& base)
{
    return columnOf(base.baseTable, int(BaseCol::Id));
}

} // namespace

// Each slot is defined below; a slot ending in _data supplies the rows for the slot of the same
// name.
class TestBaseLoader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bothBasesInOneOrder();
    void sortedSourceIsMerged_data();
    void sortedSourceIsMerged();
    void chosenBases_data();
    void chosenBases();
    void baseTableRowsAndCategories();
    void progressCountsEveryBuiltinLine();
    void userTableSkipsInvalidLines();
    void recipeMark_data();
    void recipeMark();
    void saveDropsSkippedLinesAndKeepsCopy();
    void saveKeepsFieldsApart();
    void saveFailsWithoutBackup();
    void baseEdits_data();
    void baseEdits();
    void getProdId_data();
    void getProdId();
    void lookupsByName();
    void categoryViews_data();
    void categoryViews();
    void nameListFiles();
};

// Both small bases are loaded into one table. Sixteen built-in lines are read and one is dropped,
// which leaves 15 rows. The two rows named "Творог 5%" stay separate. "Свёкла отварная" comes
// before "Свекла сырая", so ё sorts like е and the next letters decide.
void TestBaseLoader::bothBasesInOneOrder()
{
    FoodsFixture fx;
    ProductBase base;
    const LoadBaseResult r = fx.load(base);
    // Russian locale order: Cyrillic before Latin, case ignored, the two bases merged.
    const QStringList expected = {QStringLiteral("Гречка отварная"), QStringLiteral("Кефир 1%"),
                                  QStringLiteral("Крупа гречневая"), QStringLiteral("Масло сливочное"),
                                  QStringLiteral("Свёкла отварная"), QStringLiteral("Свекла сырая"),
                                  QStringLiteral("Сыр твердый"),     QStringLiteral("Творог 5%"),
                                  QStringLiteral("Творог 5%"),       QStringLiteral("Яблоко"),
                                  QStringLiteral("Abrau brut"),      QStringLiteral("Apple, raw"),
                                  QStringLiteral("Butter, salted"),  QStringLiteral("Cheddar"),
                                  QStringLiteral("Cheese, blue")};
    QCOMPARE(columnOf(base.baseTable, int(BaseCol::Name)), expected);
    // baseNames has to list the table's names in the same order, row for row.
    QCOMPARE(base.baseNames, expected);
    // The first three ids match Гречка, Кефир and Крупа; the Кефир row carries no id.
    QCOMPARE(idsOf(base).mid(0, 3), (QStringList{QStringLiteral("ru2"), QString(), QStringLiteral("ru3")}));
    // These are the two "Творог 5%" rows. The loader puts the row with ru5b first, and this check
    // holds it to that order.
    QCOMPARE(idsOf(base).mid(7, 2), (QStringList{QStringLiteral("ru5b"), QStringLiteral("ru5")}));
    QCOMPARE(r.builtinLines, 16);
    QCOMPARE(r.droppedBuiltinLines, 1);
    // builtinLines keeps all 16 raw lines, the dropped one included.
    QCOMPARE(base.builtinLines.size(), 16);
    QVERIFY(r.missingBases.isEmpty());
}

// Bases that come sorted are only merged: the result is the order sorting both would give,
// equal lines (case aside) of the Russian base first.
void TestBaseLoader::sortedSourceIsMerged_data()
{
    QTest::addColumn<QStringList>("ru");
    QTest::addColumn<QStringList>("en");
    // Builds lines that differ only in name, with the same numbers and the category "Разное", so
    // only the name decides their order.
    const auto lines = [](std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* n : names)
            out.append(QString::fromUtf8(n) + QStringLiteral(";1;1;1;9;;Разное;;"));
        return out;
    };
    QTest::newRow("interleaved") << lines({"Бекон", "Кефир", "Яблоко"})
                                 << lines({"Арбуз", "Йогурт", "Сыр", "Apple"});
    QTest::newRow("English after Russian") << lines({"Бекон", "Яблоко"}) << lines({"Apple", "Cheddar"});
    QTest::newRow("English before Russian") << lines({"Сыр", "Яблоко"}) << lines({"Арбуз", "Бекон"});
    // The Russian "Яблоко" and the English "ЯБЛОКО" are equal apart from case and meet at the end
    // of the Russian run.
    QTest::newRow("equal where they meet") << lines({"Бекон", "Яблоко"}) << lines({"ЯБЛОКО", "Apple"});
    QTest::newRow("equal at both ends") << lines({"бекон", "Сыр"}) << lines({"Арбуз", "БЕКОН"});
    QTest::newRow("equal inside") << lines({"Арбуз", "кефир", "Яблоко"}) << lines({"Бекон", "КЕФИР", "Сыр"});
    // With an empty Russian base, the merge has to pass the English lines through unchanged.
    QTest::newRow("English only") << QStringList() << lines({"Apple", "Cheddar"});
}

void TestBaseLoader::sortedSourceIsMerged()
{
    QFETCH(QStringList, ru);
    QFETCH(QStringList, en);
    FoodsFixture fx;
    fx.setBase(QStringLiteral("ru_base"), ru);
    fx.setBase(QStringLiteral("en_base"), en);
    LoadBaseOptions o = fx.options();
    // sourceSorted tells the loader the bases come already ordered, so it merges them instead of
    // sorting.
    o.sourceSorted = true;
    ProductBase base;
    loadbase(base, o);
    QStringList expected = ru + en;
    // Sorting the concatenation gives the reference order that the merge has to reproduce.
    LocaleOrder().sort(expected);
    QCOMPARE(base.builtinLines, expected);
    // Table row r holds line r-1 because row 0 is the header. Only the name, the field before the
    // first ';', is compared.
    for (int r = 1; r < base.baseTable.rowCount(); ++r)
        QCOMPARE(base.baseTable.at(r, BaseCol::Name), expected.at(r - 1).section(QLatin1Char(';'), 0, 0));
}

// Rows count products: 11 Russian plus 4 English gives 15. When both bases are turned off, the
// Russian one is switched back on.
void TestBaseLoader::chosenBases_data()
{
    QTest::addColumn<bool>("ru");
    QTest::addColumn<bool>("en");
    QTest::addColumn<bool>("ruAfter");
    QTest::addColumn<bool>("enAfter");
    QTest::addColumn<int>("rows");
    QTest::newRow("both") << true << true << true << true << 15;
    QTest::newRow("Russian only") << true << false << true << false << 11;
    QTest::newRow("English only") << false << true << false << true << 4;
    QTest::newRow("none: Russian comes back") << false << false << true << false << 11;
}

void TestBaseLoader::chosenBases()
{
    QFETCH(bool, ru);
    QFETCH(bool, en);
    bool ruOn = ru;
    bool enOn = en;
    // keepOneBase changes the flags in place. The copies keep the raw values for loading.
    keepOneBase(ruOn, enOn);
    QTEST(ruOn, "ruAfter");
    QTEST(enOn, "enAfter");

    FoodsFixture fx;
    ProductBase base;
    // The load gets the raw flags, yet with both off it yields the Russian table, so the loader
    // applies the same rule as keepOneBase.
    fx.load(base, ru, en);
    QTEST(base.baseTable.rowCount() - 1, "rows");
    QCOMPARE(base.baseNames.contains(QStringLiteral("Butter, salted")), enOn);
    // "Cheddar" is a row of the Russian base and "Butter, salted" a row of the English one, so
    // each name shows which base was loaded.
    QCOMPARE(base.baseNames.contains(QStringLiteral("Cheddar")), ruOn);
}

void TestBaseLoader::baseTableRowsAndCategories()
{
    FoodsFixture fx;
    // With no source for the English base, the loader reports it as missing and goes on with the
    // Russian one.
    fx.bases.remove(QStringLiteral("en_base"));
    ProductBase base;
    const LoadBaseOptions o = [&] {
        LoadBaseOptions opt = fx.options();
        opt.extraColumnHeader = QStringLiteral("Натрий");
        return opt;
    }();
    const LoadBaseResult r = loadbase(base, o);
    QCOMPARE(r.missingBases, QStringList{QStringLiteral("en_base")});

    const TextGrid& t = base.baseTable;
    // Eleven columns: name, four nutrient values, GI, four columns without a header, and the extra
    // column named by the option.
    QCOMPARE(t.columnCount(), 11);
    QCOMPARE(t.row(0),
             (QStringList{QStringLiteral("Название"), QStringLiteral("Белки"), QStringLiteral("Жиры"),
                          QStringLiteral("Углеводы"), QStringLiteral("ккал"), QStringLiteral("ГИ"), QString(),
                          QString(), QString(), QString(), QStringLiteral("Натрий")}));
    const int row = base.findBaseRow(QStringLiteral("Масло сливочное"));
    // The category goes to column 6 and the id to column 7. Column 9 holds a further value from
    // the line, and the extra column starts empty.
    QCOMPARE(t.row(row),
             (QStringList{QStringLiteral("Масло сливочное"), QStringLiteral("0,5"), QStringLiteral("82,5"),
                          QStringLiteral("0,8"), QStringLiteral("748"), QString(), QStringLiteral("Молочные"),
                          QStringLiteral("ru9"), QString(), QStringLiteral("r9"), QString()}));
    QCOMPARE(base.userTable.at(0, UserCol::Extra), QStringLiteral("Натрий"));
    // Without a user base file, the user table gets the same extra header plus one empty row to
    // edit.
    QCOMPARE(base.userTable.rowCount(), 2); // no user base: header and one empty row

    // Distinct, sorted, nothing from the dropped line ("Соки").
    const QStringList categories = {QStringLiteral("Крупы"), QStringLiteral("Молочные"),
                                    QStringLiteral("Напитки"), QStringLiteral("Овощи"),
                                    QStringLiteral("Фрукты")};
    QCOMPARE(base.categories, categories);
    // Five fixed entries come first, so entry 5 is the first category, "Крупы". categoryViews
    // relies on this numbering.
    QCOMPARE(categoryEntries(base),
             (QStringList{QStringLiteral("Избранное"), QStringLiteral("Мои продукты"),
                          QStringLiteral("Мои с рецептом"), QStringLiteral("Мои без рецепта"),
                          QStringLiteral("Все продукты")} +
              categories));

    // A second load starts from scratch.
    fx.bases.remove(QStringLiteral("ru_base"));
    // The second load has only this English line. Nothing from the first load may remain in names
    // or categories.
    fx.setBase(QStringLiteral("en_base"), {QStringLiteral("Apple, raw;0,26;0,17;13,81;52;;Fruits;09003;")});
    loadbase(base, fx.options());
    QCOMPARE(base.baseNames, QStringList{QStringLiteral("Apple, raw")});
    QCOMPARE(base.categories, QStringList{QStringLiteral("Fruits")});
}

void TestBaseLoader::progressCountsEveryBuiltinLine()
{
    FoodsFixture fx;
    LoadBaseOptions o = fx.options();
    QList<QPair<int, int>> calls;
    // The callback records each call as a (done, total) pair.
    o.progress = [&](int done, int total) { calls.append({done, total}); };
    ProductBase base;
    loadbase(base, o);
    // Sixteen lines give 17 calls: one at 0 before the first line, then one per line. The total
    // stays 16, and the dropped line is counted too.
    QCOMPARE(calls.size(), 17);
    QCOMPARE(calls.first(), qMakePair(0, 16));
    QCOMPARE(calls.last(), qMakePair(16, 16));
    for (int i = 1; i < calls.size(); ++i)
        QCOMPARE(calls.at(i).first, calls.at(i - 1).first + 1);
}

void TestBaseLoader::userTableSkipsInvalidLines()
{
    FoodsFixture fx;
    fx.putLines(QStringLiteral("userbase.csv"), kUserLines);
    fx.data.put(QStringLiteral("recipes/ОМЛЕТ.txt"), "x");
    fx.data.put(QStringLiteral("recipes/notes.doc"), "x");
    ProductBase base;
    const LoadBaseResult r = fx.load(base);

    // The nine lines leave four products, while five lines are left out of the table; only four of
    // those count as skipped.
    QCOMPARE(r.skippedUserLines, 4);
    // userLines keeps every raw line, skipped ones and the blank line included.
    QCOMPARE(base.userLines, kUserLines);
    // Only the .txt file counts as a recipe. Its name is kept without the extension and in the
    // file's own case.
    QCOMPARE(base.recipeNames, QStringList{QStringLiteral("ОМЛЕТ")});
    const QStringList names = {QStringLiteral("Омлет"), QStringLiteral("Каша"), QStringLiteral("Сыр твердый"),
                               QStringLiteral("Кефир 1%")};
    QCOMPARE(base.userNames, names);
    QCOMPARE(columnOf(base.userTable, int(UserCol::Name)), names);
    // The recipe flag comes from the recipe files (case ignored), not from the file's field 6.
    QCOMPARE(
        columnOf(base.userTable, int(UserCol::Recipe)),
        (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    // File field 6 ("0") is not copied, and columns 6 and 7 stay empty. Column 8 holds the recipe
    // flag. File fields 7 to 11 ("15" to the empty last one) fill columns 9 to 13.
    QCOMPARE(base.userTable.row(1),
             (QStringList{QStringLiteral("Омлет"), QStringLiteral("10"), QStringLiteral("12"),
                          QStringLiteral("2"), QStringLiteral("160"), QString(), QString(), QString(),
                          QStringLiteral("1"), QStringLiteral("15"), QStringLiteral("мой"),
                          QStringLiteral("3,5"), QStringLiteral("free"), QString()}));
    // Row 2 is Каша; the "deleted" in its file field 11 lands in the Deleted column.
    QCOMPARE(base.userTable.at(2, UserCol::Deleted), QStringLiteral("deleted"));
}

// Matching a product to a recipe file ignores case, treats ё as е both ways and ignores quotes. A
// different name with the same start does not match.
void TestBaseLoader::recipeMark_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("mark");
    QTest::newRow("case") << QStringLiteral("Омлет") << QStringLiteral("ОМЛЕТ") << QStringLiteral("1");
    QTest::newRow("ё in the name") << QStringLiteral("Ёжик") << QStringLiteral("Ежик") << QStringLiteral("1");
    QTest::newRow("ё in the file") << QStringLiteral("ежик") << QStringLiteral("Ёжик") << QStringLiteral("1");
    QTest::newRow("quotes") << QStringLiteral("Суп \"Харчо\"") << QStringLiteral("Суп Харчо")
                            << QStringLiteral("1");
    QTest::newRow("other dish") << QStringLiteral("Ежевика") << QStringLiteral("Ежик") << QStringLiteral("0");
}

// A product is marked as having a recipe when its recipe opens.
void TestBaseLoader::recipeMark()
{
    QFETCH(QString, product);
    QFETCH(QString, file);
    QFETCH(QString, mark);
    FoodsFixture fx;
    fx.putLines(QStringLiteral("userbase.csv"), {product + QStringLiteral(";5;8;10;150;;0;;;;;;")});
    fx.data.put(QStringLiteral("recipes/") + file + QStringLiteral(".txt"), "x");
    ProductBase base;
    fx.load(base);
    QCOMPARE(base.userTable.at(1, UserCol::Name), product);
    QCOMPARE(base.userTable.at(1, UserCol::Recipe), mark);
    // findRecipeFile, given the name from recipeNameOf, has to agree with the flag the loader set.
    QCOMPARE(!findRecipeFile(fx.data.folder(), recipeNameOf(product)).isEmpty(), mark == QStringLiteral("1"));
}

// Before writing, the save copies the old file byte for byte. It then writes only the four loaded
// products.
void TestBaseLoader::saveDropsSkippedLinesAndKeepsCopy()
{
    FoodsFixture fx;
    fx.putLines(QStringLiteral("userbase.csv"), kUserLines);
    const QByteArray before = fx.data.bytes(QStringLiteral("userbase.csv"));
    ProductBase base;
    fx.load(base);

    QString error;
    QVERIFY2(saveUserBase(base, fx.data.folder(), &error), qPrintable(error));
    QCOMPARE(fx.data.bytes(QStringLiteral("copy_userbase.csv")), before);
    // Каша's field 6 comes out as "0" although the file had "1". The written flag follows the
    // recipe files, and this folder has none.
    const QStringList written = {QStringLiteral("Омлет;10;12;2;160;;0;15;мой;3,5;free;;"),
                                 QStringLiteral("Каша;3;1;20;100;45;0;;;;;deleted;"),
                                 QStringLiteral("Сыр твердый;24,1;29,5;0,3;360;;0;;;;;;"),
                                 QStringLiteral("Кефир 1%;2,8;1;4;40;;0;;;;;;")};
    QCOMPARE(fx.data.bytes(QStringLiteral("userbase.csv")), encodeLines(written)); // BOM, CRLF
    QCOMPARE(base.userLines, written);

    ProductBase again;
    // The saved file has no bad lines left, and it loads to the same table.
    QCOMPARE(fx.load(again).skippedUserLines, 0);
    QCOMPARE(again.userTable, base.userTable);
}

void TestBaseLoader::saveKeepsFieldsApart()
{
    FoodsFixture fx;
    ProductBase base;
    fx.load(base);
    // The name and the comment contain ';', and the comment also has a line break. All of these
    // would split fields if written as they are.
    base.userTable.setRow(1, {QStringLiteral("Суп; домашний"), QStringLiteral("1"), QStringLiteral("2"),
                              QStringLiteral("3"), QStringLiteral("40"), QString(), QString(), QString(),
                              QStringLiteral("0"), QString(), QStringLiteral("строка 1\nстрока 2; ещё")});
    base.userTable.appendRow(); // rows without a name are not written
    QVERIFY(saveUserBase(base, fx.data.folder()));
    // No user base existed before, so no copy is made.
    QVERIFY(!QFile::exists(fx.data.path(QStringLiteral("copy_userbase.csv")))); // nothing to copy yet

    ProductBase again;
    fx.load(again);
    // The header and the one product come back; the nameless row was not written.
    QCOMPARE(again.userTable.rowCount(), 2);
    QCOMPARE(again.userTable.at(1, UserCol::Name), QStringLiteral("Суп, домашний"));
    QCOMPARE(again.userTable.at(1, UserCol::Kcal), QStringLiteral("40"));
    // Each ';' in a field is written as ',' and each line break as a space, so the field count
    // holds.
    QCOMPARE(again.userTable.at(1, UserCol::Comment), QStringLiteral("строка 1 строка 2, ещё"));
}

void TestBaseLoader::saveFailsWithoutBackup()
{
    FoodsFixture fx;
    fx.putLines(QStringLiteral("userbase.csv"), kUserLines);
    // A folder with the copy's name makes the backup write fail.
    QVERIFY(QDir().mkpath(fx.data.path(QStringLiteral("copy_userbase.csv")))); // the copy cannot be written
    const QByteArray before = fx.data.bytes(QStringLiteral("userbase.csv"));
    ProductBase base;
    fx.load(base);
    QString error;
    QVERIFY(!saveUserBase(base, fx.data.folder(), &error));
    QVERIFY(!error.isEmpty());
    // When the copy cannot be made, the user base file and userLines stay as they were.
    QCOMPARE(fx.data.bytes(QStringLiteral("userbase.csv")), before);
    QCOMPARE(base.userLines, kUserLines);
}

// Edit line fields are name, protein, fat, carbs, kcal, GI and extra. For "Творог
// 5%;18;6;2;130;35;7,5" that gives protein 18, kcal 130 and extra 7,5 on both rows of that name.
// "Edited" holds "1" only on rows an edit changed.
void TestBaseLoader::baseEdits_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("protein");
    QTest::addColumn<QString>("kcal");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("extra");
    QTest::newRow("equal names: first row") << "ru5"
                                            << "18"
                                            << "130"
                                            << "1"
                                            << "7,5";
    QTest::newRow("equal names: second row") << "ru5b"
                                             << "18"
                                             << "130"
                                             << "1"
                                             << "7,5";
    // "Яблоко" has "x" for fat, so that edit changes nothing, including its valid fields.
    QTest::newRow("bad number: not applied") << "ru1"
                                             << "0,4"
                                             << "47"
                                             << ""
                                             << "";
    // Of the two edits for "Масло сливочное", the row shows the first: protein 1, kcal 730.
    QTest::newRow("first edit of a name counts") << "ru9"
                                                 << "1"
                                                 << "730"
                                                 << "1"
                                                 << "";
    // "butter, salted" does not match "Butter, salted", because edits match names with case.
    QTest::newRow("name case differs: not applied") << "01001"
                                                    << "0,85"
                                                    << "717"
                                                    << ""
                                                    << "";
}

void TestBaseLoader::baseEdits()
{
    FoodsFixture fx;
    const QStringList edits = {
        QStringLiteral("Творог 5%;18;6;2;130;35;7,5;"),  QStringLiteral("Яблоко;1;x;2;3;;;"),
        QStringLiteral("Нет такого;1;1;1;1;;;"),         QStringLiteral("Масло сливочное;1;80;1;730;;;"),
        QStringLiteral("Масло сливочное;2;81;1;740;;;"), QStringLiteral("butter, salted;1;1;1;1;;;")};
    fx.putLines(QStringLiteral("data/redact.csv"), edits);
    ProductBase base;
    const LoadBaseResult r = fx.load(base);
    QCOMPARE(r.appliedEdits, 3);
    // baseEdits keeps all six lines, including bad ones and ones for absent names, and
    // baseEditsAtLoad records that count.
    QCOMPARE(base.baseEdits, edits); // edits for absent names stay in the list
    QCOMPARE(base.baseEditsAtLoad, 6);

    QFETCH(QString, id);
    // Adding 1 to the list index gives the table row below the header. A missing id gives -1 + 1 =
    // 0, which the next check catches.
    const int row = int(idsOf(base).indexOf(id)) + 1;
    QVERIFY(row > 0);
    QTEST(base.baseTable.at(row, BaseCol::Protein), "protein");
    QTEST(base.baseTable.at(row, BaseCol::Kcal), "kcal");
    QTEST(base.baseTable.at(row, BaseCol::Edited), "edited");
    QTEST(base.baseTable.at(row, BaseCol::Extra), "extra");
}

void TestBaseLoader::getProdId_data()
{
    QTest::addColumn<QString>("name");
    // The value is written into every user row.
    QTest::addColumn<QString>("userSyncRow"); // column 7 of the user rows, set before the lookup
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("user");
    QTest::newRow("base only") << "Крупа гречневая"
                               << ""
                               << "ru3" << false;
    QTest::newRow("both tables: base wins") << "Сыр твердый"
                                            << "5"
                                            << "ru4" << false;
    QTest::newRow("user only") << "Омлет"
                               << "7"
                               << "7" << true;
    // The Кефир base row has no id, so the user row's value is taken and the result is marked as
    // user.
    QTest::newRow("base without id, user row") << "Кефир 1%"
                                               << "9"
                                               << "9" << true;
    QTest::newRow("base without id, user row without id") << "Кефир 1%"
                                                          << ""
                                                          << "" << true;
    // A name found nowhere gives an empty id marked as user. Lookup is case-sensitive, so "крупа
    // гречневая" falls into this case.
    QTest::newRow("nowhere") << "Пирог"
                             << ""
                             << "" << true;
    QTest::newRow("case differs") << "крупа гречневая"
                                  << ""
                                  << "" << true;
}

void TestBaseLoader::getProdId()
{
    QFETCH(QString, name);
    QFETCH(QString, userSyncRow);
    FoodsFixture fx;
    fx.putLines(QStringLiteral("userbase.csv"), kUserLines);
    ProductBase base;
    fx.load(base);
    for (int r = 1; r < base.userTable.rowCount(); ++r)
        base.userTable.set(r, UserCol::SyncRow, userSyncRow);
    const ProductId p = base.getProdId(name);
    QTEST(p.id, "id");
    QTEST(p.user, "user");
}

void TestBaseLoader::lookupsByName()
{
    FoodsFixture fx;
    fx.putLines(QStringLiteral("userbase.csv"), kUserLines);
    ProductBase base;
    fx.load(base);
    // When a name is in both tables, findByName returns the user row.
    const ProductRef both = base.findByName(QStringLiteral("Сыр твердый"));
    QCOMPARE(both.source, ProductSource::User);
    QCOMPARE(base.userTable.at(both.row, UserCol::Name), QStringLiteral("Сыр твердый"));
    const ProductRef common = base.findByName(QStringLiteral("Cheddar"));
    QCOMPARE(common.source, ProductSource::Base);
    QCOMPARE(base.baseTable.at(common.row, BaseCol::Id), QStringLiteral("ru11"));
    // findByName matches case exactly. The empty row each table keeps never counts as a product.
    QVERIFY(!base.findByName(QStringLiteral("cheddar")).isValid());
    QVERIFY(!base.findByName(QString()).isValid()); // the empty row of a table is no product

    // nameExists ignores case, looks in both tables and needs the whole name.
    QVERIFY(base.nameExists(QStringLiteral("CHEDDAR")));
    QVERIFY(base.nameExists(QStringLiteral("омлет")));
    QVERIFY(!base.nameExists(QStringLiteral("Омлет с сыром")));
    QVERIFY(!base.nameExists(QString()));
}

void TestBaseLoader::categoryViews_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("names");
    // Favourites match ignoring case, and "Сыр твердый" appears once for each table it is in.
    QTest::newRow("favourites of both tables, sorted")
        << 0
        << QStringList{QStringLiteral("Омлет"), QStringLiteral("Сыр твердый"), QStringLiteral("Сыр твердый"),
                       QStringLiteral("Abrau brut")};
    // "Мои продукты" includes the row marked deleted (Каша).
    QTest::newRow("mine, deleted included")
        << 1
        << QStringList{QStringLiteral("Омлет"), QStringLiteral("Каша"), QStringLiteral("Сыр твердый"),
                       QStringLiteral("Кефир 1%")};
    QTest::newRow("mine with recipe") << 2 << QStringList{QStringLiteral("Омлет")};
    QTest::newRow("mine without recipe")
        << 3
        << QStringList{QStringLiteral("Каша"), QStringLiteral("Сыр твердый"), QStringLiteral("Кефир 1%")};
    // Entry 5 is the first category, "Крупы", and lists only rows of that category.
    QTest::newRow("a category, exact")
        << 5 << QStringList{QStringLiteral("Гречка отварная"), QStringLiteral("Крупа гречневая")};
    // An entry past the list gives a header and one empty row.
    QTest::newRow("past the list") << 99 << QStringList{QString()};
}

void TestBaseLoader::categoryViews()
{
    QFETCH(int, entry);
    FoodsFixture fx;
    fx.putLines(QStringLiteral("userbase.csv"), kUserLines);
    fx.data.put(QStringLiteral("recipes/Омлет.txt"), "x");
    ProductBase base;
    fx.load(base);
    base.favourites = {QStringLiteral("сыр твердый"), QStringLiteral("ABRAU BRUT"), QStringLiteral("Омлет")};
    const TextGrid grid = categoryView(base, entry);
    QTEST(columnOf(grid, int(PoiskCol::Name)), "names");
    QCOMPARE(grid.at(0, PoiskCol::Name), QStringLiteral("Найденные продукты"));

    // The All view lists the base in baseNames order.
    const TextGrid all = categoryView(base, int(CategoryView::All));
    QCOMPARE(columnOf(all, int(PoiskCol::Name)), base.baseNames);
    const int apple = int(base.baseNames.indexOf(QStringLiteral("Apple, raw"))) + 1;
    // View rows have seven columns: the name, the four nutrient values, then two empty columns.
    QCOMPARE(all.row(apple),
             (QStringList{QStringLiteral("Apple, raw"), QStringLiteral("0,26"), QStringLiteral("0,17"),
                          QStringLiteral("13,81"), QStringLiteral("52"), QString(), QString()}));
}

void TestBaseLoader::nameListFiles()
{
    TempData data;
    // With no favourites file, reading gives an empty list.
    QVERIFY(readFavourites(data.folder()).isEmpty());
    QStringList favourites;
    QVERIFY(addFavourite(favourites, QStringLiteral("Сыр")));
    // Adding refuses a name already in the list in another case.
    QVERIFY(!addFavourite(favourites, QStringLiteral("СЫР")));
    QVERIFY(addFavourite(favourites, QStringLiteral("Омлет")));
    QVERIFY(saveFavourites(data.folder(), favourites));
    // Favourites are saved as UTF-8 with the byte-order mark.
    QVERIFY(data.bytes(QStringLiteral("favorit.ini")).startsWith("\xEF\xBB\xBF"));
    QCOMPARE(readFavourites(data.folder()), favourites);
    QVERIFY(removeFavourite(favourites, QStringLiteral("омлет")));
    // Removal ignores case, and a second removal finds nothing.
    QVERIFY(!removeFavourite(favourites, QStringLiteral("омлет")));
    QCOMPARE(favourites, QStringList{QStringLiteral("Сыр")});

    QStringList fats;
    // Saving an empty list succeeds without creating the file.
    QVERIFY(saveAnimalFats(data.folder(), fats)); // an empty list writes nothing
    QVERIFY(!QFile::exists(data.path(QStringLiteral("data/fats.ini"))));
    // Toggling adds an absent name and returns true; toggling it again (case ignored) removes it
    // and returns false.
    QVERIFY(toggleAnimalFat(fats, QStringLiteral("Сало")));
    QVERIFY(containsName(fats, QStringLiteral("САЛО")));
    QVERIFY(saveAnimalFats(data.folder(), fats));
    QCOMPARE(readAnimalFats(data.folder()), fats);
    QVERIFY(!toggleAnimalFat(fats, QStringLiteral("сало")));
    QVERIFY(fats.isEmpty());
}

KK_TEST(TestBaseLoader)
#include "tst_baseloader.moc"
