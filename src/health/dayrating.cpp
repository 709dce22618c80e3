/*
 * Builds the day's rating: a score from the nutrition, workout and water parts together with a
 * rich-text hint that explains each part, and a plain-text form of that hint. Nutrition is judged
 * against corridors of plus and minus ten percent around the limit and the gram norms, the workout
 * is tallied from its set cells, and water earns points by its millilitres.
 */
#include "health/dayrating.h"

#include "core/text.h"
#include "health/roundint.h"
#include "training/workout.h"

#include <algorithm>

namespace kk {

namespace {

const QString kBr = QStringLiteral("<br>");

QString n(double x)
{
    return QString::number(roundToInt(x));
}

// norm / 100 * 10 is ten percent: a norm of 80 g gives the corridor 72 - 88.
Corridor around(double norm)
{
    return {roundToInt(norm - norm / 100 * 10), roundToInt(norm + norm / 100 * 10)};
}

double number(const QString& text)
{
    return toNumber(text.trimmed(), 0);
}

QString corridorText(const QString& title, const Corridor& c, const QString& unit)
{
    return title + QString::number(c.low) + QStringLiteral(" - ") + QString::number(c.high) + unit;
}

} // namespace

Corridor calorieCorridor(double limit)
{
    Corridor c = around(limit);
    // The calorie corridor never starts below 1200 kcal; a limit of 2000 gives 1800 - 2200.
    c.low = std::max(c.low, 1200);
    return c;
}

Corridor nutrientCorridor(double norm)
{
    return around(norm);
}

int waterPoints(int ml)
{
    // 30 points for any water and 2 more for each full 250 ml: 600 ml gives 30 + 2 * 2 = 34.
    return ml < 1 ? 0 : 30 + ml / 250 * 2;
}

WorkoutTally tallyWorkout(const TextGrid& workout)
{
    WorkoutTally t;
    const int first = static_cast<int>(DayWorkoutCol::FirstSet);
    const int last = static_cast<int>(DayWorkoutCol::LastSet);
    // Row 0 is skipped; each non-empty set cell between FirstSet and LastSet, within the grid's
    // columns, counts as one set.
    for (int r = 1; r < workout.rowCount(); ++r) {
        double reps = 0, weight = 0, minutes = 0;
        for (int c = first; c <= last && c < workout.columnCount(); ++c) {
            const QString cell = workout.cell(r, c).trimmed();
            if (cell.isEmpty())
                continue;
            ++t.sets;
            // A cell reads as minutes when it holds "мин", as weight x repetitions around a Latin
            // x ("60x10" adds 600 kg and 10 repetitions), and otherwise as plain repetitions.
            if (cell.contains(QStringLiteral("мин"))) {
                minutes += number(QString(cell).remove(QStringLiteral("мин")));
            } else if (const qsizetype x = cell.indexOf(QLatin1Char('x')); x >= 0) {
                const double r2 = number(cell.mid(x + 1));
                weight += number(cell.left(x)) * r2;
                reps += r2;
            } else {
                reps += number(cell);
            }
        }
        // The hint is rich text: a typed name shows as typed.
        const QString name = workout.at(r, DayWorkoutCol::Exercise).toHtmlEscaped() + QStringLiteral(": ");
        // Each exercise adds a hint line only for the quantities above zero, so a purely timed
        // exercise shows only its minutes.
        if (reps > 0)
            t.text += name + n(reps) + QStringLiteral(" раз") + kBr;
        if (weight > 0)
            t.text += name + n(weight) + QStringLiteral(" кг.") + kBr;
        if (minutes > 0)
            t.text += name + n(minutes) + QStringLiteral(" мин.") + kBr;
        t.repetitions += reps;
        t.weight += weight;
        t.minutes += minutes;
    }
    // The totals follow after a blank line when any exercise line was written; the sets,
    // repetitions and total weight lines always appear, the time line only with minutes.
    if (!t.text.isEmpty())
        t.text += kBr;
    t.text += QStringLiteral("Всего подходов: ") + QString::number(t.sets) + kBr;
    t.text += QStringLiteral("Всего повторений: ") + formatNumber(t.repetitions) + kBr + kBr;
    if (t.minutes > 0)
        t.text += QStringLiteral("Общее время упражнений на время: ") + formatNumber(t.minutes) +
                  QStringLiteral(" мин.") + kBr;
    t.text += QStringLiteral("Общий вес со всех подходов: ") + formatNumber(t.weight) +
              QStringLiteral(" кг.") + kBr;
    return t;
}

DayRating rateDay(const RatingInput& in)
{
    DayRating d;
    const Corridor kcal = calorieCorridor(in.limit);
    const Corridor protein = nutrientCorridor(in.proteinNorm);
    const Corridor fat = nutrientCorridor(in.fatNorm);
    const Corridor carbs = nutrientCorridor(in.carbsNorm);
    const QString grams = QStringLiteral(" грамм") + kBr;
    QString& h = d.hint;
    h = corridorText(QStringLiteral("Коридор по калориям: "), kcal, QStringLiteral(" ккал.") + kBr) +
        corridorText(QStringLiteral("По белкам: "), protein, grams) +
        corridorText(QStringLiteral("По жирам: "), fat, grams) +
        corridorText(QStringLiteral("По углеводам: "), carbs, grams) + kBr;
    h += QStringLiteral("1. Питание ") + kBr;
    h += QStringLiteral("К-") + n(in.kcal) + QStringLiteral("  Б-") + n(in.protein) + QStringLiteral("  Ж-") +
         n(in.fat) + QStringLiteral("  У-") + n(in.carbs) + kBr;

    // Calories outside their corridor give no nutrition points whatever the grams; all three
    // nutrients inside give 50, otherwise 10 for each one inside, at most 20.
    if (!kcal.contains(in.kcal)) {
        h += QStringLiteral("0 баллов (нарушен коридор по калориям)") + kBr;
    } else if (protein.contains(in.protein) && fat.contains(in.fat) && carbs.contains(in.carbs)) {
        d.score += 50;
        h += QStringLiteral("+50 баллов (без нарушений БЖУК)") + kBr;
    } else {
        const std::pair<bool, QString> parts[] = {{protein.contains(in.protein), QStringLiteral("белкам")},
                                                  {fat.contains(in.fat), QStringLiteral("жирам")},
                                                  {carbs.contains(in.carbs), QStringLiteral("углеводам")}};
        for (const auto& [inside, what] : parts) {
            if (!inside)
                continue;
            d.score += 10;
            h += QStringLiteral("+10 баллов (укладывается по ") + what + QLatin1Char(')') + kBr;
        }
    }

    h += kBr + QStringLiteral("2. Тренировки ") + kBr;
    // Without a workout grid a one-cell grid is tallied, so the hint still carries the totals
    // lines.
    const WorkoutTally t = in.workout ? tallyWorkout(*in.workout) : tallyWorkout(TextGrid(1, 1));
    d.workoutHint = t.text;
    h += t.text;
    if (t.sets == 0) {
        h += QStringLiteral("+0 баллов (тренировка не заполнена)") + kBr;
    } else {
        d.score += 50;
        h += QStringLiteral("+50 баллов (всего подходов ") + QString::number(t.sets) + QLatin1Char(')') + kBr;
        if (t.minutes > 0)
            h += QStringLiteral("упражнения на время (") + formatNumber(t.minutes) +
                 QStringLiteral(" мин.) ") + kBr;
    }

    h += kBr + QStringLiteral("3. Вода ") + kBr;
    if (in.waterMl < 1) {
        h += QStringLiteral("+0 баллов (используйте счетчик воды)") + kBr;
    } else {
        // The bonus is the water points beyond the base 30, so the score gains waterPoints in
        // full.
        const int bonus = waterPoints(in.waterMl) - 30;
        h += QStringLiteral("+30 баллов (всего воды ") + QString::number(in.waterMl) +
             QStringLiteral(" мл.)") + kBr;
        h += QLatin1Char('+') + QString::number(bonus) + QStringLiteral(" (2 балла за каждые 250 мл.)") + kBr;
        d.score += 30 + bonus;
    }
    h += kBr + QStringLiteral("Итого баллов: ") + QString::number(d.score);
    return d;
}

QString ratingPlainText(const QString& hint)
{
    // "&amp;" is restored last so that a typed "&lt;", escaped as "&amp;lt;", comes back as "&lt;"
    // and not "<".
    return QString(hint)
        .replace(kBr, QStringLiteral("\n"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

} // namespace kk
