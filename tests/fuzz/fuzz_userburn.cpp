// "userburn.csv", the user's own activities: as the burner reads it and as the add window
// reads and writes it.
#include "core/files.h"
#include "fuzzsupport.h"
#include "training/activitybase.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList lines = decodeLines(bytes);
    const QStringList records = userBurnRecords(lines);
    fuzz::check(records.size() <= lines.size(), "no more records than lines");

    // What the add window writes reads back to the same lines.
    const QStringList written = userActivityLines(userActivities(lines));
    const QStringList again = userActivityLines(userActivities(decodeLines(encodeLines(written))));
    fuzz::check(fuzz::hasNul(bytes) || again == written, "written activities read back unchanged");
    return 0;
}
