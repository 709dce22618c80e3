/*
 * Keeps the open profile's state and ties the feature owners to the pages through its own signals,
 * all wired once in the constructor. An open profile is marked only by a non-empty
 * m_session.profile, which every operation checks. Logging in picks the profile, sets the day
 * path, then loads the added ProfileParts stage by stage; saving runs every part in the order they
 * were added. Switching, closing and deleting all end in closeParts, which clears the profile and
 * emits profileClosed.
 */
#include "session/workspace.h"

#include "core/datafolder.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/text.h"
#include "diary/diarycells.h"
#include "diary/diaryenv.h"

#include <algorithm>

namespace kk {

// Members are built in declaration order, so m_session exists before m_productTables receives it.
Workspace::Workspace(const AppServices& s, QObject* parent)
    : QObject(parent), m_services(s), m_session(s.store, s.prompts, s.clock), m_productTables(m_session)
{
    m_productTables.setProgress([this](int done, int total) { reportProgress(done, total); });
    connect(&m_productTables, &ProductTables::changed, this, [this](ProductChange what, int) {
        // Only table-wide and user-row changes reach the pages; every other ProductChange kind and
        // the int argument are dropped.
        if (what == ProductChange::Tables || what == ProductChange::UserRows)
            Q_EMIT productsChanged();
    });
    connect(&m_dayDiary, &DayDiary::profileFolderFailed, this, &Workspace::profileFolderFailed);
    // A computer upload sends the day, the settings and the workout as saved.
    m_exchange.setProfileSaver([this] { return saveProfile(SaveReason::Explicit); });
    connect(&m_dayDiary, &DayDiary::edited, this, &Workspace::dayEdited);
    connect(&m_dayDiary, &DayDiary::opened, this, &Workspace::dayChanged);
    connect(&m_options, &ProfileOptions::settingsChanged, this, &Workspace::settingsWereChanged);
    connect(&m_statistics, &Statistics::lineChanged, this, &Workspace::showStatisticsLine);
    connect(&m_statistics, &Statistics::lastFilledDayChanged, this, &Workspace::lastFilledDayChanged);
    // A day file rewritten or deleted by the statistics: the open day of that date follows.
    connect(&m_statistics, &Statistics::dayFileChanged, this, [this](const QDate& date) {
        // Only the day open on that exact date is read again; reloadDay itself does nothing when
        // no profile is open.
        if (m_dayDiary.date() == date)
            reloadDay();
    });
    connect(&m_profile, &ProfileOwner::normsChanged, this, &Workspace::profileNormsChanged);
    connect(&m_profile, &ProfileOwner::goalTextChanged, this, &Workspace::goalTextChanged);
    // closeParts emits profileClosed, so the workout statistics close each time the profile
    // closes.
    connect(this, &Workspace::profileClosed, &m_workoutStatistics, &WorkoutStatistics::close);
    // A synchronisation rewrote files: what the open profile shows from them is read again,
    // so that no later save writes the old state over them.
    connect(&m_sync, &Synchronisation::profileDataReplaced, this, [this] {
        // A synchronisation can finish with no profile open, and then there is nothing to re-read.
        if (!isOpen())
            return;
        reloadDay();
        m_exercises.loadexe();
        m_programs.load();
        m_measurements.load();
        m_reminders.load();
        m_questionnaire.load();
    });
}

Workspace::~Workspace() = default;

void Workspace::addPart(std::unique_ptr<ProfilePart> part)
{
    m_parts.push_back(std::move(part));
}

const QStringList& Workspace::readProfileList()
{
    // The cached list is replaced, so the returned reference shows the new list until the next
    // call.
    m_session.profiles = listProfiles(m_session.dataFolder);
    return m_session.profiles;
}

void Workspace::chooseDataFolder(const QString& folder)
{
    DataFolderContext ctx{m_session.programFolder, m_session.appDataFolder, m_services.store,
                          m_services.drives, m_services.prompts};
    m_session.dataFolder = kk::chooseDataFolder(ctx, folder);
}

bool Workspace::restoreDataFolder()
{
    DataFolderContext ctx{m_session.programFolder, m_session.appDataFolder, m_services.store,
                          m_services.drives, m_services.prompts};
    // On cancel the data folder stays as it was.
    const std::optional<QString> folder = restoreDefaultDataFolder(ctx);
    if (folder)
        m_session.dataFolder = *folder;
    return folder.has_value();
}

LoginResult Workspace::login(const QString& typedName, const QString& typedPassword, const QDate& date,
                             bool resetWidths)
{
    m_session.resetColumnWidths = resetWidths;
    // A normal log-in always lifts the reading-only block left by loginForReading, so saving works
    // again.
    m_readingOnly = false;
    return loginUpTo(typedName, typedPassword, date, LoginStage::Activities);
}

LoginResult Workspace::loginForReading(const QString& typedName, const QString& typedPassword,
                                       const QDate& date, LoginStage lastStage)
{
    m_session.resetColumnWidths = false;
    m_readingOnly = true;
    return loginUpTo(typedName, typedPassword, date, lastStage);
}

LoginResult Workspace::loginUpTo(const QString& typedName, const QString& typedPassword, const QDate& date,
                                 LoginStage lastStage)
{
    // Any result other than LoggedIn returns before the profile name, the day path or any part is
    // touched.
    const LoginChoice choice = chooseProfile(m_session, typedName, typedPassword);
    if (choice.result != LoginResult::LoggedIn)
        return choice.result;

    m_session.profile = choice.name;
    m_session.dayPath = m_session.profileFile(formatDate(date) + QStringLiteral(".txt"));
    m_profile.start(choice.created);

    // Parts load by stage; within a stage, in the order they were added.
    std::vector<ProfilePart*> order;
    // Parts of a stage after lastStage are never loaded, which is why a reading log-in refuses to
    // save.
    for (const auto& p : m_parts)
        if (p->stage() <= lastStage)
            order.push_back(p.get());
    // The sort is stable, so parts of equal stage keep their added order: A (stage 2), B (stage 1)
    // and C (stage 1) load as B, C, A.
    std::stable_sort(order.begin(), order.end(),
                     [](const ProfilePart* a, const ProfilePart* b) { return a->stage() < b->stage(); });
    const LoginContext ctx{choice.name, date, choice.created};
    for (ProfilePart* part : order)
        part->load(ctx);
    // Emitted only after every selected part has loaded.
    Q_EMIT profileOpened();
    return LoginResult::LoggedIn;
}

bool Workspace::saveProfile(SaveReason reason)
{
    // With nothing open there is nothing to write, which counts as success.
    if (!isOpen())
        return true;
    // Parts that were never loaded would write their empty state over the files.
    if (m_readingOnly)
        return false;
    // Pages copy their controls into the settings before any part writes them.
    Q_EMIT aboutToSave();
    bool ok = true;
    // A failing part does not stop the others; each error gets its own prompt, and one failure
    // makes the result false.
    for (const auto& part : m_parts) {
        if (const std::optional<QString> error = part->save(reason)) {
            m_session.prompts.error(*error);
            ok = false;
        }
    }
    return ok;
}

void Workspace::closeParts()
{
    for (const auto& part : m_parts)
        part->close();
    m_session.profile.clear();
    m_session.dayPath.clear();
    m_profile.close();
    // Emitted after the profile is cleared, so handlers already see isOpen() as false.
    Q_EMIT profileClosed();
}

bool Workspace::switchProfile()
{
    if (!isOpen())
        return true;
    // The profile closes even when the save failed; the save result is returned.
    const bool saved = saveProfile(SaveReason::Switch);
    // With the auto-synchronisation on, the newest days go to the phone first.
    if (const ExchangeResult sent = m_exchange.uploadBeforeSwitch(); !sent.ok && !sent.message.isEmpty())
        m_session.prompts.message(sent.message);
    closeParts();
    return saved;
}

void Workspace::closeWithoutSaving()
{
    if (isOpen())
        closeParts();
}

bool Workspace::deleteOpenProfile()
{
    if (!isOpen())
        return false;
    // The name is copied because switchProfile clears m_session.profile.
    const QString name = m_session.profile;
    saveProfile(SaveReason::Explicit);
    // Declining keeps the profile open and returns false.
    if (!confirmDeleteProfile(name, m_session.prompts))
        return false;
    // Switching away saves it once more and forgets it: it is never written again.
    switchProfile();
    return deleteProfile(m_session.dataFolder, name, m_session.profiles, m_session.prompts);
}

DayNorms Workspace::dayNormsFor(const QDate& date) const
{
    const ProfileNorms n = normsForDate(m_session.settings, m_plan, date);
    return {n.limit, n.protein, n.fat, n.carbs};
}

void Workspace::refreshNorms()
{
    const QDate date = m_dayDiary.date();
    // With no day open (invalid date), today's norms are used.
    m_dayDiary.setNorms(dayNormsFor(date.isValid() ? date : m_session.clock.today()));
}

void Workspace::profileNormsChanged()
{
    refreshNorms();
    // normsChanged is emitted even when no profile is open; only the recalculation needs an open
    // day.
    if (isOpen())
        m_dayDiary.recalculate();
    Q_EMIT normsChanged();
}

void Workspace::setWeightFromProfile(const QString& weight)
{
    if (!isOpen())
        return;
    if (m_dayDiary.setWeight(weight).changed)
        Q_EMIT dayWeightChanged(weight);
}

void Workspace::setDayWeight(const QString& weight)
{
    // Only a non-empty weight on today's page reaches the profile, so clearing today's weight
    // leaves the profile's weight as it was.
    if (m_dayDiary.setWeight(weight).today && !weight.isEmpty()) {
        // The profile's weight follows, and the norms that depend on it, with or without
        // the Profile page open; a weight out of the profile's range stays with the day.
        m_profile.setField(ProfileField::Weight, weight);
        Q_EMIT profileWeightChanged(weight);
    }
}

bool Workspace::openDate(const QDate& date)
{
    if (!isOpen())
        return false;
    // The callback gives the diary the norms for the date it opens, including that weekday's plan.
    return m_dayDiary.openDate(date, [this](const QDate& d, DayNorms& norms) { norms = dayNormsFor(d); });
}

void Workspace::showStatisticsLine()
{
    if (isOpen())
        m_profile.showGoal(m_statistics.line());
}

void Workspace::reloadDay()
{
    if (isOpen())
        m_dayDiary.reload();
}

void Workspace::settingsWereChanged()
{
    if (isOpen()) {
        // The day is recalculated before settingsChanged, so pages apply the option to fresh
        // totals; the diary then announces the day.
        m_dayDiary.recalculate();
        Q_EMIT settingsChanged();
        m_dayDiary.announce();
    } else {
        Q_EMIT settingsChanged();
    }
}

} // namespace kk
