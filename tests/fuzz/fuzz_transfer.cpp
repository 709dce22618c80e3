// The profile transfer file an import reads: its header, its sections and where they go.
#include "core/files.h"
#include "fuzzsupport.h"
#include "sync/transferfile.h"

#include <QDir>

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = decodeLines(fuzz::bytesOf(data, size));
    TransferFile file;
    // Inputs whose header does not parse end here; everything below needs a parsed file.
    if (!parseTransferFile(lines, file))
        return 0;
    const QString profile = QStringLiteral("/p/data/Оля/");
    const QString templates = profile + QStringLiteral("template/");
    const QString dataFolder = QStringLiteral("/p/data/");
    int dataLines = 0;
    for (const TransferSection& section : file.sections) {
        // Each section uses its own lines plus one marker line.
        dataLines += int(section.lines.size()) + 1;
        // Sections with a problem are skipped; only accepted ones must map inside the data folder.
        if (!transferSectionProblem(section).isEmpty())
            continue;
        const QString target = transferDestination(section, profile, templates, dataFolder);
        fuzz::check(QDir::cleanPath(target) == target, "an accepted name needs no cleaning");
        fuzz::check(target.startsWith(dataFolder) && QDir::cleanPath(target).startsWith(dataFolder),
                    "an accepted section stays in its folder");
        fuzz::check(QDir(target).dirName() == section.name, "the file keeps the name of its section");
    }
    fuzz::check(dataLines <= int(lines.size()) - 1, "every line belongs to one section at most");
    // Written again with its markers, the file reads back the same sections.
    QStringList again{lines.first()};
    // Rebuilds the file from the first line, each section's marker and its escaped lines; parsing
    // this must give the same section count and lines.
    for (const TransferSection& section : file.sections) {
        again.append(transferMarker(section.kind, section.name));
        for (const QString& line : section.lines)
            again.append(escapeTransferLine(line));
    }
    TransferFile back;
    fuzz::check(parseTransferFile(again, back), "the header reads again");
    fuzz::check(back.sections.size() == file.sections.size(), "as many sections read back");
    for (qsizetype i = 0; i < back.sections.size() && i < file.sections.size(); ++i)
        fuzz::check(back.sections.at(i).lines == file.sections.at(i).lines,
                    "section lines read back unchanged");
    return 0;
}
