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
    : QObject(parent), services(s), session(s.store, s.prompts, s.clock), diary(session)
{
    connect(&options, &ProfileOptions::settingsChanged, this, &Workspace::settingsWereChanged);
    connect(&statistics, &Statistics::lineChanged, this, &Workspace::showStatisticsLine);
    connect(&statistics, &Statistics::lastFilledDayChanged, this, &Workspace::lastFilledDayChanged);
    connect(&statistics, &Statistics::openDayEdited, this, &Workspace::dayWasEdited);
    // A day file rewritten or deleted by the statistics: the open day of that date follows.
    connect(&statistics, &Statistics::dayFileChanged, this, [this](const QDate& date) {
        if (day.date == date)
            reloadDay();
    });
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
    if (diary.lastSave.status == DaySaveStatus::ProfileFolderFailed) {
        diary.lastSave = DaySaveResult();
        Q_EMIT profileFolderFailed();
    }
    Q_EMIT dayEdited();
}

void Workspace::showStatisticsLine()
{
    if (isOpen())
        setGoalText(goalDistanceText(session.settings.weight, session.settings.goalWeight) +
                    statistics.line());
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
