#include "core/autostart.h"

#include "core/files.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace kk {

namespace {

// Exec values quote arguments with double quotes; a quote or backslash inside is escaped.
QString quoted(QString s)
{
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString execLine(const QString& path)
{
    const QStringList lines = TryToLoadFile(path);
    for (const QString& l : lines)
        if (l.startsWith(QLatin1String("Exec=")))
            return l.mid(5);
    return {};
}

} // namespace

QString autostartFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/MavoNutr.desktop");
}

AutostartState readAutostart(const QString& programPath, const QString& profile)
{
    AutostartState st;
    st.command = execLine(autostartFile());
    st.enabled = !st.command.isEmpty() && st.command.contains(programPath);
    st.withProfile = st.enabled && !profile.isEmpty() && st.command.toLower().contains(profile.toLower());
    return st;
}

bool writeAutostart(const QString& programPath, bool enabled, bool withProfile, const QString& profile,
                    QString* error)
{
    const QString file = autostartFile();
    if (!enabled) {
        if (QFile::exists(file) && !QFile::remove(file)) {
            if (error)
                *error = QStringLiteral("не удалось удалить \"%1\"").arg(file);
            return false;
        }
        return true;
    }
    QString exec = quoted(programPath);
    if (withProfile && !profile.isEmpty())
        exec += QLatin1Char(' ') + quoted(profile);
    const QStringList lines = {QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Application"),
                               QStringLiteral("Name=Калькулятор калорий Маво"),
                               QStringLiteral("Exec=") + exec,
                               QStringLiteral("X-GNOME-Autostart-enabled=true")};
    return writeTextFile(file, lines, error, {false, false});
}

} // namespace kk
