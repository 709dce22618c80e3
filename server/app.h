#pragma once
// The requests of mavo-server as plain functions of a request record, so the same code
// serves HTTP, runs under the fuzzer and works on any Storage.

#include "storage.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace mavo {

// One part of a multipart form.
struct FormPart {
    std::string content;
    std::string filename;
    std::string contentType;
};

struct Request {
    std::string method; // "GET", "HEAD" or "POST"
    std::string path;   // decoded, without the query
    std::multimap<std::string, std::string> query;
    std::multimap<std::string, FormPart> form; // the parts of a multipart POST
    bool multipart = false;
    std::string host;    // the Host header, for links the server hands out
    bool secure = false; // came over TLS
    std::string client;  // the peer's address, for the failed-key limit
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> headers;
};

struct AppOptions {
    std::size_t maxUpload = 30'000'000;    // bytes of one uploaded file
    std::size_t keyFailuresPerMinute = 10; // per client address, then 429
};

// The keys of a new account, shown once to whoever created it.
struct NewAccount {
    std::string phoneKey;
    std::string computerKey;
};

// The fixed key of the search reply envelope; the program decrypts with it.
inline constexpr std::string_view kSearchKey = "e20b73c9a4f6d8b1";
inline constexpr std::size_t kSearchLimit = 50;
inline constexpr std::size_t kFieldMax = 200; // bytes of a name, profile or query field

class App {
public:
    using Clock = std::function<std::int64_t()>; // seconds since the epoch
    App(Storage& storage, AppOptions options = {}, Clock clock = {});

    Response handle(const Request& request);

    // The token /update.php hands out and /search_pc.php requires.
    const std::string& searchToken() const { return m_token; }
    // The salted hash a key is stored and looked up by.
    std::string keyHash(std::string_view key) const;
    // Creates an account for `email`; a message when the e-mail is unusable or taken.
    std::variant<NewAccount, std::string> addAccount(const std::string& email);

    // The path as it may be logged: keys in download paths are masked.
    static std::string logPath(const std::string& path);

private:
    Response update(const Request& r);
    Response search(const Request& r);
    Response addProduct(const Request& r);
    Response rate(const Request& r);
    Response addBurn(const Request& r);
    Response addExercise(const Request& r);
    Response phoneUpload(const Request& r);
    Response phoneDownload(const Request& r, std::string_view file);
    Response lastSync(const Request& r);
    Response computerUpload(const Request& r);
    Response computerDownload(const Request& r, std::string_view file);
    Response shareUpload(const Request& r);
    Response shareTable(const Request& r);
    Response sharePage(std::string_view file);

    // True (and a 429 in `refused`) while the client has used up its failed key attempts.
    bool blocked(const Request& r, Response& refused);
    void failed(const Request& r);

    Storage& m_storage;
    AppOptions m_options;
    Clock m_clock;
    std::string m_salt;
    std::string m_token;
    std::mutex m_failuresLock;
    std::unordered_map<std::string, std::deque<std::int64_t>> m_failures;
};

} // namespace mavo
