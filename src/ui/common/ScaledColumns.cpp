/*
 * Keeps a grid's column widths stored at the program's font and shows them multiplied by scale().
 * Widths come in through setWidths and setWidth and are applied to the header at once. User drags
 * come back through sectionResized and are divided by the scale, and a font change on the grid
 * re-applies every column. m_applying marks the class's own setColumnWidth calls, so their resize
 * signals are not read back as drags. keepProfileWidths loads the widths when a profile opens and
 * stores them before a save.
 */
#include "ui/common/ScaledColumns.h"

#include "session/workspace.h"
#include "ui/common/widgets.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QTableView>

namespace kk {

ScaledColumns::ScaledColumns(QTableView* grid, const QList<int>& widths, const QString& sample,
                             int sampleWidth)
    : QObject(grid), m_grid(grid), m_sample(sample), m_sampleWidth(sampleWidth)
{
    // Watched for FontChange, which re-applies every width at the new scale.
    grid->installEventFilter(this);
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int newSize) { sectionResized(column, newSize); });
    setWidths(widths);
}

// Ratio of average character widths, for example 9 / 6 = 1.5. The sample can raise it: a 150-pixel
// sample for 100 pixels gives (150 + 12) / 100 = 1.62.
double ScaledColumns::scale() const
{
    const QFontMetricsF grid(m_grid->font());
    const double base = QFontMetricsF(QApplication::font()).averageCharWidth();
    double s = base > 0 ? grid.averageCharWidth() / base : 1;
    // Cell padding comes on top of the sample's text.
    if (!m_sample.isEmpty() && m_sampleWidth > 0)
        s = qMax(s, (grid.horizontalAdvance(m_sample) + 12) / m_sampleWidth);
    return s > 0 ? s : 1;
}

void ScaledColumns::setWidths(const QList<int>& widths)
{
    for (int c = 0; c < widths.size(); ++c)
        setWidth(c, widths.at(c));
}

void ScaledColumns::setWidth(int column, int width)
{
    if (column < 0 || width <= 0)
        return;
    // New columns, including any skipped ones, are filled with this width before it is set.
    if (column >= m_widths.size())
        m_widths.resize(column + 1, width);
    m_widths[column] = width;
    apply(column);
}

QList<bool> ScaledColumns::hidden() const
{
    QList<bool> out;
    for (int c = 0; c < m_widths.size(); ++c)
        out.append(m_grid->isColumnHidden(c));
    return out;
}

void ScaledColumns::apply(int column)
{
    QHeaderView* header = m_grid->horizontalHeader();
    // Beyond the header's columns, or for a stretching column, the width is only stored.
    if (column >= header->count() || header->sectionResizeMode(column) == QHeaderView::Stretch)
        return;
    m_applying = true;
    // A hidden column takes the width for when it is shown again.
    m_grid->setColumnWidth(column, qRound(m_widths.at(column) * scale()));
    m_applying = false;
}

void ScaledColumns::sectionResized(int column, int newSize)
{
    QHeaderView* header = m_grid->horizontalHeader();
    // Ignores the class's own resizes, empty sizes, unknown, stretching and hidden columns.
    if (m_applying || newSize <= 0 || column >= m_widths.size() ||
        header->sectionResizeMode(column) == QHeaderView::Stretch || header->isSectionHidden(column))
        return;
    // For example, a drag to 150 pixels at scale 1.5 stores 100.
    m_widths[column] = qMax(1, qRound(newSize / scale()));
}

bool ScaledColumns::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::FontChange)
        for (int c = 0; c < m_widths.size(); ++c)
            apply(c);
    return QObject::eventFilter(watched, event);
}

void followProgramFont(const QWidget* from, const QList<QTableView*>& grids)
{
    // Climbs through each parent's window until it reaches a window without a parent.
    const QWidget* top = from->window();
    while (top->parentWidget())
        top = top->parentWidget()->window();
    const QFont font = top->font();
    for (QTableView* grid : grids) {
        grid->setFont(font);
        grid->verticalHeader()->setDefaultSectionSize(gridRowHeight(font));
    }
}

void keepProfileWidths(ScaledColumns* columns, Workspace& ws, std::function<QList<int>()> load,
                       std::function<void(const QList<int>&, const QList<bool>&)> store)
{
    // columns is the context object, so these connections end when it is destroyed.
    QObject::connect(&ws, &Workspace::profileOpened, columns,
                     [columns, load] { columns->setWidths(load()); });
    // A grid built while a profile is open (pages are made when first shown) takes its widths now.
    if (ws.isOpen())
        columns->setWidths(load());
    QObject::connect(&ws, &Workspace::aboutToSave, columns,
                     [columns, store] { store(columns->widths(), columns->hidden()); });
}

} // namespace kk
