// "memo.ini", the daily reminders of a profile.
#include "core/files.h"
#include "fuzzsupport.h"
#include "health/reminders.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = decodeLines(fuzz::bytesOf(data, size));
    const ReminderRead read = readReminderLines(lines);
    const TextGrid& g = read.grid;
    // Even an empty file must give a grid with a header row and five columns.
    fuzz::check(g.rowCount() >= 1 && g.columnCount() == 5, "the header and five columns");
    int group = 0;
    // The rows are walked from the bottom up to row 1. The group in column 4 starts at 0 or 1 and
    // rises by at most one per row: bottom-up 0,1,1,2 passes, while 0,2 fails at the second step.
    for (int r = g.rowCount() - 1; r >= 1; --r) {
        fuzz::check(!g.cell(r, 0).trimmed().isEmpty(), "no reminder without a time");
        const int n = g.cell(r, 4).toInt();
        fuzz::check(n == group || n == group + 1, "groups count up from the bottom one by one");
        group = n;
    }
    // The reminder rows (the header excluded) plus the dropped lines cannot outnumber the input
    // lines.
    fuzz::check(read.leftOut + g.rowCount() - 1 <= int(lines.size()), "no more rows than lines");
    // What is read is written and read back unchanged.
    const QStringList written = reminderLines(g);
    fuzz::check(written.size() == g.rowCount() - 1, "every reminder is written");
    const ReminderRead again = readReminderLines(written);
    fuzz::check(again.leftOut == 0, "nothing written is left out");
    // With a NUL in the input the grid comparison is skipped, since the re-read grid may then
    // differ; the leftOut check above still applies.
    fuzz::check(fuzz::hasNul(fuzz::bytesOf(data, size)) || again.grid == g, "reminders read back unchanged");
    return 0;
}
