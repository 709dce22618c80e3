/*
 * Tests how the program picks, creates, changes and restores its data folder, and how it lists,
 * creates and deletes profiles inside it. Each case builds a throwaway tree with TempData and
 * passes DataFolderContext fakes for the settings store, drive detection and prompts. The cases
 * then check the returned paths, the folders on disk, the stored "userdata" value and the prompt
 * texts. Prompt answers are queued in FakePrompts::answers before the call that asks.
 */
#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/drives.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace kk;
using namespace kk::test;

// QTest::addColumn and QFETCH need DriveType registered as a metatype before it can travel through
// a data table.
Q_DECLARE_METATYPE(kk::DriveType)

class TestDataFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs each private slot as a test, and a slot named X_data supplies the rows that X
    // runs once per row.
    void driveRules_data();
    void driveRules();
    void classifiesFileSystems_data();
    void classifiesFileSystems();
    void emptyUserDataIsRemoved();
    void chooseAndRestore();
    void reservedNamesAreNotProfiles_data();
    void reservedNamesAreNotProfiles();
    void createProfileAsksFirst();
    void deleteOnlyProfileLeavesEmptyList();
    void deleteRefusesSharedFolders();
};

void TestDataFolder::driveRules_data()
{
    QTest::addColumn<kk::DriveType>("drive");
    QTest::addColumn<bool>("userData");     // a stored "userdata" pointing at an existing folder
    QTest::addColumn<bool>("besideExists"); // "nk/" beside the program
    QTest::addColumn<QString>("expected");  // "beside", "user", "abort"
    QTest::newRow("fixed, userdata wins") << DriveType::Fixed << true << true << "user";
    QTest::newRow("fixed, nk beside") << DriveType::Fixed << false << true << "beside";
    // Neither "userdata" nor nk/ exists, yet the answer is still beside the program, and the isDir
    // check below shows the resolver creates nk/ itself.
    QTest::newRow("fixed, writable program folder") << DriveType::Fixed << false << false << "beside";
    // On a removable drive a stored "userdata" pointing at a real folder is passed over, and nk/
    // is created beside the program.
    QTest::newRow("removable ignores userdata") << DriveType::Removable << true << false << "beside";
    QTest::newRow("optical") << DriveType::Optical << false << true << "abort";
    QTest::newRow("ram disk") << DriveType::RamDisk << false << true << "abort";
    // The network row has both "userdata" and nk/ present and still aborts, so the drive check
    // comes before either of them.
    QTest::newRow("network") << DriveType::Network << true << true << "abort";
}

void TestDataFolder::driveRules()
{
    QFETCH(kk::DriveType, drive);
    QFETCH(bool, userData);
    QFETCH(bool, besideExists);
    QFETCH(QString, expected);

    TempData d;
    const QString program = d.path(QStringLiteral("prog/"));
    QDir().mkpath(program);
    if (besideExists)
        QDir().mkpath(program + QStringLiteral("nk"));
    const QString custom = d.path(QStringLiteral("elsewhere/"));
    QDir().mkpath(custom);

    FakeStore store;
    if (userData)
        store.setValue(QStringLiteral("userdata"), custom);
    FakeDrives drives;
    drives.prefix = program;
    drives.type = drive;
    FakePrompts prompts;
    // Aggregate order matters: program folder, per-user folder, store, drives, prompts.
    DataFolderContext ctx{program, d.path(QStringLiteral("appdata/")), store, drives, prompts};

    const auto data = resolveDataFolder(ctx);
    if (expected == QLatin1String("abort")) {
        QVERIFY(!data);
        // An abort shows exactly one error prompt, and it carries kBadDriveMessage.
        QCOMPARE(prompts.texts(QStringLiteral("error")), QStringList{kBadDriveMessage});
        return;
    }
    QVERIFY(data);
    QCOMPARE(*data, expected == QLatin1String("user") ? custom : program + QStringLiteral("nk/"));
    QVERIFY(QFileInfo(*data).isDir());
    // A successful resolve never prompts.
    QVERIFY(prompts.calls.isEmpty());
}

void TestDataFolder::classifiesFileSystems_data()
{
    QTest::addColumn<QString>("fs");
    QTest::addColumn<bool>("removable");
    QTest::addColumn<kk::DriveType>("expected");
    QTest::newRow("ext4") << "ext4" << false << DriveType::Fixed;
    // tmpfs counts as an ordinary fixed drive, while ramfs below is a RAM disk.
    QTest::newRow("tmpfs is ordinary") << "tmpfs" << false << DriveType::Fixed;
    QTest::newRow("usb vfat") << "vfat" << true << DriveType::Removable;
    QTest::newRow("iso9660") << "iso9660" << false << DriveType::Optical;
    // The file system type outranks the removable flag: udf on a removable device is still
    // Optical.
    QTest::newRow("udf on usb still optical") << "udf" << true << DriveType::Optical;
    QTest::newRow("ramfs") << "ramfs" << false << DriveType::RamDisk;
    QTest::newRow("nfs4") << "nfs4" << false << DriveType::Network;
    QTest::newRow("cifs") << "cifs" << false << DriveType::Network;
    QTest::newRow("smb3") << "smb3" << false << DriveType::Network;
    // A FUSE-mounted sshfs is matched by its full type string and counts as Network.
    QTest::newRow("sshfs") << "fuse.sshfs" << false << DriveType::Network;
}

void TestDataFolder::classifiesFileSystems()
{
    QFETCH(QString, fs);
    QFETCH(bool, removable);
    QFETCH(kk::DriveType, expected);
    QCOMPARE(classifyDrive(fs, removable), expected);
}

void TestDataFolder::emptyUserDataIsRemoved()
{
    TempData d;
    FakeStore store;
    // The value is stored empty rather than left out, which is the case resolution must clean up.
    store.setValue(QStringLiteral("UserData"), QString());
    FakeDrives drives;
    FakePrompts prompts;
    DataFolderContext ctx{d.path(QStringLiteral("p/")), d.path(QStringLiteral("a/")), store, drives, prompts};
    // The program folder is created only after the context copies its path, but before resolving,
    // which needs it on disk.
    QDir().mkpath(ctx.programFolder);
    QVERIFY(resolveDataFolder(ctx));
    QVERIFY(!store.contains(QStringLiteral("userdata")));

    // An installed program (here: a folder the user may not write) keeps data in the
    // per-user folder.
    QVERIFY(isInstalledProgramFolder(QStringLiteral("/usr/lib/mavo")));
    QVERIFY(isInstalledProgramFolder(QStringLiteral("/opt/mavo/bin")));
    // The temporary folder is writable, so it does not count as an installed location.
    QVERIFY(!isInstalledProgramFolder(d.folder()));
}

void TestDataFolder::chooseAndRestore()
{
    TempData d;
    FakeStore store;
    FakeDrives drives;
    FakePrompts prompts;
    const QString program = d.path(QStringLiteral("prog/"));
    QDir().mkpath(program);
    DataFolderContext ctx{program, d.path(QStringLiteral("a/")), store, drives, prompts};

    const QString chosen = chooseDataFolder(ctx, d.path(QStringLiteral("mine")));
    // The chosen path is returned and stored with a trailing slash added, and it gets a "data"
    // subfolder.
    QCOMPARE(chosen, d.path(QStringLiteral("mine/")));
    QVERIFY(QFileInfo(chosen + QStringLiteral("data")).isDir());
    QCOMPARE(store.text(QStringLiteral("userdata")), chosen);

    // A "no" answer leaves the stored choice untouched and yields no folder.
    prompts.answers = {false};
    QVERIFY(!restoreDefaultDataFolder(ctx));
    QCOMPARE(store.text(QStringLiteral("userdata")), chosen);
    // With no queued answer left, the second restore returns the default nk/ beside the program.
    QCOMPARE(restoreDefaultDataFolder(ctx), std::optional<QString>(program + QStringLiteral("nk/")));

    // Running from a removable drive never writes "userdata".
    FakeStore stick;
    // A fresh store is used here so that any "userdata" write made for the removable drive would
    // show up.
    drives.prefix = program;
    drives.type = DriveType::Removable;
    DataFolderContext usb{program, d.path(QStringLiteral("a/")), stick, drives, prompts};
    chooseDataFolder(usb, d.path(QStringLiteral("other")));
    QVERIFY(!stick.contains(QStringLiteral("userdata")));
}

void TestDataFolder::reservedNamesAreNotProfiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("listed");
    // Seven reserved folder names, each used as its own row tag, are never listed as profiles.
    for (const char* r : {"data", "recipes", "porcii", "template", "template2", "med", "training2"})
        QTest::newRow(r) << QString::fromLatin1(r) << false;
    // The reserved check is case-sensitive: "Data" is a normal profile.
    QTest::newRow("Data is a profile") << "Data" << true;
    QTest::newRow("cyrillic") << "Маша" << true;
    QTest::newRow("dotted") << ".hidden" << true;
}

void TestDataFolder::reservedNamesAreNotProfiles()
{
    QFETCH(QString, name);
    QFETCH(bool, listed);
    TempData d;
    QDir().mkpath(d.path(name));
    // A loose file in the root must never appear in the list, whatever the row.
    d.put(QStringLiteral("loose file.txt"), "x");
    QCOMPARE(listProfiles(d.folder()).contains(name), listed);
    QVERIFY(!listProfiles(d.folder()).contains(QStringLiteral("loose file.txt")));
}

void TestDataFolder::createProfileAsksFirst()
{
    TempData d;
    FakePrompts prompts;
    // The first create is answered "no" and the second "yes".
    prompts.answers = {false, true};
    QCOMPARE(createProfile(d.folder(), QStringLiteral("Оля"), prompts), CreateProfileResult::Cancelled);
    QCOMPARE(prompts.lastText(), QStringLiteral("Профиля \"Оля\" не существует, создать?"));
    QVERIFY(!QFileInfo::exists(d.path(QStringLiteral("Оля"))));
    QCOMPARE(createProfile(d.folder(), QStringLiteral("Оля"), prompts), CreateProfileResult::Created);
    QVERIFY(QFileInfo(d.path(QStringLiteral("Оля"))).isDir());
    // Creating the first profile also creates the shared "data" folder in the root.
    QVERIFY(QFileInfo(d.path(QStringLiteral("data"))).isDir());

    // A file already holding the profile's name makes folder creation fail, which reports
    // FolderFailed with an error text.
    d.put(QStringLiteral("Файл"), "x"); // a file where the folder should go
    QCOMPARE(createProfile(d.folder(), QStringLiteral("Файл"), prompts), CreateProfileResult::FolderFailed);
    QCOMPARE(prompts.lastText(),
             QStringLiteral("Не могу создать папку для профиля, возможно не обладаю достаточными правами."));

    // Each of the ten characters in this string must be rejected in a profile name.
    for (const QChar c : QStringLiteral("\"*/:<>?\\`|"))
        QVERIFY(isForbiddenProfileChar(c));
    QVERIFY(!isForbiddenProfileChar(QLatin1Char('-')));
}

void TestDataFolder::deleteOnlyProfileLeavesEmptyList()
{
    TempData d;
    // A nested subfolder checks that deletion removes the profile tree recursively.
    d.put(QStringLiteral("Петя/01.12.2026.txt"), "x");
    d.put(QStringLiteral("Петя/med/01.12.2026.txt"), "y");
    QStringList profiles = listProfiles(d.folder());
    QCOMPARE(profiles, QStringList{QStringLiteral("Петя")});
    FakePrompts prompts;

    prompts.answers = {false};
    // Confirming alone deletes nothing; the "no" answer only checks the question text.
    QVERIFY(!confirmDeleteProfile(QStringLiteral("Петя"), prompts));
    QCOMPARE(prompts.lastText(),
             QStringLiteral(
                 "Вы точно хотите удалить профиль \"Петя\" и все данные без возможности восстановиления?"));
    // deleteProfile also removes the name from the caller's list, leaving it empty here.
    QVERIFY(deleteProfile(d.folder(), QStringLiteral("Петя"), profiles, prompts));
    QVERIFY(profiles.isEmpty());
    QVERIFY(!QFileInfo::exists(d.path(QStringLiteral("Петя"))));
    // After the only profile goes, data/profile.ini holds only these three bytes.
    QCOMPARE(d.bytes(QStringLiteral("data/profile.ini")), QByteArray("\xEF\xBB\xBF"));
}

void TestDataFolder::deleteRefusesSharedFolders()
{
    TempData d;
    d.put(QStringLiteral("data/redact.csv"), "x");
    QStringList profiles;
    FakePrompts prompts;
    // The shared "data" folder, an empty name that would point at the root itself, and a path
    // leaving the root are all refused, and the shared file survives each attempt.
    for (const QString& name : {QStringLiteral("data"), QString(), QStringLiteral("../x")}) {
        QVERIFY(!deleteProfile(d.folder(), name, profiles, prompts));
        QVERIFY(QFileInfo::exists(d.path(QStringLiteral("data/redact.csv"))));
    }
}

KK_TEST(TestDataFolder)
#include "tst_datafolder.moc"
