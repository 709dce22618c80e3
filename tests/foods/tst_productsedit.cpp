// The Products tab's operations on the tables: new products, the base-table search,
// corrections of built-in products and their undoing, the user table's rows, import.
#include "core/cp1251.h"
#include "core/files.h"
#include "foods/localeorder.h"
#include "foods/productsedit.h"
#include "foodsfixture.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QUrlQuery>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Five user rows. "Блины" has a GI of 60. "Пирог" has "deleted" in its twelfth field, and
// displayFilter expects it hidden under every filter.
const QStringList kUserLines = {
    u"Омлет;10;12;2;160;;0;;;;;;"_s,       u"Блины;6;8;30;220;60;0;;;;;;"_s, u"Борщ;2;3;6;60;;0;;;;;;"_s,
    u"Пирог;7;9;40;280;;0;;;;;deleted;"_s, u"Салат;1;5;4;65;;0;;;;;;"_s,
};

// Writes the user base and, when given, the corrections file data/redact.csv, then loads both into
// base. The prompts and HTTP fakes record every question, message and request.
struct Loaded : FoodsFixture {
    ProductBase base;
    FakePrompts prompts;
    FakeHttp http;

    explicit Loaded(const QStringList& userLines = kUserLines, const QStringList& edits = {})
    {
        putLines(u"userbase.csv"_s, userLines);
        if (!edits.isEmpty())
            putLines(u"data/redact.csv"_s, edits);
        load(base);
    }
    // The environment passes the prompts, the HTTP fake, the server's base address and the profile
    // name that the report carries.
    NewProductEnv env() { return {prompts, http, u"https://prod.test"_s, u"Оля"_s}; }
    QStringList lastUserRow() const
    {
        const TextGrid& t = base.userTable;
        // Only the first six columns are compared: name, proteins, fats, carbs, kcal and GI.
        return t.row(t.rowCount() - 1).mid(0, 6);
    }
};

} // namespace

class TestProductsEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addProduct_data();
    void addProduct();
    void reportAddress();
    void kcalOfNutrients_data();
    void kcalOfNutrients();
    void forbiddenNameChars();
    void findInBase_data();
    void findInBase();
    void editBudget();
    void undoRestoresBuiltinValues();
    void deleteSelectedRows();
    void deleteIconTakesRecipe();
    void discardedRenamesGiveRecipesBack();
    void recipePathStaysInFolder_data();
    void recipePathStaysInFolder();
    void clearAllKeepsOneRow();
    void productTypedIntoEmptyTableLoadsAgain();
    void displayFilter_data();
    void displayFilter();
    void saveClearsUnsavedFlag();
    void importMerges();
    void importReadsSingleByteFile();
    void importDropsNulBytes();
    void importKeepsUnsavedRows();
    void exportCopies();
};

// Values typed for a weight are scaled to 100 g. For 250 g: proteins 20 → 8, fats 5 → 2, carbs 120
// → 48, kcal 650 → 260. The GI is not scaled.
void TestProductsEdit::addProduct_data()
{
    QTest::addColumn<QStringList>("typed"); // name, grams, proteins, fats, carbs, kcal, GI
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QString>("httpError");
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QStringList>("row");      // the new user row, columns 0-5
    QTest::addColumn<QStringList>("messages"); // every message and error, in order
    const QStringList none;
    const QString server = u"Ошибка получения данных с сервера. "_s;

    QTest::newRow("given for 250 g") << QStringList{u"Мюсли"_s, u"250"_s, u"20"_s, u"5"_s,
                                                    u"120"_s,   u"650"_s, u"55"_s}
                                     << QList<bool>{} << 200 << QString() << true
                                     << int(NewProductField::Name)
                                     << QStringList{u"Мюсли"_s, u"8"_s, u"2"_s, u"48"_s, u"260"_s, u"55"_s}
                                     << none;
    // For 200 g everything is halved. Nutrients keep one decimal and kcal none, with a half going
    // to the even neighbour: 0,25 → 0,2, 0,35 → 0,4, 201/2 = 100,5 → 100.
    QTest::newRow("halves to even") << QStringList{u"Смесь"_s, u"200"_s, u"0,5"_s, u"0,7"_s,
                                                   u"1"_s,     u"201"_s, QString()}
                                    << QList<bool>{} << 200 << QString() << true << int(NewProductField::Name)
                                    << QStringList{u"Смесь"_s, u"0,2"_s, u"0,4"_s,
                                                   u"0,5"_s,   u"100"_s, QString()}
                                    << none;
    QTest::newRow("empty weight is 100 g, empty values 0")
        << QStringList{u"Чай"_s, QString(), u"1"_s, QString(), QString(), QString(), QString()}
        << QList<bool>{} << 200 << QString() << true << int(NewProductField::Name)
        << QStringList{u"Чай"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s, QString()} << none;
    // Names are compared trimmed and without case, against the shared base ("Яблоко") as well as
    // the user table ("Борщ").
    QTest::newRow("name differs only by case")
        << QStringList{u"яблоко"_s, u"100"_s, u"1"_s, u"1"_s, u"1"_s, u"17"_s, QString()} << QList<bool>{}
        << 200 << QString() << false << int(NewProductField::Name) << QStringList()
        << QStringList{productmsg::NameTaken};
    QTest::newRow("user name with blanks around")
        << QStringList{u"  борщ "_s, u"100"_s, u"1"_s, u"1"_s, u"1"_s, u"17"_s, QString()} << QList<bool>{}
        << 200 << QString() << false << int(NewProductField::Name) << QStringList()
        << QStringList{productmsg::NameTaken};
    // Zero proteins, fats and carbs bring a yes/no question even though kcal is filled. Answering
    // no adds nothing and focuses no field.
    QTest::newRow("all zero, kcal filled, answered no")
        << QStringList{u"Вода"_s, u"100"_s, u"0"_s, u"0"_s, u"0"_s, u"5"_s, QString()} << QList<bool>{false}
        << 200 << QString() << false << int(NewProductField::None) << QStringList() << none;
    QTest::newRow("all zero, answered yes")
        << QStringList{u"Вода"_s, u"100"_s, u"0"_s, u"0"_s, u"0"_s, u"5"_s, QString()} << QList<bool>{true}
        << 200 << QString() << true << int(NewProductField::Name)
        << QStringList{u"Вода"_s, u"0"_s, u"0"_s, u"0"_s, u"5"_s, QString()} << none;
    // 60 g of proteins in 50 g is 120 per 100 g, so the product is refused and focus goes to the
    // proteins field.
    QTest::newRow("proteins above 100 per 100 g")
        << QStringList{u"Порошок"_s, u"50"_s, u"60"_s, u"1"_s, u"1"_s, u"300"_s, QString()} << QList<bool>{}
        << 200 << QString() << false << int(NewProductField::Protein) << QStringList()
        << QStringList{productmsg::TooMuchProtein};
    QTest::newRow("fats above 100") << QStringList{u"Жир"_s, u"100"_s, u"1"_s,   u"100,1"_s,
                                                   u"1"_s,   u"900"_s, QString()}
                                    << QList<bool>{} << 200 << QString() << false << int(NewProductField::Fat)
                                    << QStringList() << QStringList{productmsg::TooMuchFat};
    QTest::newRow("carbohydrates above 100")
        << QStringList{u"Сахар"_s, u"100"_s, u"1"_s, u"1"_s, u"101"_s, u"400"_s, QString()} << QList<bool>{}
        << 200 << QString() << false << int(NewProductField::Carbs) << QStringList()
        << QStringList{productmsg::TooMuchCarbs};
    QTest::newRow("semicolon in the name: said, not added")
        << QStringList{u"Сыр; плавленый"_s, u"100"_s, u"5"_s, u"10"_s, u"50"_s, u"300"_s, QString()}
        << QList<bool>{} << 200 << QString() << false << int(NewProductField::Name) << QStringList()
        << QStringList{productmsg::ForbiddenChar};
    // A weight under one gram is refused as a zero weight, with focus on the grams field.
    QTest::newRow("weight below one gram")
        << QStringList{u"Крошка"_s, u"0,4"_s, u"1"_s, u"1"_s, u"1"_s, u"10"_s, QString()} << QList<bool>{}
        << 200 << QString() << false << int(NewProductField::Grams) << QStringList()
        << QStringList{productmsg::ZeroWeight};
    // An HTTP error status refuses the product. The message is the fixed server-error text
    // followed by the status.
    QTest::newRow("server error status: not added")
        << QStringList{u"Кекс"_s, u"100"_s, u"5"_s, u"10"_s, u"50"_s, u"300"_s, QString()} << QList<bool>{}
        << 503 << u"Service Unavailable"_s << false << int(NewProductField::None) << QStringList()
        << QStringList{server + u"503"_s};
    // Status 0 stands for no reply at all: the error text is shown, but the product is still
    // added.
    QTest::newRow("no connection: added all the same")
        << QStringList{u"Кекс"_s, u"100"_s, u"5"_s, u"10"_s, u"50"_s, u"300"_s, QString()} << QList<bool>{}
        << 0 << u"Host prod.test not found"_s << true << int(NewProductField::Name)
        << QStringList{u"Кекс"_s, u"5"_s, u"10"_s, u"50"_s, u"300"_s, QString()}
        << QStringList{server + u"Host prod.test not found"_s};
}

void TestProductsEdit::addProduct()
{
    QFETCH(QStringList, typed);
    QFETCH(QList<bool>, answers);
    QFETCH(int, httpStatus);
    QFETCH(QString, httpError);
    QFETCH(bool, added);
    QFETCH(int, focus);
    QFETCH(QStringList, row);
    QFETCH(QStringList, messages);

    Loaded f;
    f.prompts.answers = answers;
    // One queued reply answers the single report a product can send.
    f.http.replies = {HttpReply{httpStatus, httpError, {}}};
    const int rowsBefore = f.base.userTable.rowCount();
    NewProduct p{typed[0], typed[1], typed[2], typed[3], typed[4], typed[5], typed[6]};
    const AddProductResult r = addNewProduct(f.base, p, f.env());

    QCOMPARE(r.added, added);
    QCOMPARE(int(r.focus), focus);
    QCOMPARE(f.base.userTableUnsaved, added);
    // Messages and errors are joined in that order, so each data row lists every text the user
    // saw.
    QCOMPARE(f.prompts.texts(u"message"_s) + f.prompts.texts(u"error"_s), messages);
    const bool zero = typed[2] == u"0"_s && typed[3] == u"0"_s && typed[4] == u"0"_s;
    QCOMPARE(f.prompts.texts(u"yesno"_s), zero ? QStringList{productmsg::AskEmpty} : QStringList());
    if (added) {
        QCOMPARE(f.base.userTable.rowCount(), rowsBefore + 1);
        QCOMPARE(f.lastUserRow(), row);
        // A newly added product starts with "0" in its recipe column.
        QCOMPARE(f.base.userTable.at(f.base.userTable.rowCount() - 1, UserCol::Recipe), u"0"_s);
    } else {
        QCOMPARE(f.base.userTable.rowCount(), rowsBefore);
    }
    // Checks that refuse come before the report: a refused product is never reported.
    const bool reported = added || httpStatus >= 400;
    QCOMPARE(f.http.requests.size(), reported ? 1 : 0);
}

void TestProductsEdit::reportAddress()
{
    Loaded f;
    // For 250 g the report carries values per 100 g: 1 → 0,4, 0,5 → 0,2, 30 → 12, 125 → 50; the GI
    // 45 is sent unchanged.
    NewProduct p{u"Сок «Яблоко & груша»"_s, u"250"_s, u"1"_s, u"0,5"_s, u"30"_s, u"125"_s, u"45"_s};
    QVERIFY(addNewProduct(f.base, p, f.env()).added);
    QCOMPARE(f.http.requests.size(), 1);
    const QUrl url = f.http.requests.first();
    QCOMPARE(url.scheme(), u"https"_s);
    QCOMPARE(url.host(), u"prod.test"_s);
    QCOMPARE(url.path(), u"/add_prod.php"_s);
    const QUrlQuery q(url);
    QCOMPARE(q.queryItemValue(u"name"_s, QUrl::FullyDecoded), u"Сок «Яблоко & груша»"_s);
    QCOMPARE(q.queryItemValue(u"bel"_s, QUrl::FullyDecoded), u"0,4"_s);
    QCOMPARE(q.queryItemValue(u"jir"_s, QUrl::FullyDecoded), u"0,2"_s);
    QCOMPARE(q.queryItemValue(u"ugl"_s, QUrl::FullyDecoded), u"12"_s);
    QCOMPARE(q.queryItemValue(u"kk"_s, QUrl::FullyDecoded), u"50"_s);
    QCOMPARE(q.queryItemValue(u"gi"_s, QUrl::FullyDecoded), u"45"_s);
    QCOMPARE(q.queryItemValue(u"im"_s, QUrl::FullyDecoded), u"460"_s);
    QCOMPARE(q.queryItemValue(u"profile"_s, QUrl::FullyDecoded), u"Оля"_s);
    // The name travels as UTF-8 percent-encoding; its "&" does not split the query.
    const QByteArray encoded = url.toEncoded();
    // The name's bytes are checked as they are sent.
    QVERIFY(encoded.contains("name=%D0%A1%D0%BE%D0%BA%20%C2%AB"));
    QVERIFY(encoded.contains("%26"));
}

// A gram of protein counts 4 kcal: 1,25 g alone gives 5, and 1,111 g gives 4,444, cut to two
// decimals as 4,44. Empty cells count as 0, so all-empty gives "0".
void TestProductsEdit::kcalOfNutrients_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("kcal");
    QTest::newRow("whole") << QStringList{u"10"_s, u"5"_s, u"20"_s} << u"165"_s;
    QTest::newRow("empty counts 0") << QStringList{u"1,25"_s, QString(), QString()} << u"5"_s;
    QTest::newRow("cut to two decimals") << QStringList{u"1,111"_s, u"0"_s, u"0"_s} << u"4,44"_s;
    QTest::newRow("all empty") << QStringList{QString(), QString(), QString()} << u"0"_s;
}

void TestProductsEdit::kcalOfNutrients()
{
    QFETCH(QStringList, values);
    QFETCH(QString, kcal);
    QCOMPARE(kcalFromNutrients(values[0], values[1], values[2]), kcal);
}

void TestProductsEdit::forbiddenNameChars()
{
    // Each of these characters alone makes a name forbidden.
    for (const QString& bad : {u"a;b"_s, u"a*"_s, u"a:b"_s, u"<a"_s, u"a>"_s, u"a?"_s, u"a|b"_s, u"a`b"_s})
        QVERIFY2(hasForbiddenNameChar(bad), qPrintable(bad));
    // Guillemets, percent, comma, parentheses and slash are allowed.
    QVERIFY(!hasForbiddenNameChar(u"Сыр «Российский» 50%, (нарезка) / ломтики"_s));
}

// counter picks the n-th match from 0 and is written back. Empty text selects row 1 and leaves the
// counter. Past the last match the last one is selected and the counter goes back to 0. "ё" is
// read as "е". Without the substring option only names beginning with the text match.
void TestProductsEdit::findInBase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("substring");
    QTest::addColumn<int>("counterBefore");
    QTest::addColumn<QString>("found"); // name of the selected row; empty: nothing selected
    QTest::addColumn<int>("counterAfter");
    QTest::newRow("empty text: row 1") << QString() << false << 3 << u"Гречка отварная"_s << 3;
    QTest::newRow("beginning") << u"гре"_s << false << 0 << u"Гречка отварная"_s << 0;
    QTest::newRow("first match") << u"греч"_s << true << 0 << u"Гречка отварная"_s << 0;
    QTest::newRow("next match") << u"греч"_s << true << 1 << u"Крупа гречневая"_s << 1;
    QTest::newRow("past the last: last, counter back to 0")
        << u"греч"_s << true << 7 << u"Крупа гречневая"_s << 0;
    QTest::newRow("ё read as е") << u"свекла о"_s << false << 0 << u"Свёкла отварная"_s << 0;
    QTest::newRow("substring") << u"твер"_s << true << 0 << u"Сыр твердый"_s << 0;
    QTest::newRow("no substring without the option") << u"твер"_s << false << 0 << QString() << 0;
}

void TestProductsEdit::findInBase()
{
    QFETCH(QString, text);
    QFETCH(bool, substring);
    QFETCH(int, counterBefore);
    QFETCH(QString, found);
    QFETCH(int, counterAfter);
    Loaded f;
    int counter = counterBefore;
    const int row = findInTable(f.base.baseTable, int(BaseCol::Name), text, substring, counter);
    // A row below 1 means nothing was selected.
    QCOMPARE(row >= 1 ? f.base.baseTable.at(row, BaseCol::Name) : QString(), found);
    QCOMPARE(counter, counterAfter);
}

void TestProductsEdit::editBudget()
{
    // Two corrections from earlier runs: eleven more are taken, the twelfth is refused.
    Loaded f(kUserLines, {u"Яблоко;1;1;9;50;30;;"_s, u"Cheddar;25;33;1;400;;;"_s});
    TextGrid& t = f.base.baseTable;
    int edited = 0;
    QStringList names{u"Яблоко"_s, u"Cheddar"_s, QString()};
    // Names already corrected, and blank names, are skipped, so each of the eleven edits is a new
    // product's first correction. Each edit marks the row's Edited cell.
    for (int r = 1; r < t.rowCount() && edited < 11; ++r) {
        const QString name = t.at(r, BaseCol::Name);
        if (names.contains(name))
            continue;
        names.append(name);
        QCOMPARE(editBaseCell(f.base, r, int(BaseCol::Kcal), u"%1"_s.arg(100 + r)), BaseEdit::Taken);
        QCOMPARE(t.at(r, BaseCol::Edited), u"1"_s);
        ++edited;
    }
    QCOMPARE(edited, 11);
    // Thirteen correction lines are now held: two loaded and eleven made.
    QCOMPARE(f.base.baseEdits.size(), 13);
    const QStringList kept = f.base.baseEdits;
    const int apple = f.base.findBaseRow(u"Яблоко"_s);
    // At the budget even a product that already has a correction cannot be edited again: the cell
    // and the correction lines stay as they were.
    QCOMPARE(editBaseCell(f.base, apple, int(BaseCol::Kcal), u"60"_s), BaseEdit::OverBudget);
    QCOMPARE(t.at(apple, BaseCol::Kcal), u"50"_s);
    QCOMPARE(f.base.baseEdits, kept);

    // Within the budget a second edit of one product replaces its line; the name stays.
    Loaded g;
    const int cheddar = g.base.findBaseRow(u"Cheddar"_s);
    QCOMPARE(editBaseCell(g.base, cheddar, int(BaseCol::Protein), u"25"_s), BaseEdit::Taken);
    QCOMPARE(editBaseCell(g.base, cheddar, int(BaseCol::GI), u"10"_s), BaseEdit::Taken);
    QCOMPARE(editBaseCell(g.base, cheddar, int(BaseCol::Name), u"Чеддер"_s), BaseEdit::Refused);
    // Both edits end up in one line: name, proteins, fats, carbs, kcal, GI. The fats, carbs and
    // kcal are the built-in values, and the name refused above is not in it.
    QCOMPARE(g.base.baseEdits, QStringList{u"Cheddar;25;33,1;1,3;403;10;;"_s});

    // A lone comma is kept as 0, so the correction still applies at the next load.
    QCOMPARE(editBaseCell(g.base, cheddar, int(BaseCol::Carbs), u","_s), BaseEdit::Taken);
    QVERIFY(writeTextFile(g.data.path(u"data/redact.csv"_s), g.base.baseEdits));
    g.load(g.base);
    // Reloading applies the written correction, and the lone comma comes back as "0" carbs.
    QCOMPARE(g.base.baseTable.row(g.base.findBaseRow(u"Cheddar"_s)).mid(1, 5),
             (QStringList{u"25"_s, u"33,1"_s, u"0"_s, u"403"_s, u"10"_s}));
}

void TestProductsEdit::undoRestoresBuiltinValues()
{
    Loaded f(kUserLines, {u"Яблоко;1;1;9;50;30;;"_s, u"Cheddar;25;33;1;400;;;"_s});
    QCOMPARE(f.base.baseTable.at(f.base.findBaseRow(u"Яблоко"_s), BaseCol::Kcal), u"50"_s);
    // Undoing rewrites redact.csv without the apple's line; the table values return only after the
    // reload below.
    QVERIFY(undoBaseEdit(f.base, u"Яблоко"_s, f.data.folder()));
    QCOMPARE(TryToLoadFile(f.data.path(u"data/redact.csv"_s)), QStringList{u"Cheddar;25;33;1;400;;;"_s});
    f.load(f.base);
    const int apple = f.base.findBaseRow(u"Яблоко"_s);
    QCOMPARE(f.base.baseTable.row(apple).mid(0, 6),
             (QStringList{u"Яблоко"_s, u"0,4"_s, u"0,4"_s, u"9,8"_s, u"47"_s, u"30"_s}));
    // The reloaded apple has its built-in values and no Edited mark.
    QCOMPARE(f.base.baseTable.at(apple, BaseCol::Edited), QString());
    // The last correction undone: the file is written empty, not left as it was.
    QVERIFY(undoBaseEdit(f.base, u"Cheddar"_s, f.data.folder()));
    QCOMPARE(TryToLoadFile(f.data.path(u"data/redact.csv"_s)), QStringList());
}

void TestProductsEdit::deleteSelectedRows()
{
    Loaded f;
    // The row numbers are those before any deletion: rows 1, 3 and 5 ("Омлет", "Борщ", "Салат")
    // go, and "Блины" and "Пирог" stay.
    deleteUserRows(f.base, {1, 3, 5});
    QCOMPARE(columnOf(f.base.userTable, 0), (QStringList{u"Блины"_s, u"Пирог"_s}));
    QVERIFY(f.base.userTableUnsaved);
    // Deleting every product row leaves the header plus one empty row, so the table can still be
    // typed into.
    deleteUserRows(f.base, {1, 2});
    QCOMPARE(f.base.userTable.rowCount(), 2); // the header and one empty row stay
    QCOMPARE(columnOf(f.base.userTable, 0), QStringList{QString()});
}

void TestProductsEdit::deleteIconTakesRecipe()
{
    Loaded f;
    f.putLines(u"recipes/Борщ.txt"_s, {u"Свекла сырая;100"_s});
    f.putLines(u"recipes/Блины.txt"_s, {u"Мука;100"_s});
    f.load(f.base);
    const int row = f.base.findUserRow(u"Борщ"_s);
    // Deleting a product by its icon also deletes its recipe file, and only that one.
    QVERIFY(deleteUserProduct(f.base, row, f.data.folder()));
    QVERIFY(!QFileInfo::exists(f.data.path(u"recipes/Борщ.txt"_s)));
    QVERIFY(QFileInfo::exists(f.data.path(u"recipes/Блины.txt"_s)));
    QCOMPARE(f.base.findUserRow(u"Борщ"_s), -1);

    // Given up: the recipe is back under its name at the last save, also after a rename.
    QVERIFY(deleteUserProduct(f.base, f.base.findUserRow(u"Блины"_s), f.data.folder()));
    QVERIFY(!QFileInfo::exists(f.data.path(u"recipes/Блины.txt"_s)));
    // discardUserChanges returns the recipe moves that failed; an empty list means every deleted
    // recipe was put back.
    QVERIFY(discardUserChanges(f.base).isEmpty());
    f.load(f.base);
    // Column 0 is the name, so this renames "Борщ" and its recipe before the delete.
    QCOMPARE(editUserCell(f.base, f.base.findUserRow(u"Борщ"_s), 0, u"Щи"_s, f.data.folder()).status,
             UserEdit::Taken);
    QVERIFY(deleteUserProduct(f.base, f.base.findUserRow(u"Щи"_s), f.data.folder()));
    QVERIFY(discardUserChanges(f.base).isEmpty());
    // The directory listing is re-sorted by LocaleOrder so Cyrillic names compare in a fixed
    // order.
    const auto files = [&f] {
        QStringList names = QDir(f.data.path(u"recipes"_s)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        LocaleOrder().sort(names);
        return names;
    };
    // Both deleted recipes are back under the names they had at the last save, "Борщ.txt" despite
    // the rename to "Щи".
    QCOMPARE(files(), (QStringList{u"Блины.txt"_s, u"Борщ.txt"_s}));
    QCOMPARE(TryToLoadFile(f.data.path(u"recipes/Борщ.txt"_s)), QStringList{u"Свекла сырая;100"_s});
    f.load(f.base);
    QVERIFY(f.base.hasRecipe(u"Борщ"_s));

    // Saved: the recipe is gone; one made under the same name before the save stays.
    QVERIFY(deleteUserProduct(f.base, f.base.findUserRow(u"Борщ"_s), f.data.folder()));
    QVERIFY(deleteUserProduct(f.base, f.base.findUserRow(u"Блины"_s), f.data.folder()));
    // A new recipe file appears under the deleted product's name before the save.
    f.putLines(u"recipes/Борщ.txt"_s, {u"Свекла;300"_s});
    QVERIFY(saveUserProducts(f.base, f.data.folder()));
    // The save removes the deleted "Блины" recipe and leaves the newer "Борщ.txt" in place.
    QCOMPARE(files(), QStringList{u"Борщ.txt"_s});
    QCOMPARE(TryToLoadFile(f.data.path(u"recipes/Борщ.txt"_s)), QStringList{u"Свекла;300"_s});
}

// Recipes renamed with their products take their names back when the table's changes are
// given up, and keep the new ones once the table is saved.
void TestProductsEdit::discardedRenamesGiveRecipesBack()
{
    Loaded f;
    f.putLines(u"recipes/Борщ.txt"_s, {u"Свекла;100"_s});
    f.putLines(u"recipes/Блины.txt"_s, {u"Мука;100"_s});
    f.putLines(u"recipes/Омлет.txt"_s, {u"Яйцо;100"_s});
    f.load(f.base);
    const auto rename = [&f](const QString& from, const QString& to) {
        QCOMPARE(editUserCell(f.base, f.base.findUserRow(from), 0, to, f.data.folder()).status,
                 UserEdit::Taken);
    };
    const auto recipes = [&f] {
        QStringList files = QDir(f.data.path(u"recipes"_s)).entryList(QDir::Files, QDir::Name);
        LocaleOrder().sort(files);
        return files;
    };
    const QStringList atLoad = {u"Блины.txt"_s, u"Борщ.txt"_s, u"Омлет.txt"_s};

    // Renamed twice; renamed and back; names given up taken by later renames, one taken
    // by a product renamed before the one that gave it up.
    rename(u"Блины"_s, u"Оладьи"_s);
    rename(u"Борщ"_s, u"Борщ зеленый"_s);
    rename(u"Борщ зеленый"_s, u"Щи"_s);
    rename(u"Омлет"_s, u"Яичница"_s);
    rename(u"Яичница"_s, u"Омлет"_s);
    rename(u"Салат"_s, u"Блины"_s);
    rename(u"Оладьи"_s, u"Борщ"_s);
    // After the renames the folder holds "Борщ.txt" (the pancakes' recipe), "Омлет.txt" (moved
    // away and back) and "Щи.txt" (the borscht's).
    QCOMPARE(recipes(), (QStringList{u"Борщ.txt"_s, u"Омлет.txt"_s, u"Щи.txt"_s}));
    QVERIFY(discardUserChanges(f.base).isEmpty());
    // Discarding also clears the unsaved flag.
    QVERIFY(!f.base.userTableUnsaved);
    QCOMPARE(recipes(), atLoad);
    // Each recipe is back under its own name with its own content.
    QCOMPARE(TryToLoadFile(f.data.path(u"recipes/Борщ.txt"_s)), QStringList{u"Свекла;100"_s});
    QCOMPARE(TryToLoadFile(f.data.path(u"recipes/Блины.txt"_s)), QStringList{u"Мука;100"_s});
    f.load(f.base);

    // Saved: the new names stay.
    rename(u"Борщ"_s, u"Щи"_s);
    QVERIFY(saveUserProducts(f.base, f.data.folder()));
    QVERIFY(discardUserChanges(f.base).isEmpty());
    QCOMPARE(recipes(), (QStringList{u"Блины.txt"_s, u"Омлет.txt"_s, u"Щи.txt"_s}));

    // A recipe made under the old name meanwhile is not overwritten: the moved one is named.
    rename(u"Блины"_s, u"Оладьи"_s);
    f.putLines(u"recipes/Блины.txt"_s, {u"Мука;200"_s});
    // "Блины.txt" now exists again, so the moved file cannot return. It is left as "Оладьи.txt"
    // and reported by path.
    const QList<RecipeMoveFailure> failed = discardUserChanges(f.base);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().path, f.data.path(u"recipes/Оладьи.txt"_s));
    QCOMPARE(TryToLoadFile(f.data.path(u"recipes/Блины.txt"_s)), QStringList{u"Мука;200"_s});
    QCOMPARE(TryToLoadFile(f.data.path(u"recipes/Оладьи.txt"_s)), QStringList{u"Мука;100"_s});
}

// Names that would reach outside the recipes folder through parent parts, either slash or an
// absolute path, and blank names, must give no recipe path.
void TestProductsEdit::recipePathStaysInFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("plain") << u"Борщ"_s << true;
    QTest::newRow("dots inside") << u"Суп... с грибами"_s << true;
    QTest::newRow("parent folder") << u"../userbase"_s << false;
    QTest::newRow("profile file") << u"..\\Оля\\12.12.2026"_s << false;
    QTest::newRow("only dots") << u".."_s << false;
    QTest::newRow("absolute") << u"/etc/passwd"_s << false;
    QTest::newRow("blank") << u"  "_s << false;
}

void TestProductsEdit::recipePathStaysInFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, allowed);
    TempData d;
    const QString path = recipeFilePath(d.folder(), name);
    QCOMPARE(!path.isEmpty(), allowed);
    // An allowed path lies directly inside the recipes folder.
    if (allowed)
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(d.path(u"recipes"_s)).absoluteFilePath());

    // A product of that name deleted by its icon leaves the files outside "recipes" alone.
    Loaded f({name + u";1;1;1;10;;0;;;;;;"_s});
    f.data.put(u"userbase.txt"_s, "keep");
    f.data.put(u"Оля/12.12.2026.txt"_s, "keep");
    // Deleting may fail only for the blank name.
    QVERIFY(deleteUserProduct(f.base, 1, f.data.folder()) || name.trimmed().isEmpty());
    QCOMPARE(f.data.bytes(u"userbase.txt"_s), QByteArray("keep"));
    QCOMPARE(f.data.bytes(u"Оля/12.12.2026.txt"_s), QByteArray("keep"));
}

void TestProductsEdit::clearAllKeepsOneRow()
{
    Loaded f;
    clearUserTable(f.base);
    // Clearing keeps the header, whose first cell is "Название", plus one empty row, and marks the
    // table unsaved.
    QCOMPARE(f.base.userTable.rowCount(), 2);
    QCOMPARE(f.base.userTable.at(0, UserCol::Name), u"Название"_s);
    QVERIFY(f.base.userTableUnsaved);
}

void TestProductsEdit::productTypedIntoEmptyTableLoadsAgain()
{
    Loaded f;
    clearUserTable(f.base);
    // The name typed into the one empty row is trimmed when stored; it is written with the user's
    // other values.
    QCOMPARE(editUserCell(f.base, 1, int(UserCol::Name), u" Кефир "_s, f.data.folder()).status,
             UserEdit::Taken);
    QCOMPARE(editUserCell(f.base, 1, int(UserCol::Kcal), u"50"_s, f.data.folder()).status, UserEdit::Taken);
    QVERIFY(saveUserProducts(f.base, f.data.folder()));
    f.load(f.base);
    // The values left empty were saved as "0"; the GI stays empty.
    QCOMPARE(f.base.userTable.row(1).mid(0, 6),
             (QStringList{u"Кефир"_s, u"0"_s, u"0"_s, u"0"_s, u"50"_s, QString()}));
}

// Recipe files are matched to products without case: "борщ.txt" belongs to "Борщ". "Пирог" is
// marked deleted, so no filter shows it even though it has a recipe.
void TestProductsEdit::displayFilter_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("all") << int(DisplayFilter::All)
                         << QStringList{u"Омлет"_s, u"Блины"_s, u"Борщ"_s, u"Салат"_s};
    QTest::newRow("with recipe") << int(DisplayFilter::WithRecipe) << QStringList{u"Борщ"_s};
    QTest::newRow("without recipe") << int(DisplayFilter::WithoutRecipe)
                                    << QStringList{u"Омлет"_s, u"Блины"_s, u"Салат"_s};
}

void TestProductsEdit::displayFilter()
{
    QFETCH(int, filter);
    QFETCH(QStringList, shown);
    Loaded f;
    f.putLines(u"recipes/борщ.txt"_s, {u"Свекла;100"_s});
    f.putLines(u"recipes/Пирог.txt"_s, {u"Мука;100"_s}); // marked deleted: hidden all the same
    f.load(f.base);
    QStringList names;
    for (int r = 1; r < f.base.userTable.rowCount(); ++r)
        if (!userRowHidden(f.base.userTable, r, DisplayFilter(filter)))
            names.append(f.base.userTable.at(r, UserCol::Name));
    QCOMPARE(names, shown);
}

void TestProductsEdit::saveClearsUnsavedFlag()
{
    Loaded f;
    // Editing a cell marks the table unsaved; saving writes the new kcal into the first line.
    editUserCell(f.base, 1, int(UserCol::Kcal), u"170"_s, f.data.folder());
    QVERIFY(f.base.userTableUnsaved);
    QVERIFY(saveUserProducts(f.base, f.data.folder()));
    QVERIFY(!f.base.userTableUnsaved);
    QCOMPARE(TryToLoadFile(f.data.path(u"userbase.csv"_s)).first(), u"Омлет;10;12;2;170;;0;;;;;;"_s);

    // A file that cannot be written keeps the flag: the question comes again on leaving.
    editUserCell(f.base, 1, int(UserCol::Kcal), u"180"_s, f.data.folder());
    // A plain file named "blocker" stands where the save expects a folder, so writing under it
    // fails.
    f.data.put(u"blocker"_s, "a file where the folder should be");
    QVERIFY(!saveUserProducts(f.base, f.data.path(u"blocker/"_s)));
    QVERIFY(f.base.userTableUnsaved);
}

void TestProductsEdit::importMerges()
{
    Loaded f;
    // One line equal to a present one but for case, one new line twice, one new line.
    f.putLines(u"import.csv"_s, {u"ОМЛЕТ;10;12;2;160;;0;;;;;;"_s, u"Каша;3;1;20;100;45;0;;;;;;"_s,
                                 u"каша;3;1;20;100;45;0;;;;;;"_s, u"Бульон;1;1;0;10;;0;;;;;;"_s});
    const ImportResult r =
        importUserBase(f.base, f.data.path(u"import.csv"_s), f.data.folder(), FallbackCodepage::Windows1251);
    QVERIFY(r.written);
    QCOMPARE(r.added, 2);
    QCOMPARE(r.message(), u"База пополнена на 2 записей."_s);
    const QStringList names = columnOf(f.base.userTable, 0);
    // After the import the names are sorted, and the deleted "Пирог" is kept.
    QCOMPARE(names, (QStringList{u"Блины"_s, u"Борщ"_s, u"Бульон"_s, u"Каша"_s, u"Омлет"_s, u"Пирог"_s,
                                 u"Салат"_s}));
    // The written user base holds the five old lines plus the two new ones.
    QCOMPARE(TryToLoadFile(f.data.path(u"userbase.csv"_s)).size(), 7);
    // A copy of the user base is left next to it.
    QVERIFY(QFileInfo::exists(f.data.path(u"copy_userbase.csv"_s)));

    // The same file again brings nothing new.
    const ImportResult again =
        importUserBase(f.base, f.data.path(u"import.csv"_s), f.data.folder(), FallbackCodepage::Windows1251);
    QCOMPARE(again.added, 0);
}

// A file that is not UTF-8 is read in the fallback codepage, so the single-byte Cyrillic name
// arrives intact.
void TestProductsEdit::importReadsSingleByteFile()
{
    Loaded f;
    f.data.put(u"import.csv"_s, cp1251::encode(u"Кисель;0;0;14;55;;0;;;;;;\r\n"_s));
    const ImportResult r =
        importUserBase(f.base, f.data.path(u"import.csv"_s), f.data.folder(), FallbackCodepage::Windows1251);
    QCOMPARE(r.added, 1);
    QVERIFY(f.base.findUserRow(u"Кисель"_s) >= 1);
}

void TestProductsEdit::importDropsNulBytes()
{
    // A NUL written into the user base would make the next load set the whole file aside.
    Loaded f;
    // The explicit length keeps the NUL inside the 26 bytes. The line is still imported, with the
    // NUL dropped.
    f.data.put(u"import.csv"_s, QByteArray("Kvass;0;0;5\0;27;;0;;;;;;\r\n", 26));
    QCOMPARE(
        importUserBase(f.base, f.data.path(u"import.csv"_s), f.data.folder(), FallbackCodepage::Windows1251)
            .added,
        1);
    QVERIFY(!f.data.bytes(u"userbase.csv"_s).contains('\0'));
    f.load(f.base);
    // The reload reads the header, the five old rows and the imported one.
    QCOMPARE(f.base.userTable.rowCount(), 1 + kUserLines.size() + 1);
}

void TestProductsEdit::importKeepsUnsavedRows()
{
    Loaded f;
    // This product is only in memory until the import, which writes it out together with the
    // imported line.
    NewProduct p{u"Сырник"_s, u"100"_s, u"15"_s, u"9"_s, u"20"_s, u"220"_s, QString()};
    QVERIFY(addNewProduct(f.base, p, f.env()).added);
    f.putLines(u"import.csv"_s, {u"Бульон;1;1;0;10;;0;;;;;;"_s});
    const ImportResult r =
        importUserBase(f.base, f.data.path(u"import.csv"_s), f.data.folder(), FallbackCodepage::Windows1251);
    QCOMPARE(r.added, 1);
    QVERIFY(f.base.findUserRow(u"Сырник"_s) >= 1);
    QVERIFY(TryToLoadFile(f.data.path(u"userbase.csv"_s)).contains(u"Сырник;15;9;20;220;;0;;;;;;"_s));
    // After the import has written the file, nothing is left unsaved.
    QVERIFY(!f.base.userTableUnsaved);
}

void TestProductsEdit::exportCopies()
{
    Loaded f;
    // The export overwrites an existing file with an exact byte copy of the user base.
    f.data.put(u"out/userbase.csv"_s, "old");
    QVERIFY(exportUserBase(f.data.folder(), f.data.path(u"out/userbase.csv"_s)));
    QCOMPARE(f.data.bytes(u"out/userbase.csv"_s), f.data.bytes(u"userbase.csv"_s));
}

KK_TEST(TestProductsEdit)
#include "tst_productsedit.moc"
