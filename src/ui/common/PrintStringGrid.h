#pragma once

#include "core/platform/printer.h"
#include "core/printtable.h"

#include <QList>

#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace kk {

// Splits rows of the given heights into pages of `pageHeight`: every page starts with the
// header row (`headerHeight`), the first one below the title (`titleHeight`). Rows are never
// split; a row taller than a page gets a page of its own. Returns each page's row numbers;
// a header row taller than a page ends the print at once (one page without rows).
QList<QList<int>> paginateRows(const QList<int>& rowHeights, int headerHeight, int titleHeight,
                               int pageHeight);

// Paints `table` on `device` page after page: the title on the first page, the header row
// on every page, the columns scaled to the page width, long cells wrapped. Returns the
// number of pages, 0 when the device cannot be painted on.
int PrintStringGrid(QPagedPaintDevice& device, const PrintTable& table);

// The program's printer: Qt's print preview, and PDF files painted the same way.
std::unique_ptr<Printer> makeGridPrinter(QWidget* parent = nullptr);

} // namespace kk
