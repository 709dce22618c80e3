#pragma once

#include "core/files.h"

#include <QString>
#include <QStringList>

#include <optional>

// The price list "data/prices.ini" of the data folder, one for all profiles: one line per
// product, name ";" price per kg (decimal comma). The mixer prices an ingredient by the
// first line whose name equals its name ignoring case.
namespace kk {

struct PriceEntry {
    QString name;
    QString perKg;
    bool operator==(const PriceEntry&) const = default;
};
using PriceList = QList<PriceEntry>;

QString pricesPath(const QString& dataFolder); // "data/prices.ini"

// Lines without a name are skipped. A missing file gives an empty list.
PriceList readPrices(const QString& dataFolder, FallbackCodepage fallback = FallbackCodepage::Windows1251);
PriceList parsePrices(const QStringList& lines);
// The lines parsePrices takes no price from (without a name): the next save leaves them out.
int priceLinesLeftOut(const QStringList& lines);
// One line per entry with a name, UTF-8 with byte-order mark.
bool savePrices(const QString& dataFolder, const PriceList& prices, QString* error = nullptr);

// Price per kg of the first entry of that name (ignoring case); nothing when there is none
// or its price is not a number.
std::optional<double> priceOf(const PriceList& prices, const QString& name);

// The price paid for `grams` as a price per kg, cut to two decimals; empty when either is
// not a number or the weight is not above 0.
QString pricePerKg(const QString& price, const QString& grams);

} // namespace kk
