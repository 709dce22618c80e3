#include "diary/activitytotals.h"

#include "core/session.h"
#include "diary/diaryenv.h"
#include "diary/openday.h"
#include "training/activitybase.h"

namespace kk {

BurnerLabels recalcBurner(OpenDay& day, DiaryEnv& env)
{
    const BurnerLabels l = peresch2(day.activities, burnWeight(env.session.settings.weight));
    day.burned = l.burned;
    recalculate(day, env);
    return l;
}

} // namespace kk
