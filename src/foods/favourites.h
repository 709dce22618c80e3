#pragma once

#include "core/textgrid.h"

#include <QString>
#include <QStringList>

namespace kk {

// What saving "favorit.ini" after a favourites change gave.
struct FavouritesSaved {
    bool done = false;    // a result row was acted on
    bool written = false; // ... and the file written
    QString path;         // the file
    QString error;        // why it was not written
};

// "Добавить в избранное" on result row `row` of `poisk`: its product joins the favourites
// (once, ignoring case) and the profile's "favorit.ini" is written.
FavouritesSaved favouriteResultRow(QStringList& favourites, const TextGrid& poisk, int row,
                                   const QString& profileFolder);
// "Добавить в избранное" on a row of the base or user table: `name` joins the favourites
// (once, ignoring case) and "favorit.ini" is written, changed or not.
FavouritesSaved favouriteProduct(QStringList& favourites, const QString& name, const QString& profileFolder);
// "Удалить из избранного": the row's product leaves the favourites, the row leaves the
// results (an emptied grid keeps one empty row) and "favorit.ini" is written.
FavouritesSaved unfavouriteResultRow(QStringList& favourites, TextGrid& poisk, int row,
                                     const QString& profileFolder);

} // namespace kk
