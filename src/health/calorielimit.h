#pragma once

#include "health/nutrientshares.h"

#include <QString>

#include <optional>

namespace kk {

struct ProfileSettings;

// The rounded gram norms as the Profile tab shows them: sEdit27..29 and the maxima of
// the gauges sGauge2, sGauge4, sGauge5.
struct NormDisplay {
    QString protein;
    QString fat;
    QString carbs;
    int proteinMax = 0;
    int fatMax = 0;
    int carbsMax = 0;

    bool operator==(const NormDisplay&) const = default;
};

NormDisplay normDisplay(const ProfileSettings& s);

enum class LimitOutcome {
    Emptied,    // empty field: the limit is 0, nothing else changes
    NotANumber, // nothing changes
    Applied,
};

struct LimitResult {
    LimitOutcome outcome = LimitOutcome::NotANumber;
    QString gaugeHint;                 // sGauge1's hint, emptied on every change
    std::optional<int> gaugeMaximum;   // sGauge1 and Gauge10
    int gaugeProgress = 0;             // sGauge1: the day's kilocalories
    QString limitFieldText;            // copied into sEdit5 of the norms window
    bool sharesReset = false;          // the shares were empty and became 20 / 30 / 50
    std::optional<ShareResult> shares; // the norms window's gram fields when derived from shares
    std::optional<NormDisplay> norms;
};

// sEdit3's change, with the field's text in s.limitText: keeps the rounded limit and, unless
// the manual norms hold, derives the gram norms from the shares. The caller then recalculates
// the day totals (Profile tab active, no profile being opened) and redraws the day rating.
LimitResult changeCalorieLimit(ProfileSettings& s, double dayKcal);

} // namespace kk
