#pragma once

#include <QIcon>
#include <QSizeF>

#include <functional>

class QPainter;

namespace kk {

// Draws a picture on a canvas of the design size; the painter is scaled to the size shown.
using IconDrawing = std::function<void(QPainter&)>;

// An icon drawn by code at the size and pixel ratio it is shown at, so it stays sharp at any
// scaling (a pixmap drawn once would be blown up). Disabled, it is drawn faded.
QIcon paintedIcon(QSizeF design, IconDrawing draw);

// An open yellow folder, for the buttons that show a folder.
QIcon folderIcon();

} // namespace kk
