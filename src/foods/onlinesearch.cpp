/*
 * Talks to the configured product server and turns its answers into products the user can add. The
 * free functions build percent-encoded request URLs, pull the token out of the check reply, decode
 * and decrypt search replies (base64, AES-128-CBC with the IV in front), and check each semicolon
 * line before it becomes an OnlineProduct. OnlineProducts keeps the server settings in the machine
 * store and holds the token. It numbers each check and search, so an answer that arrives after a
 * newer request is dropped. A search typed while there is no token is held in m_waitingQuery until
 * the next check answers.
 */
#include "foods/onlinesearch.h"

#include "core/gridsort.h"
#include "core/platform/http.h"
#include "core/platform/machinestore.h"
#include "core/text.h"
#include "foods/productcolumns.h"
#include "foods/productsedit.h"
#include "foods/userbase.h"

#include <QRegularExpression>
#include <QSet>

#include <openssl/evp.h>

#include <memory>

namespace kk {

namespace {

// The first 16 decoded bytes are the CBC initialisation vector, and the ciphertext after them must
// be whole 16-byte blocks.
constexpr int kIvSize = 16;
// Replies above 4 MiB (4,194,304 bytes) are refused before they are decoded.
constexpr qsizetype kMaxReplySize = 4 * 1024 * 1024;
constexpr int kMaxNameLength = 200;

// Values are percent-encoded whole, so "&", "=", "+" and "#" in a name stay in the value.
QUrl withQuery(const QString& server, const QString& path, const QList<std::pair<QString, QString>>& items)
{
    QUrl url(server + path);
    QString query;
    for (const auto& [key, value] : items) {
        if (!query.isEmpty())
            query += QLatin1Char('&');
        // Keys are added as they stand and only values are encoded: a value of "a&b" goes out as
        // "a%26b".
        query += key + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    // The query is already encoded, so StrictMode takes it as it is instead of encoding it again.
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

// A number of a reply line in [0, max]: digits, then "." (or ",") and decimals.
std::optional<double> boundedNumber(const QString& text, double max)
{
    // Up to six whole digits and up to nine decimals: "12.5" and "12,5" match, while "-1", ".5"
    // and "1e3" are refused.
    static const QRegularExpression form(QStringLiteral("^\\d{1,6}([.,]\\d{1,9})?$"));
    const QString t = text.trimmed();
    if (!form.match(t).hasMatch())
        return std::nullopt;
    const std::optional<double> x = parseNumber(toComma(t));
    // The range is inclusive: with max 100, the values 0 and 100 pass and 100.1 is refused.
    if (!x || *x < 0 || *x > max)
        return std::nullopt;
    return x;
}

bool acceptableName(const QString& name)
{
    if (name.isEmpty() || name.size() > kMaxNameLength || hasForbiddenNameChar(name))
        return false;
    // Control characters and U+FFFD are refused; QString::fromUtf8 puts U+FFFD where the bytes
    // were not valid UTF-8.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter)
            return false;
    return true;
}

// Field order is name;protein;fat;carbs;kcal;id;gi, and any fields past the seventh are ignored. A
// single bad field drops the whole line.
std::optional<OnlineProduct> productOfLine(const QString& line)
{
    const QStringList f = line.split(QLatin1Char(';'));
    if (f.size() < 7)
        return std::nullopt;
    OnlineProduct p;
    p.name = f.at(0).trimmed();
    if (!acceptableName(p.name))
        return std::nullopt;
    QString* values[] = {&p.protein, &p.fat, &p.carbs};
    // Protein, fat and carbohydrates must each be 0..100 and are kept cut to one decimal in comma
    // form.
    for (int i = 0; i < 3; ++i) {
        if (!boundedNumber(f.at(1 + i), 100))
            return std::nullopt;
        *values[i] = truncDigitsStr(toComma(f.at(1 + i).trimmed()), 1);
    }
    // Calories may go up to 1000 and are stored through antiDrob.
    if (!boundedNumber(f.at(4), 1000))
        return std::nullopt;
    p.kcal = antiDrob(toComma(f.at(4).trimmed()));
    // The id is 1 to 12 digits, so it can go into the rating URL unchanged.
    static const QRegularExpression whole(QStringLiteral("^\\d{1,12}$"));
    p.id = f.at(5).trimmed();
    if (!whole.match(p.id).hasMatch())
        return std::nullopt;
    p.gi = f.at(6).trimmed();
    // GI is optional. When it is present it must lie in 0..200.
    if (!p.gi.isEmpty()) {
        const std::optional<double> gi = boundedNumber(p.gi, 200);
        if (!gi)
            return std::nullopt;
        p.gi = antiDrob(toComma(p.gi));
    }
    return p;
}

// Deleter for the unique_ptr, so the cipher context is freed on every return path of
// decryptOnlineReply.
struct CipherFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

} // namespace

QString onlinemsg::takeQuestion(const QString& name)
{
    return QStringLiteral("Чтобы использовать данный продукт его нужно добавить в базу.\rДобавить \"") +
           name + QStringLiteral("\" в базу продуктов?");
}

bool onlineSearchAllowed(const QString& typed)
{
    // The length is counted before trimming: "ab" is refused and "abc" is allowed.
    return typed.size() >= 3 && typed.size() <= 60;
}

// Asterisks are removed first. When the first two words each have more than three characters, only
// those two are sent, in lower case: "Куриное Филе жареное" becomes "куриное филе". Otherwise the
// trimmed text goes out with its case unchanged, as with "Сыр Российский твёрдый".
QString onlineQuery(const QString& typed)
{
    QString q = typed.trimmed();
    q.remove(QLatin1Char('*'));
    if (!q.contains(QLatin1Char(' ')))
        return q;
    QStringList words = q.split(QLatin1Char(' '));
    words[0] = words.at(0).toLower();
    if (words.at(0).size() > 3 && words.size() > 1) {
        words[1] = words.at(1).toLower();
        if (words.at(1).size() > 3)
            return words.at(0) + QLatin1Char(' ') + words.at(1);
    }
    return q;
}

QUrl updateCheckUrl(const QString& server)
{
    // The reply to this request carries the token, which tokenOf reads.
    return withQuery(server, QStringLiteral("/update.php"),
                     {{QStringLiteral("v"), QLatin1String(kReportVersion)}});
}

QUrl onlineSearchUrl(const QString& server, const QString& query, const QString& token)
{
    // The token from the server check goes out as "hash", next to a fixed "id" of 1.
    return withQuery(server, QStringLiteral("/search_pc.php"),
                     {{QStringLiteral("produkt"), query},
                      {QStringLiteral("hash"), token},
                      {QStringLiteral("id"), QStringLiteral("1")}});
}

QUrl ratingUrl(const QString& server, const QString& productId)
{
    return withQuery(server, QStringLiteral("/base/rate2.php"),
                     {{QStringLiteral("id"), QStringLiteral("1")}, {QStringLiteral("rate"), productId}});
}

QUrl activityReportUrl(const QString& server, const QString& name, const QString& rate,
                       const QString& personName)
{
    // The "im" field is the person's name followed by " | 4.60".
    return withQuery(server, QStringLiteral("/base/addburn.php"),
                     {{QStringLiteral("name"), name},
                      {QStringLiteral("kk"), rate},
                      {QStringLiteral("im"), personName + QStringLiteral(" | 4.60")}});
}

QUrl exerciseReportUrl(const QString& server, const QString& record)
{
    return withQuery(server, QStringLiteral("/base/addex.php"), {{QStringLiteral("name"), record}});
}

QUrl webSearchUrl(const QString& typed)
{
    // Searches the open web for the typed text with " +калорийность" appended.
    return withQuery(QStringLiteral("https://www.google.com"), QStringLiteral("/search"),
                     {{QStringLiteral("q"), typed.trimmed() + QStringLiteral(" +калорийность")}});
}

QString tokenOf(const QByteArray& reply)
{
    // A reply of "OK;abc123;x" gives "abc123". Any other start gives an empty string.
    const QString text = QString::fromUtf8(reply).trimmed();
    if (!text.startsWith(QLatin1String("OK;")))
        return {};
    const QString token = text.mid(3).section(QLatin1Char(';'), 0, 0).trimmed();
    // The token travels in a query: letters, digits and a few marks only.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9._~-]{1,128}$"));
    return form.match(token).hasMatch() ? token : QString();
}

std::optional<QString> decryptOnlineReply(const QByteArray& body)
{
    if (body.size() > kMaxReplySize)
        return std::nullopt;
    // Line breaks are removed so that a wrapped reply still passes the strict base64 decoding.
    QByteArray text = body.trimmed();
    text.replace("\r", "").replace("\n", "");
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QByteArray& raw = *decoded;
    // Example: 48 decoded bytes give a 16-byte IV and 32 bytes of ciphertext, while 40 bytes are
    // refused.
    if (raw.size() < kIvSize || (raw.size() - kIvSize) % kIvSize != 0)
        return std::nullopt;
    const int cipherSize = int(raw.size() - kIvSize);
    // A reply that holds only the IV decrypts to empty text.
    if (cipherSize == 0)
        return QString();
    const std::unique_ptr<EVP_CIPHER_CTX, CipherFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return std::nullopt;
    // The key is the built-in kOnlineKey bytes, and the IV is taken from the front of the reply.
    const auto* key = reinterpret_cast<const unsigned char*>(kOnlineKey);
    const auto* iv = reinterpret_cast<const unsigned char*>(raw.constData());
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key, iv) != 1)
        return std::nullopt;
    // The padding is taken off by the text's own rule below.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    // The buffer is one block larger than the ciphertext, which leaves room for what
    // EVP_DecryptFinal_ex may write.
    QByteArray plain(cipherSize + kIvSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0;
    int last = 0;
    if (EVP_DecryptUpdate(ctx.get(), out, &written,
                          reinterpret_cast<const unsigned char*>(raw.constData() + kIvSize),
                          cipherSize) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out + written, &last) != 1)
        return std::nullopt;
    plain.truncate(written + last);
    QString result = QString::fromUtf8(plain);
    if (!result.isEmpty()) {
        // When the last character's code is below 17, that many characters are chopped: a text
        // ending in three U+0003 characters loses all three. A higher code removes one character.
        const char16_t code = result.back().unicode();
        result.chop(code < 17 ? code : 1);
    }
    return result;
}

OnlineLines parseOnlineLines(const QString& text)
{
    OnlineLines out;
    QSet<QString> seen;
    // The search reply is split on "\n", and a trailing "\r" is removed so both line-end styles
    // compare the same.
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Blank lines and exact repeats are skipped without being counted. Only lines that
        // productOfLine refuses add to dropped.
        if (line.trimmed().isEmpty() || seen.contains(line))
            continue;
        seen.insert(line);
        if (const std::optional<OnlineProduct> p = productOfLine(line))
            out.products.append(*p);
        else
            ++out.dropped;
    }
    return out;
}

TextGrid onlineGrid(const QList<OnlineProduct>& products)
{
    TextGrid grid(int(OnlineCol::Count), 0);
    // With three products the header reads "Найденные продукты (3)". The Id column has an empty
    // heading.
    QString name = QStringLiteral("Найденные продукты");
    if (!products.isEmpty())
        name += QStringLiteral(" (") + QString::number(products.size()) + QLatin1Char(')');
    grid.appendRow({name, QStringLiteral("Б"), QStringLiteral("Ж"), QStringLiteral("У"),
                    QStringLiteral("ккал"), QStringLiteral("ГИ"), QString()});
    for (const OnlineProduct& p : products)
        grid.appendRow({p.name, p.protein, p.fat, p.carbs, p.kcal, p.gi, p.id});
    // An empty result still gets one blank row under the header.
    if (products.isEmpty())
        grid.appendRow();
    return grid;
}

std::optional<OnlineProduct> onlineRowProduct(const TextGrid& grid, int row)
{
    // The header row and nameless rows, such as the blank row of an empty result, give no product.
    if (row < 1 || row >= grid.rowCount() || grid.at(row, OnlineCol::Name).isEmpty())
        return std::nullopt;
    OnlineProduct p;
    p.name = grid.at(row, OnlineCol::Name);
    p.protein = grid.at(row, OnlineCol::Protein);
    p.fat = grid.at(row, OnlineCol::Fat);
    p.carbs = grid.at(row, OnlineCol::Carbs);
    p.kcal = grid.at(row, OnlineCol::Kcal);
    p.gi = grid.at(row, OnlineCol::GI);
    p.id = grid.at(row, OnlineCol::Id);
    return p;
}

void sortOnlineGrid(TextGrid& grid, int col, bool ascending)
{
    if (col < 0 || col >= int(OnlineCol::Count))
        return;
    // The name column sorts as text and the rest as numbers. The header stays on top.
    sortBelowHeader(grid, col, col == int(OnlineCol::Name) ? SortKey::Text : SortKey::Number, ascending);
}

bool appendOnlineProduct(ProductBase& base, const OnlineProduct& product, const QString& dataFolder,
                         QString* error)
{
    TextGrid& t = base.userTable;
    int row = t.rowCount() - 1;
    // The last row is reused when it is blank (no name and no protein) and is not the header.
    // Otherwise a new row is added.
    if (row < 1 || !t.at(row, UserCol::Name).isEmpty() || !t.at(row, UserCol::Protein).isEmpty()) {
        t.appendRow();
        row = t.rowCount() - 1;
    }
    QStringList cells;
    cells.resize(int(UserCol::Count));
    cells[int(UserCol::Name)] = product.name;
    cells[int(UserCol::Protein)] = product.protein;
    cells[int(UserCol::Fat)] = product.fat;
    cells[int(UserCol::Carbs)] = product.carbs;
    cells[int(UserCol::Kcal)] = product.kcal;
    cells[int(UserCol::GI)] = product.gi;
    // No recipe, written as the reader gives it back.
    cells[int(UserCol::Recipe)] = QStringLiteral("0");
    // The in-memory table and userNames are changed before saving, and the return value is that of
    // saveUserBase.
    t.setRow(row, cells);
    base.userNames.append(product.name);
    return saveUserBase(base, dataFolder, error);
}

OnlineProducts::OnlineProducts(MachineStore& store, HttpClient& http, QObject* parent)
    : QObject(parent), m_store(store), m_http(http)
{
}

QString OnlineProducts::server() const
{
    return productServerAddress(m_store);
}

QString OnlineProducts::caFile() const
{
    return m_store.text(QString::fromLatin1(kServerCaFileKey)).trimmed();
}

QString OnlineProducts::pin() const
{
    return m_store.text(QString::fromLatin1(kServerPinKey)).trimmed();
}

OpResult OnlineProducts::setServerAddress(const QString& text)
{
    QString address;
    // The address is checked first. A refusal returns its result and stores nothing.
    if (OpResult r = checkServerAddress(text, &address); !r)
        return r;
    // An unchanged address keeps the current token and does not check the server again.
    if (address == server())
        return OpResult::done();
    if (address.isEmpty())
        m_store.remove(QString::fromLatin1(kProductServerKey));
    else
        m_store.setValue(QString::fromLatin1(kProductServerKey), address);
    m_store.sync();
    // A new address clears the token and asks the server for a fresh one.
    setToken({});
    checkServer();
    return OpResult::done();
}

OpResult OnlineProducts::setCaFile(const QString& path)
{
    if (OpResult r = checkServerCaFile(path); !r)
        return r;
    const QString file = path.trimmed();
    // An empty path removes the stored key instead of storing an empty value.
    if (file.isEmpty())
        m_store.remove(QString::fromLatin1(kServerCaFileKey));
    else
        m_store.setValue(QString::fromLatin1(kServerCaFileKey), file);
    m_store.sync();
    return OpResult::done();
}

OpResult OnlineProducts::setPin(const QString& text)
{
    QString pin;
    if (OpResult r = checkServerPin(text, &pin); !r)
        return r;
    // As with the address, an empty pin removes its key from the store.
    if (pin.isEmpty())
        m_store.remove(QString::fromLatin1(kServerPinKey));
    else
        m_store.setValue(QString::fromLatin1(kServerPinKey), pin);
    m_store.sync();
    return OpResult::done();
}

void OnlineProducts::setToken(const QString& token)
{
    // onlineChanged fires only when the result of online() actually changes.
    const bool was = online();
    m_token = token;
    if (was != online())
        Q_EMIT onlineChanged(online());
}

void OnlineProducts::checkServer()
{
    // Every check raises m_checkSerial, so only the reply to the latest check is used.
    const int serial = ++m_checkSerial;
    const QString address = server();
    // With no server set, the token is cleared and any waiting search ends as NotConfigured.
    if (address.isEmpty()) {
        setToken({});
        if (!m_waitingQuery.isNull()) {
            m_waitingQuery = QString();
            finishSearch(m_searchSerial, {OnlineSearchResult::Status::NotConfigured, {}, 0});
        }
        return;
    }
    m_http.getAsync(updateCheckUrl(address), this, [this, serial](const HttpReply& reply) {
        if (serial != m_checkSerial)
            return; // the address changed meanwhile
        // A failed or malformed check reply leaves an empty token.
        setToken(reply.ok() ? tokenOf(reply.body) : QString());
        if (m_waitingQuery.isNull())
            return;
        // A search held by search() runs once a token arrives. Without a token it ends as
        // NoAnswer.
        const QString query = m_waitingQuery;
        m_waitingQuery = QString();
        if (online())
            runSearch(query, m_searchSerial);
        else
            finishSearch(m_searchSerial, {OnlineSearchResult::Status::NoAnswer, {}, 0});
    });
}

void OnlineProducts::search(const QString& typed)
{
    // A new search supersedes any earlier one: its result is dropped by finishSearch, and a query
    // still waiting is cleared.
    const int serial = ++m_searchSerial;
    m_waitingQuery = QString();
    if (!configured()) {
        finishSearch(serial, {OnlineSearchResult::Status::NotConfigured, {}, 0});
        return;
    }
    // searchStarted is emitted only once the server is configured, before the token check or the
    // request.
    Q_EMIT searchStarted();
    const QString query = onlineQuery(typed);
    if (!online()) {
        // The check at the start did not reach the server: it is asked again first.
        m_waitingQuery = query;
        checkServer();
        return;
    }
    runSearch(query, serial);
}

void OnlineProducts::runSearch(const QString& query, int serial)
{
    m_http.getAsync(onlineSearchUrl(server(), query, m_token), this,
                    [this, serial](const HttpReply& reply) { searchReplied(serial, reply); });
}

void OnlineProducts::searchReplied(int serial, const HttpReply& reply)
{
    OnlineSearchResult result;
    // An HTTP error status and a missing answer lead to different statuses. A reply that cannot be
    // decrypted parses as empty text and ends as NothingFound with nothing dropped.
    if (reply.httpError()) {
        result.status = OnlineSearchResult::Status::HttpError;
    } else if (!reply.ok()) {
        result.status = OnlineSearchResult::Status::NoAnswer;
    } else {
        const OnlineLines lines = parseOnlineLines(decryptOnlineReply(reply.body).value_or(QString()));
        result.products = lines.products;
        result.dropped = lines.dropped;
        result.status = lines.products.isEmpty() ? OnlineSearchResult::Status::NothingFound
                                                 : OnlineSearchResult::Status::Found;
    }
    finishSearch(serial, result);
}

void OnlineProducts::finishSearch(int serial, const OnlineSearchResult& result)
{
    if (serial != m_searchSerial)
        return; // a newer search runs
    // m_doneSerial records the last search whose result was emitted.
    m_doneSerial = serial;
    Q_EMIT searchFinished(result);
}

void OnlineProducts::rate(const QString& productId)
{
    // A rating is sent only with a token, a configured server and a non-empty id.
    if (online() && configured() && !productId.trimmed().isEmpty())
        m_http.send(ratingUrl(server(), productId.trimmed()));
}

void OnlineProducts::reportActivity(const QString& name, const QString& rate, const QString& personName)
{
    // Activity and exercise reports need only a configured server, not a token.
    if (configured())
        m_http.send(activityReportUrl(server(), name, rate, personName));
}

void OnlineProducts::reportExercise(const QString& record)
{
    if (configured())
        m_http.send(exerciseReportUrl(server(), record));
}

} // namespace kk
