// mavo-server on PostgreSQL: several server processes on one database, and the database
// going away under a running server. Runs when MAVO_TEST_DB names a PostgreSQL store; the
// ctest entry "server_postgresql" runs the server tests inside a throw-away cluster, whose
// PGVERSION lets these tests stop and start it.
#include "serverprocess.h"
#include "support/testregistry.h"

#ifdef MAVO_WITH_POSTGRES
#include "pgstorage.h"

#include <pqxx/pqxx>
#endif

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace mavo::test;

namespace {

httplib::MultipartFormDataItems phoneForm(const std::string& account, const std::string& key,
                                          const std::string& profile, const std::string& document)
{
    return {{"MAX_FILE_SIZE", "30000000", "", ""},
            {"ACC", account, "", ""},
            {"KEY", key, "", ""},
            {"PROF", profile, "", ""},
            {"DF2SOW", document, "sync.xml", "text/html"}};
}

int status(const httplib::Result& r)
{
    return r ? r->status : -1;
}

std::string body(const httplib::Result& r)
{
    return r ? r->body : std::string("<no reply>");
}

// pg_ctlcluster on the throw-away cluster: "stop", "start" or "restart".
bool cluster(const QString& action)
{
    QStringList args{qEnvironmentVariable("PGVERSION"), QStringLiteral("regress"), action};
    if (action != QLatin1String("start"))
        args << QStringLiteral("-m") << QStringLiteral("fast");
    QProcess ctl;
    ctl.setProcessChannelMode(QProcess::ForwardedChannels);
    ctl.start(QStringLiteral("pg_ctlcluster"), args);
    return ctl.waitForFinished(60000) && ctl.exitStatus() == QProcess::NormalExit && ctl.exitCode() == 0;
}

} // namespace

class TestPgServer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void twoProcessesShareOneDatabase();
    void processesStartingTogetherMakeTheTablesOnce();
    void serverRecoversWhenTheDatabaseComesBack();
    void requestsUnderWayDuringARestartFailCleanly();
};

void TestPgServer::init()
{
    if (!qEnvironmentVariable("MAVO_TEST_DB").startsWith(QLatin1String("postgresql:")))
        QSKIP("runs on PostgreSQL only (MAVO_TEST_DB=postgresql:...)");
}

void TestPgServer::twoProcessesShareOneDatabase()
{
    ServerProcess first, second;
    QVERIFY(first.start());
    QVERIFY(second.start());
    const std::string email = unique("two") + "@example.org";
    const ServerProcess::Keys keys = first.addAccount(email);
    QCOMPARE(keys.exitCode, 0);
    auto a = first.client();
    auto b = second.client();

    // Both hand out the same search token, made from the one stored secret.
    const std::string token = body(a->Get("/update.php?v=460"));
    QVERIFY(token.rfind("OK;", 0) == 0);
    QCOMPARE(body(b->Get("/update.php?v=460")), token);

    // Up through one, down through the other, both ways.
    const std::string document = "<package version=\"460\">" + std::string(200000, 'x') + "</package>";
    QVERIFY(body(a->Post("/sync/upload.php", phoneForm(email, keys.phone, "anna", document)))
                .rfind("OK;anna;", 0) == 0);
    QCOMPARE(body(b->Get(("/sync/" + keys.phone + "_anna.xml").c_str())), document);
    QVERIFY(body(b->Get(("/sync/lastsync.php?key=" + keys.phone + "&prof=anna&anti=01012026000000").c_str()))
                .rfind("OK;", 0) == 0);
    const std::string newer = "<package version=\"460\">second</package>";
    QCOMPARE(status(b->Post("/sync/upload.php", phoneForm(email, keys.phone, "anna", newer))), 200);
    QCOMPARE(body(a->Get(("/sync/" + keys.phone + "_anna.xml").c_str())), newer);

    // A product added through one is found through the other at once.
    const std::string name = unique("Pgproduct");
    QCOMPARE(
        body(a->Get(("/add_prod.php?name=" + name + "&bel=1&jir=2&ugl=3&kk=40&gi=5&im=&profile=p").c_str())),
        "OK");
    const auto found =
        b->Get(("/search_pc.php?produkt=" + name + "&hash=" + token.substr(3) + "&id=1").c_str());
    QCOMPARE(status(found), 200);
    QVERIFY(found->body.size() > 44); // more than the envelope of an empty reply
}

void TestPgServer::processesStartingTogetherMakeTheTablesOnce()
{
#ifdef MAVO_WITH_POSTGRES
    // A fresh database that several servers open at the same moment, as after a reboot.
    const std::string database = unique("fresh");
    {
        pqxx::connection admin(mavo::postgresConnectionString(""));
        pqxx::nontransaction(admin).exec("CREATE DATABASE " + database);
    }
    std::vector<std::string> errors(8);
    std::vector<std::thread> starting;
    for (std::string& error : errors)
        starting.emplace_back([&error, &database] {
            try {
                mavo::openPostgresStorage("dbname=" + database)->secret("s");
            } catch (const std::exception& e) {
                error = e.what();
            }
        });
    for (std::thread& t : starting)
        t.join();
    {
        pqxx::connection admin(mavo::postgresConnectionString(""));
        pqxx::nontransaction(admin).exec("DROP DATABASE " + database + " WITH (FORCE)");
    }
    for (const std::string& error : errors)
        QVERIFY2(error.empty(), error.c_str());
#else
    QSKIP("built without the PostgreSQL store");
#endif
}

void TestPgServer::serverRecoversWhenTheDatabaseComesBack()
{
    if (qEnvironmentVariable("PGVERSION").isEmpty())
        QSKIP("needs the throw-away cluster of pg_virtualenv (PGVERSION)");
    ServerProcess server;
    QVERIFY(server.start());
    const std::string email = unique("restart") + "@example.org";
    const ServerProcess::Keys keys = server.addAccount(email);
    QCOMPARE(keys.exitCode, 0);
    const std::string path = "/sync/" + keys.phone + "_anna.xml";
    const std::string before = "<package>before the restart</package>";
    auto c = server.client();
    QCOMPARE(status(c->Post("/sync/upload.php", phoneForm(email, keys.phone, "anna", before))), 200);

    // A restart between two requests: every pooled connection is dead, the next request
    // still gets its answer.
    QVERIFY(cluster(QStringLiteral("restart")));
    QCOMPARE(body(c->Get(path.c_str())), before);

    // While the database is down, requests fail at once with 503 and change nothing.
    QVERIFY(cluster(QStringLiteral("stop")));
    QElapsedTimer clock;
    clock.start();
    const std::string during = "<package>while the database is down</package>";
    QCOMPARE(status(c->Post("/sync/upload.php", phoneForm(email, keys.phone, "anna", during))), 503);
    QCOMPARE(status(c->Get(path.c_str())), 503);
    QCOMPARE(status(c->Get("/update.php?v=460")), 200); // needs no database
    QVERIFY2(clock.elapsed() < 10000, "requests waited for the database");

    // Back up: the same server process serves again, with the data of before.
    QVERIFY(cluster(QStringLiteral("start")));
    QCOMPARE(body(c->Get(path.c_str())), before);
    const std::string after = "<package>after the restart</package>";
    QCOMPARE(status(c->Post("/sync/upload.php", phoneForm(email, keys.phone, "anna", after))), 200);
    QCOMPARE(body(c->Get(path.c_str())), after);
}

void TestPgServer::requestsUnderWayDuringARestartFailCleanly()
{
    if (qEnvironmentVariable("PGVERSION").isEmpty())
        QSKIP("needs the throw-away cluster of pg_virtualenv (PGVERSION)");
    ServerProcess server;
    QVERIFY(server.start());
    const std::string email = unique("busy") + "@example.org";
    const ServerProcess::Keys keys = server.addAccount(email);
    QCOMPARE(keys.exitCode, 0);

    // Clients keep uploading and downloading their own profiles while the database restarts.
    // Each answer is 200 or 503 and comes at once; a download gives the last acknowledged
    // upload or one refused since (cut off at its commit, it may have been stored).
    struct Seen {
        int acknowledged = -1;
        std::vector<int> refused; // rounds answered 503 since the last acknowledged one
        std::string fault;
        std::atomic<int> acknowledgedAfterRestart = 0;
        std::atomic<bool> finished = false;
    };
    std::vector<Seen> seen(4);
    std::atomic<bool> stop = false;
    std::atomic<bool> restartDone = false;
    const auto client = [&](int who) {
        Seen& mine = seen[std::size_t(who)];
        const std::string profile = "p" + std::to_string(who);
        const std::string path = "/sync/" + keys.phone + "_" + profile + ".xml";
        const auto document = [](int round) { return "<package>" + std::to_string(round) + "</package>"; };
        const auto expected = [&](const std::string& stored) {
            return stored == document(mine.acknowledged) ||
                   std::any_of(mine.refused.begin(), mine.refused.end(),
                               [&](int round) { return stored == document(round); });
        };
        auto c = server.client();
        for (int round = 0; !stop && mine.fault.empty(); ++round) {
            QElapsedTimer clock;
            clock.start();
            const int up =
                status(c->Post("/sync/upload.php", phoneForm(email, keys.phone, profile, document(round))));
            if (up == 200) {
                mine.acknowledged = round;
                mine.refused.clear();
                mine.acknowledgedAfterRestart += int(restartDone.load());
            } else if (up == 503) {
                mine.refused.push_back(round);
            }
            const auto down = c->Get(path.c_str());
            // Before the first acknowledged upload there may be nothing stored yet.
            const bool nothingYet = status(down) == 404 && mine.acknowledged < 0;
            if ((up != 200 && up != 503) || (status(down) != 200 && status(down) != 503 && !nothingYet))
                mine.fault = "answers " + std::to_string(up) + " and " + std::to_string(status(down));
            else if (status(down) == 200 && !expected(down->body))
                mine.fault =
                    "round " + std::to_string(mine.acknowledged) + " acknowledged, " + down->body + " stored";
            else if (clock.elapsed() > 10000)
                mine.fault = "a request waited " + std::to_string(clock.elapsed()) + " ms";
        }
        mine.finished = true;
    };
    std::vector<std::thread> clients;
    // The clients stop and are joined however this test ends.
    struct Joined {
        std::atomic<bool>& stop;
        std::vector<std::thread>& threads;
        ~Joined()
        {
            stop = true;
            for (std::thread& t : threads)
                t.join();
        }
    } joined{stop, clients};
    for (int who = 0; who < int(seen.size()); ++who)
        clients.emplace_back(client, who);
    QTest::qWait(300);
    const bool restarted = cluster(QStringLiteral("restart"));
    restartDone = true;
    // Every client gets an upload through again, with no step but the database's restart.
    const auto allThrough = [&] {
        return std::all_of(seen.begin(), seen.end(),
                           [](const Seen& s) { return s.acknowledgedAfterRestart > 0 || s.finished; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(allThrough(), 30000);
    stop = true;
    for (const Seen& s : seen)
        while (!s.finished)
            QThread::msleep(10);
    QVERIFY(restarted);
    for (const Seen& s : seen)
        QVERIFY2(s.fault.empty(), s.fault.c_str());
    // The same server process takes uploads again.
    auto c = server.client();
    const std::string last = "<package>after</package>";
    QCOMPARE(status(c->Post("/sync/upload.php", phoneForm(email, keys.phone, "p0", last))), 200);
    QCOMPARE(body(c->Get(("/sync/" + keys.phone + "_p0.xml").c_str())), last);
}

KK_TEST(TestPgServer)

#ifdef MAVO_WITH_POSTGRES
// What the server hands libpq for the text after "--db postgresql:".
class TestPgConnectionString : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsBothForms_data();
    void readsBothForms();
    void refusesWhatLibpqCannotRead();
};

void TestPgConnectionString::readsBothForms_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QStringList>("expected");
    const QStringList defaults{QStringLiteral("connect_timeout=5"), QStringLiteral("tcp_user_timeout=30000"),
                               QStringLiteral("keepalives_idle=10"),
                               QStringLiteral("application_name=mavo-server")};
    QTest::newRow("empty: the PG* environment") << QString() << defaults;
    QTest::newRow("key=value") << QStringLiteral("host=db.local dbname=mavo")
                               << QStringList{QStringLiteral("host='db.local'"),
                                              QStringLiteral("dbname='mavo'")} +
                                      defaults;
    QTest::newRow("address, its scheme cut off by --db")
        << QStringLiteral("//mavo@db.local:5433/kk")
        << QStringList{QStringLiteral("user='mavo'"), QStringLiteral("host='db.local'"),
                       QStringLiteral("port='5433'"), QStringLiteral("dbname='kk'")} +
               defaults;
    QTest::newRow("own timeout and name kept")
        << QStringLiteral("connect_timeout=2 application_name=night")
        << QStringList{QStringLiteral("connect_timeout='2'"), QStringLiteral("application_name='night'")};
    QTest::newRow("quotes in a password")
        << QStringLiteral("password='it\\'s'") << QStringList{QStringLiteral("password='it\\'s'")} + defaults;
}

void TestPgConnectionString::readsBothForms()
{
    QFETCH(QString, given);
    QFETCH(QStringList, expected);
    const QString made = QString::fromStdString(mavo::postgresConnectionString(given.toStdString()));
    for (const QString& part : expected)
        QVERIFY2(made.contains(part), qPrintable(made));
    QCOMPARE(made.count(QStringLiteral("connect_timeout=")), 1);
    QCOMPARE(made.count(QStringLiteral("application_name=")), 1);
}

void TestPgConnectionString::refusesWhatLibpqCannotRead()
{
    for (const char* bad : {"host", "nonsense=1", "//[::1"}) {
        try {
            mavo::postgresConnectionString(bad);
            QFAIL(bad);
        } catch (const mavo::StorageError& e) {
            QVERIFY(std::string(e.what()).find('\n') == std::string::npos);
        }
    }
}

KK_TEST(TestPgConnectionString)
#endif
#include "tst_pgserver.moc"
