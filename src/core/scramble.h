#pragma once

#include <QByteArray>
#include <QStringList>

// Built-in bases are stored as Windows-1251 text in a light scrambling: the text starts
// with a three-byte record separator and every record follows one.
namespace kk {

QStringList unscrambleBase(const QByteArray& resource);
// Inverse of unscrambleBase for the build. Fails (empty result, `error` set) on an empty
// line, a character Windows-1251 lacks, or when no separator keeps the records apart.
QByteArray scrambleBase(const QStringList& lines, QString* error = nullptr);

} // namespace kk
