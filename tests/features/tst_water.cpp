// The water counter's owner: drinking, deleting a log row with the diary's water of its
// time, resetting; what the day file then holds and that the day announced each change once.
#include "dayfixture.h"
#include "features/water.h"
#include "support/testregistry.h"

#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

// Registered so that the optional amount and the amount kind can serve as data columns.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(WaterAmount)

namespace {

// deleteRow expects the diary's kcal to be 170 afterwards, the value this entry carries, so water
// rows must add nothing to it.
const QString kBreakfast = u"Овсянка;200;6;3;30;170;;2,5;55;08:00;;;;;;;;"_s;

// Builds a diary line named Вода with the volume in the second field and the time in the tenth;
// deleteRow matches such a line to a log row by that time.
QString diaryWater(const QString& time, int ml)
{
    return u"Вода;"_s + QString::number(ml) + u";0;0;0;0;;0;;"_s + time + u";;;;;;;;"_s;
}

// Which Water operation nothingWithoutAnOpenDay runs in each row.
enum class WaterOp { Drink, Delete, Reset };

} // namespace

Q_DECLARE_METATYPE(WaterOp)

class TestWater : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Columns: the log and total before, the amount kind and typed value, then the expected log,
    // total and refusal text; a row whose log stays unchanged expects the call to fail.
    void drink_data()
    {
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("total");
        QTest::addColumn<WaterAmount>("which");
        QTest::addColumn<std::optional<double>>("value");
        QTest::addColumn<QStringList>("logAfter");
        QTest::addColumn<int>("totalAfter");
        QTest::addColumn<QString>("refusal");
        const QStringList none;
        const QStringList one{u"07:30;200;"_s};
        // Every new entry is stamped 08:05, the fixture's current time.
        QTest::newRow("glass on an empty day")
            << none << 0 << WaterAmount::Glass << std::optional<double>(200) << QStringList{u"08:05;200;"_s}
            << 200 << QString();
        QTest::newRow("two at the same minute")
            << QStringList{u"08:05;200;"_s} << 200 << WaterAmount::Glass << std::optional<double>(200)
            << QStringList{u"08:05;200;"_s, u"08:05;200;"_s} << 400 << QString();
        QTest::newRow("negative custom") << one << 200 << WaterAmount::Custom << std::optional<double>(-150)
                                         << QStringList{u"07:30;200;"_s, u"08:05;-150;"_s} << 50 << QString();
        // An empty value for a half glass logs 0 ml, while the same empty value for a glass logs
        // nothing.
        QTest::newRow("empty half glass logs 0")
            << one << 200 << WaterAmount::HalfGlass << std::optional<double>()
            << QStringList{u"07:30;200;"_s, u"08:05;0;"_s} << 200 << QString();
        QTest::newRow("empty glass does nothing")
            << one << 200 << WaterAmount::Glass << std::optional<double>() << one << 200 << QString();
        // Values beyond 10000 ml in either direction get the same refusal: 10001 and −1e12 both
        // leave the log unchanged, while −150 is accepted.
        QTest::newRow("more than a drink")
            << one << 200 << WaterAmount::Custom << std::optional<double>(10001) << one << 200
            << u"Укажите не больше 10000 мл."_s;
        QTest::newRow("far below") << one << 200 << WaterAmount::Custom << std::optional<double>(-1e12) << one
                                   << 200 << u"Укажите не больше 10000 мл."_s;
    }
    void drink()
    {
        QFETCH(QStringList, log);
        QFETCH(int, total);
        QFETCH(WaterAmount, which);
        QFETCH(std::optional<double>, value);
        QFETCH(QStringList, logAfter);
        QFETCH(int, totalAfter);
        QFETCH(QString, refusal);
        DayFixture fx({kBreakfast}, {}, total, log);
        // Both the expected success and the single edit signal follow from whether the log
        // changes.
        const bool changes = logAfter != log;
        const OpResult r = fx.ws.water().drinkQuick(which, value);
        QCOMPARE(r.ok, changes);
        QCOMPARE(r.message, refusal);
        QCOMPARE(fx.edited->count(), changes ? 1 : 0);
        QCOMPARE(fx.waterLines(), logAfter);
        QCOMPARE(fx.waterTotal(), QString::number(totalAfter));
        QCOMPARE(fx.ws.water().totalMl(), totalAfter);
        // The panel text shows the new total and a limit of 2000.
        QCOMPARE(fx.ws.water().panelText(),
                 u"Вода: "_s + QString::number(totalAfter) + u" мл.\nЛимит: 2000"_s);
        QCOMPARE(fx.foodNames(), QStringList{u"Овсянка"_s}); // the counter's water is not food
    }

    // Columns: the diary entries, the log, the row to delete and the expected question, then the
    // diary names, log and total afterwards; an empty question means nothing is deleted.
    void deleteRow_data()
    {
        QTest::addColumn<QStringList>("food");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("foodAfter");
        QTest::addColumn<QStringList>("logAfter");
        QTest::addColumn<int>("totalAfter");
        const QStringList log{u"08:30;250;"_s, u"10:00;100;"_s};
        QTest::newRow("diary water of the same time goes too")
            << QStringList{kBreakfast, diaryWater(u"08:30"_s, 250)} << log << 1 << u"Удалить 250 мл. воды?"_s
            << QStringList{u"Овсянка"_s} << QStringList{u"10:00;100;"_s} << 100;
        QTest::newRow("diary water of another time stays")
            << QStringList{kBreakfast, diaryWater(u"09:30"_s, 250)} << log << 1 << u"Удалить 250 мл. воды?"_s
            << QStringList{u"Вода"_s, u"Овсянка"_s} << QStringList{u"10:00;100;"_s} << 100;
        QTest::newRow("the last row") << QStringList{kBreakfast} << log << 2 << u"Удалить 100 мл. воды?"_s
                                      << QStringList{u"Овсянка"_s} << QStringList{u"08:30;250;"_s} << 250;
        // The unreadable volume counts as 0, so deleting it leaves the total at 350 instead of
        // subtracting anything.
        QTest::newRow("an unreadable volume counts 0")
            << QStringList{kBreakfast} << QStringList{u"08:00;300;"_s, u"09:00;abc;"_s} << 2
            << u"Удалить abc мл. воды?"_s << QStringList{u"Овсянка"_s} << QStringList{u"08:00;300;"_s} << 350;
        // An empty log still shows one empty row; deleting that row asks nothing and changes
        // nothing.
        QTest::newRow("the empty row of an empty log")
            << QStringList{kBreakfast} << QStringList() << 1 << QString() << QStringList{u"Овсянка"_s}
            << QStringList() << 350;
        QTest::newRow("beyond the log")
            << QStringList{kBreakfast} << log << 7 << QString() << QStringList{u"Овсянка"_s} << log << 350;
        // Row 0 is the log's header.
        QTest::newRow("the header") << QStringList{kBreakfast} << log << 0 << QString()
                                    << QStringList{u"Овсянка"_s} << log << 350;
    }
    void deleteRow()
    {
        QFETCH(QStringList, food);
        QFETCH(QStringList, log);
        QFETCH(int, row);
        QFETCH(QString, question);
        QFETCH(QStringList, foodAfter);
        QFETCH(QStringList, logAfter);
        QFETCH(int, totalAfter);
        // Every row starts from a stored total of 350, so the total after is 350 minus the deleted
        // volume, for example 350 − 250 = 100.
        DayFixture fx(food, {}, 350, log);
        QCOMPARE(fx.ws.water().deleteQuestion(row), question);
        const OpResult r = fx.ws.water().deleteRow(row);
        QCOMPARE(r.ok, !question.isEmpty());
        QCOMPARE(fx.edited->count(), question.isEmpty() ? 0 : 1);
        QCOMPARE(fx.foodNames(), foodAfter);
        QCOMPARE(fx.waterLines(), logAfter);
        QCOMPARE(fx.waterTotal(), QString::number(totalAfter));
        // The diary's totals were recalculated with what is left.
        QCOMPARE(fx.ws.dayDiary().kcal(), 170.0);
    }

    // Reset clears the log and sets the total to 0 even when the log is already empty, and it
    // still announces one edit.
    void reset_data()
    {
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("total");
        QTest::newRow("empty log") << QStringList() << 0;
        QTest::newRow("three entries")
            << QStringList{u"08:00;200;"_s, u"08:01;200;"_s, u"08:02;200;"_s} << 600;
    }
    void reset()
    {
        QFETCH(QStringList, log);
        QFETCH(int, total);
        DayFixture fx({diaryWater(u"08:00"_s, 200)}, {}, total, log);
        QVERIFY(fx.ws.water().reset().ok);
        QCOMPARE(fx.edited->count(), 1);
        QCOMPARE(fx.waterLines(), QStringList());
        QCOMPARE(fx.waterTotal(), u"0"_s);
        QCOMPARE(fx.ws.water().log().rowCount(), 2);      // one empty row
        QCOMPARE(fx.foodNames(), QStringList{u"Вода"_s}); // the diary keeps its entries
    }

    void nothingWithoutAnOpenDay_data()
    {
        QTest::addColumn<WaterOp>("op");
        QTest::newRow("drink") << WaterOp::Drink;
        QTest::newRow("delete") << WaterOp::Delete;
        QTest::newRow("reset") << WaterOp::Reset;
    }
    void nothingWithoutAnOpenDay()
    {
        QFETCH(WaterOp, op);
        DayFixture fx({}, {}, 200, {u"08:00;200;"_s});
        const QByteArray before = fx.data.bytes(u"Анна/12.12.2026.txt"_s);
        // Clearing the session's day path leaves no open day; each operation must then fail with
        // no edit, keep the total and leave the stored file unchanged byte for byte.
        fx.session.dayPath.clear();
        Water& water = fx.ws.water();
        const OpResult r = op == WaterOp::Drink    ? water.drink(200)
                           : op == WaterOp::Delete ? water.deleteRow(1)
                                                   : water.reset();
        QVERIFY(!r.ok);
        QCOMPARE(fx.edited->count(), 0);
        QCOMPARE(water.totalMl(), 200);
        QCOMPARE(fx.data.bytes(u"Анна/12.12.2026.txt"_s), before);
    }
};

KK_TEST(TestWater)
#include "tst_water.moc"
