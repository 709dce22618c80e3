// "data/med.csv" beside the program and "usermed.csv" of the data folder: the name lists of
// the readings, and what the own-names window writes back.
#include "core/files.h"
#include "fuzzsupport.h"
#include "health/readingnames.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = decodeLines(fuzz::bytesOf(data, size));
    const QStringList builtin = builtinReadingNames(lines);
    const QStringList user = userReadingNames(lines);
    fuzz::check(builtin.size() <= lines.size() && user.size() <= lines.size(), "at most one name a line");
    for (const QString& name : builtin)
        fuzz::check(!name.isEmpty() && !name.contains(QLatin1Char(';')) && name == name.trimmed(),
                    "a built-in name is the trimmed first field");
    for (const QString& name : user)
        fuzz::check(!name.isEmpty() && name == name.trimmed(), "a user name is a trimmed line");
    const QStringList suggestions = readingSuggestions(builtin, user);
    fuzz::check(suggestions.size() <= builtin.size() + user.size(), "each name suggested once");

    // What the window writes reads back as the same names, and again unchanged.
    const QStringList written = userReadingLines(user);
    const QStringList reread = userReadingNames(decodeLines(encodeLines(written)));
    if (!fuzz::hasNul(fuzz::bytesOf(data, size)))
        fuzz::check(reread == written, "the written names read back unchanged");
    fuzz::check(userReadingLines(reread) == reread, "writing again changes nothing");
    return 0;
}
