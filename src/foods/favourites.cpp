/*
 * Adds and removes favourites, either from the result grid or by name, and writes the profile's
 * favourite list after every change that goes ahead. Each entry point first checks its input and
 * returns a default FavouritesSaved, with done false, when there is nothing to act on. Otherwise
 * save reports done together with the written flag and any error.
 */
#include "foods/favourites.h"

#include "foods/poiskgrid.h"
#include "foods/productfiles.h"

namespace kk {

namespace {

// Row 0 is the header, and a row with an empty name is a placeholder, not a product.
bool isProductRow(const TextGrid& poisk, int row)
{
    return row >= 1 && row < poisk.rowCount() && !poisk.at(row, PoiskCol::Name).isEmpty();
}

FavouritesSaved save(const QStringList& favourites, const QString& profileFolder)
{
    FavouritesSaved r;
    r.done = true;
    r.path = profileFolder + QStringLiteral("favorit.ini");
    r.written = saveFavourites(profileFolder, favourites, &r.error);
    return r;
}

} // namespace

FavouritesSaved favouriteResultRow(QStringList& favourites, const TextGrid& poisk, int row,
                                   const QString& profileFolder)
{
    if (!isProductRow(poisk, row))
        return {};
    addFavourite(favourites, poisk.at(row, PoiskCol::Name));
    return save(favourites, profileFolder);
}

FavouritesSaved favouriteProduct(QStringList& favourites, const QString& name, const QString& profileFolder)
{
    if (name.isEmpty())
        return {};
    addFavourite(favourites, name);
    return save(favourites, profileFolder);
}

FavouritesSaved unfavouriteResultRow(QStringList& favourites, TextGrid& poisk, int row,
                                     const QString& profileFolder)
{
    if (!isProductRow(poisk, row))
        return {};
    removeFavourite(favourites, poisk.at(row, PoiskCol::Name));
    poisk.removeRow(row);
    // A grid left with fewer than two rows gets an empty row back, so the results keep a row under
    // the header.
    if (poisk.rowCount() < 2)
        poisk.appendRow();
    return save(favourites, profileFolder);
}

} // namespace kk
