/*
 * Checks portion measures: grams for a measure named in the general list or in a product's own
 * list under porcii/, files written by savePortions and read back, names that may not become
 * files, and how PortionEditor keeps lines its grid cannot show. Each test works in its own
 * TempData folder: it writes the files, then loads or chooses a product, then queries or saves.
 */
#include "core/files.h"
#include "core/setaside.h"
#include "foods/measures.h"
#include "foods/portioneditor.h"
#include "support/fakeprompts.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

class TestMeasures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void grams_data();
    void grams();
    void portionFileKeepsNameWithoutQuotes();
    void lastPortionRemovesTheFile();
    void unsafeNamesHaveNoPortionFile();
    void countOfZeroBecomesOne();
    void portionLinesTheWindowDropsAreKept_data();
    void portionLinesTheWindowDropsAreKept();
};

void TestMeasures::grams_data()
{
    QTest::addColumn<QString>("measure");
    QTest::addColumn<double>("count");
    QTest::addColumn<double>("grams"); // -1: none
    // 2 × 200 = 400: the product file's 200 wins over the general 250 under the same name.
    QTest::newRow("product portion overrides a general one") << u"стакан"_s << 2.0 << 400.0;
    QTest::newRow("general measure") << u"ложка"_s << 3.0 << 45.0;
    // An empty measure name takes the first product portion, 3 × 30 = 90, not the first general
    // measure.
    QTest::newRow("no name: first portion") << QString() << 3.0 << 90.0;
    QTest::newRow("name is trimmed") << u" ложка "_s << 1.0 << 15.0;
    QTest::newRow("unknown name") << u"кружка"_s << 1.0 << -1.0;
    // A weight that does not parse gives no value rather than zero.
    QTest::newRow("weight not a number") << u"тарелка"_s << 1.0 << -1.0;
}

void TestMeasures::grams()
{
    QFETCH(QString, measure);
    QFETCH(double, count);
    QFETCH(double, grams);
    TempData data;
    data.put(u"meri.csv"_s, "\xEF\xBB\xBF\xD1\x81\xD1\x82\xD0\xB0\xD0\xBA\xD0\xB0\xD0\xBD;250\r\n" // стакан
                            "\xD0\xBB\xD0\xBE\xD0\xB6\xD0\xBA\xD0\xB0;15\r\n"                  // ложка
                            "\xD1\x82\xD0\xB0\xD1\x80\xD0\xB5\xD0\xBB\xD0\xBA\xD0\xB0;x\r\n"); // тарелка
    data.put(u"porcii/сок.csv"_s, "\xD0\xB4\xD0\xBE\xD0\xBB\xD1\x8C\xD0\xBA\xD0\xB0;30\r\n"    // долька
                                  "\xD1\x81\xD1\x82\xD0\xB0\xD0\xBA\xD0\xB0\xD0\xBD;200\r\n");
    Measures m;
    m.load(data.folder(), u"сок"_s);
    // names lists the general measures first, then the product's, keeping names that appear in
    // both.
    QCOMPARE(m.names(), (QStringList{u"стакан"_s, u"ложка"_s, u"тарелка"_s, u"долька"_s, u"стакан"_s}));
    const std::optional<double> g = m.grams(measure, count);
    if (grams < 0)
        QVERIFY(!g);
    else {
        QVERIFY(g);
        QCOMPARE(*g, grams);
    }
}

void TestMeasures::portionFileKeepsNameWithoutQuotes()
{
    TempData data;
    QVERIFY(savePortions(data.folder(), u"Конфеты \"Мишка\""_s, {{u"1 шт."_s, u"20"_s}}));
    // Quotes are dropped from the file name, and portionProductNames lists the names as the files
    // carry them.
    QVERIFY(QFileInfo::exists(data.path(u"porcii/Конфеты Мишка.csv"_s)));
    QCOMPARE(portionProductNames(data.folder()), QStringList{u"Конфеты Мишка"_s});
    Measures m;
    m.load(data.folder(), u"Конфеты \"Мишка\""_s);
    // Loading with the quoted name finds the unquoted file; the empty measure takes the one
    // portion, 2 × 20 = 40.
    QCOMPARE(m.grams(QString(), 2).value_or(-1), 40.0);
}

void TestMeasures::lastPortionRemovesTheFile()
{
    TempData data;
    QVERIFY(savePortions(data.folder(), u"сыр"_s, {{u"ломтик"_s, u"15"_s}}));
    // Saving an empty list deletes the file rather than leaving it empty, and the call still
    // reports success.
    QVERIFY(savePortions(data.folder(), u"сыр"_s, {}));
    QVERIFY(!QFileInfo::exists(data.path(u"porcii/сыр.csv"_s)));
    QVERIFY(portionProductNames(data.folder()).isEmpty());
}

void TestMeasures::unsafeNamesHaveNoPortionFile()
{
    for (const QString& name : {u".."_s, u"\"\""_s, u"a/b"_s, u"..\\x"_s, QString()})
        QVERIFY2(portionFilePath(u"/d/"_s, name).isEmpty(), qPrintable(name));
    TempData data;
    // savePortions reports success for such a name, and no x.csv appears in the data folder.
    QVERIFY(savePortions(data.folder(), u"../x"_s, {{u"a"_s, u"1"_s}}));
    QVERIFY(!QFileInfo::exists(data.path(u"x.csv"_s)));
}

void TestMeasures::countOfZeroBecomesOne()
{
    // A zero or blank count becomes 1, and other counts are trimmed.
    QCOMPARE(measureCount(u"0"_s), u"1"_s);
    QCOMPARE(measureCount(u" "_s), u"1"_s);
    QCOMPARE(measureCount(u" 3 "_s), u"3"_s);
}

void TestMeasures::portionLinesTheWindowDropsAreKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names"); // the portions shown
    QTest::addColumn<int>("dropped");
    QTest::addColumn<QByteArray>("lost"); // text the window's save leaves out

    // A blank portion name drops the line, and its ";30" must not reach the saved file.
    QTest::newRow("a portion without a name")
        << QByteArray(" ;30\r\nломтик;20\r\n") << QStringList{u"ломтик"_s} << 1 << QByteArray(";30");
    QTest::newRow("more after the weight")
        << QByteArray("ломтик;20;тонкий\r\nкубик;10\r\n") << QStringList{u"ломтик"_s, u"кубик"_s} << 1
        << QByteArray("тонкий");
    // A weight that is not a number is kept as text and written back as it was.
    QTest::newRow("nothing lost") << encodeLines({u"ломтик;немного"_s, u"кубик;10"_s})
                                  << QStringList{u"ломтик"_s, u"кубик"_s} << 0 << QByteArray();
}

// The portions window saves the product's file from its grid: lines the grid cannot hold are
// kept with the whole file beside it, and the user is told once.
void TestMeasures::portionLinesTheWindowDropsAreKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(int, dropped);
    QFETCH(QByteArray, lost);
    TempData data;
    FakePrompts prompts;
    // The fixed time makes the name of the set-aside copy known in advance.
    const SetAsideTo aside{&prompts, QDateTime(QDate(2026, 12, 12), QTime(20, 15))};
    data.put(u"porcii/Сыр.csv"_s, bytes);
    PortionEditor e;
    e.chooseProduct(data.folder(), u"Сыр"_s, &aside);
    QStringList shown;
    for (const Measure& m : e.productPortions())
        shown.append(m.name);
    QCOMPARE(shown, names);

    const QStringList copies =
        QDir(data.path(u"porcii"_s)).entryList({u"Сыр.csv.*"_s}, QDir::Files | QDir::Hidden);
    if (dropped == 0) {
        QCOMPARE(copies, QStringList());
        QCOMPARE(prompts.calls.size(), 0);
    } else {
        // One copy keeps the original bytes unchanged, and one error prompt gives the number of
        // dropped lines.
        QCOMPARE(copies, QStringList{u"Сыр.csv.unreadable-20261212-201500"_s});
        QCOMPARE(data.bytes(u"porcii/"_s + copies.first()), bytes);
        const QStringList errors = prompts.texts(u"error"_s);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(u"строк: %1"_s.arg(dropped)), qPrintable(errors.first()));
    }
    // Choosing the product again tells nothing new.
    e.chooseProduct(data.folder(), u"Сыр"_s, &aside);
    // The prompt count stays where it was, so a product with dropped lines warns only once.
    QCOMPARE(prompts.calls.size(), dropped == 0 ? 0 : 1);

    // Without drops the save writes the original bytes back, a weight that is not a number
    // included; with drops only the absence of the lost text is checked.
    QVERIFY(e.save(data.folder(), nullptr, nullptr));
    if (dropped == 0)
        QCOMPARE(data.bytes(u"porcii/Сыр.csv"_s), bytes);
    else
        QVERIFY(!data.bytes(u"porcii/Сыр.csv"_s).contains(lost));
}

KK_TEST(TestMeasures)
#include "tst_measures.moc"
