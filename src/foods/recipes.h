#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Recipe files "recipes/<dish>.txt" of the data folder, one for all profiles. Each
// ingredient is a line of eleven ";"-separated fields (RecipeField); fields after them (the
// synchronisation writes one) are kept as they are and written back. Then the line "1%%",
// the dish note and the line "2%%".
// Folders are given with a trailing "/".
namespace kk {

enum class RecipeField : int {
    Name = 0,
    Grams = 1,
    Protein = 2,
    Fat = 3,
    Carbs = 4,
    Kcal = 5,
    GI = 6,
    Boil = 7, // the dish's weight change, the same in every line; not read back
    BreadUnits = 8,
    GlycLoad = 9,
    Comment = 10,
    Count = 11
};

struct Recipe {
    QList<QStringList> ingredients; // RecipeField::Count fields each
    // Per ingredient, the text of its line after the eleventh field from the ";" on
    // (";id-77"), written back unchanged; empty when the line has no more. Missing entries
    // count as empty; no entries at all when no line has one.
    QStringList tails;
    QString note;
    bool operator==(const Recipe&) const = default;
};

QString recipesFolder(const QString& dataFolder); // "recipes/"

// The typed dish name as it may be stored: double quotes, the characters a file name
// cannot hold (* / : < > ? \ | and the backquote) and control characters are dropped,
// "ё" becomes "е", and the result is trimmed, without leading dots.
QString cleanRecipeName(const QString& typed);
// Whether a character is refused in the dish name field.
bool isRefusedRecipeChar(QChar c);
// "recipes/<name>.txt", or empty when the name is empty, is not clean, or the file would
// not be a plain file of the recipes folder.
QString recipeFilePath(const QString& dataFolder, const QString& name);

// The recipe file of a dish or product name: "recipes/<name>.txt" when it exists, else the
// file of the recipes folder whose name equals `name` once both are cleaned and folded
// (cleanRecipeName, foldForSearch: "ё" as "е", case ignored). Empty when there is none.
QString findRecipeFile(const QString& dataFolder, const QString& name);

// Ingredient lines up to the first line beginning with "1%%" (empty lines skipped); the
// lines between "1%%" and "2%%" joined by blanks into the note. A missing file gives an
// empty recipe and `ok` false.
Recipe readRecipe(const QString& path, bool* ok = nullptr);
Recipe parseRecipe(const QStringList& lines);
QStringList recipeLines(const Recipe& recipe);
// UTF-8 with byte-order mark, written atomically.
bool writeRecipe(const QString& path, const Recipe& recipe, QString* error = nullptr);

} // namespace kk
