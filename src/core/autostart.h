#pragma once

#include <QString>
#include <QStringList>

namespace kk {

// Start with the desktop session: an XDG autostart entry "MavoNutr.desktop" whose Exec
// is the program's path, optionally followed by a profile name in double quotes. It is a
// copy of the installed menu entry (names, icon) when one is found.
struct AutostartState {
    bool enabled = false;     // the entry exists and starts this program
    bool withProfile = false; // it opens `profile`
    QString command;          // the Exec line as stored
};

QString autostartFile(); // ~/.config/autostart/MavoNutr.desktop
// The installed menu entry of the program at `programPath`: "../share/applications/" from
// its folder, else the first in the XDG data folders; empty when there is none.
QString installedDesktopEntry(const QString& programPath);
// The key of a desktop entry line ("Name[ru]" of "Name[ru] = ..."); empty for a comment,
// a group header or a line without "=".
QString desktopEntryKey(const QString& line);
// The lines of the autostart entry: the keys of the [Desktop Entry] group of
// `installedEntry` with `exec` as its Exec, or a minimal entry when that group has no
// Type or Name.
QStringList autostartLines(const QString& exec, const QStringList& installedEntry);
AutostartState readAutostart(const QString& programPath, const QString& profile);
// Writes or removes the entry; returns false with `error` when the file cannot be written.
bool writeAutostart(const QString& programPath, bool enabled, bool withProfile, const QString& profile,
                    QString* error = nullptr);

} // namespace kk
