/*
 * Writes the day file's water section "5%%" from the water grid and reads it back between "5%%"
 * and "6%%".
 */
#include "health/waterlog.h"

#include "core/sectionlines.h"
#include "core/text.h"

namespace kk {

void writeWaterSection(const TextGrid& water, QStringList& out)
{
    // The marker is written even when no row has a time, so the section is always present.
    out << QStringLiteral("5%%");
    // Row 0 is the header; only the time and the millilitres are stored.
    for (int r = 1; r < water.rowCount(); ++r)
        if (!water.at(r, DayWaterCol::Time).isEmpty())
            out.append(storableField(water.at(r, DayWaterCol::Time)) + QLatin1Char(';') +
                       storableField(water.at(r, DayWaterCol::Ml)) + QLatin1Char(';'));
}

int readWaterSection(const QStringList& lines, int from, TextGrid& water)
{
    return readRowsBetween(lines, from, "5%%", "6%%", water, 2);
}

} // namespace kk
