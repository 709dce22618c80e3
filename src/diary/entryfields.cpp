#include "diary/entryfields.h"

#include "core/text.h"
#include "core/textgrid.h"
#include "diary/diarycells.h"
#include "diary/diarycolumns.h"

namespace kk {

int entryWholeGrams(const TextGrid& sg, int row)
{
    return int(toNumber(sg.at(row, DiaryCol::Grams), 0));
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
