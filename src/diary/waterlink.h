#pragma once

#include <QString>

namespace kk {

struct OpenDay;

// The diary's "Вода" entries are mirrored in the water counter's log by their time.
inline const QString kWaterName = QStringLiteral("Вода");

// Adds `ml` to the day's water and a log row with the time.
void logWater(OpenDay& day, const QString& time, int ml);
// Removes the first log row with the time and counts the total again.
void unlogWater(OpenDay& day, const QString& time);
// The first log row with time `from` gets time `to`.
void retimeWater(OpenDay& day, const QString& from, const QString& to);
// Total = sum of the log's volumes.
void recountWater(OpenDay& day);

} // namespace kk
