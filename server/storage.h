#pragma once
// Everything mavo-server keeps lives behind this interface: accounts, the server secret,
// synchronisation documents, transfer files, shared pages and tables, and the products
// users contribute. No request data ever becomes a file-system path.
//
// Rules every back-end keeps:
// - Keys are never stored: callers pass salted hashes (hex text) and look data up by them.
// - A call that returns true (or a value) for a write has made the data durable: it
//   survives the process being killed right after the call returns.
// - Every method may be called from several request threads at once; a back-end
//   serialises or pools its connections itself.
// - A failure of the store itself (disk full, lost connection) throws StorageError; the
//   request handler turns it into a 500 and nothing half-written becomes visible.
// - Text is UTF-8; bodies are arbitrary bytes held in std::string.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mavo {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One account: the phone synchronisation key and the computer account key, hashed.
struct AccountRecord {
    std::string email;           // lower case; the phone route sends it as ACC
    std::string phoneKeyHash;    // hash of the phone synchronisation key
    std::string computerKeyHash; // hash of the computer account key
};

// Which route a stored document belongs to.
enum class DocumentKind {
    Phone,    // synchronisation document of a profile ("sync.xml")
    Computer, // profile transfer file ("sinh.txt")
};

struct StoredDocument {
    std::string body;
    std::int64_t stamp = 0; // seconds since the epoch (UTC) when it was stored
};

// A product contributed by a user. `nameKey` is the lower-cased name the search matches.
struct ProductRecord {
    std::int64_t id = 0; // assigned by the store
    std::string name;
    std::string nameKey;
    double proteins = 0;
    double fats = 0;
    double carbs = 0;
    double kcal = 0;
    std::string gi;      // as sent ("" when none)
    std::string image;   // the "im" field as sent
    std::string profile; // the "profile" field as sent
    std::int64_t rating = 0;
};

class Storage {
public:
    virtual ~Storage() = default;

    // The server-wide secret. When none is stored yet, `fresh` is stored; either way the
    // stored one is returned, so several processes on one store agree.
    virtual std::string secret(const std::string& fresh) = 0;

    // Adds an account; false (and nothing changes) when the e-mail or a key hash is taken.
    virtual bool addAccount(const AccountRecord& account) = 0;
    // The account whose phone key hash is given.
    virtual std::optional<AccountRecord> accountByPhoneKey(const std::string& phoneKeyHash) = 0;
    // The account whose computer key hash is given.
    virtual std::optional<AccountRecord> accountByComputerKey(const std::string& computerKeyHash) = 0;

    // Stores (replaces) the document of (kind, owner, name); `owner` is the key hash that
    // authenticated the upload, `name` the profile name as the route takes it.
    virtual void putDocument(DocumentKind kind, const std::string& owner, const std::string& name,
                             const std::string& body, std::int64_t stamp) = 0;
    virtual std::optional<StoredDocument> document(DocumentKind kind, const std::string& owner,
                                                   const std::string& name) = 0;

    // Shared pages, under a random id the server made; and shared tables, kept as sent.
    virtual void putSharePage(const std::string& id, const std::string& html, std::int64_t stamp) = 0;
    virtual std::optional<std::string> sharePage(const std::string& id) = 0;
    virtual void putShareTable(const std::string& body, std::int64_t stamp) = 0;

    // Contributed products. addProduct returns the new id; the product is searchable at once.
    virtual std::int64_t addProduct(const ProductRecord& product) = 0;
    // Products whose nameKey contains every one of `words` (already lower-cased, non-empty),
    // highest rating first, then by id; at most `limit`.
    virtual std::vector<ProductRecord> searchProducts(const std::vector<std::string>& words,
                                                      std::size_t limit) = 0;
    // Adds one to the rating of a product; false when there is no such product.
    virtual bool rateProduct(std::int64_t id) = 0;

    // Contributions to the activity and exercise bases, kept for the maintainers.
    virtual void addBurn(const std::string& name, const std::string& kcal, const std::string& image,
                         std::int64_t stamp) = 0;
    virtual void addExercise(const std::string& name, std::int64_t stamp) = 0;
};

// Opens the store named by `spec`: "sqlite:PATH" or "postgresql:CONNSTRING" (the part
// after the first ":" goes to the back-end). Throws StorageError with a readable message
// when the scheme is unknown or the store cannot be opened.
std::unique_ptr<Storage> openStorage(const std::string& spec);

// The back-ends openStorage chooses from. openPostgresStorage is defined in pgstorage.cpp,
// which CMake compiles (with MAVO_WITH_POSTGRES defined) only when libpqxx is found.
std::unique_ptr<Storage> openSqliteStorage(const std::string& path);
#ifdef MAVO_WITH_POSTGRES
std::unique_ptr<Storage> openPostgresStorage(const std::string& connection);
#endif

} // namespace mavo
