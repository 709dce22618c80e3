// The online product base: the query rule, the reply's decryption and its lines, the
// requests of the server owner, and that nothing leaves the program without a server.
#include "core/files.h"
#include "core/platform/machinestore.h"
#include "foods/onlinesearch.h"
#include "foods/productsedit.h"
#include "foodsfixture.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/onlinereply.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a reply with status 200, no message and the given body, the shape FakeHttp hands back
// when the server answers normally.
HttpReply okReply(const QByteArray& body)
{
    return HttpReply{200, {}, body};
}

// Reads one query parameter fully decoded, so Cyrillic text and characters such as "&" come back
// exactly as they were put in, which lets the tests compare against the typed text.
QString queryValue(const QUrl& url, const QString& key)
{
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

// Members are built in declaration order, so store and http exist before online is constructed
// from them. results collects every searchFinished result in the order it arrives.
struct Server {
    FakeStore store;
    FakeHttp http;
    OnlineProducts online{store, http};
    QList<OnlineSearchResult> results;

    // An empty address leaves the server key unset, so OnlineProducts runs with no server
    // configured. noServerNothingSent relies on this. Using &online as the connection context ties
    // the lambda to the object it listens to.
    explicit Server(const QString& address = u"http://127.0.0.1:8460"_s)
    {
        if (!address.isEmpty())
            store.setValue(QString::fromLatin1(kProductServerKey), address);
        QObject::connect(&online, &OnlineProducts::searchFinished, &online,
                         [this](const OnlineSearchResult& r) { results.append(r); });
    }
    // Lists the paths of all requests FakeHttp has recorded, in the order they were sent, without
    // the query part.
    QStringList paths() const
    {
        QStringList out;
        for (const QUrl& u : http.requests)
            out.append(u.path());
        return out;
    }
};

} // namespace

class TestOnlineSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void query_data();
    void query();
    void buttonLength();
    void decrypt_data();
    void decrypt();
    void replyLines_data();
    void replyLines();
    void grid();
    void token();
    void searchThroughTheOwner();
    void searchWithoutToken();
    void searchFailures_data();
    void searchFailures();
    void noServerNothingSent();
    void reports();
    void takenProductWritten();
};

void TestOnlineSearch::query_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    // Stars are removed and outer blanks trimmed. When the first two single-blank-separated words
    // are both long enough, only those two are sent, lower-cased ("Творог Домашний Жирный" becomes
    // "творог домашний"). Otherwise the whole text goes out with its case unchanged, as with "Сыр"
    // or "на".
    QTest::newRow("one word as typed") << u"  Творог*  "_s << u"Творог"_s;
    QTest::newRow("two long words: lower-cased, two kept")
        << u"Творог Домашний Жирный"_s << u"творог домашний"_s;
    QTest::newRow("short first word: whole text") << u"Сыр Российский"_s << u"Сыр Российский"_s;
    QTest::newRow("short second word: whole text") << u"Каша на молоке"_s << u"Каша на молоке"_s;
    QTest::newRow("stars removed before the words") << u"Ке*фир Жир*ный"_s << u"кефир жирный"_s;
    QTest::newRow("double blank: no second word") << u"Кефир  жирный"_s << u"Кефир  жирный"_s;
}

void TestOnlineSearch::query()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QCOMPARE(onlineQuery(typed), sent);
    // The query is placed under "produkt", the token under "hash", and "id" is always 1. The URL
    // path is fixed whatever the typed text.
    const QUrl url = onlineSearchUrl(u"http://kk.local"_s, onlineQuery(typed), u"tok"_s);
    QCOMPARE(url.path(), u"/search_pc.php"_s);
    QCOMPARE(queryValue(url, u"produkt"_s), sent);
    QCOMPARE(queryValue(url, u"hash"_s), u"tok"_s);
    QCOMPARE(queryValue(url, u"id"_s), u"1"_s);
}

void TestOnlineSearch::buttonLength()
{
    // The allowed length is 3 to 60 characters inclusive, counted in QChars, so 60 Cyrillic
    // letters still pass.
    QVERIFY(!onlineSearchAllowed(u"ab"_s));
    QVERIFY(onlineSearchAllowed(u"abc"_s));
    QVERIFY(onlineSearchAllowed(QString(60, u'я')));
    QVERIFY(!onlineSearchAllowed(QString(61, u'я')));
}

void TestOnlineSearch::decrypt_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("text");
    // Each reply line holds semicolon-separated fields, and the second line ends with an empty
    // last field.
    const QString lines = u"Творог 5%;17.2;5;1.8;121;77;30\nХлеб;8;1;48;240;78;"_s;
    QTest::newRow("two lines") << onlineReply(lines) << true << lines;
    // Uses a chosen 16-byte IV and inserts CRLF at offset 20 of the Base64 text, so decryption
    // must skip line breaks inside the encoding.
    QTest::newRow("another IV, line breaks in the Base64")
        << onlineReply(lines, QByteArray("0123456789abcdef")).insert(20, "\r\n") << true << lines;
    QTest::newRow("a full block of padding")
        << onlineReply(u"0123456789abcde"_s) << true << u"0123456789abcde"_s;
    QTest::newRow("empty text") << onlineReply(QString()) << true << QString();
    QTest::newRow("garbage Base64") << QByteArray("%%%not base64%%%") << false << QString();
    // 40 Base64 characters decode to 30 bytes, which is not a multiple of the 16-byte block, so
    // the reply is rejected.
    QTest::newRow("not a whole block") << QByteArray(40, 'A') << false << QString();
    // Four Base64 characters decode to 3 bytes, fewer than the 16 the IV alone needs.
    QTest::newRow("shorter than the IV") << QByteArray("QUJD") << false << QString();
}

void TestOnlineSearch::decrypt()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, read);
    QFETCH(QString, text);
    // Unreadable input gives no value, while an empty decrypted text is still a value and must
    // compare equal to an empty QString.
    const std::optional<QString> got = decryptOnlineReply(body);
    QCOMPARE(got.has_value(), read);
    if (read)
        QCOMPARE(*got, text);
}

void TestOnlineSearch::replyLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("shown"); // name, Б, Ж, У, ккал, ГИ, id; empty: dropped
    // Line fields are name, protein, fat, carbs, kcal, id, GI, and the grid swaps the last two.
    // Numbers are cut, not rounded: 12.345 becomes 12,3, 1.89 becomes 1,8 and 250.9 becomes 250,
    // shown with a decimal comma.
    QTest::newRow("cut to one decimal, kcal whole")
        << u"Творог;12.345;5;1.89;250.9;77;30"_s
        << QStringList{u"Творог"_s, u"12,3"_s, u"5"_s, u"1,8"_s, u"250"_s, u"30"_s, u"77"_s};
    QTest::newRow("no GI") << u"Хлеб;8;1;48;240;78;"_s
                           << QStringList{u"Хлеб"_s, u"8"_s, u"1"_s, u"48"_s, u"240"_s, QString(), u"78"_s};
    // Each row below breaks one rule: a range, a number format, the field count, an empty name or
    // a star in the name. Such lines are dropped.
    QTest::newRow("proteins over 100") << u"Ошибка;120;1;1;100;5;1"_s << QStringList();
    QTest::newRow("negative fat") << u"Ошибка;1;-1;1;100;5;1"_s << QStringList();
    QTest::newRow("kcal over 1000") << u"Ошибка;1;1;1;5000;5;1"_s << QStringList();
    QTest::newRow("kcal not a number") << u"Ошибка;1;1;1;abc;5;1"_s << QStringList();
    QTest::newRow("exponent") << u"Ошибка;1e2;1;1;100;5;1"_s << QStringList();
    QTest::newRow("GI out of range") << u"Ошибка;1;1;1;100;5;999"_s << QStringList();
    QTest::newRow("identifier not whole") << u"Ошибка;1;1;1;100;5x;1"_s << QStringList();
    QTest::newRow("too few fields") << u"Ошибка;1;1;1;100"_s << QStringList();
    QTest::newRow("no name") << u" ;1;1;1;100;5;1"_s << QStringList();
    QTest::newRow("a name a file cannot hold") << u"Сыр*;1;1;1;100;5;1"_s << QStringList();
}

void TestOnlineSearch::replyLines()
{
    QFETCH(QString, line);
    QFETCH(QStringList, shown);
    // Every line comes twice: a repeated line is kept once (and not counted as dropped).
    const OnlineLines got = parseOnlineLines(line + u"\r\n"_s + line + u"\n\n"_s);
    // A bad line appears twice, yet dropped is 1 and the blank lines add nothing, so repeats are
    // folded before counting.
    if (shown.isEmpty()) {
        QVERIFY(got.products.isEmpty());
        QCOMPARE(got.dropped, 1);
        return;
    }
    QCOMPARE(got.dropped, 0);
    QCOMPARE(got.products.size(), 1);
    // Row 0 of the grid is the title, so the single product is row 1.
    const TextGrid grid = onlineGrid(got.products);
    QCOMPARE(grid.row(1), shown);
}

void TestOnlineSearch::grid()
{
    // Protein values are 10, 2 and 3, and kcal values are 90, 100 and 80. Each sort therefore
    // gives a distinct order.
    const OnlineLines lines = parseOnlineLines(u"Бы;10;1;1;90;1;\nАя;2;1;1;100;2;\nВо;3;1;1;80;3;"_s);
    TextGrid g = onlineGrid(lines.products);
    // The title carries the product count in parentheses. An empty list shows the bare title.
    QCOMPARE(g.cell(0, 0), u"Найденные продукты (3)"_s);
    QCOMPARE(onlineGrid({}).cell(0, 0), u"Найденные продукты"_s);
    sortOnlineGrid(g, int(OnlineCol::Name), true);
    QCOMPARE(columnOf(g, 0), (QStringList{u"Ая"_s, u"Бы"_s, u"Во"_s}));
    // Kcal descending gives 100, 90, 80, which is Ая, Бы, Во.
    sortOnlineGrid(g, int(OnlineCol::Kcal), false);
    QCOMPARE(columnOf(g, 0), (QStringList{u"Ая"_s, u"Бы"_s, u"Во"_s}));
    // Protein is compared as a number, so descending gives 10, 3, 2, which is Бы, Во, Ая.
    sortOnlineGrid(g, int(OnlineCol::Protein), false);
    QCOMPARE(columnOf(g, 0), (QStringList{u"Бы"_s, u"Во"_s, u"Ая"_s}));
    // The title row yields no product. After sorting, row 1 is "Бы", whose id field is "1".
    QVERIFY(!onlineRowProduct(g, 0));
    QCOMPARE(onlineRowProduct(g, 1)->id, u"1"_s);
}

void TestOnlineSearch::token()
{
    // The token is the text after "OK;" with the trailing line break removed. An empty token or
    // any other prefix gives an empty string.
    QCOMPARE(tokenOf("OK;abc123\n"), u"abc123"_s);
    QCOMPARE(tokenOf("OK;"), QString());
    QCOMPARE(tokenOf("ERR;abc"), QString());
    QCOMPARE(tokenOf("OK;a&b=c"), QString()); // would break the query it travels in
}

void TestOnlineSearch::searchThroughTheOwner()
{
    Server s;
    // The token request gets "OK;t0k". Every other request gets an encrypted body whose second
    // line is invalid because its protein is 500.
    s.http.responder = [](const QUrl& url) {
        if (url.path() == u"/update.php"_s)
            return okReply("OK;t0k");
        return okReply(onlineReply(u"Творог;17;5;1.8;121;77;30\nОшибка;500;1;1;1;1;1"_s));
    };
    QSignalSpy online(&s.online, &OnlineProducts::onlineChanged);
    s.online.checkServer();
    // checkServer only sends the request. Online turns true, and onlineChanged fires once, only
    // when the reply is delivered.
    QVERIFY(!s.online.online()); // nothing waits for the reply
    s.http.answerPending();
    QVERIFY(s.online.online());
    QCOMPARE(online.size(), 1);
    QCOMPARE(queryValue(s.http.requests.first(), u"v"_s), u"460"_s);

    // search emits nothing until its reply arrives, and searching() stays true in the meantime.
    s.online.search(u"Творог Домашний"_s);
    QVERIFY(s.online.searching());
    QVERIFY(s.results.isEmpty());
    s.http.answerPending();
    QVERIFY(!s.online.searching());
    QCOMPARE(s.results.size(), 1);
    QCOMPARE(s.results.first().status, OnlineSearchResult::Status::Found);
    QCOMPARE(s.results.first().products.size(), 1);
    // The "Ошибка" line is rejected by the protein range and counted in dropped.
    QCOMPARE(s.results.first().dropped, 1);
    QCOMPARE(queryValue(s.http.requests.last(), u"hash"_s), u"t0k"_s);
    QCOMPARE(queryValue(s.http.requests.last(), u"produkt"_s), u"творог домашний"_s);

    // A newer search replaces a running one: only its answer counts.
    s.online.search(u"Первый"_s);
    s.online.search(u"Второй"_s);
    // One answerPending delivers both requests, yet the result count grows by only one.
    s.http.answerPending();
    QCOMPARE(s.results.size(), 2);

    // The rating is sent while online and nothing waits for it.
    s.online.rate(u"30"_s);
    QCOMPARE(s.http.requests.last().path(), u"/base/rate2.php"_s);
    QCOMPARE(queryValue(s.http.requests.last(), u"rate"_s), u"30"_s);
}

void TestOnlineSearch::searchWithoutToken()
{
    // The check at the start failed; a search asks for the token again first.
    Server s;
    // Replies are consumed in order: a failed first check, then a token, then an encrypted empty
    // text.
    s.http.replies = {HttpReply{0, u"Connection refused"_s, {}}, okReply("OK;t1"),
                      okReply(onlineReply(QString()))};
    s.online.checkServer();
    s.http.answerPending();
    QVERIFY(!s.online.online());
    // While offline no rating request is sent, as the path list below shows.
    s.online.rate(u"5"_s); // not online: no rating
    // The first answerPending delivers the token, and only then is the search request sent and
    // answered by the second call.
    s.online.search(u"Творог"_s);
    s.http.answerPending();
    s.http.answerPending();
    QCOMPARE(s.paths(), (QStringList{u"/update.php"_s, u"/update.php"_s, u"/search_pc.php"_s}));
    QCOMPARE(s.results.size(), 1);
    // An empty decrypted text counts as nothing found, not as an error.
    QCOMPARE(s.results.first().status, OnlineSearchResult::Status::NothingFound);
}

void TestOnlineSearch::searchFailures_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<int>("status");
    // A status other than 200 gives HttpError, status 0 gives NoAnswer, and a 200 body that cannot
    // be decrypted gives NothingFound.
    QTest::newRow("forbidden") << HttpReply{403, u"Forbidden"_s, {}}
                               << int(OnlineSearchResult::Status::HttpError);
    QTest::newRow("no connection") << HttpReply{0, u"Host not found"_s, {}}
                                   << int(OnlineSearchResult::Status::NoAnswer);
    QTest::newRow("garbage") << okReply("<html>oops</html>") << int(OnlineSearchResult::Status::NothingFound);
}

void TestOnlineSearch::searchFailures()
{
    QFETCH(HttpReply, reply);
    QFETCH(int, status);
    Server s;
    s.http.replies = {okReply("OK;t"), reply};
    s.online.checkServer();
    s.http.answerPending();
    s.online.search(u"Творог"_s);
    s.http.answerPending();
    QCOMPARE(s.results.size(), 1);
    QCOMPARE(int(s.results.first().status), status);
}

void TestOnlineSearch::noServerNothingSent()
{
    Server s{QString()};
    // Of all these calls only search reports back, with NotConfigured. The others stay silent.
    s.online.checkServer();
    s.online.search(u"Творог"_s);
    s.online.rate(u"1"_s);
    s.online.reportActivity(u"Бег"_s, u"8"_s, u"Оля"_s);
    s.online.reportExercise(u"Присед;;;;;"_s);
    QCOMPARE(s.results.size(), 1);
    QCOMPARE(s.results.first().status, OnlineSearchResult::Status::NotConfigured);

    // A new product is added without a word and without a request.
    FoodsFixture foods;
    ProductBase base;
    foods.load(base);
    FakePrompts prompts;
    NewProduct p;
    p.name = u"Мюсли"_s;
    p.protein = u"8"_s;
    // Passes the empty server address of s, so adding a product has no server to report to.
    const NewProductEnv env{prompts, s.http, s.online.server(), u"Оля"_s};
    QVERIFY(addNewProduct(base, p, env).added);
    // On failure, the text of the unexpected prompt is printed.
    QVERIFY2(prompts.calls.isEmpty(), qPrintable(prompts.lastText()));
    QVERIFY(s.http.requests.isEmpty());
}

void TestOnlineSearch::reports()
{
    Server s;
    // Both reports go out at once. "&" in the name and the decimal comma in "8,5" arrive
    // unchanged.
    s.online.reportActivity(u"Бег & ходьба"_s, u"8,5"_s, u"Оля"_s);
    s.online.reportExercise(u"Присед;1.Ноги;;;;"_s);
    QCOMPARE(s.http.pendingCount(), 2); // sent without waiting
    QCOMPARE(s.paths(), (QStringList{u"/base/addburn.php"_s, u"/base/addex.php"_s}));
    const QUrl burn = s.http.requests.first();
    QCOMPARE(queryValue(burn, u"name"_s), u"Бег & ходьба"_s);
    QCOMPARE(queryValue(burn, u"kk"_s), u"8,5"_s);
    QCOMPARE(queryValue(burn, u"im"_s), u"Оля | 4.60"_s);
    QCOMPARE(queryValue(s.http.requests.last(), u"name"_s), u"Присед;1.Ноги;;;;"_s);
    s.http.answerPending(); // nobody reads the replies

    // Settings: a wrong address is refused and the old one kept; a new one checks the server.
    QVERIFY(!s.online.setServerAddress(u"kk.local"_s).ok);
    QCOMPARE(s.online.server(), u"http://127.0.0.1:8460"_s);
    QVERIFY(s.online.setServerAddress(u"https://kk.local:8443/"_s).ok);
    QCOMPARE(s.store.text(QString::fromLatin1(kProductServerKey)), u"https://kk.local:8443"_s);
    QCOMPARE(s.http.requests.last().toString(), u"https://kk.local:8443/update.php?v=460"_s);
    // A colon-separated string of 32 hex pairs is kept lower-cased without colons. "zz" is refused
    // and the previous pin stays.
    QVERIFY(s.online.setPin(u"AA:"_s.repeated(31) + u"AA"_s).ok);
    QCOMPARE(s.online.pin(), u"aa"_s.repeated(32));
    QVERIFY(!s.online.setPin(u"zz"_s).ok);
    QCOMPARE(s.online.pin(), u"aa"_s.repeated(32));
}

void TestOnlineSearch::takenProductWritten()
{
    FoodsFixture foods;
    foods.putLines(u"userbase.csv"_s, {u"Омлет;10;12;2;160;;0;;;;;;"_s});
    ProductBase base;
    foods.load(base);
    // The flag is cleared first, so the check below shows that appending does not set it.
    base.userTableUnsaved = false;
    const OnlineLines lines = parseOnlineLines(u"Омлет;12.345;1;2;250.9;9;40"_s);
    QString error;
    // Writes into the data folder, and error receives the reason when it returns false.
    QVERIFY2(appendOnlineProduct(base, lines.products.first(), foods.data.folder(), &error),
             qPrintable(error));
    QVERIFY(!base.userTableUnsaved);
    // A name the user table holds already is a second row.
    const QStringList file = decodeLines(foods.data.bytes(u"userbase.csv"_s));
    // The new row uses the grid's cut values, 12,3 and 250, puts GI 40 in the sixth field and does
    // not keep the server id 9.
    QCOMPARE(file, (QStringList{u"Омлет;10;12;2;160;;0;;;;;;"_s, u"Омлет;12,3;1;2;250;40;0;;;;;;"_s}));
}

KK_TEST(TestOnlineSearch)
#include "tst_onlinesearch.moc"
