/*
 * Presents a TextGrid as a table without copying it. When headerRow is set, grid row 0 becomes the
 * column titles and every model row maps to the grid row after it. The owner changes the grid
 * itself and then calls refresh or refreshRow. Styling and editing come from the StyleFn and
 * EditFn callbacks, which receive grid rows. The grid pointer is not owned and must outlive the
 * model or be replaced through setGrid.
 */
#include "ui/common/GridModel.h"

#include <QFont>

namespace kk {

GridModel::GridModel(const TextGrid* grid, bool headerRow, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid), m_headerRow(headerRow)
{
}

void GridModel::setGrid(const TextGrid* grid)
{
    beginResetModel();
    m_grid = grid;
    endResetModel();
}

// An empty reset makes views re-read row count and every cell after the grid was changed outside
// the model.
void GridModel::refresh()
{
    beginResetModel();
    endResetModel();
}

void GridModel::refreshRow(int gridRow)
{
    // Takes a grid row. With a header row, grid row 0 maps to model row −1 and is ignored, as is
    // any row past the end.
    const int r = modelRow(gridRow);
    if (r >= 0 && r < rowCount())
        Q_EMIT dataChanged(index(r, 0), index(r, columnCount() - 1));
}

void GridModel::setEditable(QSet<int> columns, EditFn edit)
{
    m_editable = std::move(columns);
    m_edit = std::move(edit);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_grid)
        return 0;
    // qMax keeps an empty grid with a header row from giving −1 rows.
    return qMax(0, m_grid->rowCount() - (m_headerRow ? 1 : 0));
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_grid)
        return 0;
    return m_grid->columnCount();
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!m_grid || !index.isValid())
        return {};
    const int row = gridRow(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
        // The tooltip repeats the cell text, which helps when a column is too narrow to show it.
        return m_grid->cell(row, index.column());
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        // Without a style callback every cell keeps the view's default colours and font.
        if (!m_style)
            return {};
        const CellStyle st = m_style(row, index.column());
        if (role == Qt::BackgroundRole)
            return st.background.isValid() ? QVariant(st.background) : QVariant();
        if (role == Qt::ForegroundRole)
            return st.foreground.isValid() ? QVariant(st.foreground) : QVariant();
        if (!st.bold)
            return {};
        QFont f;
        f.setBold(true);
        return f;
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Row headers count from 1, independent of the header-row offset.
    if (orientation == Qt::Vertical)
        return section + 1;
    // The grid's own row 0 supplies the titles; setHeaders is used only for grids without one.
    if (m_headerRow && m_grid && m_grid->rowCount() > 0)
        return m_grid->cell(0, section);
    return m_headers.value(section);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && m_editable.contains(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !m_edit || !m_editable.contains(index.column()))
        return false;
    // The edit callback writes the grid itself; returning false leaves the cell unchanged and
    // emits nothing.
    if (!m_edit(gridRow(index.row()), index.column(), value.toString()))
        return false;
    Q_EMIT dataChanged(index, index);
    return true;
}

} // namespace kk
