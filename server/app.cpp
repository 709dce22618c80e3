/*
 * Routes parsed HTTP requests to handlers for a product search, product, burn and exercise
 * submissions, snapshot uploads and downloads for phone and computer clients, and shared HTML
 * pages. The constructor derives a salt and a search token from a secret kept by Storage. Account
 * keys reach Storage only as HMAC digests of their lowercased text, made by keyHash. handle tries
 * exact routes first, then the two download folders, then share pages, and turns storage
 * exceptions into 503 or 500 replies. Handlers that check keys call blocked before any work and
 * failed after a bad key; both share the per-client failure table under m_failuresLock.
 */
#include "app.h"

#include "crypto.h"
#include "text.h"

#include <cstdio>
#include <limits>
#include <optional>

namespace mavo {

namespace {

// Phone uploads send this for both an unknown key and an account that does not match, so the reply
// does not tell which one was wrong.
constexpr std::string_view kBadKey = "Неверный аккаунт или ключ";
constexpr std::string_view kNotFound = "Не найдено";
constexpr std::string_view kNoData = "ERR;нет данных";

// Only status and body are set; headers and content type keep the Response defaults until a caller
// changes them.
Response reply(int status, std::string_view body)
{
    Response r;
    r.status = status;
    r.body = std::string(body);
    return r;
}

Response badRequest(std::string_view what)
{
    return reply(400, "Неверный запрос: " + std::string(what));
}

Response tooLarge()
{
    return reply(413, "Файл больше 30000000 байт");
}

// The only value of a query key: nothing when it is missing or given twice.
const std::string* queryValue(const Request& r, const std::string& key)
{
    // The query holds repeated keys, so "?rate=1&rate=2" yields two entries here and the key is
    // treated as absent.
    const auto [first, last] = r.query.equal_range(key);
    if (first == last || std::next(first) != last)
        return nullptr;
    return &first->second;
}

// A query value that may be left out (empty then); false when it is given twice.
bool optionalQuery(const Request& r, const std::string& key, std::string& value)
{
    // A missing key returns true with an empty value, so each caller must still reject empty text
    // where it matters.
    if (r.query.count(key) > 1)
        return false;
    const auto it = r.query.find(key);
    value = it == r.query.end() ? std::string() : it->second;
    return true;
}

// The fields of a multipart upload, each present exactly once, else the 400 or 413 to send.
std::optional<Response> formFields(const Request& r, std::initializer_list<const char*> names,
                                   std::size_t maxUpload, std::vector<const FormPart*>& parts)
{
    if (!r.multipart)
        return badRequest("ожидается multipart/form-data");
    // Parts are pushed in the order of names, so callers read them by position, such as parts[0]
    // for the first listed field.
    for (const char* name : names) {
        const auto [first, last] = r.form.equal_range(name);
        if (first == last)
            return badRequest(std::string("нет поля ") + name);
        if (std::next(first) != last)
            return badRequest(std::string("поле ") + name + " повторяется");
        parts.push_back(&first->second);
    }
    // The size and empty checks look only at the field named DF2SOW. All four callers request that
    // field, so it is present by this point.
    const auto file = r.form.find("DF2SOW");
    if (file != r.form.end() && file->second.content.size() > maxUpload)
        return tooLarge();
    // An empty file would replace a stored snapshot with nothing.
    if (file != r.form.end() && file->second.content.empty())
        return badRequest("пустой файл");
    return std::nullopt;
}

bool endsWith(std::string_view s, std::string_view tail)
{
    // The size test comes first so that s.size() - tail.size() cannot wrap around for a short s.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool startsWith(std::string_view s, std::string_view head)
{
    // substr clamps to s.size(), so a shorter s compares unequal, and an empty head matches any s.
    return s.substr(0, head.size()) == head;
}

// A Host header fit to be put into a link: a name or address with an optional port.
bool hostText(std::string_view host)
{
    // Letters, digits, dot, dash, colon and brackets cover names, IPv4 and bracketed IPv6
    // addresses, and ports. A '/', '@', quote or space makes the header unusable, so the link
    // built in shareUpload cannot gain an extra path or user part from it.
    if (host.empty() || host.size() > 255)
        return false;
    for (char c : host) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
        if (!ok)
            return false;
    }
    return true;
}

// A shared fragment becomes a whole page; a whole page is served as it came.
std::string fullPage(const std::string& html)
{
    // Only the first 64 bytes are lowered and searched, so a doctype that starts after 64 bytes of
    // leading whitespace still gets wrapped.
    const std::string head = text::lower(std::string_view(html).substr(0, 64));
    if (head.find("<!doctype") != std::string::npos || head.find("<html") != std::string::npos)
        return html;
    return "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<title>Рацион</title></head><body>\n" +
           html + "\n</body></html>\n";
}

// Default clock: whole seconds since the system epoch, used when the caller passes an empty Clock.
std::int64_t systemSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

App::App(Storage& storage, AppOptions options, Clock clock)
    : m_storage(storage), m_options(options), m_clock(clock ? std::move(clock) : Clock(systemSeconds))
{
    // Storage gets 32 fresh random bytes, and every derived value comes from whatever secret it
    // returns. Salt and token therefore stay the same across restarts only if Storage keeps
    // returning the same secret.
    const std::string secret = m_storage.secret(crypto::randomBytes(32));
    m_salt = crypto::hmacHex(secret, "key hashes");
    // The token is the first 32 hex characters of the digest. update hands it to clients, and
    // search compares it with the "hash" query value.
    m_token = crypto::hmacHex(secret, "search token").substr(0, 32);
}

std::string App::keyHash(std::string_view key) const
{
    // Lowercasing makes keys case-insensitive: "AbCd" and "abcd" give the same digest and find the
    // same account.
    return crypto::hmacHex(m_salt, text::lower(key));
}

std::variant<NewAccount, std::string> App::addAccount(const std::string& email)
{
    // The address is lowercased before checks and storage, which matches the lowercased comparison
    // in phoneUpload.
    const std::string address = text::lower(email);
    if (!text::plainField(address, kFieldMax) || address.find('@') == std::string::npos ||
        address.find(' ') != std::string::npos)
        return std::string("not an e-mail address: ") + email;
    // Two independent keys, one for the phone and one for the computer. They are returned in plain
    // text once; Storage receives only their hashes.
    NewAccount keys{crypto::randomKey(16), crypto::randomKey(16)};
    // A false result from Storage is reported as a duplicate address.
    if (!m_storage.addAccount({address, keyHash(keys.phoneKey), keyHash(keys.computerKey)}))
        return std::string("an account for ") + address + " already exists";
    return keys;
}

std::string App::logPath(const std::string& path)
{
    // Download paths carry keys; the log keeps only the folder.
    for (std::string_view folder : {"/sync/", "/users/"}) {
        // "/sync/abc_home.xml" is logged as "/sync/…". Only a single file name directly under the
        // folder is masked; anything else falls through to the truncated form.
        if (startsWith(path, folder) && path.find('/', folder.size()) == std::string::npos &&
            (endsWith(path, ".xml") || endsWith(path, ".txt")))
            return std::string(folder) + "…";
    }
    std::string safe;
    // The path is cut to 200 bytes and control bytes become '?', so a path holding a newline
    // cannot split or forge a log line.
    for (char c : path.substr(0, 200))
        safe += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    return safe;
}

Response App::handle(const Request& r)
{
    using Handler = Response (App::*)(const Request&);
    struct Route {
        std::string_view path;
        bool post;
        Handler handler;
    };
    // A matching path with the wrong method gets 405 and not 404: GET or HEAD for non-post routes,
    // POST for post routes, and any other method is refused.
    static constexpr Route kRoutes[] = {
        {"/update.php", false, &App::update},
        {"/search_pc.php", false, &App::search},
        {"/add_prod.php", false, &App::addProduct},
        {"/base/rate2.php", false, &App::rate},
        {"/base/addburn.php", false, &App::addBurn},
        {"/base/addex.php", false, &App::addExercise},
        {"/sync/lastsync.php", false, &App::lastSync},
        {"/sync/upload.php", true, &App::phoneUpload},
        {"/users/upload2.php", true, &App::computerUpload},
        {"/share33/upload2.php", true, &App::shareUpload},
        {"/share33/upload3.php", true, &App::shareTable},
    };
    const bool get = r.method == "GET" || r.method == "HEAD";
    const bool post = r.method == "POST";
    try {
        for (const Route& route : kRoutes) {
            if (r.path != route.path)
                continue;
            if ((route.post && !post) || (!route.post && !get))
                return reply(405, "Метод не поддерживается");
            return (this->*route.handler)(r);
        }
        // Downloads: one file name under a known folder.
        struct Folder {
            std::string_view prefix;
            std::string_view suffix;
            Response (App::*handler)(const Request&, std::string_view);
        };
        static constexpr Folder kFolders[] = {
            {"/sync/", ".xml", &App::phoneDownload},
            {"/users/", ".txt", &App::computerDownload},
        };
        // Paths that match no exact route may be downloads, with the key and profile in the file
        // name.
        const std::string_view path = r.path;
        for (const Folder& folder : kFolders) {
            if (!startsWith(path, folder.prefix) || !endsWith(path, folder.suffix))
                continue;
            const std::string_view file = path.substr(folder.prefix.size());
            // "/sync/.xml" has no name and "/sync/a/b.xml" has a nested path. break skips the
            // other folder as well; it could not match, because the prefixes differ.
            if (file.size() <= folder.suffix.size() || file.find('/') != std::string_view::npos)
                break;
            if (!get)
                return reply(405, "Метод не поддерживается");
            // For "/sync/abc_home.xml" the handler receives "abc_home", with the folder and suffix
            // stripped.
            return (this->*folder.handler)(r, file.substr(0, file.size() - folder.suffix.size()));
        }
        if (startsWith(path, "/share33/p/") && endsWith(path, ".htm")) {
            if (!get)
                return reply(405, "Метод не поддерживается");
            // 11 is the length of "/share33/p/" and 4 the length of ".htm", so "/share33/p/X.htm"
            // passes "X". The shortest match, "/share33/p/.htm", passes an empty id, which
            // sharePage rejects.
            return sharePage(path.substr(11, path.size() - 11 - 4));
        }
        return reply(404, kNotFound);
    } catch (const StorageUnavailable& e) {
        std::fprintf(stderr, "unavailable: %s: %s\n", logPath(r.path).c_str(), e.what());
        return reply(503, "Сервер временно недоступен, повторите позже");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s: %s\n", logPath(r.path).c_str(), e.what());
        return reply(500, "Ошибка сервера");
    }
}

bool App::blocked(const Request& r, Response& refused)
{
    // The clock is read before the lock is taken, so a slow clock does not hold up other clients.
    const std::int64_t now = m_clock();
    std::lock_guard guard(m_failuresLock);
    const auto it = m_failures.find(r.client);
    if (it == m_failures.end())
        return false;
    std::deque<std::int64_t>& times = it->second;
    // Only failures in the last 60 seconds count: with now = 1000, entries at 940 or earlier are
    // dropped.
    while (!times.empty() && times.front() <= now - 60)
        times.pop_front();
    if (times.empty()) {
        // A client whose failures have all expired is removed, so the table does not keep empty
        // entries.
        m_failures.erase(it);
        return false;
    }
    // With keyFailuresPerMinute = 5, a client is refused once five failures fall within the
    // window, until the oldest of them expires.
    if (times.size() < m_options.keyFailuresPerMinute)
        return false;
    refused = reply(429, "Слишком много неверных ключей, повторите через минуту");
    refused.headers.emplace_back("Retry-After", "60");
    return true;
}

void App::failed(const Request& r)
{
    const std::int64_t now = m_clock();
    std::lock_guard guard(m_failuresLock);
    // Forget addresses that have been quiet for a minute, so the table stays small.
    if (m_failures.size() > 10000) {
        for (auto it = m_failures.begin(); it != m_failures.end();) {
            if (it->second.empty() || it->second.back() <= now - 60)
                it = m_failures.erase(it);
            else
                ++it;
        }
    }
    std::deque<std::int64_t>& times = m_failures[r.client];
    times.push_back(now);
    // Keeping at most limit + 1 times is enough, because blocked only compares the count with the
    // limit.
    while (times.size() > m_options.keyFailuresPerMinute + 1)
        times.pop_front();
}

Response App::update(const Request&)
{
    // Update hands out the search token with no key check, and search then requires it.
    return reply(200, "OK;" + m_token);
}

Response App::search(const Request& r)
{
    Response refused;
    // Blocked clients get 429 before their query is even looked at.
    if (blocked(r, refused))
        return refused;
    const std::string* query = queryValue(r, "produkt");
    const std::string* token = queryValue(r, "hash");
    if (!query || !token)
        return badRequest("нужны produkt и hash");
    // A wrong token counts as a failed attempt, the same as a wrong account key.
    if (!crypto::sameText(*token, m_token)) {
        failed(r);
        return reply(403, "Неверный ключ поиска");
    }
    if (!text::plainField(*query, kFieldMax))
        return badRequest("produkt");
    // The query is lowercased before it is split into words. A query with no words skips the
    // search and returns an encrypted empty body.
    const std::vector<std::string> words = text::words(text::lower(*query));
    std::string lines;
    if (!words.empty()) {
        for (const ProductRecord& p : m_storage.searchProducts(words, kSearchLimit)) {
            if (!lines.empty())
                lines += '\n';
            // Each product line reads name;proteins;fats;carbs;kcal;id;gi. The free-text name and
            // gi pass through text::lineSafe because they sit inside this ';' and newline format.
            lines += text::lineSafe(p.name) + ';' + text::formatNumber(p.proteins) + ';' +
                     text::formatNumber(p.fats) + ';' + text::formatNumber(p.carbs) + ';' +
                     text::formatNumber(p.kcal) + ';' + std::to_string(p.id) + ';' + text::lineSafe(p.gi);
        }
    }
    // A fresh 16-byte IV is sent in front of the ciphertext, and both are base64-encoded together;
    // the reader takes the first 16 decoded bytes as the IV.
    const std::string iv = crypto::randomBytes(16);
    return reply(200, crypto::base64Encode(iv + crypto::aesEncrypt(kSearchKey, iv, lines)));
}

Response App::addProduct(const Request& r)
{
    std::string name, bel, jir, ugl, kk, gi, image, profile;
    if (!optionalQuery(r, "name", name) || !optionalQuery(r, "bel", bel) || !optionalQuery(r, "jir", jir) ||
        !optionalQuery(r, "ugl", ugl) || !optionalQuery(r, "kk", kk) || !optionalQuery(r, "gi", gi) ||
        !optionalQuery(r, "im", image) || !optionalQuery(r, "profile", profile))
        return badRequest("поле повторяется");
    ProductRecord p;
    p.name = text::lineSafe(name);
    // The name must contain at least one word after lineSafe.
    if (text::words(p.name).empty() || !text::plainField(p.name, kFieldMax))
        return badRequest("name");
    const std::optional<double> proteins = text::number(bel, 0, 100);
    const std::optional<double> fats = text::number(jir, 0, 100);
    const std::optional<double> carbs = text::number(ugl, 0, 100);
    const std::optional<double> kcal = text::number(kk, 0, 1000);
    if (!proteins || !fats || !carbs || !kcal)
        return badRequest("bel, jir, ugl, kk");
    // gi may be left empty and is then stored empty; otherwise it is parsed in the range 0 to 1000
    // and stored in formatNumber's form.
    if (!gi.empty()) {
        const std::optional<double> index = text::number(gi, 0, 1000);
        if (!index)
            return badRequest("gi");
        gi = text::formatNumber(*index);
    }
    if (!text::plainField(image, kFieldMax) || !text::plainField(profile, kFieldMax))
        return badRequest("im, profile");
    // nameKey is the lowercased name, the same case that search uses for its query words.
    p.nameKey = text::lower(p.name);
    p.proteins = *proteins;
    p.fats = *fats;
    p.carbs = *carbs;
    p.kcal = *kcal;
    p.gi = gi;
    p.image = image;
    p.profile = profile;
    m_storage.addProduct(p);
    return reply(200, "OK");
}

Response App::rate(const Request& r)
{
    const std::string* product = queryValue(r, "rate");
    // The id must be a whole number of at least 1. A missing or malformed id gives 400, and an id
    // Storage does not know gives 404.
    const std::optional<std::int64_t> id =
        product ? text::whole(*product, 1, std::numeric_limits<std::int64_t>::max()) : std::nullopt;
    if (!id)
        return badRequest("rate");
    if (!m_storage.rateProduct(*id))
        return reply(404, kNotFound);
    return reply(200, "OK");
}

Response App::addBurn(const Request& r)
{
    std::string name, kcal, image;
    if (!optionalQuery(r, "name", name) || !optionalQuery(r, "kk", kcal) || !optionalQuery(r, "im", image))
        return badRequest("поле повторяется");
    // Here kk is kept as text of at most 32 characters and is never parsed as a number, unlike in
    // addProduct.
    if (text::words(name).empty() || !text::plainField(name, kFieldMax) || !text::plainField(kcal, 32) ||
        !text::plainField(image, kFieldMax))
        return badRequest("name, kk, im");
    m_storage.addBurn(name, kcal, image, m_clock());
    return reply(200, "OK");
}

Response App::addExercise(const Request& r)
{
    const std::string* name = queryValue(r, "name");
    if (!name || text::words(*name).empty() || !text::plainField(*name, kFieldMax))
        return badRequest("name");
    m_storage.addExercise(*name, m_clock());
    return reply(200, "OK");
}

Response App::phoneUpload(const Request& r)
{
    Response refused;
    if (blocked(r, refused))
        return refused;
    std::vector<const FormPart*> parts;
    if (std::optional<Response> bad =
            formFields(r, {"ACC", "KEY", "PROF", "DF2SOW"}, m_options.maxUpload, parts))
        return *bad;
    // The fields are in the order requested: ACC, KEY, PROF, DF2SOW.
    const std::string& account = parts[0]->content;
    const std::string& key = parts[1]->content;
    // The profile is lowercased on upload, and phoneDownload and lastSync lowercase it too, so
    // lookups ignore case.
    const std::string profile = text::lower(parts[2]->content);
    const std::string& body = parts[3]->content;
    // A "/" in the profile would make the download path name another file.
    if (!text::plainField(account, kFieldMax) || text::words(profile).empty() ||
        !text::plainField(profile, kFieldMax) || profile.find('/') != std::string::npos)
        return badRequest("ACC, PROF");
    std::optional<AccountRecord> owner;
    const std::string hash = keyHash(key);
    // A key of the wrong shape never reaches Storage; owner stays empty, and the attempt counts as
    // a failure.
    if (text::keyText(key, 14, 16))
        owner = m_storage.accountByPhoneKey(hash);
    // The account name must equal the stored address, which addAccount lowercased when it created
    // the account.
    if (!owner || !crypto::sameText(owner->email, text::lower(account))) {
        failed(r);
        return reply(403, kBadKey);
    }
    const std::int64_t now = m_clock();
    // The snapshot is stored under the phone key's hash and the profile; its time is what lastSync
    // later reports.
    m_storage.putDocument(DocumentKind::Phone, hash, profile, body, now);
    // The reply reads "OK;<profile>;<byte count>;<stamp>" for the client to confirm the upload.
    return reply(200, "OK;" + profile + ';' + std::to_string(body.size()) + ';' + text::stamp(now));
}

Response App::phoneDownload(const Request& r, std::string_view file)
{
    Response refused;
    if (blocked(r, refused))
        return refused;
    // "<key>_<profile>": an unknown key and a missing profile get the same 404; only an
    // unknown key counts as a failed attempt.
    const std::size_t split = file.find('_');
    // With no '_', split is npos, the whole name is taken as the key, and the request is refused
    // below.
    const std::string_view key = file.substr(0, split);
    const std::string hash = keyHash(key);
    if (split == std::string_view::npos || !text::keyText(key, 14, 16) ||
        !m_storage.accountByPhoneKey(hash)) {
        failed(r);
        return reply(404, kNotFound);
    }
    // A profile that fails plainField, or one that has no document, gets 404 without counting as a
    // failure.
    const std::string profile = text::lower(file.substr(split + 1));
    if (text::plainField(profile, kFieldMax)) {
        if (std::optional<StoredDocument> doc = m_storage.document(DocumentKind::Phone, hash, profile)) {
            Response ok = reply(200, doc->body);
            ok.contentType = "text/xml; charset=utf-8";
            return ok;
        }
    }
    return reply(404, kNotFound);
}

Response App::lastSync(const Request& r)
{
    Response refused;
    if (blocked(r, refused))
        return refused;
    const std::string* key = queryValue(r, "key");
    const std::string* prof = queryValue(r, "prof");
    if (!key || !prof)
        return badRequest("нужны key и prof");
    const std::string hash = keyHash(*key);
    if (!text::keyText(*key, 14, 16) || !m_storage.accountByPhoneKey(hash)) {
        failed(r);
        // An unknown key and a missing snapshot both answer kNoData; only the first counts as a
        // failure.
        return reply(404, kNoData);
    }
    const std::string profile = text::lower(*prof);
    if (text::plainField(profile, kFieldMax)) {
        if (std::optional<StoredDocument> doc = m_storage.document(DocumentKind::Phone, hash, profile))
            return reply(200, "OK;" + text::stamp(doc->stamp));
    }
    return reply(404, kNoData);
}

Response App::computerUpload(const Request& r)
{
    Response refused;
    if (blocked(r, refused))
        return refused;
    std::vector<const FormPart*> parts;
    if (std::optional<Response> bad = formFields(r, {"KEY", "PROF", "DF2SOW"}, m_options.maxUpload, parts))
        return *bad;
    const std::string& key = parts[0]->content;
    // Unlike the phone side, this profile is stored with its case unchanged, and computerDownload
    // looks it up as given, so the case must match.
    const std::string& profile = parts[1]->content;
    if (text::words(profile).empty() || !text::plainField(profile, kFieldMax) ||
        profile.find('/') != std::string::npos)
        return badRequest("PROF");
    const std::string hash = keyHash(key);
    if (!text::keyText(key, 14, 16) || !m_storage.accountByComputerKey(hash)) {
        failed(r);
        return reply(403, kBadKey);
    }
    m_storage.putDocument(DocumentKind::Computer, hash, profile, parts[2]->content, m_clock());
    return reply(200, "OK");
}

Response App::computerDownload(const Request& r, std::string_view file)
{
    Response refused;
    if (blocked(r, refused))
        return refused;
    // The name ends in the account key; keys have 16, 15 or 14 characters.
    bool knownKey = false;
    // Longer keys are tried first. For a 20-character name such as "menuABCDEFGHIJKLMNOP", length
    // 16 splits it into "menu" and a 16-character key; if that gives no document, lengths 15 and
    // 14 are tried next.
    for (std::size_t length : {16, 15, 14}) {
        // The name must keep at least one character in front of the key.
        if (file.size() <= length)
            continue;
        const std::string_view key = file.substr(file.size() - length);
        const std::string name(file.substr(0, file.size() - length));
        if (!text::keyText(key, length, length) || !text::plainField(name, kFieldMax))
            continue;
        const std::string hash = keyHash(key);
        if (!m_storage.accountByComputerKey(hash))
            continue;
        knownKey = true;
        if (std::optional<StoredDocument> doc = m_storage.document(DocumentKind::Computer, hash, name))
            return reply(200, doc->body);
    }
    // A failure is counted only when no split found a known account; a known key whose document is
    // missing gets 404 with no count.
    if (!knownKey)
        failed(r);
    return reply(404, kNotFound);
}

Response App::shareUpload(const Request& r)
{
    std::vector<const FormPart*> parts;
    if (std::optional<Response> bad = formFields(r, {"DF2SOW"}, m_options.maxUpload, parts))
        return *bad;
    // Host is checked after the form, because it only matters for building the returned link.
    if (!hostText(r.host))
        return badRequest("Host");
    // A random 16-character id; sharePage serves only ids that pass keyText at exactly 16
    // characters.
    const std::string id = crypto::randomKey(16);
    m_storage.putSharePage(id, parts[0]->content, m_clock());
    // The link uses the scheme of this request and its checked Host header.
    return reply(200,
                 std::string(r.secure ? "https" : "http") + "://" + r.host + "/share33/p/" + id + ".htm");
}

Response App::shareTable(const Request& r)
{
    std::vector<const FormPart*> parts;
    if (std::optional<Response> bad = formFields(r, {"DF2SOW"}, m_options.maxUpload, parts))
        return *bad;
    // The table is stored with the current time, and the reply carries no link or id.
    m_storage.putShareTable(parts[0]->content, m_clock());
    return reply(200, "OK");
}

Response App::sharePage(std::string_view file)
{
    std::optional<std::string> html;
    // Names that are not 16 key characters never reach Storage and get the same 404 as unknown
    // ids.
    if (text::keyText(file, 16, 16))
        html = m_storage.sharePage(std::string(file));
    if (!html)
        return reply(404, kNotFound);
    Response page = reply(200, fullPage(*html));
    page.contentType = "text/html; charset=utf-8";
    // The page shows what a user uploaded: no scripts, no forms, no framing.
    page.headers.emplace_back("Content-Security-Policy",
                              "default-src 'none'; style-src 'unsafe-inline' *; img-src * data:; font-src *; "
                              "frame-ancestors 'none'; form-action 'none'");
    page.headers.emplace_back("X-Content-Type-Options", "nosniff");
    return page;
}

} // namespace mavo
