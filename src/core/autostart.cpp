#include "core/autostart.h"

#include "core/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

const QString kDesktopFileName = QStringLiteral("ru.mavo_kk.kalkulyator.desktop");

} // namespace

QString installedDesktopEntry(const QString& programPath)
{
    const QString besideInstall =
        QFileInfo(programPath).absolutePath() + QStringLiteral("/../share/applications/") + kDesktopFileName;
    if (QFileInfo(besideInstall).isFile())
        return QDir::cleanPath(besideInstall);
    return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, kDesktopFileName);
}

QStringList autostartLines(const QString& exec, const QStringList& installedEntry)
{
    const QString autostartKey = QStringLiteral("X-GNOME-Autostart-enabled=true");
    QStringList lines;
    bool inMainGroup = false;
    for (const QString& line : installedEntry) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('['))) {
            inMainGroup = t == QLatin1String("[Desktop Entry]");
            if (inMainGroup && lines.isEmpty())
                lines.append(t);
            continue;
        }
        if (!inMainGroup)
            continue;
        // The program is started by its path; what checks or replaces that goes.
        if (t.startsWith(QLatin1String("Exec=")) || t.startsWith(QLatin1String("TryExec=")) ||
            t.startsWith(QLatin1String("DBusActivatable=")) || t.startsWith(QLatin1String("Actions=")) ||
            t.startsWith(QLatin1String("X-GNOME-Autostart-enabled=")))
            continue;
        lines.append(line);
    }
    if (lines.isEmpty())
        return {QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Application"),
                QStringLiteral("Name=Калькулятор калорий Маво"), QStringLiteral("Exec=") + exec,
                autostartKey};
    while (lines.size() > 1 && lines.last().trimmed().isEmpty())
        lines.removeLast();
    lines.append(QStringLiteral("Exec=") + exec);
    lines.append(autostartKey);
    return lines;
}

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
    const QString installed = installedDesktopEntry(programPath);
    const QStringList entry = installed.isEmpty() ? QStringList() : TryToLoadFile(installed);
    return writeTextFile(file, autostartLines(exec, entry), error, {false, false});
}

} // namespace kk
