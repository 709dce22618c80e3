// "userbase.csv", loaded into the user table and written again.
#include "foods/userbase.h"
#include "fuzzsupport.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::put(QStringLiteral("userbase.csv"), fuzz::bytesOf(data, size));
    // An empty redact file is placed beside the input before loading.
    fuzz::put(QStringLiteral("data/redact.csv"), QByteArray());
    ProductBase base;
    const LoadBaseResult r = loadbase(base, fuzz::baseOptions());
    QStringList written;
    // Row 0 is skipped and rows with an empty name write nothing, so the count must match
    // userNames.
    for (int row = 1; row < base.userTable.rowCount(); ++row)
        if (!base.userTable.at(row, UserCol::Name).isEmpty())
            written.append(userBaseLine(base.userTable, row));
    fuzz::check(written.size() == base.userNames.size(), "one line per user product");
    (void)r;
    return 0;
}
