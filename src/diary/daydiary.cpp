#include "diary/daydiary.h"

#include "core/session.h"

namespace kk {

DayDiary::DayDiary(Session& session, QObject* parent) : QObject(parent), m_session(session), m_env(session) {}

DayDiary::~DayDiary() = default;

bool DayDiary::apply(const std::function<bool(OpenDay&, DiaryEnv&)>& change)
{
    if (!change || !change(m_day, m_env))
        return false;
    announce();
    return true;
}

void DayDiary::announce()
{
    if (m_env.lastSave.status == DaySaveStatus::ProfileFolderFailed) {
        m_env.lastSave = DaySaveResult();
        Q_EMIT profileFolderFailed();
    }
    Q_EMIT edited();
}

} // namespace kk
