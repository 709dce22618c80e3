#pragma once

#include <QColor>
#include <QString>

namespace kk {

// A colour as the settings file stores it: a standard colour name ("clLime"), "$" and
// eight hexadecimal digits 00BBGGRR, or the same value as a decimal number. Anything
// else gives `fallback`.
QColor colorFromText(const QString& text, const QColor& fallback);

} // namespace kk
