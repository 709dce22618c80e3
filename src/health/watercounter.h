#pragma once

#include <QString>

#include <optional>

namespace kk {

struct DiaryEnv;
struct OpenDay;

// The quick amounts of the water counter, fields st1 to st4.
enum class WaterAmount { Glass, HalfGlass, QuarterGlass, Custom };

// The millilitres a quick-amount button drinks for its field's value (empty: nullopt),
// rounded halves to even. nullopt: the button does nothing. An empty glass field does
// nothing; the other empty fields log 0 ml.
std::optional<int> quickAmount(WaterAmount which, std::optional<double> value);

// "Вода: 400 мл." and "Лимит: 2000" on two lines: the counter's panel and the gauges' hint.
QString waterText(int totalMl, int norm);

// Logs `ml` at `time` and saves the day.
void drinkWater(OpenDay& day, DiaryEnv& env, const QString& time, int ml);

// "Удалить 200 мл. воды?" for a log row with a time; empty for any other row.
QString waterDeleteQuestion(const OpenDay& day, int row);
// Removes log row `row`, and every diary entry "Вода" with its time, then saves. The
// total loses the row's volume (a volume that is not a number counts 0).
bool deleteWaterRow(OpenDay& day, DiaryEnv& env, int row);

// "Обнулить": an empty log and a total of 0; the diary keeps its entries. Saves.
void resetWater(OpenDay& day, DiaryEnv& env);

} // namespace kk
