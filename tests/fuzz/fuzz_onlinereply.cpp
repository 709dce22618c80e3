// A reply of the online product search: the bytes taken both as the Base64 body and as the
// decrypted text of its lines.
#include "core/text.h"
#include "foods/onlinesearch.h"
#include "fuzzsupport.h"

#include <algorithm>

using namespace kk;

namespace {

// Every product the line parser returns must carry a name without ';', and protein, fat and carbs
// that parse to 0-100. Its kcal must be an integer from 0 to 1000, its GI empty or an integer up
// to 200, and its identifier non-empty. The grid built from the products must also map back to
// them row by row.
void checkLines(const QString& text)
{
    const OnlineLines read = parseOnlineLines(text);
    for (const OnlineProduct& p : read.products) {
        fuzz::check(!p.name.trimmed().isEmpty() && !p.name.contains(QLatin1Char(';')),
                    "a name a record holds");
        for (const QString* value : {&p.protein, &p.fat, &p.carbs}) {
            const std::optional<double> x = parseNumber(*value);
            fuzz::check(x && *x >= 0 && *x <= 100, "nutrients from 0 to 100");
        }
        const std::optional<int> kcal = parseInt(p.kcal);
        fuzz::check(kcal && *kcal >= 0 && *kcal <= 1000, "kcal a whole number from 0 to 1000");
        fuzz::check(p.gi.isEmpty() || (parseInt(p.gi) && *parseInt(p.gi) <= 200), "GI empty or whole");
        fuzz::check(!p.id.isEmpty(), "an identifier to rate");
    }
    // The grid has a header and one row per product, with at least two rows: 0 products give 2
    // rows, and 3 give 4.
    const TextGrid grid = onlineGrid(read.products);
    fuzz::check(grid.rowCount() == std::max<qsizetype>(2, read.products.size() + 1), "a row per product");
    // Rows 1 to n give back the products in their parsed order.
    for (int r = 1; r <= read.products.size(); ++r)
        fuzz::check(onlineRowProduct(grid, r) == read.products.at(r - 1), "rows give their products back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // The bytes are decrypted when decryptOnlineReply accepts them. Either way they are also
    // parsed directly as UTF-8 text, so the line parser sees both forms.
    if (const std::optional<QString> text = decryptOnlineReply(bytes))
        checkLines(*text);
    checkLines(QString::fromUtf8(bytes));
    return 0;
}
