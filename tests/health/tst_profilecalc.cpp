/*
 * Checks calculateProfile, which turns the text fields of a profile form into label texts,
 * optional field values and an outcome, along with the smaller helpers it sits beside:
 * bodyFatClass, goalDistanceText, sexChanged, waterGauge and activityItems. Each input is a
 * ProfileInputs built from strings as typed, with a comma as the decimal separator, and each
 * ProfileResult field is optional wherever the form may leave a label untouched. Most tests are
 * table driven: a _data slot adds rows, and the test slot reads them with QFETCH or with the local
 * fetched helper. The worked numbers in the rows trace how the basal rate, the activity factor and
 * the goal combine into the shown texts.
 */
#include "health/profilecalc.h"

#include "support/testregistry.h"

#include <QTest>

using namespace kk;

namespace {

// Reads a column of the current data row by name, for columns that no QFETCH declares; T must be
// the exact type the column was added with.
template <typename T> T fetched(const char* name)
{
    return *static_cast<T*>(QTest::qData(name, qMetaTypeId<T>()));
}

// Man, 30 years, 180 cm, 80 kg, sedentary, wants to lose weight.
ProfileInputs man80()
{
    // Sex index 0 is a man, activity index 1 has the factor 1.2, and goal 0 is losing weight,
    // which these worked numbers below bear out; autoLimit and autoWater keep their defaults.
    ProfileInputs in;
    in.sexIndex = 0;
    in.age = QStringLiteral("30");
    in.height = QStringLiteral("180");
    in.weight = QStringLiteral("80");
    in.activityIndex = 1;
    in.goal = 0;
    return in;
}

// autoLimit is set so limitText is written, which the limit table compares.
ProfileInputs person(int sex, const char* age, const char* height, const char* weight, int activity, int goal)
{
    ProfileInputs in;
    in.sexIndex = sex;
    in.age = QString::fromLatin1(age);
    in.height = QString::fromLatin1(height);
    in.weight = QString::fromLatin1(weight);
    in.activityIndex = activity;
    in.goal = goal;
    in.autoLimit = true;
    return in;
}

} // namespace

// Lets ProfileInputs be a column type for QTest::addColumn in the limit table.
Q_DECLARE_METATYPE(ProfileInputs)

class TestProfileCalc : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newProfileWorkedExample()
    {
        ProfileInputs in = man80();
        in.newProfile = true;
        // The 80 kg man's basal rate is 1781.6, and the sedentary factor gives 1781.6 × 1.2 =
        // 2137.92, shown rounded as 2138.
        const ProfileResult r = calculateProfile(in);
        QCOMPARE(r.outcome, ProfileOutcome::Calculated);
        QCOMPARE(r.dailyNormText, QStringLiteral("2138 ккал"));
        QCOMPARE(r.dailyNormCaption, QStringLiteral("Суточная норма калорий"));
        // Losing weight takes 80% of the daily norm: 2137.92 × 0.8 = 1710.336, shown and written
        // as 1710.
        QCOMPARE(r.recommendedLimitText, QStringLiteral("1710 ккал"));
        QCOMPARE(r.recommendedLimitCaption, QStringLiteral("Рекомендуемый лимит"));
        QCOMPARE(r.limitText, QStringLiteral("1710"));
        // 80 / 1.8² = 24.69, shown as 24,6: the index text is cut to one decimal, not rounded, and
        // uses a comma.
        QCOMPARE(r.bmiText, QStringLiteral("ИМТ: 24,6"));
        QCOMPARE(r.bmiVisible, true);
        QCOMPARE(r.bodyMassClassText, QStringLiteral("Нормальный вес"));
        // The water norm is 21 ml per kilogram here: 80 × 21 = 1680, and 90 × 21 = 1890 in the
        // next test.
        QCOMPARE(r.waterNormText, QStringLiteral("1680 мл"));
        QCOMPARE(r.waterNormCaption, QStringLiteral("Норма чистой воды"));
        QCOMPARE(r.waterText, QStringLiteral("1680"));
        // No waist or neck is given, so the body-fat label is emptied rather than left unset.
        QCOMPARE(r.bodyFatText, QString());
        QCOMPARE(r.currentWeight, 80.0);
        QVERIFY(qAbs(r.dailyNorm - 2137.92) < 1e-9);
        QVERIFY(qAbs(r.recommended - 1710.336) < 1e-9);
    }

    // limitWritten is true when the profile is new or autoLimit is set, and waterWritten when it
    // is new or autoWater is set.
    void autoFieldsFollowTheFlags_data()
    {
        QTest::addColumn<bool>("newProfile");
        QTest::addColumn<bool>("autoLimit");
        QTest::addColumn<bool>("autoWater");
        QTest::addColumn<bool>("limitWritten");
        QTest::addColumn<bool>("waterWritten");
        QTest::newRow("existing profile, boxes clear") << false << false << false << false << false;
        QTest::newRow("auto limit only") << false << true << false << true << false;
        QTest::newRow("auto water only") << false << false << true << false << true;
        QTest::newRow("new profile writes both") << true << false << false << true << true;
    }
    void autoFieldsFollowTheFlags()
    {
        QFETCH(bool, newProfile);
        QFETCH(bool, autoLimit);
        QFETCH(bool, autoWater);
        ProfileInputs in = man80();
        // 90 kg gives the recommendation 1806 and the water norm 1890, shown in every row.
        in.weight = QStringLiteral("90");
        in.newProfile = newProfile;
        in.autoLimit = autoLimit;
        in.autoWater = autoWater;
        const ProfileResult r = calculateProfile(in);
        // The recommendation is shown whatever the flags say.
        QCOMPARE(r.recommendedLimitText, QStringLiteral("1806 ккал"));
        QCOMPARE(r.waterNormText, QStringLiteral("1890 мл"));
        QCOMPARE(r.limitText.has_value(), fetched<bool>("limitWritten"));
        QCOMPARE(r.waterText.has_value(), fetched<bool>("waterWritten"));
        // Manual norms are cleared exactly when autoLimit is set; a new profile alone does not
        // clear them.
        QCOMPARE(r.clearManualNorms, autoLimit);
    }

    // Reset puts the placeholder texts back and shows a reason in the daily-norm label; Refused
    // leaves the labels alone and gives only a message.
    void badInputShowsResetOrRefuses_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("text"); // label24 for Reset, the message for Refused

        // Outcomes are kept as int in the table, so they are compared as int in the test slot.
        const auto reset = int(ProfileOutcome::Reset);
        const auto refused = int(ProfileOutcome::Refused);
        const QString fill = QStringLiteral("Заполните профиль");
        const QString error = QStringLiteral("Ошибка в данных");
        QTest::newRow("empty height") << 0 << "30"
                                      << ""
                                      << "80" << 1 << reset << fill;
        QTest::newRow("empty age") << 0 << ""
                                   << "180"
                                   << "80" << 1 << reset << fill;
        QTest::newRow("weight exactly 0") << 0 << "30"
                                          << "180"
                                          << "0" << 1 << reset << fill;
        // A sex index of -1 means nothing is selected.
        QTest::newRow("no sex selected") << -1 << "30"
                                         << "180"
                                         << "80" << 1 << reset << fill;
        // Index 6 lies past the six activity items, which activityItemsAreExact counts.
        QTest::newRow("no activity text") << 0 << "30"
                                          << "180"
                                          << "80" << 6 << reset << fill;
        // A zero height is a reset, not a division, since the index divides by the squared height.
        QTest::newRow("height 0 would divide by zero") << 0 << "30"
                                                       << "0"
                                                       << "80" << 1 << reset << fill;
        // Text that is not a number gives the data-error reason rather than the fill-in one.
        QTest::newRow("letters in age") << 0 << "3a"
                                        << "180"
                                        << "80" << 1 << reset << error;
        // Only a comma is taken as the decimal separator, and a point counts as bad data.
        QTest::newRow("decimal point in weight") << 0 << "30"
                                                 << "180"
                                                 << "80.5" << 1 << reset << error;
        QTest::newRow("two commas") << 0 << "30"
                                    << "180"
                                    << "80,5,1" << 1 << reset << error;
        QTest::newRow("negative weight") << 0 << "30"
                                         << "180"
                                         << "-80" << 1 << reset << error;
        // Weight must lie in 20 to 500 kg; 500,5, 19,9 and a 20-digit number all give the
        // weight-range text.
        QTest::newRow("weight over 500") << 0 << "30"
                                         << "180"
                                         << "500,5" << 1 << reset << QStringLiteral("Укажите вес в (кг.)");
        QTest::newRow("weight below 20") << 0 << "30"
                                         << "180"
                                         << "19,9" << 1 << reset << QStringLiteral("Укажите вес в (кг.)");
        QTest::newRow("weight of 20 digits")
            << 0 << "30"
            << "180"
            << "12345678901234567890" << 1 << reset << QStringLiteral("Укажите вес в (кг.)");
        // 0,0 parses to zero and counts as no weight, like an empty field.
        QTest::newRow("weight 0,0 is no weight") << 0 << "30"
                                                 << "180"
                                                 << "0,0" << 1 << reset << fill;
        // An age below 5 or a height below 50 is taken as still being typed, so only the fill-in
        // reason shows.
        QTest::newRow("age below 5 is still being typed") << 0 << "4"
                                                          << "180"
                                                          << "80" << 1 << reset << fill;
        QTest::newRow("height below 50 is still being typed") << 0 << "30"
                                                              << "18"
                                                              << "80" << 1 << reset << fill;
        // Each value passes its own range check here, yet the result is rejected with the
        // data-error reason.
        QTest::newRow("a body too small for any limit") << 1 << "120"
                                                        << "50"
                                                        << "20" << 0 << reset << error;
        // Age above 120 and height above 260 are refused with a message; 151 and 301 are refused
        // the same way, as is a 14-digit age.
        QTest::newRow("age over 120")
            << 0 << "121"
            << "180"
            << "80" << 1 << refused << QStringLiteral("Введите правильный возраст.");
        QTest::newRow("height over 260")
            << 0 << "30"
            << "261"
            << "80" << 1 << refused << QStringLiteral("Введите правильный рост.");
        QTest::newRow("age of 14 digits")
            << 0 << "12345678901234"
            << "180"
            << "80" << 1 << refused << QStringLiteral("Введите правильный возраст.");
        QTest::newRow("age over 150")
            << 0 << "151"
            << "180"
            << "80" << 1 << refused << QStringLiteral("Введите правильный возраст.");
        QTest::newRow("height over 300")
            << 0 << "30"
            << "301"
            << "80" << 1 << refused << QStringLiteral("Введите правильный рост.");
    }
    void badInputShowsResetOrRefuses()
    {
        QFETCH(int, sex);
        QFETCH(QString, age);
        QFETCH(QString, height);
        QFETCH(QString, weight);
        QFETCH(int, activity);
        QFETCH(int, outcome);
        QFETCH(QString, text);
        ProfileInputs in;
        in.sexIndex = sex;
        in.age = age;
        in.height = height;
        in.weight = weight;
        in.activityIndex = activity;
        // Both auto flags are set, so the check below that neither field is written holds for
        // reset and refused alike.
        in.autoLimit = true;
        in.autoWater = true;
        // A goal weight is given, so the goal distance is also exercised on these bad inputs.
        in.goalWeight = QStringLiteral("75");
        const ProfileResult r = calculateProfile(in);
        QCOMPARE(int(r.outcome), outcome);
        // A reset empties the body-fat label; a refused value leaves every label as it was.
        if (r.outcome == ProfileOutcome::Refused)
            QVERIFY(!r.bodyFatText && !r.dailyNormText && !r.bmiText && !r.recommendedLimitText);
        else
            QCOMPARE(r.bodyFatText, QString());
        // Neither the limit nor the water field is written on any bad input.
        QVERIFY(!r.limitText && !r.waterText);
        if (r.outcome == ProfileOutcome::Reset) {
            QCOMPARE(r.dailyNormText, text);
            // On reset each value label gets back its plain placeholder, and each caption is
            // emptied.
            QCOMPARE(r.recommendedLimitText, QStringLiteral("Лимит калорий"));
            QCOMPARE(r.bmiText, QStringLiteral("ИМТ"));
            QCOMPARE(r.waterNormText, QStringLiteral("Норма воды"));
            for (const auto& caption :
                 {r.dailyNormCaption, r.bodyMassClassText, r.waterNormCaption, r.recommendedLimitCaption})
                QCOMPARE(caption, QString());
        } else {
            QCOMPARE(r.message, text);
            QVERIFY(!r.dailyNormText && !r.recommendedLimitText && !r.bmiText && !r.bodyMassClassText);
            // A refused age or height still reports the parsed weight of 80.
            QCOMPARE(r.currentWeight, 80.0);
        }
    }

    // With no open profile, nothing is calculated or written, but manual norms are still cleared
    // because autoLimit is set.
    void noOpenProfileChangesNothing()
    {
        ProfileInputs in = man80();
        in.profileOpen = false;
        in.autoLimit = true;
        const ProfileResult r = calculateProfile(in);
        QCOMPARE(r.outcome, ProfileOutcome::NoProfile);
        QVERIFY(r.clearManualNorms);
        QVERIFY(!r.dailyNormText && !r.bodyFatText && !r.goalDistance && !r.limitText);
    }

    // Besides the reset, the current weight is left empty and the water label gets its
    // placeholder.
    void zeroWeightWithDecimalsIsNoWeight()
    {
        ProfileInputs in = man80();
        in.weight = QStringLiteral("0,0");
        const ProfileResult r = calculateProfile(in);
        QCOMPARE(r.outcome, ProfileOutcome::Reset);
        QVERIFY(!r.currentWeight);
        QCOMPARE(r.waterNormText, QStringLiteral("Норма воды"));
    }

    // label24 is the daily norm rounded to whole kcal, label2 the recommended limit cut to one
    // decimal, and limit the same value rounded for the field.
    void limitByGoalSexAndActivity_data()
    {
        QTest::addColumn<ProfileInputs>("in");
        QTest::addColumn<QString>("label24");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QString>("limit");
        // Woman 60 kg 160 cm 30 years, no activity: basal 1290.8.
        QTest::newRow("woman losing floors at 1200") << person(1, "30", "160", "60", 0, 0) << "1291 ккал"
                                                     << "1200 ккал"
                                                     << "1200";
        QTest::newRow("woman keeping, no floor") << person(1, "30", "160", "60", 0, 1) << "1291 ккал"
                                                 << "1290,8 ккал"
                                                 << "1291";
        // Gaining takes 120% of the norm: 1290.8 × 1.2 = 1548.96, shown as 1548,9 but written
        // rounded as 1549.
        QTest::newRow("woman gaining") << person(1, "30", "160", "60", 0, 2) << "1291 ккал"
                                       << "1548,9 ккал"
                                       << "1549";
        // Man 60 kg 165 cm 40 years: basal 1438.85.
        QTest::newRow("man losing floors at 1500") << person(0, "40", "165", "60", 0, 0) << "1439 ккал"
                                                   << "1500 ккал"
                                                   << "1500";
        QTest::newRow("man keeping below 1500") << person(0, "40", "165", "60", 0, 1) << "1439 ккал"
                                                << "1438,8 ккал"
                                                << "1439";
        // The 80 kg man's basal rate 1781.6 by each activity factor.
        QTest::newRow("activity 0 is the basal rate") << person(0, "30", "180", "80", 0, 1) << "1782 ккал"
                                                      << "1781,6 ккал"
                                                      << "1782";
        // 1781.6 × 1.38 = 2458.6; with activity 3, 1781.6 × 1.55 = 2761.48 shown as 2761,4, and
        // with activity 4, × 1.73 = 3082.17.
        QTest::newRow("activity 2 uses 1.38") << person(0, "30", "180", "80", 2, 1) << "2459 ккал"
                                              << "2458,6 ккал"
                                              << "2459";
        QTest::newRow("activity 3 uses 1.55") << person(0, "30", "180", "80", 3, 1) << "2761 ккал"
                                              << "2761,4 ккал"
                                              << "2761";
        QTest::newRow("activity 4 uses 1.73") << person(0, "30", "180", "80", 4, 1) << "3082 ккал"
                                              << "3082,1 ккал"
                                              << "3082";
        // 1781.6 × 1.9 = 3385.04 is the norm, and gaining gives × 1.2 = 4062.05, whose one-decimal
        // text drops the trailing 0.
        QTest::newRow("activity 5 uses 1.9") << person(0, "30", "180", "80", 5, 2) << "3385 ккал"
                                             << "4062 ккал"
                                             << "4062";
    }
    void limitByGoalSexAndActivity()
    {
        QFETCH(ProfileInputs, in);
        const ProfileResult r = calculateProfile(in);
        QCOMPARE(r.dailyNormText, fetched<QString>("label24"));
        QCOMPARE(r.recommendedLimitText, fetched<QString>("label2"));
        QCOMPARE(r.limitText, fetched<QString>("limit"));
    }

    void bodyMassClass_data()
    {
        // The table passes only these columns to calculateProfile; the rest are read through
        // fetched.
        QTest::addColumn<QString>("weight"); // at 100 cm the index equals the weight
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("label11");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("klass");
        // 63.96 / 4 = 15.99 is shown as 15,9 and still falls in the lowest class.
        QTest::newRow("15,99") << "63,96"
                               << "30"
                               << "ИМТ: 15,9" << true << "Выраженный дефицит массы";
        QTest::newRow("16") << "64"
                            << "30"
                            << "ИМТ: 16" << true << "Недостаточная (дефицит) масса тела";
        QTest::newRow("18,5") << "74"
                              << "30"
                              << "ИМТ: 18,5" << true << "Нормальный вес";
        QTest::newRow("24,98") << "99,92"
                               << "30"
                               << "ИМТ: 24,9" << true << "Нормальный вес";
        // 24.98 and 24.99 both show as 24,9, yet the class changes between them, so the class is
        // chosen on the uncut value.
        QTest::newRow("24,99") << "99,96"
                               << "30"
                               << "ИМТ: 24,9" << true << "Избыточная масса тела (предожирение)";
        QTest::newRow("30") << "120"
                            << "30"
                            << "ИМТ: 30" << true << "Ожирение";
        QTest::newRow("35") << "140"
                            << "30"
                            << "ИМТ: 35" << true << "Ожирение резкое";
        QTest::newRow("40") << "160"
                            << "30"
                            << "ИМТ: 40" << true << "Очень резкое ожирение";
        // At age 17 the index text and class are still filled, but bmiVisible is false.
        QTest::newRow("age 17 hides the index") << "88"
                                                << "17"
                                                << "ИМТ: 22" << false << "Нормальный вес";
    }
    void bodyMassClass()
    {
        QFETCH(QString, weight);
        QFETCH(QString, age);
        ProfileInputs in = man80();
        in.height = QStringLiteral("200"); // 2 m: the index is a quarter of the weight
        in.weight = weight;
        in.age = age;
        const ProfileResult r = calculateProfile(in);
        QCOMPARE(r.bmiText, fetched<QString>("label11"));
        QCOMPARE(r.bmiVisible, fetched<bool>("visible"));
        QCOMPARE(r.bodyMassClassText, fetched<QString>("klass"));
    }

    void bodyFat_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("waist");
        QTest::addColumn<QString>("neck");
        QTest::addColumn<QString>("hips");
        // Hips of "0" for a man is the placeholder from sexChanged and does not stop the estimate.
        QTest::addColumn<QString>("label"); // empty: no estimate
        const QString man = QStringLiteral("Приблизительно жира в организме: 16,1%\n16-19% хорошо");
        // 85 cm waist and 38 cm neck give 16.1%, which falls in the 16–19% class.
        QTest::newRow("man 85/38") << 0 << "85"
                                   << "38"
                                   << "0" << man;
        QTest::newRow("woman 75/33/100")
            << 1 << "75"
            << "33"
            << "100"
            << "Приблизительно жира в организме: 25,5%\n25-31% средний процент жира";
        // Empty hips stop the estimate even for a man, so the hips field must hold a number
        // whatever the sex.
        QTest::newRow("hips empty") << 0 << "85"
                                    << "38"
                                    << ""
                                    << "";
        QTest::newRow("waist letters") << 0 << "8x"
                                       << "38"
                                       << "0"
                                       << "";
        QTest::newRow("waist below 45") << 0 << "44"
                                        << "38"
                                        << "0"
                                        << "";
        // The waist may not exceed the height, 180 cm in man80; it must also be at least 45.
        QTest::newRow("waist above height") << 0 << "181"
                                            << "38"
                                            << "0"
                                            << "";
        QTest::newRow("neck below 20") << 0 << "85"
                                       << "19"
                                       << "0"
                                       << "";
        QTest::newRow("neck above 60") << 0 << "85"
                                       << "61"
                                       << "0"
                                       << "";
        // For a man the waist must be larger than the neck.
        QTest::newRow("man waist not above neck") << 0 << "50"
                                                  << "55"
                                                  << "0"
                                                  << "";
        QTest::newRow("woman hips not a number") << 1 << "75"
                                                 << "33"
                                                 << "abc"
                                                 << "";
        QTest::newRow("woman hips above 200") << 1 << "75"
                                              << "33"
                                              << "201"
                                              << "";
    }
    void bodyFat()
    {
        QFETCH(int, sex);
        QFETCH(QString, label);
        ProfileInputs in = man80();
        in.sexIndex = sex;
        in.waist = fetched<QString>("waist");
        in.neck = fetched<QString>("neck");
        in.hips = fetched<QString>("hips");
        const ProfileResult r = calculateProfile(in);
        QCOMPARE(r.bodyFatText, label);
        QCOMPARE(r.bodyFat.has_value(), !label.isEmpty());
        // The hint lists the classes one per line: five lines for a woman and four for a man.
        if (!label.isEmpty())
            QCOMPARE(r.bodyFatHint->count(QLatin1Char('\n')), sex == 1 ? 4 : 3);
        else
            QVERIFY(!r.bodyFatHint);
    }

    void bodyFatClasses_data()
    {
        QTest::addColumn<bool>("woman");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("klass");
        // Each class includes its upper bound and excludes its lower one: 31 is average, 31.5 is
        // high.
        QTest::newRow("woman 31,5") << true << 31.5 << "> 31% большой процент жира";
        QTest::newRow("woman 31") << true << 31.0 << "25-31% средний процент жира";
        QTest::newRow("woman 24") << true << 24.0 << "23-25% хорошо";
        QTest::newRow("woman 20") << true << 20.0 << "15-23% очень хорошо";
        QTest::newRow("woman 12") << true << 12.0 << "10-15% только необходимый жир";
        // 10 falls in the lowest class for both sexes, since the 10–15% and 10–16% classes exclude
        // 10.
        QTest::newRow("woman 10") << true << 10.0 << "< 10% недостаток жира";
        QTest::newRow("man 26") << false << 26.0 << "> 25% большой процент жира";
        QTest::newRow("man 25") << false << 25.0 << "19-25% удовлетворительно";
        QTest::newRow("man 16,1") << false << 16.1 << "16-19% хорошо";
        QTest::newRow("man 16") << false << 16.0 << "10-16% очень хорошо";
        QTest::newRow("man 10") << false << 10.0 << "< 10% недостаток жира";
    }
    void bodyFatClasses()
    {
        QFETCH(bool, woman);
        QFETCH(double, percent);
        QCOMPARE(bodyFatClass(woman, percent), fetched<QString>("klass"));
    }

    // The text is the distance in either direction, followed by " | ", and is empty whenever a
    // weight or goal is missing, zero, negative, too long or not a number.
    void goalDistance_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("goal");
        QTest::addColumn<QString>("text");
        QTest::newRow("above goal") << "80"
                                    << "75"
                                    << "До цели: 5 кг | ";
        // 80.125 − 75 = 5.125 is shown as 5,12, so the third decimal is not rounded up; a whole
        // distance shows no decimals.
        QTest::newRow("below goal") << "75"
                                    << "80,125"
                                    << "До цели: 5,12 кг | ";
        QTest::newRow("no goal") << "80"
                                 << ""
                                 << "";
        QTest::newRow("no weight") << ""
                                   << "75"
                                   << "";
        QTest::newRow("goal 0") << "80"
                                << "0"
                                << "";
        QTest::newRow("goal of 20 digits") << "80"
                                           << "12345678901234567890"
                                           << "";
        QTest::newRow("goal negative") << "80"
                                       << "-75"
                                       << "";
        QTest::newRow("weight of 14 digits") << "12345678901234"
                                             << "75"
                                             << "";
        QTest::newRow("goal not a number") << "80"
                                           << "7.5"
                                           << "";
    }
    // The helper and the full calculation must give the same text for every row.
    void goalDistance()
    {
        QFETCH(QString, text);
        QCOMPARE(goalDistanceText(fetched<QString>("weight"), fetched<QString>("goal")), text);
        ProfileInputs in = man80();
        in.weight = fetched<QString>("weight");
        in.goalWeight = fetched<QString>("goal");
        QCOMPARE(calculateProfile(in).goalDistance, text);
    }

    // Hips are visible only for a woman; the picture is the man's one only for sex 0.
    void sexChangeShowsHips_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("hips");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("manPicture");
        // A man's empty hips get the placeholder 0, which keeps the body-fat estimate possible.
        QTest::newRow("man, empty hips") << 0 << "" << false << "0" << true;
        QTest::newRow("man keeps hips") << 0 << "95" << false << "95" << true;
        QTest::newRow("woman keeps the hips typed before") << 1 << "95" << true << "95" << false;
        // Switching to a woman clears that placeholder, so 0 is not taken as a measurement.
        QTest::newRow("woman: the man's placeholder 0 is no measurement") << 1 << "0" << true << "" << false;
    }
    void sexChangeShowsHips()
    {
        QFETCH(int, sex);
        QFETCH(QString, hips);
        const SexChange c = sexChanged(sex, hips);
        QCOMPARE(c.hipsVisible, fetched<bool>("visible"));
        QCOMPARE(c.hips, fetched<QString>("after"));
        QCOMPARE(c.manPicture, fetched<bool>("manPicture"));
    }

    // Only a whole number of 200 to 11000 ml sets the maximum; an empty field sets 1500, and
    // anything else leaves the maximum unset.
    void waterGaugeMaximum_data()
    {
        QTest::addColumn<QString>("norm");
        QTest::addColumn<int>("maximum"); // -1: the previous maximum stays
        QTest::addColumn<QString>("hint");
        QTest::newRow("empty field") << "" << 1500 << "Вода: 300 мл. \nЛимит: 1500";
        QTest::newRow("whole number") << "2000" << 2000 << "Вода: 300 мл. \nЛимит: 2000";
        // A decimal norm is not taken even though it is in range.
        QTest::newRow("decimal keeps previous") << "1500,5" << -1 << "Вода: 300 мл. \nЛимит: 1800";
        QTest::newRow("0 keeps previous") << "0" << -1 << "Вода: 300 мл. \nЛимит: 1800";
        QTest::newRow("negative keeps previous") << "-2000" << -1 << "Вода: 300 мл. \nЛимит: 1800";
        QTest::newRow("below 200 ml keeps previous") << "199" << -1 << "Вода: 300 мл. \nЛимит: 1800";
        QTest::newRow("above 11000 ml keeps previous") << "11001" << -1 << "Вода: 300 мл. \nЛимит: 1800";
        QTest::newRow("20 digits keep previous")
            << "12345678901234567890" << -1 << "Вода: 300 мл. \nЛимит: 1800";
    }
    void waterGaugeMaximum()
    {
        QFETCH(int, maximum);
        // Progress 300 and previous maximum 1800; the hint shows the maximum in force, new or
        // kept.
        const WaterGauge g = waterGauge(fetched<QString>("norm"), 300, 1800);
        QCOMPARE(g.maximum.value_or(-1), maximum);
        QCOMPARE(g.progress, 300);
        QCOMPARE(g.hint, fetched<QString>("hint"));
    }

    // The list has exactly six items, so index 5 is the last valid activity.
    void activityItemsAreExact()
    {
        QCOMPARE(activityItems().size(), 6);
        QVERIFY(activityItems().at(2).contains(QStringLiteral("ООВ х 1.375")));
        // The last item keeps its trailing space, so the text is compared to the character.
        QVERIFY(activityItems().at(5).endsWith(QStringLiteral("соревнования) ")));
    }
};

KK_TEST(TestProfileCalc)
#include "tst_profilecalc.moc"
