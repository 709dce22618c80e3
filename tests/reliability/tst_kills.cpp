/*
 * Runs each save path in a child process and kills it at a random moment, again and again, to show
 * that a killed save leaves every file as one of its two complete versions. Both versions are
 * first written to their own folders as reference bytes, and two uninterrupted saves are timed to
 * pick the range of kill moments. After each kill, extra files are counted and removed, each
 * listed file is compared with the references, and the program's readers must reload the files
 * with nothing lost.
 */
#include "reliability/savepaths.h"
#include "support/testregistry.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

using namespace kk::test;

namespace {

// Kills per save path: 50, or KK_KILLS (the long run uses 1000).
int killCount()
{
    // A missing, non-numeric or non-positive KK_KILLS falls back to 50.
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("KK_KILLS", &ok);
    return ok && n > 0 ? n : 50;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as a marker rather than as empty bytes, so a missing file
    // fails the version check unless a version holds those exact bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList filesBelow(const QString& folder)
{
    QStringList out;
    // Hidden files are included so that a dot-named temporary file left by a save is still found.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(folder).relativeFilePath(it.next()));
    out.sort();
    return out;
}

} // namespace

class TestKills : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filesAreOldOrNewAfterKill_data();
    void filesAreOldOrNewAfterKill();
};

void TestKills::filesAreOldOrNewAfterKill_data()
{
    QTest::addColumn<QString>("name");
    for (const SavePath& p : savePaths())
        QTest::newRow(qPrintable(p.name)) << p.name;
}

void TestKills::filesAreOldOrNewAfterKill()
{
    QFETCH(QString, name);
    // The name comes from savePaths() in the data function, so the lookup finds an entry.
    const SavePath& path = *findSavePath(name);
    QTemporaryDir tmp;
    const QString root = tmp.path() + QLatin1Char('/');

    // The two versions as a save that runs to its end writes them, and how long a save takes.
    QHash<QString, QByteArray> versions[2];
    QElapsedTimer timer;
    timer.start();
    for (int v = 0; v < 2; ++v) {
        const QString ref = root + QStringLiteral("version%1/").arg(v);
        QVERIFY(path.save(ref, v));
        // Files that copy another file's previous version are left out here; isVersion compares
        // them against the file they copy.
        for (const SavedFile& f : path.files)
            if (f.holdsContentOf.isEmpty())
                versions[v].insert(f.path, bytesOf(ref + f.path));
    }
    // Two saves were timed, so dividing the nanoseconds by 2000 gives microseconds per save:
    // 6,000,000 ns gives 3000 us, clamped to at least 1 so that bounded() has a positive range.
    const qint64 saveMicros = qMax<qint64>(timer.nsecsElapsed() / 2000, 1);
    const auto isVersion = [&](const SavedFile& f, const QByteArray& bytes) {
        const QString of = f.holdsContentOf.isEmpty() ? f.path : f.holdsContentOf;
        return bytes == versions[0].value(of) || bytes == versions[1].value(of);
    };
    QStringList expected;
    for (const SavedFile& f : path.files)
        expected.append(f.path);
    expected.sort();

    // The work folder is reused across kills, so each child starts from the files the previous
    // kill left.
    const QString work = root + QStringLiteral("work/");
    // KK_KILL_SEED repeats the kill moments of a reported run.
    bool seeded = false;
    const quint32 given = qEnvironmentVariable("KK_KILL_SEED").toUInt(&seeded);
    const quint32 seed = seeded ? given : QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    const int kills = killCount();
    int leftovers = 0;
    for (int k = 0; k < kills; ++k) {
        const QByteArray where =
            QStringLiteral("kill %1 of %2, seed %3").arg(k + 1).arg(kills).arg(seed).toUtf8();
        QProcess child;
        child.start(QStringLiteral(KK_SAVECHILD), {name, work});
        QVERIFY2(child.waitForReadyRead(30000), where.constData());
        // The child writes "r" when it is ready, and the kill delay is counted from that moment.
        QCOMPARE(child.read(1), QByteArray("r"));
        // Anywhere in the next two saves: inside a write, between write and rename, after it.
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(2 * saveMicros)));
        child.kill();
        QVERIFY2(child.waitForFinished(30000), where.constData());
        // A crash exit shows that the kill ended the child; any other exit means it stopped on its
        // own before the kill, and its error output is attached to the failure.
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                 QByteArray(where + " " + child.readAllStandardError()).constData());

        // A killed save may leave its temporary file behind; never a damaged file.
        for (const QString& f : filesBelow(work))
            if (!expected.contains(f)) {
                // The leftover is removed so that the next kill starts with only the expected
                // files.
                ++leftovers;
                QVERIFY(QFile::remove(work + f));
            }
        for (const SavedFile& f : path.files)
            QVERIFY2(isVersion(f, bytesOf(work + f.path)),
                     QByteArray(where + " " + f.path.toUtf8()).constData());

        QTemporaryDir scratch;
        // Reading work and saving again into scratch must give the same bytes for each file that
        // holds its own content.
        QVERIFY(path.reload(work, scratch.path() + QLatin1Char('/')));
        for (const SavedFile& f : path.files)
            if (f.holdsContentOf.isEmpty())
                QVERIFY2(bytesOf(scratch.path() + QLatin1Char('/') + f.path) == bytesOf(work + f.path),
                         QByteArray(where + " reloading " + f.path.toUtf8()).constData());
    }
    qInfo("%s: %d kills survived (%d left a temporary file), one save %lld us", qPrintable(name), kills,
          leftovers, saveMicros);
}

KK_TEST(TestKills)
#include "tst_kills.moc"
