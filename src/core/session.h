#pragma once

#include "core/profilesettings.h"

#include <QString>

#include <functional>
#include <QStringList>

namespace kk {

class Clock;
class MachineStore;
class Prompts;

// Process-wide state shared by the windows and the operations: folders, the open profile
// and its settings. Created once in main and passed by reference.
struct Session {
    Session(MachineStore& s, Prompts& p, Clock& c) : store(s), prompts(p), clock(c) {}

    MachineStore& store;
    Prompts& prompts;
    Clock& clock;

    QString programFolder;   // trailing "/"
    QString dataFolder;      // trailing "/"
    QString appDataFolder;   // trailing "/"
    QString profile;         // empty until a log-in
    QString dayPath;         // current day file, empty until a day is opened
    QStringList profiles;

    ProfileSettings settings;
    ColumnWidths widths;
    bool resetColumnWidths = false;  // "Сброс ширины столбцов" of the profile window

    QStringList productCorrections;  // lines of "data/redact.csv"
    QStringList animalFats;          // names of "data/fats.ini"
    std::function<bool()> saveExtra; // owners of further profile files hook in here

    QString profileFolder() const { return dataFolder + profile + QLatin1Char('/'); }
    QString profileFile(const QString& name) const { return profileFolder() + name; }
    QString dataFile(const QString& relative) const { return dataFolder + relative; }
};

// Reads "settings.ini" and "ColWidths2.ini" of the current profile into the session.
SettingsReadResult readProfileSettings(Session& session);

// Writes the settings files of the open profile; failures are shown through Prompts.
bool saveProfileSettings(Session& session);

// Saves what belongs to the open profile (on close and when a newer copy takes over):
// the settings, the product corrections and whatever `saveExtra` adds (the open day ...).
bool saveOpenProfile(Session& session);

} // namespace kk
