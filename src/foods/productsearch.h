#pragma once

#include "core/textgrid.h"
#include "foods/productbase.h"

#include <QString>

#include <optional>

namespace kk {

// What the search hands to the diary editing: the values per 100 g of the chosen row.
struct ChosenProduct {
    QString name;
    ProductSource source = ProductSource::None;
    int row = -1; // row in its table
    double protein = 0;
    double fat = 0;
    double carbs = 0;
    double kcal = 0;
    double extra = 0;   // additional column value
    QString gi;         // a whole number, or empty
    QString id;         // common-base identifier, empty for a user product
    bool used = false;  // a recently used product
    QString lastWeight; // its last weight when used
};

struct SearchRequest {
    QString text;              // the search field `Edit2`
    QString chosenKey;         // kcal integer part of the row last chosen; empty after a key release
    bool noSharedBase = false; // "Не использовать общую базу продуктов"
};

struct SearchResult {
    bool ran = false;                    // false for one or two characters: nothing is searched or reset
    bool showValueFields = false;        // the value labels and fields are shown while the text is not empty
    TextGrid poisk;                      // the result grid (header row, then the results)
    bool found = false;                  // row 1 has a name; otherwise the two buttons are shown
    int chosenCount = 0;                 // rows that passed the choosing test
    std::optional<ChosenProduct> chosen; // the last of them: the common base wins over the user table
};

// The search run on every change of `Edit2`. Lists the used products for an empty query,
// else the matching user products (mark "1"), the common-base names beginning with the
// query and then those containing it, used ones on top (mark "2"). Rows whose name equals
// the text and whose kcal integer part equals the chosen key become the chosen product;
// their empty value cells are set to "0" in the table.
SearchResult searchProducts(ProductBase& base, const SearchRequest& request);

// Choosing a result row: the search text becomes its name, the chosen key its kcal cell.
struct PoiskChoice {
    QString text;
    QString chosenKey;
};
std::optional<PoiskChoice> choosePoiskRow(const TextGrid& poisk, int row);

} // namespace kk
