// The requests to the server as the server receives them, and downloads that either arrive
// whole or leave nothing behind.
#include "core/platform/http.h"
#include "support/fakes.h"
#include "support/fakeserver.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"
#include "sync/exchange.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

struct ClientFixture {
    FakeServer server;
    FakeStore store;
    ServerExchange client{store};
    TempData dir;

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
        QCOMPARE(got.field("PROF"), u"иван петров"_s.toUtf8());
        QCOMPARE(got.fileNames.value("DF2SOW"), "sync.xml");
        QCOMPARE(got.field("DF2SOW"), "<package version=\"460\"/>");
    }

    void queryAndPathCarryRussianAndReservedCharacters()
    {
        ClientFixture f;
        ExchangeRequest r;
        r.path = u"/sync/lastsync.php"_s;
        r.query = {{u"key"_s, u"a&b=c+d"_s}, {u"prof"_s, u"оля"_s}};
        f.client.run(r);
        r.query.clear();
        r.path = u"/sync/k#1_оля.xml"_s;
        f.client.run(r);

        QCOMPARE(f.server.requests.size(), 2);
        QCOMPARE(f.server.requests[0].query.queryItemValue(u"key"_s, QUrl::FullyDecoded), u"a&b=c+d"_s);
        QCOMPARE(f.server.requests[0].query.queryItemValue(u"prof"_s, QUrl::FullyDecoded), u"оля"_s);
        QCOMPARE(f.server.requests[1].path, u"/sync/k#1_оля.xml"_s);
    }

    void downloadArrivesWholeOrNotAtAll_data()
    {
        QTest::addColumn<int>("cutAfter");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("whole") << -1 << u"/sync/k7Gm2pQx9LwZ4tRb_оля.xml"_s << true;
        QTest::newRow("cut halfway") << 6 << u"/sync/k7Gm2pQx9LwZ4tRb_оля.xml"_s << false;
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
        silent.listen(QHostAddress::LocalHost, 0);
        f.store.setValue(QString::fromLatin1(kProductServerKey),
                         u"http://127.0.0.1:%1"_s.arg(silent.serverPort()));
        QTimer::singleShot(200, &f.client, &ServerExchange::cancel);
        const ExchangeReply reply = f.client.run(f.download(u"/sync/k_оля.xml"_s));

        QCOMPARE(reply.outcome, ExchangeReply::Outcome::Cancelled);
        QVERIFY(!f.client.busy());
        QCOMPARE(QDir(f.dir.path(u"data"_s)).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    void withoutAServerNothingIsSent()
    {
        ClientFixture f;
        f.store.remove(QString::fromLatin1(kProductServerKey));
        const ExchangeReply reply = f.client.run(f.download(u"/sync/k_оля.xml"_s));
        QCOMPARE(reply.outcome, ExchangeReply::Outcome::NoServer);
        QCOMPARE(reply.errorText,
                 u"Сервер синхронизации не задан. Укажите его адрес в настройках (Настройки → Сервер)."_s);
        QVERIFY(f.server.requests.isEmpty());
    }

    void httpsRefusesAnUntrustedCertificate()
    {
        // A plain-text listener behind an https address: the handshake fails and the request
        // reports it rather than sending anything in the clear.
        ClientFixture f;
        f.store.setValue(QString::fromLatin1(kProductServerKey),
                         f.server.address().replace(u"http:"_s, u"https:"_s));
        const ExchangeReply reply = f.client.run(f.download(u"/sync/k_оля.xml"_s));
        QCOMPARE(reply.outcome, ExchangeReply::Outcome::Failed);
        QVERIFY(f.server.requests.isEmpty());
        QVERIFY(!QFile::exists(f.dir.path(u"data/sync.xml"_s)));
    }
};

KK_TEST(TestExchangeClient)
#include "tst_exchange.moc"
