/*
 * Checks when the program warns that its data folder is not on the removable drive it runs from.
 * Each data row gives the type of the program's drive, the program and data paths, and whether a
 * warning is expected. The test passes these to dataFolderOffRemovableDrive through a FakeDrives
 * whose prefix is the USB mount and whose one other mount is /mnt/other/.
 */
#include "core/platform/drives.h"
#include "support/fakes.h"
#include "support/testregistry.h"

#include <QTest>

using namespace kk;
using namespace kk::test;

class TestDrives : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void removableWarning_data();
    void removableWarning();
};

void TestDrives::removableWarning_data()
{
    QTest::addColumn<DriveType>("programDrive");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("warned");
    const QString usb = QStringLiteral("/media/usb/kk/");
    QTest::newRow("removable, data on another drive")
        << DriveType::Removable << usb << "/home/anna/nk/" << true;
    // Both /mnt/other/ and /media/usb/ begin with "/m", so this row fails if drives are told apart
    // by their leading characters alone.
    QTest::newRow("removable, data on another drive with the same first character")
        << DriveType::Removable << usb << "/mnt/other/nk/" << true;
    QTest::newRow("removable, data on the same drive")
        << DriveType::Removable << usb << "/media/usb/nk/" << false;
    QTest::newRow("fixed drive never warns") << DriveType::Fixed << usb << "/home/anna/nk/" << false;
    QTest::newRow("network drive never warns") << DriveType::Network << usb << "/home/anna/nk/" << false;
    QTest::newRow("no data folder yet") << DriveType::Removable << usb << "" << false;
}

void TestDrives::removableWarning()
{
    QFETCH(DriveType, programDrive);
    QFETCH(QString, program);
    QFETCH(QString, data);
    QFETCH(bool, warned);
    FakeDrives drives;
    drives.prefix = QStringLiteral("/media/usb/");
    drives.type = programDrive;
    drives.mounts = {QStringLiteral("/mnt/other/")};
    QCOMPARE(dataFolderOffRemovableDrive(drives, program, data), warned);
}

KK_TEST(TestDrives)
#include "tst_drives.moc"
