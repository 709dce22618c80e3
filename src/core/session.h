#pragma once

#include "core/files.h"
#include "core/profilesettings.h"

#include <QString>

#include <QStringList>

#include <optional>

namespace kk {

class Clock;
class MachineStore;
class Prompts;

// The folders, the open profile and its settings, with the services the domain operations
// report through. A plain part of the workspace, which owns it.
struct Session {
    Session(MachineStore& s, Prompts& p, Clock& c) : store(s), prompts(p), clock(c) {}

    MachineStore& store;
    Prompts& prompts;
    Clock& clock;

    QString programFolder; // trailing "/"
    QString dataFolder;    // trailing "/"
    QString appDataFolder; // trailing "/"
    QString profile;       // empty until a log-in
    QString dayPath;       // current day file, empty until a day is opened
    QStringList profiles;

    ProfileSettings settings;
    ColumnWidths widths;
    bool resetColumnWidths = false; // "Сброс ширины столбцов" of the profile window

    QStringList animalFats; // names of "data/fats.ini"

    QString profileFolder() const { return dataFolder + profile + QLatin1Char('/'); }
    QString profileFile(const QString& name) const { return profileFolder() + name; }
    QString dataFile(const QString& relative) const { return dataFolder + relative; }
};

// Reads "settings.ini" and "ColWidths2.ini" of the current profile into the session.
SettingsReadResult readProfileSettings(Session& session);

// Writes the settings files of the open profile; the error text when one failed.
std::optional<QString> saveProfileSettings(Session& session);

// The code page of files that are not UTF-8 (the machine store's "codepage"; Windows-1251
// for both choices where the system code page is UTF-8).
FallbackCodepage fallbackCodepage(const Session& session);

} // namespace kk
