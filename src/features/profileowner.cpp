/*
 * Keeps the open profile's body data, goal and norms in the session settings and announces their
 * changes. Each editing path writes what passes the range checks into the settings and recomputes
 * through the health helpers. It then copies any new water maximum and goal distance out of the
 * result and calls publish. publish compares freshly computed norms with the last announced ones
 * and emits normsChanged only on a difference, unless forced. start and close reset the announced
 * norms, so the first publish after them always emits.
 */
#include "features/profileowner.h"

#include "core/platform/prompts.h"
#include "core/profilesettings.h"
#include "core/session.h"
#include "core/text.h"
#include "diary/daydiary.h"
#include "health/calorielimit.h"
#include "health/profilecalc.h"
#include "health/weekdayplan.h"

namespace kk {

namespace {

QString rangeText(double x)
{
    return formatNumber(x);
}

// What a refused number says: the field, its unit and its range.
QString rangeMessage(ProfileField field)
{
    const ProfileRange r = profileRange(field);
    QString what;
    switch (field) {
    case ProfileField::Age:
        what = QStringLiteral("Возраст указывается целым числом лет");
        break;
    case ProfileField::Height:
        what = QStringLiteral("Рост указывается целым числом сантиметров");
        break;
    case ProfileField::Weight:
        what = QStringLiteral("Вес указывается в килограммах");
        break;
    case ProfileField::GoalWeight:
        what = QStringLiteral("Желаемый вес указывается в килограммах");
        break;
    case ProfileField::Waist:
        what = QStringLiteral("Обхват талии указывается в сантиметрах");
        break;
    case ProfileField::Neck:
        what = QStringLiteral("Обхват шеи указывается в сантиметрах");
        break;
    case ProfileField::Hips:
        what = QStringLiteral("Обхват бедер указывается в сантиметрах");
        break;
    case ProfileField::Limit:
        what = QStringLiteral("Лимит калорий указывается в килокалориях");
        break;
    case ProfileField::WaterNorm:
        what = QStringLiteral("Норма воды указывается целым числом миллилитров");
        break;
    case ProfileField::Grams:
        what = QStringLiteral("Норма указывается в граммах");
        break;
    }
    return QStringLiteral("%1, от %2 до %3").arg(what, rangeText(r.min), rangeText(r.max));
}

} // namespace

ProfileOwner::ProfileOwner(Session& session, WeekdayPlan& plan, DayDiary& day, QObject* parent)
    : QObject(parent), m_session(session), m_plan(plan), m_day(day)
{
}

const ProfileSettings& ProfileOwner::settings() const
{
    return m_session.settings;
}

Prompts& ProfileOwner::prompts() const
{
    return m_session.prompts;
}

QString ProfileOwner::profileFolder() const
{
    return m_session.profileFolder();
}

ProfileNorms ProfileOwner::norms() const
{
    return profileNorms(m_session.settings);
}

// Gathers what recalculation needs beyond the settings: a profile counts as open when the session
// has a day path, plus the open day's kcal and water and the current gauge maximum.
ProfileContext ProfileOwner::context() const
{
    ProfileContext ctx;
    ctx.profileOpen = !m_session.dayPath.isEmpty();
    ctx.newProfile = m_new;
    ctx.dayKcal = m_day.kcal();
    ctx.dayWater = m_day.waterMl();
    ctx.waterMaximum = m_waterMaximum;
    return ctx;
}

NormDisplay ProfileOwner::gramNorms() const
{
    return normDisplay(m_session.settings);
}

ShownNorms ProfileOwner::shownNorms(const QDate& date) const
{
    return kk::shownNorms(m_session.settings, m_plan, date);
}

KcalFactors ProfileOwner::energyFactors() const
{
    return KcalFactors::forRounding(m_session.settings.roundEnergyFactors);
}

// An empty water norm text gives the gauge 1500 ml; otherwise it takes the stored waterNorm.
// Clearing m_published makes the next publish emit.
void ProfileOwner::start(bool isNew)
{
    m_new = isNew;
    m_published.reset();
    m_waterMaximum = m_session.settings.waterNormText.isEmpty() ? 1500 : m_session.settings.waterNorm;
}

// If a goal text was shown, setGoalText emits goalTextChanged with an empty text.
void ProfileOwner::close()
{
    m_new = false;
    m_published.reset();
    setGoalText(QString()); // the next profile's text comes from its own days
}

// Without force, norms equal to the last announced ones return silently. Force emits even when
// nothing changed, as recalculateOpened needs.
void ProfileOwner::publish(bool force)
{
    const ProfileNorms n = norms();
    if (!force && m_published == n)
        return;
    m_published = n;
    Q_EMIT normsChanged();
}

// The calorie limit is derived again from the day's kcal only when the stored limit text is valid.
// The recalculation runs on the stored texts, and the norms are announced with force.
ProfileUpdate ProfileOwner::recalculateOpened()
{
    ProfileSettings& s = m_session.settings;
    if (isProfileText(ProfileField::Limit, s.limitText))
        changeCalorieLimit(s, m_day.kcal());
    const ProfileContext ctx = context();
    ProfileUpdate u = recalculateProfile(s, ctx, profileInputs(s, ctx));
    if (u.water && u.water->maximum)
        m_waterMaximum = *u.water->maximum;
    if (u.profile.goalDistance)
        setGoalText(*u.profile.goalDistance);
    publish(true);
    return u;
}

// A negative sexIndex keeps the stored sex, and goal is clamped to at least 0. An absent limit
// text is skipped, which is how the form says the weekday plan's limit is shown. The name,
// activity and auto flags are copied without checks.
void ProfileOwner::keepForm(const ProfileForm& f)
{
    ProfileSettings& s = m_session.settings;
    s.personName = f.personName;
    if (f.sexIndex >= 0)
        s.sexIndex = f.sexIndex;
    // A number out of its range leaves the last sound one; the results say what is wrong.
    setProfileText(s, ProfileField::Age, f.age);
    setProfileText(s, ProfileField::Height, f.height);
    setProfileText(s, ProfileField::Weight, f.weight);
    s.activityIndex = f.activityIndex;
    s.goal = qMax(0, f.goal);
    setProfileText(s, ProfileField::GoalWeight, f.goalWeight);
    setProfileText(s, ProfileField::Waist, f.waist);
    setProfileText(s, ProfileField::Neck, f.neck);
    setProfileText(s, ProfileField::Hips, f.hips);
    if (f.limitText)
        setProfileText(s, ProfileField::Limit, *f.limitText);
    setProfileText(s, ProfileField::WaterNorm, f.waterNormText);
    s.autoLimit = f.autoLimit;
    s.autoWater = f.autoWater;
}

// The inputs taken from the settings are overwritten with the form's raw texts, so
// recalculateProfile sees an out-of-range age even though keepForm kept the previous sound one.
ProfileUpdate ProfileOwner::recalculate(const ProfileForm& f)
{
    keepForm(f);
    ProfileSettings& s = m_session.settings;
    const ProfileContext ctx = context();
    ProfileInputs in = profileInputs(s, ctx);
    in.age = f.age;
    in.height = f.height;
    in.weight = f.weight;
    in.goalWeight = f.goalWeight;
    in.waist = f.waist;
    in.neck = f.neck;
    in.hips = f.hips;
    ProfileUpdate u = recalculateProfile(s, ctx, in);
    if (u.water && u.water->maximum)
        m_waterMaximum = *u.water->maximum;
    if (u.profile.goalDistance)
        setGoalText(*u.profile.goalDistance);
    publish();
    return u;
}

// Both the gauge and the range check must accept a water norm. The text is then stored, and
// waterNorm and the gauge maximum both take the gauge's maximum. Grams is always refused here.
OpResult ProfileOwner::setField(ProfileField field, const QString& text)
{
    ProfileSettings& s = m_session.settings;
    if (field == ProfileField::WaterNorm) {
        // The gauge takes only a whole number of millilitres in range.
        const WaterGauge g = waterGauge(text, m_day.waterMl(), m_waterMaximum);
        if (!g.maximum || !isProfileText(field, text))
            return OpResult::refused(rangeMessage(field));
        setProfileText(s, field, text);
        m_waterMaximum = *g.maximum;
        s.waterNorm = *g.maximum;
        publish();
        return OpResult::done();
    }
    if (field == ProfileField::Grams || !setProfileText(s, field, text))
        return OpResult::refused(rangeMessage(field));
    // A limit only recomputes from the day's kcal, and a goal weight only redraws the goal
    // distance against the stored weight. Any other field runs the full recalculation.
    switch (field) {
    case ProfileField::Limit:
        changeCalorieLimit(s, m_day.kcal());
        break;
    case ProfileField::GoalWeight:
        setGoalText(goalDistanceText(s.weight, text));
        break;
    default: {
        const ProfileUpdate u = recalculateProfile(s, context());
        if (u.water && u.water->maximum)
            m_waterMaximum = *u.water->maximum;
        if (u.profile.goalDistance)
            setGoalText(*u.profile.goalDistance);
        break;
    }
    }
    publish();
    return OpResult::done();
}

void ProfileOwner::setPersonName(const QString& name)
{
    if (m_session.settings.personName == name)
        return;
    m_session.settings.personName = name;
}

void ProfileOwner::keepOwnLimit()
{
    m_new = false;
}

// The distance uses the stored weight and goal weight, so it reflects the last sound values, not
// half-typed ones.
void ProfileOwner::showGoal(const QString& statistics)
{
    setGoalText(goalDistanceText(m_session.settings.weight, m_session.settings.goalWeight) + statistics);
}

// An equal text ends the call, so the same line is never announced twice in a row.
void ProfileOwner::setGoalText(const QString& text)
{
    if (text == m_goalText)
        return;
    m_goalText = text;
    Q_EMIT goalTextChanged(text);
}

// Each norms-window call changes the settings through its helper and then publishes, which emits
// only if the resulting norms differ.
CustomNormsFields ProfileOwner::openNormsWindow(int presetIndex)
{
    CustomNormsFields f = openCustomNorms(m_session.settings, presetIndex);
    publish();
    return f;
}

std::optional<ShareResult> ProfileOwner::applyShares(CustomNormsFields& fields)
{
    const auto r = applyShareFields(m_session.settings, fields);
    publish();
    return r;
}

std::optional<ShareResult> ProfileOwner::applyPreset(CustomNormsFields& fields, int index)
{
    const auto r = kk::applyPreset(m_session.settings, fields, index);
    publish();
    return r;
}

ManualBoxState ProfileOwner::setManualNorms(CustomNormsFields& fields, bool on)
{
    const ManualBoxState st = applyManualBox(m_session.settings, fields, on);
    publish();
    return st;
}

ManualBoxState ProfileOwner::setWeekdayNorms(CustomNormsFields& fields, bool on)
{
    const ManualBoxState st = weekdayBoxClicked(m_session.settings, fields, on);
    publish();
    return st;
}

// A rejected save returns before the flag or the norms change. Publication is forced only when the
// weekday plan must apply again and the write succeeded; otherwise it emits only on a change.
CustomNormsSave ProfileOwner::saveNorms(CustomNormsFields& fields)
{
    CustomNormsSave r =
        saveCustomNorms(m_session.settings, fields, m_plan, m_session.profileFolder(), m_day.kcal());
    if (!r.accepted)
        return r;
    m_new = false; // saved norms set a limit of the user's own, as typing one does
    // The weekday plan changed: today's row applies to the open day again.
    publish(r.reapplyWeekdayPlan && r.writeError.isEmpty());
    return r;
}

// The callback saves the profile settings at once. A failed save shows the error and returns false
// to changePassword.
PasswordChange ProfileOwner::changePassword(const QString& oldTyped, const QString& fresh)
{
    return kk::changePassword(m_session.settings, oldTyped, fresh, [this] {
        if (const std::optional<QString> error = saveProfileSettings(m_session)) {
            m_session.prompts.error(*error);
            return false;
        }
        return true;
    });
}

} // namespace kk
