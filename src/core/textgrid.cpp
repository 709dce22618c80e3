#include "core/textgrid.h"

namespace kk {

namespace {
const QString kEmpty;
}

TextGrid::TextGrid(int columns, int rows) : m_columns(columns < 1 ? 1 : columns)
{
    setRowCount(rows);
}

const QString& TextGrid::cell(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= m_columns)
        return kEmpty;
    return m_rows.at(row).at(col);
}

void TextGrid::setCell(int row, int col, const QString& text)
{
    if (row < 0 || col < 0 || col >= m_columns)
        return;
    if (row >= rowCount())
        setRowCount(row + 1);
    m_rows[row][col] = text;
}

QStringList TextGrid::normalised(QStringList cells) const
{
    if (cells.size() > m_columns)
        cells.resize(m_columns);
    while (cells.size() < m_columns)
        cells.append(QString());
    return cells;
}

void TextGrid::setRow(int r, QStringList cells)
{
    if (r < 0)
        return;
    if (r >= rowCount())
        setRowCount(r + 1);
    m_rows[r] = normalised(std::move(cells));
}

void TextGrid::setRowCount(int rows)
{
    if (rows < 0)
        rows = 0;
    if (rows < rowCount()) {
        m_rows.resize(rows);
        return;
    }
    m_rows.reserve(rows);
    while (rowCount() < rows)
        m_rows.append(normalised({}));
}

void TextGrid::setColumnCount(int columns)
{
    m_columns = columns < 1 ? 1 : columns;
    for (QStringList& r : m_rows)
        r = normalised(std::move(r));
}

void TextGrid::insertRow(int before, QStringList cells)
{
    if (before < 0)
        before = 0;
    if (before > rowCount())
        before = rowCount();
    m_rows.insert(before, normalised(std::move(cells)));
}

void TextGrid::appendRow(QStringList cells)
{
    m_rows.append(normalised(std::move(cells)));
}

void TextGrid::removeRow(int r)
{
    if (r >= 0 && r < rowCount())
        m_rows.removeAt(r);
}

void TextGrid::clearRow(int r)
{
    if (r >= 0 && r < rowCount())
        m_rows[r] = normalised({});
}

void TextGrid::truncate(int keep)
{
    if (keep < rowCount())
        m_rows.resize(keep < 0 ? 0 : keep);
}

} // namespace kk
