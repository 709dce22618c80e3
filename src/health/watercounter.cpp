#include "health/watercounter.h"

#include "core/text.h"
#include "diary/daygrids.h"
#include "diary/diarycolumns.h"
#include "diary/diaryenv.h"
#include "diary/waterlink.h"
#include "health/roundint.h"
#include "health/waterlog.h"

namespace kk {

std::optional<int> quickAmount(WaterAmount which, std::optional<double> value)
{
    if (!value)
        return which == WaterAmount::Glass ? std::nullopt : std::optional<int>(0);
    return roundToInt(*value);
}

QString waterText(int totalMl, int norm)
{
    return QStringLiteral("Вода: ") + QString::number(totalMl) + QStringLiteral(" мл.\nЛимит: ") +
           QString::number(norm);
}

void drinkWater(OpenDay& day, DiaryEnv& env, const QString& time, int ml)
{
    logWater(day, time, ml);
    recalcAndSave(day, env);
}

QString waterDeleteQuestion(const OpenDay& day, int row)
{
    if (row < 1 || row >= day.water.rowCount() || day.water.at(row, DayWaterCol::Time).isEmpty())
        return {};
    return QStringLiteral("Удалить ") + day.water.at(row, DayWaterCol::Ml) + QStringLiteral(" мл. воды?");
}

bool deleteWaterRow(OpenDay& day, DiaryEnv& env, int row)
{
    if (waterDeleteQuestion(day, row).isEmpty())
        return false;
    const QString time = day.water.at(row, DayWaterCol::Time);
    for (int r = day.sg.rowCount() - 1; r >= 1; --r)
        if (day.sg.at(r, DiaryCol::Name) == kWaterName && day.sg.at(r, DiaryCol::Time) == time)
            day.sg.removeRow(r);
    if (day.sg.rowCount() < 2)
        day.sg.appendRow();
    day.waterMl -= roundToInt(toNumber(day.water.at(row, DayWaterCol::Ml).trimmed(), 0));
    day.water.removeRow(row);
    if (day.water.rowCount() < 2)
        day.water.appendRow();
    recalcAndSave(day, env);
    return true;
}

void resetWater(OpenDay& day, DiaryEnv& env)
{
    resetGrid(day.water);
    day.waterMl = 0;
    recalcAndSave(day, env);
}

} // namespace kk
