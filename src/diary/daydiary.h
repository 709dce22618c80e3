#pragma once

#include "diary/daystore.h"
#include "diary/diaryenv.h"
#include "diary/openday.h"
#include "diary/totalstypes.h"

#include <QDate>
#include <QObject>

#include <functional>

namespace kk {

struct Session;

// The owner of the open day: its rows, norms and last save. Pages read it through the
// const reads and change it through its operations, each of which checks, changes,
// recalculates, saves and announces the change once with edited().
class DayDiary : public QObject {
    Q_OBJECT
public:
    explicit DayDiary(Session& session, QObject* parent = nullptr);
    ~DayDiary() override;

    const OpenDay& day() const { return m_day; }
    const TextGrid& entries() const { return m_day.sg; }
    const DaySummary& summary() const { return m_day.summary; }
    const DayNorms& norms() const { return m_env.norms; }
    const DaySaveResult& lastSave() const { return m_env.lastSave; }
    QDate date() const { return m_day.date; }
    double kcal() const { return m_day.summary.sums.kcal; }
    int waterMl() const { return m_day.waterMl; }

    // The hook of the owners whose rows live in the day (water, activities, readings):
    // runs `change`, which recalculates and saves as it needs; when it returns true the
    // change is announced with edited(). Returns what `change` returned.
    bool apply(const std::function<bool(OpenDay&, DiaryEnv&)>& change);

Q_SIGNALS:
    // The open day changed (and was saved where the operation saves).
    void edited();
    // Another day was opened, or the open one was read again.
    void opened();
    // A save could not create the profile folder (the message was shown): the main window
    // closes.
    void profileFolderFailed();

private:
    friend class Workspace;

    // After a change: a failed profile folder first, then edited().
    void announce();

    Session& m_session;
    OpenDay m_day;
    DiaryEnv m_env;
};

} // namespace kk
