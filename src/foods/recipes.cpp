#include "foods/recipes.h"

#include "core/files.h"
#include "core/text.h"
#include "foods/foldednames.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kk {

namespace {

const QString kNoteStart = QStringLiteral("1%%");
const QString kNoteEnd = QStringLiteral("2%%");

// The text from the `count`th separator of `line` on, or empty.
QString fieldsAfter(const QString& line, QChar separator, int count)
{
    qsizetype at = -1;
    for (int i = 0; i < count; ++i) {
        at = line.indexOf(separator, at + 1);
        if (at < 0)
            return {};
    }
    return line.mid(at);
}

} // namespace

QString recipesFolder(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("recipes/");
}

bool isRefusedRecipeChar(QChar c)
{
    static const QString refused = QStringLiteral("\"*/:<>?\\|`");
    return refused.contains(c) || c.category() == QChar::Other_Control;
}

QString cleanRecipeName(const QString& typed)
{
    QString name;
    name.reserve(typed.size());
    for (QChar c : typed) {
        if (!isRefusedRecipeChar(c))
            name.append(c);
    }
    name = foldYo(name);
    // A leading dot would make a hidden file that the recipe list does not show.
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name = name.mid(1).trimmed();
    return name;
}

QString recipeFilePath(const QString& dataFolder, const QString& name)
{
    if (name.isEmpty() || cleanRecipeName(name) != name || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return {};
    const QString folder = recipesFolder(dataFolder);
    const QString path = folder + name + QStringLiteral(".txt");
    // Separators are refused above; this also holds for whatever the platform treats as one.
    if (QFileInfo(path).absolutePath() != QFileInfo(folder + QStringLiteral("x")).absolutePath())
        return {};
    return path;
}

QString findRecipeFile(const QString& dataFolder, const QString& name)
{
    const QString exact = recipeFilePath(dataFolder, name);
    if (!exact.isEmpty() && QFileInfo(exact).isFile())
        return exact;
    const QString key = foldForSearch(cleanRecipeName(name));
    if (key.isEmpty())
        return {};
    const QString folder = recipesFolder(dataFolder);
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        if (foldForSearch(cleanRecipeName(file.chopped(4))) == key)
            return folder + file;
    return {};
}

Recipe parseRecipe(const QStringList& lines)
{
    Recipe recipe;
    int i = 0;
    for (; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.startsWith(kNoteStart))
            break;
        if (line.isEmpty())
            continue;
        recipe.ingredients.append(splitFields(line, QLatin1Char(';'), int(RecipeField::Count)));
        recipe.tails.append(fieldsAfter(line, QLatin1Char(';'), int(RecipeField::Count)));
    }
    // No tail at all reads as no tails, as a recipe made in the program has.
    if (std::all_of(recipe.tails.cbegin(), recipe.tails.cend(), [](const QString& t) { return t.isEmpty(); }))
        recipe.tails.clear();
    QString note;
    for (++i; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(kNoteEnd))
            break;
        note += lines.at(i) + QLatin1Char(' ');
    }
    recipe.note = note.trimmed();
    return recipe;
}

Recipe readRecipe(const QString& path, bool* ok)
{
    bool read = false;
    const QStringList lines = TryToLoadFile(path, FallbackCodepage::Windows1251, &read);
    if (ok)
        *ok = read;
    return parseRecipe(lines);
}

QStringList recipeLines(const Recipe& recipe)
{
    QStringList lines;
    for (qsizetype i = 0; i < recipe.ingredients.size(); ++i) {
        const QStringList& fields = recipe.ingredients.at(i);
        QStringList cells;
        for (int f = 0; f < int(RecipeField::Count); ++f)
            cells.append(storableField(fields.value(f)));
        QString tail = recipe.tails.value(i);
        tail.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (!tail.isEmpty() && !tail.startsWith(QLatin1Char(';')))
            tail.prepend(QLatin1Char(';'));
        QString line = cells.join(QLatin1Char(';')) + tail;
        // A product named like the note marker would end the ingredients early.
        if (line.startsWith(kNoteStart))
            line.prepend(QLatin1Char(' '));
        lines.append(line);
    }
    // The note is a line of its own: a ";" in it splits nothing, only line breaks must go.
    QString note = recipe.note;
    note.replace(QLatin1String("\r\n"), QLatin1String(" "));
    note.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A note beginning like a marker line would end the note early; the reader trims the blank.
    if (note.startsWith(kNoteStart) || note.startsWith(kNoteEnd))
        note.prepend(QLatin1Char(' '));
    lines << kNoteStart << note << kNoteEnd;
    return lines;
}

bool writeRecipe(const QString& path, const Recipe& recipe, QString* error)
{
    return writeTextFile(path, recipeLines(recipe), error);
}

} // namespace kk
