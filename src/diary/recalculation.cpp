/*
 * peresch1 rebuilds the diary in a fixed order. It cleans, sorts, numbers the meals and sums the
 * entries. Only then does it insert the subtotals, so they are not counted in the sums. The total
 * row comes after summariseDay because it carries the balance percentages.
 */
#include "diary/recalculation.h"

#include "diary/daygrids.h"
#include "diary/diaryorder.h"
#include "diary/summarylabels.h"
#include "diary/totalrows.h"

namespace kk {

DaySummary peresch1(TextGrid& sg, const TotalsOptions& options, const DayNorms& norms, double burned,
                    int waterMl)
{
    // A grid without even a header row is rebuilt first, so cleanDiaryRows can skip row 0.
    if (sg.rowCount() == 0)
        sg = makeDiaryGrid();
    if (cleanDiaryRows(sg) == 0) {
        resetGrid(sg);
        return summariseDay(DaySums(), false, options, norms, burned, waterMl);
    }
    sortDiaryByTime(sg, options.sortEarlyFirst);
    numberMeals(sg, mealGapMinutes(options.mealGap), options.sortEarlyFirst);
    const DaySums sums = sumEntries(sg);
    if (options.separateMeals)
        insertMealSubtotals(sg);
    DaySummary d = summariseDay(sums, true, options, norms, burned, waterMl);
    appendTotalRow(sg, sums, d.balanceProtein, d.balanceFat, d.balanceCarbs);
    return d;
}

} // namespace kk
