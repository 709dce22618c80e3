#pragma once

#include <QList>
#include <QString>

namespace kk {

// One problem a profile check found in a stored file.
struct ProfileFinding {
    QString file;    // path relative to the data folder, "/" separators, e.g. "Иван/2026_12_01.txt"
    int line = 0;    // 1-based line of the problem; 0 when it concerns the whole file
    QString problem; // one line in Russian: what is wrong and what the program would do
    bool operator==(const ProfileFinding&) const = default;
};

// Reads every file of `profile` in `dataFolder` (trailing "/" or not) with the program's own
// readers, changing nothing on disk (no set-aside files, no backups, no timestamps). Lists
// the files that cannot be read, day files with lost sections and the lines a reader would
// drop, sorted by file (Russian order), then line.
QList<ProfileFinding> checkProfile(const QString& dataFolder, const QString& profile);
// Every profile of the data folder (listProfiles) plus the shared files the profiles use:
// the user base, the corrections of built-in products, the user activities and exercises,
// the measures and portions, the prices, the reading names, recipes and shared templates.
QList<ProfileFinding> checkDataFolder(const QString& dataFolder);

} // namespace kk
