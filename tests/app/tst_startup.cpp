// The command line, the shipped files of a built or installed copy, the portable data
// folder and the autostart entry made from the installed menu entry.
#include "app/commandline.h"
#include "core/autostart.h"
#include "core/datafolder.h"
#include "core/files.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace kk;
using namespace kk::test;

// QTest::addColumn and QFETCH need the enum registered as a metatype before it can be a column of
// the command-line table below.
Q_DECLARE_METATYPE(kk::CommandLine::Action)

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parsesTheCommandLine_data();
    void parsesTheCommandLine();
    void findsShippedFiles_data();
    void findsShippedFiles();
    void installedCopyKeepsProfilesInTheUserFolder_data();
    void installedCopyKeepsProfilesInTheUserFolder();
    void portableDataFolderIsCreated();
    void portableDataFolderThatCannotBeMadeIsRefused();
    void autostartCopiesTheInstalledEntry();
    void autostartLinesFromEntry_data();
    void autostartLinesFromEntry();
};

// Each row gives the arguments after the program name, the expected action, and three strings. The
// profile and the data folder are checked only for Run rows; the error part is checked only for
// Error rows.
void TestStartup::parsesTheCommandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<QString>("errorPart");
    using A = CommandLine::Action;
    const QString none;
    // No arguments at all still means Run, with an empty profile and an empty data folder.
    QTest::newRow("nothing") << QStringList{} << A::Run << none << none << none;
    QTest::newRow("profile") << QStringList{QStringLiteral("Анна Мария")} << A::Run
                             << QStringLiteral("Анна Мария") << none << none;
    QTest::newRow("data dir and profile")
        << QStringList{QStringLiteral("--data-dir"), QStringLiteral("/tmp/p"), QStringLiteral("Оля")}
        << A::Run << QStringLiteral("Оля") << QStringLiteral("/tmp/p") << none;
    // The value joined by "=" is kept exactly as written: the relative path is not made absolute
    // here.
    QTest::newRow("data dir with =") << QStringList{QStringLiteral("--data-dir=rel/p")} << A::Run << none
                                     << QStringLiteral("rel/p") << none;
    // "-platform" takes "offscreen" as its value, so "Оля" is the only free argument left and
    // becomes the profile.
    QTest::newRow("qt option left to qt")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("Оля")}
        << A::Run << QStringLiteral("Оля") << none << none;
    // After "--" a leading minus no longer marks an option, so "-минус" is taken as the profile
    // name.
    QTest::newRow("profile after --") << QStringList{QStringLiteral("--"), QStringLiteral("-минус")} << A::Run
                                      << QStringLiteral("-минус") << none << none;
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << A::Help << none << none << none;
    QTest::newRow("short help") << QStringList{QStringLiteral("-h")} << A::Help << none << none << none;
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << A::Version << none << none
                             << none;
    // Help is chosen even though a profile comes before it, so the order of the arguments does not
    // matter.
    QTest::newRow("help wins over a profile")
        << QStringList{QStringLiteral("Оля"), QStringLiteral("--help")} << A::Help << none << none << none;
    // The unknown option is named in the error inside «» and without its dashes.
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--frob")} << A::Error << none << none
                                    << QStringLiteral("«frob»");
    // "--data-dir" as the last argument has no folder to take, and the error names the option.
    QTest::newRow("data dir without folder") << QStringList{QStringLiteral("--data-dir")} << A::Error << none
                                             << none << QStringLiteral("data-dir");
    // An empty value after "=" is an error even though a valid profile follows it.
    QTest::newRow("empty data dir") << QStringList{QStringLiteral("--data-dir="), QStringLiteral("Оля")}
                                    << A::Error << none << none << QStringLiteral("--data-dir");
    // Only one profile may be given; the error names the second one.
    QTest::newRow("two profiles") << QStringList{QStringLiteral("Анна"), QStringLiteral("Мария")} << A::Error
                                  << none << none << QStringLiteral("Мария");
}

void TestStartup::parsesTheCommandLine()
{
    QFETCH(QStringList, args);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, profile);
    QFETCH(QString, dataDir);
    QFETCH(QString, errorPart);
    // parseCommandLine expects the program name first, as in argv, so it is put in front of the
    // row's arguments.
    const CommandLine cl = parseCommandLine(QStringList{QStringLiteral("mavo-kk")} + args);
    QCOMPARE(cl.action, action);
    // For Help, Version and Error the profile and data folder carry no meaning, so they are not
    // compared.
    if (action == CommandLine::Action::Run) {
        QCOMPARE(cl.profile, profile);
        QCOMPARE(cl.dataDir, dataDir);
    }
    // An Error result must carry text that contains the row's error part; every other action must
    // leave the error empty.
    if (action == CommandLine::Action::Error)
        QVERIFY2(cl.error.contains(errorPart), qPrintable(cl.error));
    else
        QVERIFY(cl.error.isEmpty());
}

// Each row lists the folders to make under a fresh root and the folder shippedFilesFolder must
// pick, given "bin" and the installed place "../share/mavo-kk" relative to it.
void TestStartup::findsShippedFiles_data()
{
    QTest::addColumn<QStringList>("folders"); // made under the temporary root
    QTest::addColumn<QString>("expected");    // relative to the root
    // Skins beside the binary win even though the installed place holds skins as well.
    QTest::newRow("build tree: skins beside the binary")
        << QStringList{QStringLiteral("bin/skins"), QStringLiteral("share/mavo-kk/skins")}
        << QStringLiteral("bin/");
    // A "data" folder alone beside the binary is enough to choose the binary's folder.
    QTest::newRow("portable copy: only data beside the binary")
        << QStringList{QStringLiteral("bin/data")} << QStringLiteral("bin/");
    QTest::newRow("installed") << QStringList{QStringLiteral("bin"), QStringLiteral("share/mavo-kk/skins"),
                                              QStringLiteral("share/mavo-kk/data")}
                               << QStringLiteral("share/mavo-kk/");
    // A "data" folder alone in the installed place is enough to choose that place.
    QTest::newRow("installed without skins")
        << QStringList{QStringLiteral("bin"), QStringLiteral("share/mavo-kk/data")}
        << QStringLiteral("share/mavo-kk/");
    // An empty installed folder counts as nothing, so the result falls back to the binary's
    // folder.
    QTest::newRow("nothing anywhere: the binary's folder")
        << QStringList{QStringLiteral("bin"), QStringLiteral("share/mavo-kk")} << QStringLiteral("bin/");
}

void TestStartup::findsShippedFiles()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);
    // A new root for each row, so folders made by one row cannot affect the next.
    TempData root;
    for (const QString& f : folders)
        QVERIFY(QDir().mkpath(root.path(f)));
    // Every expected value ends in "/", so the result must also end with a separator.
    QCOMPARE(shippedFilesFolder(root.path(QStringLiteral("bin")), QStringLiteral("../share/mavo-kk")),
             root.path(expected));
    // Without an installed place only the binary's folder is left.
    QCOMPARE(shippedFilesFolder(root.path(QStringLiteral("bin")), QString()),
             root.path(QStringLiteral("bin/")));
}

// The program folder of each row is given relative to the root and ends in "/"; the expected data
// folder is also relative to the root.
void TestStartup::installedCopyKeepsProfilesInTheUserFolder_data()
{
    QTest::addColumn<QString>("program"); // the shipped-files folder, under the temporary root
    QTest::addColumn<QString>("expected");
    QTest::newRow("installed under a user prefix")
        << QStringLiteral("prefix/share/mavo-kk/") << QStringLiteral("appdata/Mavo-Soft/nk/");
    QTest::newRow("portable copy") << QStringLiteral("stick/kk/") << QStringLiteral("stick/kk/nk/");
}

// A copy installed into a writable prefix is still an installed copy: its profiles go to
// the per-user folder, not into the installed files.
void TestStartup::installedCopyKeepsProfilesInTheUserFolder()
{
    QFETCH(QString, program);
    QFETCH(QString, expected);
    TempData root;
    // Both rows get a skins folder, so they differ only in where the program folder sits.
    QVERIFY(QDir().mkpath(root.path(program + QStringLiteral("skins"))));
    FakeStore store;
    FakeDrives drives;
    FakePrompts prompts;
    // The context carries the program folder, the per-user app-data folder and the store, drive
    // and prompt objects that resolveDataFolder consults.
    DataFolderContext ctx{root.path(program), root.path(QStringLiteral("appdata/")), store, drives, prompts};
    // resolveDataFolder returns an empty optional on failure; here it must succeed, end in "/",
    // and leave the folder made on disk.
    const auto data = resolveDataFolder(ctx);
    QVERIFY(data);
    QCOMPARE(*data, root.path(expected));
    QVERIFY(QFileInfo(*data).isDir());
}

// portableDataFolder resolves its path against the folder given second and reports failures
// through the error string.
void TestStartup::portableDataFolderIsCreated()
{
    TempData root;
    QString error;
    // Relative to the current folder; the shared "data" folder is made as well.
    const auto relative = portableDataFolder(QStringLiteral("stick/profiles"), root.folder(), &error);
    QVERIFY2(relative.has_value(), qPrintable(error));
    // The relative "stick/profiles" becomes an absolute path under the root, with a trailing
    // separator.
    QCOMPARE(*relative, root.path(QStringLiteral("stick/profiles/")));
    QVERIFY(QFileInfo(root.path(QStringLiteral("stick/profiles/data"))).isDir());

    // An absolute path ignores the current folder ("/nowhere" is never touched), and its "."
    // segment is removed.
    const auto absolute =
        portableDataFolder(root.path(QStringLiteral("abs/./p")), QStringLiteral("/nowhere"), &error);
    QVERIFY2(absolute.has_value(), qPrintable(error));
    QCOMPARE(*absolute, root.path(QStringLiteral("abs/p/")));
}

void TestStartup::portableDataFolderThatCannotBeMadeIsRefused()
{
    TempData root;
    // A plain file named "file" makes "file/p" impossible to create as a folder.
    root.put(QStringLiteral("file"), "not a folder");
    QString error;
    // The failure returns an empty optional, and the error names the path that could not be made.
    QVERIFY(!portableDataFolder(root.path(QStringLiteral("file/p")), root.folder(), &error));
    QVERIFY2(error.contains(QStringLiteral("file/p")), qPrintable(error));
    // A path of blanks only is refused too, with some error text.
    QVERIFY(!portableDataFolder(QStringLiteral("  "), root.folder(), &error));
    QVERIFY(!error.isEmpty());
}

// The binary lies in usr/bin, and its menu entry lies in usr/share/applications under the same
// root.
void TestStartup::autostartCopiesTheInstalledEntry()
{
    TempData root;
    const QString program = root.path(QStringLiteral("usr/bin/mavo-kk"));
    root.put(QStringLiteral("usr/bin/mavo-kk"), "#!/bin/sh\n");
    root.put(QStringLiteral("usr/share/applications/ru.mavo_kk.kalkulyator.desktop"),
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Calorie Calculator\n"
             "Name[ru]=Калькулятор калорий Маво\n"
             "Exec=mavo-kk\n"
             "TryExec=mavo-kk\n"
             "Icon=ru.mavo_kk.kalkulyator\n"
             "Actions=new;\n"
             "\n"
             "[Desktop Action new]\n"
             "Name=New\n"
             "Exec=mavo-kk --new\n");
    // cleanPath is applied before comparing, so a returned path that goes through "bin/.." still
    // matches.
    QCOMPARE(QDir::cleanPath(installedDesktopEntry(program)),
             root.path(QStringLiteral("usr/share/applications/ru.mavo_kk.kalkulyator.desktop")));

    // The written entry keeps Type, both names and Icon from the installed entry. It drops Exec,
    // TryExec, Actions and the action group, then adds its own Exec and the autostart key.
    QVERIFY(writeAutostart(program, true, true, QStringLiteral("Оля")));
    // Both the program path and the profile are quoted, so paths and names with spaces stay single
    // arguments.
    const QString exec = QLatin1Char('"') + program + QStringLiteral("\" \"Оля\"");
    QCOMPARE(TryToLoadFile(autostartFile()),
             (QStringList{QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Application"),
                          QStringLiteral("Name=Calorie Calculator"),
                          QStringLiteral("Name[ru]=Калькулятор калорий Маво"),
                          QStringLiteral("Icon=ru.mavo_kk.kalkulyator"), QStringLiteral("Exec=") + exec,
                          QStringLiteral("X-GNOME-Autostart-enabled=true")}));
    // The profile window reads it back as before.
    const AutostartState st = readAutostart(program, QStringLiteral("оля"));
    // The profile is asked for in lower case ("оля") and is still reported as the one in the
    // entry.
    QVERIFY(st.enabled);
    QVERIFY(st.withProfile);
    QCOMPARE(st.command, exec);
    // Switching autostart off removes the file instead of leaving a disabled entry.
    QVERIFY(writeAutostart(program, false, false, QString()));
    QVERIFY(!QFileInfo::exists(autostartFile()));
}

// autostartLines builds the entry from the installed lines; the test adds the expected Exec and
// autostart lines to every head it lists.
void TestStartup::autostartLinesFromEntry_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("expected"); // before the Exec line and the autostart key
    // The fallback used whenever the installed entry gives nothing usable: header, type and the
    // program's Russian name.
    const QStringList minimal{QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Application"),
                              QStringLiteral("Name=Калькулятор калорий Маво")};
    // No installed entry at all gives the fallback.
    QTest::newRow("no installed entry") << QStringList{} << minimal;
    // Type and Name outside a [Desktop Entry] group are not used, so the fallback is written.
    QTest::newRow("main group missing")
        << QStringList{QStringLiteral("[Other]"), QStringLiteral("Type=Application"),
                       QStringLiteral("Name=y")}
        << minimal;
    // A main group without Name is discarded as a whole; its Type line does not survive into the
    // result.
    QTest::newRow("no name") << QStringList{QStringLiteral("[Desktop Entry]"),
                                            QStringLiteral("Type=Application")}
                             << minimal;
    // The comment and the blank line are dropped. Exec and TryExec are removed even with spaces
    // around "=". The action group's Exec is ignored. A repeated main group adds its Icon after
    // the earlier keys.
    QTest::newRow("spaces around =, comments, a repeated group")
        << QStringList{QStringLiteral("# made by hand"),     QStringLiteral("[Desktop Entry]"),
                       QStringLiteral("Type=Application"),   QStringLiteral("Exec = other-program"),
                       QStringLiteral("Name=Калькулятор"),   QStringLiteral(""),
                       QStringLiteral("[Desktop Action a]"), QStringLiteral("Exec=x"),
                       QStringLiteral("[Desktop Entry]"),    QStringLiteral("Icon=i"),
                       QStringLiteral("TryExec =mavo-kk")}
        << QStringList{QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Application"),
                       QStringLiteral("Name=Калькулятор"), QStringLiteral("Icon=i")};
}

void TestStartup::autostartLinesFromEntry()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, expected);
    // The command is passed already quoted and must appear after "Exec=" unchanged.
    const QString exec = QStringLiteral("\"/home/u/kk/mavo-kk\"");
    const QStringList tail{QStringLiteral("Exec=") + exec, QStringLiteral("X-GNOME-Autostart-enabled=true")};
    QCOMPARE(autostartLines(exec, installed), expected + tail);
}

KK_TEST(TestStartup)
#include "tst_startup.moc"
