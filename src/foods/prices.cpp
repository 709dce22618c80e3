/*
 * Reads, writes and queries the price list. parsePrices turns "name;price" lines into entries,
 * savePrices writes entries back through storableField, and priceOf and pricePerKg turn the stored
 * price texts into numbers.
 */
#include "foods/prices.h"

#include "core/setaside.h"
#include "core/text.h"

namespace kk {

QString pricesPath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("data/prices.ini");
}

PriceList parsePrices(const QStringList& lines)
{
    PriceList prices;
    for (const QString& line : lines) {
        const QStringList f = splitFields(line, QLatin1Char(';'), 2);
        // A line whose name field is empty gives no entry; it is what priceLinesLeftOut counts.
        if (f.at(0).isEmpty())
            continue;
        prices.append({f.at(0), f.at(1)});
    }
    return prices;
}

int priceLinesLeftOut(const QStringList& lines)
{
    // For example, 5 content lines, one of them starting with ";", give 1 line left out.
    return contentLines(lines) - static_cast<int>(parsePrices(lines).size());
}

PriceList readPrices(const QString& dataFolder, FallbackCodepage fallback)
{
    return parsePrices(TryToLoadFile(pricesPath(dataFolder), fallback));
}

bool savePrices(const QString& dataFolder, const PriceList& prices, QString* error)
{
    QStringList lines;
    for (const PriceEntry& p : prices) {
        const QString name = storableField(p.name);
        // An entry whose name is empty after storableField is not written.
        if (!name.isEmpty())
            lines.append(name + QLatin1Char(';') + storableField(p.perKg));
    }
    return writeTextFile(pricesPath(dataFolder), lines, error);
}

std::optional<double> priceOf(const PriceList& prices, const QString& name)
{
    for (const PriceEntry& p : prices) {
        // The first match ends the search. If its price is not a number, the result is nullopt
        // even when a later entry of the same name has a valid price.
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return parseNumber(p.perKg);
    }
    return std::nullopt;
}

QString pricePerKg(const QString& price, const QString& grams)
{
    const std::optional<double> p = parseNumber(price.trimmed());
    const std::optional<double> g = parseNumber(grams.trimmed());
    if (!p || !g || *g <= 0)
        return {};
    // Example: 150 paid for 500 g gives 150 * 1000 / 500 = 300 per kg, which truncDigits then cuts
    // to two decimals.
    return truncDigits(2, *p * 1000 / *g);
}

} // namespace kk
