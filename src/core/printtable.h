#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kk {

// A grid to print: the title above it, the header row repeated on every page, the rows,
// and each column's width on screen (the printer scales them to the page width).
struct PrintTable {
    QString title;
    QStringList header;
    QList<QStringList> rows;
    QList<int> widths;
};

} // namespace kk
