/*
 * Reads the chart view's palette and applies its base colour to the chart and view backgrounds and
 * its text colour to the title, legend and every axis present at call time. Axes added later are
 * not coloured.
 */
#include "ui/common/ChartColours.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QPen>

namespace kk {

void colourChartFromPalette(QChartView* view, QChart* chart)
{
    const QPalette pal = view->palette();
    const QColor back = pal.color(QPalette::Base);
    const QColor text = pal.color(QPalette::Text);
    // Grid lines use the text colour at 20% opacity, so they stay visible but fainter than the
    // axis lines.
    QColor grid = text;
    grid.setAlphaF(0.2);
    chart->setBackgroundBrush(back);
    chart->setBackgroundPen(QPen(back));
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsColor(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
    }
    view->setBackgroundBrush(back);
}

} // namespace kk
