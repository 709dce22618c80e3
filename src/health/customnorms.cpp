/*
 * Drives the custom norms window through CustomNormsFields, a copy of its controls, and the
 * profile settings: opening fills the fields from the profile, the manual and weekday boxes
 * exclude each other, share edits and presets derive the grams, and saving checks either the
 * manual grams or the limit before applying the limit and writing the weekday plan. Box clicks and
 * share edits change the profile at once.
 */
#include "health/customnorms.h"

#include "core/profilesettings.h"
#include "core/text.h"
#include "health/roundint.h"
#include "health/weekdayplan.h"

namespace kk {

namespace {

struct ManualGrams {
    double protein = 0;
    double fat = 0;
    double carbs = 0;
};

std::optional<ManualGrams> readManualGrams(const CustomNormsFields& f)
{
    // All three gram fields must read as grams within the profile range, or none is used.
    const auto p = profileValue(ProfileField::Grams, f.protein);
    const auto fat = profileValue(ProfileField::Grams, f.fat);
    const auto c = profileValue(ProfileField::Grams, f.carbs);
    if (!p || !fat || !c)
        return std::nullopt;
    return ManualGrams{*p, *fat, *c};
}

} // namespace

ManualBoxState manualBoxClicked(bool checked)
{
    ManualBoxState st;
    st.gramsEnabled = checked;
    st.sharesEnabled = !checked;
    st.clearAutoLimit = checked;
    st.clearWeekdayPlan = checked;
    return st;
}

ManualBoxState applyManualBox(ProfileSettings& s, CustomNormsFields& f, bool checked)
{
    const ManualBoxState st = manualBoxClicked(checked);
    f.manual = checked;
    if (st.clearAutoLimit)
        s.autoLimit = false;
    if (st.clearWeekdayPlan) {
        f.weekdayPlan = false;
        s.weekdayNorms = false;
    }
    return st;
}

ManualBoxState weekdayBoxClicked(ProfileSettings& s, CustomNormsFields& f, bool checked)
{
    f.weekdayPlan = checked;
    s.weekdayNorms = checked;
    // Checking the weekday plan clears the manual box, while unchecking leaves it; the returned
    // states follow the manual box as it then stands.
    if (checked)
        f.manual = false;
    return manualBoxClicked(f.manual);
}

std::optional<ShareResult> applyShareFields(ProfileSettings& s, CustomNormsFields& f)
{
    // The profile takes the typed shares before applyShares is called; when it yields nothing the
    // gram fields keep their text.
    s.shareProtein = f.shares.protein;
    s.shareFat = f.shares.fat;
    s.shareCarbs = f.shares.carbs;
    const auto r = applyShares(s, f.limit);
    if (r) {
        f.protein = r->protein;
        f.fat = r->fat;
        f.carbs = r->carbs;
    }
    return r;
}

std::optional<ShareResult> applyPreset(ProfileSettings& s, CustomNormsFields& f, int index)
{
    if (const auto shares = presetShares(index))
        f.shares = *shares;
    return applyShareFields(s, f);
}

CustomNormsFields openCustomNorms(ProfileSettings& s, int presetIndex)
{
    CustomNormsFields f;
    f.shares = {s.shareProtein, s.shareFat, s.shareCarbs};
    f.limit = s.limitText;
    const NormDisplay shown = normDisplay(s);
    f.protein = shown.protein;
    f.fat = shown.fat;
    f.carbs = shown.carbs;
    // The weekday box is read before applyManualBox, which clears it again when the manual norms
    // are on.
    f.weekdayPlan = s.weekdayNorms;
    applyManualBox(s, f, s.customNorms);
    if (!s.customNorms)
        applyPreset(s, f, presetIndex);
    return f;
}

CustomNormsSave saveCustomNorms(ProfileSettings& s, CustomNormsFields& f, const WeekdayPlan& plan,
                                const QString& profileFolder, double dayKcal)
{
    CustomNormsSave r;
    const ProfileRange limits = profileRange(ProfileField::Limit);
    const QString limitRange =
        QStringLiteral("Лимит калорий: от %1 до %2 ккал.").arg(limits.min).arg(limits.max);
    if (f.manual) {
        // An empty gram field refuses silently: accepted stays false and refusal empty.
        if (f.protein.isEmpty() || f.fat.isEmpty() || f.carbs.isEmpty())
            return r;
        const auto grams = readManualGrams(f);
        if (!grams) {
            r.refusal = QStringLiteral("Нормы БЖУ: от 0 до %1 г.").arg(profileRange(ProfileField::Grams).max);
            return r;
        }
        const double kcal =
            gramsKcal(f.protein, f.fat, f.carbs, KcalFactors::forRounding(s.roundEnergyFactors));
        // The limit is the rounded kcal of the grams and must lie in its own range, so grams
        // inside theirs can still be refused.
        const QString limit = QString::number(roundToInt(kcal));
        if (!profileValue(ProfileField::Limit, limit)) {
            r.refusal = QStringLiteral("Нормы БЖУ дают %1 ккал. ").arg(limit) + limitRange;
            return r;
        }
        s.customProtein = grams->protein;
        s.customFat = grams->fat;
        s.customCarbs = grams->carbs;
        s.customNorms = true;
        r.recalcDay = true;
        s.limitText = limit;
    } else {
        if (!isProfileText(ProfileField::Limit, f.limit)) {
            r.refusal = limitRange;
            return r;
        }
        s.customNorms = false;
        r.shares = applyShareFields(s, f);
        s.limitText = f.limit;
    }
    // Both branches end here with limitText set, so changeCalorieLimit applies either the typed
    // limit or the one derived from the grams.
    r.accepted = true;
    s.weekdayNorms = f.weekdayPlan;
    r.limit = changeCalorieLimit(s, dayKcal);

    if (!plan.save(profileFolder, &r.writeError))
        return r; // the window stays open so that saving can be tried again
    r.writeError.clear();
    r.reapplyWeekdayPlan = s.weekdayNorms;
    r.close = true;
    return r;
}

} // namespace kk
