/*
 * Serves the activity page over the day that DayDiary holds open. It reads the day's activity
 * grid, computes kcal with the profile weight and searches the loaded activity bases. Edits that
 * change rows go through changeRows, which runs inside DayDiary::apply, recalculates the burned
 * totals and saves the day. Edits that touch only the marks go through changeMarks, which neither
 * recalculates nor saves. loadBases fills the bases used by choose, burn and setMinutes, and
 * closeBases empties them again.
 */
#include "features/burner.h"

#include "core/datafolder.h"
#include "core/session.h"
#include "diary/activitytotals.h"
#include "diary/daydiary.h"
#include "diary/diaryenv.h"

namespace kk {

Burner::Burner(DayDiary& diary, Session& session, QObject* parent)
    : QObject(parent), m_diary(diary), m_session(session)
{
}

Burner::~Burner() = default;

const TextGrid& Burner::activities() const
{
    return m_diary.day().activities;
}

double Burner::weight() const
{
    // The weight setting passes through burnWeight before any kcal computation.
    return burnWeight(m_session.settings.weight);
}

BurnerLabels Burner::labels() const
{
    // peresch2 works on a copy, so computing the labels leaves the day's grid untouched.
    TextGrid rows = activities();
    return peresch2(rows, weight());
}

ChooserResult Burner::choose(const QString& text, int chooserCount) const
{
    return chooseActivities(m_bases, text, m_session.settings.onlyUsedItems, chooserCount);
}

int Burner::kcalFor(const QString& hours, const QString& minutes, double rate) const
{
    // Hours and minutes arrive as text and are combined by totalMinutes before burnKcal.
    return burnKcal(totalMinutes(hours, minutes), rate, weight());
}

bool Burner::rowHasName(int row) const
{
    return activityRowHasName(activities(), row);
}

bool Burner::hasMarks() const
{
    return hasMarkedActivities(activities());
}

QList<UserActivity> Burner::userActivities() const
{
    return readUserActivities(m_session.dataFolder, fallbackCodepage(m_session));
}

void Burner::loadBases()
{
    loadburn(m_bases, m_session.dataFolder, fallbackCodepage(m_session));
}

void Burner::closeBases()
{
    m_bases = ActivityBases();
}

OpResult Burner::changeRows(const std::function<bool(TextGrid&)>& change)
{
    // Without an open day file nothing is changed and the result is refused.
    if (m_session.dayPath.isEmpty())
        return OpResult::refused();
    bool changed = false;
    bool saved = true;
    m_diary.apply([&](OpenDay& day, DiaryEnv& env) {
        // The change callback reports whether it altered the rows. Only then are the totals
        // recalculated and the day saved, and only then does the lambda return true to apply.
        changed = change(day.activities);
        if (!changed)
            return false;
        recalcBurner(day, env);
        saved = saveDay(day, env);
        return true;
    });
    // A failed save was shown where it happened.
    return changed && saved ? OpResult::done() : OpResult::refused();
}

void Burner::changeMarks(const std::function<void(TextGrid&)>& change)
{
    m_diary.apply([&](OpenDay& day, DiaryEnv&) {
        change(day.activities);
        // Returns false to apply, as changeRows does for an unchanged grid, so mark edits are
        // never followed here by a recalculation or a save.
        return false;
    });
}

bool Burner::openDate(const QDate& date, const WeekdayNormsFn& plan)
{
    // The callback recalculates the burned totals of the newly opened day.
    return m_diary.openDate(date, plan, [](OpenDay& day, DiaryEnv& env) { recalcBurner(day, env); });
}

BurnReply Burner::burn(const BurnInput& in)
{
    BurnReply reply;
    // Checked here as well, so with no open day the reply has ok false and no message.
    if (m_session.dayPath.isEmpty()) {
        reply.ok = false;
        return reply;
    }
    BurnResult result;
    const OpResult done = changeRows([&](TextGrid& rows) {
        result = burnActivity(rows, m_bases, in, m_session.dataFolder, fallbackCodepage(m_session), weight());
        // Only a Logged status counts as a change, so any other status leaves the day unsaved.
        return result.status == BurnStatus::Logged;
    });
    reply.status = result.status;
    reply.ok = result.status == BurnStatus::Logged && done.ok;
    // A status other than Logged gives that status's text. A logged burn with a failedPath gives
    // the write failure text, and ok then still follows done.ok.
    if (result.status != BurnStatus::Logged)
        reply.message = burnStatusText(result.status);
    else if (!result.failedPath.isEmpty())
        reply.message = writeFailureText(result.failedPath, result.error);
    return reply;
}

OpResult Burner::deleteRow(int row)
{
    return changeRows([row](TextGrid& rows) {
        // A row without a name is not deleted, and the result is refused.
        if (!activityRowHasName(rows, row))
            return false;
        deleteActivityRow(rows, row);
        return true;
    });
}

OpResult Burner::deleteMarked()
{
    return changeRows([](TextGrid& rows) {
        if (!hasMarkedActivities(rows))
            return false;
        deleteMarkedActivities(rows);
        return true;
    });
}

OpResult Burner::deleteAll()
{
    return changeRows([](TextGrid& rows) {
        // Always reports a change, so even an empty list is recalculated and saved.
        deleteAllActivities(rows);
        return true;
    });
}

OpResult Burner::paste(const QString& text, int row)
{
    // Counts as a change only when at least one activity was pasted.
    return changeRows([&](TextGrid& rows) { return pasteActivities(rows, text, row) > 0; });
}

OpResult Burner::setMinutes(int row, int minutes)
{
    return changeRows(
        [&](TextGrid& rows) { return changeActivityMinutes(rows, row, minutes, m_bases, weight()); });
}

OpResult Burner::setComment(int row, const QString& text)
{
    return changeRows([&](TextGrid& rows) {
        if (!activityRowHasName(rows, row))
            return false;
        setActivityComment(rows, row, text);
        return true;
    });
}

TemplateStatus Burner::loadTemplate(const QString& name)
{
    TemplateStatus status = TemplateStatus::Cancelled;
    m_diary.apply([&](OpenDay& day, DiaryEnv& env) {
        // loadActivityTemplate already recalculates and saves the day; true goes back to apply
        // only for Done.
        status = loadActivityTemplate(day, env, name);
        return status == TemplateStatus::Done;
    });
    return status;
}

QString Burner::templatesFolder() const
{
    return activityTemplatesFolder(m_session);
}

TemplateStatus Burner::saveTemplate(const QString& name)
{
    return saveActivityTemplate(m_diary.day(), m_session, name);
}

TemplateStatus Burner::deleteTemplate(const QString& name)
{
    return kk::deleteTemplate(m_session, templatesFolder(), name);
}

OpResult Burner::saveUserActivities(const QList<UserActivity>& rows)
{
    QString error;
    if (!kk::saveUserActivities(m_session.dataFolder, rows, &error))
        return OpResult::refused(writeFailureText(userBurnPath(m_session.dataFolder), error));
    reloadUserBurn(m_bases, m_session.dataFolder, fallbackCodepage(m_session));
    return OpResult::done();
}

void Burner::toggleMark(int row)
{
    changeMarks([row](TextGrid& rows) { toggleActivityMark(rows, row); });
}

void Burner::clearMarks()
{
    changeMarks([](TextGrid& rows) { clearActivityMarks(rows); });
}

QString Burner::copy(int row)
{
    QString text;
    // Copying runs through changeMarks, so the grid is handed over without a recalculation or
    // save.
    changeMarks([&](TextGrid& rows) { text = copyActivities(rows, row); });
    return text;
}

QString Burner::copyAll()
{
    QString text;
    changeMarks([&](TextGrid& rows) { text = copyAllActivities(rows); });
    return text;
}

} // namespace kk
