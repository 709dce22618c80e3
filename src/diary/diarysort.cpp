/*
 * Handles a click on a diary header. Column 0 hands over to recalculate, which restores the time
 * order. Any other valid column rebuilds the grid from its entry rows, sorted by that column as
 * text or as numbers. The shared direction flag is flipped only after a sort has actually been
 * done.
 */
#include "diary/diarysort.h"

#include "core/gridsort.h"
#include "diary/daygrids.h"
#include "diary/diarycolumns.h"
#include "diary/diaryenv.h"

namespace kk {

void sortByHeader(OpenDay& day, DiaryEnv& env, int column, bool& ascending)
{
    TextGrid& sg = day.sg;
    if (column == 0) {
        recalculate(day, env);
        return;
    }
    // An out-of-range column does nothing and leaves the flag unflipped.
    if (column < 0 || column >= sg.columnCount())
        return;
    QList<QStringList> rows;
    for (int r = 1; r < sg.rowCount(); ++r)
        if (isEntry(sg, r))
            rows.append(sg.row(r));
    sortRows(rows, column, column == colIndex(DiaryCol::Name) ? SortKey::Text : SortKey::Number, ascending);
    sg.truncate(1);
    for (QStringList& row : rows) {
        for (QString& cell : row)
            cell = cell.trimmed();
        sg.appendRow(std::move(row));
    }
    // A grid left with only its header gets one blank row, so it is never empty.
    if (sg.rowCount() == 1)
        sg.appendRow();
    ascending = !ascending;
}

} // namespace kk
