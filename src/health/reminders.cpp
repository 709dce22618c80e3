#include "health/reminders.h"

#include "health/timegroups.h"

namespace kk {

void peresch4(TextGrid& memory)
{
    numberTimeGroupsUpwards(
        memory, [](const QString& time, const QString& below) { return time.trimmed() != below.trimmed(); });
}

} // namespace kk
