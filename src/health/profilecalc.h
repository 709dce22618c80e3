#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kk {

// Texts of the Profile tab's inputs, as typed or restored from "settings.ini".
struct ProfileInputs {
    int sexIndex = 0;        // 0 man, 1 woman; anything else is an unset list
    QString age;             // sEdit2
    QString height;          // rost
    QString weight;          // ves
    int activityIndex = 1;   // sComboBox4; outside 0..5 the list shows no text
    int goal = 0;            // 0 lose, 1 keep, 2 gain
    QString goalWeight;      // sEdit10
    QString waist;           // tal1
    QString neck;            // she1
    QString hips;            // bed1
    bool autoLimit = false;  // sCheckBox6
    bool autoWater = false;  // sCheckBox7
    bool newProfile = false; // set by the profile window for a profile it has just created
    bool profileOpen = true; // a day file is current
};

enum class ProfileOutcome {
    NoProfile, // nothing shown changes
    Reset,     // the reset state: dailyNormText holds the reason
    Refused,   // age or height out of range: message shown, other labels keep their texts
    Calculated,
};

enum class ProfileFocus { None, Age, Height };

// What the Profile tab shows after a recalculation. A label without a value keeps its text.
struct ProfileResult {
    ProfileOutcome outcome = ProfileOutcome::NoProfile;
    bool clearManualNorms = false; // auto limit on: norms follow the shares again

    std::optional<QString> dailyNormText;           // Label24: daily norm or the reset reason
    std::optional<QString> dailyNormCaption;        // sLabel49
    std::optional<QString> bmiText;                 // Label11: body mass index
    std::optional<bool> bmiVisible;                 // Label11
    std::optional<QString> bodyMassClassText;       // sLabel48
    std::optional<QString> recommendedLimitText;    // Label2
    std::optional<QString> recommendedLimitCaption; // sLabel51
    std::optional<QString> waterNormText;           // Label43
    std::optional<QString> waterNormCaption;        // sLabel50
    std::optional<QString> bodyFatText;             // Label68: body-fat estimate
    std::optional<QString> bodyFatHint;             // Label68
    std::optional<QString> goalDistance;            // Label44

    QString message; // message box text for Refused
    ProfileFocus focus = ProfileFocus::None;

    std::optional<double> currentWeight;
    std::optional<QString> limitText; // new text of sEdit3 (its change must run)
    std::optional<QString> waterText; // new text of waterLimitEdit

    double dailyNorm = 0;
    double bmi = 0;
    double recommended = 0;
    double waterNorm = 0;
    std::optional<double> bodyFat;
};

// Items of the activity list, index 0..5, exactly as shown.
const QStringList& activityItems();
// The factor applied to the basal rate for an activity index (1 for index 0).
double activityFactor(int index);

QString bodyMassClass(double bmi);

// Recalculates the Profile tab: the hidden button "Посчитать" (sButton1) runs it on every
// input change. Label texts are exact; "\n" separates the lines of two-line labels and hints.
ProfileResult calculateProfile(const ProfileInputs& in);

// sEdit10's change: Label44 and the goal text kept for the main window's timer; empty when
// it cannot be computed.
QString goalDistanceText(const QString& weight, const QString& goalWeight);

// The class line of the body-fat estimate, first match wins.
QString bodyFatClass(bool woman, double percent);

struct BodyFat {
    double percent = 0;
    QString label; // Label68
    QString hint;
};
// The estimate by waist, neck and hips; nullopt when the measures are missing or out of range.
std::optional<BodyFat> bodyFatEstimate(int sexIndex, double height, const QString& waist, const QString& neck,
                                       const QString& hips);

// sComboBox1's change (recalculate afterwards). Selecting the sex shows the hips field for a woman (emptied)
// and hides it for a man.
struct SexChange {
    bool hipsVisible = false;
    QString hips;
    bool manPicture = true; // Image14 shown, Image2 hidden
};
SexChange sexChanged(int sexIndex, const QString& hips);

// waterLimitEdit's change: the water gauge; maximum is nullopt for a text that is not a
// whole number, and the gauge then keeps its maximum.
struct WaterGauge {
    std::optional<int> maximum;
    int progress = 0;
    QString hint;
};
WaterGauge waterGauge(const QString& waterNormText, int dayWater, int currentMaximum);

} // namespace kk
