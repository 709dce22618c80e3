#pragma once

#include <QString>

namespace kk {

// The shared page and its table, written in the data folder's "data/" before an upload or
// a local view: the ration, a workout or a program ("data/share.htm", "data/share.csv").
inline QString sharePageName()
{
    return QStringLiteral("share.htm");
}
inline QString shareTableName()
{
    return QStringLiteral("share.csv");
}
// `dataFolder` ends in "/".
inline QString sharePagePath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("data/") + sharePageName();
}
inline QString shareTablePath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("data/") + shareTableName();
}

} // namespace kk
