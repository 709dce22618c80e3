/*
 * Tests the custom-norms rules: turning calorie shares and a limit into protein, fat and
 * carbohydrate grams, the balance and kcal labels, the preset list, a calorie limit change, and
 * saving and opening the norms window with its checkboxes. Each test fills ProfileSettings and
 * CustomNormsFields, calls one function, and compares what it changed in the settings, what it
 * returned and, for saves, the chered.ini written under a TempData folder. Grams are passed as
 * "p|f|c" or "p/f/c" text through small helpers. Factors are 4.1/9.3 with rounding off and 4/9
 * with rounding on.
 */
#include "health/calorielimit.h"
#include "health/customnorms.h"
#include "health/nutrientshares.h"
#include "health/weekdayplan.h"

#include "core/profilesettings.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QFileInfo>
#include <QTest>

using namespace kk;
using kk::test::TempData;

namespace {

// Splits at '|'; missing parts come back empty from value(), so "20||50" gives an empty fat share.
Shares sharesOf(const QString& text) // "p|f|c"
{
    const QStringList parts = text.split(QLatin1Char('|'));
    return {parts.value(0), parts.value(1), parts.value(2)};
}

// Uses QString::arg's default number format, so 100.4 stays "100.4" with a point and whole numbers
// show no decimals.
QString gramsText(const GramNorms& g)
{
    return QStringLiteral("%1/%2/%3").arg(g.protein).arg(g.fat).arg(g.carbs);
}

QString gramsText(const ProfileSettings& s)
{
    return gramsText(GramNorms{s.customProtein, s.customFat, s.customCarbs});
}

// Starts from a default ProfileSettings, so fields such as roundEnergyFactors keep their defaults
// unless a test sets them.
ProfileSettings withGrams(double p, double f, double c)
{
    ProfileSettings s;
    s.customProtein = p;
    s.customFat = f;
    s.customCarbs = c;
    return s;
}

// Manual mode with a 1500 limit and 20/30/50 shares, so only the three gram texts differ between
// tests.
CustomNormsFields manualFields(const char* p, const char* f, const char* c)
{
    CustomNormsFields fields;
    fields.manual = true;
    fields.limit = QStringLiteral("1500");
    fields.shares = sharesOf(QStringLiteral("20|30|50"));
    fields.protein = QString::fromLatin1(p);
    fields.fat = QString::fromLatin1(f);
    fields.carbs = QString::fromLatin1(c);
    return fields;
}

} // namespace

class TestCustomNorms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Grams are the kcal share divided by the factor, then rounded. With 4.1/9.3, 20% of 1500 is
    // 300 kcal, and 300/4.1 = 73.2 gives 73; 450/9.3 = 48.4 gives 48; 750/4.1 = 182.9 gives 183.
    // Shares are weights rather than percentages: 1|1|4 sums to 6, so protein gets 250 kcal, or 61
    // g. A comma is the decimal mark. A point, an empty share or a zero sum gives no grams.
    void gramsFromShares_data()
    {
        QTest::addColumn<bool>("rounded");
        QTest::addColumn<QString>("shares");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("grams"); // empty: the norms stay
        QTest::newRow("20/30/50, 4.1/9.3") << false << "20|30|50"
                                           << "1500"
                                           << "73/48/183";
        QTest::newRow("20/30/50, 4/9, 187.5 to 188") << true << "20|30|50"
                                                     << "1500"
                                                     << "75/50/188";
        QTest::newRow("parts 1:1:4") << false << "1|1|4"
                                     << "1500"
                                     << "61/27/244";
        QTest::newRow("percent 16,67/16,67/66,67") << false << "16,67|16,67|66,67"
                                                   << "1500"
                                                   << "61/27/244";
        // Parts sum to 6.4: protein gets 2000 × 1.9 / 6.4 = 593.75 kcal, and /4 = 148.4 gives 148.
        QTest::newRow("decimal parts") << true << "1,9|1,3|3,2"
                                       << "2000"
                                       << "148/45/250";
        QTest::newRow("decimal limit") << true << "20|30|50"
                                       << "1500,6"
                                       << "75/50/188";
        QTest::newRow("empty share") << true << "20||50"
                                     << "1500"
                                     << "";
        QTest::newRow("share with two commas") << true << "1,,2|1|4"
                                               << "1500"
                                               << "";
        QTest::newRow("shares add up to zero") << true << "0|0|0"
                                               << "1500"
                                               << "";
        QTest::newRow("empty limit") << true << "20|30|50"
                                     << ""
                                     << "";
        QTest::newRow("limit with a point") << true << "20|30|50"
                                            << "1500.5"
                                            << "";
    }
    void gramsFromShares()
    {
        QFETCH(bool, rounded);
        QFETCH(QString, shares);
        QFETCH(QString, limit);
        QFETCH(QString, grams);
        const auto g = kk::gramsFromShares(sharesOf(shares), limit, KcalFactors::forRounding(rounded));
        // A missing result compares as the empty string, which matches the rows that expect the
        // norms to stay.
        QCOMPARE(g ? gramsText(*g) : QString(), grams);
    }

    // The balance is each field's kcal as a share of the limit, cut to one decimal. For example,
    // 48 g × 9.3 = 446.4 kcal of 1500 is 29.76%, shown as 29,7%, and 188 × 4 = 752 is 50.13%,
    // shown as 50,1%. In the last row, 10 kcal split 1:1:100 gives 0 g protein and fat, and no
    // balance is set.
    void shareChangeShowsBalance_data()
    {
        QTest::addColumn<bool>("rounded");
        QTest::addColumn<QString>("shares");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("balance"); // empty: Label4 keeps its text
        QTest::newRow("4.1/9.3") << false << "20|30|50"
                                 << "1500"
                                 << "73|48|183"
                                 << "19,9% / 29,7% / 50%";
        QTest::newRow("4/9") << true << "20|30|50"
                             << "1500"
                             << "75|50|188"
                             << "20% / 30% / 50,1%";
        QTest::newRow("a zero norm hides the balance") << true << "1|1|100"
                                                       << "10"
                                                       << "0|0|2"
                                                       << "";
    }
    void shareChangeShowsBalance()
    {
        QFETCH(bool, rounded);
        QFETCH(QString, shares);
        QFETCH(QString, limit);
        QFETCH(QString, fields);
        QFETCH(QString, balance);
        // shareChange must return a value for each of these rows; the fields it fills are the
        // rounded grams.
        const auto r = shareChange(sharesOf(shares), limit, KcalFactors::forRounding(rounded));
        QVERIFY(r);
        QCOMPARE(QStringList({r->protein, r->fat, r->carbs}).join(QLatin1Char('|')), fields);
        QCOMPARE(r->balance.value_or(QString()), balance);
    }

    // Items 0 to 10 hold their shares after column 10 as "p : f : c", and presetShares must return
    // those three numbers. Item 11 has no colons and is checked against 20|30|50 directly. Indices
    // outside 0 to 11 return nothing.
    void presetsSetTheSharesTheirTextsName()
    {
        const QStringList& items = presetItems();
        QCOMPARE(items.size(), 12);
        QCOMPARE(items.at(0), QStringLiteral("16/16/66  1   : 1   : 4"));
        QCOMPARE(items.at(11), QStringLiteral("20/30/50  - для похудения"));
        for (int i = 0; i < 11; ++i) {
            const QStringList named = items.at(i).mid(10).split(QLatin1Char(':'));
            const auto set = presetShares(i);
            QVERIFY(set);
            QCOMPARE(QStringList({set->protein, set->fat, set->carbs}),
                     QStringList({named.at(0).trimmed(), named.at(1).trimmed(), named.at(2).trimmed()}));
        }
        QCOMPARE(presetShares(11), sharesOf(QStringLiteral("20|30|50")));
        QVERIFY(!presetShares(-1) && !presetShares(12));
    }

    // Each kcal label is grams × factor: 100 × 4.1 = 410, 50 × 9.3 = 465 and 200 × 4.1 = 820, for
    // a total of 1695. The hidden total is expected only in rows where protein is the changed
    // field. An empty or unreadable field shows nothing after "=" and adds 0. Decimals are cut, so
    // 10.55 × 4.1 = 43.255 gives 43,2.
    void gramLabels_data()
    {
        QTest::addColumn<bool>("rounded");
        QTest::addColumn<QString>("grams");
        QTest::addColumn<int>("changed");
        QTest::addColumn<QString>("labels"); // label5|label6|label7|label8|hidden total
        const int protein = int(Nutrient::Protein);
        const int fat = int(Nutrient::Fat);
        const int carbs = int(Nutrient::Carbs);
        QTest::newRow("carbohydrates changed")
            << false << "100|50|200" << carbs
            << "x 4,1 = 410 ккал|x 9,3 = 465 ккал|x 4,1 = 820 ккал|Суммарно: 1695 ккал|";
        QTest::newRow("protein changed keeps the hidden total")
            << false << "100|50|200" << protein
            << "x 4,1 = 410 ккал|x 9,3 = 465 ккал|x 4,1 = 820 ккал|Сумарно: 1695 ккал|1695";
        QTest::newRow("empty fat") << false << "100||200" << fat
                                   << "x 4,1 = 410 ккал|x 9,3 = |x 4,1 = 820 ккал|Сумарно: 1230 ккал|";
        QTest::newRow("rounded factors")
            << true << "100|50|200" << carbs
            << "x 4 = 400 ккал|x 9 = 450 ккал|x 4 = 800 ккал|Суммарно: 1650 ккал|";
        QTest::newRow("decimals cut")
            << false << "10,55|0|0" << fat
            << "x 4,1 = 43,2 ккал|x 9,3 = 0 ккал|x 4,1 = 0 ккал|Сумарно: 43,2 ккал|";
        QTest::newRow("unreadable field counts 0")
            << false << "1,,2|0|0" << protein << "x 4,1 = |x 9,3 = 0 ккал|x 4,1 = 0 ккал|Сумарно: 0 ккал|0";
    }
    void gramLabels()
    {
        QFETCH(bool, rounded);
        QFETCH(QString, grams);
        QFETCH(int, changed);
        QFETCH(QString, labels);
        const Shares g = sharesOf(grams);
        const GramLabels l =
            kk::gramLabels(g.protein, g.fat, g.carbs, KcalFactors::forRounding(rounded), Nutrient(changed));
        QCOMPARE(QStringList({l.proteinKcalText, l.fatKcalText, l.carbsKcalText, l.totalKcalText,
                              l.hiddenTotal.value_or(QString())})
                     .join(QLatin1Char('|')),
                 labels);
    }

    // The settings start at limit 1234 with grams 1/2/3, so these values in a row mean they were
    // left alone. Text that is not a whole or comma-decimal number within int range keeps 1234 and
    // sets no gauge. "1500,6" is applied as 1501 with a gauge maximum of 1200. Grams are recounted
    // from the shares only without manual norms or with the auto limit on: 2000 at 20/30/50 with
    // 4/9 gives 100/67/250, since 600/9 = 66.7.
    void calorieLimitChange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("autoLimit");
        QTest::addColumn<QString>("shares");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("gauge"); // -1: not set
        QTest::addColumn<QString>("grams");
        QTest::addColumn<QString>("sharesAfter");
        const int applied = int(LimitOutcome::Applied);
        const int notNumber = int(LimitOutcome::NotANumber);
        QTest::newRow("whole limit") << "1500" << false << false << "20|30|50" << applied << 1500 << 1500
                                     << "75/50/188"
                                     << "20|30|50";
        QTest::newRow("decimal limit, gauge 1200")
            << "1500,6" << false << false << "20|30|50" << applied << 1501 << 1200 << "75/50/188"
            << "20|30|50";
        QTest::newRow("empty field") << "" << false << false << "20|30|50" << int(LimitOutcome::Emptied) << 0
                                     << -1 << "1/2/3"
                                     << "20|30|50";
        QTest::newRow("letters") << "15a0" << false << false << "20|30|50" << notNumber << 1234 << -1
                                 << "1/2/3"
                                 << "20|30|50";
        QTest::newRow("decimal point")
            << "1500.5" << false << false << "20|30|50" << notNumber << 1234 << -1 << "1/2/3"
            << "20|30|50";
        QTest::newRow("beyond int range")
            << "99999999999" << false << false << "20|30|50" << notNumber << 1234 << -1 << "1/2/3"
            << "20|30|50";
        QTest::newRow("manual norms stay")
            << "2000" << true << false << "20|30|50" << applied << 2000 << 2000 << "1/2/3"
            << "20|30|50";
        QTest::newRow("auto limit overrides manual")
            << "2000" << true << true << "20|30|50" << applied << 2000 << 2000 << "100/67/250"
            << "20|30|50";
        // An empty protein share resets the shares to 20|30|50 before counting. An empty fat share
        // or all-zero shares leave both the grams and the shares as they were.
        QTest::newRow("empty protein share resets all")
            << "2000" << false << false << "|1|1" << applied << 2000 << 2000 << "100/67/250"
            << "20|30|50";
        QTest::newRow("empty fat share keeps grams")
            << "2000" << false << false << "20||50" << applied << 2000 << 2000 << "1/2/3"
            << "20||50";
        QTest::newRow("zero shares keep grams")
            << "2000" << false << false << "0|0|0" << applied << 2000 << 2000 << "1/2/3"
            << "0|0|0";
    }
    void calorieLimitChange()
    {
        QFETCH(QString, text);
        QFETCH(bool, manual);
        QFETCH(bool, autoLimit);
        QFETCH(QString, shares);
        QFETCH(int, outcome);
        QFETCH(int, limit);
        QFETCH(int, gauge);
        QFETCH(QString, grams);
        QFETCH(QString, sharesAfter);
        ProfileSettings s = withGrams(1, 2, 3);
        s.limit = 1234;
        s.limitText = text;
        s.customNorms = manual;
        s.autoLimit = autoLimit;
        const Shares before = sharesOf(shares);
        s.shareProtein = before.protein;
        s.shareFat = before.fat;
        s.shareCarbs = before.carbs;
        // 1234.5 is the current value: gauge progress is expected as 1234, and on success the
        // returned protein norm is the rounded customProtein.
        const LimitResult r = changeCalorieLimit(s, 1234.5);
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(s.limit, limit);
        QCOMPARE(r.gaugeMaximum.value_or(-1), gauge);
        QCOMPARE(gramsText(s), grams);
        QCOMPARE(QStringList({s.shareProtein, s.shareFat, s.shareCarbs}).join(QLatin1Char('|')), sharesAfter);
        if (r.outcome == LimitOutcome::Applied) {
            QCOMPARE(r.limitFieldText, text);
            QCOMPARE(r.gaugeProgress, 1234);
            QCOMPARE(r.norms->protein, QString::number(qRound(s.customProtein)));
        }
    }

    // With factors 4.1/9.3, the manual grams give 410 + 465 + 820 = 1695, which becomes both the
    // limit text and the limit value. The plan passed in is saved to chered.ini in the folder, and
    // its first row's protein cell 90 appears in the bytes after the first three.
    void manualSaveSetsLimitFromGrams()
    {
        TempData data;
        ProfileSettings s;
        s.roundEnergyFactors = false;
        CustomNormsFields f = manualFields("100", "50", "200");
        WeekdayPlan plan;
        plan.setCell(1, PlanCol::Protein, QStringLiteral("90"));
        const CustomNormsSave r = saveCustomNorms(s, f, plan, data.folder(), 0);
        QVERIFY(r.accepted && r.close && r.recalcDay);
        QCOMPARE(s.limitText, QStringLiteral("1695"));
        QCOMPARE(s.limit, 1695);
        QVERIFY(s.customNorms);
        QCOMPARE(gramsText(s), QStringLiteral("100/50/200"));
        QCOMPARE(r.limit.norms->carbs, QStringLiteral("200"));
        QCOMPARE(data.bytes(QStringLiteral("chered.ini")).mid(3, 9), QByteArray("90;;;\r\n;;"));
        QVERIFY(!r.reapplyWeekdayPlan);
    }

    void manualSaveWithoutAllGramsDoesNothing_data()
    {
        QTest::addColumn<QString>("fat");
        QTest::newRow("empty fat") << "";
        QTest::newRow("fat not a number") << "5,,0";
    }
    // An empty or unreadable fat gram makes the save refused, leaves the settings equal to their
    // copy, and writes no chered.ini.
    void manualSaveWithoutAllGramsDoesNothing()
    {
        QFETCH(QString, fat);
        TempData data;
        ProfileSettings s = withGrams(1, 2, 3);
        const ProfileSettings before = s;
        CustomNormsFields f = manualFields("100", "", "200");
        f.fat = fat;
        const CustomNormsSave r = saveCustomNorms(s, f, WeekdayPlan(), data.folder(), 0);
        QVERIFY(!r.accepted && !r.close);
        QCOMPARE(s, before);
        QVERIFY(!QFileInfo::exists(data.path(QStringLiteral("chered.ini"))));
    }

    // Saving refuses numbers the norms cannot count with; the window stays and says why.
    void saveRefusesNumbersOutOfRange_data()
    {
        // Grams must be 0 to 1000, and manual grams must give 500 to 20000 kcal: protein 0, fat 0
        // and carbs 50 at 4.1 make only 205. Without manual norms the limit field itself must be
        // in that range, and 14 digits are refused like 0.
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("protein");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("message");
        QTest::newRow("grams of 20 digits") << true << "12345678901234567890"
                                            << ""
                                            << "Нормы БЖУ: от 0 до 1000 г.";
        QTest::newRow("negative grams") << true << "-100"
                                        << ""
                                        << "Нормы БЖУ: от 0 до 1000 г.";
        QTest::newRow("grams over 1000") << true << "1001"
                                         << ""
                                         << "Нормы БЖУ: от 0 до 1000 г.";
        QTest::newRow("grams giving too few kcal")
            << true << "0"
            << ""
            << "Нормы БЖУ дают 205 ккал. Лимит калорий: от 500 до 20000 ккал.";
        QTest::newRow("limit 0") << false << ""
                                 << "0"
                                 << "Лимит калорий: от 500 до 20000 ккал.";
        QTest::newRow("limit of 14 digits") << false << ""
                                            << "12345678901234"
                                            << "Лимит калорий: от 500 до 20000 ккал.";
    }
    void saveRefusesNumbersOutOfRange()
    {
        QFETCH(bool, manual);
        QFETCH(QString, protein);
        QFETCH(QString, limit);
        QFETCH(QString, message);
        TempData data;
        ProfileSettings s = withGrams(1, 2, 3);
        s.roundEnergyFactors = false;
        const ProfileSettings before = s;
        CustomNormsFields f = manualFields("100", "0", "50");
        f.manual = manual;
        f.protein = protein;
        f.limit = limit;
        const CustomNormsSave r = saveCustomNorms(s, f, WeekdayPlan(), data.folder(), 0);
        // A refused save returns the message, changes no setting and writes no plan file.
        QVERIFY(!r.accepted && !r.close);
        QCOMPARE(r.refusal, message);
        QCOMPARE(s, before);
        QVERIFY(!QFileInfo::exists(data.path(QStringLiteral("chered.ini"))));
    }

    // Saving in share mode turns manual norms off and writes the grams counted from the shares
    // into both the settings and the fields: 1500 at 20/30/50 with 4.1/9.3 gives 73/48/183. A
    // checked weekday plan box sets weekdayNorms and asks for the plan to be applied again, but no
    // day recalculation is requested.
    void shareSaveClearsManualNorms()
    {
        TempData data;
        ProfileSettings s = withGrams(1, 2, 3);
        s.customNorms = true;
        s.roundEnergyFactors = false;
        CustomNormsFields f;
        f.shares = sharesOf(QStringLiteral("20|30|50"));
        f.limit = QStringLiteral("1500");
        f.weekdayPlan = true;
        const CustomNormsSave r = saveCustomNorms(s, f, WeekdayPlan(), data.folder(), 0);
        QVERIFY(r.accepted && r.close && !r.recalcDay);
        QVERIFY(!s.customNorms);
        QCOMPARE(s.limitText, QStringLiteral("1500"));
        QCOMPARE(gramsText(s), QStringLiteral("73/48/183"));
        QCOMPARE(QStringList({f.protein, f.fat, f.carbs}).join(QLatin1Char('|')),
                 QStringLiteral("73|48|183"));
        QVERIFY(s.weekdayNorms && r.reapplyWeekdayPlan);
    }

    void failedPlanWriteKeepsWindowOpen()
    {
        TempData data;
        data.put(QStringLiteral("file"), "x");
        ProfileSettings s;
        CustomNormsFields f = manualFields("100", "50", "200");
        // The folder argument names a plain file, so chered.ini cannot be written under it. The
        // save is still accepted, but it keeps the window open and reports the error.
        const CustomNormsSave r = saveCustomNorms(s, f, WeekdayPlan(), data.path(QStringLiteral("file")), 0);
        QVERIFY(r.accepted);
        QVERIFY(!r.close);
        QVERIFY(!r.writeError.isEmpty());
    }

    // Manual norms open with the gram fields rounded (100.4 to 100, 199.5 to 200) and the weekday
    // and auto-limit flags cleared in the settings. The stored grams stay unrounded, and preset 10
    // is not applied.
    void openingWithManualNorms()
    {
        ProfileSettings s = withGrams(100.4, 50, 199.5);
        s.customNorms = true;
        s.weekdayNorms = true;
        s.autoLimit = true;
        s.limitText = QStringLiteral("1695");
        const CustomNormsFields f = openCustomNorms(s, 10);
        QVERIFY(f.manual);
        QVERIFY(!f.weekdayPlan && !s.weekdayNorms && !s.autoLimit);
        QCOMPARE(QStringList({f.protein, f.fat, f.carbs, f.limit}).join(QLatin1Char('|')),
                 QStringLiteral("100|50|200|1695"));
        QCOMPARE(gramsText(s), QStringLiteral("100.4/50/199.5")); // presets do not run
    }

    // With no preset (-1), the profile's 25/25/50 of 2000 gives 500/4 = 125, 500/9 = 55.6 rounded
    // to 56, and 1000/4 = 250. Preset 10 sets 3|3|4, giving 600/4 = 150, 600/9 = 66.7 rounded to
    // 67, and 800/4 = 200.
    void openingWithShareNorms_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("shares");
        QTest::addColumn<QString>("grams");
        QTest::newRow("no preset keeps the profile's shares") << -1 << "25|25|50"
                                                              << "125/56/250";
        QTest::newRow("selected preset") << 10 << "3|3|4"
                                         << "150/67/200";
    }
    void openingWithShareNorms()
    {
        QFETCH(int, preset);
        QFETCH(QString, shares);
        QFETCH(QString, grams);
        ProfileSettings s = withGrams(1, 2, 3);
        s.shareProtein = QStringLiteral("25");
        s.shareFat = QStringLiteral("25");
        s.shareCarbs = QStringLiteral("50");
        s.limitText = QStringLiteral("2000");
        const CustomNormsFields f = openCustomNorms(s, preset);
        QVERIFY(!f.manual);
        QCOMPARE(QStringList({s.shareProtein, s.shareFat, s.shareCarbs}).join(QLatin1Char('|')), shares);
        QCOMPARE(gramsText(s), grams);
        QCOMPARE(QStringList({f.protein, f.fat, f.carbs}).join(QLatin1Char('/')), grams);
    }

    // Checking the manual box enables the grams, disables the shares, and clears the weekday plan,
    // weekday norms and auto limit. Checking the weekday box afterwards clears the manual box and
    // swaps which inputs are enabled.
    void manualAndWeekdayBoxesExcludeEachOther()
    {
        ProfileSettings s;
        s.autoLimit = true;
        s.weekdayNorms = true;
        CustomNormsFields f;
        f.weekdayPlan = true;
        ManualBoxState st = applyManualBox(s, f, true);
        QVERIFY(st.gramsEnabled && !st.sharesEnabled);
        QVERIFY(f.manual && !f.weekdayPlan && !s.weekdayNorms && !s.autoLimit);

        st = weekdayBoxClicked(s, f, true);
        QVERIFY(!f.manual && f.weekdayPlan && s.weekdayNorms);
        QVERIFY(!st.gramsEnabled && st.sharesEnabled);

        st = applyManualBox(s, f, false);
        QVERIFY(f.weekdayPlan && s.weekdayNorms); // clearing the manual box leaves the plan
    }
};

KK_TEST(TestCustomNorms)
#include "tst_customnorms.moc"
