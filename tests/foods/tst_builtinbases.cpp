// The real built-in bases: every line of data/*.csv, and loading and searching the resources.
#include "core/cp1251.h"
#include "core/files.h"
#include "core/text.h"
#include "foods/baseloader.h"
#include "foods/foldednames.h"
#include "foods/localeorder.h"
#include "foods/poiskgrid.h"
#include "foods/productsearch.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace kk;
using namespace kk::test;

namespace {

// Resolves a file in the repository's data folder from the fixture folder; cleanPath folds the
// "../.." so failure messages show a plain path.
QString dataPath(const QString& file)
{
    return QDir::cleanPath(fixturePath(QStringLiteral("../../data/")) + file);
}

// Drinks with alcohol and sweeteners carry energy that protein, fat and carbohydrates do not
// explain. Words of at least five letters also match their longer forms.
bool exceptedByName(const QString& name)
{
    // Static, so the list is built once. Entries are lower case and spelt with е, so matching
    // relies on foldForSearch lowering case and folding ё, as the "Ликёр" test row expects.
    static const QStringList words = {
        QStringLiteral("водка"),   QStringLiteral("коньяк"),        QStringLiteral("вино"),
        QStringLiteral("пиво"),    QStringLiteral("ликер"),         QStringLiteral("виски"),
        QStringLiteral("ром"),     QStringLiteral("джин"),          QStringLiteral("шампанское"),
        QStringLiteral("текила"),  QStringLiteral("сидр"),          QStringLiteral("настойка"),
        QStringLiteral("бальзам"), QStringLiteral("глинтвейн"),     QStringLiteral("сахарозаменитель"),
        QStringLiteral("ксилит"),  QStringLiteral("сорбит"),        QStringLiteral("эритрит"),
        QStringLiteral("стевия"),  QStringLiteral("подсластитель"), QStringLiteral("alcoholic"),
        QStringLiteral("liqueur"), QStringLiteral("wine"),          QStringLiteral("beer"),
        QStringLiteral("whiskey"), QStringLiteral("vodka"),         QStringLiteral("rum"),
        QStringLiteral("gin"),     QStringLiteral("sweetener")};
    const QString folded = foldForSearch(name);
    // The phrase is tested on the whole folded name before it is split, because "коктейль" alone
    // also names drinks without alcohol, such as "Коктейль молочный".
    if (folded.contains(QStringLiteral("коктейль алкогольный")))
        return true;
    // Any run of non-letters, digits and commas included, separates tokens: "Alcoholic beverage,
    // beer, light" gives alcoholic, beverage, beer and light.
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    const QStringList tokens = folded.split(nonLetters, Qt::SkipEmptyParts);
    return std::any_of(tokens.begin(), tokens.end(), [](const QString& t) {
        // Short words must equal a whole token, and words of five letters or more may be its
        // prefix: "ром" does not except "ромштекс" and "gin" does not except "ginger", while
        // "сорбит" excepts "сорбитол".
        return std::any_of(words.begin(), words.end(),
                           [&t](const QString& w) { return t == w || (w.size() >= 5 && t.startsWith(w)); });
    });
}

// Tally that checkBaseFile fills for one CSV file; a line with a format error counts in lines and
// formatErrors only.
struct BaseCheck {
    int lines = 0;
    int atwaterFailures = 0;
    QStringList formatErrors;
    // Holds at most ten failing lines, quoted in the failure message.
    QStringList atwaterExamples;
    QHash<QString, QString> names; // identifier -> name
    QStringList repeatedNames;     // compared as the search compares them
    int carbFoods = 0;             // lines with at least 10 g carbohydrates
    int carbFoodsWithIndex = 0;
};

// Returns an empty string for a well-formed line, else the first rule it breaks. Fields as used
// here: 0 name, 1 to 4 protein, fat, carbohydrates and kcal, 5 optional GI, 7 identifier; field 6
// is not checked.
QString formatError(const QString& line)
{
    const QStringList f = line.split(QLatin1Char(';'));
    // A line ending in ";" splits into nine parts with an empty last one, so a line without the
    // final ";", or with a ninth value, fails.
    if (f.size() != 9 || !f.at(8).isEmpty())
        return QStringLiteral("not 8 fields each ended by \";\"");
    if (f.at(0).trimmed().isEmpty() || f.at(0) != f.at(0).trimmed())
        return QStringLiteral("name empty or with blanks around");
    for (int i = 1; i <= 4; ++i) {
        const auto v = parseNumber(f.at(i));
        if (!v || *v < 0)
            return QStringLiteral("field %1 not a number with decimal comma").arg(i);
    }
    // The limit is 101 rather than 100, so a sum such as 40 + 40 + 20,5 still passes.
    if (toNumber(f.at(1)) + toNumber(f.at(2)) + toNumber(f.at(3)) > 101)
        return QStringLiteral("more than 100 g of nutrients in 100 g");
    if (!f.at(5).isEmpty()) {
        const auto gi = parseInt(f.at(5));
        if (!gi || *gi < 0 || *gi > 110)
            return QStringLiteral("GI not a whole number from 0 to 110");
        // A GI is accepted only where the carbohydrate field is above zero.
        if (toNumber(f.at(3)) <= 0)
            return QStringLiteral("GI without carbohydrates");
    }
    if (f.at(7).isEmpty())
        return QStringLiteral("no identifier");
    bool ok = false;
    // Only the ok flag is used: every character must have a Windows-1251 byte.
    cp1251::encode(line, &ok);
    if (!ok)
        return QStringLiteral("a character without a Windows-1251 byte");
    return {};
}

// Expects a line formatError accepted, so fields 0 to 4 exist. Worked: protein 10, fat 2 and
// carbohydrates 10 give 40 + 18 + 40 = 98 kcal; a stated 100 differs by 2, within max(15, 20) =
// 20. The tolerance is 20 kcal up to 133 kcal, then 15 %.
bool passesAtwater(const QString& line)
{
    const QStringList f = line.split(QLatin1Char(';'));
    const double kcal = toNumber(f.at(4));
    const double computed = 4 * toNumber(f.at(1)) + 9 * toNumber(f.at(2)) + 4 * toNumber(f.at(3));
    return std::abs(kcal - computed) <= std::max(0.15 * kcal, 20.0) || exceptedByName(f.at(0));
}

BaseCheck checkBaseFile(const QString& path)
{
    BaseCheck check;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        check.formatErrors.append(QStringLiteral("cannot read ") + path);
        return check;
    }
    const QByteArray bytes = file.readAll();
    // A separate stateless decoder only tests validity and its output is discarded; lines come
    // from decodeLines below, so a file that is not UTF-8 is reported and its lines are still
    // checked.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(bytes);
    if (utf8.hasError())
        check.formatErrors.append(QStringLiteral("not UTF-8"));
    const QStringList lines = decodeLines(bytes);
    QSet<QString> ids;
    QSet<QString> folded;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        ++check.lines;
        QString error = formatError(line);
        if (error.isEmpty()) {
            // Identifiers are tracked only for lines that passed formatError, so a malformed line
            // never takes an identifier.
            const QString id = line.split(QLatin1Char(';')).at(7);
            if (ids.contains(id))
                error = QStringLiteral("identifier used twice");
            ids.insert(id);
        }
        if (!error.isEmpty()) {
            check.formatErrors.append(QStringLiteral("line %1: %2: %3").arg(i + 1).arg(error, line));
            continue;
        }
        const QStringList f = line.split(QLatin1Char(';'));
        check.names.insert(f.at(7), f.at(0));
        // Names are compared after foldForSearch, so two names the search cannot tell apart count
        // as repeated; the first keeps its place and each later one is listed.
        const QString key = foldForSearch(f.at(0));
        if (folded.contains(key))
            check.repeatedNames.append(f.at(0));
        folded.insert(key);
        // 10 g of carbohydrates marks a food for the glycaemic-index coverage checked in
        // russianBaseLines.
        if (toNumber(f.at(3)) >= 10) {
            ++check.carbFoods;
            if (!f.at(5).isEmpty())
                ++check.carbFoodsWithIndex;
        }
        if (!passesAtwater(line)) {
            ++check.atwaterFailures;
            if (check.atwaterExamples.size() < 10)
                check.atwaterExamples.append(QStringLiteral("line %1: %2").arg(i + 1).arg(line));
        }
    }
    return check;
}

// Gives the total and at most ten errors, keeping QVERIFY2 messages short.
QString firstErrors(const QStringList& errors)
{
    return QString::number(errors.size()) + QStringLiteral(" errors, first: ") +
           errors.mid(0, 10).join(QLatin1String(" | "));
}

// Identifiers once published with their names (tools/ru_base/published_ids.csv, "id;name").
QStringList publishedIdsMismatches(const QHash<QString, QString>& names)
{
    // Compares in both directions: each published identifier must still exist with the same name,
    // and each identifier in the base must be published. Only the first ";" splits a line, so a
    // name may hold ";".
    const QString path =
        QDir::cleanPath(fixturePath(QStringLiteral("../../tools/ru_base/published_ids.csv")));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + path};
    QStringList out;
    QSet<QString> published;
    for (const QString& line : decodeLines(file.readAll())) {
        const qsizetype sep = line.indexOf(QLatin1Char(';'));
        const QString id = line.left(sep);
        const QString name = line.mid(sep + 1);
        published.insert(id);
        if (!names.contains(id))
            out.append(id + QStringLiteral(" missing (was ") + name + QLatin1Char(')'));
        else if (names.value(id) != name)
            out.append(id + QStringLiteral(" was ") + name + QStringLiteral(", now ") + names.value(id));
    }
    for (auto it = names.begin(); it != names.end(); ++it)
        if (!published.contains(it.key()))
            out.append(it.key() + QStringLiteral(" not published: ") + it.value());
    return out;
}

QStringList namesFound(const SearchResult& r)
{
    QStringList out;
    // The name column is read from row 1 on, as russianSearchShowsIndex also does.
    for (int row = 1; row < r.poisk.rowCount(); ++row)
        out.append(r.poisk.at(row, PoiskCol::Name));
    return out;
}

} // namespace

// Its slots either read the CSV files under data/ directly or load the built-in bases through
// loadbase into a ProductBase over an empty TempData folder and search them.
class TestBuiltinBases : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exceptions_data();
    void exceptions();
    void russianBaseLines();
    void englishBaseLines();
    void resourcesLoadAndSearch();
    void resourcesLoadInNameOrder_data();
    void resourcesLoadInNameOrder();
    void russianSearchShowsIndex_data();
    void russianSearchShowsIndex();
};

void TestBuiltinBases::exceptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("excepted");
    QTest::newRow("wine") << "Вино красное сухое" << true;
    QTest::newRow("liqueur with ё") << "Ликёр кофейный" << true;
    QTest::newRow("rum") << "Ром светлый" << true;
    QTest::newRow("rumsteak is food") << "Ромштекс" << false;
    QTest::newRow("sorbitol") << "Сорбитол" << true;
    QTest::newRow("cocktail with alcohol") << "Коктейль алкогольный Мохито" << true;
    QTest::newRow("milk cocktail") << "Коктейль молочный" << false;
    QTest::newRow("ginger is no gin") << "Ginger root, raw" << false;
    QTest::newRow("USDA alcohol") << "Alcoholic beverage, beer, light" << true;
    QTest::newRow("USDA sweetener") << "Sweeteners, tabletop, aspartame" << true;
}

void TestBuiltinBases::exceptions()
{
    QFETCH(QString, name);
    // QTEST compares exceptedByName with the "excepted" column of the current row.
    QTEST(exceptedByName(name), "excepted");
}

void TestBuiltinBases::russianBaseLines()
{
    const QString path = dataPath(QStringLiteral("ru_base.csv"));
    // Here the Russian base is required and its absence fails the test, whereas
    // resourcesLoadAndSearch only skips its Russian part.
    if (!QFile::exists(path))
        QFAIL(qPrintable(QStringLiteral("the Russian built-in base is missing: ") + path));
    const BaseCheck c = checkBaseFile(path);
    QVERIFY2(c.formatErrors.isEmpty(), qPrintable(firstErrors(c.formatErrors)));
    QVERIFY2(c.lines >= 1500, qPrintable(QStringLiteral("only %1 lines").arg(c.lines)));
    QVERIFY2(c.atwaterFailures == 0,
             qPrintable(QStringLiteral("%1 lines fail the energy check: ").arg(c.atwaterFailures) +
                        c.atwaterExamples.join(QLatin1String(" | "))));
    QVERIFY2(c.repeatedNames.isEmpty(), qPrintable(c.repeatedNames.join(QLatin1String(" | "))));
    // Integer form of "at least 85 %": with 200 carbohydrate foods, 170 must carry a GI.
    QVERIFY2(c.carbFoodsWithIndex * 100 >= c.carbFoods * 85,
             qPrintable(QStringLiteral("%1 of %2 carbohydrate foods with a glycaemic index")
                            .arg(c.carbFoodsWithIndex)
                            .arg(c.carbFoods)));
    // The names map holds only lines without format errors, so exactly the accepted lines meet the
    // published identifiers.
    const QStringList ids = publishedIdsMismatches(c.names);
    QVERIFY2(ids.isEmpty(), qPrintable(firstErrors(ids)));
}

void TestBuiltinBases::englishBaseLines()
{
    const BaseCheck c = checkBaseFile(dataPath(QStringLiteral("en_base.csv")));
    QVERIFY2(c.formatErrors.isEmpty(), qPrintable(firstErrors(c.formatErrors)));
    // The exact count pins the English file; any line added or removed fails the test.
    QCOMPARE(c.lines, 7413);
    // With 7413 lines, 222 failures pass (0,97005) and 223 fail (0,96992).
    const double passing = 1.0 - double(c.atwaterFailures) / c.lines;
    QVERIFY2(passing >= 0.97,
             qPrintable(
                 QStringLiteral("%1 of %2 lines fail the energy check").arg(c.atwaterFailures).arg(c.lines)));
}

void TestBuiltinBases::resourcesLoadAndSearch()
{
    TempData data;
    LoadBaseOptions o;
    o.dataFolder = data.folder();
    ProductBase base;
    const LoadBaseResult r = loadbase(base, o);
    const bool russian = QFile::exists(dataPath(QStringLiteral("ru_base.csv")));
    // ru_base must be reported missing exactly when data/ru_base.csv is absent; en_base never.
    QCOMPARE(r.missingBases.contains(QStringLiteral("ru_base")), !russian);
    QVERIFY(!r.missingBases.contains(QStringLiteral("en_base")));
    QCOMPARE(r.droppedBuiltinLines, 0);
    // The base table holds one row more than the built-in lines, and no line is dropped at load.
    QCOMPARE(base.baseTable.rowCount() - 1, r.builtinLines);
    QVERIFY(r.builtinLines >= 7413);

    // Two word beginnings, each matching a word of "Butter, salted".
    const SearchResult butter = searchProducts(base, SearchRequest{QStringLiteral("butter sal"), {}, false});
    QVERIFY(namesFound(butter).contains(QStringLiteral("Butter, salted")));
    // Naming the product in full makes the search choose it; its identifier and fat are checked
    // against the English base.
    const SearchResult chosen =
        searchProducts(base, SearchRequest{QStringLiteral("Butter, salted"), QStringLiteral("717"), false});
    QVERIFY(chosen.chosen);
    QCOMPARE(chosen.chosen->id, QStringLiteral("01001"));
    QCOMPARE(chosen.chosen->fat, 81.11);

    if (!russian)
        return;
    // Three letters start a search; any name containing "греч" in any case passes, and the first
    // ten names go into the failure message.
    const QStringList buckwheat =
        namesFound(searchProducts(base, SearchRequest{QStringLiteral("гре"), {}, false}));
    QVERIFY2(
        std::any_of(buckwheat.begin(), buckwheat.end(),
                    [](const QString& n) { return n.contains(QStringLiteral("греч"), Qt::CaseInsensitive); }),
        qPrintable(buckwheat.mid(0, 10).join(QLatin1String(" | "))));
}

void TestBuiltinBases::resourcesLoadInNameOrder_data()
{
    QTest::addColumn<bool>("ru");
    QTest::addColumn<bool>("en");
    QTest::newRow("both") << true << true;
    QTest::newRow("Russian") << true << false;
    QTest::newRow("English") << false << true;
}

// The build writes the bases sorted and the load trusts that order: it must be the order
// sorting the lines of data/*.csv at load would give.
void TestBuiltinBases::resourcesLoadInNameOrder()
{
    QFETCH(bool, ru);
    QFETCH(bool, en);
    QStringList expected;
    // Each chosen CSV is read with Windows-1251 passed as the fallback codepage, its empty lines
    // removed and its lines appended; the sort below then merges both bases.
    for (const auto& [chosen, file] : {std::pair{ru, "ru_base.csv"}, std::pair{en, "en_base.csv"}}) {
        if (!chosen)
            continue;
        bool ok = false;
        QStringList lines =
            TryToLoadFile(dataPath(QString::fromLatin1(file)), FallbackCodepage::Windows1251, &ok);
        QVERIFY(ok);
        lines.removeAll(QString());
        expected += lines;
    }
    // The load must give exactly this sorted list, compared line by line so a failure names the
    // first position that differs.
    LocaleOrder().sort(expected);

    TempData data;
    LoadBaseOptions o;
    o.dataFolder = data.folder();
    o.baseRu = ru;
    o.baseUsda = en;
    ProductBase base;
    loadbase(base, o);
    QCOMPARE(base.builtinLines.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(base.builtinLines.at(i) == expected.at(i),
                 qPrintable(QStringLiteral("line %1: %2, expected %3")
                                .arg(i)
                                .arg(base.builtinLines.at(i), expected.at(i))));
    // baseNames starts with the name field of the first sorted line.
    QCOMPARE(base.baseNames.constFirst(), expected.constFirst().section(QLatin1Char(';'), 0, 0));
}

// Everyday carbohydrate words: most products the search lists for them show a glycaemic index.
void TestBuiltinBases::russianSearchShowsIndex_data()
{
    QTest::addColumn<QString>("word");
    for (const char* word : {"хлеб", "каша", "макароны", "картофель", "рис", "печенье", "сок"})
        QTest::newRow(word) << QString::fromUtf8(word);
}

void TestBuiltinBases::russianSearchShowsIndex()
{
    QFETCH(QString, word);
    TempData data;
    LoadBaseOptions o;
    o.dataFolder = data.folder();
    // The English base is off, so each word finds Russian products only.
    o.baseUsda = false;
    ProductBase base;
    loadbase(base, o);
    // Upper case: the search compares case-insensitively.
    const SearchResult r = searchProducts(base, SearchRequest{word.toUpper(), {}, false});
    int rows = 0;
    int withIndex = 0;
    QStringList without;
    for (int row = 1; row < r.poisk.rowCount(); ++row) {
        // Rows with an empty name count neither way.
        if (r.poisk.at(row, PoiskCol::Name).isEmpty())
            continue;
        ++rows;
        if (!r.poisk.at(row, PoiskCol::GI).isEmpty())
            ++withIndex;
        else
            without.append(r.poisk.at(row, PoiskCol::Name));
    }
    QVERIFY2(rows >= 5, qPrintable(QStringLiteral("%1 products found").arg(rows)));
    // Integer form of "at least 80 %": 10 products need 8 with an index.
    QVERIFY2(withIndex * 5 >= rows * 4,
             qPrintable(QStringLiteral("%1 of %2 with an index; without: ").arg(withIndex).arg(rows) +
                        without.join(QLatin1String(" | "))));
}

KK_TEST(TestBuiltinBases)
#include "tst_builtinbases.moc"
