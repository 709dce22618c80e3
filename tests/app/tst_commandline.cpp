// The real program's command line: help and version without a display, a refused option,
// and a portable data folder that is used for the run and remembered nowhere.
#include "core/files.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>

#include <unistd.h>

using namespace kk;
using namespace kk::test;

// Runs the built program as a child process and checks its exit code, its output and the files it
// leaves. Each test function works in a new temporary folder.
class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void portableDataFolder_data();
    void portableDataFolder();
    void unusableDataFolderEndsTheRun();

private:
    QProcess* start(const QStringList& args, bool display = true);
    bool waitState(const QString& state, int ms = 15000) const;

    std::unique_ptr<TempData> m_dir;
    QList<QProcess*> m_processes;
};

// The socket folder has to exist before the program starts, because start points TMPDIR at it. The
// working folder is the base that relative paths resolve against.
void TestCommandLine::init()
{
    m_dir = std::make_unique<TempData>();
    QDir().mkpath(m_dir->path(QStringLiteral("sock")));
    QDir().mkpath(m_dir->path(QStringLiteral("work")));
}

void TestCommandLine::cleanup()
{
    // A child that is still running is killed and waited for up to 5 s before it is deleted. This
    // way the temporary folder is removed only once no run is using it.
    for (QProcess* p : m_processes) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
        delete p;
    }
    m_processes.clear();
    m_dir.reset();
}

// Settings, data and the single-instance socket all inside the temporary folder, so no
// copy running on the machine is asked to hand over.
QProcess* TestCommandLine::start(const QStringList& args, bool display)
{
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With a display, the offscreen platform lets the window program run with nothing on screen.
    // Without one, every variable that could point at a display is removed, so the program gets no
    // display at all.
    if (display) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir->path(QStringLiteral("share")));
    // TMPDIR puts the program's single-instance socket in sock, where waitState looks for it.
    env.insert(QStringLiteral("TMPDIR"), m_dir->path(QStringLiteral("sock")));
    env.insert(QStringLiteral("USER"), QStringLiteral("kktest"));
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(m_dir->path(QStringLiteral("work")));
    p->start(QStringLiteral(KK_APP_BINARY), args);
    // The process is kept here so that cleanup can kill and delete it even when a check fails
    // partway through the test.
    m_processes.append(p);
    return p;
}

bool TestCommandLine::waitState(const QString& state, int ms) const
{
    // The socket name ends in the user's numeric id.
    const QString socketPath = m_dir->path(QStringLiteral("sock/MavoMutex-%1").arg(::getuid()));
    QElapsedTimer timer;
    timer.start();
    QString last;
    // Polls every 50 ms: it connects, sends STATE and reads one line. It returns true on the first
    // answer equal to state. A program that is still starting, or not yet listening, just costs
    // another round until ms runs out.
    while (timer.elapsed() < ms) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(500)) {
            socket.write("STATE\n");
            if (socket.waitForBytesWritten(500) && socket.waitForReadyRead(1000))
                last = QString::fromUtf8(socket.readLine().trimmed());
            if (last == state)
                return true;
        }
        QTest::qWait(50);
    }
    qWarning("last state: %s", qPrintable(last));
    return false;
}

void TestCommandLine::answersWithoutDisplay_data()
{
    // Each row holds the arguments, the expected exit code, and pieces that must appear in stdout
    // and in stderr.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("out"); // parts of stdout
    QTest::addColumn<QStringList>("err"); // parts of stderr
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0
                             << QStringList{QStringLiteral("mavo-kk 4.60\n")} << QStringList{};
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0
                          << QStringList{QStringLiteral("Использование: mavo-kk"),
                                         QStringLiteral("--data-dir DIR"), QStringLiteral("--version")}
                          << QStringList{};
    // A wrong command line ends with exit code 2, and stderr names the rejected word along with a
    // pointer to --help.
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--frob"), QStringLiteral("Оля")} << 2
                                    << QStringList{}
                                    << QStringList{QStringLiteral("«frob»"),
                                                   QStringLiteral("mavo-kk --help")};
    QTest::newRow("data dir without folder") << QStringList{QStringLiteral("--data-dir")} << 2
                                             << QStringList{} << QStringList{QStringLiteral("data-dir")};
    QTest::newRow("two profiles") << QStringList{QStringLiteral("Анна"), QStringLiteral("Мария")} << 2
                                  << QStringList{} << QStringList{QStringLiteral("Мария")};
}

// None of these needs a display: with none, a window program would abort instead.
void TestCommandLine::answersWithoutDisplay()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QStringList, out);
    QFETCH(QStringList, err);
    // Runs with no display variables at all.
    QProcess* p = start(args, false);
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), exitCode);
    const QString stdOut = QString::fromUtf8(p->readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(p->readAllStandardError());
    for (const QString& part : out)
        QVERIFY2(stdOut.contains(part), qPrintable(stdOut));
    for (const QString& part : err)
        QVERIFY2(stdErr.contains(part), qPrintable(stdErr));
    // A row with no stdout pieces also requires stdout to be empty, so the complaints go to stderr
    // alone.
    if (out.isEmpty())
        QVERIFY2(stdOut.isEmpty(), qPrintable(stdOut));
    // Nothing was started: no settings written, no data folder made.
    QVERIFY(!QFileInfo::exists(m_dir->path(QStringLiteral("config/mavo-soft"))));
    QVERIFY(!QFileInfo::exists(m_dir->path(QStringLiteral("share/Mavo-Soft"))));
}

void TestCommandLine::portableDataFolder_data()
{
    QTest::addColumn<QString>("typed");    // the folder as given on the command line
    QTest::addColumn<QString>("folder");   // where it is, relative to the temporary folder
    QTest::addColumn<QString>("userData"); // "userdata" of the machine store before the run
    QTest::newRow("absolute, nothing stored") << QString() << QStringLiteral("stick/nk/") << QString();
    // The relative form resolves against the working folder work, so ../stick/nk lands on stick/nk
    // inside the temporary folder.
    QTest::newRow("relative to the current folder")
        << QStringLiteral("../stick/nk") << QStringLiteral("stick/nk/") << QString();
    // A folder already stored in the machine settings must keep its entry, and the folder must
    // stay empty after the run.
    QTest::newRow("stored folder left as it was")
        << QString() << QStringLiteral("stick/nk/") << QStringLiteral("home/nk/");
}

void TestCommandLine::portableDataFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    QFETCH(QString, userData);
    // This is the machine settings file, under XDG_CONFIG_HOME as start sets it.
    const QString conf = QStringLiteral("config/mavo-soft/mavo kk.conf");
    if (!userData.isEmpty()) {
        QDir().mkpath(m_dir->path(userData));
        m_dir->put(
            conf,
            (QStringLiteral("[General]\nuserdata=") + m_dir->path(userData) + QLatin1Char('\n')).toUtf8());
    }
    // A profile's settings file is placed in the data folder before the run, so the profile
    // already exists there.
    m_dir->copyFixture(QStringLiteral("core/settings_1251.ini"),
                       folder + QStringLiteral("Иван/settings.ini"));
    // An empty typed value means the absolute path of the folder is passed.
    const QString given = typed.isEmpty() ? m_dir->path(folder) : typed;

    QProcess* app = start({QStringLiteral("--data-dir"), given, QStringLiteral("Иван")});
    // Waits until the program reports over its socket that the profile is open.
    QVERIFY(waitState(QStringLiteral("OPEN Иван")));
    app->terminate(); // ends the way the desktop session does: the profile is saved
    QVERIFY(app->waitForFinished(15000));
    QCOMPARE(app->exitStatus(), QProcess::NormalExit);

    // The profile was opened and saved in the given folder.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The day file named with today's date shows that the profile was written in the given folder.
    QVERIFY(
        QFileInfo::exists(m_dir->path(folder + QStringLiteral("Иван/") + today + QStringLiteral(".txt"))));
    QCOMPARE(TryToLoadFile(m_dir->path(folder + QStringLiteral("Иван/settings.ini"))).size(), 98);
    QVERIFY(QFileInfo(m_dir->path(folder + QStringLiteral("data"))).isDir());

    // The machine store does not remember it; the usual folders were not touched.
    const QStringList store = TryToLoadFile(m_dir->path(conf));
    QVERIFY2(!store.isEmpty(), "the settings of the run were saved");
    const QStringList stored = store.filter(QStringLiteral("userdata="));
    // Without a stored folder, no userdata line may appear. With one, exactly that single line
    // must remain, unchanged.
    if (userData.isEmpty())
        QVERIFY2(stored.isEmpty(), qPrintable(stored.join(QLatin1Char('|'))));
    else
        QCOMPARE(stored, QStringList{QStringLiteral("userdata=") + m_dir->path(userData)});
    QVERIFY(!QFileInfo::exists(m_dir->path(QStringLiteral("share/Mavo-Soft"))));
    // The stored folder, created empty before the run, must still be empty.
    if (!userData.isEmpty())
        QCOMPARE(QDir(m_dir->path(userData)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{});
}

void TestCommandLine::unusableDataFolderEndsTheRun()
{
    // A plain file stands where a folder is needed, so the data folder below it can't be created.
    m_dir->put(QStringLiteral("plain-file"), "x");
    QProcess* app = start({QStringLiteral("--data-dir"), m_dir->path(QStringLiteral("plain-file/nk"))});
    QVERIFY(app->waitForFinished(15000));
    // This is exit code 1, not the 2 of a wrong command line, and stderr names the folder that
    // failed.
    QCOMPARE(app->exitCode(), 1);
    const QString err = QString::fromUtf8(app->readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("plain-file/nk")), qPrintable(err));
}

KK_TEST(TestCommandLine)
#include "tst_commandline.moc"
