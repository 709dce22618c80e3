// The system HTTP client against a server on this machine: status, refused connection,
// timeout, and the request line the server gets.
#include "core/platform/http.h"
#include "core/platform/machinestore.h"
#include "support/fakes.h"
#include "support/testregistry.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Answers every request with `reply` (nothing when empty) and keeps the request's first line.
class LocalServer : public QObject {
public:
    // Listens on localhost at a free port the system chooses. Requests from every connection are
    // appended to one buffer; the reply goes out only once that buffer holds the blank line that
    // ends the headers, and then the socket is closed. With an empty reply the server accepts and
    // reads but never answers.
    explicit LocalServer(QByteArray reply) : m_reply(std::move(reply))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = m_server.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                m_request += s->readAll();
                if (!m_request.contains("\r\n\r\n") || m_reply.isEmpty())
                    return;
                s->write(m_reply);
                s->disconnectFromHost();
            });
        });
    }
    QUrl url(const QString& pathAndQuery) const
    {
        return QUrl(u"http://127.0.0.1:%1"_s.arg(m_server.serverPort()) + pathAndQuery);
    }
    QByteArray requestLine() const { return m_request.left(m_request.indexOf("\r\n")); }

private:
    QTcpServer m_server;
    QByteArray m_reply;
    QByteArray m_request;
};

} // namespace

class TestHttpClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void statusOfTheReply_data();
    void statusOfTheReply();
    void refusedConnection();
    void serverThatNeverAnswers();
    void asyncRequest();
    void serverAddress();
    void typedServerAddress_data();
    void typedServerAddress();
    void certificatePin();
};

void TestHttpClient::statusOfTheReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("httpError");
    QTest::newRow("ok") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK") << 200 << false;
    QTest::newRow("server error") << QByteArray(
                                         "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n")
                                  << 503 << true;
    QTest::newRow("not found") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n") << 404
                               << true;
}

void TestHttpClient::statusOfTheReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, status);
    QFETCH(bool, httpError);
    LocalServer server(reply);
    const auto client = makeNetworkHttpClient(5000);
    QUrl url = server.url(u"/add_prod.php"_s);
    // The query is set in strict mode already percent-encoded; the request line compared below
    // shows the client sends it byte for byte, comma included.
    url.setQuery(u"name=%D0%A1%D1%8B%D1%80&bel=8,5"_s, QUrl::StrictMode);
    const HttpReply r = client->get(url);
    QCOMPARE(r.status, status);
    // A 4xx or 5xx status counts as an HTTP error and not as ok; 200 is ok.
    QCOMPARE(r.httpError(), httpError);
    QCOMPARE(r.ok(), !httpError);
    QCOMPARE(server.requestLine(), QByteArray("GET /add_prod.php?name=%D0%A1%D1%8B%D1%80&bel=8,5 HTTP/1.1"));
}

void TestHttpClient::refusedConnection()
{
    quint16 port = 0;
    {
        // Binds a free port and closes it again, so a connection there is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    } // closed: nothing listens there now
    const auto client = makeNetworkHttpClient(5000);
    const HttpReply r = client->get(QUrl(u"http://127.0.0.1:%1/add_prod.php"_s.arg(port)));
    // A refused connection has status 0 and counts as no answer, kept apart from an HTTP error.
    QCOMPARE(r.status, 0);
    QVERIFY(r.noAnswer());
    QVERIFY(!r.httpError());
}

void TestHttpClient::serverThatNeverAnswers()
{
    LocalServer server{QByteArray()};
    // With a limit of 300 instead of 5000, the request gives up on a server that reads but never
    // replies, and that too counts as no answer.
    const auto client = makeNetworkHttpClient(300);
    const HttpReply r = client->get(server.url(u"/add_prod.php"_s));
    QVERIFY(r.noAnswer());
}

void TestHttpClient::asyncRequest()
{
    LocalServer server("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nOK;token1");
    const auto client = makeNetworkHttpClient(5000);
    QObject context;
    HttpReply got;
    bool called = false;
    // The callback takes the locals by reference; the test keeps them alive until it has run.
    client->getAsync(server.url(u"/update.php?v=460"_s), &context, [&](const HttpReply& r) {
        got = r;
        called = true;
    });
    QVERIFY(!called); // returned before the reply came
    // QTRY_VERIFY spins the event loop, which is where the reply is delivered.
    QTRY_VERIFY(called);
    QCOMPARE(got.status, 200);
    QCOMPARE(got.body, QByteArray("OK;token1"));
    QCOMPARE(server.requestLine(), QByteArray("GET /update.php?v=460 HTTP/1.1"));

    // A reply whose reader is gone reaches nobody.
    LocalServer second("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK");
    bool late = false;
    {
        QObject shortLived;
        // The context object dies at the end of this block, before any reply can arrive.
        client->getAsync(second.url(u"/x"_s), &shortLived, [&](const HttpReply&) { late = true; });
    }
    // Waiting until the request reaches the server, then 100 ms more, gives a late callback time
    // to fire.
    QTRY_VERIFY(!second.requestLine().isEmpty());
    QTest::qWait(100);
    QVERIFY(!late);
}

void TestHttpClient::serverAddress()
{
    FakeStore store;
    QCOMPARE(productServerAddress(store), QString()); // no server unless one is set
    store.setValue(QString::fromLatin1(kProductServerKey), u"http://127.0.0.1:8460/"_s);
    // The trailing slash is dropped from the stored value.
    QCOMPARE(productServerAddress(store), u"http://127.0.0.1:8460"_s);
}

void TestHttpClient::typedServerAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("stored");
    // Surrounding spaces are trimmed; blank input is accepted and stored as empty, meaning no
    // server.
    QTest::newRow("empty: no server") << u"  "_s << true << QString();
    QTest::newRow("http with port") << u" http://127.0.0.1:8460/ "_s << true << u"http://127.0.0.1:8460"_s;
    // Scheme and host are lowered.
    QTest::newRow("https, scheme in capitals") << u"HTTPS://Kk.Local"_s << true << u"https://kk.local"_s;
    QTest::newRow("ipv6") << u"http://[::1]:8080"_s << true << u"http://[::1]:8080"_s;
    // Only http or https with a host is taken. A path, a query, user info, a blank inside, or a
    // port that is 0, above 65535, not a number or empty is refused.
    QTest::newRow("no scheme") << u"kk.local:8460"_s << false << QString();
    QTest::newRow("ftp") << u"ftp://kk.local"_s << false << QString();
    QTest::newRow("a path") << u"http://kk.local/base"_s << false << QString();
    QTest::newRow("a query") << u"http://kk.local?a=1"_s << false << QString();
    QTest::newRow("user and password") << u"http://u:p@kk.local"_s << false << QString();
    QTest::newRow("port 0") << u"http://kk.local:0"_s << false << QString();
    QTest::newRow("port too large") << u"http://kk.local:70000"_s << false << QString();
    QTest::newRow("port not a number") << u"http://kk.local:8o"_s << false << QString();
    QTest::newRow("empty port") << u"http://kk.local:"_s << false << QString();
    QTest::newRow("blank inside") << u"http://kk local"_s << false << QString();
}

void TestHttpClient::typedServerAddress()
{
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QFETCH(QString, stored);
    QString normalized = u"unchanged"_s;
    const OpResult r = checkServerAddress(typed, &normalized);
    QCOMPARE(r.ok, taken);
    if (taken)
        QCOMPARE(normalized, stored);
    else
        QVERIFY(r.message.contains(u"https://"_s));
}

void TestHttpClient::certificatePin()
{
    QString pin;
    // 64 hex characters, the 32 pairs of AB.
    const QString digits = u"AB"_s.repeated(32);
    // The same 32 pairs joined by 31 colons are accepted and stored lowercase without the colons.
    QVERIFY(checkServerPin(u"AB:"_s.repeated(31) + u"AB"_s, &pin).ok);
    QCOMPARE(pin, digits.toLower());
    // An empty pin is accepted and leaves the stored pin empty.
    QVERIFY(checkServerPin(QString(), &pin).ok);
    QVERIFY(pin.isEmpty());
    // 62 characters are too few, and 63 good characters followed by g are refused because g is not
    // hex.
    QVERIFY(!checkServerPin(digits.left(62)).ok);
    QVERIFY(!checkServerPin(digits.left(63) + u"g"_s).ok);
    // A CA file path that does not exist is refused; an empty path is accepted.
    QVERIFY(!checkServerCaFile(u"/nonexistent/ca.pem"_s).ok);
    QVERIFY(checkServerCaFile(QString()).ok);
}

KK_TEST(TestHttpClient)
#include "tst_httpclient.moc"
