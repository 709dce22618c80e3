/*
 * Holds the common product table and the user product table, each a TextGrid with a header row,
 * and looks products up in them by name. resetTables rebuilds both headers and one empty row each.
 * Row lookups match names exactly from row 1 on, nameExists ignores case, and the search-name
 * getters update their cached folded names before returning them. When a name is in both tables,
 * findByName prefers the user row, while getProdId prefers the common row if it carries an
 * identifier.
 */
#include "foods/productbase.h"

#include <algorithm>

namespace kk {

namespace {

// An empty name never matches: both tables keep an empty row when they hold no product.
int findRow(const TextGrid& table, int nameColumn, const QString& name)
{
    if (name.isEmpty())
        return -1;
    // The comparison is exact and case-sensitive, and the first matching row wins.
    for (int r = 1; r < table.rowCount(); ++r)
        if (table.cell(r, nameColumn) == name)
            return r;
    return -1;
}

bool hasNameIgnoringCase(const TextGrid& table, int nameColumn, const QString& name, int exceptRow = -1)
{
    if (name.isEmpty())
        return false;
    // The row given as exceptRow is skipped, so a row can be checked against all the others
    // without matching itself.
    for (int r = 1; r < table.rowCount(); ++r)
        if (r != exceptRow && table.cell(r, nameColumn).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList valueHeaders()
{
    return {QStringLiteral("Название"), QStringLiteral("Белки"), QStringLiteral("Жиры"),
            QStringLiteral("Углеводы"), QStringLiteral("ккал"),  QStringLiteral("ГИ")};
}

} // namespace

ProductBase::ProductBase()
    : baseTable(static_cast<int>(BaseCol::Count)), userTable(static_cast<int>(UserCol::Count))
{
    // A fresh base has no extra column title.
    resetTables(QString());
}

void ProductBase::resetTables(const QString& extraColumnHeader)
{
    baseTable.clear();
    baseTable.appendRow(valueHeaders());
    // The extra header is set after the six value headers, which do not reach that column.
    baseTable.set(0, BaseCol::Extra, extraColumnHeader);
    baseTable.appendRow();

    userTable.clear();
    userTable.appendRow(valueHeaders());
    userTable.set(0, UserCol::Recipe, QStringLiteral("Микс"));
    userTable.set(0, UserCol::Boil, QStringLiteral("Уварка"));
    userTable.set(0, UserCol::Comment, QStringLiteral("Коммент"));
    userTable.set(0, UserCol::Extra, extraColumnHeader);
    userTable.appendRow();
}

const FoldedNames& ProductBase::baseSearchNames()
{
    // update runs with the current table on every call, before the cached names are returned.
    m_baseFolded.update(baseTable, int(BaseCol::Name));
    return m_baseFolded;
}

const FoldedNames& ProductBase::userSearchNames()
{
    m_userFolded.update(userTable, int(UserCol::Name));
    return m_userFolded;
}

bool ProductBase::hasRecipe(const QString& name) const
{
    // Recipe names are compared in folded form, so this can match names that findRow would treat
    // as different.
    const QString key = foldForSearch(name);
    return std::any_of(recipeNames.cbegin(), recipeNames.cend(),
                       [&key](const QString& recipe) { return foldForSearch(recipe) == key; });
}

ProductId ProductBase::getProdId(const QString& name) const
{
    ProductId result;
    const int b = findBaseRow(name);
    // Row 0 is the header and -1 means not found, so only positive rows are real products.
    if (b > 0) {
        result.id = baseTable.at(b, BaseCol::Id);
        result.user = false;
    }
    // A common row with an empty Id falls through to the user table, where the SyncRow cell serves
    // as the id.
    if (!result.id.isEmpty())
        return result;
    const int u = findUserRow(name);
    if (u > 0) {
        result.id = userTable.at(u, UserCol::SyncRow);
        result.user = true;
    }
    return result;
}

int ProductBase::findBaseRow(const QString& name) const
{
    return findRow(baseTable, int(BaseCol::Name), name);
}

int ProductBase::findUserRow(const QString& name) const
{
    return findRow(userTable, int(UserCol::Name), name);
}

ProductRef ProductBase::findByName(const QString& name) const
{
    // The user table is searched first, so a user product shadows a common product of the same
    // name.
    if (const int u = findUserRow(name); u > 0)
        return {ProductSource::User, u};
    if (const int b = findBaseRow(name); b > 0)
        return {ProductSource::Base, b};
    return {};
}

bool ProductBase::nameExists(const QString& name, int exceptUserRow) const
{
    // exceptUserRow applies only to the user table; the common table is always checked in full.
    return hasNameIgnoringCase(baseTable, int(BaseCol::Name), name) ||
           hasNameIgnoringCase(userTable, int(UserCol::Name), name, exceptUserRow);
}

} // namespace kk
