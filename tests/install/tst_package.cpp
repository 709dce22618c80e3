// The Debian package of this build, unpacked into a temporary root: what it holds, what it
// declares, whether its menu entries validate, and whether the unpacked program starts and
// finds its shipped files.
#include "support/testregistry.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Reverse-domain id that names the desktop entry, the metainfo file and every icon file checked
// below.
const QString kAppId = QStringLiteral("ru.mavo_kk.kalkulyator");

// exitCode stays -1 when the tool fails to start or ends abnormally, so a check for 0 fails and
// prints what was captured.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a tool to its end; a tool that is missing or crashes gives exit code -1.
Run runTool(const QString& program, const QStringList& args, const QProcessEnvironment& env = {})
{
    QProcess p;
    // With no environment passed, the child inherits the test's own. Callers pass one only to
    // change it.
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    // If the tool does not start within 10 s, only err is filled, with the reason.
    if (!p.waitForStarted(10000)) {
        r.err = program + QStringLiteral(" did not start: ") + p.errorString();
        return r;
    }
    // Waits up to 240 seconds. The wait's result is not checked; the exit status below decides the
    // code.
    p.waitForFinished(240000);
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    // A crash leaves exitCode at -1, whatever code the process may have set.
    if (p.exitStatus() == QProcess::NormalExit)
        r.exitCode = p.exitCode();
    return r;
}

} // namespace

// QtTest runs initTestCase before every other slot. It builds and unpacks the single package whose
// files, control data and program all the later slots examine through root() and m_deb.
class TestPackage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void holdsTheProgramFiles_data();
    void holdsTheProgramFiles();
    void iconsHaveTheirSizes();
    void holdsNothingElse();
    void declaresItsDependencies();
    void entriesValidate();
    void entriesNameWhatIsInstalled();
    void unpackedProgramAnswersWithoutDisplay();
    void unpackedProgramFindsItsShippedFiles();

private:
    // Paths inside the unpacked tree under m_work/root. An empty argument gives the root itself,
    // ending in a slash.
    QString root(const QString& relative = {}) const
    {
        return m_work.path() + QStringLiteral("/root/") + relative;
    }
    QString program() const { return root(QStringLiteral("usr/bin/mavo-kk")); }

    // Holds the built package and the unpacked tree. Both are removed with the test object.
    QTemporaryDir m_work;
    QString m_deb;
};

void TestPackage::initTestCase()
{
    QVERIFY(m_work.isValid());
    const QString packages = m_work.path() + QStringLiteral("/packages");
    // cpack builds the DEB from the build tree's configuration into m_work/packages. On failure
    // its output is shown.
    const Run cpack =
        runTool(QStringLiteral("cpack"),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 QStringLiteral(KK_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), packages});
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out + cpack.err));
    const QStringList debs = QDir(packages).entryList({QStringLiteral("*.deb")}, QDir::Files);
    // Exactly one .deb is expected, and its name must start with the package name and version
    // followed by the '_' that comes before the architecture.
    QCOMPARE(debs.size(), 1);
    m_deb = packages + QLatin1Char('/') + debs.first();
    QVERIFY2(debs.first().startsWith(QStringLiteral("mavo-kk_" KK_PACKAGE_VERSION "_")),
             qPrintable(debs.first()));
    // dpkg-deb -x extracts only the file tree, without running any package scripts.
    const Run unpack = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, root()});
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.err));
}

void TestPackage::holdsTheProgramFiles_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = {
        QStringLiteral("usr/bin/mavo-kk"),
        QStringLiteral("usr/share/applications/") + kAppId + QStringLiteral(".desktop"),
        QStringLiteral("usr/share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml"),
        QStringLiteral("usr/share/icons/hicolor/scalable/apps/") + kAppId + QStringLiteral(".svg"),
        QStringLiteral("usr/share/man/man1/mavo-kk.1.gz"),
        QStringLiteral("usr/share/mavo-kk/skins/Светлая.qss"),
        QStringLiteral("usr/share/mavo-kk/skins/Тёмная.qss"),
        QStringLiteral("usr/share/mavo-kk/data/med.csv"),
        QStringLiteral("usr/share/mavo-kk/data/cats.txt"),
        QStringLiteral("usr/share/mavo-kk/data/eat.wav"),
        QStringLiteral("usr/share/mavo-kk/data/training2/4 Силовая 5x5.csv"),
    };
    // One data row per file, so a missing file is reported by its path, Cyrillic names included.
    for (const QString& f : files)
        QTest::newRow(qPrintable(f)) << f;
}

void TestPackage::holdsTheProgramFiles()
{
    QFETCH(QString, path);
    const QFileInfo info(root(path));
    QVERIFY2(info.isFile(), qPrintable(path));
    QVERIFY(info.size() > 0);
    // Files under usr/bin must also be executable, and file -b must report them as ELF.
    if (path.startsWith(QLatin1String("usr/bin/"))) {
        QVERIFY(info.isExecutable());
        const Run type = runTool(QStringLiteral("file"), {QStringLiteral("-b"), info.filePath()});
        QVERIFY2(type.out.startsWith(QStringLiteral("ELF")), qPrintable(type.out + type.err));
    }
}

void TestPackage::iconsHaveTheirSizes()
{
    // Each hicolor size folder must hold a PNG whose image is exactly that many pixels square.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = root(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/").arg(size) + kAppId +
                                  QStringLiteral(".png"));
        QImageReader reader(path);
        QVERIFY2(reader.canRead(), qPrintable(path));
        QCOMPARE(reader.size(), QSize(size, size));
    }
}

// Only the program's own files, all under /usr: no server, no build-tree leftovers.
void TestPackage::holdsNothingElse()
{
    // Hidden files are walked too, so a dotfile left in the tree is also checked.
    QDirIterator it(root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files.append(QDir(root()).relativeFilePath(it.next()));
    QVERIFY(!files.isEmpty());
    for (const QString& f : files) {
        // Every file lies under usr/bin or usr/share, and no path contains "server".
        QVERIFY2(f.startsWith(QLatin1String("usr/bin/")) || f.startsWith(QLatin1String("usr/share/")),
                 qPrintable(f));
        QVERIFY2(!f.contains(QLatin1String("server")), qPrintable(f));
    }
    // The skins and data files sit where the binary looks for them.
    QVERIFY(QFileInfo(root(QStringLiteral("usr/bin/" KK_SHIPPED_RELATIVE "/skins"))).isDir());
    QVERIFY(QFileInfo(root(QStringLiteral("usr/bin/" KK_SHIPPED_RELATIVE "/data"))).isDir());
}

void TestPackage::declaresItsDependencies()
{
    // dpkg-deb -I prints control fields indented by one space, which is why the matches start with
    // a newline and a space.
    const Run info = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-I"), m_deb});
    QVERIFY2(info.exitCode == 0, qPrintable(info.err));
    QVERIFY2(info.out.contains(QStringLiteral("\n Package: mavo-kk\n")), qPrintable(info.out));
    QVERIFY2(info.out.contains(QStringLiteral("\n Version: " KK_PACKAGE_VERSION "\n")), qPrintable(info.out));
    // dpkg-deb -f prints the value of the Depends field. The names are matched as substrings, so
    // versioned entries also pass.
    const Run depends =
        runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, QStringLiteral("Depends")});
    // Found by dpkg-shlibdeps in the binary, and the sound's GStreamer plugins named outright.
    for (const QString& package :
         {QStringLiteral("libc6"), QStringLiteral("libqt6core6"), QStringLiteral("libqt6widgets6"),
          QStringLiteral("libqt6charts6"), QStringLiteral("libqt6multimedia6"),
          QStringLiteral("gstreamer1.0-plugins-good")})
        QVERIFY2(depends.out.contains(package),
                 qPrintable(package + QStringLiteral(" missing from: ") + depends.out));
}

void TestPackage::entriesValidate()
{
    const Run desktop =
        runTool(QStringLiteral("desktop-file-validate"),
                {root(QStringLiteral("usr/share/applications/") + kAppId + QStringLiteral(".desktop"))});
    // Both the exit code and the output are checked: any "error" in the output fails the test even
    // with exit 0.
    QVERIFY2(desktop.exitCode == 0, qPrintable(desktop.out + desktop.err));
    QVERIFY2(!desktop.out.contains(QStringLiteral("error")), qPrintable(desktop.out));
    // --no-net stops appstreamcli from reaching the network while validating.
    const Run metainfo =
        runTool(QStringLiteral("appstreamcli"),
                {QStringLiteral("validate"), QStringLiteral("--no-net"),
                 root(QStringLiteral("usr/share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml"))});
    QVERIFY2(metainfo.exitCode == 0, qPrintable(metainfo.out + metainfo.err));
    // gzip -t checks that the compressed man page decompresses, without unpacking it.
    const Run man = runTool(QStringLiteral("gzip"),
                            {QStringLiteral("-t"), root(QStringLiteral("usr/share/man/man1/mavo-kk.1.gz"))});
    QVERIFY2(man.exitCode == 0, qPrintable(man.err));
}

// The menu entry starts the installed binary with the installed icon, and the metainfo
// names that entry.
void TestPackage::entriesNameWhatIsInstalled()
{
    QFile desktop(root(QStringLiteral("usr/share/applications/") + kAppId + QStringLiteral(".desktop")));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(desktop.readAll()).split(QLatin1Char('\n'));
    // Exactly one Exec and one Icon line, naming the bare program and the id rather than paths, so
    // they are found through PATH and the icon theme.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^Exec="))),
             QStringList{QStringLiteral("Exec=mavo-kk")});
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^Icon="))),
             QStringList{QStringLiteral("Icon=") + kAppId});
    QVERIFY(lines.contains(QStringLiteral("Name[ru]=Калькулятор калорий Маво")));
    QVERIFY(lines.contains(QStringLiteral("Categories=Utility;Office;")));
    QVERIFY(!lines.filter(QRegularExpression(QStringLiteral("^Keywords="))).isEmpty());

    QFile metainfo(root(QStringLiteral("usr/share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml")));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(metainfo.readAll());
    // The metainfo must carry the same id, launch the .desktop entry by its file name, and name
    // the binary and this build's version.
    QVERIFY(xml.contains(QStringLiteral("<id>") + kAppId + QStringLiteral("</id>")));
    QVERIFY(xml.contains(QStringLiteral("<launchable type=\"desktop-id\">") + kAppId +
                         QStringLiteral(".desktop</launchable>")));
    QVERIFY(xml.contains(QStringLiteral("<binary>mavo-kk</binary>")));
    QVERIFY(xml.contains(QStringLiteral("<release version=\"" KK_PACKAGE_VERSION "\"")));
}

void TestPackage::unpackedProgramAnswersWithoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no platform or display variables set, --version and --help still have to succeed.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    const Run version = runTool(program(), {QStringLiteral("--version")}, env);
    QCOMPARE(version.exitCode, 0);
    // The whole standard output must be exactly "mavo-kk <version>" and a newline.
    QCOMPARE(version.out, QStringLiteral("mavo-kk " KK_PACKAGE_VERSION "\n"));
    const Run help = runTool(program(), {QStringLiteral("--help")}, env);
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.contains(QStringLiteral("--data-dir")), qPrintable(help.out));
}

// Started from the unpacked root with a fresh machine store, the program lists the skins
// it finds and keeps the first as the one in use: only the installed ones are there.
void TestPackage::unpackedProgramFindsItsShippedFiles()
{
    // A fresh home, config, data and temporary folder, so the run neither reads nor writes the
    // user's own settings. The single-instance socket lands in home/sock.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QDir().mkpath(home.path() + QStringLiteral("/sock"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // offscreen lets the program open its windows without any display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/share"));
    env.insert(QStringLiteral("TMPDIR"), home.path() + QStringLiteral("/sock"));
    QProcess app;
    app.setProcessEnvironment(env);
    // The program's standard error goes straight into the test log.
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(program(), {QStringLiteral("--data-dir"), home.path() + QStringLiteral("/profiles")});
    QVERIFY(app.waitForStarted());

    // Ready once its single-instance socket says the profile window is up.
    const QString socketPath = home.path() + QStringLiteral("/sock/MavoMutex-%1").arg(::getuid());
    QElapsedTimer timer;
    timer.start();
    QString state;
    // Polls for up to 30 s, pausing 100 ms between tries. Each try connects, sends STATE and reads
    // one line. The loop stops early if the program exits.
    while (state != QLatin1String("SELECTING") && timer.elapsed() < 30000 &&
           app.state() == QProcess::Running) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(500)) {
            socket.write("STATE\n");
            if (socket.waitForBytesWritten(500) && socket.waitForReadyRead(1000))
                state = QString::fromUtf8(socket.readLine().trimmed());
        }
        if (state != QLatin1String("SELECTING"))
            QTest::qWait(100);
    }
    QCOMPARE(state, QStringLiteral("SELECTING"));
    // terminate sends SIGTERM, and the checks require the program to end normally with code 0.
    app.terminate();
    QVERIFY(app.waitForFinished(15000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);

    // The folder given with --data-dir gets a data subfolder.
    QVERIFY(QFileInfo(home.path() + QStringLiteral("/profiles/data")).isDir());
    // The settings file lies under XDG_CONFIG_HOME, which was pointed into the temporary home
    // above.
    QFile conf(home.path() + QStringLiteral("/config/mavo-soft/mavo kk.conf"));
    QVERIFY(conf.open(QIODevice::ReadOnly));
    const QString stored = QString::fromUtf8(conf.readAll());
    QVERIFY2(stored.contains(QStringLiteral("\nskin=")), qPrintable(stored));
    // Takes the text after the first "\nskin=" up to the next newline. That skin must exist among
    // the unpacked skins, so it was not taken from anywhere else.
    const QString skin = stored.section(QStringLiteral("\nskin="), 1).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(
        QFileInfo::exists(root(QStringLiteral("usr/share/mavo-kk/skins/") + skin + QStringLiteral(".qss"))),
        qPrintable(skin));
    // No userdata= key may be stored after this run.
    QVERIFY2(!stored.contains(QStringLiteral("userdata=")), qPrintable(stored));
}

KK_TEST(TestPackage)
#include "tst_package.moc"
