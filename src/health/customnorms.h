#pragma once

#include "health/calorielimit.h"
#include "health/nutrientshares.h"

#include <QString>

#include <optional>

namespace kk {

struct ProfileSettings;
class WeekdayPlan;

// The editable fields of the window "Установить свою норму БЖУ".
struct CustomNormsFields {
    Shares shares;            // sEdit1, sEdit2, sEdit3
    QString limit;            // sEdit5
    QString protein;          // bel2
    QString fat;              // jir2
    QString carbs;            // ugl2
    bool manual = false;      // sCheckBox2
    bool weekdayPlan = false; // sCheckBox1
};

// Which controls the manual-norms box enables, and what it clears elsewhere.
struct ManualBoxState {
    bool gramsEnabled = false;     // bel2, jir2, ugl2
    bool sharesEnabled = true;     // presets, share fields, limit field
    bool clearAutoLimit = false;   // the Profile tab's sCheckBox6
    bool clearWeekdayPlan = false; // sCheckBox1
};
ManualBoxState manualBoxClicked(bool checked);

// sCheckBox1Click: checking the weekday plan box clears the manual-norms box; the box is stored at once.
// Returns the control states that follow from the manual box.
ManualBoxState weekdayBoxClicked(ProfileSettings& s, CustomNormsFields& f, bool checked);

// sCheckBox2Click: applies the manual box's click to the fields and the profile.
ManualBoxState applyManualBox(ProfileSettings& s, CustomNormsFields& f, bool checked);

// Share fields changed (also a preset, or the limit field while the manual box is clear):
// the shares are kept with the profile and the derived grams become its norms.
std::optional<ShareResult> applyShareFields(ProfileSettings& s, CustomNormsFields& f);

// A preset was chosen; an index outside the list keeps the shares and only recomputes.
std::optional<ShareResult> applyPreset(ProfileSettings& s, CustomNormsFields& f, int index);

// "Задать лимит БЖУ" (sBitBtn41) on the Profile tab: fields as the window opens with them. The preset
// selected in the list (-1 for none) runs once when the manual norms are off.
CustomNormsFields openCustomNorms(ProfileSettings& s, int presetIndex);

struct CustomNormsSave {
    bool accepted = false; // false: manual norms with an empty gram field or numbers out of range;
                           // the window stays
    QString refusal;       // what is out of range, for a message
    LimitResult limit;     // the Profile tab's limit change
    std::optional<ShareResult> shares;
    bool recalcDay = false;          // manual norms: day totals and rating are recalculated
    bool reapplyWeekdayPlan = false; // the diary forgets the applied date and applies today's row
    QString writeError;              // "chered.ini" could not be written
    bool close = false;
};

// "Сохранить!" (sButton1 of the norms window). The caller shows a write error and, when
// reapplyWeekdayPlan is set, lets the diary apply today's weekday row again.
CustomNormsSave saveCustomNorms(ProfileSettings& s, CustomNormsFields& f, const WeekdayPlan& plan,
                                const QString& profileFolder, double dayKcal);

} // namespace kk
