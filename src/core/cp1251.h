#pragma once

#include <QByteArray>
#include <QString>

// Windows-1251 with every byte mapped: the one byte the code page leaves undefined
// (0x98) maps to U+0098 and back, so any byte string survives bytes -> text -> bytes.
// That is how Windows itself converts it, so texts written by Windows copies agree.
namespace kk::cp1251 {

QString decode(const QByteArray& bytes);
// Characters without a Windows-1251 byte become '?'; `ok` (when given) tells whether
// every character had one.
QByteArray encode(const QString& text, bool* ok = nullptr);

} // namespace kk::cp1251
