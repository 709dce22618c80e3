#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace kk {

// Draws the delete mark in the cells of the rows `marked` accepts.
class RowDeleteDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    RowDeleteDelegate(std::function<bool(int modelRow)> marked, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    std::function<bool(int)> m_marked;
};

} // namespace kk
