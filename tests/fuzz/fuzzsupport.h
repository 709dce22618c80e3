#pragma once

#include "foods/baseloader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace kk::fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A folder of this process (trailing "/") for the files a reader opens.
QString folder();
// Writes the bytes to `relative` in folder(), creating parent folders.
void put(const QString& relative, const QByteArray& bytes);

// Load options over folder() with small built-in bases: `ru` scrambled as given, en from
// a few fixed lines whose names the base edits of the corpus use.
LoadBaseOptions baseOptions(const QByteArray& ru = QByteArray());

// The program writes a NUL character as a blank and never writes over a file that cannot be
// read (one with a NUL byte, or a damaged UTF-8 one): round trips hold for inputs without a NUL.
inline bool hasNul(const QByteArray& bytes)
{
    return bytes.contains('\0');
}

// Stops the run with a report when a property of the readers does not hold.
void check(bool condition, const char* what);

} // namespace kk::fuzz
