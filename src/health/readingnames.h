#pragma once

#include <QString>
#include <QStringList>

namespace kk {

// The names the readings' name field suggests: the list shipped beside the program
// ("data/med.csv", the first ";"-field of each line) and the user's own list ("usermed.csv"
// of the data folder, one name a line, shared by all profiles).
QString builtinReadingNamesPath(const QString& programFolder);
QString userReadingNamesPath(const QString& dataFolder);

// The first field of every line, trimmed; lines without a name give none.
QStringList builtinReadingNames(const QStringList& lines);
// Every line that is not blank, trimmed.
QStringList userReadingNames(const QStringList& lines);
// The lines of "usermed.csv": the names that are not blank, trimmed, with a ";" or a line
// break turned into what a stored field keeps.
QStringList userReadingLines(const QStringList& names);
// Writes "usermed.csv" through the safe writer (UTF-8 with byte-order mark).
bool writeUserReadingNames(const QString& dataFolder, const QStringList& names, QString* error = nullptr);

// The built-in names, then the user's, each once, in that order.
QStringList readingSuggestions(const QStringList& builtin, const QStringList& user);

// "Удалить "<name>"?", the question before a reading or a name is removed.
QString deleteReadingQuestion(const QString& name);

} // namespace kk
