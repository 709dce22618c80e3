#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kk {

// A grid of text cells: the working copy of every table of the program. Row 0 is the
// header where the grid has one; every row has exactly columnCount() cells.
class TextGrid {
public:
    explicit TextGrid(int columns = 1, int rows = 0);

    int columnCount() const { return m_columns; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }

    const QString& cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    // Cell by column enum, e.g. grid.at(r, DiaryCol::Kcal).
    template <typename E> const QString& at(int row, E col) const { return cell(row, static_cast<int>(col)); }
    template <typename E> void set(int row, E col, const QString& text)
    {
        setCell(row, static_cast<int>(col), text);
    }

    const QStringList& row(int r) const { return m_rows.at(r); }
    void setRow(int r, QStringList cells);
    void setRowCount(int rows);
    void setColumnCount(int columns);
    void insertRow(int before, QStringList cells = {});
    void appendRow(QStringList cells = {});
    void removeRow(int r);
    void clearRow(int r);
    // Keeps `keep` leading rows (e.g. the header) and drops the rest.
    void truncate(int keep);
    void clear() { m_rows.clear(); }

    bool operator==(const TextGrid& other) const = default;

private:
    QStringList normalised(QStringList cells) const;

    int m_columns;
    QList<QStringList> m_rows;
};

} // namespace kk
