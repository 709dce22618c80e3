#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kk {

class DriveProbe;
class MachineStore;
class Prompts;

inline const QString kBadDriveMessage =
    QStringLiteral("Ошибка! Установите программу на компьютер, съемный жесткий диск или флеш карту.");

// Folders are kept with "/" separators and a trailing "/".
QString withSlash(QString folder);

// The program lies where the user may not write: under /usr or /opt, or a folder that is
// not writable (the "Program Files" of the Windows copies); or its files were installed
// into "<prefix>/share/mavo-kk".
bool isInstalledProgramFolder(const QString& programFolder);

// The folder of the files shipped with the program (skins/, data/): beside the binary in
// the build tree and in a portable copy, else `installedRelative` (e.g. "../share/mavo-kk")
// from the binary's folder when an installed copy keeps them there. With a trailing "/".
QString shippedFilesFolder(const QString& binaryFolder, const QString& installedRelative);

// The data folder named on the command line for one run: made absolute against
// `currentFolder`, created with its "data" sub-folder. Nothing is written to the machine
// store. nullopt with `error` when it cannot be created.
std::optional<QString> portableDataFolder(const QString& path, const QString& currentFolder,
                                          QString* error = nullptr);

struct DataFolderContext {
    QString programFolder; // with trailing "/"
    QString appDataFolder; // per-user application data, with trailing "/"
    MachineStore& store;
    const DriveProbe& drives;
    Prompts& prompts;
};

// The data folder resolveDataFolder settles on, found without creating it or changing the
// store; nullopt on an optical, RAM or network drive.
std::optional<QString> findDataFolder(const DataFolderContext& ctx);

// Finds the data folder at start; nullopt when the program runs from an optical,
// RAM or network drive (the message is shown and the process must end).
std::optional<QString> resolveDataFolder(DataFolderContext& ctx);

// Both end in the common tail: "/" appended, "userdata" written unless the program runs
// from a removable drive, the folder and its "data" sub-folder created.
// restoreDefaultDataFolder asks first and gives nullopt on Cancel.
std::optional<QString> restoreDefaultDataFolder(DataFolderContext& ctx);
QString chooseDataFolder(DataFolderContext& ctx, const QString& path);

bool isReservedProfileName(const QString& name);
// A character that may not be typed into a profile name.
bool isForbiddenProfileChar(QChar c);
QStringList listProfiles(const QString& dataFolder);

// Why `name` (already trimmed) cannot be a profile's folder name; none when it can.
std::optional<QString> profileNameProblem(const QString& name);

enum class CreateProfileResult { Cancelled, Created, FolderFailed };
// Asks whether to create the profile, creates its folder and the shared "data" folder.
CreateProfileResult createProfile(const QString& dataFolder, const QString& name, Prompts& prompts);

// The question before a profile is deleted.
bool confirmDeleteProfile(const QString& name, Prompts& prompts);
// Removes the name from `profiles`, writes "data/profile.ini" and deletes the folder.
// Returns false when a step failed (failures are shown).
bool deleteProfile(const QString& dataFolder, const QString& name, QStringList& profiles, Prompts& prompts);

// The message that a profile file could not be written.
QString writeFailureText(const QString& path, const QString& reason);
// Shows that message.
void reportWriteFailure(Prompts& prompts, const QString& path, const QString& reason);

} // namespace kk
