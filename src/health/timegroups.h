#pragma once

#include "core/textgrid.h"

namespace kk {

// Column 4 of a grid with times in column 0 numbers groups of rows from the bottom row (1)
// upwards; newGroup(time, timeBelow) tells when a row starts the next group. Rows without
// a time get no number.
template <typename NewGroup> void numberTimeGroupsUpwards(TextGrid& g, NewGroup newGroup)
{
    constexpr int kGroup = 4;
    const auto hasTime = [&](int r) { return !g.cell(r, 0).trimmed().isEmpty(); };
    int group = 0;
    int below = -1;
    for (int r = g.rowCount() - 1; r >= 1; --r) {
        if (!hasTime(r)) {
            g.setCell(r, kGroup, QString());
            continue;
        }
        if (below < 0 || newGroup(g.cell(r, 0), g.cell(below, 0)))
            ++group;
        g.setCell(r, kGroup, QString::number(group));
        below = r;
    }
}

} // namespace kk
