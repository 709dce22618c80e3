/*
 * Checks how a profile's calorie limit, water norm and protein/fat/carbs grams are worked out and
 * kept. `recalculateProfile` may rewrite the limit and water fields of a `ProfileSettings` in
 * place and returns a `ProfileUpdate` whose optional `limit`, `water` and `norms` parts are set
 * only for what changed. A weekday plan can override the norms for a date, either as a read-only
 * view through `normsForDate` or written into the settings through `applyWeekdayPlan`.
 * `readSettingsLines` reads the settings file's lines back with each value held to its range. Most
 * cases start from `man80`, change a field or two and compare `normsText(profileNorms(s))`, a
 * one-line "weight kg, limit kcal, protein/fat/carbs g, water ml" summary.
 */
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
    // The limit number and its text are both set so they agree. The custom grams fit the limit:
    // 75·4 + 50·9 + 188·4 = 300 + 450 + 752 = 1502 kcal. These grams are what the summary shows
    // while the typed limit is kept.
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
    // Each line is one weekday from Monday on. The weekdayPlanOfDate rows show the first three
    // fields become protein/fat/carbs and the fourth the limit. Tuesday's fourth field is empty,
    // so its row is not applied.
    plan.readLines({QStringLiteral("100;50;200;1695"), QStringLiteral("90;60;180;")});
    return plan;
}

// 14 December 2026 falls on a Monday, so this date picks the plan's first row and the next date
// picks the second.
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
        // With `newProfile` set, the typed 1500 kcal and 2000 ml are replaced by the recommended
        // values. `dayKcal` and `dayWater` are what the day already holds, and they end up as the
        // gauge progress and in the water hint.
        ctx.newProfile = true;
        ctx.dayKcal = 500;
        ctx.dayWater = 250;
        const ProfileUpdate u = recalculateProfile(s, ctx);
        QCOMPARE(s.limitText, QStringLiteral("1710"));
        QCOMPARE(s.limit, 1710);
        // 1710 kcal by 20/30/50: 85.5 g of protein rounds to the even 86.
        QCOMPARE(normsText(profileNorms(s)), QStringLiteral("80 kg, 1710 kcal, 86/57/214 g, 1680 ml"));
        // The recommended water here is 1680 ml for 80 kg, and typedLimitSurvivesWeightChange
        // gives 1890 ml for 90 kg: 21 ml per kg in both.
        QCOMPARE(s.waterNormText, QStringLiteral("1680"));
        // All three optional parts are present because the limit, the water and the norms all
        // changed.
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
        // Without `newProfile` a weight change only refreshes the recommendations shown in
        // `u.profile`. The stored limit and water stay as typed, so `u.limit` and `u.water` stay
        // empty.
        const ProfileUpdate u = recalculateProfile(s, ProfileContext());
        QCOMPARE(u.profile.recommendedLimitText, QStringLiteral("1806 ккал"));
        QCOMPARE(u.profile.waterNormText, QStringLiteral("1890 мл"));
        QVERIFY(!u.limit && !u.water);
        QCOMPARE(s.limitText, QStringLiteral("1500"));
        QCOMPARE(s.waterNormText, QStringLiteral("2000"));
        // Norms are still produced, and they keep the custom 50 g of fat that belongs to the typed
        // 1500 kcal.
        QCOMPARE(u.norms->fat, QStringLiteral("50"));
    }

    void autoLimitEndsManualNorms()
    {
        ProfileSettings s = man80();
        // `autoLimit` replaces the typed limit with the recommended 1710 kcal. The norms then come
        // from the 20/30/50 split, not from the custom grams, so `customProtein` of 1 no longer
        // shows. Water stays 2000 because `autoWater` is off.
        s.customNorms = true;
        s.customProtein = 1;
        s.autoLimit = true;
        recalculateProfile(s, ProfileContext());
        QCOMPARE(normsText(profileNorms(s)), QStringLiteral("80 kg, 1710 kcal, 86/57/214 g, 2000 ml"));
    }

    void resetStateKeepsNorms()
    {
        ProfileSettings s = man80();
        // "18o" carries a letter o, so the height cannot be read. This holds even with `autoLimit`
        // and `autoWater` on: the result is the error text with no parts, and the settings compare
        // equal to the copy taken before.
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
        // The text for dates where no plan row applies: `man80`'s own limit, custom grams and
        // water.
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
        // `normsForDate` shows the plan row for the date only when `weekdayNorms` is on and the
        // row is complete. Otherwise it shows the profile's own norms.
        QCOMPARE(normsText(normsForDate(s, plan, date)), norms);

        // `applyWeekdayPlan` returns a value only when it wrote the row into `s`. In the other
        // rows `s` keeps `man80`'s values, so `profileNorms` gives the kept text.
        const auto u = applyWeekdayPlan(s, plan, date, ProfileContext());
        QCOMPARE(u.has_value(), applied);
        QCOMPARE(normsText(profileNorms(s)), norms);
        if (applied) {
            QCOMPARE(s.limitText, QStringLiteral("1695"));
            // The applied result nests two updates, one reached through `limit` and one through
            // `profile`. Both carry the Monday row's grams.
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
        // Called only for its result. The comparison after it shows nothing was written into `s`.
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
        // The expected weights show the accepted range is 20 to 500 kg, both ends included, with a
        // comma decimal. Everything else reads as 0: below 20 ("19,9"), above 500 ("501"),
        // negative, empty, unparseable ("8o") or too long to fit (20 digits).
        QTest::newRow("typed") << "80,5" << 80.5;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("exactly 0") << "0" << 0.0;
        QTest::newRow("zero with decimals") << "0,0" << 0.0;
        QTest::newRow("negative") << "-80" << 0.0;
        QTest::newRow("below 20") << "19,9" << 0.0;
        QTest::newRow("20") << "20" << 20.0;
        QTest::newRow("500") << "500" << 500.0;
        QTest::newRow("20 digits") << "12345678901234567890" << 0.0;
        QTest::newRow("not a number") << "8o" << 0.0;
        QTest::newRow("over 500") << "501" << 0.0;
    }
    void currentWeight()
    {
        QFETCH(QString, weight);
        QFETCH(double, kg);
        // A default profile with only the weight set, so nothing but the weight text decides
        // `profileNorms(s).weight`.
        ProfileSettings s;
        s.weight = weight;
        QCOMPARE(profileNorms(s).weight, kg);
    }

    // A line of "settings.ini" read back: what the profile then keeps (written back as it is
    // kept) and the number the program counts with.
    void settingsLinesKeepTheirRange_data()
    {
        // The line index picks the settings field: 2 height, 3 weight, 4 limit, 7 age, 14 water,
        // 27 goal weight, 38 waist, 39 neck, 40 hips.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<double>("used"); // weight kg, limit kcal or water ml; -1: not a counted line
        const QString digits20 = QStringLiteral("12345678901234567890");
        const QString digits14 = QStringLiteral("12345678901234");
        QTest::newRow("weight") << 3 << "80,5"
                                << "80,5" << 80.5;
        // Invalid weights are kept as an empty line and counted as 0.
        QTest::newRow("weight 0") << 3 << "0"
                                  << "" << 0.0;
        QTest::newRow("weight negative") << 3 << "-70"
                                         << "" << 0.0;
        QTest::newRow("weight 20 digits") << 3 << digits20 << "" << 0.0;
        QTest::newRow("weight below 20") << 3 << "19"
                                         << "" << 0.0;
        QTest::newRow("weight over 500") << 3 << "501"
                                         << "" << 0.0;
        QTest::newRow("weight letters") << 3 << "восемьдесят"
                                        << "" << 0.0;
        QTest::newRow("height") << 2 << "180"
                                << "180" << -1.0;
        QTest::newRow("height 0") << 2 << "0"
                                  << "" << -1.0;
        QTest::newRow("height 14 digits") << 2 << digits14 << "" << -1.0;
        QTest::newRow("height decimal") << 2 << "180,5"
                                        << "" << -1.0;
        QTest::newRow("age") << 7 << "30"
                             << "30" << -1.0;
        QTest::newRow("age 0") << 7 << "0"
                               << "" << -1.0;
        QTest::newRow("age negative") << 7 << "-30"
                                      << "" << -1.0;
        QTest::newRow("age over 120") << 7 << "121"
                                      << "" << -1.0;
        QTest::newRow("goal weight") << 27 << "65"
                                     << "65" << -1.0;
        QTest::newRow("goal weight 0") << 27 << "0"
                                       << "" << -1.0;
        QTest::newRow("goal weight 20 digits") << 27 << digits20 << "" << -1.0;
        QTest::newRow("waist") << 38 << "85,5"
                               << "85,5" << -1.0;
        QTest::newRow("waist 0") << 38 << "0"
                                 << "" << -1.0;
        QTest::newRow("neck below 15") << 39 << "5"
                                       << "" << -1.0;
        // Hips differ from the other body measures: any invalid or empty hips text is kept as "0"
        // rather than emptied.
        QTest::newRow("hips 0 of a man") << 40 << "0"
                                         << "0" << -1.0;
        QTest::newRow("hips empty") << 40 << ""
                                    << "0" << -1.0;
        QTest::newRow("hips negative") << 40 << "-95"
                                       << "0" << -1.0;
        QTest::newRow("hips 20 digits") << 40 << digits20 << "0" << -1.0;
        QTest::newRow("limit") << 4 << "1800"
                               << "1800" << 1800.0;
        // An empty limit stays empty and counts as 0. An invalid one ("0", negative, 14 or 20
        // digits) is replaced by "1500" and counted as 1500.
        QTest::newRow("limit empty is no limit") << 4 << ""
                                                 << "" << 0.0;
        QTest::newRow("limit 0") << 4 << "0"
                                 << "1500" << 1500.0;
        QTest::newRow("limit negative") << 4 << "-1800"
                                        << "1500" << 1500.0;
        QTest::newRow("limit 20 digits") << 4 << digits20 << "1500" << 1500.0;
        QTest::newRow("limit 14 digits") << 4 << digits14 << "1500" << 1500.0;
        QTest::newRow("water") << 14 << "2000"
                               << "2000" << 2000.0;
        // An invalid water line, including a bare ";", is kept empty, yet `profileNorms` counts it
        // as 1499 in every row here.
        QTest::newRow("water 0") << 14 << "0"
                                 << "" << 1499.0;
        QTest::newRow("water negative") << 14 << "-2000"
                                        << "" << 1499.0;
        QTest::newRow("water 20 digits") << 14 << digits20 << "" << 1499.0;
        QTest::newRow("water semicolon") << 14 << ";"
                                         << "" << 1499.0;
    }
    void settingsLinesKeepTheirRange()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QFETCH(double, used);
        // Starting from a default profile's own lines keeps every other line valid, so only the
        // replaced line can differ. The whole read must still succeed even when that line's value
        // is thrown away.
        QStringList lines = ProfileSettings().toLines();
        lines[line] = text;
        ProfileSettings s;
        QVERIFY(readSettingsLines(lines, s, false).read);
        // Writing the read profile back shows the value as it is now kept, after any emptying or
        // replacement.
        QCOMPARE(s.toLines().at(line), kept);
        const ProfileNorms n = profileNorms(s);
        // Only the weight, limit and water lines have a counted value. Rows with -1 skip this
        // check.
        if (line == 3)
            QCOMPARE(n.weight, used);
        else if (line == 4)
            QCOMPARE(n.limit, used);
        else if (line == 14)
            QCOMPARE(double(n.waterNorm), used);
    }
};

// Registers the class with the test runner. The moc include after it is needed because a
// `Q_OBJECT` class is declared in this .cpp file.
KK_TEST(TestProfileNorms)
#include "tst_profilenorms.moc"
