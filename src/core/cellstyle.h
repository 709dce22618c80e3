#pragma once

#include <QColor>

namespace kk {

// How one grid cell is drawn; empty colours keep the view's own.
struct CellStyle {
    QColor background;
    QColor foreground;
    bool bold = false;
};

} // namespace kk
