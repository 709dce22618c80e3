#pragma once

#include "health/readingstats.h"

#include <QWidget>

class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace kk {

// The chart of the readings statistics, `medChart`: the values of the filtered name, one
// red curve over the readings' dates (kept out of the legend). Hovering a point names its
// value and date.
class ReadingChart : public QWidget {
    Q_OBJECT
public:
    explicit ReadingChart(QWidget* parent = nullptr);

    // Draws the points in their order.
    void draw(const QList<ReadingPoint>& points);

    QChartView* medChart = nullptr;
    QLineSeries* series() const { return m_series; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHint(const QPointF& point, bool state);
    void colourChart();

    QChart* m_chart = nullptr;
    QCategoryAxis* m_x = nullptr;
    QValueAxis* m_y = nullptr;
    QLineSeries* m_series = nullptr;
    QList<ReadingPoint> m_points;
    QString m_lastHint;
};

} // namespace kk
