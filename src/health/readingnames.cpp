/*
 * Builds the list of names the readings' name field suggests, from a built-in file beside the
 * program and a user file in the data folder. Both paths are made by joining strings, so the
 * folder arguments must end with a separator. Parsing and producing lines are plain list
 * functions, kept apart from the file writer. readingSuggestions merges the two lists, keeping
 * each name's first place.
 */
#include "health/readingnames.h"

#include "core/files.h"
#include "core/text.h"

#include <QSet>

namespace kk {

QString builtinReadingNamesPath(const QString& programFolder)
{
    return programFolder + QStringLiteral("data/med.csv");
}

QString userReadingNamesPath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("usermed.csv");
}

QStringList builtinReadingNames(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines) {
        // section(';', 0, 0) returns the whole line when it has no ";", so a line holding just a
        // name counts too.
        const QString name = line.section(QLatin1Char(';'), 0, 0).trimmed();
        if (!name.isEmpty())
            out.append(name);
    }
    return out;
}

QStringList userReadingNames(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines)
        if (const QString name = line.trimmed(); !name.isEmpty())
            out.append(name);
    return out;
}

QStringList userReadingLines(const QStringList& names)
{
    QStringList out;
    for (const QString& name : names)
        if (const QString kept = storableField(name).trimmed(); !kept.isEmpty())
            out.append(kept);
    return out;
}

bool writeUserReadingNames(const QString& dataFolder, const QStringList& names, QString* error)
{
    return writeTextFile(userReadingNamesPath(dataFolder), userReadingLines(names), error);
}

QStringList readingSuggestions(const QStringList& builtin, const QStringList& user)
{
    QStringList out;
    QSet<QString> seen;
    // Built-in names come first, so a user name equal to one of them keeps the built-in place.
    // Matching is exact and case-sensitive, so "Pulse" and "pulse" both stay.
    for (const QStringList* list : {&builtin, &user})
        for (const QString& name : *list)
            if (!seen.contains(name)) {
                seen.insert(name);
                out.append(name);
            }
    return out;
}

QString deleteReadingQuestion(const QString& name)
{
    return QStringLiteral("Удалить \"") + name + QStringLiteral("\"?");
}

} // namespace kk
