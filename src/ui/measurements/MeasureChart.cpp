/*
 * Plots measurement curves by day in a QtCharts line chart with a category x axis of dates and a
 * value y axis. The constructor makes a fixed set of kMeasureValues line series, each with its own
 * colour, and only the first is visible. draw keeps the curves for hints, replaces every series'
 * points and rebuilds the date labels. It then calls refreshLegend, which relabels the legend
 * markers and refits the y axis to the visible points. Clicking a legend marker toggles its
 * series. Hovering a point shows the value and date of the nearest point, and style or palette
 * changes recolour the view.
 */
#include "ui/measurements/MeasureChart.h"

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

namespace {

// One colour per series index k, so each of the kMeasureValues curves keeps its own colour.
const QColor kColours[kMeasureValues] = {{255, 0, 0},   {0, 128, 0},   {0, 0, 255},     {255, 128, 0},
                                         {128, 0, 128}, {0, 128, 128}, {128, 128, 0},   {255, 0, 255},
                                         {0, 160, 255}, {160, 82, 45}, {128, 128, 128}, {0, 200, 100},
                                         {200, 0, 80},  {80, 80, 200}, {180, 140, 0},   {60, 60, 60}};

} // namespace

MeasureChart::MeasureChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("measureChart"));
    m_chart = new QChart;
    m_chart->setTitle(QStringLiteral("График по дням"));
    m_chart->legend()->setAlignment(Qt::AlignRight);
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_x = new QCategoryAxis(m_chart);
    // With labels on their values, date i is printed at x = i, which matches the curves'
    // positions.
    m_x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_y = new QValueAxis(m_chart);
    m_y->setLabelFormat(QStringLiteral("%.1f"));
    m_chart->addAxis(m_x, Qt::AlignBottom);
    m_chart->addAxis(m_y, Qt::AlignLeft);
    for (int k = 0; k < kMeasureValues; ++k) {
        auto* s = new QLineSeries(m_chart);
        s->setColor(kColours[k]);
        s->setPen(QPen(kColours[k], 2));
        s->setPointsVisible(true);
        m_chart->addSeries(s);
        s->attachAxis(m_x);
        s->attachAxis(m_y);
        s->setVisible(k == 0); // the first column's curve at start
        // Markers exist only after addSeries, so clicks are connected here; each marker toggles
        // the series it belongs to.
        for (QLegendMarker* marker : m_chart->legend()->markers(s))
            connect(marker, &QLegendMarker::clicked, this, [this, s] { legendClicked(s); });
        // The index k lets showHint find the same curve in m_curves.
        connect(s, &QLineSeries::hovered, this,
                [this, k](const QPointF& p, bool state) { showHint(k, p, state); });
        m_series.append(s);
    }
    zamerChart = new QChartView(m_chart, this);
    zamerChart->setObjectName(QStringLiteral("zamerChart"));
    zamerChart->setAccessibleName(m_chart->title());
    zamerChart->setRenderHint(QPainter::Antialiasing);
    zamerChart->setMinimumHeight(220);
    zamerChart->installEventFilter(this); // a new skin colours it again
    colourChart();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(zamerChart);
}

bool MeasureChart::inLegend(int k) const
{
    // True only when the series has a marker and refreshLegend left it visible, which happens when
    // the series has a name.
    const auto markers = m_chart->legend()->markers(m_series.at(k));
    return !markers.isEmpty() && markers.first()->isVisible();
}

void MeasureChart::draw(const QList<MeasureCurve>& curves, const QStringList& dates)
{
    m_curves = curves;
    for (int k = 0; k < m_series.size(); ++k) {
        // value(k) gives an empty curve past the end of the list, so unused series are emptied and
        // unnamed, and their markers are hidden.
        const MeasureCurve curve = curves.value(k);
        QList<QPointF> points;
        // Points pair values and positions only up to the shorter of the two lists.
        for (int i = 0; i < curve.values.size() && i < curve.positions.size(); ++i)
            points.append(QPointF(curve.positions.at(i), curve.values.at(i)));
        m_series.at(k)->setName(curve.caption);
        m_series.at(k)->replace(points);
    }
    // Old categories are removed so labels from the previous draw do not stay on the axis.
    for (const QString& label : m_x->categoriesLabels())
        m_x->remove(label);
    // Category labels must differ: a repeated date gets an invisible blank.
    QStringList used;
    for (int i = 0; i < dates.size(); ++i) {
        QString label = dates.at(i);
        // For example, three dates "01.02" become "01.02", "01.02" plus one zero-width space, and
        // "01.02" plus two.
        while (used.contains(label))
            label += QChar(0x200B);
        used.append(label);
        m_x->append(label, i);
    }
    // One date gives a range of 0..1 rather than an empty one; five dates give 0..4.
    m_x->setRange(0, qMax(1, int(dates.size()) - 1));
    refreshLegend();
}

void MeasureChart::refreshLegend()
{
    for (QLineSeries* s : m_series) {
        const auto markers = m_chart->legend()->markers(s);
        if (markers.isEmpty())
            continue;
        markers.first()->setVisible(!s->name().isEmpty());
        // The box prefix shows whether the curve is drawn; clicking the marker flips it through
        // legendClicked.
        markers.first()->setLabel((s->isVisible() ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) + s->name());
    }
    // The y range depends on which series are visible, so it is refitted after every legend
    // change.
    fitAxes();
}

void MeasureChart::legendClicked(QXYSeries* series)
{
    // Only visibility changes; the points stay, so toggling back redraws the same curve.
    series->setVisible(!series->isVisible());
    refreshLegend();
}

void MeasureChart::fitAxes()
{
    double lo = 0;
    double hi = 0;
    bool any = false;
    // Hidden series are skipped so a toggled-off curve does not widen the scale.
    for (QLineSeries* s : m_series) {
        if (!s->isVisible())
            continue;
        for (const QPointF& p : s->points()) {
            lo = any ? qMin(lo, p.y()) : p.y();
            hi = any ? qMax(hi, p.y()) : p.y();
            any = true;
        }
    }
    if (!any) {
        // With no visible points the axis falls back to 0..1.
        m_y->setRange(0, 1);
        return;
    }
    // The pad is 8% of the span, and at least 1: for values 60..80 it is 1.6, giving 58.4..81.6
    // before nice numbers; the lower end never goes below 0.
    const double pad = qMax(1.0, (hi - lo) * 0.08);
    m_y->setRange(qMax(0.0, lo - pad), hi + pad);
    m_y->applyNiceNumbers();
}

void MeasureChart::showHint(int k, const QPointF& point, bool state)
{
    if (!state) {
        QToolTip::hideText();
        m_lastHint.clear();
        return;
    }
    const MeasureCurve curve = m_curves.value(k);
    if (curve.positions.isEmpty())
        return;
    // The hint names the point nearest to the pointer.
    int nearest = 0;
    // The strict comparison keeps the earlier point when two are equally near.
    for (int i = 1; i < curve.positions.size(); ++i)
        if (std::fabs(curve.positions.at(i) - point.x()) < std::fabs(curve.positions.at(nearest) - point.x()))
            nearest = i;
    const QString text = truncDigits(1, curve.values.value(nearest)) + QStringLiteral(" (") +
                         curve.dates.value(nearest) + QLatin1Char(')');
    // A hover on the same point does not re-show the tip while it is still up.
    if (text == m_lastHint && QToolTip::isVisible())
        return;
    m_lastHint = text;
    // The tip appears 12 pixels right of and below the pointer and stays for 3000 ms.
    QToolTip::showText(QCursor::pos() + QPoint(12, 12), text, zamerChart, {}, 3000);
}

void MeasureChart::colourChart()
{
    colourChartFromPalette(zamerChart, m_chart);
}

bool MeasureChart::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The chart is recoloured whenever the view's style or palette changes.
    if (watched == zamerChart && (type == QEvent::StyleChange || type == QEvent::PaletteChange))
        colourChart();
    // Clearing m_lastHint lets the next hover show the tip again even if the text is unchanged.
    if (watched == zamerChart && type == QEvent::Leave) {
        QToolTip::hideText();
        m_lastHint.clear();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kk
