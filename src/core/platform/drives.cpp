/*
 * Tells what kind of drive holds a path on Linux, and which mount point holds it. SystemDriveProbe
 * reads the mounted file system through QStorageInfo, reads the block device's sysfs "removable"
 * flag through deviceIsRemovable, and passes both to classifyDrive. dataFolderOffRemovableDrive
 * asks any DriveProbe, so a test can pass its own probe instead of the one from
 * makeSystemDriveProbe.
 */
#include "core/platform/drives.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace kk {

DriveType classifyDrive(const QString& fs, bool removable)
{
    // The type is lower-cased first, and it is checked before the removable flag, so a removable
    // disc with "iso9660" still reports Optical.
    const QString t = fs.toLower();
    if (t == QLatin1String("iso9660") || t == QLatin1String("udf"))
        return DriveType::Optical;
    if (t == QLatin1String("ramfs"))
        return DriveType::RamDisk;
    // startsWith also accepts longer types that begin with "fuse.sshfs".
    if (t == QLatin1String("nfs") || t == QLatin1String("nfs4") || t == QLatin1String("cifs") ||
        t == QLatin1String("smb3") || t == QLatin1String("smbfs") ||
        t.startsWith(QLatin1String("fuse.sshfs")) || t == QLatin1String("sshfs"))
        return DriveType::Network;
    // The flag decides only for other file systems, e.g. ("vfat", true) gives Removable and
    // ("ext4", false) gives Fixed.
    return removable ? DriveType::Removable : DriveType::Fixed;
}

namespace {

// /dev/sdb1 -> /sys/block/sdb/removable; partitions are found through /sys/class/block.
bool deviceIsRemovable(const QByteArray& device)
{
    const QString dev = QString::fromLocal8Bit(device);
    // Only /dev nodes have a sysfs entry; a network share's device text falls through as not
    // removable.
    if (!dev.startsWith(QLatin1String("/dev/")))
        return false;
    // "/dev/sdb1" becomes "sdb1".
    const QString name = dev.mid(5);
    QFileInfo cls(QStringLiteral("/sys/class/block/") + name);
    // The entry under /sys/class/block is resolved to the device's real folder; the path is empty
    // when there is no such entry.
    QString blockDir = cls.canonicalFilePath();
    if (blockDir.isEmpty())
        return false;
    // A partition's folder has a "partition" file; its disk is the parent folder.
    if (QFile::exists(blockDir + QStringLiteral("/partition")))
        blockDir = QFileInfo(blockDir).absolutePath();
    QFile f(blockDir + QStringLiteral("/removable"));
    // An unreadable flag counts as not removable.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.readAll().trimmed() == "1";
}

class SystemDriveProbe final : public DriveProbe {
public:
    DriveType driveType(const QString& path) const override
    {
        const QStorageInfo info(path);
        // When the path's mount cannot be resolved, it counts as Fixed, so no removable-drive
        // warning follows.
        if (!info.isValid())
            return DriveType::Fixed;
        return classifyDrive(QString::fromLatin1(info.fileSystemType()), deviceIsRemovable(info.device()));
    }

    QString rootOf(const QString& path) const override
    {
        // A folder not made yet lies on the drive of its nearest existing parent.
        QFileInfo at(path);
        // Climbs to the nearest existing parent; the absolutePath check stops at "/". For example,
        // "/media/usb/kk/a/b" with only "/media/usb/kk" existing takes two steps.
        while (!at.exists() && !at.isRoot() && at.absolutePath() != at.absoluteFilePath())
            at = QFileInfo(at.absolutePath());
        const QStorageInfo info(at.absoluteFilePath());
        return info.isValid() ? info.rootPath() : QString();
    }
};

} // namespace

bool dataFolderOffRemovableDrive(const DriveProbe& drives, const QString& programFolder,
                                 const QString& dataFolder)
{
    // There is no warning without both folders, or when the program's drive is anything but
    // removable.
    if (programFolder.isEmpty() || dataFolder.isEmpty() ||
        drives.driveType(programFolder) != DriveType::Removable)
        return false;
    // Mount points are compared as text; two empty roots compare equal and give no warning.
    return drives.rootOf(programFolder) != drives.rootOf(dataFolder);
}

std::unique_ptr<DriveProbe> makeSystemDriveProbe()
{
    return std::make_unique<SystemDriveProbe>();
}

} // namespace kk
