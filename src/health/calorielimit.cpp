/*
 * Applies an edited calorie limit to the profile settings and reports what the Profile tab must
 * show: the limit gauge, the rounded gram norms and, when the norms follow the shares, the grams
 * derived from them.
 */
#include "health/calorielimit.h"

#include "core/profilesettings.h"
#include "core/text.h"
#include "health/roundint.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace kk {

NormDisplay normDisplay(const ProfileSettings& s)
{
    NormDisplay d;
    d.proteinMax = roundToInt(s.customProtein);
    d.fatMax = roundToInt(s.customFat);
    d.carbsMax = roundToInt(s.customCarbs);
    d.protein = QString::number(d.proteinMax);
    d.fat = QString::number(d.fatMax);
    d.carbs = QString::number(d.carbsMax);
    return d;
}

LimitResult changeCalorieLimit(ProfileSettings& s, double dayKcal)
{
    LimitResult r;
    const QString text = s.limitText;
    if (text.isEmpty()) {
        s.limit = 0;
        r.outcome = LimitOutcome::Emptied;
        return r;
    }
    const auto value = parseNumber(text);
    // Text that is no number, or one too large for an int, keeps the default NotANumber outcome
    // and leaves the settings untouched.
    if (!value || std::fabs(*value) >= double(INT_MAX))
        return r;
    r.outcome = LimitOutcome::Applied;
    const auto whole = parseInt(text);
    // A limit of "1850" gives a gauge maximum of 1850; text that does not read as a whole number
    // falls back to 1200.
    r.gaugeMaximum = whole ? std::abs(*whole) : 1200;
    s.limit = roundToInt(*value);
    r.limitFieldText = text;

    if (!s.customNorms || s.autoLimit) {
        if (s.shareProtein.isEmpty()) {
            s.shareProtein = QStringLiteral("20");
            s.shareFat = QStringLiteral("30");
            s.shareCarbs = QStringLiteral("50");
            r.sharesReset = true;
        }
        r.shares = applyShares(s, text);
    }
    r.norms = normDisplay(s);
    r.gaugeProgress = roundToInt(dayKcal);
    return r;
}

} // namespace kk
