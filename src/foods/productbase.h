#pragma once

#include "core/textgrid.h"
#include "foods/foldednames.h"
#include "foods/measures.h"
#include "foods/prices.h"
#include "foods/productcolumns.h"
#include "foods/usedproducts.h"

#include <QStringList>

namespace kk {

// What getProdId tells about a product name.
struct ProductId {
    QString id;
    bool user = true;
};

enum class ProductSource { None, User, Base };

struct ProductRef {
    ProductSource source = ProductSource::None;
    int row = -1;
    bool isValid() const { return source != ProductSource::None; }
};

// The product containers of a run: the base table StringGrid1, the user table StringGrid4
// and the lists around them. loadbase refills everything except the favourites and the
// used products; the Products tab edits the tables in place between loads.
class ProductBase {
public:
    ProductBase();

    TextGrid baseTable;       // BaseCol columns, row 0 the header
    TextGrid userTable;       // UserCol columns, row 0 the header
    QStringList builtinLines; // unscrambled built-in lines, sorted
    QStringList baseEdits;    // lines of "data/redact.csv"
    int baseEditsAtLoad = 0;  // their count at the last load (the edit budget counts from it)
    QStringList userLines;    // lines of "userbase.csv" as read
    QStringList userNames;    // names of the valid user lines
    QStringList baseNames;    // names of the base-table rows
    QStringList recipeNames;  // "recipes/*.txt" without ".txt"
    QStringList favourites;   // "favorit.ini" of the profile
    QStringList categories;   // distinct non-empty categories, sorted
    UsedProducts used;
    Measures measures;             // general measures and the chosen product's portions
    PriceList prices;              // "data/prices.ini", read at log-in
    bool userTableUnsaved = false; // the user table holds changes "userbase.csv" has not got yet
    // Recipe files renamed with their product since "userbase.csv" was last written, in
    // order: `from` the file then, `to` the file now. Discarding the table's changes moves
    // them back.
    struct RecipeMove {
        QString from;
        QString to;
    };
    QList<RecipeMove> movedRecipes;
    // Recipe files of products deleted since then, set aside under hidden names (each also a
    // move in `movedRecipes`): the next write of "userbase.csv" deletes them.
    QStringList deletedRecipes;

    // Both tables back to their header row and one empty row.
    void resetTables(const QString& extraColumnHeader);

    // A recipe of that name, "ё" read as "е" and case ignored.
    bool hasRecipe(const QString& name) const;
    ProductId getProdId(const QString& name) const;
    int findBaseRow(const QString& name) const; // exact name, first row; -1 when absent
    int findUserRow(const QString& name) const;
    // Exact name match in the user table, then in the base table.
    ProductRef findByName(const QString& name) const;
    // Case-insensitive: is the name taken in either table (guards new names); the user row
    // `exceptUserRow` (a product being renamed) is not looked at.
    bool nameExists(const QString& name, int exceptUserRow = -1) const;

    // Folded and lower-case names of each table's rows for the search, brought in step with
    // the tables by every call.
    const FoldedNames& baseSearchNames();
    const FoldedNames& userSearchNames();

private:
    FoldedNames m_baseFolded;
    FoldedNames m_userFolded;
};

} // namespace kk
