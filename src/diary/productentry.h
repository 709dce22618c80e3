#pragma once

#include <QString>
#include <QTime>

namespace kk {

class UsedProducts;
struct ChosenProduct;
struct DiaryEnv;
struct OpenDay;

// The product the search chose, values per 100 g (0 for cells that are not numbers).
struct EntryProduct {
    bool chosen = false; // the search's chosen key is not empty
    double protein = 0;
    double fat = 0;
    double carbs = 0;
    double kcal = 0;
    double extra = 0; // additional column value
    QString gi;       // whole number or empty
    QString id;       // common-base identifier; empty for a user product
};

// The entry fields of the Meals page.
struct ProductEntry {
    QString name;                          // Edit2
    QString grams = QStringLiteral("100"); // gram1
    QString protein;                       // bel1
    QString fat;                           // jir1
    QString carbs;                         // ugl1
    QString kcal;                          // cal1
    QString breadUnits;                    // sEdit25
    QString extra;                         // additional column value for the weight
    QTime picker = QTime(0, 0);            // sTimePicker1; 00:00 means now
};

// The product the search chose, as the entry takes it; `byKey`: it was chosen from the
// results (the search's chosen key is not empty).
EntryProduct entryProductOf(const ChosenProduct& chosen, bool byKey);

// The entry's values for the weight in `grams` (while a product is chosen).
void entryForWeight(ProductEntry& entry, const EntryProduct& product, const QString& breadUnitSetting);

// Values typed by hand: kcal from the nutrients when no product is chosen, and the
// bread units from the carbohydrates.
void entryTyped(ProductEntry& entry, const EntryProduct& product, bool roundEnergyFactors,
                const QString& breadUnitSetting);

// "Съесть": inserts the entry as the top row, remembers the product as recently used,
// logs "Вода" in the water counter, clears the entry fields, recalculates and saves.
// Returns false when the name is empty.
bool addProductEntry(OpenDay& day, DiaryEnv& env, ProductEntry& entry, EntryProduct& product,
                     UsedProducts& used);

} // namespace kk
