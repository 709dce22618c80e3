// A built-in base resource: unscrambled and loaded into the base table.
#include "core/scramble.h"
#include "fuzzsupport.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    unscrambleBase(bytes);
    fuzz::put(QStringLiteral("userbase.csv"), QByteArray());
    fuzz::put(QStringLiteral("data/redact.csv"), QByteArray());
    ProductBase base;
    LoadBaseOptions options = fuzz::baseOptions(bytes);
    loadbase(base, options);
    // The same bytes taken as bases the build sorted: merged as they come.
    options.sourceSorted = true;
    loadbase(base, options);
    return 0;
}
