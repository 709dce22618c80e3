#include "health/profilenorms.h"

#include "core/profilesettings.h"
#include "support/normstext.h"
#include "support/testregistry.h"

#include <QTest>

using namespace kk;
using namespace kk::test;

namespace {

// The 80 kg man of the worked example with limit 1500 and the grams its shares give (4/9/4).
ProfileSettings man80()
{
    ProfileSettings s;
    s.sexIndex = 0;
    s.age = QStringLiteral("30");
    s.height = QStringLiteral("180");
    s.weight = QStringLiteral("80");
    s.activityIndex = 1;
    s.goal = 0;
    s.limitText = QStringLiteral("1500");
    s.limit = 1500;
    s.customProtein = 75;
    s.customFat = 50;
    s.customCarbs = 188;
    s.waterNormText = QStringLiteral("2000");
    s.waterNorm = 2000;
    return s;
}

// Monday complete, Tuesday without a limit, the other days empty.
WeekdayPlan mondayPlan()
{
    WeekdayPlan plan;
    plan.readLines({QStringLiteral("100;50;200;1695"), QStringLiteral("90;60;180;")});
    return plan;
}

const QDate kMonday(2026, 12, 14);
const QDate kTuesday(2026, 12, 15);

} // namespace

class TestProfileNorms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newProfileTakesRecommendedLimitAndWater()
    {
        ProfileSettings s = man80();
        ProfileContext ctx;
        ctx.newProfile = true;
        ctx.dayKcal = 500;
        ctx.dayWater = 250;
        const ProfileUpdate u = recalculateProfile(s, ctx);
        QCOMPARE(s.limitText, QStringLiteral("1710"));
        QCOMPARE(s.limit, 1710);
        // 1710 kcal by 20/30/50: 85.5 g of protein rounds to the even 86.
        QCOMPARE(normsText(profileNorms(s)), QStringLiteral("80 kg, 1710 kcal, 86/57/214 g, 1680 ml"));
        QCOMPARE(s.waterNormText, QStringLiteral("1680"));
        QVERIFY(u.limit && u.water && u.norms);
        QCOMPARE(u.limit->gaugeMaximum, 1710);
        QCOMPARE(u.limit->gaugeProgress, 500);
        QCOMPARE(u.water->hint, QStringLiteral("Вода: 250 мл. \nЛимит: 1680"));
        QCOMPARE(u.norms->protein, QStringLiteral("86"));
        QCOMPARE(u.norms->carbsMax, 214);
    }

    void typedLimitSurvivesWeightChange()
    {
        ProfileSettings s = man80();
        s.weight = QStringLiteral("90");
        const ProfileUpdate u = recalculateProfile(s, ProfileContext());
        QCOMPARE(u.profile.recommendedLimitText, QStringLiteral("1806 ккал"));
        QCOMPARE(u.profile.waterNormText, QStringLiteral("1890 мл"));
        QVERIFY(!u.limit && !u.water);
        QCOMPARE(s.limitText, QStringLiteral("1500"));
        QCOMPARE(s.waterNormText, QStringLiteral("2000"));
        QCOMPARE(u.norms->fat, QStringLiteral("50"));
    }

    void autoLimitEndsManualNorms()
    {
        ProfileSettings s = man80();
        s.customNorms = true;
        s.customProtein = 1;
        s.autoLimit = true;
        recalculateProfile(s, ProfileContext());
        QCOMPARE(normsText(profileNorms(s)), QStringLiteral("80 kg, 1710 kcal, 86/57/214 g, 2000 ml"));
    }

    void resetStateKeepsNorms()
    {
        ProfileSettings s = man80();
        s.height = QStringLiteral("18o");
        s.autoLimit = true;
        s.autoWater = true;
        const ProfileSettings before = s;
        const ProfileUpdate u = recalculateProfile(s, ProfileContext());
        QCOMPARE(u.profile.dailyNormText, QStringLiteral("Ошибка в данных"));
        QVERIFY(!u.limit && !u.water && !u.norms);
        QCOMPARE(s, before);
    }

    void weekdayPlanOfDate_data()
    {
        QTest::addColumn<bool>("planOn");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("norms");
        const QString kept = QStringLiteral("80 kg, 1500 kcal, 75/50/188 g, 2000 ml");
        QTest::newRow("monday row") << true << kMonday << true << "80 kg, 1695 kcal, 100/50/200 g, 2000 ml";
        QTest::newRow("tuesday row lacks the limit") << true << kTuesday << false << kept;
        QTest::newRow("plan off") << false << kMonday << false << kept;
    }
    void weekdayPlanOfDate()
    {
        QFETCH(bool, planOn);
        QFETCH(QDate, date);
        QFETCH(bool, applied);
        QFETCH(QString, norms);
        ProfileSettings s = man80();
        s.weekdayNorms = planOn;
        const WeekdayPlan plan = mondayPlan();
        QCOMPARE(normsText(normsForDate(s, plan, date)), norms);

        const auto u = applyWeekdayPlan(s, plan, date, ProfileContext());
        QCOMPARE(u.has_value(), applied);
        QCOMPARE(normsText(profileNorms(s)), norms);
        if (applied) {
            QCOMPARE(s.limitText, QStringLiteral("1695"));
            QCOMPARE(u->limit.norms->protein, QStringLiteral("100"));
            QCOMPARE(u->profile.profile.outcome, ProfileOutcome::Calculated);
            QCOMPARE(u->profile.norms->carbs, QStringLiteral("200"));
        }
    }

    void normsForDateLeavesTheProfileAlone()
    {
        ProfileSettings s = man80();
        s.weekdayNorms = true;
        const ProfileSettings before = s;
        normsForDate(s, mondayPlan(), kMonday);
        QCOMPARE(s, before);
        // A plan day carries over to a day whose row is incomplete, as the diary shows it.
        applyWeekdayPlan(s, mondayPlan(), kMonday, ProfileContext());
        QCOMPARE(normsText(normsForDate(s, mondayPlan(), kTuesday)),
                 QStringLiteral("80 kg, 1695 kcal, 100/50/200 g, 2000 ml"));
    }

    void currentWeight_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<double>("kg");
        QTest::newRow("typed") << "80,5" << 80.5;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("exactly 0") << "0" << 0.0;
        QTest::newRow("zero with decimals") << "0,0" << 70.0;
        QTest::newRow("not a number") << "8o" << 0.0;
        QTest::newRow("over 500") << "501" << 0.0;
    }
    void currentWeight()
    {
        QFETCH(QString, weight);
        QFETCH(double, kg);
        ProfileSettings s;
        s.weight = weight;
        QCOMPARE(profileNorms(s).weight, kg);
    }
};

KK_TEST(TestProfileNorms)
#include "tst_profilenorms.moc"
