// The installed menu entry the autostart entry is copied from.
#include "core/autostart.h"
#include "core/files.h"
#include "fuzzsupport.h"

using namespace kk;

// Takes the input bytes as the installed menu entry's lines and checks that autostartLines starts
// with "[Desktop Entry]", ends with the enabled autostart key, has one Exec line just before that
// key, and copies only key lines between them, with no TryExec.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList installed = decodeLines(fuzz::bytesOf(data, size));
    const QString exec = QStringLiteral("\"/usr/bin/mavo-kk\" \"Оля\"");
    const QStringList lines = autostartLines(exec, installed);
    fuzz::check(lines.size() >= 3, "an entry has its group, Exec and the autostart key");
    fuzz::check(lines.first() == QLatin1String("[Desktop Entry]"), "the entry starts with its group");
    fuzz::check(lines.last() == QLatin1String("X-GNOME-Autostart-enabled=true"), "the autostart key ends it");
    int execLines = 0;
    // Starts at 1 to skip the group header already checked above.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        fuzz::check(!lines.at(i).trimmed().startsWith(QLatin1Char('[')), "no second group is copied");
        const QString key = desktopEntryKey(lines.at(i));
        fuzz::check(!key.isEmpty(), "only keys are copied");
        fuzz::check(key != QLatin1String("TryExec"), "no check of another program is copied");
        if (key == QLatin1String("Exec"))
            ++execLines;
    }
    fuzz::check(execLines == 1, "one Exec line");
    // The Exec line must be second to last and name this program with its quoted arguments
    // exactly.
    fuzz::check(lines.at(lines.size() - 2) == QStringLiteral("Exec=") + exec, "Exec starts this program");
    return 0;
}
