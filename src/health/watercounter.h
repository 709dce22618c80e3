#pragma once

#include <QString>

#include <optional>

namespace kk {

// The quick amounts of the water counter, fields st1 to st4.
enum class WaterAmount { Glass, HalfGlass, QuarterGlass, Custom };

// The millilitres a quick-amount button drinks for its field's value (empty: nullopt),
// rounded halves to even. nullopt: the button does nothing. An empty glass field does
// nothing; the other empty fields log 0 ml.
std::optional<int> quickAmount(WaterAmount which, std::optional<double> value);

// "Вода: 400 мл." and "Лимит: 2000" on two lines: the counter's panel and the gauges' hint.
QString waterText(int totalMl, int norm);

} // namespace kk
