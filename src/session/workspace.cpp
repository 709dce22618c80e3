#include "session/workspace.h"

#include "core/datafolder.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/text.h"
#include "diary/diarycells.h"
#include "diary/diaryenv.h"

#include <algorithm>

namespace kk {

Workspace::Workspace(const AppServices& s, QObject* parent)
    : QObject(parent), services(s), session(s.store, s.prompts, s.clock), m_dayDiary(session),
      m_water(m_dayDiary, session), m_burner(m_dayDiary, session), day(m_dayDiary.m_day),
      diary(m_dayDiary.m_env)
{
    connect(&m_dayDiary, &DayDiary::profileFolderFailed, this, &Workspace::profileFolderFailed);
    connect(&m_dayDiary, &DayDiary::edited, this, &Workspace::dayEdited);
}

Workspace::~Workspace() = default;

void Workspace::addPart(std::unique_ptr<ProfilePart> part)
{
    m_parts.push_back(std::move(part));
}

LoginResult Workspace::login(const QString& typedName, const QString& typedPassword, const QDate& date)
{
    const LoginChoice choice = chooseProfile(session, typedName, typedPassword);
    if (choice.result != LoginResult::LoggedIn)
        return choice.result;

    session.profile = choice.name;
    session.dayPath = session.profileFile(formatDate(date) + QStringLiteral(".txt"));
    newProfile = choice.created;

    // Parts load by stage; within a stage, in the order they were added.
    std::vector<ProfilePart*> order;
    for (const auto& p : m_parts)
        order.push_back(p.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const ProfilePart* a, const ProfilePart* b) { return a->stage() < b->stage(); });
    const LoginContext ctx{choice.name, date, choice.created};
    for (ProfilePart* part : order)
        part->load(ctx);
    Q_EMIT profileOpened();
    return LoginResult::LoggedIn;
}

bool Workspace::saveProfile(SaveReason reason)
{
    if (!isOpen())
        return true;
    Q_EMIT aboutToSave();
    bool ok = true;
    for (const auto& part : m_parts) {
        if (const std::optional<QString> error = part->save(reason)) {
            session.prompts.error(*error);
            ok = false;
        }
    }
    return ok;
}

void Workspace::closeParts()
{
    for (const auto& part : m_parts)
        part->close();
    session.profile.clear();
    session.dayPath.clear();
    newProfile = false;
    Q_EMIT profileClosed();
}

bool Workspace::switchProfile()
{
    if (!isOpen())
        return true;
    const bool saved = saveProfile(SaveReason::Switch);
    closeParts();
    return saved;
}

bool Workspace::deleteOpenProfile()
{
    if (!isOpen())
        return false;
    const QString name = session.profile;
    saveProfile(SaveReason::Explicit);
    if (!confirmDeleteProfile(name, session.prompts))
        return false;
    // Switching away saves it once more and forgets it: it is never written again.
    switchProfile();
    return deleteProfile(session.dataFolder, name, session.profiles, session.prompts);
}

DayNorms Workspace::dayNormsFor(const QDate& date) const
{
    const ProfileNorms n = normsForDate(session.settings, plan, date);
    return {n.limit, n.protein, n.fat, n.carbs};
}

void Workspace::refreshNorms()
{
    diary.norms = dayNormsFor(day.date.isValid() ? day.date : session.clock.today());
}

void Workspace::profileNormsChanged()
{
    refreshNorms();
    if (isOpen())
        recalculate(day, diary);
    Q_EMIT normsChanged();
}

void Workspace::setWeightFromProfile(const QString& weight)
{
    if (!isOpen() || session.dayPath.isEmpty() || weight == day.weight)
        return;
    kk::setDayWeight(day, diary, weight);
    Q_EMIT dayWeightChanged(weight);
    dayWasEdited();
}

void Workspace::setDayWeight(const QString& weight)
{
    if (session.dayPath.isEmpty() || weight == day.weight)
        return;
    const bool today = kk::setDayWeight(day, diary, weight);
    if (today && !weight.isEmpty())
        Q_EMIT profileWeightChanged(weight);
    dayWasEdited();
}

void Workspace::dayWasEdited()
{
    m_dayDiary.announce();
}

StatsRequest Workspace::statisticsRequest(int period, const QDate& from, const QDate& to) const
{
    StatsRequest r;
    r.profileFolder = session.profileFolder();
    r.period = period;
    r.from = from;
    r.to = to;
    r.today = session.clock.today();
    r.profileWeight = profileNorms(session.settings).weight;
    r.dailyNorm = calculateProfile(profileInputs(session.settings, ProfileContext())).dailyNorm;
    r.fallback = fallbackCodepage(session);
    return r;
}

void Workspace::statisticsBuilt(const StatsResult& result)
{
    if (!isOpen() || result.cancelled)
        return;
    applyQuickLists(result, products, m_burner.m_bases.used);
    lastFilledDay = result.lastFilledDay;
    Q_EMIT lastFilledDayChanged();
    statisticsLine = statisticsStatus(QString(), result);
    showStatisticsLine();
}

void Workspace::showStatisticsLine()
{
    if (isOpen())
        setGoalText(goalDistanceText(session.settings.weight, session.settings.goalWeight) + statisticsLine);
}

void Workspace::reloadDay()
{
    if (!isOpen() || session.dayPath.isEmpty())
        return;
    loadDay(day, diary, session.dayPath);
    Q_EMIT dayChanged();
}

void Workspace::dayWasChanged()
{
    Q_EMIT dayChanged();
}

void Workspace::settingsWereChanged()
{
    if (isOpen()) {
        recalculate(day, diary);
        Q_EMIT settingsChanged();
        Q_EMIT dayEdited();
    } else {
        Q_EMIT settingsChanged();
    }
}

void Workspace::setGoalText(const QString& text)
{
    if (text == goalText)
        return;
    goalText = text;
    Q_EMIT goalTextChanged(text);
}

} // namespace kk
