#pragma once

#include "foods/productbase.h"

#include <QString>

namespace kk {

// The product files of the data folder: the user base "userbase.csv", its copy before each
// write "copy_userbase.csv", and the corrections of built-in products "data/redact.csv"
// (one line per product: name, the five values and the additional column, each with ";").
QString userBasePath(const QString& dataFolder);
QString userBaseCopyPath(const QString& dataFolder);
QString baseEditsPath(const QString& dataFolder);
// Writes the correction lines (also an empty list), making "data/" when it is missing.
bool writeBaseEdits(const QString& dataFolder, const QStringList& lines, QString* error = nullptr);

// The "userbase.csv" line of a user-table row: columns 0-5 and 8-13, each followed by ";".
// A ";" or a line break typed into a cell would split the record, so ";" is written as ","
// and a line break as a blank.
QString userBaseLine(const TextGrid& userTable, int row);

// Writes the user table to "userbase.csv" (UTF-8 with byte-order mark), one line per row
// with a name, after copying the previous file to "copy_userbase.csv". The user lines
// become the written lines and the recipe moves of the renames are kept. When the copy
// cannot be made, nothing is written.
bool saveUserBase(ProductBase& base, const QString& dataFolder, QString* error = nullptr);

} // namespace kk
