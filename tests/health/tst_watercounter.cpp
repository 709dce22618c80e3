#include "diary/diaryfixture.h"
#include "health/watercounter.h"
#include "health/waterlog.h"

#include "support/testregistry.h"

#include <QTest>

using namespace kk;
using namespace kk::test;

namespace {

const QDate kDay(2026, 12, 12);

QStringList waterRows(const OpenDay& day)
{
    QStringList out;
    for (int r = 1; r < day.water.rowCount(); ++r)
        out.append(day.water.at(r, DayWaterCol::Time) + QLatin1Char(';') + day.water.at(r, DayWaterCol::Ml));
    return out;
}

} // namespace

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(WaterAmount)

class TestWaterCounter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quickAmounts_data()
    {
        QTest::addColumn<WaterAmount>("which");
        QTest::addColumn<std::optional<double>>("value");
        QTest::addColumn<std::optional<int>>("ml");
        QTest::newRow("glass") << WaterAmount::Glass << std::optional<double>(200) << std::optional<int>(200);
        QTest::newRow("empty glass does nothing")
            << WaterAmount::Glass << std::optional<double>() << std::optional<int>();
        QTest::newRow("empty half glass logs 0")
            << WaterAmount::HalfGlass << std::optional<double>() << std::optional<int>(0);
        QTest::newRow("empty custom logs 0")
            << WaterAmount::Custom << std::optional<double>() << std::optional<int>(0);
        QTest::newRow("100,5 to even")
            << WaterAmount::HalfGlass << std::optional<double>(100.5) << std::optional<int>(100);
        QTest::newRow("101,5 to even")
            << WaterAmount::HalfGlass << std::optional<double>(101.5) << std::optional<int>(102);
        QTest::newRow("negative custom")
            << WaterAmount::Custom << std::optional<double>(-150) << std::optional<int>(-150);
    }
    void quickAmounts()
    {
        QFETCH(WaterAmount, which);
        QFETCH(std::optional<double>, value);
        QFETCH(std::optional<int>, ml);
        QCOMPARE(quickAmount(which, value), ml);
    }

    void twoGlassesAtTheSameMinute()
    {
        DiaryFixture fx;
        fx.clock.current = QDateTime(kDay, QTime(8, 5));
        fx.open(kDay);
        drinkWater(fx.day, fx.env, QStringLiteral("08:05"), 200);
        drinkWater(fx.day, fx.env, QStringLiteral("08:05"), 200);
        QCOMPARE(waterRows(fx.day), (QStringList{QStringLiteral("08:05;200"), QStringLiteral("08:05;200")}));
        QCOMPARE(fx.day.waterMl, 400);
        QCOMPARE(waterText(fx.day.waterMl, 1680), QString::fromUtf8("Вода: 400 мл.\nЛимит: 1680"));
        const QByteArray file = fx.data.bytes(fx.session.profile + QStringLiteral("/12.12.2026.txt"));
        QVERIFY2(file.contains("3%%\r\n0\r\n400\r\n"), file.constData());
        QVERIFY2(file.contains("5%%\r\n08:05;200;\r\n08:05;200;\r\n6%%"), file.constData());

        drinkWater(fx.day, fx.env, QStringLiteral("09:00"), -150);
        QCOMPARE(fx.day.waterMl, 250);
        QCOMPARE(waterRows(fx.day).last(), QStringLiteral("09:00;-150"));
    }

    void deleteTakesTheDiaryEntriesOfItsTime_data()
    {
        QTest::addColumn<QString>("diaryTime");
        QTest::addColumn<QStringList>("namesLeft");
        QTest::newRow("same time") << QStringLiteral("08:30") << L({"Овсянка"});
        QTest::newRow("other time") << QStringLiteral("09:30") << L({"Вода", "Овсянка"});
    }
    void deleteTakesTheDiaryEntriesOfItsTime()
    {
        QFETCH(QString, diaryTime);
        QFETCH(QStringList, namesLeft);
        DiaryFixture fx;
        fx.open(kDay);
        fx.day.sg.truncate(1);
        fx.day.sg.appendRow(entry("08:00", "Овсянка", "200", "6", "3", "30", "170"));
        fx.day.sg.appendRow(entry(diaryTime, "Вода", "250", "0", "0", "0", "0"));
        drinkWater(fx.day, fx.env, QStringLiteral("08:30"), 250);
        drinkWater(fx.day, fx.env, QStringLiteral("10:00"), 100);
        QCOMPARE(waterDeleteQuestion(fx.day, 1), QString::fromUtf8("Удалить 250 мл. воды?"));
        QVERIFY(deleteWaterRow(fx.day, fx.env, 1));
        QCOMPARE(fx.column(1), namesLeft);
        QCOMPARE(waterRows(fx.day), QStringList{QStringLiteral("10:00;100")});
        QCOMPARE(fx.day.waterMl, 100);
        QCOMPARE(fx.day.summary.sums.kcal, 170.0);
        const QByteArray file = fx.data.bytes(fx.session.profile + QStringLiteral("/12.12.2026.txt"));
        QCOMPARE(file.contains(QString::fromUtf8("Вода;250").toUtf8()), namesLeft.size() == 2);
        QVERIFY(file.contains("5%%\r\n10:00;100;\r\n6%%"));
    }

    void deleteRefusesRowsWithoutTime()
    {
        DiaryFixture fx;
        fx.open(kDay);
        QVERIFY(waterDeleteQuestion(fx.day, 1).isEmpty());
        QVERIFY(!deleteWaterRow(fx.day, fx.env, 1));
        QVERIFY(!deleteWaterRow(fx.day, fx.env, 7));
        QCOMPARE(fx.day.water.rowCount(), 2);
    }

    void deleteOfAnUnreadableVolume()
    {
        DiaryFixture fx;
        fx.open(kDay);
        drinkWater(fx.day, fx.env, QStringLiteral("08:00"), 300);
        fx.day.water.appendRow({QStringLiteral("09:00"), QStringLiteral("abc")});
        QVERIFY(deleteWaterRow(fx.day, fx.env, 2));
        QCOMPARE(fx.day.waterMl, 300);
        QCOMPARE(waterRows(fx.day), QStringList{QStringLiteral("08:00;300")});
    }

    void resetKeepsOneEmptyRow_data()
    {
        QTest::addColumn<int>("entries");
        QTest::newRow("empty log") << 0;
        QTest::newRow("three entries") << 3;
    }
    void resetKeepsOneEmptyRow()
    {
        QFETCH(int, entries);
        DiaryFixture fx;
        fx.open(kDay);
        for (int i = 0; i < entries; ++i)
            drinkWater(fx.day, fx.env, QStringLiteral("08:0") + QString::number(i), 200);
        resetWater(fx.day, fx.env);
        QCOMPARE(waterRows(fx.day), QStringList{QStringLiteral(";")});
        QCOMPARE(fx.day.waterMl, 0);
        const QByteArray file = fx.data.bytes(fx.session.profile + QStringLiteral("/12.12.2026.txt"));
        QVERIFY(file.contains("3%%\r\n0\r\n0\r\n4%%\r\n5%%\r\n6%%"));
    }
};

KK_TEST(TestWaterCounter)
#include "tst_watercounter.moc"
