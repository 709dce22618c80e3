// The request handling of mavo-server: path splitting, query and form field checks, key
// lookups and the replies, over an in-memory store.
//
// Input: one flag byte (bit 0: a multipart POST, bit 1: over TLS), then NUL-separated
// pieces: the path, then "name=value" fields. "$P", "$C" and "$T" in a piece become the
// phone and computer keys of the account the target made and the search token, so the
// checks behind the keys are reached.
#include "app.h"
#include "crypto.h"
#include "sqlitestorage.h"
#include "text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to)
{
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

struct Fixture {
    mavo::SqliteStorage storage{":memory:"};
    std::int64_t now = 1700000000;
    mavo::App app{storage, mavo::AppOptions{}, [this] { return now; }};
    mavo::NewAccount keys = std::get<mavo::NewAccount>(app.addAccount("fuzz@example.org"));
};

// Properties of the text checks every field goes through.
void checkText(const std::string& piece)
{
    using namespace mavo;
    if (text::validUtf8(piece))
        check(text::validUtf8(text::lower(piece)), "lower case of UTF-8 is UTF-8");
    if (text::plainField(piece, kFieldMax))
        check(text::validUtf8(piece) && piece.size() <= kFieldMax, "a plain field is short UTF-8");
    for (const std::string& word : text::words(piece))
        check(!word.empty() && word.find(' ') == std::string::npos, "words hold no blanks");
    if (const std::optional<double> n = text::number(piece, 0, 100))
        check(*n >= 0 && *n <= 100, "numbers stay in their range");
    const std::string safe = text::lineSafe(piece);
    check(safe.find_first_of(";\n\r") == std::string::npos, "a line-safe name breaks no reply line");
    for (char c : App::logPath(piece))
        check(static_cast<unsigned char>(c) >= 0x20, "the log gets no control characters");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture f;
    if (size == 0)
        return 0;
    f.now += 7; // failed keys expire as in a running server
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = input.find('\0', start);
        std::string piece = replaceAll(input.substr(start, end - start), "$P", f.keys.phoneKey);
        piece = replaceAll(replaceAll(piece, "$C", f.keys.computerKey), "$T", f.app.searchToken());
        pieces.push_back(std::move(piece));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    mavo::Request r;
    r.multipart = (data[0] & 1) != 0;
    r.method = r.multipart ? "POST" : "GET";
    r.secure = (data[0] & 2) != 0;
    r.path = pieces.front();
    r.host = "127.0.0.1:8080";
    r.client = "127.0.0.1";
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::size_t eq = pieces[i].find('=');
        const std::string name = pieces[i].substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : pieces[i].substr(eq + 1);
        if (r.multipart)
            r.form.emplace(name, mavo::FormPart{value, "sync.xml", "text/html"});
        else
            r.query.emplace(name, value);
    }
    for (const std::string& piece : pieces)
        checkText(piece);

    const mavo::Response answer = f.app.handle(r);
    const int s = answer.status;
    check(s == 200 || s == 400 || s == 403 || s == 404 || s == 405 || s == 413 || s == 429,
          "every reply has a status of the exchange");
    check(!answer.body.empty(), "every reply says something");

    if (s == 200 && r.path == "/sync/upload.php") {
        // What was acknowledged is what a download returns.
        const auto prof = r.form.find("PROF");
        const auto doc = r.form.find("DF2SOW");
        check(prof != r.form.end() && doc != r.form.end(), "an upload has its fields");
        check(answer.body.starts_with("OK;" + mavo::text::lower(prof->second.content) + ";"),
              "the reply names the profile");
        mavo::Request down;
        down.method = "GET";
        down.path = "/sync/" + f.keys.phoneKey + "_" + mavo::text::lower(prof->second.content) + ".xml";
        down.client = "fuzz-check";
        const mavo::Response back = f.app.handle(down);
        check(back.status == 200 && back.body == doc->second.content, "an acknowledged upload reads back");
    }
    if (s == 200 && r.path == "/search_pc.php") {
        std::string raw;
        check(mavo::crypto::base64Decode(answer.body, raw) && raw.size() >= 32 && raw.size() % 16 == 0,
              "a search reply is an IV and whole blocks");
        std::string plain;
        check(mavo::crypto::aesDecrypt(mavo::kSearchKey, raw.substr(0, 16), raw.substr(16), plain),
              "a search reply decrypts");
    }
    return 0;
}
