#pragma once

#include "core/kcalfactors.h"
#include "core/opresult.h"
#include "core/passwordchange.h"
#include "health/customnorms.h"
#include "health/profilenorms.h"

#include <QObject>
#include <QString>

#include <optional>

namespace kk {

class DayDiary;
class Prompts;
class WeekdayPlan;
struct ProfileSettings;
struct Session;

// What the Profile page's inputs hold, as typed: numbers may be out of range or half typed.
struct ProfileForm {
    QString personName;
    int sexIndex = -1; // -1: nothing chosen, the kept sex stays
    QString age;
    QString height;
    QString weight;
    int activityIndex = -1;
    int goal = 0;
    QString goalWeight;
    QString waist;
    QString neck;
    QString hips;
    std::optional<QString> limitText; // none while the field shows the weekday plan's limit
    QString waterNormText;
    bool autoLimit = false;
    bool autoWater = false;
};

// The owner of the open profile's body data, goal and norms: the daily norm, the calorie
// limit with its gram norms, the water norm, the weekday plan switch and the password.
// Each operation checks what was typed, keeps what is sound in the settings (the settings
// part writes them with the profile), recalculates and announces the norms once when they
// changed. The goal text and the new-profile flag live here too.
class ProfileOwner : public QObject {
    Q_OBJECT
public:
    ProfileOwner(Session& session, WeekdayPlan& plan, DayDiary& day, QObject* parent = nullptr);

    const ProfileSettings& settings() const;
    WeekdayPlan& plan() { return m_plan; }
    Prompts& prompts() const;
    QString profileFolder() const;
    // The profile was created by this log-in and no limit has been typed yet: its limit and
    // water norm follow the recommendation.
    bool isNew() const { return m_new; }
    // "До цели: ... кг | " and the statistics line, shown off the Profile page.
    const QString& goalText() const { return m_goalText; }
    // The water gauge's maximum: the last sound water norm.
    int waterMaximum() const { return m_waterMaximum; }
    ProfileNorms norms() const;
    ProfileContext context() const;
    NormDisplay gramNorms() const;
    // The limit and grams the page shows for `date`: its weekday plan row when one holds.
    ShownNorms shownNorms(const QDate& date) const;
    KcalFactors energyFactors() const;

    // A profile was opened (its settings read): `isNew` when it starts without settings.
    void start(bool isNew);
    // The profile was closed: nothing of it carries over.
    void close();

    // The opened profile's settings are shown: the limit and the profile are counted again
    // and the norms are announced, changed or not.
    ProfileUpdate recalculateOpened();
    // Keeps the sound numbers of the form; an out-of-range one leaves the last sound value.
    void keepForm(const ProfileForm& form);
    // Keeps the form and recalculates with its texts as typed, so the result says what is
    // wrong with a number out of range (Refused, with the message and the field to fix).
    ProfileUpdate recalculate(const ProfileForm& form);
    // One typed number: refused with the message when out of its range, nothing kept then.
    OpResult setField(ProfileField field, const QString& text);
    void setPersonName(const QString& name);
    // The user typed a limit of their own: it no longer follows the recommendation.
    void keepOwnLimit();
    // The goal distance, then `statistics` (the day count and weight change of the last scan).
    void showGoal(const QString& statistics);
    void setGoalText(const QString& text);

    // The norms window. `fields` are its inputs; each call keeps what they allow.
    CustomNormsFields openNormsWindow(int presetIndex);
    std::optional<ShareResult> applyShares(CustomNormsFields& fields);
    std::optional<ShareResult> applyPreset(CustomNormsFields& fields, int index);
    ManualBoxState setManualNorms(CustomNormsFields& fields, bool on);
    ManualBoxState setWeekdayNorms(CustomNormsFields& fields, bool on);
    // "Сохранить!": keeps the norms and the limit they give, writes the weekday plan; the
    // limit is the user's own from now on. The plan's row of today applies again.
    CustomNormsSave saveNorms(CustomNormsFields& fields);

    // "Установить пароль": refused with the hint when the old one does not match; written at
    // once, and a failed write keeps the previous password.
    PasswordChange changePassword(const QString& oldTyped, const QString& fresh);

Q_SIGNALS:
    // The norms the days are measured against changed (the diary follows).
    void normsChanged();
    void goalTextChanged(const QString& text);

private:
    void publish(bool force = false);

    Session& m_session;
    WeekdayPlan& m_plan;
    DayDiary& m_day;
    bool m_new = false;
    QString m_goalText;
    int m_waterMaximum = 1500;
    std::optional<ProfileNorms> m_published;
};

} // namespace kk
