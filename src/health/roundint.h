#pragma once

#include "core/text.h"

#include <climits>
#include <cmath>

namespace kk {

// Rounds halves to even into the int range; values from damaged files can be huge or not
// finite and must not overflow the conversion.
inline int roundToInt(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= double(INT_MAX))
        return INT_MAX;
    if (x <= double(INT_MIN))
        return INT_MIN;
    return int(roundEven(x));
}

} // namespace kk
