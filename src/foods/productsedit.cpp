/*
 * Carries out the Products tab's edits on a ProductBase. These are: adding a product, which is
 * checked, scaled to 100 g and reported to the server; cell edits in both tables; deleting and
 * discarding, along with the recipe files that follow product names; import and export; and cell
 * colours. Base-table edits are kept as full lines in baseEdits and are limited by the edit budget
 * counted from the last load. User-table edits set userTableUnsaved and reach disk only through
 * saveUserProducts or an import. Recipe renames and set-aside deletions are recorded in
 * movedRecipes and deletedRecipes, so that discardUserChanges can move the files back.
 */
#include "foods/productsedit.h"

#include "core/platform/http.h"
#include "core/platform/prompts.h"
#include "core/text.h"
#include "foods/baseloader.h"
#include "foods/foldednames.h"
#include "foods/glycbands.h"
#include "foods/localeorder.h"
#include "foods/userbase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

namespace kk {

namespace {

// Base-table edits are refused once baseEdits holds more than this many lines beyond its count at
// the last load; replacing the line of a product that was already edited does not add a line.
constexpr int kEditBudget = 10;

double valueOf(const QString& text)
{
    // Blank or unreadable text counts as 0.
    return toNumber(text.trimmed(), 0);
}

bool isZeroText(const QString& text)
{
    // Only the literal "0" counts as zero; "0,0" does not.
    return text.trimmed() == QLatin1String("0");
}

bool hasName(const TextGrid& t, int row, int nameColumn)
{
    return row >= 1 && row < t.rowCount() && !t.cell(row, nameColumn).isEmpty();
}

void keepOneRow(TextGrid& t)
{
    // Keeps the header plus at least one row, so the grid always has a row to type into.
    if (t.rowCount() < 2)
        t.appendRow();
}

QStringList userTableLines(const TextGrid& t)
{
    QStringList lines;
    // Rows without a name are left out; every other row becomes a file line through userBaseLine.
    for (int r = 1; r < t.rowCount(); ++r)
        if (!t.at(r, UserCol::Name).isEmpty())
            lines.append(userBaseLine(t, r));
    return lines;
}

} // namespace

bool isForbiddenNameChar(QChar c)
{
    static const QString forbidden = QStringLiteral("*:<>?|`;");
    return forbidden.contains(c);
}

bool hasForbiddenNameChar(const QString& name)
{
    return std::any_of(name.cbegin(), name.cend(), isForbiddenNameChar);
}

QString kcalFromNutrients(const QString& protein, const QString& fat, const QString& carbs)
{
    // Unreadable fields count as zero. Example: 10 protein, 5 fat and 20 carbs give 4·10 + 9·5 +
    // 4·20 = 165 before truncDigits.
    return truncDigits(2, 4 * valueOf(protein) + 9 * valueOf(fat) + 4 * valueOf(carbs));
}

std::optional<NewProductPer100> valuesPer100(const NewProduct& p)
{
    // An empty weight means the values are already per 100 g. The weight is rounded to a whole
    // number and must be at least 1, so "0,4" is refused.
    const QString grams = p.grams.trimmed().isEmpty() ? QStringLiteral("100") : p.grams;
    const long long w = roundEven(valueOf(grams));
    if (w < 1)
        return std::nullopt;
    // Scaled values are cut to six decimals before rounding, so that 0,7 g in 200 g (3,5
    // tenths) is not read as 3,4999... and rounded down.
    const auto even = [w](const QString& x, double scale) {
        return double(roundEven(std::round(valueOf(x) * scale / double(w) * 1e6) / 1e6));
    };
    // Example: protein 0,7 in 200 g gives 0,7·1000/200 = 3,5 tenths, which rounds to 4, i.e. 0,4 g
    // per 100 g; kcal 300 in 200 g gives 300·100/200 = 150.
    const auto tenths = [&even](const QString& x) { return even(x, 1000) / 10; };
    NewProductPer100 v;
    v.protein = tenths(p.protein);
    v.fat = tenths(p.fat);
    v.carbs = tenths(p.carbs);
    v.kcal = even(p.kcal, 100);
    return v;
}

QUrl newProductReport(const QString& server, const QString& name, const NewProductPer100& v,
                      const QString& gi, const QString& personName)
{
    QUrl url(server + QStringLiteral("/add_prod.php"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("name"), name);
    q.addQueryItem(QStringLiteral("bel"), formatNumber(v.protein));
    q.addQueryItem(QStringLiteral("jir"), formatNumber(v.fat));
    q.addQueryItem(QStringLiteral("ugl"), formatNumber(v.carbs));
    q.addQueryItem(QStringLiteral("kk"), formatNumber(v.kcal));
    q.addQueryItem(QStringLiteral("gi"), gi);
    q.addQueryItem(QStringLiteral("im"), QStringLiteral("460"));
    q.addQueryItem(QStringLiteral("profile"), personName);
    // "&", "=", "+" and "#" inside a value must not read as separators on the server.
    QString query;
    // The items are read back decoded, each value is percent-encoded by hand, and the joined text
    // is set as a query that is already encoded.
    for (const auto& [key, value] : q.queryItems(QUrl::FullyDecoded)) {
        if (!query.isEmpty())
            query += QLatin1Char('&');
        query += key + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

AddProductResult addNewProduct(ProductBase& base, NewProduct& in, const NewProductEnv& env)
{
    // Blank value fields are written back into `in` as "0". This happens first so that empty
    // fields count as zero in the all-zero question, and the caller's fields keep the zeros even
    // when a later check fails.
    for (QString* f : {&in.protein, &in.fat, &in.carbs, &in.kcal})
        if (f->trimmed().isEmpty())
            *f = QStringLiteral("0");
    const QString name = in.name.trimmed();
    if (name.isEmpty())
        return {false, NewProductField::Name};
    if (hasForbiddenNameChar(name)) {
        env.prompts.message(productmsg::ForbiddenChar);
        return {false, NewProductField::Name};
    }
    // Declining the question returns the default result with no field to focus.
    if (isZeroText(in.protein) && isZeroText(in.fat) && isZeroText(in.carbs) &&
        !env.prompts.askYesNo(productmsg::AskEmpty))
        return {};
    const std::optional<NewProductPer100> v = valuesPer100(in);
    if (!v) {
        env.prompts.message(productmsg::ZeroWeight);
        return {false, NewProductField::Grams};
    }
    // Checked per 100 g: a product given for a larger weight may hold more than 100 g of a
    // nutrient in that weight.
    if (v->protein > 100) {
        env.prompts.message(productmsg::TooMuchProtein);
        return {false, NewProductField::Protein};
    }
    if (v->fat > 100) {
        env.prompts.message(productmsg::TooMuchFat);
        return {false, NewProductField::Fat};
    }
    if (v->carbs > 100) {
        env.prompts.message(productmsg::TooMuchCarbs);
        return {false, NewProductField::Carbs};
    }
    if (base.nameExists(name)) {
        env.prompts.message(productmsg::NameTaken);
        return {false, NewProductField::Name};
    }

    // Without a server the product is only the user's own.
    if (!env.server.isEmpty()) {
        // An HTTP error cancels the addition. A reply that came through but carries error text is
        // only shown, and the product is still added locally.
        const HttpReply reply = env.http.get(newProductReport(env.server, name, *v, in.gi, env.personName));
        if (reply.httpError()) {
            env.prompts.error(productmsg::ServerFailed + QString::number(reply.status));
            return {};
        }
        if (!reply.errorText.isEmpty())
            env.prompts.error(productmsg::ServerFailed + reply.errorText);
    }

    TextGrid& t = base.userTable;
    int row = t.rowCount() - 1;
    // The last row is reused only when it is a data row with an empty name and an empty protein
    // cell; otherwise a row is appended.
    if (row < 1 || !t.at(row, UserCol::Name).isEmpty() || !t.at(row, UserCol::Protein).isEmpty()) {
        t.appendRow();
        row = t.rowCount() - 1;
    }
    QStringList cells;
    cells.resize(int(UserCol::Count));
    cells[int(UserCol::Name)] = name;
    cells[int(UserCol::Protein)] = formatNumber(v->protein);
    cells[int(UserCol::Fat)] = formatNumber(v->fat);
    cells[int(UserCol::Carbs)] = formatNumber(v->carbs);
    cells[int(UserCol::Kcal)] = formatNumber(v->kcal);
    // Columns not set here stay empty. The name is also appended to userNames.
    cells[int(UserCol::GI)] = in.gi.trimmed();
    cells[int(UserCol::Recipe)] = QStringLiteral("0");
    t.setRow(row, cells);
    base.userNames.append(name);
    base.userTableUnsaved = true;
    return {true, NewProductField::Name};
}

QList<int> matchingRows(const TextGrid& table, int nameColumn, const QString& text, bool substring)
{
    QList<int> rows;
    // Both the text and the names go through foldForSearch; a text that folds to empty matches
    // nothing. Rows come back in table order, without the header.
    const QString key = foldForSearch(text);
    if (key.isEmpty())
        return rows;
    for (int r = 1; r < table.rowCount(); ++r) {
        const QString name = foldForSearch(table.cell(r, nameColumn));
        if (substring ? name.contains(key) : name.startsWith(key))
            rows.append(r);
    }
    return rows;
}

// The caller's counter chooses which match to return; when it is out of range it is reset to 0 and
// the last match is returned, or -1 when there is none. Example: with matches in rows 4, 9 and 12,
// counter 1 gives 9, while counter 3 becomes 0 and gives 12. An empty text gives row 1.
int findInTable(const TextGrid& table, int nameColumn, const QString& text, bool substring, int& counter)
{
    if (text.isEmpty())
        return 1;
    const QList<int> rows = matchingRows(table, nameColumn, text, substring);
    if (counter >= 0 && counter < rows.size())
        return rows.at(counter);
    counter = 0;
    return rows.isEmpty() ? -1 : rows.last();
}

bool overEditBudget(const ProductBase& base)
{
    return base.baseEdits.size() > base.baseEditsAtLoad + kEditBudget;
}

QString baseEditLine(const TextGrid& t, int row)
{
    QString line;
    // Columns 0 to 5 and Extra, each passed through storableField and followed by ";"; field 0,
    // the name, is what getparam(edit, 0) matches.
    for (const int c : {0, 1, 2, 3, 4, 5, int(BaseCol::Extra)})
        line += storableField(t.cell(row, c)) + QLatin1Char(';');
    return line;
}

// Checks the budget first, then requires a named row and a non-name column in range. Protein to
// kcal become "0" when unreadable; other columns are stored trimmed, as typed. Edited is set to
// "1", which baseTableStyle shows in bold. Every baseEdits line with this name is replaced by the
// new full line, and a line is appended only when none existed. Nothing is written to disk here.
BaseEdit editBaseCell(ProductBase& base, int row, int col, const QString& text)
{
    if (overEditBudget(base))
        return BaseEdit::OverBudget;
    TextGrid& t = base.baseTable;
    if (!hasName(t, row, int(BaseCol::Name)) || col == int(BaseCol::Name) || col < 0 ||
        col >= t.columnCount())
        return BaseEdit::Refused;
    QString value = text.trimmed();
    // A value that is not a number would make the whole correction unreadable at the next load.
    if (!parseNumber(value) && col >= int(BaseCol::Protein) && col <= int(BaseCol::Kcal))
        value = QStringLiteral("0");
    t.setCell(row, col, value);
    t.set(row, BaseCol::Edited, QStringLiteral("1"));
    const QString name = t.at(row, BaseCol::Name);
    const QString line = baseEditLine(t, row);
    bool replaced = false;
    for (QString& edit : base.baseEdits) {
        if (getparam(edit, 0) == name) {
            edit = line;
            replaced = true;
        }
    }
    if (!replaced)
        base.baseEdits.append(line);
    return BaseEdit::Taken;
}

// Removes every line with that name and rewrites the file at once; the row in baseTable is not
// touched.
bool undoBaseEdit(ProductBase& base, const QString& name, const QString& dataFolder, QString* error)
{
    base.baseEdits.erase(std::remove_if(base.baseEdits.begin(), base.baseEdits.end(),
                                        [&name](const QString& line) { return getparam(line, 0) == name; }),
                         base.baseEdits.end());
    return writeBaseEdits(dataFolder, base.baseEdits, error);
}

namespace {

// Keeps recipeNames in step with a file move, using names without the extension; the new name goes
// to the end, without re-sorting.
void renameRecipeName(ProductBase& base, const QString& fromFile, const QString& toFile)
{
    base.recipeNames.removeAll(QFileInfo(fromFile).completeBaseName());
    base.recipeNames.append(QFileInfo(toFile).completeBaseName());
}

// The recipe of the product `from` moved to the name `to`.
UserEditResult moveRecipe(ProductBase& base, const QString& from, const QString& to,
                          const QString& dataFolder)
{
    UserEditResult r{UserEdit::Taken, {}, {}};
    const QString source = findRecipeFile(dataFolder, recipeNameOf(from));
    // When there is no recipe, or its path does not change, only the product name changes and the
    // result is Taken.
    if (source.isEmpty())
        return r;
    const QString target = recipeFilePath(dataFolder, cleanRecipeName(recipeNameOf(to)));
    if (target == source)
        return r;
    r.path = source;
    // An empty target path is refused, and editUserCell then leaves the name unchanged.
    if (target.isEmpty()) {
        r.status = UserEdit::RecipeNotMoved;
        r.error = QStringLiteral("название не годится для имени файла");
        return r;
    }
    // Case alone changed: the same file on a file system that ignores case.
    const bool sameFile = QFileInfo(target).exists() &&
                          QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath();
    if (QFileInfo::exists(target) && !sameFile) {
        r.status = UserEdit::RecipeNotMoved;
        r.error = QStringLiteral("рецепт \"%1\" уже есть").arg(QFileInfo(target).completeBaseName());
        return r;
    }
    QFile file(source);
    if (!file.rename(target)) {
        r.status = UserEdit::RecipeNotMoved;
        r.error = file.errorString();
        return r;
    }
    renameRecipeName(base, source, target);
    // A→B→C is one move A→C; renamed back to A, none.
    auto earlier = std::find_if(base.movedRecipes.begin(), base.movedRecipes.end(),
                                [&source](const ProductBase::RecipeMove& m) { return m.to == source; });
    if (earlier == base.movedRecipes.end())
        base.movedRecipes.append({source, target});
    else if (earlier->from == target)
        base.movedRecipes.erase(earlier);
    else
        earlier->to = target;
    return r;
}

} // namespace

// Cells out of range give the default result. A name is trimmed, and clearing a name, forbidden
// characters, or a name held by another row are refused; the row's own name is excluded, so a
// change of case alone passes. The recipe is moved before the cell changes, so a failed move
// leaves the cell as it was.
UserEditResult editUserCell(ProductBase& base, int row, int col, const QString& text,
                            const QString& dataFolder)
{
    TextGrid& t = base.userTable;
    if (row < 1 || row >= t.rowCount() || col < 0 || col >= t.columnCount())
        return {};
    QString value = text;
    const bool isValue = col >= int(UserCol::Protein) && col <= int(UserCol::Kcal);
    if (col == int(UserCol::Name)) {
        value = value.trimmed();
        const QString old = t.at(row, UserCol::Name);
        // A product loses its name only by being deleted.
        if (value.isEmpty() && !old.isEmpty())
            return {};
        if (hasForbiddenNameChar(value))
            return {};
        if (base.nameExists(value, row))
            return {UserEdit::NameTaken, {}, {}};
        if (!old.isEmpty() && value != old) {
            const UserEditResult moved = moveRecipe(base, old, value, dataFolder);
            if (moved.status != UserEdit::Taken)
                return moved;
        }
    } else if (isValue && !parseNumber(value)) {
        // The next load would drop a product whose value is not a number.
        value = QStringLiteral("0");
    }
    t.setCell(row, col, value);
    // A name typed into the empty row makes a product: its missing values are zero.
    if (!t.at(row, UserCol::Name).isEmpty()) {
        for (int c = int(UserCol::Protein); c <= int(UserCol::Kcal); ++c)
            if (t.cell(row, c).trimmed().isEmpty())
                t.setCell(row, c, QStringLiteral("0"));
        if (t.at(row, UserCol::Recipe).isEmpty())
            t.set(row, UserCol::Recipe, QStringLiteral("0"));
    }
    base.userTableUnsaved = true;
    return {UserEdit::Taken, {}, {}};
}

bool deleteUserProduct(ProductBase& base, int row, const QString& dataFolder, QString* error)
{
    TextGrid& t = base.userTable;
    if (!hasName(t, row, int(UserCol::Name)))
        return false;
    const QString name = t.at(row, UserCol::Name);
    const QString recipe = findRecipeFile(dataFolder, recipeNameOf(name));
    if (!recipe.isEmpty()) {
        // Set aside, not deleted: the deletion of the product is undone by discarding the
        // table's changes, and the recipe must come back with it.
        const QFileInfo info(recipe);
        QString aside;
        // Example: for "Суп.txt" the names tried are ".Суп.deleted", then ".Суп1.deleted",
        // ".Суп2.deleted" and so on, until one is free.
        for (int n = 0; aside.isEmpty() || QFileInfo::exists(aside); ++n)
            aside =
                info.dir().filePath(QLatin1Char('.') + info.completeBaseName() +
                                    (n > 0 ? QString::number(n) : QString()) + QStringLiteral(".deleted"));
        QFile file(recipe);
        // A failed rename keeps the row and the recipe where they were.
        if (!file.rename(aside)) {
            if (error)
                *error = file.errorString();
            return false;
        }
        base.recipeNames.removeAll(info.completeBaseName());
        // When the recipe was already moved since the last save, that entry's target becomes the
        // hidden file, so a discard returns the recipe straight to its saved name.
        auto earlier = std::find_if(base.movedRecipes.begin(), base.movedRecipes.end(),
                                    [&recipe](const ProductBase::RecipeMove& m) { return m.to == recipe; });
        if (earlier == base.movedRecipes.end())
            base.movedRecipes.append({recipe, aside});
        else
            earlier->to = aside;
        base.deletedRecipes.append(aside);
    }
    deleteUserRows(base, {row});
    return true;
}

void deleteUserRows(ProductBase& base, QList<int> rows)
{
    TextGrid& t = base.userTable;
    // Rows are sorted from the bottom up and made unique, so removing one row never shifts a row
    // that is still to be removed; rows out of range are ignored.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    bool removed = false;
    for (const int r : std::as_const(rows)) {
        if (r >= 1 && r < t.rowCount()) {
            t.removeRow(r);
            removed = true;
        }
    }
    keepOneRow(t);
    // The deletion reaches the file with the next "Сохранить"; the question on leaving the
    // page keeps it from being lost.
    if (removed)
        base.userTableUnsaved = true;
}

void clearUserTable(ProductBase& base)
{
    // Keeps the header and one empty row; recipe files and the move records are left as they are.
    base.userTable.truncate(1);
    base.userTable.appendRow();
    base.userNames.clear();
    base.userTableUnsaved = true;
}

QString recipeNameOf(const QString& productName)
{
    // Removes straight double quotes and the guillemets U+00AB and U+00BB; everything else is
    // kept.
    QString name = productName;
    name.remove(QLatin1Char('"'));
    name.remove(QChar(0x00AB));
    name.remove(QChar(0x00BB));
    return name;
}

bool userRowHidden(const TextGrid& t, int row, DisplayFilter filter)
{
    // The header and rows out of range are never hidden. A row marked "deleted" is hidden under
    // every filter; otherwise any Recipe value other than "1" counts as without a recipe.
    if (row < 1 || row >= t.rowCount())
        return false;
    if (t.at(row, UserCol::Deleted) == QLatin1String("deleted"))
        return true;
    const bool recipe = t.at(row, UserCol::Recipe) == QLatin1String("1");
    switch (filter) {
    case DisplayFilter::WithRecipe:
        return !recipe;
    case DisplayFilter::WithoutRecipe:
        return recipe;
    case DisplayFilter::All:
        break;
    }
    return false;
}

QList<RecipeMoveFailure> discardUserChanges(ProductBase& base)
{
    // A name one product gave up may have been taken by another one's recipe: a move back
    // blocked by a file that is itself moved back is tried again after it.
    QList<ProductBase::RecipeMove> pending = base.movedRecipes;
    QList<RecipeMoveFailure> failures;
    bool progress = true;
    // Moves are tried from the newest back, in rounds, and the loop ends when a round moves
    // nothing; only the last round's failures are returned. Example: after A was renamed to B and
    // another product's C was renamed to A, undoing C←A first frees A, so B→A then succeeds in the
    // same round.
    while (progress && !pending.isEmpty()) {
        progress = false;
        failures.clear();
        for (qsizetype i = pending.size() - 1; i >= 0; --i) {
            const ProductBase::RecipeMove m = pending.at(i);
            // Blocked means both paths exist and are different files; when the target is gone, the
            // entry is dropped without a rename.
            const bool blocked = QFileInfo::exists(m.to) && QFileInfo::exists(m.from) &&
                                 QFileInfo(m.from).canonicalFilePath() != QFileInfo(m.to).canonicalFilePath();
            if (blocked) {
                failures.append(
                    {m.to,
                     QStringLiteral("рецепт \"%1\" уже есть").arg(QFileInfo(m.from).completeBaseName())});
                continue;
            }
            // A recipe deleted with its product has nothing to give back.
            if (QFileInfo::exists(m.to)) {
                QFile file(m.to);
                if (!file.rename(m.from)) {
                    failures.append({m.to, file.errorString()});
                    continue;
                }
                renameRecipeName(base, m.to, m.from);
            }
            pending.removeAt(i);
            progress = true;
        }
    }
    base.movedRecipes.clear();
    // A recipe set aside that could not take its name back stays hidden rather than lost.
    base.deletedRecipes.clear();
    // The table is not reloaded here; only the flag is cleared.
    base.userTableUnsaved = false;
    return failures;
}

bool saveUserProducts(ProductBase& base, const QString& dataFolder, QString* error)
{
    if (!saveUserBase(base, dataFolder, error))
        return false;
    // The flag is cleared only after a successful write.
    base.userTableUnsaved = false;
    return true;
}

QStringList mergeUserLines(const QStringList& current, const QStringList& imported)
{
    // Lines are sorted together, empty lines are dropped, and lines that differ only in case are
    // kept once, the first after sorting. Whole lines are compared, so the same name with other
    // values stays twice.
    QStringList all = current + imported;
    LocaleOrder().sort(all);
    QStringList out;
    QSet<QString> seen;
    for (const QString& line : std::as_const(all)) {
        if (line.trimmed().isEmpty())
            continue;
        const QString key = line.toCaseFolded();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        out.append(line);
    }
    return out;
}

QString ImportResult::message() const
{
    QString text =
        QStringLiteral("База пополнена на ") + QString::number(added) + QStringLiteral(" записей.");
    if (skipped > 0)
        text += QStringLiteral(" Пропущено строк, не похожих на продукт: ") + QString::number(skipped) +
                QLatin1Char('.');
    return text;
}

ImportResult importUserBase(ProductBase& base, const QString& file, const QString& dataFolder,
                            FallbackCodepage fallback)
{
    ImportResult r;
    // The table, not the file: products typed since the last save are kept.
    const QStringList current = userTableLines(base.userTable);
    bool ok = false;
    QStringList imported = TryToLoadFile(file, fallback, &ok);
    // A file that cannot be read returns with read false and nothing changed.
    if (!ok)
        return r;
    r.read = true;
    // A NUL would make the written base read as binary and set aside at the next load.
    for (QString& line : imported) {
        line.remove(QLatin1Char('\r'));
        line.remove(QChar(0));
    }
    base.userLines = mergeUserLines(current, imported);
    r.skipped = refillUserTable(base);
    // Written like "Сохранить", with the copy of the previous file; lines the table cannot
    // take are left out, as the next load would leave them out.
    if (!saveUserBase(base, dataFolder, &r.error)) {
        base.userTableUnsaved = true;
        return r;
    }
    base.userTableUnsaved = false;
    r.written = true;
    r.added = int(base.userLines.size() - current.size());
    return r;
}

bool exportUserBase(const QString& dataFolder, const QString& target, QString* error)
{
    // Copies the saved file byte for byte, not the table, so changes that are not yet saved are
    // not exported.
    QFile source(userBasePath(dataFolder));
    if (!source.open(QIODevice::ReadOnly)) {
        if (error)
            *error = source.errorString();
        return false;
    }
    return writeBinaryFile(target, source.readAll(), error);
}

namespace {

// A blank GI gives no style, and text that cannot be read counts as 0 for giBand. Black text is
// used on every band colour.
std::optional<CellStyle> giStyle(const QString& gi, const ProductGridLook& look)
{
    if (gi.trimmed().isEmpty())
        return std::nullopt;
    CellStyle st;
    switch (giBand(toNumber(gi.trimmed(), 0))) {
    case GlycBand::Low:
        st.background = look.giLow;
        break;
    case GlycBand::Middle:
        st.background = look.giMid;
        break;
    case GlycBand::High:
        st.background = look.giHigh;
        break;
    }
    st.foreground = Qt::black;
    return st;
}

} // namespace

CellStyle baseTableStyle(const TextGrid& t, int row, int col, const ProductGridLook& look)
{
    // Empty rows or rows out of range get the default style. The GI cell's band colour is returned
    // before the edited look is applied, so the GI cell of an edited row is not bold.
    if (!hasName(t, row, int(BaseCol::Name)))
        return {};
    if (col == int(BaseCol::GI))
        if (const auto st = giStyle(t.at(row, BaseCol::GI), look))
            return *st;
    CellStyle st;
    if (t.at(row, BaseCol::Edited) == QLatin1String("1")) {
        st.background = look.base;
        st.foreground = look.text;
        st.bold = true;
    }
    return st;
}

CellStyle userTableStyle(const TextGrid& t, int row, int col, const ProductGridLook& look)
{
    if (!hasName(t, row, int(UserCol::Name)))
        return {};
    if (col == int(UserCol::GI))
        if (const auto st = giStyle(t.at(row, UserCol::GI), look))
            return *st;
    CellStyle st;
    // Even rows are shaded with look.base and odd rows keep the default; the GI cell's band colour
    // takes precedence.
    if (row % 2 == 0) {
        st.background = look.base;
        st.foreground = look.text;
    }
    return st;
}

} // namespace kk
