#pragma once

#include <QStyledItemDelegate>

namespace kk {

// Draws the delete mark in a grid column for the rows whose `nameColumn` is not empty.
class DeleteIconDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    DeleteIconDelegate(int nameColumn, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    int m_nameColumn;
};

} // namespace kk
