// The product search: passes, marks, used products on top, folding, choosing.
#include "foods/poiskgrid.h"
#include "foods/productsearch.h"
#include "foodsfixture.h"
#include "support/testregistry.h"

#include <QTest>

using namespace kk;
using namespace kk::test;

namespace {

// Semicolon-separated user rows with decimal commas. "Сыр твердый" and "Яблоко" also exist in the
// fixture's shared base: the cheese with equal kcal, the apple with different kcal. The equal-name
// cases below rest on this. "Ёжик" starts with "Ё", so the ё/е folding can be checked, and its
// tenth field (2,5) is the value chosenRowIsCompletedInTheTable reads back as extra.
const QStringList kUserLines = {
    QStringLiteral("Творожная запеканка;10;5;20;170;;0;;;;;;"),
    QStringLiteral("Сыр твердый;24,1;29,5;0,3;360;;0;;;;;;"),
    QStringLiteral("Яблоко;0,3;0,3;10;52;;0;;;;;;"),
    QStringLiteral("Ёжик из фарша;12;10;8;170,6;;0;;;2,5;;;"),
};

// Both fixture bases, the user lines above, and three used products in table order.
struct SearchSetup {
    // The order matters. The user file is written before load() reads it, and the used products
    // are remembered only after loading, because their stored rows are copied from the loaded base
    // table.
    SearchSetup()
    {
        fx.putLines(QStringLiteral("userbase.csv"), kUserLines);
        fx.load(base);
        const QStringList used = {QStringLiteral("Крупа гречневая"), QStringLiteral("Свёкла отварная"),
                                  QStringLiteral("Свекла сырая")};
        const QStringList weights = {QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("50")};
        for (int i = 0; i < used.size(); ++i) {
            // The remembered weights come back as lastWeight of a chosen product (150 for "Крупа
            // гречневая").
            base.used.remember(used.at(i), weights.at(i));
            // Only the first six base columns are stored for a used product. findBaseRow must find
            // each of these names in the fixture base, or row() would be asked for a missing row.
            base.used.store.appendRow(base.baseTable.row(base.findBaseRow(used.at(i))).mid(0, 6));
        }
    }

    // key is the kcal text that picks one exact product among equal names. noSharedBase leaves the
    // shared base out, so only user rows can match.
    SearchResult search(const QString& text, const QString& key = {}, bool noSharedBase = false)
    {
        return searchProducts(base, SearchRequest{text, key, noSharedBase});
    }

    FoodsFixture fx;
    ProductBase base;
};

// "name|mark" of every result row.
QStringList listed(const TextGrid& poisk)
{
    QStringList out;
    for (int r = 1; r < poisk.rowCount(); ++r)
        out.append(poisk.at(r, PoiskCol::Name) + QLatin1Char('|') + poisk.at(r, PoiskCol::Mark));
    return out;
}

} // namespace

class TestProductSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void results_data();
    void results();
    void shortTextSearchesNothing();
    void headerAndResultColumns();
    void emptyQueryListsUsedProducts();
    void noSharedBase();
    void chosen_data();
    void chosen();
    void chosenRowIsCompletedInTheTable();
    void choosingAResultRowFindsItAgain();
    void followsTableEdits();
};

// Mark "1" is a user row, "2" a used product, and empty a shared-base row. Within a result, used
// products come first, then user rows, then base names starting with the query, then base names
// containing it further in.
void TestProductSearch::results_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    const auto rows = [](std::initializer_list<const char*> items) {
        QStringList out;
        for (const char* i : items)
            out.append(QString::fromUtf8(i));
        return out;
    };
    QTest::newRow("user, then names beginning with the query")
        << "тво" << rows({"Творожная запеканка|1", "Творог 5%|"});
    QTest::newRow("used product on top, then prefix")
        << "гре" << rows({"Крупа гречневая|2", "Гречка отварная|"});
    // "Свекла сырая" was remembered last, yet it is listed first.
    QTest::newRow("used products in reverse table order")
        << "све" << rows({"Свекла сырая|2", "Свёкла отварная|2"});
    QTest::newRow("names containing the query later")
        << "вар" << rows({"Свёкла отварная|2", "Гречка отварная|"});
    QTest::newRow("Latin prefix") << "che" << rows({"Cheddar|", "Cheese, blue|"});
    QTest::newRow("Latin inside") << "ese" << rows({"Cheese, blue|"});
    // The query is trimmed and compared without case. "Свекла сырая" is listed for "сыр" because
    // it contains it and is used. The user and base "Сыр твердый" are both kept because they come
    // from different sources.
    QTest::newRow("upper case and blanks around")
        << " СЫР " << rows({"Свекла сырая|2", "Сыр твердый|1", "Сыр твердый|"});
    // Equal names with different kcal are both listed: one from the user table, one from the base.
    QTest::newRow("equal names, different kcal") << "ябл" << rows({"Яблоко|1", "Яблоко|"});
    QTest::newRow("nothing found") << "ккк" << rows({"|"});
    // "ё" and "е" are one letter on both sides, in both modes.
    QTest::newRow("ё in the query, е and ё in names")
        << "свё" << rows({"Свекла сырая|2", "Свёкла отварная|2"});
    QTest::newRow("е in the query, ё in the name") << "ежик" << rows({"Ёжик из фарша|1"});
    QTest::newRow("ё in the query, ё in the name") << "Ёжик" << rows({"Ёжик из фарша|1"});
    QTest::newRow("two words with е, name with ё") << "ежик фарш" << rows({"Ёжик из фарша|1"});
    QTest::newRow("two words with ё") << "свёкла отв" << rows({"Свёкла отварная|2"});
    // Two-word mode.
    QTest::newRow("two words in either order") << "отварная гре" << rows({"Гречка отварная|"});
    QTest::newRow("two words, prefix pass first") << "сыр тв" << rows({"Сыр твердый|1", "Сыр твердый|"});
    // With two blanks the words no longer match as a prefix of "Сыр твердый", so the base row that
    // the single-blank query found is not listed.
    QTest::newRow("two words, double blank: no prefix match") << "сыр  тв" << rows({"Сыр твердый|1"});
    // The shared base holds two rows named "Творог 5%"; a two-word search lists such a name once.
    QTest::newRow("two words, equal names listed once") << "творог 5%" << rows({"Творог 5%|"});
    // The base "Сыр твердый" is left out here because its name equals the user row listed just
    // above it.
    QTest::newRow("two words, same name as the row above") << "тв сыр" << rows({"Сыр твердый|1"});
    QTest::newRow("two words across a comma") << "butter sal" << rows({"Butter, salted|"});
    // Only the first two words take part: "xyz" does not stop the match.
    QTest::newRow("third word ignored") << "butter sal xyz" << rows({"Butter, salted|"});
}

// QTEST compares the listed rows with the "expected" column of the current data row.
void TestProductSearch::results()
{
    QFETCH(QString, text);
    SearchSetup s;
    const SearchResult r = s.search(text);
    QVERIFY(r.ran);
    QTEST(listed(r.poisk), "expected");
}

// Texts of one or two letters do not run the search: no grid at all (0 rows), with the value
// fields shown.
void TestProductSearch::shortTextSearchesNothing()
{
    SearchSetup s;
    for (const QString& text : {QStringLiteral("т"), QStringLiteral("тв")}) {
        const SearchResult r = s.search(text);
        QVERIFY(!r.ran);
        QVERIFY(r.showValueFields);
        QCOMPARE(r.poisk.rowCount(), 0);
    }
}

void TestProductSearch::headerAndResultColumns()
{
    SearchSetup s;
    SearchResult r = s.search(QStringLiteral("гре"));
    QVERIFY(r.found);
    // The header carries the result count in parentheses; the sixth column has an empty heading.
    QCOMPARE(r.poisk.row(0),
             (QStringList{QStringLiteral("Найденные продукты (2)"), QStringLiteral("Б"), QStringLiteral("Ж"),
                          QStringLiteral("У"), QStringLiteral("ккал"), QString(), QStringLiteral("ГИ")}));
    // Row 2 is the base "Гречка отварная", after the used "Крупа гречневая" in row 1.
    QCOMPARE(r.poisk.row(2),
             (QStringList{QStringLiteral("Гречка отварная"), QStringLiteral("4,2"), QStringLiteral("1,1"),
                          QStringLiteral("21,3"), QStringLiteral("110"), QString(), QStringLiteral("40")}));

    r = s.search(QStringLiteral("ежи"));
    // The user row has 170,6 kcal; the result grid shows only the integer part.
    QCOMPARE(r.poisk.at(1, PoiskCol::Kcal), QStringLiteral("170")); // integer part

    r = s.search(QStringLiteral("ккк"));
    QVERIFY(!r.found);
    // With nothing found the header has no count and the grid keeps its placeholder row, so two
    // rows.
    QCOMPARE(r.poisk.at(0, PoiskCol::Name), QStringLiteral("Найденные продукты"));
    QCOMPARE(r.poisk.rowCount(), 2);
}

// An empty or blank query runs and lists the used products without marks and in the order they
// were stored, not reversed as in a text search. Only the blank text, not the empty one, asks for
// the value fields.
void TestProductSearch::emptyQueryListsUsedProducts()
{
    SearchSetup s;
    for (const QString& text : {QString(), QStringLiteral("   ")}) {
        const SearchResult r = s.search(text);
        QVERIFY(r.ran);
        QCOMPARE(r.showValueFields, !text.isEmpty());
        QCOMPARE(listed(r.poisk),
                 (QStringList{QStringLiteral("Крупа гречневая|"), QStringLiteral("Свёкла отварная|"),
                              QStringLiteral("Свекла сырая|")}));
        // The row shows the values stored for the used product, with the GI cell filled as well.
        QCOMPARE(r.poisk.row(1), (QStringList{QStringLiteral("Крупа гречневая"), QStringLiteral("12,6"),
                                              QStringLiteral("3,3"), QStringLiteral("62,1"),
                                              QStringLiteral("313"), QString(), QStringLiteral("50")}));
        QCOMPARE(r.poisk.at(0, PoiskCol::Name), QStringLiteral("Найденные продукты (3)"));
    }
    // With no used products an empty query finds nothing and leaves the header plus the
    // placeholder row.
    s.base.used.clear();
    const SearchResult none = s.search(QString());
    QVERIFY(!none.found);
    QCOMPARE(none.poisk.rowCount(), 2);
}

void TestProductSearch::noSharedBase()
{
    SearchSetup s;
    // Only the user "Сыр твердый" remains once the shared base is left out; the used "Свекла
    // сырая" is not listed either.
    const SearchResult r = s.search(QStringLiteral("сыр"), QString(), true);
    QCOMPARE(listed(r.poisk), QStringList{QStringLiteral("Сыр твердый|1")});
}

// A product is chosen by exact, case-sensitive name plus a kcal key; the key may be the integer
// part of the stored kcal. count is how many rows matched. When user and shared rows match
// equally, the shared row wins. Of two equal shared rows the last one wins. User rows carry an
// empty id.
void TestProductSearch::chosen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("noSharedBase");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("source");
    QTest::addColumn<double>("protein");
    QTest::addColumn<QString>("id");
    const int user = int(ProductSource::User);
    const int common = int(ProductSource::Base);
    QTest::newRow("equal names, user kcal") << "Яблоко"
                                            << "52" << false << 1 << user << 0.3 << "";
    QTest::newRow("equal names, common kcal") << "Яблоко"
                                              << "47" << false << 1 << common << 0.4 << "ru1";
    QTest::newRow("equal names and kcal: common wins") << "Сыр твердый"
                                                       << "360" << false << 2 << common << 24.1 << "ru4";
    QTest::newRow("equal names and kcal, no common base") << "Сыр твердый"
                                                          << "360" << true << 1 << user << 24.1 << "";
    QTest::newRow("two equal common rows: the last wins") << "Творог 5%"
                                                          << "121" << false << 2 << common << 17.2 << "ru5";
    QTest::newRow("kcal integer part as key") << "Ёжик из фарша"
                                              << "170" << false << 1 << user << 12.0 << "";
    QTest::newRow("name found beyond the prefix pass") << "Cheese, blue"
                                                       << "353" << false << 1 << common << 21.4 << "01004";
    QTest::newRow("no key") << "Сыр твердый"
                            << "" << false << 0 << 0 << 0.0 << "";
    QTest::newRow("name case differs") << "сыр твердый"
                                       << "360" << false << 0 << 0 << 0.0 << "";
    QTest::newRow("wrong key") << "Яблоко"
                               << "50" << false << 0 << 0 << 0.0 << "";
}

void TestProductSearch::chosen()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(bool, noSharedBase);
    QFETCH(int, count);
    SearchSetup s;
    const SearchResult r = s.search(text, key, noSharedBase);
    QCOMPARE(r.chosenCount, count);
    // A chosen product exists exactly when at least one row matched.
    QCOMPARE(r.chosen.has_value(), count > 0);
    if (!r.chosen)
        return;
    QTEST(int(r.chosen->source), "source");
    QTEST(r.chosen->protein, "protein");
    QTEST(r.chosen->id, "id");
    // The chosen name is the text as searched, which here is always the exact stored name.
    QCOMPARE(r.chosen->name, text);
}

// The shared row is altered before the search to see how choosing completes it. The empty fat is
// written back into the table as "0". A GI of "5,5" is not a whole number and gives an empty GI.
// The id is trimmed. The extra value is read with its decimal comma.
void TestProductSearch::chosenRowIsCompletedInTheTable()
{
    SearchSetup s;
    const int row = s.base.findBaseRow(QStringLiteral("Крупа гречневая"));
    s.base.baseTable.set(row, BaseCol::Fat, QString());
    s.base.baseTable.set(row, BaseCol::GI, QStringLiteral("5,5"));
    s.base.baseTable.set(row, BaseCol::Id, QStringLiteral(" ru3 "));
    s.base.baseTable.set(row, BaseCol::Extra, QStringLiteral("1,5"));
    SearchResult r = s.search(QStringLiteral("Крупа гречневая"), QStringLiteral("313"));
    QVERIFY(r.chosen);
    QCOMPARE(s.base.baseTable.at(row, BaseCol::Fat), QStringLiteral("0"));
    QCOMPARE(r.chosen->fat, 0.0);
    QCOMPARE(r.chosen->carbs, 62.1);
    QCOMPARE(r.chosen->kcal, 313.0);
    QCOMPARE(r.chosen->gi, QString()); // not a whole number
    QCOMPARE(r.chosen->id, QStringLiteral("ru3"));
    QCOMPARE(r.chosen->extra, 1.5);
    // "Крупа гречневая" was remembered by SearchSetup, so it is marked used and brings its last
    // weight 150.
    QVERIFY(r.chosen->used);
    QCOMPARE(r.chosen->lastWeight, QStringLiteral("150"));

    r = s.search(QStringLiteral("Ёжик из фарша"), QStringLiteral("170"));
    QVERIFY(r.chosen);
    QCOMPARE(r.chosen->extra, 2.5);
    // The user "Ёжик" was never used, so it has no last weight.
    QVERIFY(!r.chosen->used);
    QCOMPARE(r.chosen->lastWeight, QString());

    r = s.search(QStringLiteral("Гречка отварная"), QStringLiteral("110"));
    // A whole-number GI from the shared base is kept as it is.
    QCOMPARE(r.chosen->gi, QStringLiteral("40"));
}

// A result row gives back its name and kcal cell as text and key, so searching with them finds
// that one row again. For "ябл", row 1 is the user "Яблоко" and row 2 the shared one. The header,
// a row past the end and the placeholder of an empty result give no choice.
void TestProductSearch::choosingAResultRowFindsItAgain()
{
    SearchSetup s;
    const SearchResult first = s.search(QStringLiteral("ябл"));
    for (const int row : {1, 2}) {
        const auto choice = choosePoiskRow(first.poisk, row);
        QVERIFY(choice);
        QCOMPARE(choice->text, first.poisk.at(row, PoiskCol::Name));
        QCOMPARE(choice->chosenKey, first.poisk.at(row, PoiskCol::Kcal));
        const SearchResult again = s.search(choice->text, choice->chosenKey);
        QCOMPARE(again.chosenCount, 1);
        QCOMPARE(again.chosen->source, row == 1 ? ProductSource::User : ProductSource::Base);
    }
    QVERIFY(!choosePoiskRow(first.poisk, 0));
    QVERIFY(!choosePoiskRow(first.poisk, 3));
    QVERIFY(!choosePoiskRow(s.search(QStringLiteral("ккк")).poisk, 1));
}

void TestProductSearch::followsTableEdits()
{
    SearchSetup s;
    // The first search is run only to fill the cached names; the edits below must be seen by the
    // next search all the same.
    QCOMPARE(listed(s.search(QStringLiteral("гре")).poisk).size(), 2); // fills the cached names
    s.base.userTable.set(s.base.findUserRow(QStringLiteral("Яблоко")), UserCol::Name,
                         QStringLiteral("Суп гороховый"));
    s.base.baseTable.removeRow(s.base.findBaseRow(QStringLiteral("Гречка отварная")));
    // The inserted shared row has only five cells; it must still be searchable.
    s.base.baseTable.insertRow(1, {QStringLiteral("Грейпфрут"), QStringLiteral("0,7"), QStringLiteral("0,2"),
                                   QStringLiteral("6,5"), QStringLiteral("35")});
    QCOMPARE(listed(s.search(QStringLiteral("горох")).poisk), QStringList{QStringLiteral("Суп гороховый|1")});
    // The removed "Гречка отварная" is gone. The inserted "Грейпфрут" starts with "гре", and the
    // used "Крупа гречневая" stays on top.
    QCOMPARE(listed(s.search(QStringLiteral("гре")).poisk),
             (QStringList{QStringLiteral("Крупа гречневая|2"), QStringLiteral("Грейпфрут|")}));
}

KK_TEST(TestProductSearch)
#include "tst_productsearch.moc"
