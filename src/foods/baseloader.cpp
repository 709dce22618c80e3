/*
 * Builds the product base. Up to two built-in bases are read from a given source or from Qt
 * resources and combined in locale order. The user base and the base edits are loaded, with
 * unreadable files set aside. The user table is filled first, then the base table, which the edits
 * then overwrite. The categories are sorted last, and a LoadBaseResult counts what was dropped,
 * skipped, applied or missing.
 */
#include "foods/baseloader.h"

#include "core/scramble.h"
#include "core/setaside.h"
#include "core/text.h"
#include "foods/foldednames.h"
#include "foods/localeorder.h"
#include "foods/productfiles.h"
#include "foods/productsedit.h"
#include "foods/recipes.h"
#include "foods/userbase.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <iterator>
#include <utility>

namespace kk {

namespace {

// Each line is split into this many fields.
constexpr int kFields = 15;

// Fields 1 to 4 must parse as numbers; field 0 is not checked here.
bool valuesAreNumbers(const QStringList& f)
{
    for (int i = 1; i <= 4; ++i)
        if (!parseNumber(f.at(i)))
            return false;
    return true;
}

// A user line the table takes: a name (the save writes only named rows), then numbers.
bool isUserProductLine(const QString& line)
{
    // A line whose getparam(line, 1) is empty is rejected before any splitting.
    if (getparam(line, 1).isEmpty())
        return false;
    const QStringList f = splitFields(line, QLatin1Char(';'), kFields);
    return !f.at(0).isEmpty() && valuesAreNumbers(f);
}

// A user base none of whose lines the table takes would be saved back empty.
QString noUserProductLine(const QStringList& lines)
{
    // A list with no lines at all also gets the message.
    if (std::any_of(lines.cbegin(), lines.cend(), isUserProductLine))
        return {};
    return QStringLiteral("ни одна строка не читается как продукт");
}

} // namespace

int refillUserTable(ProductBase& base)
{
    int skipped = 0;
    // The table is reset to the header and one empty row, and the first accepted line fills row 1.
    base.userTable.truncate(1);
    base.userTable.appendRow();
    base.userNames.clear();
    // Marked as the recipe opens: the name cleaned and "ё" read as "е", case ignored.
    const auto recipeKey = [](const QString& name) { return foldForSearch(cleanRecipeName(name)); };
    QSet<QString> recipes;
    for (const QString& n : std::as_const(base.recipeNames))
        recipes.insert(recipeKey(n));
    int row = 1;
    for (const QString& line : std::as_const(base.userLines)) {
        if (!isUserProductLine(line)) {
            // Blank lines are ignored silently; only other rejected lines count as skipped.
            if (!line.trimmed().isEmpty())
                ++skipped;
            continue;
        }
        const QStringList f = splitFields(line, QLatin1Char(';'), kFields);
        QStringList cells = f.mid(0, 6);
        // Fields 0 to 5, then two empty cells, then fields 6 to 11: fourteen cells in all.
        cells << QString() << QString() << f.mid(6, 6);
        // The flag is "1" only when the line's recipe name folds to the same key as a known
        // recipe.
        cells[int(UserCol::Recipe)] =
            recipes.contains(recipeKey(recipeNameOf(f.at(0)))) ? QStringLiteral("1") : QStringLiteral("0");
        base.userTable.setRow(row++, std::move(cells));
        base.userNames.append(f.at(0));
    }
    return skipped;
}

namespace {

void fillBaseTable(ProductBase& base, const LoadProgress& progress, LoadBaseResult& result)
{
    const int total = static_cast<int>(base.builtinLines.size());
    // Progress is reported as 0 first and then after each line, whether or not the line is kept.
    if (progress)
        progress(0, total);
    QSet<QString> seen;
    base.baseNames.reserve(total);
    base.baseTable.truncate(1);
    for (int i = 0; i < total; ++i) {
        QStringList cells = splitFields(base.builtinLines.at(i), QLatin1Char(';'), kFields);
        // A line whose field 1 is empty is dropped and counted.
        if (cells.at(1).isEmpty()) {
            ++result.droppedBuiltinLines;
        } else {
            base.baseNames.append(cells.at(0));
            const QString& category = cells.at(int(BaseCol::Category));
            // Categories are kept once each, in first-seen order; loadbase() sorts them at the
            // end.
            if (!category.isEmpty() && !seen.contains(category)) {
                seen.insert(category);
                base.categories.append(category);
            }
            // The first eight fields in place, the ninth becomes the reserved column.
            cells.resize(int(BaseCol::Count));
            // Edited and Extra start empty, so only applyBaseEdits marks a row as edited.
            cells[int(BaseCol::Reserved)] = std::exchange(cells[int(BaseCol::Edited)], QString());
            cells[int(BaseCol::Extra)] = QString();
            base.baseTable.appendRow(std::move(cells));
        }
        if (progress)
            progress(i + 1, total);
    }
    if (base.baseTable.rowCount() < 2)
        base.baseTable.appendRow();
}

struct Edit {
    QStringList fields;
    bool valid = false;
};

void applyBaseEdits(ProductBase& base, LoadBaseResult& result)
{
    if (base.baseEdits.isEmpty())
        return;
    QHash<QString, Edit> edits;
    for (const QString& line : std::as_const(base.baseEdits)) {
        QStringList f = splitFields(line, QLatin1Char(';'), kFields);
        const QString name = f.at(0);
        if (edits.contains(name))
            continue; // the first line of a name counts
        // An invalid first line is still stored, so it blocks later lines of that name, and its
        // rows stay unedited.
        const bool valid = valuesAreNumbers(f);
        edits.insert(name, Edit{std::move(f), valid});
    }
    TextGrid& t = base.baseTable;
    for (int r = 1; r < t.rowCount(); ++r) {
        const auto it = edits.constFind(t.at(r, BaseCol::Name));
        if (it == edits.constEnd() || !it->valid)
            continue;
        // Columns 1 to 5 take the edit's fields 1 to 5. Every row with a matching name is changed
        // and counted.
        for (int c = 1; c <= 5; ++c)
            t.setCell(r, c, it->fields.at(c));
        t.set(r, BaseCol::Edited, QStringLiteral("1"));
        t.set(r, BaseCol::Extra, it->fields.at(6));
        ++result.appliedEdits;
    }
}

QStringList readChosen(const QString& name, const BaseSource& source, LoadBaseResult& result)
{
    QStringList lines = readBuiltinBase(name, source);
    if (lines.isEmpty())
        result.missingBases.append(name);
    return lines;
}

// The lines of two bases, each already in `order`, in the order a stable sort of `first`
// followed by `second` gives: equal lines of the first base come first.
QStringList mergeSorted(QStringList first, QStringList second, const LocaleOrder& order)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    // The usual case: one base ends before the other starts.
    if (!order.less(second.constFirst(), first.constLast())) {
        first.append(std::move(second));
        return first;
    }
    // The strict less keeps lines that are equal across both bases in the first base's order.
    if (order.less(second.constLast(), first.constFirst())) {
        second.append(std::move(first));
        return second;
    }
    QStringList merged;
    merged.reserve(first.size() + second.size());
    // std::merge takes an element from `first` when the two are equal, which gives the stable
    // order promised.
    std::merge(std::make_move_iterator(first.begin()), std::make_move_iterator(first.end()),
               std::make_move_iterator(second.begin()), std::make_move_iterator(second.end()),
               std::back_inserter(merged),
               [&order](const QString& a, const QString& b) { return order.less(a, b); });
    return merged;
}

} // namespace

QByteArray resourceBase(const QString& name)
{
    QFile file(QStringLiteral(":/") + name);
    // The name is looked up among the Qt resources; a resource that cannot be opened gives an
    // empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList readBuiltinBase(const QString& name, const BaseSource& source)
{
    return unscrambleBase(source ? source(name) : resourceBase(name));
}

LoadBaseResult loadbase(ProductBase& base, const LoadBaseOptions& options)
{
    LoadBaseResult result;
    bool ru = options.baseRu;
    bool usda = options.baseUsda;
    // With neither base chosen, the Russian base is read.
    keepOneBase(ru, usda);

    base.builtinLines.clear();
    base.userNames.clear();
    base.baseNames.clear();
    base.recipeNames.clear();
    base.categories.clear();
    base.resetTables(options.extraColumnHeader);

    base.recipeNames = readRecipeNames(options.dataFolder);
    const LocaleOrder order;
    QStringList ruLines;
    QStringList enLines;
    if (ru)
        ruLines = readChosen(QStringLiteral("ru_base"), options.source, result);
    if (usda)
        enLines = readChosen(QStringLiteral("en_base"), options.source, result);
    // Merging assumes each base is already in order. A source that is not sorted has its bases
    // joined and then sorted.
    if (!options.source || options.sourceSorted) {
        base.builtinLines = mergeSorted(std::move(ruLines), std::move(enLines), order);
    } else {
        base.builtinLines = ruLines + enLines;
        order.sort(base.builtinLines);
    }
    result.builtinLines = static_cast<int>(base.builtinLines.size());

    // Files that cannot be read are set aside and reported: the next save would write over them.
    base.baseEdits = loadOrSetAside(baseEditsPath(options.dataFolder), options.fallback, options.aside);
    // The edit count at load is kept apart from baseEdits, which can change later.
    base.baseEditsAtLoad = static_cast<int>(base.baseEdits.size());
    base.userLines =
        loadOrSetAside(userBasePath(options.dataFolder), options.fallback, options.aside, noUserProductLine);

    // The recipe names and user lines must already be loaded, since the recipe flags and rows come
    // from them.
    result.skippedUserLines = refillUserTable(base);
    // The user table is what "userbase.csv" is saved from: the lines it left out are kept
    // beside the file first.
    keepDroppedLines(userBasePath(options.dataFolder), result.skippedUserLines, options.aside);
    // The base table must exist before applyBaseEdits looks rows up by name.
    fillBaseTable(base, options.progress, result);
    applyBaseEdits(base, result);
    order.sort(base.categories);
    return result;
}

void keepOneBase(bool& baseRu, bool& baseUsda)
{
    // At least one built-in base is always chosen.
    if (!baseRu && !baseUsda)
        baseRu = true;
}

} // namespace kk
