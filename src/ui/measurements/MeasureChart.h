#pragma once

#include "health/measurements.h"

#include <QWidget>

class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
class QXYSeries;

namespace kk {

// The chart of the measurements, `zamerChart`: one curve per value column, the newest
// measurement first. A click on a legend entry shows or hides its curve; a curve whose
// column has no caption stays out of the legend.
class MeasureChart : public QWidget {
    Q_OBJECT
public:
    explicit MeasureChart(QWidget* parent = nullptr);

    // Draws `curves` over the row dates `dates` (both in the owner's order).
    void draw(const QList<MeasureCurve>& curves, const QStringList& dates);

    QChartView* zamerChart = nullptr;
    QList<QLineSeries*> series() const { return m_series; }
    // The entry of series `k` is in the legend.
    bool inLegend(int k) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void legendClicked(QXYSeries* series);
    void refreshLegend();
    void fitAxes();
    void showHint(int k, const QPointF& point, bool state);
    void colourChart();

    QChart* m_chart = nullptr;
    QCategoryAxis* m_x = nullptr;
    QValueAxis* m_y = nullptr;
    QList<QLineSeries*> m_series;
    QList<MeasureCurve> m_curves;
    QString m_lastHint;
};

} // namespace kk
