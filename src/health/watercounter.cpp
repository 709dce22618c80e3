/*
 * Turns a quick-amount field into millilitres and formats the day's water total beside its limit.
 */
#include "health/watercounter.h"

#include "health/roundint.h"

namespace kk {

std::optional<int> quickAmount(WaterAmount which, std::optional<double> value)
{
    if (!value)
        return which == WaterAmount::Glass ? std::nullopt : std::optional<int>(0);
    // Rounded halves to even and clamped to int, e.g. 250.5 gives 250.
    return roundToInt(*value);
}

QString waterText(int totalMl, int norm)
{
    return QStringLiteral("Вода: ") + QString::number(totalMl) + QStringLiteral(" мл.\nЛимит: ") +
           QString::number(norm);
}

} // namespace kk
