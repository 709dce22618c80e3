/*
 * Paints the normal cell first, then a red cross centred over it for rows that pass the check: the
 * setShownFor callback if set, else a non-empty name column.
 */
#include "ui/common/DeleteIconDelegate.h"

#include <QPainter>

namespace kk {

DeleteIconDelegate::DeleteIconDelegate(int nameColumn, QObject* parent)
    : QStyledItemDelegate(parent), m_nameColumn(nameColumn)
{
}

void DeleteIconDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // A callback from setShownFor takes precedence; the name column is read only when none was
    // set.
    if (m_shown ? !m_shown(index.row()) : index.siblingAtColumn(m_nameColumn).data().toString().isEmpty())
        return;
    // The cross leaves 6 px of margin and is capped at 12 px. For a 26×20 cell, min(20, 26) − 6 =
    // 14 is capped to 12; an 8 px tall cell gives 2 and draws nothing.
    const int size = qMin(12, qMin(option.rect.width(), option.rect.height()) - 6);
    if (size < 4)
        return;
    // The half-pixel offset puts the 2 px pen on pixel boundaries so the lines look sharp.
    const QRectF r(option.rect.center().x() - size / 2.0 + 0.5, option.rect.center().y() - size / 2.0 + 0.5,
                   size, size);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(200, 40, 40), 2, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(r.topLeft(), r.bottomRight());
    painter->drawLine(r.topRight(), r.bottomLeft());
    painter->restore();
}

} // namespace kk
