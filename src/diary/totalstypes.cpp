/*
 * Copies the six profile settings the totals read into TotalsOptions; the meal gap comes from
 * newMealMinutes as text.
 */
#include "diary/totalstypes.h"

#include "core/profilesettings.h"

namespace kk {

TotalsOptions TotalsOptions::from(const ProfileSettings& s)
{
    TotalsOptions o;
    o.roundEnergyFactors = s.roundEnergyFactors;
    o.mealGap = s.newMealMinutes;
    o.separateMeals = s.separateMeals;
    o.sortEarlyFirst = s.sortEarlyFirst;
    o.noBreadUnits = s.noBreadUnits;
    o.animalFats = s.animalFats;
    return o;
}

} // namespace kk
