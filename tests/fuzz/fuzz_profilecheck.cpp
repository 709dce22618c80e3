// The profile check over one stored file of a profile: the first byte picks the file, the
// rest is its content.
#include "core/files.h"
#include "core/setaside.h"
#include "diary/daystore.h"
#include "fuzzsupport.h"
#include "session/profilecheck.h"

#include <QFile>

using namespace kk;

namespace {

// Twelve paths: most lie under the profile folder "П", and two lie at the top of the data folder.
// The first input byte modulo twelve picks one; for example, 13 picks "П/zamer.ini".
const char* const kFiles[] = {
    "П/12.12.2026.txt", "П/zamer.ini", "П/ColWidths2.ini", "П/anketa.ini",
    "П/chered.ini",     "П/memo.ini",  "П/settings.ini",   "П/training2/12.12.2026.txt",
    "userbase.csv",     "meri.csv",    "П/times.ini",      "П/med/12.12.2026.txt"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Without a first byte no file can be chosen.
    if (size == 0)
        return 0;
    const QString file = QString::fromUtf8(kFiles[data[0] % std::size(kFiles)]);
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    // Every other listed file is removed, so the chosen file is the only one of them in the
    // folder, and every finding must name it.
    for (const char* other : kFiles)
        QFile::remove(fuzz::folder() + QString::fromUtf8(other));
    fuzz::put(file, bytes);

    const QStringList lines = decodeLines(bytes);
    const QList<ProfileFinding> findings = checkDataFolder(fuzz::folder());
    int dropped = 0;
    bool unplaced = false;
    for (const ProfileFinding& f : findings) {
        fuzz::check(f.file == file, "findings name only the file there is");
        fuzz::check(f.line >= 0 && f.line <= lines.size(), "a finding's line is a line of the file");
        fuzz::check(!f.problem.isEmpty() && !f.problem.contains(QLatin1Char('\n')), "one line per problem");
        // Findings that begin with the unreadable-line text are counted. Any finding that mentions
        // a place not found marks the day as having unplaced lines.
        dropped += f.problem.startsWith(QStringLiteral("строка не читается"));
        unplaced = unplaced || f.problem.contains(QStringLiteral("место не найдено"));
    }
    // For a readable day file, the unreadable-line findings must equal dayFileLinesLeftOut. They
    // may be fewer only if some line was reported as unplaced.
    if (file == QString::fromUtf8(kFiles[0]) && unreadableReason(fuzz::folder() + file).isEmpty()) {
        const int leftOut = dayFileLinesLeftOut(lines, false);
        fuzz::check(dropped == leftOut || (dropped < leftOut && unplaced),
                    "every line the day leaves out is listed or counted");
    }
    QFile read(fuzz::folder() + file);
    // The file must still hold exactly the bytes written before the check.
    fuzz::check(read.open(QIODevice::ReadOnly) && read.readAll() == bytes, "the check changes nothing");
    return 0;
}
