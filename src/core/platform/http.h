#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

namespace kk {

// What a GET request gave: the HTTP status of a reply (0 when none came) and, when the
// request failed, why.
struct HttpReply {
    int status = 0;
    QString errorText; // empty on success
    QByteArray body;

    // The server answered with an error status (4xx, 5xx).
    bool httpError() const { return status >= 400; }
    // No answer at all: no connection, a timeout, a refused certificate ...
    bool noAnswer() const { return status == 0 && !errorText.isEmpty(); }
    bool ok() const { return errorText.isEmpty() && status > 0 && status < 400; }
};

// Requests to the vendor's servers. A request blocks its caller until the reply or the
// timeout; the window stays painted meanwhile.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpReply get(const QUrl& url) = 0;
};

class MachineStore;

// The product server's base address (scheme and host, no trailing "/"): the machine store's
// "productserver" value when set, else the program's own server over "https://".
QString productServerAddress(const MachineStore& store);
inline constexpr const char* kProductServerKey = "productserver";
inline constexpr const char* kProductServerHost = "products.mavo-kk.example";

// The system client over QNetworkAccessManager; gives up after `timeoutMs`.
std::unique_ptr<HttpClient> makeNetworkHttpClient(int timeoutMs = 15000);

} // namespace kk
