/*
 * Runs one HTTP or HTTPS exchange at a time with the server whose address is kept in the machine
 * store. start checks the address and builds the request, optionally opening a QSaveFile as the
 * target. readChunk then streams the body into that file or into memory. sslErrors and checkPin
 * apply an optional certificate pin. done sorts out the outcome and commits or discards the file,
 * and finish releases the reply and emits finished. run wraps start in a local event loop for
 * callers that wait. The per-exchange state (m_reply, m_file, m_body, m_cancelled, m_pinError,
 * m_fileError) is reset in start and cleared again in finish and done.
 */
#include "sync/exchange.h"

#include "core/platform/http.h"
#include "core/platform/machinestore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QUrl>

#include <utility>

namespace kk {

namespace {

// Replies larger than this are not the server's: the transfer stops.
constexpr qint64 kMaxReply = 64LL * 1024 * 1024;

// Colons and spaces are removed and the result is lowercased, so "AB:CD" matches the hex digest
// "abcd".
QString normalisedPin(QString pin)
{
    pin.remove(QLatin1Char(':'));
    pin.remove(QLatin1Char(' '));
    return pin.trimmed().toLower();
}

// Pairs are joined with '&', and both name and value are percent-encoded: {("q","a b"),("n","1")}
// gives "q=a%20b&n=1". An empty list gives an empty array.
QByteArray encodedQuery(const QList<QPair<QString, QString>>& query)
{
    QByteArray out;
    for (const auto& [name, value] : query) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

// Each field becomes a UTF-8 form-data part. The file part is added only when fileField is
// non-empty. The form is returned without a parent, and start hands it to the reply.
QHttpMultiPart* formOf(const ExchangeRequest& r)
{
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& [name, value] : r.fields) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArray(QByteArray("form-data; name=\"") + name + '"'));
        part.setBody(value.toUtf8());
        form->append(part);
    }
    if (!r.fileField.isEmpty()) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArray(QByteArray("form-data; name=\"") + r.fileField + "\"; filename=\"" +
                                  r.fileName.toUtf8() + '"'));
        part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/html"));
        part.setBody(r.fileContent);
        form->append(part);
    }
    return form;
}

} // namespace

ServerExchange::ServerExchange(const MachineStore& store, QObject* parent)
    : QObject(parent), m_store(store), m_manager(std::make_unique<QNetworkAccessManager>())
{
}

// Disconnecting before abort keeps done from running during destruction; cancelWriting leaves the
// target file untouched.
ServerExchange::~ServerExchange()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
    if (m_file)
        m_file->cancelWriting();
}

QString ServerExchange::serverAddress() const
{
    // Nothing is sent until the user names the server.
    if (m_store.text(QString::fromLatin1(kProductServerKey)).trimmed().isEmpty())
        return {};
    return productServerAddress(m_store);
}

QString ServerExchange::noServerMessage()
{
    return QStringLiteral(
        "Сервер синхронизации не задан. Укажите его адрес в настройках (Настройки → Сервер).");
}

void ServerExchange::finish(ExchangeReply reply)
{
    // deleteLater, because finish usually runs inside a slot called by this same reply.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    m_file.reset();
    Q_EMIT finished(reply);
}

void ServerExchange::start(const ExchangeRequest& request)
{
    // The error is emitted directly instead of through finish, so the running reply and its file
    // stay untouched.
    if (busy()) {
        ExchangeReply r;
        r.errorText = QStringLiteral("Обмен с сервером уже идёт.");
        Q_EMIT finished(r);
        return;
    }
    const QString base = serverAddress();
    if (base.isEmpty()) {
        ExchangeReply r;
        r.outcome = ExchangeReply::Outcome::NoServer;
        r.errorText = noServerMessage();
        finish(r);
        return;
    }
    QUrl url(base, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only absolute http or https addresses with a host are accepted.
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https")) {
        finish({ExchangeReply::Outcome::Failed, 0, QStringLiteral("Неверный адрес сервера: ") + base, {}});
        return;
    }
    url.setPath(url.path() + request.path, QUrl::DecodedMode);
    if (!request.query.isEmpty())
        url.setQuery(QString::fromLatin1(encodedQuery(request.query)), QUrl::StrictMode);

    QNetworkRequest nr(url);
    nr.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mavo-Soft"));
    nr.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    // Redirects are followed, but never from https to http.
    nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    nr.setTransferTimeout(m_timeoutMs);
    if (scheme == u"https") {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setProtocol(QSsl::TlsV1_2OrLater);
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        const QString caFile = m_store.text(QString::fromLatin1(kCaFileKey)).trimmed();
        // A configured CA file adds to the default authorities; an unreadable or empty file fails
        // before anything is sent.
        if (!caFile.isEmpty()) {
            const QList<QSslCertificate> certs = QSslCertificate::fromPath(caFile);
            if (certs.isEmpty()) {
                finish({ExchangeReply::Outcome::Failed,
                        0,
                        QStringLiteral("Не удалось прочитать сертификат сервера: ") + caFile,
                        {}});
                return;
            }
            ssl.addCaCertificates(certs);
        }
        nr.setSslConfiguration(ssl);
    }

    // The state is reset only here, after the early exits, which send no request and leave it
    // unused.
    m_cancelled = false;
    m_pinError.clear();
    m_fileError.clear();
    if (!request.saveTo.isEmpty()) {
        // QSaveFile writes to a temporary file; the target is replaced only at commit in done.
        QDir().mkpath(QFileInfo(request.saveTo).absolutePath());
        m_file = std::make_unique<QSaveFile>(request.saveTo);
        if (!m_file->open(QIODevice::WriteOnly)) {
            const QString why = m_file->errorString();
            m_file.reset();
            finish({ExchangeReply::Outcome::Failed,
                    0,
                    QStringLiteral("Не удалось записать файл ") + request.saveTo + QStringLiteral(": ") + why,
                    {}});
            return;
        }
    }

    if (request.isPost()) {
        QHttpMultiPart* form = formOf(request);
        m_reply = m_manager->post(nr, form);
        // The form now lives as long as the reply and is deleted with it.
        form->setParent(m_reply);
    } else {
        m_reply = m_manager->get(nr);
    }
    QNetworkReply* reply = m_reply;
    connect(reply, &QNetworkReply::readyRead, this, &ServerExchange::readChunk);
    connect(reply, &QNetworkReply::finished, this, &ServerExchange::done);
    connect(reply, &QNetworkReply::sslErrors, this, &ServerExchange::sslErrors);
    connect(reply, &QNetworkReply::encrypted, this, &ServerExchange::checkPin);
    connect(reply, &QNetworkReply::downloadProgress, this, &ServerExchange::progress);
    connect(reply, &QNetworkReply::uploadProgress, this, &ServerExchange::progress);
}

ExchangeReply ServerExchange::run(const ExchangeRequest& request)
{
    ExchangeReply result;
    bool got = false;
    QEventLoop loop;
    // finished can be emitted inside start itself, as every early exit does. The flag stops exec
    // from waiting for a signal that has already passed.
    const auto c = connect(this, &ServerExchange::finished, &loop, [&](const ExchangeReply& r) {
        result = r;
        got = true;
        loop.quit();
    });
    start(request);
    if (!got)
        loop.exec();
    // Later exchanges must not reach this lambda, whose loop and locals are gone.
    disconnect(c);
    return result;
}

void ServerExchange::cancel()
{
    if (!m_reply)
        return;
    // The abort leads to done, where m_cancelled makes the outcome Cancelled.
    m_cancelled = true;
    m_reply->abort();
}

void ServerExchange::readChunk()
{
    if (!m_reply || !m_reply->isOpen())
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray chunk = m_reply->readAll();
    // Only replies with a status below 400 go to the file; error pages are kept in m_body so their
    // text can be returned.
    if (m_file && status < 400) {
        // The cap counts what is already written: a file 10 bytes under 64 MiB plus an 11-byte
        // chunk aborts.
        if (m_file->size() + chunk.size() > kMaxReply) {
            m_fileError = QStringLiteral("Ответ сервера слишком велик.");
            m_reply->abort();
            return;
        }
        // A short write aborts the transfer, and its reason becomes the error text.
        if (m_file->write(chunk) != chunk.size()) {
            m_fileError = m_file->errorString();
            m_reply->abort();
        }
        return;
    }
    // The in-memory body has the same cap and reuses m_fileError for its message.
    if (m_body.size() + chunk.size() > kMaxReply) {
        m_fileError = QStringLiteral("Ответ сервера слишком велик.");
        m_reply->abort();
        return;
    }
    m_body += chunk;
}

void ServerExchange::sslErrors(const QList<QSslError>& errors)
{
    // Only a pinned certificate of one's own server may stand in for an authority.
    const QString pin = normalisedPin(m_store.text(QString::fromLatin1(kPinKey)));
    // Without a pin the errors stand, and the handshake fails under VerifyPeer.
    if (!m_reply || pin.isEmpty())
        return;
    const QSslCertificate peer = m_reply->sslConfiguration().peerCertificate();
    // The pin must equal the lowercase hex SHA-256 of the peer certificate exactly.
    if (!peer.isNull() && QString::fromLatin1(peer.digest(QCryptographicHash::Sha256).toHex()) == pin)
        m_reply->ignoreSslErrors(errors);
}

void ServerExchange::checkPin()
{
    // Even an authority-verified certificate is rejected when a pin is set and differs.
    const QString pin = normalisedPin(m_store.text(QString::fromLatin1(kPinKey)));
    if (!m_reply || pin.isEmpty())
        return;
    const QSslCertificate peer = m_reply->sslConfiguration().peerCertificate();
    if (peer.isNull() || QString::fromLatin1(peer.digest(QCryptographicHash::Sha256).toHex()) != pin) {
        m_pinError = QStringLiteral("Сертификат сервера не совпадает с заданным.");
        m_reply->abort();
    }
}

void ServerExchange::done()
{
    if (!m_reply)
        return;
    // The last bytes are drained before the status and body are taken.
    readChunk();
    ExchangeReply r;
    r.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // m_body is moved out and left empty for the next exchange.
    r.body = std::exchange(m_body, {});
    const bool failed = m_reply->error() != QNetworkReply::NoError;
    // Order of precedence: cancel, then a pin or file error, then a network error or HTTP status
    // (0 meaning no response), and only then Done.
    if (m_cancelled) {
        r.outcome = ExchangeReply::Outcome::Cancelled;
        r.errorText = QStringLiteral("Отменено.");
    } else if (!m_pinError.isEmpty() || !m_fileError.isEmpty()) {
        r.errorText = !m_pinError.isEmpty() ? m_pinError : m_fileError;
    } else if (failed || r.status >= 400 || r.status == 0) {
        r.errorText = failed ? m_reply->errorString() : QStringLiteral("Нет ответа сервера.");
    } else {
        r.outcome = ExchangeReply::Outcome::Done;
    }
    if (m_file) {
        // A body shorter than announced is a cut transfer.
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        // A Content-Length of 1000 with 900 bytes written marks the exchange Failed.
        if (r.ok() && length.isValid() && length.toLongLong() != m_file->size()) {
            r.outcome = ExchangeReply::Outcome::Failed;
            r.errorText = QStringLiteral("Данные получены не полностью.");
        }
        if (r.ok() && !m_file->commit()) {
            r.outcome = ExchangeReply::Outcome::Failed;
            r.errorText = m_file->errorString();
        }
        // On any failure the temporary file is discarded, so the previous target file stays.
        if (!r.ok())
            m_file->cancelWriting();
    }
    finish(r);
}

} // namespace kk
