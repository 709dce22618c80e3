#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kk {

// A grid to print: the title in bold above it on the first page (none when empty), the
// header row repeated on every page, the rows, and each column's width on screen (the
// printer scales them to the page width). `documentName` names the print job and the PDF;
// the title does when it is empty.
struct PrintTable {
    QString title;
    QStringList header;
    QList<QStringList> rows;
    QList<int> widths;
    QString documentName;

    QString name() const { return documentName.isEmpty() ? title : documentName; }
};

} // namespace kk
