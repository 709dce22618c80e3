// The category list and each category's view over a loaded base.
#include "foods/categories.h"
#include "fuzzsupport.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input is a built-in base; its first line also stands for the user base.
    const QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::put(QStringLiteral("userbase.csv"), bytes.left(bytes.indexOf('\n') + 1));
    fuzz::put(QStringLiteral("data/redact.csv"), QByteArray());
    ProductBase base;
    loadbase(base, fuzz::baseOptions(bytes));
    const QStringList entries = categoryEntries(base);
    for (int i = 0; i <= entries.size(); ++i)
        categoryView(base, i);
    categoryViewOf(-1);
    return 0;
}
