/*
 * Turns the norms window's energy shares and calorie limit into gram norms and label texts.
 * gramsFromShares splits the limit in the ratio of the three shares and divides each part by an
 * energy factor; shareChange formats those grams with a percentage balance, and applyShares stores
 * them in the profile settings. presetItems and presetShares give twelve display strings and their
 * share texts at matching indexes. gramLabels and gramsKcal turn gram texts back into kilocalorie
 * labels and totals.
 */
#include "health/nutrientshares.h"

#include "core/profilesettings.h"
#include "core/text.h"
#include "health/roundint.h"

namespace kk {

namespace {

const QString kKcal = QStringLiteral(" ккал");

QString balancePart(double grams, double factor, double limit)
{
    // The part of the limit this nutrient's energy makes: 100 g at factor 4 with a limit of 2000
    // kcal gives 20, followed by "%".
    return truncDigits(1, grams * factor * 100 / limit) + QLatin1Char('%');
}

QString kcalLabel(const QString& grams, double factor)
{
    const QString head = QStringLiteral("x ") + truncDigits(1, factor) + QStringLiteral(" = ");
    const auto g = parseNumber(grams);
    // An unreadable gram text still shows the factor part, with no kilocalories after it.
    if (!g)
        return head;
    return head + truncDigits(1, *g * factor) + kKcal;
}

} // namespace

std::optional<GramNorms> gramsFromShares(const Shares& shares, const QString& limitText, KcalFactors factors)
{
    const auto p = parseNumber(shares.protein);
    const auto f = parseNumber(shares.fat);
    const auto c = parseNumber(shares.carbs);
    const auto limit = parseNumber(limitText);
    if (!p || !f || !c || !limit)
        return std::nullopt;
    // Only the ratio counts: shares 1, 1 and 4 with a limit of 1800 give 300 kcal per share part,
    // so fat gets 300 kcal, divided by factors.fat.
    const double sum = *p + *f + *c;
    // A zero or negative sum is refused, which also keeps the division below from dividing by
    // zero.
    if (sum <= 0)
        return std::nullopt;
    const double unit = *limit / sum;
    GramNorms g;
    g.protein = double(roundToInt(*p * unit / factors.protein));
    g.fat = double(roundToInt(*f * unit / factors.fat));
    g.carbs = double(roundToInt(*c * unit / factors.protein));
    return g;
}

std::optional<ShareResult> shareChange(const Shares& shares, const QString& limit, KcalFactors factors)
{
    const auto grams = gramsFromShares(shares, limit, factors);
    if (!grams)
        return std::nullopt;
    ShareResult r;
    r.grams = *grams;
    r.protein = formatNumber(grams->protein);
    r.fat = formatNumber(grams->fat);
    r.carbs = formatNumber(grams->carbs);
    const double l = parseNumber(limit).value_or(0);
    // The balance stays unset when any norm rounds to 0 or the limit is 0, which keeps balancePart
    // from dividing by zero.
    if (grams->protein != 0 && grams->fat != 0 && grams->carbs != 0 && l != 0) {
        r.balance = balancePart(grams->protein, factors.protein, l) + QStringLiteral(" / ") +
                    balancePart(grams->fat, factors.fat, l) + QStringLiteral(" / ") +
                    balancePart(grams->carbs, factors.protein, l);
    }
    return r;
}

std::optional<ShareResult> applyShares(ProfileSettings& s, const QString& limit)
{
    const Shares shares{s.shareProtein, s.shareFat, s.shareCarbs};
    const auto r = shareChange(shares, limit, KcalFactors::forRounding(s.roundEnergyFactors));
    // The profile's custom norms change only when the shares and limit give grams; otherwise they
    // stay as they were.
    if (r) {
        s.customProtein = r->grams.protein;
        s.customFat = r->grams.fat;
        s.customCarbs = r->grams.carbs;
    }
    return r;
}

const QStringList& presetItems()
{
    static const QStringList items{
        QStringLiteral("16/16/66  1   : 1   : 4"),      QStringLiteral("16/19/64  1   : 1,2 : 4     "),
        QStringLiteral("15/17/67  1   : 1,2 : 4,6   "), QStringLiteral("17/14/68  1   : 0,8 : 4     "),
        QStringLiteral("16/15/68  1   : 0,9 : 4,2   "), QStringLiteral("14/16/70  1   : 1,1 : 4,8   "),
        QStringLiteral("13/17/70  1   : 1,3 : 5,1   "), QStringLiteral("30/20/50  1,9 : 1,3 : 3,2   "),
        QStringLiteral("18/27/55  1,4 : 2,1 : 4,3   "), QStringLiteral("24/27/49  1,5 : 1,7 : 3     "),
        QStringLiteral("30/30/40  3   : 3   : 4     "), QStringLiteral("20/30/50  - для похудения"),
    };
    return items;
}

std::optional<Shares> presetShares(int index)
{
    // Rows match presetItems by index. The last row holds 20, 30 and 50 rather than a ratio
    // starting at 1, which gramsFromShares treats alike since only the ratio counts.
    static const char* const table[12][3] = {
        {"1", "1", "4"},       {"1", "1,2", "4"},   {"1", "1,2", "4,6"}, {"1", "0,8", "4"},
        {"1", "0,9", "4,2"},   {"1", "1,1", "4,8"}, {"1", "1,3", "5,1"}, {"1,9", "1,3", "3,2"},
        {"1,4", "2,1", "4,3"}, {"1,5", "1,7", "3"}, {"3", "3", "4"},     {"20", "30", "50"},
    };
    if (index < 0 || index >= 12)
        return std::nullopt;
    return Shares{QString::fromLatin1(table[index][0]), QString::fromLatin1(table[index][1]),
                  QString::fromLatin1(table[index][2])};
}

double gramsKcal(const QString& protein, const QString& fat, const QString& carbs, KcalFactors factors)
{
    return toNumber(protein, 0) * factors.protein + toNumber(fat, 0) * factors.fat +
           toNumber(carbs, 0) * factors.protein;
}

GramLabels gramLabels(const QString& protein, const QString& fat, const QString& carbs, KcalFactors factors,
                      Nutrient changed)
{
    GramLabels g;
    g.proteinKcalText = kcalLabel(protein, factors.protein);
    g.fatKcalText = kcalLabel(fat, factors.fat);
    g.carbsKcalText = kcalLabel(carbs, factors.protein);
    // total keeps the unrounded sum; the label shows it through truncDigits.
    g.total = gramsKcal(protein, fat, carbs, factors);
    // The two spellings of the prefix are what the window has always shown.
    const QString prefix =
        changed == Nutrient::Carbs ? QStringLiteral("Суммарно: ") : QStringLiteral("Сумарно: ");
    g.totalKcalText = prefix + truncDigits(1, g.total) + kKcal;
    if (changed == Nutrient::Protein)
        g.hiddenTotal = QString::number(roundToInt(g.total));
    return g;
}

} // namespace kk
