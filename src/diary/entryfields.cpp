#include "diary/entryfields.h"

#include "core/text.h"
#include "core/textgrid.h"
#include "diary/diarycells.h"
#include "diary/diarycolumns.h"
#include "health/roundint.h"

#include <cmath>

namespace kk {

int entryWholeGrams(const TextGrid& sg, int row)
{
    // The whole grams, cut towards zero; a weight beyond the int range is kept at its bound.
    const double grams = std::trunc(toNumber(sg.at(row, DiaryCol::Grams), 0));
    return roundToInt(grams);
}

QTime entryTime(const TextGrid& sg, int row)
{
    return parseTime(sg.at(row, DiaryCol::Time)).value_or(QTime(0, 0));
}

bool setEntryWholeGrams(OpenDay& day, DiaryEnv& env, int row, int grams, const TextGrid& base,
                        const TextGrid& user)
{
    return setEntryWeight(day, env, row, QString::number(grams), base, user);
}

} // namespace kk
