#pragma once

#include "health/profilenorms.h"

#include <QString>

namespace kk::test {

// Norms in one line, so a failed comparison shows every value.
inline QString normsText(const ProfileNorms& n)
{
    return QStringLiteral("%1 kg, %2 kcal, %3/%4/%5 g, %6 ml%7")
        .arg(n.weight)
        .arg(n.limit)
        .arg(n.protein)
        .arg(n.fat)
        .arg(n.carbs)
        .arg(n.waterNorm)
        .arg(n.manual ? QStringLiteral(", manual") : QString());
}

} // namespace kk::test
