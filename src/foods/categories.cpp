/*
 * Builds the result grid for an entry of the category list. The fixed entries pick favourites,
 * user products with or without a recipe, or all base products, and higher entries pick the base
 * products of one category. Rows come from the base or user table, skipping each table's header
 * row and rows with an empty name, and are converted into result rows with an empty sixth field.
 * Only the favourites view mixes both tables, so only it is sorted by name afterwards.
 */
#include "foods/categories.h"

#include "foods/localeorder.h"
#include "foods/poiskgrid.h"

#include <QSet>

#include <algorithm>

namespace kk {

namespace {

QStringList baseRow(const TextGrid& t, int r)
{
    return poiskRow(t.at(r, BaseCol::Name), t.at(r, BaseCol::Protein), t.at(r, BaseCol::Fat),
                    t.at(r, BaseCol::Carbs), t.at(r, BaseCol::Kcal), QString(), t.at(r, BaseCol::GI));
}

QStringList userRow(const TextGrid& t, int r)
{
    return poiskRow(t.at(r, UserCol::Name), t.at(r, UserCol::Protein), t.at(r, UserCol::Fat),
                    t.at(r, UserCol::Carbs), t.at(r, UserCol::Kcal), QString(), t.at(r, UserCol::GI));
}

// Row 0 of each table is its header, so the scan starts at 1, and `pick` is asked only about rows
// that have a name.
template <typename Pick> void addBaseRows(TextGrid& out, const ProductBase& base, Pick pick)
{
    const TextGrid& t = base.baseTable;
    for (int r = 1; r < t.rowCount(); ++r)
        if (!t.at(r, BaseCol::Name).isEmpty() && pick(r))
            out.appendRow(baseRow(t, r));
}

template <typename Pick> void addUserRows(TextGrid& out, const ProductBase& base, Pick pick)
{
    const TextGrid& t = base.userTable;
    for (int r = 1; r < t.rowCount(); ++r)
        if (!t.at(r, UserCol::Name).isEmpty() && pick(r))
            out.appendRow(userRow(t, r));
}

// Copies the rows after the header and sorts them stably by their first column in LocaleOrder. It
// then truncates the grid to its header and appends the rows back, so equal names keep
// base-before-user order.
void sortByName(TextGrid& grid)
{
    QList<QStringList> rows;
    for (int r = 1; r < grid.rowCount(); ++r)
        rows.append(grid.row(r));
    const LocaleOrder order;
    std::stable_sort(rows.begin(), rows.end(), [&order](const QStringList& a, const QStringList& b) {
        return order.less(a.at(0), b.at(0));
    });
    grid.truncate(1);
    for (QStringList& row : rows)
        grid.appendRow(std::move(row));
}

} // namespace

QStringList categoryEntries(const ProductBase& base)
{
    QStringList entries{QStringLiteral("Избранное"), QStringLiteral("Мои продукты"),
                        QStringLiteral("Мои с рецептом"), QStringLiteral("Мои без рецепта"),
                        QStringLiteral("Все продукты")};
    entries.append(base.categories);
    return entries;
}

CategoryView categoryViewOf(int entry)
{
    // Only 0 to 4 map to a fixed view. Any other index, negative ones included, is treated as a
    // category and range-checked by categoryView.
    return entry >= 0 && entry < kFixedCategoryEntries ? static_cast<CategoryView>(entry)
                                                       : CategoryView::Category;
}

TextGrid categoryView(const ProductBase& base, int entry)
{
    TextGrid out = makePoisk();
    const TextGrid& u = base.userTable;
    const TextGrid& b = base.baseTable;
    switch (categoryViewOf(entry)) {
    case CategoryView::Favourites: {
        // Favourite names are case-folded once into a set, so each table row costs one lookup. A
        // name present in both tables gives two rows.
        QSet<QString> favourites;
        for (const QString& f : base.favourites)
            favourites.insert(f.toCaseFolded());
        addBaseRows(out, base,
                    [&](int r) { return favourites.contains(b.at(r, BaseCol::Name).toCaseFolded()); });
        addUserRows(out, base,
                    [&](int r) { return favourites.contains(u.at(r, UserCol::Name).toCaseFolded()); });
        sortByName(out);
        break;
    }
    case CategoryView::Mine:
        addUserRows(out, base, [](int) { return true; });
        break;
    case CategoryView::MineWithRecipe:
        // Only rows whose recipe flag is exactly "1" here, or "0" below, qualify; a row with any
        // other flag text shows only in the plain user view.
        addUserRows(out, base, [&](int r) { return u.at(r, UserCol::Recipe) == QLatin1String("1"); });
        break;
    case CategoryView::MineWithoutRecipe:
        addUserRows(out, base, [&](int r) { return u.at(r, UserCol::Recipe) == QLatin1String("0"); });
        break;
    case CategoryView::All:
        addBaseRows(out, base, [](int) { return true; });
        break;
    case CategoryView::Category: {
        // Example: entry 7 selects base.categories[2]. A negative entry or one past the list
        // leaves only the header. The category text must match exactly, case included.
        const int index = entry - kFixedCategoryEntries;
        if (index >= 0 && index < base.categories.size()) {
            const QString& category = base.categories.at(index);
            addBaseRows(out, base, [&](int r) { return b.at(r, BaseCol::Category) == category; });
        }
        break;
    }
    }
    finishPoisk(out, false);
    return out;
}

} // namespace kk
