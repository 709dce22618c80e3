/*
 * Draws a list of reading points as one red line. Each point's list index is its x and its value
 * is its y, with shortened dates as x-axis category labels and a tooltip on hover. draw keeps the
 * points so that showHint can map a hovered x back to a point. An event filter on the chart view
 * recolours the chart on style or palette changes and hides the tooltip when the pointer leaves.
 */
#include "ui/readings/ReadingChart.h"

#include "ui/common/ChartColours.h"

#include "core/text.h"

#include <QCursor>
#include <QEvent>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <cmath>

namespace kk {

ReadingChart::ReadingChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("readingChart"));
    m_chart = new QChart;
    m_chart->setTitle(QStringLiteral("График по дням"));
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    // The axes are added to the chart before the series attaches to them, and the series is added
    // to the chart before attachAxis. QtCharts needs both to belong to the chart first.
    m_x = new QCategoryAxis(m_chart);
    m_x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_y = new QValueAxis(m_chart);
    m_y->setLabelFormat(QStringLiteral("%.1f"));
    m_chart->addAxis(m_x, Qt::AlignBottom);
    m_chart->addAxis(m_y, Qt::AlignLeft);
    m_series = new QLineSeries(m_chart);
    m_series->setColor(Qt::red);
    m_series->setPen(QPen(Qt::red, 2));
    m_series->setPointsVisible(true);
    m_chart->addSeries(m_series);
    m_series->attachAxis(m_x);
    m_series->attachAxis(m_y);
    connect(m_series, &QLineSeries::hovered, this, &ReadingChart::showHint);

    medChart = new QChartView(m_chart, this);
    medChart->setObjectName(QStringLiteral("medChart"));
    medChart->setAccessibleName(m_chart->title());
    medChart->setRenderHint(QPainter::Antialiasing);
    medChart->setMinimumHeight(200);
    medChart->installEventFilter(this); // a new skin colours it again
    colourChart();
    // Drawing an empty list at construction sets the x range to 0..1 and the y range to 0..1.
    draw({});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(medChart);
}

void ReadingChart::draw(const QList<ReadingPoint>& points)
{
    m_points = points;
    QList<QPointF> xy;
    double lo = 0;
    double hi = 0;
    for (int i = 0; i < points.size(); ++i) {
        const double v = points.at(i).value;
        xy.append(QPointF(i, v));
        // lo and hi start from the first value, so they hold the true minimum and maximum even
        // when every value is negative or above zero.
        lo = i == 0 ? v : qMin(lo, v);
        hi = i == 0 ? v : qMax(hi, v);
    }
    m_series->replace(xy);
    // All old category labels are removed before new ones are added, since labels left over from a
    // previous draw would collide.
    for (const QString& label : m_x->categoriesLabels())
        m_x->remove(label);
    // Category labels must differ: a repeated date gets an invisible blank. The labels show
    // day and month (the hint names the whole date); many points label every n-th one.
    const int step = qMax(1, int(points.size()) / 15);
    QStringList used;
    for (int i = 0; i < points.size(); i += step) {
        QString label = points.at(i).date.left(5);
        while (used.contains(label))
            label += QChar(0x200B);
        used.append(label);
        m_x->append(label, i);
    }
    // The upper bound is at least 1, so an empty or one-point chart still has an x range of
    // nonzero width.
    m_x->setRange(0, qMax(1, int(points.size()) - 1));
    if (points.isEmpty()) {
        m_y->setRange(0, 1);
        return;
    }
    // Example: lo 70 and hi 80 give 10 × 0.08 = 0.8, raised to 1, so the range is 69..81 before
    // nice numbers. Equal values still get ±1.
    const double pad = qMax(1.0, (hi - lo) * 0.08);
    m_y->setRange(lo - pad, hi + pad);
    m_y->applyNiceNumbers();
}

void ReadingChart::showHint(const QPointF& point, bool state)
{
    if (!state || m_points.isEmpty()) {
        QToolTip::hideText();
        m_lastHint.clear();
        return;
    }
    // The hovered x is a position along the line, not an exact index. Rounding and clamping pick
    // the nearest stored point.
    const int nearest = qBound(0, int(std::lround(point.x())), int(m_points.size()) - 1);
    const ReadingPoint& p = m_points.at(nearest);
    const QString text = formatNumber(p.value) + QStringLiteral(" (") + p.date + QLatin1Char(')');
    // Repeated hover events over the same point do not show the tooltip again while it is still
    // visible.
    if (text == m_lastHint && QToolTip::isVisible())
        return;
    m_lastHint = text;
    QToolTip::showText(QCursor::pos() + QPoint(12, 12), text, medChart, {}, 3000);
}

void ReadingChart::colourChart()
{
    colourChartFromPalette(medChart, m_chart);
}

// The filter only reacts to events; it returns the base result, so the view still handles every
// event itself.
bool ReadingChart::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == medChart && (type == QEvent::StyleChange || type == QEvent::PaletteChange))
        colourChart();
    if (watched == medChart && type == QEvent::Leave) {
        QToolTip::hideText();
        m_lastHint.clear();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kk
