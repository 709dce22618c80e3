#pragma once

#include "health/calorielimit.h"
#include "health/profilecalc.h"
#include "health/weekdayplan.h"

#include <QDate>

#include <optional>

namespace kk {

struct ProfileSettings;
enum class ProfileField;

/// The norms a day is measured against: what the diary totals, the day rating, the
/// statistics and the reports read.
struct ProfileNorms {
    double weight = 0;  // current weight, kg
    double limit = 0;   // calorie limit, a whole number of kcal
    double protein = 0; // gram norms
    double fat = 0;
    double carbs = 0;
    bool manual = false; // the gram norms were typed by hand
    int waterNorm = 0;   // ml

    bool operator==(const ProfileNorms&) const = default;
};

/// The norms the profile keeps now.
ProfileNorms profileNorms(const ProfileSettings& s);

// What the profile recalculation needs besides the stored settings.
struct ProfileContext {
    bool profileOpen = true; // a day file is current
    bool newProfile = false; // the profile was created in this log-in and no limit typed yet
    double dayKcal = 0;      // the day's consumed kilocalories
    int dayWater = 0;        // the day's water, ml
    int waterMaximum = 1500; // the water gauge's current maximum
};

ProfileInputs profileInputs(const ProfileSettings& s, const ProfileContext& ctx);

// A recalculation of the Profile tab with the changes it made to the limit and water fields.
struct ProfileUpdate {
    ProfileResult profile;
    std::optional<LimitResult> limit; // sEdit3 was rewritten and its change ran
    std::optional<WaterGauge> water;  // waterLimitEdit was rewritten
    std::optional<NormDisplay> norms; // sEdit27..29 and the nutrient gauges
};

/// Recalculates the profile from the settings (the hidden "Посчитать" button) and keeps the
/// recommended limit and water norm when they are set automatically.
ProfileUpdate recalculateProfile(ProfileSettings& s, const ProfileContext& ctx);
/// The same with the texts the tab shows, which may be out of range: the tab says why, while the
/// settings keep their last sound values.
ProfileUpdate recalculateProfile(ProfileSettings& s, const ProfileContext& ctx, const ProfileInputs& in);

/// A typed profile number: kept when it is empty or within its range; false leaves the value.
bool setProfileText(ProfileSettings& s, ProfileField field, const QString& text);

struct PlanUpdate {
    PlanDay day;
    LimitResult limit;
    ProfileUpdate profile;
};

/// Applies the weekday plan of `date` when the plan is on and that weekday's row is
/// complete, then recalculates the profile. Nullopt leaves the norms as they are. The day
/// change of the diary calls it; the caller refreshes the statistics and the day totals.
std::optional<PlanUpdate> applyWeekdayPlan(ProfileSettings& s, const WeekdayPlan& plan, const QDate& date,
                                           const ProfileContext& ctx);

/// The norms that hold on `date`: the kept norms with the weekday plan of that date applied.
ProfileNorms normsForDate(const ProfileSettings& s, const WeekdayPlan& plan, const QDate& date);

// What the Profile tab's limit and gram fields show for the open day.
struct ShownNorms {
    QString limitText;     // sEdit3
    NormDisplay grams;     // sEdit27..29
    bool fromPlan = false; // the weekday plan's row of that day, not the profile's own norms
};
ShownNorms shownNorms(const ProfileSettings& s, const WeekdayPlan& plan, const QDate& date);

} // namespace kk
