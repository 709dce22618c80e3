// The real mavo-server answering every request of the exchange, through an HTTP client.
#include "serverprocess.h"
#include "support/testregistry.h"

#include <openssl/evp.h>

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace mavo::test;

namespace {

using Items = httplib::MultipartFormDataItems;

// Builds the multipart form of a phone upload: account, key and profile as plain fields and the
// document as a file part named DF2SOW. The document stays the last item, which
// badRequestsChangeNothing relies on when it drops it with pop_back.
Items phoneForm(const std::string& account, const std::string& key, const std::string& profile,
                const std::string& document)
{
    return {{"MAX_FILE_SIZE", "30000000", "", ""},
            {"ACC", account, "", ""},
            {"KEY", key, "", ""},
            {"PROF", profile, "", ""},
            {"DF2SOW", document, "sync.xml", "text/html"}};
}

// The computer route's form has no ACC field, so the key alone names the account here; the
// transfer goes as a text/plain file part.
Items computerForm(const std::string& key, const std::string& profile, const std::string& file)
{
    return {{"MAX_FILE_SIZE", "30000000", "", ""},
            {"KEY", key, "", ""},
            {"PROF", profile, "", ""},
            {"DF2SOW", file, "sinh.txt", "text/plain"}};
}

// The document uploaded for a profile in the concurrency test.
std::string tagged(const std::string& profile)
{
    // For profile "p2-7" this gives <sync p="p2-7"/>, so each download can be matched to the one
    // upload that wrote it.
    std::string doc = "<sync p=\"";
    doc += profile;
    doc += "\"/>";
    return doc;
}

// Client 2, upload 7 gives "p2-7"; each (client, upload) pair has its own name, so the 4 × 15
// concurrent uploads never write the same profile.
std::string profileOf(int client, int upload)
{
    std::string name = "p";
    name += std::to_string(client);
    name += '-';
    name += std::to_string(upload);
    return name;
}

// Percent-encodes the UTF-8 bytes of the text, so Cyrillic profile names and spaces can go into a
// path or query.
std::string pathEncoded(const std::string& text)
{
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

// Decodes a search reply the way the program does: Base64, a 16-byte IV, AES-128-CBC with
// the fixed key, then as many characters off the end as the last one's code when below 17.
QString decryptReply(const std::string& body)
{
    // With AbortOnBase64DecodingErrors any character outside Base64 makes the result empty, and
    // the size check below then turns that into "<bad envelope>" instead of decrypting garbage.
    const QByteArray raw =
        QByteArray::fromBase64(QByteArray::fromStdString(body), QByteArray::AbortOnBase64DecodingErrors);
    // The reply must hold a 16-byte IV plus at least one 16-byte block, in whole blocks: 48 bytes
    // is the IV and two blocks, while 40 or 16 are refused.
    if (raw.size() < 32 || raw.size() % 16 != 0)
        return QStringLiteral("<bad envelope>");
    const QByteArray key("e20b73c9a4f6d8b1");
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                       reinterpret_cast<const unsigned char*>(raw.data()));
    // Padding is turned off so OpenSSL neither checks nor strips it; the trailing bytes are cut by
    // hand below.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    QByteArray plain(raw.size(), '\0');
    int n = 0;
    // Decryption starts after the IV; with whole blocks and no padding, n comes back as raw.size()
    // - 16.
    EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &n,
                      reinterpret_cast<const unsigned char*>(raw.data()) + 16, int(raw.size() - 16));
    EVP_CIPHER_CTX_free(ctx);
    plain.truncate(n);
    // An empty plaintext gives 0, so nothing is chopped.
    const int last = plain.isEmpty() ? 0 : static_cast<unsigned char>(plain.back());
    // A last byte of 5 drops five bytes, and a full block of sixteen 16s leaves an empty string,
    // which is what an empty search compares against. A last byte of 17 or more, such as 'x'
    // (120), drops just that one byte.
    plain.chop(last < 17 ? last : 1);
    return QString::fromUtf8(plain);
}

// -1 stands for no reply at all (for example a refused connection); it can never equal an HTTP
// code a test expects.
int status(const httplib::Result& r)
{
    return r ? r->status : -1;
}

// A failed request gives a placeholder instead of dereferencing an empty result, so comparisons
// fail with a readable value.
std::string body(const httplib::Result& r)
{
    return r ? r->body : std::string("<no reply>");
}

} // namespace

// Each test function runs against its own server process and a newly added account, both made in
// init.
class TestServer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void phoneUploadDownloadAndLastSync();
    void wrongKeysGetTheSameAnswerAsMissingProfiles();
    void computerUploadAndDownload();
    void sharedPageIsServedAtItsLink();
    void addedProductIsFoundAtOnce();
    void searchNeedsTheIssuedToken();
    void searchAnswersAtMostFiftyLines();
    void badRequestsChangeNothing_data();
    void badRequestsChangeNothing();
    void uploadLimit_data();
    void uploadLimit();
    void slowClientIsCutOff();
    void failedKeysAreLimitedPerAddress();
    void acknowledgedUploadSurvivesKill();
    void twoProcessesShareOneStore();
    void servesHttpsWithCertificate();
    void accountsKeepOnlyKeyHashes();

private:
    // Set anew by init before every test function; the keys are the ones printed by the account
    // command.
    std::unique_ptr<ServerProcess> m_server;
    std::string m_email;
    ServerProcess::Keys m_keys;
};

// The account is added through the command line before the server starts, so it is already in the
// store when the first request arrives. Some tests call start again with their own options.
void TestServer::init()
{
    m_server = std::make_unique<ServerProcess>();
    m_email = unique("user") + "@example.org";
    m_keys = m_server->addAccount(m_email);
    QCOMPARE(m_keys.exitCode, 0);
    QVERIFY(m_server->start());
}

void TestServer::phoneUploadDownloadAndLastSync()
{
    auto c = m_server->client();
    // A Cyrillic name with a space checks both case folding and URL encoding; the server stores
    // the name lowercased, so downloads use the lowered form.
    const std::string profile = unique("Анна ");
    const std::string lowered = QString::fromStdString(profile).toLower().toStdString();
    const std::string document = "<?xml version=\"1.0\"?><sync>Дневник</sync>";
    const auto up = c->Post("/sync/upload.php", phoneForm(m_email, m_keys.phone, profile, document));
    QCOMPARE(status(up), 200);
    // The reply is OK;profile;size;time, four fields separated by semicolons.
    const QStringList fields = QString::fromStdString(body(up)).split(QLatin1Char(';'));
    QCOMPARE(fields.size(), 4);
    QCOMPARE(fields.at(0), QStringLiteral("OK"));
    QCOMPARE(fields.at(1).toStdString(), lowered);
    // The size counts UTF-8 bytes, not characters: each Cyrillic letter of the document adds two.
    QCOMPARE(fields.at(2).toInt(), int(document.size()));
    // The time has the form dd.mm.yyyy hh:mm:ss.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                 .match(fields.at(3))
                 .hasMatch(),
             qPrintable(fields.at(3)));

    const auto down = c->Get(("/sync/" + m_keys.phone + "_" + pathEncoded(lowered) + ".xml").c_str());
    QCOMPARE(status(down), 200);
    QCOMPARE(body(down), document);

    // lastsync answers with the same time the upload reply gave, whatever the anti value.
    const auto last = c->Get(
        ("/sync/lastsync.php?key=" + m_keys.phone + "&prof=" + pathEncoded(lowered) + "&anti=13122026101010")
            .c_str());
    QCOMPARE(status(last), 200);
    QCOMPARE(QString::fromStdString(body(last)), QStringLiteral("OK;") + fields.at(3));

    // A second upload replaces the first.
    QCOMPARE(status(c->Post("/sync/upload.php", phoneForm(m_email, m_keys.phone, profile, "<sync/>"))), 200);
    QCOMPARE(body(c->Get(("/sync/" + m_keys.phone + "_" + pathEncoded(lowered) + ".xml").c_str())),
             std::string("<sync/>"));
}

// A wrong key must not be told apart from a missing profile: status and body are compared, so
// probing keys reveals nothing.
void TestServer::wrongKeysGetTheSameAnswerAsMissingProfiles()
{
    auto c = m_server->client();
    QCOMPARE(status(c->Post("/sync/upload.php", phoneForm(m_email, m_keys.phone, "anna", "<sync/>"))), 200);
    // Sixteen characters, the length of a real key, so the refusal comes from the lookup and not
    // from the length.
    const std::string otherKey = "zzzzzzzzzzzzzzzz";

    const auto missingProfile = c->Get(("/sync/" + m_keys.phone + "_boris.xml").c_str());
    const auto wrongKey = c->Get(("/sync/" + otherKey + "_anna.xml").c_str());
    QCOMPARE(status(missingProfile), 404);
    QCOMPARE(status(wrongKey), status(missingProfile));
    QCOMPARE(body(wrongKey), body(missingProfile));

    const auto lastMissing =
        c->Get(("/sync/lastsync.php?key=" + m_keys.phone + "&prof=boris&anti=1").c_str());
    const auto lastWrong = c->Get(("/sync/lastsync.php?key=" + otherKey + "&prof=anna&anti=1").c_str());
    QCOMPARE(status(lastMissing), 404);
    QCOMPARE(body(lastMissing), std::string("ERR;нет данных"));
    QCOMPARE(status(lastWrong), 404);
    QCOMPARE(body(lastWrong), body(lastMissing));

    // The computer key is not a phone key, and the account must match the key.
    struct Case {
        const char* what;
        std::string account;
        std::string key;
    };
    // Each case keeps the other two inputs right, so the 403 comes from the one wrong part.
    const Case refused[] = {
        {"unknown key", m_email, otherKey},
        {"computer key on the phone route", m_email, m_keys.computer},
        {"another account", "someone@example.org", m_keys.phone},
    };
    for (const Case& k : refused) {
        const auto up = c->Post("/sync/upload.php", phoneForm(k.account, k.key, "vera", "<sync/>"));
        QVERIFY2(status(up) == 403, k.what);
        QCOMPARE(body(up), std::string("Неверный аккаунт или ключ"));
    }
    // None of the refused uploads stored anything under vera.
    QCOMPARE(status(c->Get(("/sync/" + m_keys.phone + "_vera.xml").c_str())), 404);
}

void TestServer::computerUploadAndDownload()
{
    auto c = m_server->client();
    const std::string transfer = "[profile]\r\nName=Ivan\r\nВес=80\r\n";
    // A name ending in letters and digits still splits from the key.
    for (const std::string& name : {std::string("Ivan"), std::string("Ivan2024ab")}) {
        // The download path puts the name and the key side by side with no separator, so
        // "Ivan2024ab" checks that trailing digits are not taken as part of the key.
        QCOMPARE(body(c->Post("/users/upload2.php", computerForm(m_keys.computer, name, transfer + name))),
                 std::string("OK"));
        const auto down = c->Get(("/users/" + name + m_keys.computer + ".txt").c_str());
        QCOMPARE(status(down), 200);
        QCOMPARE(body(down), transfer + name);
    }
    // The phone key is refused on the computer route, and so is a key of the wrong length; both
    // get 403, not 400.
    QCOMPARE(status(c->Post("/users/upload2.php", computerForm(m_keys.phone, "Ivan", "x"))), 403);
    QCOMPARE(status(c->Post("/users/upload2.php", computerForm("short", "Ivan", "x"))), 403);
    // The refused uploads above left Ivan's earlier transfer as it was.
    QCOMPARE(body(c->Get(("/users/Ivan" + m_keys.computer + ".txt").c_str())), transfer + "Ivan");
    QCOMPARE(status(c->Get(("/users/Petr" + m_keys.computer + ".txt").c_str())), 404);
    // A 16-character key that no account has finds nothing, even with a name that exists.
    QCOMPARE(status(c->Get("/users/Ivanzzzzzzzzzzzzzzzz.txt")), 404);
}

void TestServer::sharedPageIsServedAtItsLink()
{
    auto c = m_server->client();
    const std::string fragment = "<table><tr><td>Овсянка</td><td>350</td></tr></table>";
    // Sharing needs no key; the reply body is the link to the new page.
    const auto up = c->Post("/share33/upload2.php", Items{{"MAX_FILE_SIZE", "30000000", "", ""},
                                                          {"DF2SOW", fragment, "report.htm", "text/html"}});
    QCOMPARE(status(up), 200);
    const QString link = QString::fromStdString(body(up));
    // The link carries the host and port the request reached, here the server's ephemeral port.
    const QString prefix = QStringLiteral("http://127.0.0.1:%1/share33/p/").arg(m_server->port());
    QVERIFY2(link.startsWith(prefix) && link.endsWith(QLatin1String(".htm")), qPrintable(link));

    // Only the path from /share33/ on is requested, because the client already points at the
    // server.
    const auto page = c->Get(link.mid(link.indexOf(QLatin1String("/share33/"))).toStdString().c_str());
    QCOMPARE(status(page), 200);
    QVERIFY(page->get_header_value("Content-Type").starts_with("text/html"));
    QVERIFY(page->body.starts_with("<!DOCTYPE html>"));
    QVERIFY(page->body.find(fragment) != std::string::npos);
    // The fragment is wrapped in a full page served with a restrictive Content-Security-Policy, so
    // the uploaded HTML is shown but its scripts and loads are blocked.
    QVERIFY(page->get_header_value("Content-Security-Policy").find("default-src 'none'") !=
            std::string::npos);

    // Each page has a link of its own; an id never handed out is not found.
    QVERIFY(body(c->Post("/share33/upload2.php", Items{{"DF2SOW", "<p>2</p>", "r.htm", "text/html"}})) !=
            link.toStdString());
    // An id never handed out gets 404, just as any unknown page would.
    QCOMPARE(status(c->Get("/share33/p/aaaaaaaaaaaaaaaa.htm")), 404);
    // Behind a TLS proxy on the same machine the link keeps the scheme the user sees.
    const auto proxied = c->Post("/share33/upload2.php", {{"X-Forwarded-Proto", "https"}},
                                 Items{{"DF2SOW", "<p>3</p>", "r.htm", "text/html"}});
    QVERIFY2(body(proxied).starts_with("https://127.0.0.1:"), body(proxied).c_str());

    // upload3 answers a plain OK instead of a link.
    QCOMPARE(
        body(c->Post("/share33/upload3.php", Items{{"DF2SOW", "<table></table>", "t.htm", "text/html"}})),
        std::string("OK"));
}

void TestServer::addedProductIsFoundAtOnce()
{
    auto c = m_server->client();
    // update.php answers OK; followed by the token that search requests must send as hash.
    const auto update = c->Get("/update.php?v=460");
    QCOMPARE(status(update), 200);
    QVERIFY(body(update).starts_with("OK;"));
    const std::string token = body(update).substr(3);
    QVERIFY(!token.empty());

    const std::string tag = unique("Сорт");
    const std::string name = "Гречка ОСОБАЯ " + tag;
    // bel is sent with a decimal comma and comes back as 12.6 below, so the server reads both
    // separators.
    httplib::Params product{{"name", name}, {"bel", "12,6"}, {"jir", "3.3"}, {"ugl", "62"},
                            {"kk", "313"},  {"gi", "50"},    {"im", ""},     {"profile", "ivan"}};
    QCOMPARE(body(c->Get("/add_prod.php", product, {})), std::string("OK"));

    // Every word must occur in the name, in any case.
    const std::string lowerTag = QString::fromStdString(tag).toLower().toStdString();
    // Both words are lowercase while the name has them in capitals, so matching ignores case.
    const httplib::Params found{{"produkt", "особая " + lowerTag}, {"hash", token}, {"id", "1"}};
    const auto reply = c->Get("/search_pc.php", found, {});
    QCOMPARE(status(reply), 200);
    // Seven fields: name, the four values, the id the rating request uses at index 5, and gi at
    // index 6.
    const QStringList fields = decryptReply(body(reply)).split(QLatin1Char(';'));
    QCOMPARE(fields.size(), 7);
    QCOMPARE(fields.at(0).toStdString(), name);
    QCOMPARE(fields.mid(1, 4), (QStringList{QStringLiteral("12.6"), QStringLiteral("3.3"),
                                            QStringLiteral("62"), QStringLiteral("313")}));
    QCOMPARE(fields.at(6), QStringLiteral("50"));
    // A fresh IV per reply: the same answer never looks the same twice.
    QVERIFY(body(c->Get("/search_pc.php", found, {})) != body(reply));

    // The extra word "сырая" is not in the name, so nothing matches and the decrypted reply is
    // empty.
    const httplib::Params missing{{"produkt", "гречка " + lowerTag + " сырая"}, {"hash", token}, {"id", "1"}};
    QCOMPARE(decryptReply(body(c->Get("/search_pc.php", missing, {}))), QString());

    // The rating request names the product by the id the search gave.
    QCOMPARE(body(c->Get(("/base/rate2.php?id=1&rate=" + fields.at(5).toStdString()).c_str())),
             std::string("OK"));
    // A rating that names no stored product gets 404.
    QCOMPARE(status(c->Get("/base/rate2.php?id=1&rate=999999999999")), 404);
    QCOMPARE(
        body(c->Get("/base/addburn.php", httplib::Params{{"name", "Гребля"}, {"kk", "7,5"}, {"im", ""}}, {})),
        std::string("OK"));
    QCOMPARE(body(c->Get("/base/addex.php", httplib::Params{{"name", "Жим лёжа"}}, {})), std::string("OK"));
}

void TestServer::searchNeedsTheIssuedToken()
{
    auto c = m_server->client();
    const std::string token = body(c->Get("/update.php?v=460")).substr(3);
    // A second process over the same store issues the same token.
    QProcess second;
    second.start(QStringLiteral(MAVO_SERVER_BINARY),
                 {QStringLiteral("--db"), QString::fromStdString(m_server->store()), QStringLiteral("--port"),
                  QStringLiteral("0")});
    // The second process prints a line once it listens; its third space-separated word is the
    // port, so "a b 40123" gives 40123.
    QVERIFY(second.waitForReadyRead(10000));
    const int port = QString::fromUtf8(second.readLine()).section(QLatin1Char(' '), 2).trimmed().toInt();
    httplib::Client other("127.0.0.1", port);
    // Both processes hand out the same token, made from the secret the store holds.
    QCOMPARE(body(other.Get("/update.php?v=460")), "OK;" + token);
    second.kill();
    second.waitForFinished();
    // One extra character in front of the token is enough for 403.
    const auto wrong = c->Get("/search_pc.php",
                              httplib::Params{{"produkt", "гречка"}, {"hash", "x" + token}, {"id", "1"}}, {});
    QCOMPARE(status(wrong), 403);
}

void TestServer::searchAnswersAtMostFiftyLines()
{
    auto c = m_server->client();
    const std::string token = body(c->Get("/update.php?v=460")).substr(3);
    const std::string tag = unique("many");
    // 51 products all match the tag, one more than the reply may hold.
    for (int i = 0; i < 51; ++i) {
        const httplib::Params product{
            {"name", tag + " " + std::to_string(i)}, {"bel", "1"}, {"jir", "1"}, {"ugl", "1"}, {"kk", "9"}};
        QCOMPARE(body(c->Get("/add_prod.php", product, {})), std::string("OK"));
    }
    const auto reply =
        c->Get("/search_pc.php", httplib::Params{{"produkt", tag}, {"hash", token}, {"id", "1"}}, {});
    // Exactly 50 parts when split on line breaks: the reply stops at 50 lines and ends without a
    // trailing one.
    QCOMPARE(decryptReply(body(reply)).split(QLatin1Char('\n')).size(), 50);
}

void TestServer::badRequestsChangeNothing_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("expected");
    // The first column is a key that send below turns into one bad request; the second is the
    // status it must get.
    QTest::newRow("unknown path") << QStringLiteral("unknown") << 404;
    QTest::newRow("unknown path under sync") << QStringLiteral("sync-folder") << 404;
    QTest::newRow("upload path read with GET") << QStringLiteral("get-upload") << 405;
    QTest::newRow("malformed multipart") << QStringLiteral("malformed") << 400;
    QTest::newRow("form without multipart") << QStringLiteral("urlencoded") << 400;
    QTest::newRow("profile over 200 bytes") << QStringLiteral("long-profile") << 400;
    QTest::newRow("profile with a line break") << QStringLiteral("break-profile") << 400;
    QTest::newRow("key field twice") << QStringLiteral("twice") << 400;
    QTest::newRow("document missing") << QStringLiteral("no-document") << 400;
    QTest::newRow("product fats over 100 g") << QStringLiteral("fats") << 400;
    QTest::newRow("product without a name") << QStringLiteral("nameless") << 400;
    QTest::newRow("rating of no number") << QStringLiteral("rating") << 400;
}

void TestServer::badRequestsChangeNothing()
{
    QFETCH(QString, what);
    QFETCH(int, expected);
    auto c = m_server->client();
    const std::string token = body(c->Get("/update.php?v=460")).substr(3);
    const std::string tag = unique("badprod");
    const std::string profile = "bad" + tag;
    // Built before send so the "twice" and "no-document" rows can change a well-formed form.
    Items form = phoneForm(m_email, m_keys.phone, profile, "<sync/>");
    const auto send = [&]() -> httplib::Result {
        if (what == QLatin1String("unknown"))
            return c->Get("/nothing/here.php");
        else if (what == QLatin1String("sync-folder"))
            return c->Get("/sync/a/b.xml");
        else if (what == QLatin1String("get-upload"))
            return c->Get("/sync/upload.php");
        else if (what == QLatin1String("malformed"))
            return c->Post("/sync/upload.php",
                           "--zzz\r\nContent-Disposition: form-data; name=\"KEY\"\r\n\r\nabc",
                           "multipart/form-data; boundary=yyy");
        else if (what == QLatin1String("urlencoded"))
            return c->Post(
                "/sync/upload.php",
                httplib::Params{{"ACC", m_email}, {"KEY", m_keys.phone}, {"PROF", profile}, {"DF2SOW", "x"}});
        else if (what == QLatin1String("long-profile"))
            return c->Post("/sync/upload.php",
                           phoneForm(m_email, m_keys.phone, profile + std::string(200, 'a'), "x"));
        else if (what == QLatin1String("break-profile"))
            return c->Post("/sync/upload.php", phoneForm(m_email, m_keys.phone, profile + "\nx", "x"));
        else if (what == QLatin1String("twice")) {
            // A second KEY field makes the form ambiguous and is refused, even with the right key.
            form.push_back({"KEY", m_keys.phone, "", ""});
            return c->Post("/sync/upload.php", form);
        } else if (what == QLatin1String("no-document")) {
            // Drops the DF2SOW part, which phoneForm puts last.
            form.pop_back();
            return c->Post("/sync/upload.php", form);
        } else if (what == QLatin1String("fats"))
            return c->Get(
                "/add_prod.php",
                httplib::Params{{"name", tag}, {"bel", "1"}, {"jir", "101"}, {"ugl", "1"}, {"kk", "1"}}, {});
        else if (what == QLatin1String("nameless"))
            return c->Get(
                "/add_prod.php",
                httplib::Params{{"name", "  "}, {"bel", "1"}, {"jir", "1"}, {"ugl", "1"}, {"kk", "1"}}, {});
        else if (what == QLatin1String("rating"))
            return c->Get("/base/rate2.php?id=1&rate=abc");
        // No row reaches this; it only gives the lambda a result on every path.
        return c->Get("/");
    };
    const httplib::Result r = send();
    QCOMPARE(status(r), expected);
    // Even refusals carry a body the client can show.
    QVERIFY(!body(r).empty());
    // Nothing was stored under the profile or the product name.
    QCOMPARE(status(c->Get(("/sync/" + m_keys.phone + "_" + profile + ".xml").c_str())), 404);
    const auto search =
        c->Get("/search_pc.php", httplib::Params{{"produkt", tag}, {"hash", token}, {"id", "1"}}, {});
    // The bad product requests stored nothing that a search for the tag could find.
    QCOMPARE(decryptReply(body(search)), QString());
}

void TestServer::uploadLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("expected");
    // The limit counts the document alone: at 30,000,000 bytes the whole request is larger once
    // the other fields and boundaries are added, yet it is still accepted.
    QTest::newRow("at the limit") << 30000000 << 200;
    QTest::newRow("one byte over") << 30000001 << 413;
}

void TestServer::uploadLimit()
{
    QFETCH(int, size);
    QFETCH(int, expected);
    auto c = m_server->client();
    const std::string document(std::size_t(size), 'x');
    // Both upload routes keep the same limit.
    for (const std::string& route : {std::string("/sync/upload.php"), std::string("/users/upload2.php")}) {
        const Items form = route == "/sync/upload.php" ? phoneForm(m_email, m_keys.phone, "big", document)
                                                       : computerForm(m_keys.computer, "Big", document);
        QCOMPARE(status(c->Post(route.c_str(), form)), expected);
    }
    const auto phone = c->Get(("/sync/" + m_keys.phone + "_big.xml").c_str());
    const auto computer = c->Get(("/users/Big" + m_keys.computer + ".txt").c_str());
    // A refused upload stores nothing, so its download gets 404.
    QCOMPARE(status(phone), expected == 200 ? 200 : 404);
    QCOMPARE(status(computer), expected == 200 ? 200 : 404);
    if (expected == 200) {
        QCOMPARE(phone->body.size(), document.size());
        QCOMPARE(computer->body.size(), document.size());
    }
}

void TestServer::slowClientIsCutOff()
{
    // With a one-second read timeout the test waits only briefly for the cut.
    QVERIFY(m_server->start({QStringLiteral("--read-timeout"), QStringLiteral("1")}));
    // A raw socket is used because the HTTP client would always send the whole body it announced.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(m_server->port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QCOMPARE(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Promises a body and stops sending half-way.
    const std::string start =
        "POST /sync/upload.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 5000\r\n\r\n--b\r\n";
    QCOMPARE(::send(fd, start.data(), start.size(), 0), ssize_t(start.size()));
    // Caps each read at 10 seconds, so the test cannot hang if the server never answers.
    timeval wait{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string answer;
    char buffer[4096];
    ssize_t n = 0;
    // Reads until the end of the reply headers, or until the server closes the socket or the
    // timeout ends the read.
    while (answer.find("\r\n\r\n") == std::string::npos && (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
        answer.append(buffer, std::size_t(n));
    ::close(fd);
    // Any 4xx status passes; the point is that the half request is answered and closed, not left
    // waiting.
    QVERIFY2(answer.starts_with("HTTP/1.1 4"), answer.c_str());
    // The server still answers others.
    QCOMPARE(status(m_server->client()->Get("/update.php?v=460")), 200);
}

void TestServer::failedKeysAreLimitedPerAddress()
{
    // After 3 failed key attempts from one address, requests with a key are refused for that
    // address.
    QVERIFY(m_server->start({QStringLiteral("--key-failures"), QStringLiteral("3")}));
    auto c = m_server->client();
    QCOMPARE(status(c->Post("/sync/upload.php", phoneForm(m_email, m_keys.phone, "anna", "<sync/>"))), 200);
    // Asking with the right key for a profile not uploaded yet is no failed attempt.
    for (int i = 0; i < 5; ++i) {
        // The key is right and only the profile or computer file is missing, so none of these ten
        // requests counts toward the limit.
        QCOMPARE(status(c->Get(("/sync/lastsync.php?key=" + m_keys.phone + "&prof=boris&anti=1").c_str())),
                 404);
        QCOMPARE(status(c->Get(("/users/Boris" + m_keys.computer + ".txt").c_str())), 404);
    }
    // The third wrong key reaches the limit, and each of these still gets the plain 404.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(status(c->Get("/sync/zzzzzzzzzzzzzzzz_anna.xml")), 404);
    // Now even the right key waits.
    QCOMPARE(status(c->Get(("/sync/" + m_keys.phone + "_anna.xml").c_str())), 429);
    // The limit is per address, not per key, so the right key and an upload are refused with 429
    // too.
    QCOMPARE(status(c->Post("/sync/upload.php", phoneForm(m_email, m_keys.phone, "anna", "<x/>"))), 429);
    // Requests without a key are not limited.
    QCOMPARE(status(c->Get("/update.php?v=460")), 200);
}

// The upload reply comes before the SIGKILL, so a 200 must mean the document is already stored for
// good.
void TestServer::acknowledgedUploadSurvivesKill()
{
    auto c = m_server->client();
    const std::string document = "<sync>" + std::string(100000, 'd') + "</sync>";
    QCOMPARE(status(c->Post("/sync/upload.php", phoneForm(m_email, m_keys.phone, "kill", document))), 200);
    m_server->kill();
    QVERIFY(m_server->start());
    auto again = m_server->client();
    QCOMPARE(body(again->Get(("/sync/" + m_keys.phone + "_kill.xml").c_str())), document);
}

void TestServer::twoProcessesShareOneStore()
{
    // A second server over the same store; uploads go to both at once from several clients.
    QProcess second;
    second.start(QStringLiteral(MAVO_SERVER_BINARY),
                 {QStringLiteral("--db"), QString::fromStdString(m_server->store()), QStringLiteral("--port"),
                  QStringLiteral("0")});
    QVERIFY(second.waitForReadyRead(10000));
    // The first port is the fixture's server, the second is read from the new process's first
    // line, as in searchNeedsTheIssuedToken.
    const int ports[] = {m_server->port(),
                         QString::fromUtf8(second.readLine()).section(QLatin1Char(' '), 2).trimmed().toInt()};
    constexpr int kClients = 4;
    constexpr int kUploads = 15;
    std::vector<std::string> failures;
    std::mutex lock;
    std::vector<std::thread> clients;
    for (int t = 0; t < kClients; ++t) {
        clients.emplace_back([&, t] {
            for (int i = 0; i < kUploads; ++i) {
                // Uploads alternate between the processes: client 1 sends upload 0 to the second
                // server and upload 1 to the first, so each process writes while the other does.
                httplib::Client c("127.0.0.1", ports[(t + i) % 2]);
                const std::string profile = profileOf(t, i);
                const auto up =
                    c.Post("/sync/upload.php", phoneForm(m_email, m_keys.phone, profile, tagged(profile)));
                if (status(up) != 200) {
                    // The threads share the failure list, so appending is done under the lock.
                    std::lock_guard guard(lock);
                    failures.push_back(profile + ": " + std::to_string(status(up)) + " " + body(up));
                }
            }
        });
    }
    for (std::thread& t : clients)
        t.join();
    QVERIFY2(failures.empty(), failures.empty() ? "" : failures.front().c_str());
    // Every profile is read back through both processes, so each sees the writes the other made.
    for (int port : ports) {
        httplib::Client c("127.0.0.1", port);
        for (int t = 0; t < kClients; ++t) {
            for (int i = 0; i < kUploads; ++i) {
                const std::string profile = profileOf(t, i);
                QCOMPARE(body(c.Get(("/sync/" + m_keys.phone + "_" + profile + ".xml").c_str())),
                         tagged(profile));
            }
        }
    }
    second.terminate();
    second.waitForFinished();
}

void TestServer::servesHttpsWithCertificate()
{
    QTemporaryDir dir;
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                   QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("1"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        QSKIP("the openssl command cannot make a test certificate");
    QVERIFY(m_server->start({QStringLiteral("--cert"), cert, QStringLiteral("--key"), key}));
    httplib::SSLClient c("127.0.0.1", m_server->port());
    // Verification is off because the certificate is self-signed.
    c.enable_server_certificate_verification(false);
    const auto link = c.Post("/share33/upload2.php", Items{{"DF2SOW", "<p>TLS</p>", "r.htm", "text/html"}});
    QCOMPARE(status(link), 200);
    // Without any forwarded header, a link made over TLS already starts with https.
    const std::string prefix = "https://127.0.0.1:" + std::to_string(m_server->port()) + "/share33/p/";
    QVERIFY2(link->body.starts_with(prefix), link->body.c_str());
    QVERIFY(body(c.Get(link->body.substr(link->body.find("/share33/")).c_str())).find("<p>TLS</p>") !=
            std::string::npos);
    // Plain HTTP to the TLS port gets nothing.
    QVERIFY(status(m_server->client()->Get("/update.php?v=460")) != 200);
}

void TestServer::accountsKeepOnlyKeyHashes()
{
    // Keys are 16 lowercase letters or digits, and the phone and computer keys differ.
    const QRegularExpression keyForm(QStringLiteral("^[a-z0-9]{16}$"));
    QVERIFY(keyForm.match(QString::fromStdString(m_keys.phone)).hasMatch());
    QVERIFY(keyForm.match(QString::fromStdString(m_keys.computer)).hasMatch());
    QVERIFY(m_keys.phone != m_keys.computer);
    // The same e-mail twice is refused and prints no keys.
    const ServerProcess::Keys twice = m_server->addAccount(m_email);
    QVERIFY(twice.exitCode != 0);
    QVERIFY(twice.phone.empty());
    QVERIFY(m_server->addAccount("no address").exitCode != 0);
    // The raw-bytes check needs a SQLite file; other back-ends end the test here.
    if (m_server->storeFile().isEmpty())
        return;
    auto c = m_server->client();
    // The upload makes the server use the keys before the store's bytes are read.
    QCOMPARE(status(c->Post("/sync/upload.php", phoneForm(m_email, m_keys.phone, "anna", "<sync/>"))), 200);
    QByteArray stored;
    // The -wal file is read too, because recent writes may still sit in SQLite's write-ahead log
    // and not yet in the main file.
    for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
        QFile file(m_server->storeFile() + suffix);
        if (file.open(QIODevice::ReadOnly))
            stored += file.readAll();
    }
    // The e-mail appears in the stored bytes but neither key does, so the keys are not kept as the
    // text that was printed.
    QVERIFY(stored.contains(QByteArray::fromStdString(m_email)));
    QVERIFY(!stored.contains(QByteArray::fromStdString(m_keys.phone)));
    QVERIFY(!stored.contains(QByteArray::fromStdString(m_keys.computer)));
}

KK_TEST(TestServer)
#include "tst_server.moc"
