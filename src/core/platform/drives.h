#pragma once

#include <QString>

#include <memory>

namespace kk {

enum class DriveType { Fixed, Removable, Optical, RamDisk, Network };

// Tells what kind of drive holds a path.
class DriveProbe {
public:
    virtual ~DriveProbe() = default;
    virtual DriveType driveType(const QString& path) const = 0;
    // The mount point (drive root) holding a path.
    virtual QString rootOf(const QString& path) const = 0;
};

// The profile window's warning: the program runs from a removable drive and the data
// folder lies on another drive, so the profiles may be missing on another computer.
bool dataFolderOffRemovableDrive(const DriveProbe& drives, const QString& programFolder,
                                 const QString& dataFolder);

// iso9660/udf = optical; ramfs = RAM disk; nfs, nfs4, cifs, smb3, sshfs = network;
// /sys/block/<disk>/removable = 1 = removable. tmpfs counts as an ordinary drive.
DriveType classifyDrive(const QString& fileSystemType, bool removable);
std::unique_ptr<DriveProbe> makeSystemDriveProbe();

} // namespace kk
