#pragma once

#include "core/files.h"

#include <QString>
#include <QStringList>

// The small name lists around the product tables: recipe names, favourites ("favorit.ini"
// of the profile) and the animal-fat list ("data/fats.ini" of the data folder).
// Folders are given with a trailing "/".
namespace kk {

// Names of "recipes/*.txt" in the data folder, each without ".txt".
QStringList readRecipeNames(const QString& dataFolder);

// Case-insensitive membership, the rule of every name list here.
bool containsName(const QStringList& names, const QString& name);

QStringList readFavourites(const QString& profileFolder,
                           FallbackCodepage fallback = FallbackCodepage::Windows1251);
bool saveFavourites(const QString& profileFolder, const QStringList& favourites, QString* error = nullptr);
// False when the name was already there (ignoring case).
bool addFavourite(QStringList& favourites, const QString& name);
// False when the name was not a favourite.
bool removeFavourite(QStringList& favourites, const QString& name);

QStringList readAnimalFats(const QString& dataFolder,
                           FallbackCodepage fallback = FallbackCodepage::Windows1251);
// Writes only a list with at least one name; an empty list leaves the file as it is.
bool saveAnimalFats(const QString& dataFolder, const QStringList& names, QString* error = nullptr);
// Adds the name or removes it; returns whether it is in the list afterwards.
bool toggleAnimalFat(QStringList& names, const QString& name);

} // namespace kk
