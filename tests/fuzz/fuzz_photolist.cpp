// "photo/list.txt", the photo list of a profile.
#include "core/files.h"
#include "fuzzsupport.h"
#include "health/photos.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = decodeLines(fuzz::bytesOf(data, size));
    // Every entry the list reader keeps must pass isSafePhotoName.
    const PhotoListRead read = readPhotoList(lines);
    for (const PhotoEntry& p : read.entries)
        fuzz::check(isSafePhotoName(p.name), "no name leads out of the photo folder");
    fuzz::check(read.entries.size() + read.leftOut <= lines.size(), "no more entries than lines");
    // What is read is written and read back unchanged.
    const QStringList written = photoListLines(read.entries);
    fuzz::check(written.size() == read.entries.size(), "every entry read is written");
    // The written lines are parsed again without encoding. There must be no dropped lines and the
    // same entries.
    const PhotoListRead again = readPhotoList(written);
    fuzz::check(again.leftOut == 0 && again.entries == read.entries, "entries read back unchanged");
    if (!lines.isEmpty()) {
        // The first raw line is renamed with "a.jpg". The result must be empty or end in ".jpg",
        // in any case.
        const QString renamed = renamedPhotoName(lines.first(), QStringLiteral("a.jpg"));
        fuzz::check(renamed.isEmpty() || renamed.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive),
                    "a renamed photo keeps its extension");
    }
    return 0;
}
