/*
 * Builds icons drawn in code. A drawing callback works in its own design coordinates, and the
 * engine scales it to each requested rectangle, so one drawing serves every size and pixel ratio.
 * folderIcon is one such drawing on a 16×16 design.
 */
#include "ui/common/PaintedIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kk {

namespace {

class PaintedIconEngine final : public QIconEngine {
public:
    PaintedIconEngine(QSizeF design, IconDrawing draw) : m_design(design), m_draw(std::move(draw)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // An empty target or design size would give a zero or infinite scale, so nothing is drawn.
        if (rect.isEmpty() || m_design.isEmpty())
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture keeps its proportions, centred in the rectangle.
        const qreal scale = qMin(rect.width() / m_design.width(), rect.height() / m_design.height());
        painter->translate(rect.x() + (rect.width() - m_design.width() * scale) / 2,
                           rect.y() + (rect.height() - m_design.height() * scale) / 2);
        painter->scale(scale, scale);
        // The disabled look is the same drawing at 40% opacity, not a separate picture.
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        m_draw(*painter);
        painter->restore();
    }

    // `size` is in device pixels: the icon sets the pixel ratio of what it hands out.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        // Starts transparent so only the drawn shapes show over the background.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    // Reports the requested size unchanged, since the drawing scales to fit any size.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // The clone gets its own copy of the drawing callback, which shares whatever that callback
    // captured.
    QIconEngine* clone() const override { return new PaintedIconEngine(m_design, m_draw); }
    QString key() const override { return QStringLiteral("kk-painted"); }

private:
    QSizeF m_design;
    IconDrawing m_draw;
};

} // namespace

QIcon paintedIcon(QSizeF design, IconDrawing draw)
{
    return QIcon(new PaintedIconEngine(design, std::move(draw)));
}

QIcon folderIcon()
{
    return paintedIcon(QSizeF(16, 16), [](QPainter& p) {
        const QColor edge(150, 105, 20);
        p.setPen(QPen(edge, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The back with its tab, then the open front leaning forward.
        QPainterPath back;
        // The back's outline is left open at its right end; the fill still covers the area it
        // encloses.
        back.moveTo(1.5, 13.5);
        back.lineTo(1.5, 3.5);
        back.lineTo(6, 3.5);
        back.lineTo(7.5, 5);
        back.lineTo(13.5, 5);
        back.lineTo(13.5, 7);
        p.setBrush(QColor(226, 176, 58));
        p.drawPath(back);
        QPainterPath front;
        // The front starts at the back's bottom-left corner and closes on itself, drawn over the
        // back.
        front.moveTo(1.5, 13.5);
        front.lineTo(4, 7.5);
        front.lineTo(15, 7.5);
        front.lineTo(12.5, 13.5);
        front.closeSubpath();
        p.setBrush(QColor(250, 210, 90));
        p.drawPath(front);
    });
}

} // namespace kk
