/*
 * A plain-HTTP server on a free local port. It collects each socket's bytes until the headers and
 * the Content-Length body have arrived. It then parses the request, including multipart fields,
 * records it, answers it through `answer` or `usual`, and closes the connection. `usual` stores
 * uploads in `documents` and `transferFiles`, so a later download of the same id returns the
 * uploaded bytes. The Qt signals it relies on only fire while an event loop runs.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <optional>

namespace kk::test {

// A small HTTP server on 127.0.0.1 that answers the program's exchange as the real one does
// (phone and computer routes, last synchronisation, shared pages), and records every
// request. `answer` may replace the replies; `cutAfter` sends only that many body bytes of
// a reply announced whole, then hangs up.
class FakeServer {
public:
    struct Request {
        QByteArray method;
        QString path; // decoded
        QUrlQuery query;
        QHash<QByteArray, QByteArray> headers;       // names in lower case
        QList<QPair<QByteArray, QByteArray>> fields; // multipart fields in order
        QHash<QByteArray, QByteArray> fileNames;     // field -> file name
        // Returns the first field with that name. A missing field and an empty one both give an
        // empty array.
        QByteArray field(const QByteArray& name) const
        {
            for (const auto& [n, v] : fields)
                if (n == name)
                    return v;
            return {};
        }
    };
    struct Reply {
        int status = 200;
        QByteArray body;
    };

    QList<Request> requests;
    std::function<std::optional<Reply>(const Request&)> answer; // nullopt: the usual reply
    // A negative value sends the whole body. With 10, only the first 10 body bytes are written,
    // while Content-Length still announces the full size.
    int cutAfter = -1;

    // The stored data: the phone documents by key and profile, the transfer files by name.
    QHash<QString, QByteArray> documents;
    // Keyed by the PROF field followed directly by the KEY field, with no separator between them.
    QHash<QString, QByteArray> transferFiles;
    QString phoneAccount = QStringLiteral("ivan@example.ru");
    QString phoneKey = QStringLiteral("k7Gm2pQx9LwZ4tRb");
    // Sent back as the time in the OK replies of both the upload and the last-synchronisation
    // routes.
    QString stamp = QStringLiteral("12.12.2026 09:00:00");

    FakeServer()
    {
        // Port 0 lets the system pick a free port, and `address` reads back the one chosen.
        m_server.listen(QHostAddress::LocalHost, 0);
        // The server is the connection's context, so this handler goes away with it. The loop
        // drains every queued connection, not just one.
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                // Using the socket as the context drops this handler when `deleteLater` removes
                // the socket.
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { read(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    void read(QTcpSocket* s)
    {
        // Per-socket buffer, because readyRead can deliver a request in several pieces.
        QByteArray& buf = m_buffers[s];
        buf += s->readAll();
        if (buf.startsWith('\x16')) { // a TLS greeting: this server speaks plain HTTP only
            s->abort();
            m_buffers.remove(s);
            return;
        }
        // The header is not complete yet, so the method returns and waits for the next readyRead.
        const int headerEnd = buf.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        Request r;
        // Splitting on '\n' and trimming each piece accepts CRLF line ends.
        const QList<QByteArray> lines = buf.left(headerEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.method = first.value(0);
        const QUrl url(QString::fromLatin1(first.value(1)));
        r.path = url.path(QUrl::FullyDecoded);
        // The query is kept encoded so that `usual` can decode single items with FullyDecoded.
        r.query = QUrlQuery(url.query(QUrl::FullyEncoded));
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            // A colon at position 0 or none at all means there is no header name, so the line is
            // skipped.
            if (colon > 0)
                r.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // A missing Content-Length counts as 0, so a GET is complete as soon as its headers are.
        const qsizetype length = r.headers.value("content-length").toLongLong();
        // The body is incomplete. For example, with headerEnd 100, a 150-byte buffer and length
        // 60, 46 body bytes are present, fewer than 60, so it waits.
        if (buf.size() - headerEnd - 4 < length)
            return;
        const QByteArray body = buf.mid(headerEnd + 4, length);
        // The buffer is dropped once the request is whole. Any bytes beyond the announced length
        // are discarded with it.
        m_buffers.remove(s);
        parseForm(r, body);
        requests.append(r);
        std::optional<Reply> reply = answer ? answer(r) : std::nullopt;
        if (!reply)
            reply = usual(r);
        // The reason phrase is always "X", and "Connection: close" matches the hang-up that
        // follows.
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply->status) +
                         " X\r\nContent-Type: text/html; charset=utf-8\r\n" +
                         "Content-Length: " + QByteArray::number(reply->body.size()) +
                         "\r\nConnection: close\r\n\r\n";
        if (cutAfter >= 0)
            out += reply->body.left(cutAfter);
        else
            out += reply->body;
        s->write(out);
        // disconnectFromHost closes the socket only after the pending write has been sent.
        s->disconnectFromHost();
    }

    static void parseForm(Request& r, const QByteArray& body)
    {
        const QByteArray type = r.headers.value("content-type");
        const int at = type.indexOf("boundary=");
        if (at < 0)
            return;
        // The offset 9 skips "boundary=". Delimiter lines in the body are "--" followed by the
        // boundary, with any quotes removed.
        QByteArray boundary = "--" + type.mid(at + 9);
        if (boundary.endsWith('"'))
            boundary.chop(1);
        boundary.replace("\"", "");
        qsizetype pos = body.indexOf(boundary);
        while (pos >= 0) {
            pos += boundary.size();
            // "--" straight after a delimiter marks the closing delimiter, which ends the parse.
            if (body.mid(pos, 2) == "--")
                break;
            pos += 2; // CRLF
            const qsizetype headEnd = body.indexOf("\r\n\r\n", pos);
            const qsizetype next = body.indexOf(boundary, headEnd);
            if (headEnd < 0 || next < 0)
                break;
            const QByteArray head = body.mid(pos, headEnd - pos);
            // The trailing -2 removes the CRLF that comes before the next delimiter, so the value
            // holds only the field's bytes.
            const QByteArray value = body.mid(headEnd + 4, next - headEnd - 4 - 2);
            const int n = head.indexOf("name=\"");
            // The offset 6 skips `name="`. The name runs up to the next quote.
            const QByteArray name = head.mid(n + 6, head.indexOf('"', n + 6) - n - 6);
            r.fields.append({name, value});
            // The offset 10 skips `filename="`. Only file parts get an entry in `fileNames`.
            if (const int f = head.indexOf("filename=\""); f >= 0)
                r.fileNames.insert(name, head.mid(f + 10, head.indexOf('"', f + 10) - f - 10));
            pos = next;
        }
    }

    Reply usual(const Request& r)
    {
        if (r.path == u"/sync/upload.php") {
            // A wrong ACC or KEY gives 403, and nothing is stored.
            if (QString::fromUtf8(r.field("ACC")) != phoneAccount ||
                QString::fromUtf8(r.field("KEY")) != phoneKey)
                return {403, QStringLiteral("Неверный аккаунт или ключ").toUtf8()};
            const QString prof = QString::fromUtf8(r.field("PROF"));
            // The document is stored as "<phoneKey>_<PROF>", the same id that GET /sync/<id>.xml
            // serves. With PROF "1", the id is phoneKey + "_1".
            documents.insert(phoneKey + u'_' + prof, r.field("DF2SOW"));
            // The reply reads "OK;<profile>;<byte count of DF2SOW>;<stamp>".
            return {200, (QStringLiteral("OK;") + prof + u';' + QString::number(r.field("DF2SOW").size()) +
                          u';' + stamp)
                             .toUtf8()};
        }
        if (r.path == u"/sync/lastsync.php") {
            // Gives 404 unless a document has been uploaded for that key and profile pair.
            if (!documents.contains(r.query.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded) + u'_' +
                                    r.query.queryItemValue(QStringLiteral("prof"), QUrl::FullyDecoded)))
                return {404, QStringLiteral("ERR;нет данных").toUtf8()};
            return {200, (QStringLiteral("OK;") + stamp).toUtf8()};
        }
        if (r.path.startsWith(u"/sync/") && r.path.endsWith(u".xml")) {
            // mid(6) drops "/sync/" and chopped(4) drops ".xml", which leaves the stored id.
            const QString id = r.path.mid(6).chopped(4);
            if (documents.contains(id))
                return {200, documents.value(id)};
            return {404, "Not found"};
        }
        if (r.path == u"/users/upload2.php") {
            transferFiles.insert(QString::fromUtf8(r.field("PROF")) + QString::fromUtf8(r.field("KEY")),
                                 r.field("DF2SOW"));
            return {200, "OK"};
        }
        if (r.path.startsWith(u"/users/") && r.path.endsWith(u".txt")) {
            // mid(7) drops "/users/", so the id is PROF followed directly by KEY, as stored by
            // upload2.
            const QString id = r.path.mid(7).chopped(4);
            if (transferFiles.contains(id))
                return {200, transferFiles.value(id)};
            return {404, "Not found"};
        }
        // Returns a fixed page address on this server itself; nothing is stored.
        if (r.path == u"/share33/upload2.php")
            return {200, (address() + QStringLiteral("/share33/p/a1b2c3.htm")).toUtf8()};
        if (r.path == u"/share33/upload3.php")
            return {200, "OK"};
        return {404, "Not found"};
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace kk::test
