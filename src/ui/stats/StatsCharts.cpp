/*
 * Builds two daily line charts (weight, calories, burned energy, nutrients with their norms and
 * calorie limit; and weight with nutrients and their goals) stacked behind a check box, plus a pie
 * of nutrient shares. showSeries keeps a copy of the data, turns each value vector into one point
 * per date, sets the date ranges and then calls followActivity. followActivity ties the norm and
 * limit lines to their curves, moves the weight between axes, relabels the legend and refits the
 * vertical axes. Legend clicks and showMainCurve toggle a series and then run followActivity too.
 * Hover hints read the kept copy.
 */
#include "ui/stats/StatsCharts.h"

#include "core/text.h"
#include "health/profilenorms.h"

#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieLegendMarker>
#include <QtCharts/QPieSeries>
#include <QtCharts/QValueAxis>

#include <cmath>

namespace kk {

namespace {

// The norm lines use paler shades of their nutrients' colours; the limit shares the calories'
// blue.
const QColor kWeight(255, 0, 0), kKcal(0, 0, 255), kBurned(255, 128, 0), kProtein(0, 128, 0),
    kFat(255, 255, 0), kCarbs(255, 159, 159), kProteinNorm(164, 255, 164), kFatNorm(255, 255, 193),
    kCarbsNorm(255, 191, 191), kLimit(0, 0, 255);

// Shown whenever showPie gets shares marked not valid.
const QString kPieTitle = QStringLiteral("Баланс БЖУ (% ккал)");

// One point per day, at the local start of that day in milliseconds since the epoch, which is the
// unit the date axes use.
double msecs(const QDate& d)
{
    return double(d.startOfDay().toMSecsSinceEpoch());
}

// The legend shows a check box before every series name. A hidden series keeps its entry,
// or the user could not show it again.
void markLegend(QChart* chart, QAbstractSeries* series)
{
    // A series not in the chart has no marker, and then there is nothing to relabel.
    const auto markers = chart->legend()->markers(series);
    if (markers.isEmpty())
        return;
    markers.first()->setVisible(true);
    markers.first()->setLabel((series->isVisible() ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) +
                              series->name());
}

} // namespace

StatsCharts::StatsCharts(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("statsCharts"));
    sCheckBox5 = new QCheckBox(QStringLiteral("Показать график Вес / БЖУ"), this);
    sCheckBox5->setObjectName(QStringLiteral("sCheckBox5"));
    buildLineCharts();
    buildPie();
    // The stack starts on Chart2, its first widget, which matches the box starting unchecked.
    connect(sCheckBox5, &QCheckBox::toggled, this,
            [this](bool on) { chartStack->setCurrentWidget(on ? Chart4 : Chart2); });
    // Colouring here covers the first show; the event filter repeats it when the font, style or
    // palette changes.
    for (QChartView* view : {Chart2, Chart4, Chart3}) {
        colourChart(view);
        view->installEventFilter(this); // a new skin colours them again
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The chart switch sits over the charts, leaving the top row room for whole dates.
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(sCheckBox5, 0, Qt::AlignLeft);
    lines->addWidget(chartStack, 1);
    // The stretch factors 3 and 1 give the line charts three quarters of the width and the pie the
    // rest.
    layout->addLayout(lines, 3);
    layout->addWidget(Chart3, 1);
}

// The new chart and its axes come back through the reference parameters so the caller can keep
// them in members; the axes are children of the chart.
QChartView* StatsCharts::lineChart(const char* name, QChart*& chart, QDateTimeAxis*& x, QValueAxis*& left,
                                   QValueAxis*& right)
{
    chart = new QChart;
    chart->setTitle(QStringLiteral("График по дням"));
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setMargins(QMargins(2, 2, 2, 2));
    x = new QDateTimeAxis(chart);
    x->setFormat(QStringLiteral("dd.MM"));
    x->setTickCount(8);
    left = new QValueAxis(chart);
    right = new QValueAxis(chart);
    left->setLabelFormat(QStringLiteral("%.0f"));
    right->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    chart->addAxis(right, Qt::AlignRight);
    auto* view = new QChartView(chart, this);
    view->setObjectName(QLatin1String(name));
    view->setAccessibleName(chart->title());
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(220);
    return view;
}

// The series must be added to the chart before it can attach to axes, and its legend marker only
// exists after that. Series are appended in call order, so indexes in the list follow the order of
// the caller's table.
void StatsCharts::addLine(QChart* chart, QChartView* view, QList<QLineSeries*>& list, const QString& name,
                          const QColor& colour, QValueAxis* axis, QDateTimeAxis* x, bool active,
                          bool inLegend)
{
    auto* s = new QLineSeries(chart);
    s->setName(name);
    s->setColor(colour);
    s->setPen(QPen(colour, 2));
    s->setPointsVisible(true);
    chart->addSeries(s);
    s->attachAxis(x);
    s->attachAxis(axis);
    // A marker kept out of the legend stays hidden, since markLegend, which would show it, is
    // called only for legend entries.
    s->setVisible(active);
    const auto markers = chart->legend()->markers(s);
    if (!markers.isEmpty()) {
        markers.first()->setVisible(inLegend);
        connect(markers.first(), &QLegendMarker::clicked, this, [this, s] { legendClicked(s); });
    }
    connect(s, &QLineSeries::hovered, this,
            [this, view](const QPointF& p, bool state) { showHint(view, p, state); });
    list.append(s);
    if (inLegend)
        markLegend(chart, s);
}

void StatsCharts::buildLineCharts()
{
    Chart2 = lineChart("Chart2", m_chart2, m_x2, m_left2, m_right2);
    Chart4 = lineChart("Chart4", m_chart4, m_x4, m_left4, m_right4);

    struct Line {
        QString name;
        QColor colour;
        bool left; // else the right axis
        bool active;
        bool inLegend;
    };
    // The order fixes the indexes used elsewhere: 0 weight, 1 calories, 2 burned, 3 to 5 the
    // nutrients, 6 to 8 their norms and 9 the limit. showSeries and followActivity rely on it.
    const Line lines2[] = {
        {QStringLiteral("Вес"), kWeight, false, true, true},
        {QStringLiteral("Калории"), kKcal, true, true, true},
        {QStringLiteral("Сжигатель"), kBurned, true, false, true},
        {QStringLiteral("Белки"), kProtein, false, false, true},
        {QStringLiteral("Жиры"), kFat, false, false, true},
        {QStringLiteral("Углеводы"), kCarbs, false, false, true},
        {QStringLiteral("Норма белков"), kProteinNorm, false, false, false},
        {QStringLiteral("Норма жиров"), kFatNorm, false, false, false},
        {QStringLiteral("Норма углеводов"), kCarbsNorm, false, false, false},
        {QStringLiteral("Лимит калорий"), kLimit, true, false, false},
    };
    for (const Line& l : lines2)
        addLine(m_chart2, Chart2, m_series2, l.name, l.colour, l.left ? m_left2 : m_right2, m_x2, l.active,
                l.inLegend);
    // Index 9 is the calorie limit, drawn thin and dashed.
    m_series2.at(9)->setPen(QPen(kLimit, 1, Qt::DashLine));

    // Here the nutrients use the left axis and the weight the right one; the goals are listed in
    // the legend but start hidden.
    const Line lines4[] = {
        {QStringLiteral("Вес"), kWeight, false, true, true},
        {QStringLiteral("Белки"), kProtein, true, true, true},
        {QStringLiteral("Жиры"), kFat, true, true, true},
        {QStringLiteral("Углеводы"), kCarbs, true, true, true},
        {QStringLiteral("Цель по белкам"), kProteinNorm, true, false, true},
        {QStringLiteral("Цель по жирам"), kFatNorm, true, false, true},
        {QStringLiteral("Цель по углеводам"), kCarbsNorm, true, false, true},
    };
    for (const Line& l : lines4)
        addLine(m_chart4, Chart4, m_series4, l.name, l.colour, l.left ? m_left4 : m_right4, m_x4, l.active,
                l.inLegend);

    chartStack = new QStackedWidget(this);
    chartStack->setObjectName(QStringLiteral("chartStack"));
    chartStack->addWidget(Chart2);
    chartStack->addWidget(Chart4);
}

void StatsCharts::buildPie()
{
    auto* pieChart = new QChart;
    pieChart->setTitle(kPieTitle);
    pieChart->legend()->setAlignment(Qt::AlignBottom);
    pieChart->setMargins(QMargins(2, 2, 2, 2));
    m_pie = new QPieSeries(pieChart);
    pieChart->addSeries(m_pie);
    Chart3 = new QChartView(pieChart, this);
    Chart3->setObjectName(QStringLiteral("Chart3"));
    Chart3->setAccessibleName(pieChart->title());
    Chart3->setRenderHint(QPainter::Antialiasing);
    Chart3->setMinimumWidth(220);
}

// Background and text come from the view's palette; the grid is the text colour at 20% opacity, so
// black text gives a faint grey grid.
void StatsCharts::colourChart(QChartView* view)
{
    const QPalette pal = view->palette();
    const QColor back = pal.color(QPalette::Base);
    const QColor text = pal.color(QPalette::Text);
    QColor grid = text;
    grid.setAlphaF(0.2);
    QChart* chart = view->chart();
    chart->setBackgroundBrush(back);
    chart->setBackgroundPen(QPen(back));
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsColor(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
        axis->setTitleBrush(text);
    }
    view->setBackgroundBrush(back);
}

bool StatsCharts::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only the three chart views are recoloured; every event still goes on to the base class.
    if ((type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::PaletteChange) &&
        (watched == Chart2 || watched == Chart3 || watched == Chart4))
        colourChart(static_cast<QChartView*>(watched));
    return QWidget::eventFilter(watched, event);
}

void StatsCharts::showSeries(const StatsSeries& series, const ProfileNorms& n)
{
    // The copy stays for showHint, which looks up dates and labels after this call returns.
    m_series = series;
    const StatsSeries& d = m_series;
    // Points stop at the shorter of the values and the dates: ten dates with eight weights give
    // eight points.
    const auto points = [&d](const QVector<double>& values) {
        QList<QPointF> out;
        out.reserve(values.size());
        for (int i = 0; i < values.size() && i < d.dates.size(); ++i)
            out.append(QPointF(msecs(d.dates.at(i)), values.at(i)));
        return out;
    };
    // A constant line with one value per date, used for norms and the limit.
    const auto flat = [&d](double value) { return QVector<double>(d.dates.size(), value); };
    // Same order as m_series2, so entry i fills series i; both hold ten entries.
    const QVector<double> lines2[] = {d.weight, d.kcal,          d.burned,    d.protein,     d.fat,
                                      d.carbs,  flat(n.protein), flat(n.fat), flat(n.carbs), flat(n.limit)};
    for (int i = 0; i < m_series2.size(); ++i)
        m_series2.at(i)->replace(points(lines2[i]));
    const QVector<double> lines4[] = {d.weight,        d.protein,   d.fat,        d.carbs,
                                      flat(n.protein), flat(n.fat), flat(n.carbs)};
    for (int i = 0; i < m_series4.size(); ++i)
        m_series4.at(i)->replace(points(lines4[i]));
    // Beyond 60 days the point markers are hidden, so 61 dates draw bare lines.
    const bool many = d.dates.size() > 60;
    for (QLineSeries* s : m_series2 + m_series4)
        s->setPointsVisible(!many);
    for (QDateTimeAxis* x : {m_x2, m_x4}) {
        if (d.dates.isEmpty()) {
            // With no data the axis spans today until tomorrow's midnight.
            x->setRange(QDate::currentDate().startOfDay(), QDate::currentDate().addDays(1).startOfDay());
        } else {
            // A single day still gets a span to draw in.
            x->setRange(d.dates.first().startOfDay(),
                        (d.dates.size() > 1 ? d.dates.last() : d.dates.last().addDays(1)).startOfDay());
        }
    }
    // New data changes the value ranges, so visibility and axes are settled again here.
    followActivity();
}

// Each vertical axis is fitted to the lowest and highest y of the visible series attached to it;
// an axis with no such points gets 0 to 1.
void StatsCharts::fitAxes(QChart* chart)
{
    for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
        double lo = 0;
        double hi = 0;
        bool any = false;
        for (QAbstractSeries* series : chart->series()) {
            // Only line series are added to these two charts, so the cast holds.
            auto* line = static_cast<QLineSeries*>(series);
            if (!line->isVisible() || !line->attachedAxes().contains(axis))
                continue;
            for (const QPointF& p : line->points()) {
                lo = any ? qMin(lo, p.y()) : p.y();
                hi = any ? qMax(hi, p.y()) : p.y();
                any = true;
            }
        }
        auto* value = static_cast<QValueAxis*>(axis);
        if (!any) {
            value->setRange(0, 1);
            continue;
        }
        // The margin is 8% of the span but at least 1: values 60 to 80 give a margin of 1.6 and a
        // range of 58.4 to 81.6 before rounding to nice numbers. Data that never goes below zero
        // never gets a negative bottom.
        const double pad = qMax(1.0, (hi - lo) * 0.08);
        value->setRange(lo >= 0 ? qMax(0.0, lo - pad) : lo - pad, hi + pad);
        value->applyNiceNumbers();
    }
}

bool StatsCharts::isMainCurveShown(int curve) const
{
    // The curve index follows the order of the Chart2 table, 0 being the weight.
    return m_series2.at(curve)->isVisible();
}

void StatsCharts::showMainCurve(int curve, bool shown)
{
    m_series2.at(curve)->setVisible(shown);
    followActivity();
}

void StatsCharts::legendClicked(QXYSeries* series)
{
    series->setVisible(!series->isVisible());
    followActivity();
}

void StatsCharts::followActivity()
{
    // The norm lines follow their nutrients, the limit the calories; the weight takes
    // the right axis while the calories use the left one, else the left.
    for (int i = 0; i < 3; ++i)
        m_series2.at(6 + i)->setVisible(m_series2.at(3 + i)->isVisible());
    m_series2.at(9)->setVisible(m_series2.at(1)->isVisible());
    QLineSeries* weight = m_series2.at(0);
    // The weight shares no axis with the calories: with calories shown it moves to the right axis,
    // with them hidden to the left. It is detached from the other axis before attaching to the
    // wanted one.
    QValueAxis* wanted = m_series2.at(1)->isVisible() ? m_right2 : m_left2;
    if (!weight->attachedAxes().contains(wanted)) {
        weight->detachAxis(wanted == m_right2 ? m_left2 : m_right2);
        weight->attachAxis(wanted);
    }
    // Only the first six Chart2 series have legend entries to relabel.
    for (int i = 0; i < 6; ++i)
        markLegend(m_chart2, m_series2.at(i));
    for (QLineSeries* s : m_series4)
        markLegend(m_chart4, s);
    // The norm lines stay out of the legend, shown or not.
    for (int i = 6; i < m_series2.size(); ++i)
        for (QLegendMarker* marker : m_chart2->legend()->markers(m_series2.at(i)))
            marker->setVisible(false);
    // Visibility changes above alter which points count, so both charts are refitted last.
    fitAxes(m_chart2);
    fitAxes(m_chart4);
}

// Leaving a point hides the hint and forgets its text, so the next hover always shows.
void StatsCharts::showHint(QChartView* view, const QPointF& point, bool state)
{
    if (!state) {
        QToolTip::hideText();
        m_lastHint.clear();
        return;
    }
    const StatsSeries& d = m_series;
    if (d.dates.isEmpty())
        return;
    // The hint names the day nearest to the pointer and the series' value there.
    auto* series = qobject_cast<QLineSeries*>(sender());
    int nearest = 0;
    // A linear scan keeps the date whose position is closest to the pointer's x; on a tie the
    // earlier date wins.
    for (int i = 1; i < d.dates.size(); ++i)
        if (std::fabs(msecs(d.dates.at(i)) - point.x()) < std::fabs(msecs(d.dates.at(nearest)) - point.x()))
            nearest = i;
    double value = point.y();
    // A series with fewer points than dates falls back to the pointer's y value.
    if (series && nearest < series->count())
        value = series->at(nearest).y();
    const QString text =
        truncDigits(1, value) + QStringLiteral(" (") + d.labels.value(nearest) + QLatin1Char(')');
    // Hover events repeat while the pointer moves; the same text is not shown again while it is
    // still on screen.
    if (text == m_lastHint && QToolTip::isVisible())
        return;
    m_lastHint = text;
    QToolTip::showText(QCursor::pos() + QPoint(12, 12), text, view, {}, 3000);
}

void StatsCharts::showPie(const PieShares& p)
{
    // Old slices go first, so invalid or empty shares leave an empty pie.
    m_pie->clear();
    Chart3->chart()->setTitle(p.valid ? p.title : kPieTitle);
    const double total = p.protein + p.fat + p.carbs;
    if (!p.valid || total <= 0)
        return;
    const std::pair<QString, std::pair<double, QColor>> slices[] = {
        {QStringLiteral("Белки"), {p.protein, kProtein}},
        {QStringLiteral("Жиры"), {p.fat, kFat}},
        {QStringLiteral("Углеводы"), {p.carbs, kCarbs}}};
    for (const auto& [name, v] : slices) {
        // Each label is the rounded share of the total: 1, 1 and 1 give 33 % each, so the labels
        // may not add up to 100.
        QPieSlice* slice = m_pie->append(
            QString::number(std::lround(v.first * 100 / total)) + QStringLiteral(" %"), v.first);
        slice->setColor(v.second);
        slice->setLabelVisible(true);
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        slice->setLabelColor(Qt::black);
        // The legend names the nutrient; the slice shows its share.
        for (QLegendMarker* marker : Chart3->chart()->legend()->markers(m_pie))
            if (static_cast<QPieLegendMarker*>(marker)->slice() == slice)
                marker->setLabel(name);
    }
    // The new slices' legend entries in the skin's text colour.
    Chart3->chart()->legend()->setLabelColor(Chart3->palette().color(QPalette::Text));
}

} // namespace kk
