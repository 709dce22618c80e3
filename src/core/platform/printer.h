#pragma once

#include "core/printtable.h"

#include <QString>

namespace kk {

// Prints grids: a preview to print from, or a PDF file.
class Printer {
public:
    virtual ~Printer() = default;
    // Shows the print preview of `table`; the user prints from there.
    virtual void preview(const PrintTable& table) = 0;
    // Writes `table` as a PDF file; false when the file cannot be written.
    virtual bool savePdf(const PrintTable& table, const QString& path) = 0;
};

} // namespace kk
