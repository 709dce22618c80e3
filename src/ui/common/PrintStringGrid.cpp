/*
 * Lays out a table of strings on paged devices, for both the print preview and PDF export.
 * PrintStringGrid measures fonts on the device itself and sizes the columns from the table's
 * widths and header words. It then measures each row's wrapped height, passes the heights to
 * paginateRows and paints page after page. GridPrinter wraps that painter: preview repaints a
 * QPrinter whenever the preview dialog asks, and savePdf paints a QPdfWriter into a QSaveFile.
 * Both set the same A4 page with 15 mm margins before painting, so the layout rectangle matches
 * the page.
 */
#include "ui/common/PrintStringGrid.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <numeric>

namespace kk {

// Example: heights [30, 30, 30], header 20, title 10, page 80. y starts at 30; row 0 ends at 60;
// row 1 would reach 90, so a new page starts at y 20 and row 1 ends at 50; row 2 ends at exactly
// 80 and stays. The result is [[0], [1, 2]].
QList<QList<int>> paginateRows(const QList<int>& rowHeights, int headerHeight, int titleHeight,
                               int pageHeight)
{
    // One empty page to start with, so a table without rows still prints a page with its title and
    // header.
    QList<QList<int>> pages{{}};
    // Without room for the header row no page could hold a row: the print ends here.
    if (headerHeight > pageHeight)
        return pages;
    int y = titleHeight + headerHeight;
    for (int row = 0; row < rowHeights.size(); ++row) {
        const int h = rowHeights.at(row);
        // A row that does not fit goes on a new page, unless the page holds nothing but the
        // header row (a row taller than a page gets a page of its own).
        if (y + h > pageHeight && y > headerHeight) {
            pages.append(QList<int>());
            // Later pages have no title, so their rows start just below the header row.
            y = headerHeight;
        }
        pages.last().append(row);
        y += h;
    }
    return pages;
}

namespace {

// Converted to device pixels once the device's resolution is known.
constexpr int kPadding = 2; // points between a cell's border and its text

// Shared by measuring and painting, so a row is measured with the same column edges and padding it
// is drawn with.
struct Layout {
    QList<int> x;    // each column's left edge, and the right edge after the last
    int padding = 0; // device pixels
    QFont font;
    QFont headerFont;
    QFont titleFont;
};

QRect cellRect(const Layout& l, int col, int y, int h)
{
    return QRect(l.x.at(col), y, l.x.at(col + 1) - l.x.at(col), h);
}

// Tallest wrapped cell of the row, at least one line, plus padding above and below. Cells beyond
// the last column are not measured, and the huge height bound lets the text wrap without being
// cut.
int textHeight(const QFontMetrics& fm, const Layout& l, const QStringList& cells)
{
    int h = fm.height();
    for (int col = 0; col < std::min<int>(cells.size(), int(l.x.size()) - 1); ++col) {
        // Clamped to 1 so a column narrower than its padding still gets measured.
        const int w = std::max(1, l.x.at(col + 1) - l.x.at(col) - 2 * l.padding);
        h = std::max(h, fm.boundingRect(QRect(0, 0, w, 1 << 20), Qt::TextWordWrap, cells.at(col)).height());
    }
    return h + 2 * l.padding;
}

// Every column gets its border even when the row has fewer cells; the missing cells stay blank.
// Text is inset and wrapped exactly as textHeight measured it.
void paintRow(QPainter& p, const Layout& l, const QStringList& cells, int y, int h, const QFont& font)
{
    p.setFont(font);
    for (int col = 0; col + 1 < l.x.size(); ++col) {
        const QRect r = cellRect(l, col, y, h);
        p.drawRect(r);
        const QString text = col < cells.size() ? cells.at(col) : QString();
        p.drawText(r.adjusted(l.padding, l.padding, -l.padding, -l.padding),
                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    }
}

} // namespace

int PrintStringGrid(QPagedPaintDevice& device, const PrintTable& table)
{
    QPainter p;
    // Returning 0 pages tells savePdf to drop the file.
    if (!p.begin(&device))
        return 0;
    // The printable area in device pixels, at the same vertical resolution the padding and fonts
    // use.
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiY());
    const int width = page.width();
    const int pageHeight = page.height();

    Layout l;
    l.font = QFont(QStringLiteral("DejaVu Sans"), 9);
    l.headerFont = l.font;
    l.headerFont.setBold(true);
    l.titleFont = l.headerFont;
    l.titleFont.setPointSize(11);
    // At 300 dpi, 2 points give 2 * 300 / 72 = 8 pixels.
    l.padding = std::max(1, kPadding * device.logicalDpiY() / 72);

    const QFontMetrics fm(l.font, &device);
    const QFontMetrics hfm(l.headerFont, &device);
    const QFontMetrics tfm(l.titleFont, &device);

    // Columns in proportion to their screen widths (equal ones when none are given), each
    // widened to its header's longest word where the page allows, so no caption is cut.
    int columns = int(table.header.size());
    for (const QStringList& row : table.rows)
        columns = std::max(columns, int(row.size()));
    columns = std::max(columns, 1);
    QList<int> screen = table.widths.mid(0, columns);
    while (screen.size() < columns)
        screen.append(screen.isEmpty() ? 100 : screen.last());
    for (int& w : screen)
        w = std::max(w, 1);
    const double total = std::accumulate(screen.begin(), screen.end(), 0.0);
    QList<double> widths;
    QList<double> least;
    for (int c = 0; c < columns; ++c) {
        // Scaled to width - 1, so the last column's right border falls inside the page.
        widths.append(screen.at(c) / total * (width - 1));
        double word = 0;
        for (const QString& w : table.header.value(c).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            word = std::max(word, double(hfm.horizontalAdvance(w)));
        // The extra 2 pixels leave room for the two border lines.
        least.append(word > 0 ? word + 2 * l.padding + 2 : 0);
    }
    // Minimums apply only when all of them fit together; otherwise the proportional widths stand.
    if (std::accumulate(least.begin(), least.end(), 0.0) <= width - 1) {
        double deficit = 0;
        double surplus = 0;
        for (int c = 0; c < columns; ++c) {
            if (widths.at(c) < least.at(c))
                deficit += least.at(c) - widths.at(c);
            else
                surplus += widths.at(c) - least.at(c);
        }
        // Columns under their minimum rise to it, and the others give back the deficit in
        // proportion to their surplus, so the total is kept. For example, widths 100 and 300 with
        // minimums 150 and 50 give a deficit of 50 and a surplus of 250; column 1 becomes 300 -
        // 250 * 50 / 250 = 250.
        for (int c = 0; c < columns && deficit > 0 && surplus > 0; ++c)
            widths[c] = widths.at(c) < least.at(c)
                            ? least.at(c)
                            : widths.at(c) - (widths.at(c) - least.at(c)) * deficit / surplus;
    }
    l.x.append(0);
    double acc = 0;
    for (double w : widths) {
        acc += w;
        // Summed in doubles and truncated per edge, so rounding does not pile up across columns.
        l.x.append(std::min(int(acc), width - 1));
    }

    const int headerHeight = table.header.isEmpty() ? 0 : textHeight(hfm, l, table.header);
    const int titleHeight =
        table.title.isEmpty()
            ? 0
            : tfm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, table.title).height() +
                  2 * l.padding;
    QList<int> heights;
    heights.reserve(table.rows.size());
    for (const QStringList& row : table.rows)
        heights.append(std::max(1, std::min(textHeight(fm, l, row), pageHeight - headerHeight)));

    const QList<QList<int>> pages = paginateRows(heights, headerHeight, titleHeight, pageHeight);
    p.setPen(QPen(Qt::black, 0));
    for (int n = 0; n < pages.size(); ++n) {
        if (n > 0)
            device.newPage();
        int y = 0;
        if (n == 0 && titleHeight > 0) {
            p.setFont(l.titleFont);
            p.drawText(QRect(0, 0, width, titleHeight), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                       table.title);
            y = titleHeight;
        }
        // Same test as paginateRows: a header taller than the page is not drawn.
        if (headerHeight > 0 && headerHeight <= pageHeight) {
            paintRow(p, l, table.header, y, headerHeight, l.headerFont);
            y += headerHeight;
        }
        for (int row : pages.at(n)) {
            paintRow(p, l, table.rows.at(row), y, heights.at(row), l.font);
            y += heights.at(row);
        }
    }
    p.end();
    return int(pages.size());
}

namespace {

void setPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

class GridPrinter final : public Printer {
public:
    explicit GridPrinter(QWidget* parent) : m_parent(parent) {}

    void preview(const PrintTable& table) override
    {
        QPrinter printer(QPrinter::HighResolution);
        setPage(printer);
        printer.setDocName(table.name());
        QPrintPreviewDialog dialog(&printer, m_parent);
        dialog.setWindowTitle(QStringLiteral("Предварительный просмотр"));
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&table](QPrinter* target) { PrintStringGrid(*target, table); });
        dialog.exec();
    }

    bool savePdf(const PrintTable& table, const QString& path) override
    {
        // Written beside and renamed, so a failed write leaves an older file whole.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        {
            // The writer lives in its own scope, so it is gone before the file is committed.
            QPdfWriter writer(&file);
            writer.setTitle(table.name());
            // Layout follows this resolution through logicalDpiY, so padding and fonts scale with
            // it.
            writer.setResolution(300);
            setPage(writer);
            if (PrintStringGrid(writer, table) == 0) {
                file.cancelWriting();
                return false;
            }
        }
        return file.commit();
    }

private:
    QWidget* m_parent;
};

} // namespace

std::unique_ptr<Printer> makeGridPrinter(QWidget* parent)
{
    return std::make_unique<GridPrinter>(parent);
}

} // namespace kk
