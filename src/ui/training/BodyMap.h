#pragma once

#include "training/exercisebase.h"

#include <QColor>
#include <QHash>
#include <QPainterPath>
#include <QWidget>

namespace kk {

// A front and a back outline of a human figure with one region per muscle group; the groups
// an exercise works are filled by degree (1 strong, 2 medium, 3 light), with a small legend.
// Drawn as paths, so it stays sharp at any size; outlines follow the palette.
class BodyMap : public QWidget {
    Q_OBJECT
public:
    explicit BodyMap(QWidget* parent = nullptr);

    // The worked groups; a group named twice keeps its strongest degree. Entries of unknown
    // groups or without a degree are not drawn.
    void setMuscles(const QList<MuscleEntry>& muscles);
    void clear();
    // The degree drawn for a group (0: not worked).
    int degreeOf(const QString& group) const { return m_degrees.value(group); }

    // The fill of a degree 1-3.
    static QColor degreeColor(int degree);
    // The group's region in widget coordinates (both views), empty for an unknown group.
    QPainterPath regionPath(const QString& group) const;
    // A point well inside the group's region, in widget coordinates.
    QPointF samplePoint(const QString& group) const;

    QSize sizeHint() const override { return {240, 280}; }
    QSize minimumSizeHint() const override { return {120, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTransform viewTransform(bool back) const;
    QRectF legendRect() const;
    void describe();

    QHash<QString, int> m_degrees;
};

} // namespace kk
