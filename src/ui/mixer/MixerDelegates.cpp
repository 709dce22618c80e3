/*
 * Paints each cell normally, then draws a red cross centred on it when the predicate given at
 * construction accepts the cell's model row.
 */
#include "ui/mixer/MixerDelegates.h"

#include <QPainter>

namespace kk {

RowDeleteDelegate::RowDeleteDelegate(std::function<bool(int)> marked, QObject* parent)
    : QStyledItemDelegate(parent), m_marked(std::move(marked))
{
}

void RowDeleteDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!m_marked(index.row()))
        return;
    // The cross is at most 12 pixels wide and 6 less than the cell's shorter side. A 20×16 cell
    // gives qMin(12, 10) = 10.
    const int size = qMin(12, qMin(option.rect.width(), option.rect.height()) - 6);
    // Cells smaller than 10 pixels on a side get no mark.
    if (size < 4)
        return;
    const QRectF r(option.rect.center().x() - size / 2.0 + 0.5, option.rect.center().y() - size / 2.0 + 0.5,
                   size, size);
    // save and restore keep the pen and antialiasing from leaking into the cells painted after
    // this one.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(200, 40, 40), 2, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(r.topLeft(), r.bottomRight());
    painter->drawLine(r.topRight(), r.bottomLeft());
    painter->restore();
}

} // namespace kk
