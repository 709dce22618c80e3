// An imported meal file: a diary grid or a refusal; what is taken is written and read back
// unchanged, and no entry carries a number out of bounds.
#include "core/text.h"
#include "diary/diarycolumns.h"
#include "features/csvexchange.h"
#include "fuzzsupport.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const RationRead read = readRation(bytes);
    if (!read.ok()) {
        fuzz::check(read.grid.rowCount() == 0, "a refused file gives no rows");
        return 0;
    }
    fuzz::check(!fuzz::hasNul(bytes), "a file with a NUL byte is refused");
    fuzz::check(read.grid.rowCount() >= 1 && read.grid.rowCount() <= kMaxRationImportLines,
                "rows within bounds");
    for (int r = 1; r < read.grid.rowCount(); ++r) {
        if (read.grid.at(r, DiaryCol::Time).trimmed().isEmpty())
            continue;
        for (DiaryCol c :
             {DiaryCol::Grams, DiaryCol::Protein, DiaryCol::Fat, DiaryCol::Carbs, DiaryCol::Kcal}) {
            const std::optional<double> v = parseNumber(read.grid.at(r, c).trimmed());
            fuzz::check(v && *v >= 0 && *v <= 1000000, "entry numbers are bounded");
        }
    }
    const QByteArray written = encodeCsv(rationLines(read.grid), 1);
    const RationRead again = readRation(written);
    fuzz::check(again.ok() && again.grid == read.grid, "rows read back unchanged");
    return 0;
}
