#pragma once

#include "core/opresult.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QObject;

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

// What a request started without waiting hands back, later, on the thread that started it.
using HttpDone = std::function<void(const HttpReply&)>;

// Requests to the program's server.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Blocks its caller until the reply or the timeout; the window stays painted meanwhile.
    virtual HttpReply get(const QUrl& url) = 0;
    // Starts the request and returns at once; `done` runs with the reply unless `context`
    // is gone by then. This default runs `get` on the next turn of the event loop.
    virtual void getAsync(const QUrl& url, QObject* context, HttpDone done);
    // A request whose reply nobody reads: it never blocks and its failure is not noticed.
    void send(const QUrl& url) { getAsync(url, nullptr, {}); }
};

class MachineStore;

// Machine-store values of the server: its base address ("http://host[:port]" or
// "https://host[:port]"), a CA certificate file to trust besides the system's, and the
// SHA-256 of the server's own certificate (64 hex digits) that is trusted as it is.
inline constexpr const char* kProductServerKey = "productserver";
inline constexpr const char* kServerCaFileKey = "servercafile";
inline constexpr const char* kServerPinKey = "serverpin";

// The server's base address without a trailing "/"; empty when none is set: nothing is
// then sent anywhere.
QString productServerAddress(const MachineStore& store);

// Checks a typed server address: empty (no server) or scheme http/https, a host and an
// optional port, nothing else. `normalized` gets the address as it is stored.
OpResult checkServerAddress(const QString& text, QString* normalized = nullptr);
// Checks a CA file: empty, or a readable file holding a certificate (PEM or DER).
OpResult checkServerCaFile(const QString& path);
// Checks a certificate SHA-256: empty, or 64 hex digits (":" and blanks between them are
// dropped). `normalized` gets the lower-case digits.
OpResult checkServerPin(const QString& text, QString* normalized = nullptr);

// The system client over QNetworkAccessManager; gives up after `timeoutMs`. With `store`,
// requests over TLS also trust the store's CA file and pinned certificate.
std::unique_ptr<HttpClient> makeNetworkHttpClient(int timeoutMs = 15000, const MachineStore* store = nullptr);

} // namespace kk
