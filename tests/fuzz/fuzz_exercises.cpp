// "userex2.csv", the user's own exercises, and the scrambled built-in exercise base: what is
// read is written back unchanged, and every muscles field parses into entries of known form.
#include "core/files.h"
#include "fuzzsupport.h"
#include "training/exercisebase.h"

using namespace kk;

namespace {

// Each parsed muscles field is held to a form: commas bound the entry count, so "a,b" gives at
// most two entries. Every entry has a non-empty text with no comma. The first entry's degree runs
// from 1 to kLightDegree, and any later entry's from 0 to kLightDegree.
void checkMuscles(const QString& field)
{
    const QList<MuscleEntry> entries = parseMuscles(field);
    fuzz::check(entries.size() <= field.count(QLatin1Char(',')) + 1, "no more entries than the field has");
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const MuscleEntry& m = entries.at(i);
        fuzz::check(m.degree >= (i == 0 ? 1 : 0) && m.degree <= kLightDegree,
                    "a degree of 0-3, the first 1-3");
        fuzz::check(!m.text.isEmpty(), "no empty entry");
        fuzz::check(!m.text.contains(QLatin1Char(',')), "an entry holds no separator");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList lines = decodeLines(bytes);
    // Each input line ends up as a record or in the leftOut count, or in neither, so their sum
    // cannot pass the line count.
    const UserExerciseRead read = readUserExerciseLines(lines);
    fuzz::check(read.records.size() + read.leftOut <= lines.size(), "no more records than lines");
    for (const Exercise& e : read.records) {
        fuzz::check(!e.name.trimmed().isEmpty(), "no record without a name");
        checkMuscles(e.muscles);
    }
    const QStringList written = userExerciseLines(read.records);
    fuzz::check(written.size() == read.records.size(), "every record is written");
    // The written lines go through encoding and decoding, as a saved and reloaded file would,
    // before they are parsed again.
    const UserExerciseRead again = readUserExerciseLines(decodeLines(encodeLines(written)));
    // A NUL byte exempts the round trip: decodeLines(encodeLines()) turns a NUL into a blank, as
    // the decode fuzzer expects, so the re-read records may differ.
    fuzz::check(fuzz::hasNul(bytes) || (again.leftOut == 0 && again.records == read.records),
                "written exercises read back unchanged");

    // The same bytes as a built-in resource.
    for (const Exercise& e : builtinExercises(bytes)) {
        fuzz::check(!e.name.trimmed().isEmpty(), "no built-in record without a name");
        checkMuscles(e.muscles);
    }
    return 0;
}
