/*
 * Sends GET requests to the program's server through QNetworkAccessManager, and checks the server
 * values the user types. NetworkHttpClient::start builds each request: a transfer timeout, a
 * redirect policy and, for https with a MachineStore, an extra CA file and a pinned certificate
 * read from that store. finish turns the reply into an HttpReply. get waits for the reply in a
 * local event loop, while getAsync hands it to a callback. The base HttpClient::getAsync instead
 * runs the blocking get on a later event-loop turn. The check functions validate and normalize the
 * same stored values that start reads back.
 */
#include "core/platform/http.h"

#include "core/platform/machinestore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

namespace kk {

namespace {

QList<QSslCertificate> certificatesIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 4 MiB is read. PEM is tried before DER, and the list is empty when the file does not
    // open or neither format parses.
    const QByteArray data = file.read(4 * 1024 * 1024);
    QList<QSslCertificate> certs = QSslCertificate::fromData(data, QSsl::Pem);
    if (certs.isEmpty())
        certs = QSslCertificate::fromData(data, QSsl::Der);
    return certs;
}

QString pinOf(const QSslCertificate& cert)
{
    // The hash is taken over the DER bytes and given as 64 lower-case hex digits, the same form
    // checkServerPin stores, so the two compare as plain text.
    return QString::fromLatin1(QCryptographicHash::hash(cert.toDer(), QCryptographicHash::Sha256).toHex());
}

class NetworkHttpClient final : public HttpClient {
public:
    NetworkHttpClient(int timeoutMs, const MachineStore* store) : m_timeoutMs(timeoutMs), m_store(store) {}

    HttpReply get(const QUrl& url) override
    {
        QNetworkReply* reply = start(url);
        // The window keeps painting while the request runs; the caller disables what must
        // not be clicked twice.
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The loop is entered only for a reply still pending. It holds back keys and clicks but
        // keeps repainting.
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        return finish(reply);
    }

    void getAsync(const QUrl& url, QObject* context, HttpDone done) override
    {
        QNetworkReply* reply = start(url);
        // `watched` separates "no context given" (done always runs) from "a context that has since
        // been destroyed" (the guard reads null and done is skipped).
        const bool watched = context != nullptr;
        QPointer<QObject> guard(context);
        // The connection's context is the reply, so the lambda goes away with the reply, which
        // finish schedules for deletion.
        QObject::connect(reply, &QNetworkReply::finished, reply,
                         [reply, watched, guard, done = std::move(done)] {
                             const HttpReply r = finish(reply);
                             if (done && (!watched || guard))
                                 done(r);
                         });
    }

private:
    QNetworkReply* start(const QUrl& url)
    {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mavo-Soft"));
        request.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        // The transfer timeout aborts only when no data moves for m_timeoutMs.
        request.setTransferTimeout(m_timeoutMs);
        QString pin;
        if (m_store && url.scheme() == QLatin1String("https")) {
            const QString caFile = m_store->text(QString::fromLatin1(kServerCaFileKey)).trimmed();
            if (!caFile.isEmpty()) {
                // The system's default CAs are kept, and the file's certificates are added to
                // them.
                QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
                tls.addCaCertificates(certificatesIn(caFile));
                request.setSslConfiguration(tls);
            }
            // The stored pin passes through checkServerPin; a malformed pin clears `pin`, so
            // pinning stays off, as it does for an empty pin.
            checkServerPin(m_store->text(QString::fromLatin1(kServerPinKey)), &pin);
        }
        QNetworkReply* reply = m_manager.get(request);
        if (!pin.isEmpty()) {
            // The pinned certificate is the server's own: trusted as it is, and nothing else
            // is, whatever signed it.
            QObject::connect(reply, &QNetworkReply::sslErrors, reply, [reply, pin](const QList<QSslError>&) {
                if (pinOf(reply->sslConfiguration().peerCertificate()) == pin)
                    reply->ignoreSslErrors();
            });
            // After the handshake, a certificate other than the pinned one aborts the reply, even
            // one the CAs accepted.
            QObject::connect(reply, &QNetworkReply::encrypted, reply, [reply, pin] {
                if (pinOf(reply->sslConfiguration().peerCertificate()) != pin)
                    reply->abort();
            });
        }
        // A reply that hangs past the transfer timeout is cut.
        auto* guard = new QTimer(reply);
        guard->setSingleShot(true);
        QObject::connect(guard, &QTimer::timeout, reply, &QNetworkReply::abort);
        guard->start(m_timeoutMs + 1000);
        return reply;
    }

    static HttpReply finish(QNetworkReply* reply)
    {
        HttpReply r;
        // The status is 0 when no HTTP status arrived, e.g. after an abort.
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError)
            r.errorText = reply->errorString();
        // An aborted reply may be closed; its body then stays empty.
        if (reply->isOpen())
            r.body = reply->readAll();
        // deleteLater, not delete, because finish also runs inside the reply's own finished
        // signal.
        reply->deleteLater();
        return r;
    }

    QNetworkAccessManager m_manager;
    int m_timeoutMs;
    const MachineStore* m_store;
};

} // namespace

void HttpClient::getAsync(const QUrl& url, QObject* context, HttpDone done)
{
    // Without a context, the application object runs the call. The deferred call still blocks in
    // get when it runs.
    QObject* target = context ? context : QCoreApplication::instance();
    QTimer::singleShot(0, target, [this, url, done = std::move(done)] {
        const HttpReply r = get(url);
        if (done)
            done(r);
    });
}

QString productServerAddress(const MachineStore& store)
{
    QString address = store.text(QString::fromLatin1(kProductServerKey)).trimmed();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

OpResult checkServerAddress(const QString& text, QString* normalized)
{
    static const QString wrong = QStringLiteral(
        "Адрес сервера указывается так: http://адрес или https://адрес, при необходимости с портом "
        "через двоеточие, например https://192.168.1.10:8460");
    // The trimming matches productServerAddress, so typed and stored forms agree.
    QString address = text.trimmed();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    // An empty address means no server: it is accepted and stored empty.
    if (address.isEmpty()) {
        if (normalized)
            normalized->clear();
        return OpResult::done();
    }
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty() || !url.userInfo().isEmpty() || !url.path().isEmpty() || url.hasQuery() ||
        url.hasFragment() || address.contains(QLatin1Char(' ')))
        return OpResult::refused(wrong);
    // A port given must be a number from 1 to 65535; QUrl takes "host:" as no port.
    const int authorityEnd = int(scheme.size()) + 3;
    const QString authority = address.mid(authorityEnd);
    const int colon = authority.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0 && !authority.endsWith(QLatin1Char(']'))) {
        bool ok = false;
        const int port = authority.mid(colon + 1).toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return OpResult::refused(wrong);
    }
    if (normalized) {
        QUrl out;
        out.setScheme(scheme);
        out.setHost(url.host());
        out.setPort(url.port());
        *normalized = out.toString();
    }
    return OpResult::done();
}

OpResult checkServerCaFile(const QString& path)
{
    const QString file = path.trimmed();
    // An empty path means no extra CA.
    if (file.isEmpty())
        return OpResult::done();
    if (!QFile::exists(file))
        return OpResult::refused(QStringLiteral("Файл не найден: ") + file);
    // A file that exists but holds no parsable certificate is refused.
    if (certificatesIn(file).isEmpty())
        return OpResult::refused(QStringLiteral("В файле нет сертификата (ожидается PEM или DER): ") + file);
    return OpResult::done();
}

OpResult checkServerPin(const QString& text, QString* normalized)
{
    // "AB:CD ..." becomes "abcd..."; the result must be exactly 64 hex digits, and an empty text
    // means no pin.
    QString digits = text.trimmed().toLower();
    digits.remove(QLatin1Char(':'));
    digits.remove(QLatin1Char(' '));
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    if (!digits.isEmpty() && !hex.match(digits).hasMatch()) {
        // The output is cleared on refusal, so a malformed stored pin leaves start without a pin.
        if (normalized)
            normalized->clear();
        return OpResult::refused(
            QStringLiteral("Отпечаток сертификата SHA-256 состоит из 64 шестнадцатеричных цифр."));
    }
    if (normalized)
        *normalized = digits;
    return OpResult::done();
}

std::unique_ptr<HttpClient> makeNetworkHttpClient(int timeoutMs, const MachineStore* store)
{
    return std::make_unique<NetworkHttpClient>(timeoutMs, store);
}

} // namespace kk
