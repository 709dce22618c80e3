#include "core/platform/http.h"

#include "core/platform/machinestore.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace kk {

namespace {

class NetworkHttpClient final : public HttpClient {
public:
    explicit NetworkHttpClient(int timeoutMs) : m_timeoutMs(timeoutMs) {}

    HttpReply get(const QUrl& url) override
    {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mavo-Soft"));
        request.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(m_timeoutMs);
        QNetworkReply* reply = m_manager.get(request);
        // The window keeps painting while the request runs; the caller disables what must
        // not be clicked twice.
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, reply, &QNetworkReply::abort);
        guard.start(m_timeoutMs + 1000);
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);

        HttpReply r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError)
            r.errorText = reply->errorString();
        if (reply->isOpen())
            r.body = reply->readAll();
        reply->deleteLater();
        return r;
    }

private:
    QNetworkAccessManager m_manager;
    int m_timeoutMs;
};

} // namespace

QString productServerAddress(const MachineStore& store)
{
    QString address = store.text(QString::fromLatin1(kProductServerKey)).trimmed();
    // Always over TLS: without it the request fails and is reported, rather than sending the
    // profile's name in the clear.
    if (address.isEmpty())
        address = QStringLiteral("https://") + QString::fromLatin1(kProductServerHost);
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

std::unique_ptr<HttpClient> makeNetworkHttpClient(int timeoutMs)
{
    return std::make_unique<NetworkHttpClient>(timeoutMs);
}

} // namespace kk
