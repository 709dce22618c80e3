#pragma once

#include <QColor>
#include <QString>

namespace kk {

// A colour as the settings file stores it: a standard colour name ("clLime"), "$" and
// eight hexadecimal digits 00BBGGRR, or the same value as a decimal number. Anything
// else gives `fallback`.
QColor colorFromText(const QString& text, const QColor& fallback);
// The stored form of a colour: "$" and eight hexadecimal digits 00BBGGRR.
QString colorToText(const QColor& color);

// Colours shown while the settings hold none: the gauges of protein, fat, carbohydrates
// and calories (0 to 3), and the diary's colours for a glycaemic index below 30, below 60,
// above 60 and for the day's total (0 to 3).
QColor defaultGaugeColor(int gauge);
QColor defaultDiaryColor(int which);

} // namespace kk
