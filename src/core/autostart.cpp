/*
 * Keeps an XDG autostart entry in the user's config folder that starts the program at login.
 * writeAutostart either removes that file or builds it. To build it, installedDesktopEntry finds
 * the installed menu entry and its lines are loaded. autostartLines then keeps the [Desktop Entry]
 * keys that do not control launching and adds a quoted Exec and the GNOME autostart flag.
 * readAutostart only reads back the first Exec line of that same file and matches it against the
 * program path and profile.
 */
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
    // Backslashes are doubled before quotes are escaped, so the backslash added for a quote stays
    // single: /opt/a"b becomes "/opt/a\"b".
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString execLine(const QString& path)
{
    // Takes the first line starting with "Exec=" in any group and returns the rest after it, or
    // empty when no line starts that way.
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
    // For a program in /usr/bin this is /usr/bin/../share/applications/, cleaned to
    // /usr/share/applications/ when the file exists there.
    const QString besideInstall =
        QFileInfo(programPath).absolutePath() + QStringLiteral("/../share/applications/") + kDesktopFileName;
    if (QFileInfo(besideInstall).isFile())
        return QDir::cleanPath(besideInstall);
    return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, kDesktopFileName);
}

QString desktopEntryKey(const QString& line)
{
    // The "=" is found in the untrimmed line, so left(eq) cuts the same text: "  Name[ru] = x"
    // gives "Name[ru]", and "# a=b" gives empty.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    const QString t = line.trimmed();
    if (eq < 0 || t.startsWith(QLatin1Char('#')) || t.startsWith(QLatin1Char('[')))
        return {};
    return line.left(eq).trimmed();
}

QStringList autostartLines(const QString& exec, const QStringList& installedEntry)
{
    const QString autostartKey = QStringLiteral("X-GNOME-Autostart-enabled=true");
    // The program is started by its path; what checks or replaces that is not copied.
    static const QStringList dropped = {QStringLiteral("Exec"), QStringLiteral("TryExec"),
                                        QStringLiteral("DBusActivatable"), QStringLiteral("Actions"),
                                        QStringLiteral("X-GNOME-Autostart-enabled")};
    QStringList lines{QStringLiteral("[Desktop Entry]")};
    // Starts false, so lines before the first group header are never copied; each header resets
    // it, and only [Desktop Entry] turns it on.
    bool inMainGroup = false;
    bool hasType = false;
    bool hasName = false;
    for (const QString& line : installedEntry) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('['))) {
            inMainGroup = t == QLatin1String("[Desktop Entry]");
            continue;
        }
        const QString key = desktopEntryKey(line);
        if (!inMainGroup || key.isEmpty() || dropped.contains(key))
            continue;
        // Keys compare exactly, so a localized "Name[ru]" alone does not count as a Name.
        hasType = hasType || key == QLatin1String("Type");
        hasName = hasName || key == QLatin1String("Name");
        lines.append(line);
    }
    // Without its type and name the copy would be no entry: the minimal one instead.
    if (!hasType || !hasName)
        lines = QStringList{QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Application"),
                            QStringLiteral("Name=Калькулятор калорий Маво")};
    // Exec and the flag come last, and dropping both keys above keeps the copy from holding a
    // second value for either.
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
    // The profile test ignores case and looks anywhere in the command, so profile "Anna" matches a
    // stored "anna".
    st.withProfile = st.enabled && !profile.isEmpty() && st.command.toLower().contains(profile.toLower());
    return st;
}

bool writeAutostart(const QString& programPath, bool enabled, bool withProfile, const QString& profile,
                    QString* error)
{
    const QString file = autostartFile();
    if (!enabled) {
        // Disabling when no file exists succeeds with nothing done.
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
    // With no installed entry the list is empty, so autostartLines falls back to its minimal
    // entry.
    const QStringList entry = installed.isEmpty() ? QStringList() : TryToLoadFile(installed);
    return writeTextFile(file, autostartLines(exec, entry), error, {false, false});
}

} // namespace kk
