// Two real copies of the program: the newer one makes the older one save and quit.
#include "core/files.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>

#include <unistd.h>

using namespace kk;
using namespace kk::test;

class TestHandOver : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void olderCopyWithProfileSavesAndQuits();
    void olderCopyWithoutProfileQuitsSavingNothing();
    void runCopyAllowsTwoCopies();
    void terminateSavesTheProfile();
    void terminateWithQuestionOpen();

private:
    QProcess* start(const QStringList& args);
    // Asks the running copy what it is doing until it answers `state`.
    bool waitState(const QString& state, int ms = 15000) const;
    void writeStore(const QString& extra = {});

    std::unique_ptr<TempData> m_dir;
    QList<QProcess*> m_processes;
};

void TestHandOver::init()
{
    m_dir = std::make_unique<TempData>();
    QDir().mkpath(m_dir->path(QStringLiteral("sock")));
    QDir().mkpath(m_dir->path(QStringLiteral("data")));
    writeStore();
}

void TestHandOver::cleanup()
{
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

void TestHandOver::writeStore(const QString& extra)
{
    m_dir->put(QStringLiteral("config/mavo-soft/mavo kk.conf"),
               (QStringLiteral("[General]\nuserdata=") + m_dir->path(QStringLiteral("data/")) +
                QLatin1Char('\n') + extra)
                   .toUtf8());
}

QProcess* TestHandOver::start(const QStringList& args)
{
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir->path(QStringLiteral("share")));
    env.insert(QStringLiteral("TMPDIR"), m_dir->path(QStringLiteral("sock")));
    env.insert(QStringLiteral("USER"), QStringLiteral("kktest"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral(KK_APP_BINARY), args);
    m_processes.append(p);
    return p;
}

// The running copy answers on a local socket in TMPDIR.
bool TestHandOver::waitState(const QString& state, int ms) const
{
    const QString socketPath = m_dir->path(QStringLiteral("sock/MavoMutex-%1").arg(::getuid()));
    QElapsedTimer timer;
    timer.start();
    QString last;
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

void TestHandOver::olderCopyWithProfileSavesAndQuits()
{
    m_dir->copyFixture(QStringLiteral("core/settings_1251.ini"), QStringLiteral("data/Иван/settings.ini"));
    QProcess* older = start({QStringLiteral("Иван")});
    QVERIFY(older->waitForStarted());
    QVERIFY(waitState(QStringLiteral("OPEN Иван")));

    QProcess* newer = start({});
    QVERIFY(newer->waitForStarted());
    QVERIFY(older->waitForFinished(15000));
    QCOMPARE(older->exitCode(), 0);

    // The older copy wrote the whole settings file before it went.
    const QStringList lines = TryToLoadFile(m_dir->path(QStringLiteral("data/Иван/settings.ini")));
    QCOMPARE(lines.size(), 98);
    QCOMPARE(lines.at(0), QStringLiteral("Пётр"));
    QCOMPARE(lines.at(1), QStringLiteral("1"));
    QVERIFY(QFileInfo::exists(m_dir->path(QStringLiteral("data/Иван/ColWidths2.ini"))));
    // ... and the open day.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    QVERIFY(QFileInfo::exists(m_dir->path(QStringLiteral("data/Иван/") + today + QStringLiteral(".txt"))));

    // The newer copy runs on and now answers the next copy itself.
    QVERIFY(waitState(QStringLiteral("SELECTING")));
    QCOMPARE(newer->state(), QProcess::Running);
}

void TestHandOver::olderCopyWithoutProfileQuitsSavingNothing()
{
    QProcess* older = start({});
    QVERIFY(waitState(QStringLiteral("SELECTING")));
    QProcess* newer = start({});
    QVERIFY(newer->waitForStarted());
    QVERIFY(older->waitForFinished(15000));
    QCOMPARE(older->exitCode(), 0);
    QCOMPARE(QDir(m_dir->path(QStringLiteral("data"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{});
    QVERIFY(waitState(QStringLiteral("SELECTING")));
    QCOMPARE(newer->state(), QProcess::Running);
}

void TestHandOver::runCopyAllowsTwoCopies()
{
    writeStore(QStringLiteral("runcopy=1\n"));
    QProcess* first = start({});
    QVERIFY(first->waitForStarted());
    // Side-by-side copies answer no socket, so there is no readiness to ask for: both must
    // still be running a while after the second one started.
    QProcess* second = start({});
    QVERIFY(second->waitForStarted());
    QTest::qWait(1500);
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(second->state(), QProcess::Running);
    QVERIFY(!QFileInfo::exists(m_dir->path(QStringLiteral("sock/MavoMutex-%1").arg(::getuid()))));
}

void TestHandOver::terminateSavesTheProfile()
{
    m_dir->copyFixture(QStringLiteral("core/settings_1251.ini"), QStringLiteral("data/Иван/settings.ini"));
    QProcess* app = start({QStringLiteral("Иван")});
    QVERIFY(waitState(QStringLiteral("OPEN Иван")));
    app->terminate(); // SIGTERM, as when the desktop session ends
    QVERIFY(app->waitForFinished(15000));
    QCOMPARE(app->exitStatus(), QProcess::NormalExit);
    QCOMPARE(TryToLoadFile(m_dir->path(QStringLiteral("data/Иван/settings.ini"))).size(), 98);
    QVERIFY(QFileInfo::exists(m_dir->path(QStringLiteral("config/mavo-soft/mavo kk.conf"))));

    // Also while the profile window waits for a log-in.
    QProcess* waiting = start({});
    QVERIFY(waitState(QStringLiteral("SELECTING")));
    waiting->terminate();
    QVERIFY(waiting->waitForFinished(15000));
    QCOMPARE(waiting->exitStatus(), QProcess::NormalExit);
}

// A new profile named on the command line makes the profile window ask whether to create
// it; the end of the session must not wait for that answer.
void TestHandOver::terminateWithQuestionOpen()
{
    QProcess* app = start({QStringLiteral("Новый")});
    QVERIFY(waitState(QStringLiteral("SELECTING")));
    // The question follows the profile window at once; give a busy machine time to show it.
    QTest::qWait(2000);
    app->terminate();
    QVERIFY(app->waitForFinished(15000));
    QCOMPARE(app->exitStatus(), QProcess::NormalExit);
    QCOMPARE(app->exitCode(), 0);
    // The question was not answered: no profile was created. The window's place was saved.
    QVERIFY(!QFileInfo::exists(m_dir->path(QStringLiteral("data/Новый"))));
    const QString conf = QString::fromUtf8(m_dir->bytes(QStringLiteral("config/mavo-soft/mavo kk.conf")));
    QVERIFY2(conf.contains(QStringLiteral("\nwidth=")), qPrintable(conf));
}

KK_TEST(TestHandOver)
#include "tst_handover.moc"
