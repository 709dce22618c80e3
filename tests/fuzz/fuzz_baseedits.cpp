// "data/redact.csv", the edits of built-in products applied at load.
#include "fuzzsupport.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // With an empty user base, only the fuzzed redact.csv can supply edits, so each applied edit
    // is one against the base table.
    fuzz::put(QStringLiteral("userbase.csv"), QByteArray());
    fuzz::put(QStringLiteral("data/redact.csv"), fuzz::bytesOf(data, size));
    ProductBase base;
    const LoadBaseResult r = loadbase(base, fuzz::baseOptions());
    fuzz::check(r.appliedEdits <= base.baseTable.rowCount() - 1, "at most one edit per product");
    return 0;
}
