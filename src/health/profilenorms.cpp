/*
 * Connects the stored profile settings with the profile calculation. It copies the settings into
 * the norms snapshot and the calculation's inputs, checks typed field text before storing it, and
 * writes the calculation's recommended limit and water texts back into the settings.
 * applyWeekdayPlan lays a weekday's plan row over the settings and then recalculates. normsForDate
 * and shownNorms run it on a copy, so the caller's settings never change. Order matters in the
 * plan step: the limit change runs before the row's grams are written, so the row's grams are the
 * ones that stay.
 */
#include "health/profilenorms.h"

#include "core/profilesettings.h"
#include "core/text.h"

namespace kk {

namespace {

// The weight the recalculation keeps: none for an unfilled or out-of-range field.
double currentWeight(const QString& text)
{
    return profileValue(ProfileField::Weight, text).value_or(0);
}

} // namespace

ProfileNorms profileNorms(const ProfileSettings& s)
{
    ProfileNorms n;
    // Only the weight is parsed from text here. The limit and the gram norms are copied as the
    // numbers the settings already keep.
    n.weight = currentWeight(s.weight);
    n.limit = s.limit;
    n.protein = s.customProtein;
    n.fat = s.customFat;
    n.carbs = s.customCarbs;
    n.manual = s.customNorms;
    n.waterNorm = s.waterNorm;
    return n;
}

// Copies the typed texts rather than parsed numbers, so calculateProfile sees what the settings
// hold. Of the context, only the two flags are used.
ProfileInputs profileInputs(const ProfileSettings& s, const ProfileContext& ctx)
{
    ProfileInputs in;
    in.sexIndex = s.sexIndex;
    in.age = s.age;
    in.height = s.height;
    in.weight = s.weight;
    in.activityIndex = s.activityIndex;
    in.goal = s.goal;
    in.goalWeight = s.goalWeight;
    in.waist = s.waist;
    in.neck = s.neck;
    in.hips = s.hips;
    in.autoLimit = s.autoLimit;
    in.autoWater = s.autoWater;
    in.newProfile = ctx.newProfile;
    in.profileOpen = ctx.profileOpen;
    return in;
}

bool setProfileText(ProfileSettings& s, ProfileField field, const QString& text)
{
    // A rejected text returns before the switch, so the stored field keeps its old value. An
    // accepted text is stored exactly as given.
    if (!isProfileText(field, text))
        return false;
    switch (field) {
    case ProfileField::Age:
        s.age = text;
        break;
    case ProfileField::Height:
        s.height = text;
        break;
    case ProfileField::Weight:
        s.weight = text;
        break;
    case ProfileField::GoalWeight:
        s.goalWeight = text;
        break;
    case ProfileField::Waist:
        s.waist = text;
        break;
    case ProfileField::Neck:
        s.neck = text;
        break;
    case ProfileField::Hips:
        s.hips = text;
        break;
    case ProfileField::Limit:
        s.limitText = text;
        break;
    case ProfileField::WaterNorm:
        s.waterNormText = text;
        break;
    case ProfileField::Grams:
        return false; // kept as numbers by the norms window's save
    }
    return true;
}

ProfileUpdate recalculateProfile(ProfileSettings& s, const ProfileContext& ctx)
{
    // Builds the inputs from the stored settings. The three-argument overload takes the tab's
    // texts instead.
    return recalculateProfile(s, ctx, profileInputs(s, ctx));
}

ProfileUpdate recalculateProfile(ProfileSettings& s, const ProfileContext& ctx, const ProfileInputs& in)
{
    ProfileUpdate u;
    u.profile = calculateProfile(in);
    // Manual norms are switched off first, so the limit change and normDisplay below already see
    // customNorms as false.
    if (u.profile.clearManualNorms)
        s.customNorms = false;
    // The limit and water texts are each rewritten only when the result carries one. Otherwise the
    // stored field is left as it was.
    if (u.profile.limitText) {
        s.limitText = *u.profile.limitText;
        u.limit = changeCalorieLimit(s, ctx.dayKcal);
    }
    if (u.profile.waterText) {
        s.waterNormText = *u.profile.waterText;
        // toInt gives 0 for text that is not a whole number, so waterNorm is 0 in that case.
        s.waterNorm = s.waterNormText.toInt();
        u.water = waterGauge(s.waterNormText, ctx.dayWater, ctx.waterMaximum);
    }
    // The gram display is filled only for a Calculated outcome. For any other outcome, norms stays
    // nullopt.
    if (u.profile.outcome == ProfileOutcome::Calculated)
        u.norms = normDisplay(s);
    return u;
}

std::optional<PlanUpdate> applyWeekdayPlan(ProfileSettings& s, const WeekdayPlan& plan, const QDate& date,
                                           const ProfileContext& ctx)
{
    // Both early returns leave s untouched: the plan is switched off, or dayFor has no row for the
    // date.
    if (!s.weekdayNorms)
        return std::nullopt;
    const auto day = plan.dayFor(date);
    if (!day)
        return std::nullopt;
    PlanUpdate u;
    u.day = *day;
    s.limitText = day->limitText;
    u.limit = changeCalorieLimit(s, ctx.dayKcal);
    // The row's own grams win over what the limit change derived from the shares.
    s.customProtein = day->protein;
    s.customFat = day->fat;
    s.customCarbs = day->carbs;
    // The display is rebuilt after the row's grams are written, replacing the norms the limit
    // change produced.
    u.limit.norms = normDisplay(s);
    // This runs last on the updated settings. If the calculation returns a limit text, it rewrites
    // limitText over the row's value.
    u.profile = recalculateProfile(s, ctx);
    return u;
}

ProfileNorms normsForDate(const ProfileSettings& settings, const WeekdayPlan& plan, const QDate& date)
{
    // Without a plan row for that weekday, the norms the profile keeps hold as they are.
    ProfileSettings s = settings;
    // A throwaway context: dayKcal and dayWater stay 0. Only the norms are read afterwards; the
    // gauges are discarded.
    ProfileContext ctx;
    ctx.newProfile = false;
    ctx.waterMaximum = s.waterNorm;
    if (!applyWeekdayPlan(s, plan, date, ctx))
        return profileNorms(settings);
    return profileNorms(s);
}

ShownNorms shownNorms(const ProfileSettings& settings, const WeekdayPlan& plan, const QDate& date)
{
    ProfileSettings s = settings;
    ProfileContext ctx;
    ctx.newProfile = false;
    ctx.waterMaximum = s.waterNorm;
    const bool fromPlan = applyWeekdayPlan(s, plan, date, ctx).has_value();
    // shown is the plan-applied copy when a row applied, otherwise the caller's settings. Both
    // outlive the return expression.
    const ProfileSettings& shown = fromPlan ? s : settings;
    return {shown.limitText, normDisplay(shown), fromPlan};
}

} // namespace kk
