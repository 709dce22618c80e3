// An imported measurements file: captions and rows or a refusal; every value is one the
// table takes, and what is taken is written and read back unchanged.
#include "features/csvexchange.h"
#include "fuzzsupport.h"
#include "health/measurements.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const MeasureCsvRead read = readMeasurementsCsv(bytes);
    if (!read.ok()) {
        fuzz::check(read.rows.isEmpty(), "a refused file gives no rows");
        return 0;
    }
    fuzz::check(read.captions.size() == kMeasureValues, "sixteen captions");
    fuzz::check(read.rows.size() <= kMaxMeasureImportLines, "rows within bounds");
    for (const QStringList& row : read.rows) {
        fuzz::check(row.size() == kMeasureFields, "every row has the date and sixteen values");
        for (int k = 1; k < row.size(); ++k)
            fuzz::check(row.at(k).isEmpty() || measurePoint(row.at(k)).has_value(), "values within range");
    }
    const MeasureCsvRead again =
        readMeasurementsCsv(encodeCsv(measurementLines(read.captions, read.rows), 1));
    fuzz::check(again.ok() && again.rows == read.rows, "rows read back unchanged");
    return 0;
}
