#pragma once

#include <QPalette>
#include <QString>

namespace kk {

// The palette that goes with a skin's style sheet. A sheet colours only some widgets; the
// rest (menus, hints, check marks, scroll bars, the help text's links) take the palette, so a
// light skin stays light on a dark desktop and a dark skin dark on a light one. The window
// colour of the sheet's "QWidget" or "QMainWindow" rule decides which; a sheet without one is
// light.
QPalette skinPalette(const QString& sheet);

// Whether the sheet's window colour is dark.
bool isDarkSkin(const QString& sheet);

} // namespace kk
