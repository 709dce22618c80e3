// "settings.ini" and "ColWidths2.ini" with their password line.
#include "core/files.h"
#include "core/gridwidths.h"
#include "core/profilesettings.h"
#include "core/setaside.h"
#include "fuzzsupport.h"

using namespace kk;

// Each lines list is read twice, with column widths reset and without, and both reads must still
// write exactly ProfileSettings::kLineCount lines. Widths written by ColumnWidths must read back
// with no line left out.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = decodeLines(fuzz::bytesOf(data, size));
    unplacedSettingsLines(lines);
    for (const bool resetWidths : {false, true}) {
        ProfileSettings s;
        readSettingsLines(lines, s, resetWidths);
        fuzz::check(s.toLines().size() == ProfileSettings::kLineCount, "98 lines written");
        isPasswordStorable(unscramblePassword(s.password));
    }
    ColumnWidths w;
    w.readLines(lines);
    widthLinesLeftOut(lines);
    fuzz::check(widthLinesLeftOut(w.toLines()) == 0, "written widths read back whole");
    return 0;
}
