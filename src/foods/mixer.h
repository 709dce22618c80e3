#pragma once

#include "core/cellnumbers.h"
#include "core/textgrid.h"
#include "foods/prices.h"
#include "foods/productbase.h"
#include "foods/recipes.h"

#include <QString>
#include <QStringList>

#include <optional>

// The product mixer: a dish composed of ingredients with their weights, its totals, the
// weight it loses or gains in cooking, its values per 100 g and per portion, and its cost.
namespace kk {

// The vendor's web site: the forum signature, the picture caption and the help pages.
inline constexpr const char* kVendorSite = "https://mavo-kk.example/";
// The help page on household measures.
inline constexpr const char* kMeasuresHelpPage = "https://mavo-kk.example/help/measures";

// Columns of the mixer grid `sg` (row 0 the header, the last row the totals).
enum class MixCol : int {
    Name = 0,
    Grams = 1,
    Protein = 2,
    Fat = 3,
    Carbs = 4,
    Kcal = 5,
    GI = 6,
    Delete = 7,
    BreadUnits = 8,
    GlycLoad = 9,
    Comment = 10,
    Count = 11
};

// Values per 100 g of a product.
struct Per100 {
    double protein = 0;
    double fat = 0;
    double carbs = 0;
    double kcal = 0;
    QString gi; // a whole number, or empty
};

// The computed fields of an ingredient for its weight.
struct IngredientValues {
    QString protein;
    QString fat;
    QString carbs;
    QString kcal;
    QString breadUnits;
};

// Bread units of `carbs` grams cut to one decimal; "0" for no carbohydrates.
QString breadUnitsText(double carbs, double unitGrams);
IngredientValues ingredientForWeight(const Per100& product, double grams, double unitGrams);
// GI x carbohydrates / 100 rounded; empty without a GI.
QString glycaemicLoad(const QString& gi, double carbs);
// The product of that name (user table first, then base table; ignoring case).
std::optional<Per100> productValues(ProductBase& base, const QString& name);

// Suggestions of the ingredient and price searches.
struct Suggestions {
    bool ran = false; // one or two characters: nothing is searched or reset
    QStringList names;
    QList<bool> user;             // the name is a user product
    QString chosenName;           // a listed product whose name equals the text, ignoring case
    std::optional<Per100> chosen; // its values
};
// Empty text: all user names, then all base names. Otherwise the base names beginning with
// the query, the user names containing it, then the base names containing it not yet listed.
// "ё" is folded to "е" and case ignored. With `noSharedBase` the base is left out.
Suggestions ingredientSuggestions(ProductBase& base, const QString& text, bool noSharedBase);

enum class GiLevel { None, Low, Middle, High };
GiLevel giLevel(const QString& gi); // below 30, 30..59, 60 and above

struct PortionValues {
    QString protein, fat, carbs, kcal, breadUnits;
    QString costText; // "Стоимость порции: ..." or empty
};

class Mixer {
public:
    Mixer();

    TextGrid grid;                      // MixCol columns
    QString boil = QStringLiteral("0"); // weight change in grams, positive for a loss
    double rawWeight = 0;
    double finalWeight = 0;
    double cost = 0;
    QString per100[4] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    QString finalWeightText; // `MixWeightEdit`
    QString costText;        // "Стоимость блюда: ..." or empty

    int totalsRow() const { return grid.rowCount() - 1; }
    int ingredientCount() const { return grid.rowCount() - 2; }
    bool isIngredientRow(int row) const { return row >= 1 && row < totalsRow(); }

    // Empty grid (header and totals rows), weight change and per-100 g values "0".
    void clear();
    void addIngredient(const QString& name, const QString& grams, const IngredientValues& values,
                       const QString& gi);
    void removeIngredient(int row);
    // New grams of a row: its values from the product per 100 g, or, when the product is
    // gone, scaled from the row itself.
    void setIngredientGrams(int row, double grams, const std::optional<Per100>& product, double unitGrams);
    // peresch3: drops rows whose numbers are not numbers, sums, totals row, final weight,
    // per-100 g values and cost.
    void recalc(const PriceList& prices);

    // The weight change of the slider position (per cent of the raw weight), rounded.
    QString boilFromSlider(int percent) const;
    // The weight change that gives the typed final weight; empty when it is not whole.
    QString boilFromFinalWeight(const QString& text) const;
    // Grams of one of `count` portions, cut to one decimal; empty when not a count.
    QString portionGrams(const QString& count) const;
    // The values of a portion of `grams`; nothing when the grams are not a number.
    std::optional<PortionValues> portion(const QString& grams, double unitGrams) const;

    // A loaded recipe's fields past its columns stay with their ingredient rows and are
    // written back by recipe().
    void loadRecipe(const Recipe& recipe);
    Recipe recipe(const QString& note) const;

private:
    void removeRow(int row);

    QStringList m_tails; // Recipe::tails of the ingredient rows, row r at r - 1
};

// Saving the dish as a user product with its recipe file.
struct DishInput {
    QString name;
    QString gi;
    QString note;
};
enum class DishSaveStatus { Saved, EmptyName, BaseName, FolderFailed, RecipeWriteFailed, UserBaseFailed };
struct DishSaveResult {
    DishSaveStatus status = DishSaveStatus::Saved;
    QString name;    // the name stored
    QString message; // what to show for the name and folder refusals
    QString path;    // the file that could not be written
    QString error;
};
DishSaveResult saveDish(ProductBase& base, const QString& dataFolder, const Mixer& mixer,
                        const DishInput& dish);

// "Экспортировать": nothing when the grid has no ingredient or more than 50 rows.
QStringList exportLines(const Mixer& mixer, const QString& name, const QString& gi);
// Written as UTF-8 with byte-order mark, or in Windows-1251.
bool writeExport(const QString& path, const QStringList& lines, bool utf8, QString* error = nullptr);
// `site`: the web-site address of the signature (the machine store's "siteaddress").
QString forumText(const Mixer& mixer, const QString& name, const QString& site);
QString plainText(const Mixer& mixer, const QString& name, const QString& note);
// The first line of the printout.
QString printTitle(const Mixer& mixer, const QString& name);

} // namespace kk
