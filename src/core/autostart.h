#pragma once

#include <QString>

namespace kk {

// Start with the desktop session: an XDG autostart entry "MavoNutr.desktop" whose Exec
// is the program's path, optionally followed by a profile name in double quotes.
struct AutostartState {
    bool enabled = false;     // the entry exists and starts this program
    bool withProfile = false; // it opens `profile`
    QString command;          // the Exec line as stored
};

QString autostartFile(); // ~/.config/autostart/MavoNutr.desktop
AutostartState readAutostart(const QString& programPath, const QString& profile);
// Writes or removes the entry; returns false with `error` when the file cannot be written.
bool writeAutostart(const QString& programPath, bool enabled, bool withProfile, const QString& profile,
                    QString* error = nullptr);

} // namespace kk
