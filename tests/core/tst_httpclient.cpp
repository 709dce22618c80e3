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
    void serverAddress();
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
    url.setQuery(u"name=%D0%A1%D1%8B%D1%80&bel=8,5"_s, QUrl::StrictMode);
    const HttpReply r = client->get(url);
    QCOMPARE(r.status, status);
    QCOMPARE(r.httpError(), httpError);
    QCOMPARE(r.ok(), !httpError);
    QCOMPARE(server.requestLine(), QByteArray("GET /add_prod.php?name=%D0%A1%D1%8B%D1%80&bel=8,5 HTTP/1.1"));
}

void TestHttpClient::refusedConnection()
{
    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    } // closed: nothing listens there now
    const auto client = makeNetworkHttpClient(5000);
    const HttpReply r = client->get(QUrl(u"http://127.0.0.1:%1/add_prod.php"_s.arg(port)));
    QCOMPARE(r.status, 0);
    QVERIFY(r.noAnswer());
    QVERIFY(!r.httpError());
}

void TestHttpClient::serverThatNeverAnswers()
{
    LocalServer server{QByteArray()};
    const auto client = makeNetworkHttpClient(300);
    const HttpReply r = client->get(server.url(u"/add_prod.php"_s));
    QVERIFY(r.noAnswer());
}

void TestHttpClient::serverAddress()
{
    FakeStore store;
    QCOMPARE(productServerAddress(store), u"https://"_s + QString::fromLatin1(kProductServerHost));
    store.setValue(QString::fromLatin1(kProductServerKey), u"http://127.0.0.1:8460/"_s);
    QCOMPARE(productServerAddress(store), u"http://127.0.0.1:8460"_s);
}

KK_TEST(TestHttpClient)
#include "tst_httpclient.moc"
