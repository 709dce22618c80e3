#include "diary/daychange.h"

#include "core/session.h"
#include "diary/dayfile.h"

namespace kk {

DayChangeResult changeDay(OpenDay& day, DiaryEnv& env, const QDate& date, const WeekdayNormsFn& plan)
{
    DayChangeResult result;
    const QString text = dayFileDate(date);
    if (text == day.loadedDate)
        return result;
    day.loadedDate = text;
    if (env.session.settings.weekdayNorms && plan)
        plan(date, env.norms);
    env.session.dayPath = dayFilePath(env.session.profileFolder(), date);
    result.load = loadDay(day, env, env.session.dayPath);
    result.loaded = true;
    return result;
}

} // namespace kk
