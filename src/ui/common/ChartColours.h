#pragma once

class QChart;
class QChartView;

namespace kk {

// Colours `chart` after the palette of its `view`, so it reads in either skin: the background
// in the base colour, the title, the legend and the axes in the text colour, faint grid lines.
void colourChartFromPalette(QChartView* view, QChart* chart);

} // namespace kk
