/*
 * Builds the texts and gauge values of the Meals page from the day's sums and norms. Each nutrient
 * gets a view, and the three views add their energy into the summary's energyFromNutrients.
 * Percents, balance and the optional labels come next, and only for a day with entries.
 * setLimitLabels runs last because it reads the kcal percent and the nutrient energy. A day
 * without entries still gets its gauges, norm texts and water hint.
 */
#include "diary/summarylabels.h"

#include "core/cellnumbers.h"
#include "core/text.h"
#include "diary/diaryorder.h"
#include "health/roundint.h"

namespace kk {

namespace {

QString r(double x)
{
    return roundedText(x);
}

int percentOf(double value, double norm)
{
    // A zero norm gives 0% instead of dividing by zero. For example, 1500 kcal against a limit of
    // 2000 gives 75.
    return norm != 0 ? roundToInt(value / norm * 100) : 0;
}

NutrientView nutrientView(double q, double norm, double factor, bool hasEntries, double& energy)
{
    NutrientView v;
    v.gauge = roundToInt(q);
    v.norm = r(q) + QLatin1Char('/') + r(norm);
    // Without entries, only the gauge and the "eaten/norm" text are set.
    if (!hasEntries)
        return v;
    if (norm != 0) {
        v.percent = QString::number(percentOf(q, norm)) + QStringLiteral("% (") + r(q * factor) +
                    QStringLiteral(" ккал)");
        // The energy is added only for a nutrient with a non-zero norm.
        energy += q * factor;
    }
    // The excess shows only above a positive norm. For example, 80 g against a norm of 60 g gives
    // "+20".
    if (q > norm && norm > 0)
        v.excess = QLatin1Char('+') + r(q - norm);
    return v;
}

void setBalance(DaySummary& d, const KcalFactors& k)
{
    const DaySums& s = d.sums;
    const double t = s.protein * k.protein + s.carbs * k.protein + s.fat * k.fat;
    // With no kcal or no weighted total, the balance fields keep their defaults.
    if (s.kcal == 0 || t == 0)
        return;
    d.balanceProtein = roundToInt(s.protein * k.protein * 100 / t);
    d.balanceFat = roundToInt(s.fat * k.fat * 100 / t);
    d.balanceCarbs = roundToInt(s.carbs * k.protein * 100 / t);
}

void setLimitLabels(DaySummary& d, const DayNorms& n, double burned)
{
    const double k = d.sums.kcal;
    // The net value subtracts the activities' burned kcal. The eaten text does not.
    d.netGauge = roundToInt(k - burned);
    d.netKcalText = r(k - burned) + QLatin1Char('/') + r(n.limit);
    d.netKcalHint =
        burned > 0 ? r(k) + QStringLiteral(" ккал с едой - ") + r(burned) + QStringLiteral(" ккал сожжено")
                   : r(k);
    d.eatenKcalText = r(k) + QLatin1Char('/') + r(n.limit);
    d.nutrientKcalHint = r(d.energyFromNutrients) + QStringLiteral(" ккал по БЖУ");
    // The texts above are set even for an empty day. The hint, state and kcal gauge below need
    // entries.
    if (!d.hasEntries)
        return;
    if (d.energyFromNutrients != 0)
        d.eatenKcalHint = d.nutrientKcalHint;
    const QString percent = QString::number(d.percents.kcal) + QLatin1Char('%');
    if (n.limit >= k) {
        d.limitStateText = percent;
        d.limitStateColor = Qt::black;
    } else {
        // Above the limit, the state shows the excess instead. For example, 2200 kcal against 2000
        // gives "+200 | 110%". The percent is left out when the limit is 0.
        d.limitStateText = QLatin1Char('+') + truncDigits(2, static_cast<double>(roundEven(k)) - n.limit);
        if (n.limit != 0)
            d.limitStateText += QStringLiteral(" | ") + percent;
        d.limitStateColor = Qt::red;
    }
    d.kcalGauge = roundToInt(k);
}

QString sharesText(const QString& what, double part, double whole)
{
    // The animal share in percent of the whole, with the plant share as the rest. For example, 20
    // g of 50 g gives 40% and 60%. A zero whole gives 0% animal.
    const double a = whole != 0 ? part / (whole / 100) : 0;
    return what + r(part) + QStringLiteral(" из ") + r(whole) + QStringLiteral(" г. (жив. ") + r(a) +
           QStringLiteral("% / раст. ") + r(100 - a) + QStringLiteral(" %)");
}

} // namespace

DaySummary summariseDay(const DaySums& sums, bool hasEntries, const TotalsOptions& options,
                        const DayNorms& norms, double burned, int waterMl)
{
    DaySummary d;
    d.sums = sums;
    d.hasEntries = hasEntries;
    d.mealGap = mealGapMinutes(options.mealGap);
    // The factors decide both the kcal shown per nutrient and the balance shares.
    const KcalFactors k = KcalFactors::forRounding(options.roundEnergyFactors);
    d.protein = nutrientView(sums.protein, norms.protein, k.protein, hasEntries, d.energyFromNutrients);
    d.fat = nutrientView(sums.fat, norms.fat, k.fat, hasEntries, d.energyFromNutrients);
    d.carbs = nutrientView(sums.carbs, norms.carbs, k.carbs, hasEntries, d.energyFromNutrients);
    d.waterHint = QStringLiteral("Вода: ") + QString::number(waterMl) + QStringLiteral(" мл. ");
    if (hasEntries) {
        d.percents = {percentOf(sums.kcal, norms.limit), percentOf(sums.protein, norms.protein),
                      percentOf(sums.fat, norms.fat), percentOf(sums.carbs, norms.carbs)};
        setBalance(d, k);
        if (!options.noBreadUnits)
            d.breadUnitsLabel = QStringLiteral("XE: ") + truncDigits(2, sums.breadUnits);
        if (sums.glycLoad > 0)
            d.glycLoadLabel = QStringLiteral("ГН: ") + truncDigits(1, sums.glycLoad);
        // The animal-fat label needs both the setting and a non-zero animal fat sum. It then also
        // reports the animal protein share.
        if (sums.animalFat != 0 && options.animalFats)
            d.animalFatsLabel =
                sharesText(QStringLiteral("Животных жиров "), sums.animalFat, sums.fat) + QLatin1Char('\n') +
                sharesText(QStringLiteral("Животных белков "), sums.animalProtein, sums.protein);
    }
    // setLimitLabels must come after the nutrient views and the percents, because it reads
    // energyFromNutrients and percents.kcal.
    setLimitLabels(d, norms, burned);
    return d;
}

} // namespace kk
