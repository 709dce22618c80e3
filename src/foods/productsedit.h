#pragma once

#include "core/cellstyle.h"
#include "core/files.h"
#include "foods/productbase.h"
#include "foods/recipes.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The Products tab's operations on the product containers: new products, the search in
// the base table, corrections of built-in products, the user table's rows, import and export.
namespace kk {

class HttpClient;
class Prompts;

namespace productmsg {
inline const QString AskEmpty =
    QStringLiteral("Вы уверены что хотите добавить продукт с незаполнеными параметрами?");
inline const QString TooMuchProtein =
    QStringLiteral("Белка в 100 граммах продукта не может быть больше 100, исправьте ошибку ввода.");
inline const QString TooMuchFat =
    QStringLiteral("Жиров в 100 граммах продукта не может быть больше 100, исправьте ошибку ввода.");
inline const QString TooMuchCarbs =
    QStringLiteral("Углеводов в 100 граммах продукта не может быть больше 100, исправьте ошибку ввода.");
inline const QString NameTaken =
    QStringLiteral("Такое название продукта уже используется в общей или пользовательской базе,\r"
                   "измените название нового продукта и попробуйте снова.");
inline const QString ForbiddenChar =
    QStringLiteral("Название продукта не может содержать символы ; * : < > ? | `, исправьте название.");
inline const QString ZeroWeight = QStringLiteral("Вес должен быть больше 0, исправьте ошибку ввода.");
inline const QString ServerFailed = QStringLiteral("Ошибка получения данных с сервера. ");
inline const QString TooManyEdits = QStringLiteral("Ошибка! Вы редактируете слишком много продуктов.");
inline const QString Unsaved =
    QStringLiteral("Вы не сохранили внесенные изменения в базу продуктов, сохранить?");
} // namespace productmsg

// Characters a product name cannot hold: ";" separates the fields of the record, the others
// cannot stand in the name of a recipe file.
bool isForbiddenNameChar(QChar c);
bool hasForbiddenNameChar(const QString& name);

// The new-product row as typed.
struct NewProduct {
    QString name;
    QString grams = QStringLiteral("100");
    QString protein = QStringLiteral("0");
    QString fat = QStringLiteral("0");
    QString carbs = QStringLiteral("0");
    QString kcal = QStringLiteral("0");
    QString gi;
};

// 4 x proteins + 9 x fats + 4 x carbohydrates, an empty or unreadable field counting 0,
// cut to two decimals.
QString kcalFromNutrients(const QString& protein, const QString& fat, const QString& carbs);

// Proteins, fats and carbohydrates per 100 g to one decimal, kcal whole.
struct NewProductPer100 {
    double protein = 0;
    double fat = 0;
    double carbs = 0;
    double kcal = 0;
};
// The values of `p` for `grams` given per 100 g; nullopt for a weight below 1 g.
std::optional<NewProductPer100> valuesPer100(const NewProduct& p);

// The report of a new product to the product server: `server` is its base address.
QUrl newProductReport(const QString& server, const QString& name, const NewProductPer100& v,
                      const QString& gi, const QString& personName);

enum class NewProductField { None, Name, Grams, Protein, Fat, Carbs };

struct NewProductEnv {
    Prompts& prompts;
    HttpClient& http;
    QString server;     // base address of the product server; empty: nothing is sent
    QString personName; // "Имя" of the profile
};

struct AddProductResult {
    bool added = false;
    NewProductField focus = NewProductField::None; // the field a refusal points at
};

// "Добавить": fills empty values with "0", checks the values and the name, reports the
// product to the server (when one is set) and appends it to the user table (the unsaved flag is set). The
// file is written by "Сохранить".
AddProductResult addNewProduct(ProductBase& base, NewProduct& input, const NewProductEnv& env);

// Rows of `table` whose name begins with `text` (or contains it), "ё" read as "е" and case
// ignored, top to bottom.
QList<int> matchingRows(const TextGrid& table, int nameColumn, const QString& text, bool substring);

// The search in the base table: the match whose position among the matches equals `counter`;
// when there are fewer, the last match and the counter back to 0. Empty text gives row 1;
// no match gives -1.
int findInTable(const TextGrid& table, int nameColumn, const QString& text, bool substring, int& counter);

enum class BaseEdit { Taken, Refused, OverBudget };
// The base edits hold more lines than allowed since the last load.
bool overEditBudget(const ProductBase& base);
// The edit line of a base-table row: name, the five values and the additional column.
QString baseEditLine(const TextGrid& baseTable, int row);
// A typed cell of the base table: the row is marked edited and its edit line replaces the
// lines of that name (or is added). The name cannot be changed.
BaseEdit editBaseCell(ProductBase& base, int row, int col, const QString& text);
// "Отменить редактирование": the edit lines of `name` go and "data/redact.csv" is written,
// also when it ends up empty. The caller reloads the base.
bool undoBaseEdit(ProductBase& base, const QString& name, const QString& dataFolder,
                  QString* error = nullptr);

enum class UserEdit { Taken, Refused, NameTaken, RecipeNotMoved };
struct UserEditResult {
    UserEdit status = UserEdit::Refused;
    QString path; // RecipeNotMoved: the recipe file, and why it stayed
    QString error;
};
// A typed cell of the user table; sets the unsaved flag. A value that is not a number is
// taken as 0. A name stays as it was when the new one is blank or holds a character a name
// cannot hold (Refused) or names another product of either table, case ignored (NameTaken).
// A renamed product's recipe file in `dataFolder` takes the new name at once; when it
// cannot, the name stays (RecipeNotMoved). The move is kept in `movedRecipes` until the
// table is written or its changes are discarded.
UserEditResult editUserCell(ProductBase& base, int row, int col, const QString& text,
                            const QString& dataFolder);
// The delete icon: the row goes and the product's recipe file (when there is one) is set
// aside; the next write of the table deletes it, discarding the table's changes gives it back.
bool deleteUserProduct(ProductBase& base, int row, const QString& dataFolder, QString* error = nullptr);
// "Удалить": the given rows go (the table keeps its header and at least one row).
void deleteUserRows(ProductBase& base, QList<int> rows);
// "Очистить все".
void clearUserTable(ProductBase& base);
// The name of the recipe a user row opens in the mixer: quotes and «» removed.
QString recipeNameOf(const QString& productName);

enum class DisplayFilter { All, WithRecipe, WithoutRecipe };
// Rows the filter hides; rows marked deleted are always hidden.
bool userRowHidden(const TextGrid& userTable, int row, DisplayFilter filter);

struct RecipeMoveFailure {
    QString path; // the recipe file, left under the product's new name
    QString error;
};
// The user table's unsaved changes are given up ("Отменить", or "no" to saving them): the
// recipe files renamed or set aside with their products take their names at the last save
// back and the unsaved flag is cleared. The caller loads the tables again when they stay in use.
QList<RecipeMoveFailure> discardUserChanges(ProductBase& base);

// "Сохранить": writes "userbase.csv" and clears the unsaved flag; the flag stays when the
// file could not be written.
bool saveUserProducts(ProductBase& base, const QString& dataFolder, QString* error = nullptr);

// The lines of `current` and `imported` in one list in the order of names (LocaleOrder),
// each line once (lines that differ only in case count as one; the first kept).
QStringList mergeUserLines(const QStringList& current, const QStringList& imported);

struct ImportResult {
    bool read = false; // the file could be read (nothing is changed when not)
    bool written = false;
    int added = 0;   // lines the user base gained
    int skipped = 0; // lines left out: not a product line (no name, values not numbers)
    QString error;
    // "База пополнена на N записей.", and how many lines were left out when there were any.
    QString message() const;
};
// Merges the lines of `file` with the user table's products, refills the table from the
// result and writes it to "userbase.csv" (after the copy to "copy_userbase.csv").
ImportResult importUserBase(ProductBase& base, const QString& file, const QString& dataFolder,
                            FallbackCodepage fallback);

// Copies "userbase.csv" to `target`, replacing it.
bool exportUserBase(const QString& dataFolder, const QString& target, QString* error = nullptr);

// Colours of the product grids: the three GI bands, the skin's base colour and the labels'
// text colour.
struct ProductGridLook {
    QColor giLow = Qt::green;
    QColor giMid = Qt::yellow;
    QColor giHigh = Qt::red;
    QColor base;
    QColor text;
};
// GI cells by band; edited rows of the base table in the base colour.
CellStyle baseTableStyle(const TextGrid& table, int row, int col, const ProductGridLook& look);
// GI cells by band; every other named row in the base colour.
CellStyle userTableStyle(const TextGrid& table, int row, int col, const ProductGridLook& look);

} // namespace kk
