#pragma once

#include "features/statistics.h"

#include <QWidget>

class QCheckBox;
class QStackedWidget;
class QDateTimeAxis;
class QChart;
class QChartView;
class QLineSeries;
class QPieSeries;
class QValueAxis;
class QXYSeries;

namespace kk {

struct ProfileNorms;

// The charts of the Statistics page: the day curves (`Chart2`, or the weight and nutrient
// chart `Chart4` while `sCheckBox5` is checked) and the nutrient pie of one day (`Chart3`).
// A click on a legend entry shows or hides its curve.
class StatsCharts : public QWidget {
    Q_OBJECT
public:
    explicit StatsCharts(QWidget* parent = nullptr);

    // Draws the curves of a scan with the norm lines of `norms`.
    void showSeries(const StatsSeries& series, const ProfileNorms& norms);
    // The pie of one day; an invalid share shows the empty pie.
    void showPie(const PieShares& shares);

    // The weight, calorie and burned curves of Chart2 the user chose to show.
    bool isMainCurveShown(int curve) const;
    void showMainCurve(int curve, bool shown);

    QCheckBox* sCheckBox5 = nullptr; // weight and nutrients chart in front
    QStackedWidget* chartStack = nullptr;
    QChartView* Chart2 = nullptr;
    QChartView* Chart4 = nullptr;
    QChartView* Chart3 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QChartView* lineChart(const char* name, QChart*& chart, QDateTimeAxis*& x, QValueAxis*& left,
                          QValueAxis*& right);
    void addLine(QChart* chart, QChartView* view, QList<QLineSeries*>& list, const QString& name,
                 const QColor& colour, QValueAxis* axis, QDateTimeAxis* x, bool active, bool inLegend);
    void buildLineCharts();
    void buildPie();
    void legendClicked(QXYSeries* series);
    void followActivity();
    void showHint(QChartView* view, const QPointF& point, bool state);
    void fitAxes(QChart* chart);
    // A chart in the background and text colours of the skin; the curves keep theirs.
    void colourChart(QChartView* view);

    StatsSeries m_series; // the days of the curves, for the hints
    QString m_lastHint;
    QChart* m_chart2 = nullptr;
    QChart* m_chart4 = nullptr;
    QPieSeries* m_pie = nullptr;
    QDateTimeAxis* m_x2 = nullptr;
    QDateTimeAxis* m_x4 = nullptr;
    QValueAxis* m_left2 = nullptr;
    QValueAxis* m_right2 = nullptr;
    QValueAxis* m_left4 = nullptr;
    QValueAxis* m_right4 = nullptr;
    QList<QLineSeries*> m_series2; // the ten lines of Chart2
    QList<QLineSeries*> m_series4; // the seven lines of Chart4
};

} // namespace kk
