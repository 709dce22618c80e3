// "data/prices.ini", the price list of the mixer.
#include "core/files.h"
#include "core/text.h"
#include "foods/prices.h"
#include "fuzzsupport.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The fuzz bytes become the price file that readPrices loads from the folder.
    fuzz::put(QStringLiteral("data/prices.ini"), fuzz::bytesOf(data, size));
    const PriceList prices = readPrices(fuzz::folder());
    for (const PriceEntry& p : prices)
        fuzz::check(!p.name.isEmpty(), "no entry without a name");
    // The save must succeed exactly when the existing file may be replaced, and only then is the
    // written list read back and compared.
    const bool replaceable = refusalToReplace(pricesPath(fuzz::folder())).isEmpty();
    fuzz::check(savePrices(fuzz::folder(), prices) == replaceable,
                "prices written unless the file cannot be read");
    if (replaceable)
        fuzz::check(readPrices(fuzz::folder()) == prices, "prices read back unchanged");
    // The lookup uses the upper-cased first name. When upper-casing changes more than case (the
    // two no longer compare equal case-insensitively), the check is skipped. Otherwise a price
    // must be found exactly when the first entry's perKg parses.
    if (!prices.isEmpty()) {
        const std::optional<double> first = parseNumber(prices.first().perKg);
        const std::optional<double> found = priceOf(prices, prices.first().name.toUpper());
        fuzz::check(prices.first().name.toUpper().compare(prices.first().name, Qt::CaseInsensitive) != 0 ||
                        found.has_value() == first.has_value(),
                    "the first entry of a name prices it");
    }
    // value(0) gives an empty entry on an empty list. The result of pricePerKg is ignored.
    pricePerKg(prices.value(0).perKg, QStringLiteral("300"));
    return 0;
}
