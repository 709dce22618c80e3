#include "core/skins.h"

#include <QDir>
#include <QFile>

namespace kk {

QStringList listSkins(const QString& programFolder)
{
    QStringList names;
    const QDir dir(programFolder + QStringLiteral("skins"));
    for (const QString& file : dir.entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name))
        names.append(file.left(file.size() - 4));
    return names;
}

std::optional<QString> readSkin(const QString& programFolder, const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return std::nullopt;
    QFile file(programFolder + QStringLiteral("skins/") + name + QStringLiteral(".qss"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

} // namespace kk
