#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;
class QSslError;

namespace kk {

class MachineStore;

// One request to the program's server: a GET, or a multipart POST of text fields and one
// file. The path is appended to the server's base address.
struct ExchangeRequest {
    QString path;                             // "/sync/upload.php", not encoded
    QList<QPair<QString, QString>> query;     // encoded as UTF-8
    QList<QPair<QByteArray, QString>> fields; // form fields in order; none: a GET
    QByteArray fileField;                     // the file's field name ("DF2SOW")
    QString fileName;
    QByteArray fileContent;
    QString saveTo; // not empty: the body goes to this file, which appears only when complete

    bool isPost() const { return !fields.isEmpty() || !fileField.isEmpty(); }
};

// What a request gave.
struct ExchangeReply {
    enum class Outcome { Done, NoServer, Failed, Cancelled };
    Outcome outcome = Outcome::Failed;
    int status = 0;    // HTTP status, 0 when no answer came
    QString errorText; // why it failed
    QByteArray body;   // the reply (empty when it went to a file)

    bool ok() const { return outcome == Outcome::Done; }
    QString text() const { return QString::fromUtf8(body); }
};

// The requests to the server over HTTP(S). One request at a time; start() returns at once
// and finished() follows, run() waits for it with the event loop running. Certificates are
// always verified: against the system's authorities, a CA file of one's own ("servercafile"
// in the machine store), or a pinned certificate ("serverpin", the SHA-256 of the server's
// certificate in hex).
class ServerExchange : public QObject {
    Q_OBJECT
public:
    explicit ServerExchange(const MachineStore& store, QObject* parent = nullptr);
    ~ServerExchange() override;

    // The server's base address, "" when none is set.
    QString serverAddress() const;
    static QString noServerMessage();

    // Starts the request; a missing server address finishes it at once (NoServer).
    void start(const ExchangeRequest& request);
    // Starts the request and returns its reply once it is finished or cancelled.
    ExchangeReply run(const ExchangeRequest& request);
    bool busy() const { return m_reply != nullptr; }
    // Aborts the running request: it finishes as Cancelled and writes no file.
    void cancel();

    // Stalled transfers fail after this long without data.
    void setTransferTimeout(int ms) { m_timeoutMs = ms; }

    static constexpr const char* kCaFileKey = "servercafile";
    static constexpr const char* kPinKey = "serverpin";

Q_SIGNALS:
    void progress(qint64 done, qint64 total);
    void finished(const kk::ExchangeReply& reply);

private:
    void readChunk();
    void done();
    void checkPin();
    void sslErrors(const QList<QSslError>& errors);
    void finish(ExchangeReply reply);

    const MachineStore& m_store;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QNetworkReply* m_reply = nullptr;
    std::unique_ptr<QSaveFile> m_file;
    QByteArray m_body;
    QString m_fileError;
    bool m_cancelled = false;
    QString m_pinError;
    int m_timeoutMs = 60000;
};

} // namespace kk
