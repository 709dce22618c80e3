#include "diary/diarynumbers.h"

#include "core/text.h"

#include <algorithm>
#include <cmath>

namespace kk {

QString roundedText(double x)
{
    return QString::number(roundEven(x));
}

double roundDecimals(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double y = x * scale;
    const double floor = std::floor(y);
    // Sums such as 0,15 are not exact in binary; a tie within rounding noise is a tie.
    const double eps = 1e-9 * std::max(1.0, std::fabs(y));
    double r;
    if (std::fabs(y - floor - 0.5) <= eps)
        r = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
    else
        r = std::nearbyint(y);
    return r / scale;
}

QString roundedDecimals(double x, int decimals)
{
    return formatNumber(roundDecimals(x, decimals));
}

double breadUnitGrams(const QString& setting)
{
    const double v = toNumber(setting, 0);
    return v > 0 ? v : 12;
}

} // namespace kk
