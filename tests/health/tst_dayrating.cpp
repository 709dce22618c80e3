/*
 * Checks the day rating: calorie and nutrient corridors, water points, what a workout grid tallies
 * to, and the score, star count and HTML hint that rateDay builds. workoutOf builds a grid from
 * exercise rows. day1500 builds a RatingInput with a 1500 kcal limit and norms of 110, 40 and 165
 * g, so every score case uses the corridors 1350-1650, 99-121, 36-44 and 148-182. Most tests are
 * data driven: each _data slot fills a table, and the slot of the same name fetches it row by row.
 */
#include "diary/daygrids.h"
#include "health/dayrating.h"
#include "training/workout.h"

#include "support/testregistry.h"

#include <QTest>

using namespace kk;

namespace {

// Builds a QString from UTF-8 bytes so that the Cyrillic literals for exercise names, units and
// expected hints compare correctly.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A workout grid with one exercise per entry of `rows`: name, then up to six set cells.
TextGrid workoutOf(const QList<QStringList>& rows)
{
    TextGrid g = makeWorkoutGrid();
    // Drops every row after the first from the freshly made grid, so the appended exercises are
    // the only rows that follow it.
    g.truncate(1);
    for (const QStringList& cells : rows) {
        // Each row is sized to DayWorkoutCol::Count, so set cells that are not given stay empty
        // strings; input cell i lands in set column FirstSet + i - 1.
        QStringList row(static_cast<int>(DayWorkoutCol::Count));
        row[static_cast<int>(DayWorkoutCol::Exercise)] = cells.value(0);
        for (int i = 1; i < cells.size(); ++i)
            row[static_cast<int>(DayWorkoutCol::FirstSet) + i - 1] = cells.at(i);
        g.appendRow(row);
    }
    return g;
}

// Limit 1500 kcal, norms 110 / 40 / 165 g.
RatingInput day1500(double kcal, double p, double f, double c, int water = 0,
                    const TextGrid* workout = nullptr)
{
    RatingInput in;
    in.limit = 1500;
    in.proteinNorm = 110;
    in.fatNorm = 40;
    in.carbsNorm = 165;
    in.kcal = kcal;
    in.protein = p;
    in.fat = f;
    in.carbs = c;
    in.waterMl = water;
    in.workout = workout;
    return in;
}

} // namespace

class TestDayRating : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void corridors_data()
    {
        QTest::addColumn<bool>("calories");
        QTest::addColumn<double>("norm");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // The calorie corridor is the limit plus or minus 10 percent: 1500 gives 1350 and 1650.
        QTest::newRow("limit 1500") << true << 1500.0 << 1350 << 1650;
        // A limit of 1000 would give 900 to 1100, but the low end is floored at 1200 even though
        // that passes the high end.
        QTest::newRow("limit 1000: low end raised to 1200") << true << 1000.0 << 1200 << 1100;
        QTest::newRow("protein 110") << false << 110.0 << 99 << 121;
        QTest::newRow("fat 40") << false << 40.0 << 36 << 44;
        // Nutrient corridors are the norm plus or minus 10 percent, rounded half to even: 148.5
        // becomes 148 and 181.5 becomes 182.
        QTest::newRow("carbs 165: 148,5 and 181,5 to even") << false << 165.0 << 148 << 182;
        QTest::newRow("small norms have no floor") << false << 20.0 << 18 << 22;
    }
    void corridors()
    {
        QFETCH(bool, calories);
        QFETCH(double, norm);
        QFETCH(int, low);
        QFETCH(int, high);
        const Corridor c = calories ? calorieCorridor(norm) : nutrientCorridor(norm);
        QCOMPARE(c, (Corridor{low, high}));
    }

    void waterPoints_data()
    {
        QTest::addColumn<int>("ml");
        QTest::addColumn<int>("points");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("below zero") << -100 << 0;
        // Any positive amount earns 30 points, plus 2 more per full 250 ml: 999 ml holds three
        // full steps, so 30 + 6 = 36.
        QTest::newRow("one ml") << 1 << 30;
        QTest::newRow("249 ml") << 249 << 30;
        QTest::newRow("250 ml") << 250 << 32;
        QTest::newRow("999 ml: 30 + 6") << 999 << 36;
        QTest::newRow("1000 ml: 30 + 8") << 1000 << 38;
    }
    void waterPoints()
    {
        QFETCH(int, ml);
        QFETCH(int, points);
        QCOMPARE(kk::waterPoints(ml), points);
    }

    void workoutSets_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("sets");
        QTest::addColumn<double>("reps");
        QTest::addColumn<double>("weight");
        QTest::addColumn<double>("minutes");
        // Weight is kilograms times repetitions, summed over sets, so 60x10 adds 600; a comma is
        // the decimal mark, so 22,5x4 adds 90.
        QTest::newRow("weight x repetitions")
            << QStringList{QStringLiteral("60x10")} << 1 << 10.0 << 600.0 << 0.0;
        QTest::newRow("minutes") << QStringList{u("15 мин")} << 1 << 0.0 << 0.0 << 15.0;
        QTest::newRow("repetitions") << QStringList{QStringLiteral("12"), QStringLiteral("8")} << 2 << 20.0
                                     << 0.0 << 0.0;
        QTest::newRow("decimal weight") << QStringList{QStringLiteral("22,5x4")} << 1 << 4.0 << 90.0 << 0.0;
        // A cell that cannot be read still counts as a set but adds nothing, while empty or blank
        // cells are not sets at all.
        QTest::newRow("unreadable counts a set of 0")
            << QStringList{QStringLiteral("много")} << 1 << 0.0 << 0.0 << 0.0;
        QTest::newRow("empty cells are no sets")
            << QStringList{QString(), QStringLiteral(" ")} << 0 << 0.0 << 0.0 << 0.0;
    }
    void workoutSets()
    {
        QFETCH(QStringList, cells);
        QFETCH(int, sets);
        QFETCH(double, reps);
        QFETCH(double, weight);
        QFETCH(double, minutes);
        const WorkoutTally t = tallyWorkout(workoutOf({QStringList{u("Жим")} + cells}));
        QCOMPARE(t.sets, sets);
        QCOMPARE(t.repetitions, reps);
        QCOMPARE(t.weight, weight);
        QCOMPARE(t.minutes, minutes);
    }

    void workoutText()
    {
        // Expected totals: 60x10 and 60x8 give 18 repetitions and 600 + 480 = 1080 kg, the run
        // gives 15 minutes, and push-ups give 20 repetitions, so 4 sets and 18 + 20 = 38
        // repetitions.
        const TextGrid g = workoutOf({{u("Жим"), QStringLiteral("60x10"), QStringLiteral("60x8")},
                                      {u("Бег"), u("15 мин")},
                                      {u("Отжимания"), QStringLiteral("20")}});
        QCOMPARE(tallyWorkout(g).text,
                 u("Жим: 18 раз<br>Жим: 1080 кг.<br>Бег: 15 мин.<br>Отжимания: 20 раз<br><br>"
                   "Всего подходов: 4<br>Всего повторений: 38<br><br>"
                   "Общее время упражнений на время: 15 мин.<br>Общий вес со всех подходов: 1080 кг.<br>"));
    }

    void score_data()
    {
        QTest::addColumn<double>("kcal");
        QTest::addColumn<double>("protein");
        QTest::addColumn<double>("fat");
        QTest::addColumn<double>("carbs");
        QTest::addColumn<int>("water");
        QTest::addColumn<bool>("workout");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("stars");
        // Scoring shown by these rows: +10 for each nutrient inside its corridor, or 50 when all
        // four are inside with the bounds included, and nothing for food when calories leave their
        // corridor; +50 for a filled workout; water points as in waterPoints.
        QTest::newRow("protein and carbs inside")
            << 1400.0 << 100.0 << 50.0 << 150.0 << 0 << false << 20 << 1;
        QTest::newRow("on the bounds") << 1350.0 << 99.0 << 44.0 << 182.0 << 0 << false << 50 << 1;
        QTest::newRow("all inside with water") << 1500.0 << 110.0 << 40.0 << 165.0 << 1 << false << 80 << 2;
        QTest::newRow("over the calorie corridor")
            << 1651.0 << 110.0 << 40.0 << 165.0 << 0 << false << 0 << 0;
        QTest::newRow("under it, water still counts")
            << 1349.0 << 110.0 << 40.0 << 165.0 << 1000 << false << 38 << 1;
        QTest::newRow("workout and two nutrients: 70")
            << 1500.0 << 110.0 << 10.0 << 165.0 << 0 << true << 70 << 2;
        // 50 for food, 50 for the workout and 30 + 8 for 1000 ml of water make 138, which is three
        // stars.
        QTest::newRow("everything: 138") << 1500.0 << 110.0 << 40.0 << 165.0 << 1000 << true << 138 << 3;
        QTest::newRow("workout and nutrients: 100")
            << 1500.0 << 110.0 << 40.0 << 165.0 << 0 << true << 100 << 2;
    }
    void score()
    {
        QFETCH(double, kcal);
        QFETCH(double, protein);
        QFETCH(double, fat);
        QFETCH(double, carbs);
        QFETCH(int, water);
        QFETCH(bool, workout);
        QFETCH(int, score);
        QFETCH(int, stars);
        // One set of 60x10 is enough for the workout points; the grid is passed only when the row
        // asks for a workout.
        const TextGrid g = workoutOf({{u("Жим"), QStringLiteral("60x10")}});
        const DayRating r = rateDay(day1500(kcal, protein, fat, carbs, water, workout ? &g : nullptr));
        QCOMPARE(r.score, score);
        QCOMPARE(r.stars(), stars);
        // The hint must end with the total line, carrying the same number as score.
        QVERIFY(r.hint.endsWith(u("Итого баллов: ") + QString::number(score)));
    }

    void starThresholds_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("stars");
        // Stars step up at 20, 70 and 120 points, and each threshold is inclusive.
        QTest::newRow("19") << 19 << 0;
        QTest::newRow("20") << 20 << 1;
        QTest::newRow("69") << 69 << 1;
        QTest::newRow("70") << 70 << 2;
        QTest::newRow("119") << 119 << 2;
        QTest::newRow("120") << 120 << 3;
    }
    void starThresholds()
    {
        QFETCH(int, score);
        QFETCH(int, stars);
        DayRating r;
        r.score = score;
        QCOMPARE(r.stars(), stars);
    }

    void hintOfADayWithoutWorkoutOrWater()
    {
        // Fractional intake is shown rounded in the hint: 1400.4 kcal as 1400 and 150.2 g of carbs
        // as 150. Even without a workout or water, both sections still appear with +0.
        const DayRating r = rateDay(day1500(1400.4, 100, 50, 150.2));
        QCOMPARE(r.hint, u("Коридор по калориям: 1350 - 1650 ккал.<br>По белкам: 99 - 121 грамм<br>"
                           "По жирам: 36 - 44 грамм<br>По углеводам: 148 - 182 грамм<br><br>"
                           "1. Питание <br>К-1400  Б-100  Ж-50  У-150<br>"
                           "+10 баллов (укладывается по белкам)<br>+10 баллов (укладывается по углеводам)<br>"
                           "<br>2. Тренировки <br>Всего подходов: 0<br>Всего повторений: 0<br><br>"
                           "Общий вес со всех подходов: 0 кг.<br>+0 баллов (тренировка не заполнена)<br>"
                           "<br>3. Вода <br>+0 баллов (используйте счетчик воды)<br>"
                           "<br>Итого баллов: 20"));
        // ratingPlainText turns each <br> into a newline and keeps the empty lines.
        QCOMPARE(ratingPlainText(QStringLiteral("a<br>b<br><br>c")), QStringLiteral("a\nb\n\nc"));
    }

    // A typed exercise name with markup shows as typed and is copied as typed.
    void markupInANameStaysText()
    {
        const QString name = u("<b>Жим</b> & \"тяга\"");
        const TextGrid g = workoutOf({{name, QStringLiteral("20")}});
        const DayRating r = rateDay(day1500(1500, 110, 40, 165, 0, &g));
        // No raw <b> in the hint means the name was escaped; the plain text must then decode it
        // back to the typed characters, ampersand and quotes included.
        QVERIFY(!r.hint.contains(QStringLiteral("<b>")));
        QVERIFY(ratingPlainText(r.hint).contains(name + u(": 20 раз")));
    }

    void hintOfAFullDay()
    {
        const TextGrid g = workoutOf({{u("Бег"), u("15 мин")}});
        // 999 ml yields 30 + 6; with 50 for food and 50 for the 15 minute run, the score is 136.
        const DayRating r = rateDay(day1500(1500, 110, 40, 165, 999, &g));
        QVERIFY(r.hint.contains(u("+50 баллов (без нарушений БЖУК)<br>")));
        QVERIFY(r.hint.contains(u("+50 баллов (всего подходов 1)<br>упражнения на время (15 мин.) <br>")));
        QVERIFY(r.hint.contains(u("+30 баллов (всего воды 999 мл.)<br>+6 (2 балла за каждые 250 мл.)<br>")));
        // The workout part of the hint must equal the text of a direct tally of the same grid.
        QCOMPARE(r.workoutHint, tallyWorkout(g).text);
        QCOMPARE(r.score, 136);
    }
};

KK_TEST(TestDayRating)
#include "tst_dayrating.moc"
