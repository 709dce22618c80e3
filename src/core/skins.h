#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kk {

// Skins are Qt style sheets "skins/<name>.qss" beside the program.

// Their names without the extension, sorted.
QStringList listSkins(const QString& programFolder);
// The style sheet of `name`; nullopt when the file is missing or unreadable.
std::optional<QString> readSkin(const QString& programFolder, const QString& name);

} // namespace kk
