#pragma once

#include "core/textgrid.h"
#include "foods/productbase.h"

#include <QStringList>

namespace kk {

// The five fixed entries of the category list `ctg`, in their order, before the categories.
enum class CategoryView : int {
    Favourites = 0,
    Mine = 1,
    MineWithRecipe = 2,
    MineWithoutRecipe = 3,
    All = 4,
    Category = 5
};

inline constexpr int kFixedCategoryEntries = 5;

// The entries of `ctg`: the fixed ones, then the categories of the base.
QStringList categoryEntries(const ProductBase& base);
// The view of an entry index of `ctg` (indices from 5 on are categories).
CategoryView categoryViewOf(int entry);

// The result grid filled with the products of a `ctg` entry; the header is
// "Найденные продукты". An index past the list gives an empty result.
TextGrid categoryView(const ProductBase& base, int entry);

} // namespace kk
