/*
 * Connects the open day to the session: recalculate runs peresch1 with the session's settings and
 * stores the summary in the day, saveDay keeps the outcome in env.lastSave, and loadDay gathers
 * the session's inputs for loaddata.
 */
#include "diary/diaryenv.h"

#include "core/platform/clock.h"
#include "core/session.h"
#include "diary/recalculation.h"

namespace kk {

const DaySummary& recalculate(OpenDay& day, DiaryEnv& env)
{
    day.summary =
        peresch1(day.sg, TotalsOptions::from(env.session.settings), env.norms, day.burned, day.waterMl);
    return day.summary;
}

bool saveDay(OpenDay& day, DiaryEnv& env)
{
    env.lastSave = saveOpenDay(env.session, day);
    return env.lastSave.ok();
}

bool recalcAndSave(OpenDay& day, DiaryEnv& env)
{
    // The order matters: peresch1 drops invalid rows and rebuilds the total rows, so the day file
    // gets the cleaned grid.
    recalculate(day, env);
    return saveDay(day, env);
}

DayLoadResult loadDay(OpenDay& day, DiaryEnv& env, const QString& path)
{
    DayLoadInput in;
    in.fallback = fallbackCodepage(env.session);
    in.options = TotalsOptions::from(env.session.settings);
    in.norms = env.norms;
    // The clock is read twice, once for the time of day and once for the prompts' timestamp.
    in.now = env.session.clock.now().time();
    in.aside = {&env.session.prompts, env.session.clock.now()};
    return loaddata(day, path, in);
}

} // namespace kk
