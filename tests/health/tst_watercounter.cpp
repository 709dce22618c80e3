/*
 * Tests quickAmount, which turns a water button and an optional typed amount into the whole
 * millilitres to log, or into nothing. The amount is rounded half to even and stays negative if
 * typed so. An empty amount logs nothing for a glass but 0 for a half glass or a custom entry.
 */
#include "health/watercounter.h"

#include "support/testregistry.h"

#include <QTest>

using namespace kk;

// These declarations let QTest::addColumn and QFETCH carry the optional and enum types.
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
        // Halves go to the even neighbour: 100.5 becomes 100 and 101.5 becomes 102.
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
};

KK_TEST(TestWaterCounter)
#include "tst_watercounter.moc"
