/*
 * Paints the diary grid's cells. initStyleOption replaces each cell's text with the one
 * diaryCellText gives for the current look. paint then adds a small picture, centred, in the cells
 * that diaryCellPicture marks. The pictures are drawn on demand into transparent pixmaps at the
 * device pixel ratio, and the grid also uses them as header icons.
 */
#include "ui/meals/DiaryDelegate.h"

#include "ui/common/GridModel.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace kk {

DiaryDelegate::DiaryDelegate(const GridModel* model, LookFn look, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_look(std::move(look))
{
}

QPixmap DiaryDelegate::picture(DiaryPicture kind, int size, qreal ratio)
{
    // A ratio of zero or below falls back to the application's device pixel ratio.
    if (ratio <= 0)
        ratio = qApp->devicePixelRatio();
    QPixmap pm(QSize(size, size) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    if (kind == DiaryPicture::None)
        return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Keeps a 20% margin on each side: a 16 px picture draws inside the middle 9.6 px square.
    const qreal m = size * 0.2;
    const QRectF r(m, m, size - 2 * m, size - 2 * m);
    switch (kind) {
    case DiaryPicture::Delete:
        p.setPen(QPen(QColor(200, 40, 40), qMax(1.5, size / 8.0), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
        break;
    case DiaryPicture::Reminder:
        p.setPen(QPen(QColor(40, 40, 40), 1.2));
        p.setBrush(QColor(255, 255, 240));
        p.drawEllipse(r);
        p.drawLine(r.center(), QPointF(r.center().x(), r.top() + r.height() * 0.2));
        p.drawLine(r.center(), QPointF(r.right() - r.width() * 0.25, r.center().y()));
        break;
    case DiaryPicture::AnimalFat: {
        // A drop of fat.
        QPainterPath drop;
        drop.moveTo(r.center().x(), r.top());
        drop.cubicTo(r.right(), r.center().y(), r.right(), r.bottom(), r.center().x(), r.bottom());
        drop.cubicTo(r.left(), r.bottom(), r.left(), r.center().y(), r.center().x(), r.top());
        p.setPen(QPen(QColor(150, 90, 20), 1));
        p.setBrush(QColor(240, 180, 60));
        p.drawPath(drop);
        break;
    }
    case DiaryPicture::None:
        break;
    }
    return pm;
}

void DiaryDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const TextGrid* grid = m_model->grid();
    // Without a grid the default text from the base class stays.
    if (!grid)
        return;
    option->text = diaryCellText(*grid, m_model->gridRow(index.row()), index.column(), m_look());
}

void DiaryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const TextGrid* grid = m_model->grid();
    if (!grid)
        return;
    const DiaryPicture kind = diaryCellPicture(*grid, m_model->gridRow(index.row()), index.column());
    if (kind == DiaryPicture::None)
        return;
    // The picture is at most 16 px and 2 px smaller than the cell's shorter side. An 18 px-high
    // cell gets 16 px; a 7 px cell would give 5 px, under the 6 px minimum, so it is skipped.
    const int size = qMin(16, qMin(option.rect.width(), option.rect.height()) - 2);
    if (size < 6)
        return;
    const QPixmap pm = picture(kind, size, painter->device()->devicePixelRatioF());
    const QPoint at(option.rect.center().x() - size / 2 + 1, option.rect.center().y() - size / 2 + 1);
    painter->drawPixmap(at, pm);
}

} // namespace kk
