/*
 * Turns cell texts into numbers and rounds values to a number of decimals. Plain decimals are read
 * with std::from_chars from a buffer where the comma has become a point; any other text goes to
 * parseNumber. Rounding sends exact ties to the even digit.
 */
#include "core/cellnumbers.h"

#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kk {

std::optional<double> cellNumber(const QString& text)
{
    // Digits with at most one ",", an optional sign; anything else takes the full rule.
    char buf[32];
    int n = 0;
    bool digits = false;
    bool comma = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A text longer than the 32-byte buffer always goes to parseNumber.
        if (n >= static_cast<int>(sizeof buf))
            return parseNumber(text);
        if (u >= '0' && u <= '9') {
            buf[n++] = static_cast<char>(u);
            digits = true;
        } else if (u == ',' && !comma) {
            buf[n++] = '.';
            comma = true;
        } else if (u == '-' && n == 0) {
            buf[n++] = '-';
        } else {
            return parseNumber(text);
        }
    }
    if (!digits)
        return parseNumber(text);
    double v = 0;
    const auto r = std::from_chars(buf, buf + n, v);
    if (r.ec != std::errc() || r.ptr != buf + n || !std::isfinite(v))
        return parseNumber(text);
    return v;
}

double cellValue(const QString& text, double fallback)
{
    return cellNumber(text).value_or(fallback);
}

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
    // 0,15 at one decimal: y is just under 1,5 but within eps of the tie, and floor 1 is odd, so
    // the result is 0,2.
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
    // Any setting that toNumber reads as zero or below gives 12.
    const double v = toNumber(setting, 0);
    return v > 0 ? v : 12;
}

} // namespace kk
