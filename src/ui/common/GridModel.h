#pragma once

#include "core/cellstyle.h"
#include "core/textgrid.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QSet>

#include <functional>

namespace kk {

// A table model over a TextGrid held by domain state. Row 0 of the grid is the header when
// `headerRow` is set. The domain changes the grid; the window then calls refresh().
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(const TextGrid* grid, bool headerRow, QObject* parent = nullptr);

    void setGrid(const TextGrid* grid);
    const TextGrid* grid() const { return m_grid; }
    // Grid row of a model row and back.
    int gridRow(int modelRow) const { return modelRow + (m_headerRow ? 1 : 0); }
    int modelRow(int gridRow) const { return gridRow - (m_headerRow ? 1 : 0); }

    void refresh();
    void refreshRow(int gridRow);

    using StyleFn = std::function<CellStyle(int gridRow, int col)>;
    void setStyle(StyleFn fn) { m_style = std::move(fn); }
    // Columns whose cells the user may type into; `edit` applies the text (false refuses).
    using EditFn = std::function<bool(int gridRow, int col, const QString& text)>;
    void setEditable(QSet<int> columns, EditFn edit);
    // Header texts for grids without a header row.
    void setHeaders(QStringList headers) { m_headers = std::move(headers); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    const TextGrid* m_grid;
    bool m_headerRow;
    StyleFn m_style;
    QSet<int> m_editable;
    EditFn m_edit;
    QStringList m_headers;
};

} // namespace kk
