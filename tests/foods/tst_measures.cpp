#include "foods/measures.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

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
};

void TestMeasures::grams_data()
{
    QTest::addColumn<QString>("measure");
    QTest::addColumn<double>("count");
    QTest::addColumn<double>("grams"); // -1: none
    QTest::newRow("product portion overrides a general one") << u"стакан"_s << 2.0 << 400.0;
    QTest::newRow("general measure") << u"ложка"_s << 3.0 << 45.0;
    QTest::newRow("no name: first portion") << QString() << 3.0 << 90.0;
    QTest::newRow("name is trimmed") << u" ложка "_s << 1.0 << 15.0;
    QTest::newRow("unknown name") << u"кружка"_s << 1.0 << -1.0;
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
    QVERIFY(QFileInfo::exists(data.path(u"porcii/Конфеты Мишка.csv"_s)));
    QCOMPARE(portionProductNames(data.folder()), QStringList{u"Конфеты Мишка"_s});
    Measures m;
    m.load(data.folder(), u"Конфеты \"Мишка\""_s);
    QCOMPARE(m.grams(QString(), 2).value_or(-1), 40.0);
}

void TestMeasures::lastPortionRemovesTheFile()
{
    TempData data;
    QVERIFY(savePortions(data.folder(), u"сыр"_s, {{u"ломтик"_s, u"15"_s}}));
    QVERIFY(savePortions(data.folder(), u"сыр"_s, {}));
    QVERIFY(!QFileInfo::exists(data.path(u"porcii/сыр.csv"_s)));
    QVERIFY(portionProductNames(data.folder()).isEmpty());
}

void TestMeasures::unsafeNamesHaveNoPortionFile()
{
    for (const QString& name : {u".."_s, u"\"\""_s, u"a/b"_s, u"..\\x"_s, QString()})
        QVERIFY2(portionFilePath(u"/d/"_s, name).isEmpty(), qPrintable(name));
    TempData data;
    QVERIFY(savePortions(data.folder(), u"../x"_s, {{u"a"_s, u"1"_s}}));
    QVERIFY(!QFileInfo::exists(data.path(u"x.csv"_s)));
}

void TestMeasures::countOfZeroBecomesOne()
{
    QCOMPARE(measureCount(u"0"_s), u"1"_s);
    QCOMPARE(measureCount(u" "_s), u"1"_s);
    QCOMPARE(measureCount(u" 3 "_s), u"3"_s);
}

KK_TEST(TestMeasures)
#include "tst_measures.moc"
