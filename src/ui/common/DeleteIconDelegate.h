#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace kk {

// Draws the delete mark in a grid column for the rows whose `nameColumn` is not empty.
class DeleteIconDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    DeleteIconDelegate(int nameColumn, QObject* parent);
    // Decides by the model row instead of the name column.
    void setShownFor(std::function<bool(int modelRow)> shown) { m_shown = std::move(shown); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    int m_nameColumn;
    std::function<bool(int)> m_shown;
};

} // namespace kk
