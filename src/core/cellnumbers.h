#pragma once

#include "core/kcalfactors.h"

#include <QString>

#include <optional>

namespace kk {

// parseNumber and toNumber of the core with a quick path for plain decimals ("-12,5"),
// which the recalculation meets thousands of times; other texts go to the core rule.
std::optional<double> cellNumber(const QString& text);
double cellValue(const QString& text, double fallback = 0);

// roundEven as text.
QString roundedText(double x);
// x at `decimals` decimals, ties to even on the decimal value (12,25 gives 12,2), in the
// shortest form.
QString roundedDecimals(double x, int decimals);
double roundDecimals(double x, int decimals);

// Grams of carbohydrates per bread unit: the settings text "12" or "10", 12 otherwise.
double breadUnitGrams(const QString& setting);

} // namespace kk
