// The requests to the server as the server receives them, and downloads that either arrive
// whole or leave nothing behind.
#include "core/files.h"
#include "core/platform/http.h"
#include "support/fakes.h"
#include "support/fakeserver.h"
#include "support/localserver.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"
#include "sync/exchange.h"
#include "sync/exchangeowner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Points a ServerExchange at an in-process fake server through the store's server key, and gives
// downloads a target inside a temporary folder so tests can check what was left on disk.
struct ClientFixture {
    FakeServer server;
    FakeStore store;
    ServerExchange client{store};
    TempData dir;

    // The exchange reads the server address from the store, so tests that need no server or a
    // different server overwrite or remove this key before calling run.
    ClientFixture() { store.setValue(QString::fromLatin1(kProductServerKey), server.address()); }

    ExchangeRequest download(const QString& path)
    {
        ExchangeRequest r;
        r.path = path;
        r.saveTo = dir.path(u"data/sync.xml"_s);
        return r;
    }
};

} // namespace

class TestExchangeClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Checks the multipart form as the fake server parsed it: the plain fields in the order given,
    // then the file field last with its file name and raw content, plus the program's user-agent
    // and accept headers.
    void uploadSendsTheFormInOrderWithTheProgramsHeaders()
    {
        ClientFixture f;
        ExchangeRequest r;
        r.path = u"/sync/upload.php"_s;
        r.fields = {{"MAX_FILE_SIZE", u"30000000"_s},
                    {"ACC", u"ivan@example.ru"_s},
                    {"KEY", u"k7Gm2pQx9LwZ4tRb"_s},
                    {"PROF", u"иван петров"_s}};
        r.fileField = "DF2SOW";
        r.fileName = u"sync.xml"_s;
        r.fileContent = "<package version=\"460\"/>";
        const ExchangeReply reply = f.client.run(r);

        QVERIFY(reply.ok());
        QCOMPARE(reply.text(), u"OK;иван петров;24;12.12.2026 09:00:00"_s);
        QCOMPARE(f.server.requests.size(), 1);
        const FakeServer::Request& got = f.server.requests.first();
        QCOMPARE(got.method, "POST");
        QCOMPARE(got.headers.value("user-agent"), "Mavo-Soft");
        QCOMPARE(got.headers.value("accept"),
                 "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        QStringList names;
        for (const auto& [name, value] : got.fields)
            names.append(QString::fromLatin1(name));
        QCOMPARE(names, (QStringList{u"MAX_FILE_SIZE"_s, u"ACC"_s, u"KEY"_s, u"PROF"_s, u"DF2SOW"_s}));
        // Non-Latin field values travel as UTF-8 bytes.
        QCOMPARE(got.field("PROF"), u"иван петров"_s.toUtf8());
        QCOMPARE(got.fileNames.value("DF2SOW"), "sync.xml");
        QCOMPARE(got.field("DF2SOW"), "<package version=\"460\"/>");
    }

    // Reserved query characters must survive encoding: after full decoding the server sees the
    // same '&', '=' and '+' that were sent, and the Cyrillic value intact.
    void queryAndPathCarryRussianAndReservedCharacters()
    {
        ClientFixture f;
        ExchangeRequest r;
        r.path = u"/sync/lastsync.php"_s;
        r.query = {{u"key"_s, u"a&b=c+d"_s}, {u"prof"_s, u"оля"_s}};
        f.client.run(r);
        r.query.clear();
        // A '#' in the path must reach the server as part of the path rather than being cut off as
        // a fragment.
        r.path = u"/sync/k#1_оля.xml"_s;
        f.client.run(r);

        QCOMPARE(f.server.requests.size(), 2);
        QCOMPARE(f.server.requests[0].query.queryItemValue(u"key"_s, QUrl::FullyDecoded), u"a&b=c+d"_s);
        QCOMPARE(f.server.requests[0].query.queryItemValue(u"prof"_s, QUrl::FullyDecoded), u"оля"_s);
        QCOMPARE(f.server.requests[1].path, u"/sync/k#1_оля.xml"_s);
    }

    // Three outcomes of a download: the whole document, a reply cut partway by the fake server,
    // and a name the server does not hold.
    void downloadArrivesWholeOrNotAtAll_data()
    {
        QTest::addColumn<int>("cutAfter");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("arrives");
        // A negative cutAfter leaves the reply uncut.
        QTest::newRow("whole") << -1 << u"/sync/k7Gm2pQx9LwZ4tRb_оля.xml"_s << true;
        QTest::newRow("cut halfway") << 6 << u"/sync/k7Gm2pQx9LwZ4tRb_оля.xml"_s << false;
        // Only the document inserted in the test exists on the server, so this other profile's
        // name gets a 404.
        QTest::newRow("not stored (404)") << -1 << u"/sync/k7Gm2pQx9LwZ4tRb_петя.xml"_s << false;
    }
    void downloadArrivesWholeOrNotAtAll()
    {
        QFETCH(int, cutAfter);
        QFETCH(QString, path);
        QFETCH(bool, arrives);
        ClientFixture f;
        f.server.documents.insert(u"k7Gm2pQx9LwZ4tRb_оля"_s, "<package>twelve</package>");
        f.server.cutAfter = cutAfter;
        const ExchangeReply reply = f.client.run(f.download(path));

        QCOMPARE(reply.ok(), arrives);
        // The file exists only after a complete reply; a cut or refused download must not leave
        // even a partial file.
        QCOMPARE(QFile::exists(f.dir.path(u"data/sync.xml"_s)), arrives);
        if (arrives)
            QCOMPARE(f.dir.bytes(u"data/sync.xml"_s), "<package>twelve</package>");
        // Nothing else was left in the folder (no temporary file either).
        QCOMPARE(QDir(f.dir.path(u"data"_s)).entryList(QDir::Files | QDir::Hidden).size(), arrives ? 1 : 0);
    }

    void cancelEndsTheRequestAndLeavesNoFile()
    {
        ClientFixture f;
        // A server that takes the connection and never answers.
        QTcpServer silent;
        // Port 0 lets the system choose a free port, which is read back with serverPort().
        silent.listen(QHostAddress::LocalHost, 0);
        f.store.setValue(QString::fromLatin1(kProductServerKey),
                         u"http://127.0.0.1:%1"_s.arg(silent.serverPort()));
        // The cancel is queued on a timer because run does not return until the request ends; the
        // timer can only fire while run waits, and the expected Cancelled outcome shows that it
        // does.
        QTimer::singleShot(200, &f.client, &ServerExchange::cancel);
        const ExchangeReply reply = f.client.run(f.download(u"/sync/k_оля.xml"_s));

        QCOMPARE(reply.outcome, ExchangeReply::Outcome::Cancelled);
        QVERIFY(!f.client.busy());
        QCOMPARE(QDir(f.dir.path(u"data"_s)).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    void withoutAServerNothingIsSent()
    {
        ClientFixture f;
        // With no server address stored, run must fail before any connection is made.
        f.store.remove(QString::fromLatin1(kProductServerKey));
        const ExchangeReply reply = f.client.run(f.download(u"/sync/k_оля.xml"_s));
        QCOMPARE(reply.outcome, ExchangeReply::Outcome::NoServer);
        QCOMPARE(reply.errorText,
                 u"Сервер синхронизации не задан. Укажите его адрес в настройках (Настройки → Сервер)."_s);
        QVERIFY(f.server.requests.isEmpty());
    }

    // A certificate the test makes itself is accepted only when it is named as the CA file or its
    // SHA-256 digest is pinned; a wrong pin or no setting refuses it.
    void httpsTrustsOnlyTheSystemsAuthoritiesTheCaFileOrThePin_data()
    {
        QTest::addColumn<QString>("trust");
        QTest::addColumn<bool>("ok");
        QTest::newRow("nothing set: a self-made certificate is refused") << u"none"_s << false;
        QTest::newRow("the certificate as CA file") << u"cafile"_s << true;
        QTest::newRow("its pinned hash") << u"pin"_s << true;
        QTest::newRow("another pinned hash") << u"wrong pin"_s << false;
    }
    void httpsTrustsOnlyTheSystemsAuthoritiesTheCaFileOrThePin()
    {
        QFETCH(QString, trust);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        const QString cert = dir.filePath(u"cert.pem"_s);
        const QString key = dir.filePath(u"key.pem"_s);
        QProcess openssl;
        // Makes a one-day self-signed certificate for the loopback address, with the address also
        // given as subjectAltName so host name checking can pass.
        openssl.start(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s,
                                     u"-keyout"_s, key, u"-out"_s, cert, u"-days"_s, u"1"_s, u"-subj"_s,
                                     u"/CN=127.0.0.1"_s, u"-addext"_s, u"subjectAltName=IP:127.0.0.1"_s});
        // Without a working openssl command the case is skipped rather than failed.
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            QSKIP("the openssl command cannot make a test certificate");
        LocalServer server;
        QVERIFY(server.start({u"--cert"_s, cert, u"--key"_s, key}));
        FakeStore store;
        store.setValue(QString::fromLatin1(kProductServerKey), server.address(u"https"_s));
        const QList<QSslCertificate> certs = QSslCertificate::fromPath(cert);
        QCOMPARE(certs.size(), 1);
        const QString pin = QString::fromLatin1(certs.first().digest(QCryptographicHash::Sha256).toHex(':'));
        if (trust == u"cafile")
            store.setValue(QString::fromLatin1(ServerExchange::kCaFileKey), cert);
        // Stored in upper case: the pin check must accept either letter case.
        if (trust == u"pin")
            store.setValue(QString::fromLatin1(ServerExchange::kPinKey), pin.toUpper());
        // Replaces the first byte's two hex digits with '00', or with 'ff' when they already are
        // '00', so the pin always differs; e.g. 'ab:cd:..' becomes '00:cd:..'.
        if (trust == u"wrong pin")
            store.setValue(QString::fromLatin1(ServerExchange::kPinKey),
                           QString(pin).replace(0, 2, pin.startsWith(u"00"_s) ? u"ff"_s : u"00"_s));
        ServerExchange client(store);
        ExchangeRequest r;
        r.path = u"/update.php"_s;
        r.query = {{u"v"_s, u"460"_s}};
        const ExchangeReply reply = client.run(r);
        QVERIFY2(reply.ok() == ok, qPrintable(reply.errorText));
        if (ok)
            QVERIFY(reply.text().startsWith(u"OK;"_s));
    }

    void httpsRefusesAnUntrustedCertificate()
    {
        // A plain-text listener behind an https address: the handshake fails and the request
        // reports it rather than sending anything in the clear.
        ClientFixture f;
        // Only the scheme changes, so the same plain-text fake server receives the handshake
        // attempt.
        f.store.setValue(QString::fromLatin1(kProductServerKey),
                         f.server.address().replace(u"http:"_s, u"https:"_s));
        const ExchangeReply reply = f.client.run(f.download(u"/sync/k_оля.xml"_s));
        QCOMPARE(reply.outcome, ExchangeReply::Outcome::Failed);
        QVERIFY(f.server.requests.isEmpty());
        QVERIFY(!QFile::exists(f.dir.path(u"data/sync.xml"_s)));
    }
};

namespace {

// A logged-in profile whose exchanges go to a local server that knows its account and key.
struct OwnerFixture : WorkspaceFixture {
    FakeServer server;
    // The exchange belongs to the workspace, so it sees the logged-in session's settings, as the
    // stamp test relies on.
    ProfileExchange& exchange = ws.exchange();

    explicit OwnerFixture(const QString& profile = u"Оля"_s)
    {
        store.setValue(QString::fromLatin1(kProductServerKey), server.address());
        addProfile(profile);
        // A minimal day file for the profile, so uploads have a day to package.
        dir.put(profile + u"/12.12.2026.txt"_s,
                encodeLines({u"день"_s, u"1%%"_s, u"0"_s, QString(), u"0"_s, u"0"_s, u"0"_s, u"2%%"_s,
                             u"3%%"_s, u"0"_s, u"0"_s, u"4%%"_s, u"5%%"_s, u"6%%"_s}));
        QCOMPARE(ws.login(profile, QString(), clock.today()), LoginResult::LoggedIn);
        exchange.setAccount(server.phoneAccount);
        exchange.setSyncKey(server.phoneKey);
        // Prompts raised while setting up are dropped, so each test sees only its own.
        prompts.calls.clear();
    }
    int requestsTo(const QString& path) const
    {
        // Counts the requests whose path matches exactly; each comparison adds 1 or 0.
        int n = 0;
        for (const FakeServer::Request& r : server.requests)
            n += r.path == path;
        return n;
    }
};

} // namespace

class TestProfileExchange : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A 200 reply whose text is a refusal still fails: the message is the server's text as is, the
    // stored stamp stays and the run does not count as synchronised.
    void aRefusedUploadIsShownVerbatimAndKeepsTheStamp()
    {
        OwnerFixture f;
        f.session.settings.syncStamp = u"01.12.2026 10:00:00"_s;
        f.server.answer = [](const FakeServer::Request&) -> std::optional<FakeServer::Reply> {
            return FakeServer::Reply{200, "ERR;квота исчерпана"};
        };
        const ExchangeResult r = f.exchange.uploadPhone(0);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, u"ERR;квота исчерпана"_s);
        QCOMPARE(f.exchange.lastStamp(), u"01.12.2026 10:00:00"_s);
        QVERIFY(!f.exchange.syncedThisRun());
    }

    // An accepted upload replaces the stamp with the server's and marks the run as synchronised;
    // the form carries the account, the profile name in lower case as UTF-8, and a package
    // document.
    void anAcceptedUploadTakesTheServersStamp()
    {
        OwnerFixture f;
        const ExchangeResult r = f.exchange.uploadPhone(2);
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(f.exchange.lastStamp(), f.server.stamp);
        QVERIFY(f.exchange.syncedThisRun());
        const FakeServer::Request& sent = f.server.requests.first();
        QCOMPARE(sent.field("ACC"), "ivan@example.ru");
        QCOMPARE(sent.field("PROF"), u"оля"_s.toUtf8());
        QVERIFY(sent.field("DF2SOW").contains("<package"));
    }

    // After one upload, clearing the stamp makes the next download ask the last-synchronisation
    // endpoint; a later download keeps the stamp from that query even though the server's stamp
    // has changed, and the endpoint is queried only once.
    void theLastSynchronisationIsAskedOncePerRun()
    {
        OwnerFixture f;
        QVERIFY(f.exchange.uploadPhone(0).ok);
        f.session.settings.syncStamp.clear();
        QVERIFY(f.exchange.downloadPhone().ok);
        QCOMPARE(f.exchange.lastStamp(), f.server.stamp);
        f.server.stamp = u"13.12.2026 08:00:00"_s;
        QVERIFY(f.exchange.downloadPhone().ok);
        QCOMPARE(f.requestsTo(u"/sync/lastsync.php"_s), 1);
        QCOMPARE(f.exchange.lastStamp(), u"12.12.2026 09:00:00"_s);
    }

    // The computer route asks for a file named after the transliterated, lower-case profile name
    // followed directly by the account key, with no separator.
    void computerRouteNamesTheProfileInLatinLetters()
    {
        OwnerFixture f(u"Иван Петров"_s);
        f.exchange.setAccountKey(u"ABCDEFGHIJKLMNOP"_s);
        f.exchange.downloadComputer();
        QCOMPARE(f.server.requests.size(), 1);
        QCOMPARE(f.server.requests.first().path, u"/users/ivan petrovABCDEFGHIJKLMNOP.txt"_s);
    }

    // Leaving a profile uploads again only with auto-sync on and after a synchronisation in this
    // run; each row counts the test's own upload plus the one made on switching.
    void switchingProfilesUploadsTheNewestDaysOnlyAfterASynchronisation_data()
    {
        QTest::addColumn<bool>("autoSync");
        QTest::addColumn<bool>("synced");
        QTest::addColumn<int>("uploads");
        QTest::newRow("on, synchronised") << true << true << 2;
        QTest::newRow("on, not synchronised") << true << false << 0;
        QTest::newRow("off, synchronised") << false << true << 1;
    }
    void switchingProfilesUploadsTheNewestDaysOnlyAfterASynchronisation()
    {
        QFETCH(bool, autoSync);
        QFETCH(bool, synced);
        QFETCH(int, uploads);
        OwnerFixture f;
        f.exchange.setAutoSync(autoSync);
        // The partial-day count and the auto-sync flag are saved with the profile on switching;
        // the settings file holds them on the lines checked below.
        f.exchange.setPartialDays(5);
        if (synced)
            QVERIFY(f.exchange.uploadPhone(0).ok);
        f.ws.switchProfile();
        QCOMPARE(f.requestsTo(u"/sync/upload.php"_s), uploads);
        QCOMPARE(TryToLoadFile(f.dir.path(u"Оля/settings.ini"_s)).value(88), autoSync ? u"1"_s : u"0"_s);
        QCOMPARE(TryToLoadFile(f.dir.path(u"Оля/settings.ini"_s)).value(86), u"5"_s);
    }

    // A shared page is uploaded as the file field and its link is built from the server address; a
    // server error gives no link and passes the reply body on as the message.
    void aSharedPageGivesItsLink()
    {
        OwnerFixture f;
        f.dir.put(u"data/share.htm"_s, "<table></table>");
        const PublishResult page = f.exchange.sharePage(f.dir.path(u"data/share.htm"_s));
        QVERIFY(page.result.ok);
        QCOMPARE(page.link, f.server.address() + u"/share33/p/a1b2c3.htm"_s);
        QCOMPARE(f.server.requests.first().field("DF2SOW"), "<table></table>");

        f.server.answer = [](const FakeServer::Request&) -> std::optional<FakeServer::Reply> {
            return FakeServer::Reply{500, "Ошибка сервера"};
        };
        const PublishResult failed = f.exchange.sharePage(f.dir.path(u"data/share.htm"_s));
        QVERIFY(!failed.result.ok);
        QVERIFY(failed.link.isEmpty());
        QCOMPARE(failed.result.message, u"Ошибка сервера"_s);
    }
};

// Registers both test classes with the folder's test executable; the .moc include below is needed
// because the Q_OBJECT classes are declared in this .cpp file.
KK_TEST(TestExchangeClient)
KK_TEST(TestProfileExchange)
#include "tst_exchange.moc"
