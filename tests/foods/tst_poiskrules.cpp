/*
 * Tests the rules of the product search grid: header sorting, how numeric cells are shown, row
 * colour and bold styling, favourites changed from a result row, and the step taken by the mouse
 * wheel. Most tests start from the fixed four-product grid built by results() under the makePoisk
 * title row. names() reads the name column back, skipping that title row, so results can be
 * compared as plain lists. The favourites tests write into a temporary per-user folder and read
 * the saved file back.
 */
#include "core/files.h"
#include "foods/favourites.h"
#include "foods/poiskgrid.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QDir>
#include <QTest>

using namespace kk;
using namespace kk::test;

namespace {

// Turns a UTF-8 literal into a QString, so the Cyrillic names compare correctly.
QString txt(const char* s)
{
    return QString::fromUtf8(s);
}

// Results: "гречка" (user product), "Овсянка", "Яблоко" (used), "банан".
TextGrid results()
{
    // Marks set the row kind: kPoiskMarkUser for a user product, kPoiskMarkUsed for a used one,
    // and empty for a base product.
    TextGrid poisk = makePoisk();
    poisk.appendRow(poiskRow(txt("гречка"), QStringLiteral("4,2"), QStringLiteral("1,1"),
                             QStringLiteral("21,3"), QStringLiteral("110"), kPoiskMarkUser,
                             QStringLiteral("40")));
    poisk.appendRow(poiskRow(txt("Овсянка"), QStringLiteral("12"), QStringLiteral("6"), QStringLiteral("60"),
                             QStringLiteral("352"), QString(), QStringLiteral("55")));
    poisk.appendRow(poiskRow(txt("Яблоко"), QStringLiteral("0,4"), QStringLiteral("0,4"),
                             QStringLiteral("9,8"), QStringLiteral("47"), kPoiskMarkUsed,
                             QStringLiteral("30")));
    poisk.appendRow(poiskRow(txt("банан"), QStringLiteral("1,5"), QStringLiteral("0,2"), QStringLiteral("21"),
                             QStringLiteral("96"), QString(), QStringLiteral("60")));
    return poisk;
}

QStringList names(const TextGrid& poisk)
{
    QStringList out;
    // Starts at 1 because row 0 is the title.
    for (int r = 1; r < poisk.rowCount(); ++r)
        out.append(poisk.at(r, PoiskCol::Name));
    return out;
}

} // namespace

class TestPoiskRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headerSort_data();
    void headerSort();
    void shownText_data();
    void shownText();
    void rowColours();
    void favourites_data();
    void favourites();
    void wheelStep_data();
    void wheelStep();
};

void TestPoiskRules::headerSort_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("sorted");
    // Case is ignored, so lower-case "банан" and "гречка" sort before "Овсянка".
    QTest::newRow("names ignore case")
        << int(PoiskCol::Name) << true
        << QStringList{txt("банан"), txt("гречка"), txt("Овсянка"), txt("Яблоко")};
    QTest::newRow("names descending")
        << int(PoiskCol::Name) << false
        << QStringList{txt("Яблоко"), txt("Овсянка"), txt("гречка"), txt("банан")};
    // As numbers, 47 < 96 < 110 < 352. Compared as text, "110" would come first.
    QTest::newRow("kcal as numbers") << int(PoiskCol::Kcal) << true
                                     << QStringList{txt("Яблоко"), txt("банан"), txt("гречка"),
                                                    txt("Овсянка")};
    // The decimal comma is parsed, giving 12 > 4,2 > 1,5 > 0,4.
    QTest::newRow("protein with decimal comma")
        << int(PoiskCol::Protein) << false
        << QStringList{txt("Овсянка"), txt("гречка"), txt("банан"), txt("Яблоко")};
}

void TestPoiskRules::headerSort()
{
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, sorted);
    TextGrid poisk = results();
    sortPoisk(poisk, column, ascending);
    QCOMPARE(names(poisk), sorted);
    // The title row stays at row 0 after sorting.
    QCOMPARE(poisk.row(0), results().row(0));
}

void TestPoiskRules::shownText_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("shown");
    // Only protein, fat and carbs are rounded to one decimal, with a tie going to even (6,25
    // becomes 6,2). Text that is not a number is left as it is.
    QTest::newRow("protein to one decimal") << int(PoiskCol::Protein) << "4,27"
                                            << "4,3";
    QTest::newRow("fat to one decimal, tie to even") << int(PoiskCol::Fat) << "6,25"
                                                     << "6,2";
    QTest::newRow("carbohydrates whole stay whole") << int(PoiskCol::Carbs) << "21"
                                                    << "21";
    QTest::newRow("carbohydrates one decimal kept") << int(PoiskCol::Carbs) << "9,8"
                                                    << "9,8";
    QTest::newRow("kcal untouched") << int(PoiskCol::Kcal) << "110"
                                    << "110";
    QTest::newRow("gi untouched") << int(PoiskCol::GI) << "40,55"
                                  << "40,55";
    QTest::newRow("name untouched") << int(PoiskCol::Name) << "1,234"
                                    << "1,234";
    QTest::newRow("not a number untouched") << int(PoiskCol::Protein) << "н/д"
                                            << "н/д";
}

void TestPoiskRules::shownText()
{
    QFETCH(int, column);
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    QCOMPARE(poiskShownText(column, cell), shown);
}

void TestPoiskRules::rowColours()
{
    const TextGrid poisk = results();
    // The last argument is the current row. User rows are red, used rows are blue and base rows
    // have no colour. Kcal is bold except on the current row.
    QCOMPARE(poiskCellStyle(poisk, 1, 0, 2).foreground, QColor(Qt::red));  // user product
    QVERIFY(!poiskCellStyle(poisk, 2, 0, 2).foreground.isValid());         // base product
    QCOMPARE(poiskCellStyle(poisk, 3, 0, 2).foreground, QColor(Qt::blue)); // used product
    QVERIFY(poiskCellStyle(poisk, 1, int(PoiskCol::Kcal), 2).bold);
    QVERIFY(!poiskCellStyle(poisk, 2, int(PoiskCol::Kcal), 2).bold); // the current row
    QVERIFY(!poiskCellStyle(poisk, 1, int(PoiskCol::Name), 2).bold);
}

void TestPoiskRules::favourites_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("rowsLeft");
    const QStringList all = names(results());
    // Row 2 is "Овсянка". Adding it appends the name. A copy already present in another case is
    // kept as stored and not added twice.
    QTest::newRow("add a product") << true << 2 << QStringList{txt("банан")}
                                   << QStringList{txt("банан"), txt("Овсянка")} << all;
    QTest::newRow("add one already there, other case")
        << true << 2 << QStringList{txt("овсянка")} << QStringList{txt("овсянка")} << all;
    // Removing drops the result row even when the name was not a favourite. Row 4 is "банан",
    // which is absent from the list.
    QTest::newRow("remove takes the row away too")
        << false << 2 << QStringList{txt("банан"), txt("овсянка")} << QStringList{txt("банан")}
        << QStringList{txt("гречка"), txt("Яблоко"), txt("банан")};
    QTest::newRow("remove a product that was no favourite still drops its row")
        << false << 4 << QStringList{txt("Овсянка")} << QStringList{txt("Овсянка")}
        << QStringList{txt("гречка"), txt("Овсянка"), txt("Яблоко")};
}

void TestPoiskRules::favourites()
{
    QFETCH(bool, add);
    QFETCH(int, row);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, rowsLeft);
    TempData data;
    const QString folder = data.folder() + QStringLiteral("Анна/");
    QStringList favourites = before;
    TextGrid poisk = results();
    // Every row expects the change to be done and written to favorit.ini.
    const FavouritesSaved r = add ? favouriteResultRow(favourites, poisk, row, folder)
                                  : unfavouriteResultRow(favourites, poisk, row, folder);
    QVERIFY(r.done);
    QVERIFY(r.written);
    QCOMPARE(favourites, after);
    QCOMPARE(names(poisk), rowsLeft);
    QCOMPARE(decodeLines(data.bytes(QStringLiteral("Анна/favorit.ini"))), after);
}

void TestPoiskRules::wheelStep_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("step");
    // A downward turn of any size gives 1. Upward, only exactly one notch with no key held gives
    // -1. Everything else, including no turn, gives 0.
    QTest::newRow("down one notch") << -120 << false << 1;
    QTest::newRow("down with a key held") << -120 << true << 1;
    QTest::newRow("down two notches") << -240 << false << 1;
    QTest::newRow("down a fine step") << -15 << false << 1;
    QTest::newRow("up one notch") << 120 << false << -1;
    QTest::newRow("up with a key held") << 120 << true << 0;
    QTest::newRow("up two notches") << 240 << false << 0;
    QTest::newRow("up a fine step") << 15 << false << 0;
    QTest::newRow("no turn") << 0 << false << 0;
}

void TestPoiskRules::wheelStep()
{
    QFETCH(int, delta);
    QFETCH(bool, held);
    QFETCH(int, step);
    QCOMPARE(poiskWheelStep(delta, held), step);
}

KK_TEST(TestPoiskRules)
#include "tst_poiskrules.moc"
