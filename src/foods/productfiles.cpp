/*
 * Reads, edits and writes the small name lists kept beside the product tables: recipe names taken
 * from the file names in the recipe folder, the profile's favourites and the data folder's
 * animal-fat list. Every lookup goes through indexOfName, so membership, adding, removing and
 * toggling all ignore case. Both file readers treat a missing file as an empty list and drop empty
 * lines. The lists are changed in memory and reach disk only through the save functions.
 */
#include "foods/productfiles.h"

#include "foods/localeorder.h"

#include <QDir>
#include <QFileInfo>

namespace kk {

namespace {

const QString kFavourites = QStringLiteral("favorit.ini");
const QString kAnimalFats = QStringLiteral("data/fats.ini");

// A missing file gives an empty list, not an error; empty strings from the file, such as blank
// lines, are removed.
QStringList readNameList(const QString& path, FallbackCodepage fallback)
{
    if (!QFileInfo::exists(path))
        return {};
    QStringList names = TryToLoadFile(path, fallback);
    names.removeAll(QString());
    return names;
}

// A linear scan where the first match wins, so a second entry that differs only in case is never
// found.
qsizetype indexOfName(const QStringList& names, const QString& name)
{
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

QStringList readRecipeNames(const QString& dataFolder)
{
    const QDir recipes(dataFolder + QStringLiteral("recipes"));
    QStringList names = recipes.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    // The "*.txt" filter ensures that the four characters removed here are the extension.
    for (QString& n : names)
        n.chop(4);
    // QDir's name order is replaced by the LocaleOrder sort.
    LocaleOrder().sort(names);
    return names;
}

bool containsName(const QStringList& names, const QString& name)
{
    return indexOfName(names, name) >= 0;
}

QStringList readFavourites(const QString& profileFolder, FallbackCodepage fallback)
{
    return readNameList(profileFolder + kFavourites, fallback);
}

bool saveFavourites(const QString& profileFolder, const QStringList& favourites, QString* error)
{
    return writeTextFile(profileFolder + kFavourites, favourites, error);
}

bool addFavourite(QStringList& favourites, const QString& name)
{
    if (name.isEmpty() || containsName(favourites, name))
        return false;
    favourites.append(name);
    return true;
}

bool removeFavourite(QStringList& favourites, const QString& name)
{
    const qsizetype i = indexOfName(favourites, name);
    if (i < 0)
        return false;
    favourites.removeAt(i);
    return true;
}

QStringList readAnimalFats(const QString& dataFolder, FallbackCodepage fallback)
{
    return readNameList(dataFolder + kAnimalFats, fallback);
}

bool saveAnimalFats(const QString& dataFolder, const QStringList& names, QString* error)
{
    if (names.isEmpty())
        return true;
    return writeTextFile(dataFolder + kAnimalFats, names, error);
}

bool toggleAnimalFat(QStringList& names, const QString& name)
{
    if (name.isEmpty())
        return false;
    const qsizetype i = indexOfName(names, name);
    // Example: with {"Сало"}, toggling "сало" removes the entry and returns false; toggling "сало"
    // again appends it in that spelling and returns true.
    if (i >= 0) {
        names.removeAt(i);
        return false;
    }
    names.append(name);
    return true;
}

} // namespace kk
