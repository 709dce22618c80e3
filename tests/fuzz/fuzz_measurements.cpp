// "zamer.ini", the measurement table of a profile.
#include "core/files.h"
#include "fuzzsupport.h"
#include "health/measurements.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = decodeLines(fuzz::bytesOf(data, size));
    // The reader returns the rows it keeps and a count of the lines it drops.
    const MeasureRead read = readMeasureLines(lines);
    for (const QStringList& row : read.rows) {
        fuzz::check(row.size() == kMeasureFields, "every row has the date and sixteen values");
        fuzz::check(!row.at(0).trimmed().isEmpty(), "no row without a date");
        for (const QString& cell : row) {
            // measurePoint gives nullopt or a value from 0 to kMeasureMax. It is applied to every
            // cell, including the date in column 0.
            const std::optional<double> point = measurePoint(cell);
            fuzz::check(!point || (*point >= 0 && *point <= kMeasureMax), "chart points stay in range");
        }
    }
    fuzz::check(read.leftOut <= int(lines.size()), "no more lines left out than the file has");
    // What is read is written and read back unchanged, line for line.
    const QStringList written = measureLines(read.rows);
    fuzz::check(written.size() == read.rows.size(), "every row read is written");
    // The written lines are parsed again without encoding, so this checks the writer and the
    // reader against each other only.
    const MeasureRead again = readMeasureLines(written);
    fuzz::check(again.leftOut == 0 && again.rows == read.rows, "rows read back unchanged");
    if (!lines.isEmpty()) {
        // Whatever measureValue makes of the first raw line must, if it is non-empty, parse again
        // as a chart point.
        const std::optional<QString> value = measureValue(lines.first());
        fuzz::check(!value || value->isEmpty() || measurePoint(*value).has_value(),
                    "a value the fields take is a chart point");
    }
    return 0;
}
