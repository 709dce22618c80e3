#include "sqlitestorage.h"

#include <sqlite3.h>

namespace mavo {

namespace {

// One prepared statement, finalised when it goes out of scope.
class Statement {
public:
    // Failing to prepare throws from the constructor, so no caller ever gets a Statement without a
    // compiled statement.
    Statement(sqlite3* db, const std::string& sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK)
            fail();
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the bound string may be a temporary.
    // Indices are 1-based and match the ?N markers. Returning *this lets binds chain straight into
    // write() on a temporary.
    Statement& text(int index, const std::string& value)
    {
        check(sqlite3_bind_text(m_stmt, index, value.data(), int(value.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& blob(int index, const std::string& value)
    {
        check(sqlite3_bind_blob(m_stmt, index, value.data(), int(value.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& integer(int index, std::int64_t value)
    {
        check(sqlite3_bind_int64(m_stmt, index, value));
        return *this;
    }
    Statement& real(int index, double value)
    {
        check(sqlite3_bind_double(m_stmt, index, value));
        return *this;
    }
    // True while there is a row; throws on an error.
    bool step()
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        fail();
        return false;
    }
    // Runs a write; false when a UNIQUE or PRIMARY KEY constraint refused it.
    bool write()
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_DONE)
            return true;
        if (rc == SQLITE_CONSTRAINT)
            return false;
        fail();
        return false;
    }
    // Reads any column as raw bytes, so text and blob columns come back alike. SQLite gives a null
    // pointer for a zero-length value, which becomes an empty string.
    std::string column(int index) const
    {
        const void* data = sqlite3_column_blob(m_stmt, index);
        const int size = sqlite3_column_bytes(m_stmt, index);
        return data ? std::string(static_cast<const char*>(data), std::size_t(size)) : std::string();
    }
    std::int64_t columnInt(int index) const { return sqlite3_column_int64(m_stmt, index); }
    double columnReal(int index) const { return sqlite3_column_double(m_stmt, index); }

private:
    void check(int rc)
    {
        if (rc != SQLITE_OK)
            fail();
    }
    // sqlite3_errmsg reports the latest error on the whole connection; it belongs to this
    // statement only because callers hold m_lock.
    [[noreturn]] void fail() { throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(m_db)); }

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// Every CREATE uses IF NOT EXISTS, so opening an existing file creates nothing and keeps the data.
// AUTOINCREMENT keeps product, burn and exercise ids from being reused after deletes.
const char* const kSchema = R"(
CREATE TABLE IF NOT EXISTS meta (name TEXT PRIMARY KEY, value BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS accounts (
  email TEXT PRIMARY KEY, phone_key TEXT NOT NULL UNIQUE, computer_key TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS documents (
  kind INTEGER NOT NULL, owner TEXT NOT NULL, name TEXT NOT NULL,
  body BLOB NOT NULL, stamp INTEGER NOT NULL, PRIMARY KEY (kind, owner, name));
CREATE TABLE IF NOT EXISTS share_pages (id TEXT PRIMARY KEY, html BLOB NOT NULL, stamp INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS share_tables (
  id INTEGER PRIMARY KEY AUTOINCREMENT, body BLOB NOT NULL, stamp INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS products (
  id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, name_key TEXT NOT NULL,
  proteins REAL NOT NULL, fats REAL NOT NULL, carbs REAL NOT NULL, kcal REAL NOT NULL,
  gi TEXT NOT NULL, image TEXT NOT NULL, profile TEXT NOT NULL, rating INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS burns (
  id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, kcal TEXT NOT NULL, image TEXT NOT NULL,
  stamp INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS exercises (
  id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, stamp INTEGER NOT NULL);
)";

} // namespace

SqliteStorage::SqliteStorage(const std::string& path)
{
    const int rc = sqlite3_open_v2(
        path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // sqlite3_open_v2 usually hands back a handle even on failure, and that handle must be closed.
    // m_db stays null only when allocation failed, hence the "out of memory" text.
    if (rc != SQLITE_OK) {
        const std::string why = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw StorageError("cannot open " + path + ": " + why);
    }
    // When the constructor throws, the destructor does not run, so this catch closes the handle
    // itself before rethrowing.
    try {
        // When another process holds the write lock, a statement retries for up to 5000 ms before
        // failing with SQLITE_BUSY, which surfaces as StorageError.
        sqlite3_busy_timeout(m_db, 5000);
        // WAL lets readers in other processes go on while one process writes.
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        exec("PRAGMA foreign_keys=ON");
        exec(kSchema);
    } catch (...) {
        sqlite3_close(m_db);
        m_db = nullptr;
        throw;
    }
}

SqliteStorage::~SqliteStorage()
{
    sqlite3_close(m_db);
}

// sqlite3_exec runs every statement in the string in turn, which is how kSchema's several CREATEs
// run in one call. SQLite allocates the error text, so it is freed with sqlite3_free after being
// copied.
void SqliteStorage::exec(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw StorageError("sqlite: " + why);
    }
}

// INSERT OR IGNORE keeps the first secret ever stored; a later `fresh` is dropped. The read then
// returns the stored value, so every caller agrees.
std::string SqliteStorage::secret(const std::string& fresh)
{
    std::lock_guard guard(m_lock);
    Statement(m_db, "INSERT OR IGNORE INTO meta (name, value) VALUES ('secret', ?1)").blob(1, fresh).write();
    Statement read(m_db, "SELECT value FROM meta WHERE name = 'secret'");
    if (!read.step())
        throw StorageError("sqlite: the server secret was not stored");
    return read.column(0);
}

// write() returns false when the email primary key or either UNIQUE key column already holds the
// value; the insert then changes nothing.
bool SqliteStorage::addAccount(const AccountRecord& account)
{
    std::lock_guard guard(m_lock);
    return Statement(m_db, "INSERT INTO accounts (email, phone_key, computer_key) VALUES (?1, ?2, ?3)")
        .text(1, account.email)
        .text(2, account.phoneKeyHash)
        .text(3, account.computerKeyHash)
        .write();
}

// The column name is pasted into the SQL text, while the hash is bound as a parameter. Its two
// callers pass only the fixed names phone_key and computer_key.
std::optional<AccountRecord> SqliteStorage::accountBy(const char* column, const std::string& hash)
{
    std::lock_guard guard(m_lock);
    Statement read(m_db, std::string("SELECT email, phone_key, computer_key FROM accounts WHERE ") + column +
                             " = ?1");
    read.text(1, hash);
    if (!read.step())
        return std::nullopt;
    return AccountRecord{read.column(0), read.column(1), read.column(2)};
}

std::optional<AccountRecord> SqliteStorage::accountByPhoneKey(const std::string& phoneKeyHash)
{
    return accountBy("phone_key", phoneKeyHash);
}

std::optional<AccountRecord> SqliteStorage::accountByComputerKey(const std::string& computerKeyHash)
{
    return accountBy("computer_key", computerKeyHash);
}

// OR REPLACE overwrites the row with the same (kind, owner, name) primary key, so a second upload
// replaces body and stamp instead of failing.
void SqliteStorage::putDocument(DocumentKind kind, const std::string& owner, const std::string& name,
                                const std::string& body, std::int64_t stamp)
{
    std::lock_guard guard(m_lock);
    Statement(m_db,
              "INSERT OR REPLACE INTO documents (kind, owner, name, body, stamp) VALUES (?1, ?2, ?3, ?4, ?5)")
        .integer(1, int(kind))
        .text(2, owner)
        .text(3, name)
        .blob(4, body)
        .integer(5, stamp)
        .write();
}

std::optional<StoredDocument> SqliteStorage::document(DocumentKind kind, const std::string& owner,
                                                      const std::string& name)
{
    std::lock_guard guard(m_lock);
    Statement read(m_db, "SELECT body, stamp FROM documents WHERE kind = ?1 AND owner = ?2 AND name = ?3");
    read.integer(1, int(kind)).text(2, owner).text(3, name);
    if (!read.step())
        return std::nullopt;
    return StoredDocument{read.column(0), read.columnInt(1)};
}

// A plain INSERT, so an id already present in share_pages makes write() return false, which is
// turned into an error here.
void SqliteStorage::putSharePage(const std::string& id, const std::string& html, std::int64_t stamp)
{
    std::lock_guard guard(m_lock);
    if (!Statement(m_db, "INSERT INTO share_pages (id, html, stamp) VALUES (?1, ?2, ?3)")
             .text(1, id)
             .blob(2, html)
             .integer(3, stamp)
             .write())
        throw StorageError("sqlite: page id already taken");
}

std::optional<std::string> SqliteStorage::sharePage(const std::string& id)
{
    std::lock_guard guard(m_lock);
    Statement read(m_db, "SELECT html FROM share_pages WHERE id = ?1");
    read.text(1, id);
    if (!read.step())
        return std::nullopt;
    return read.column(0);
}

void SqliteStorage::putShareTable(const std::string& body, std::int64_t stamp)
{
    std::lock_guard guard(m_lock);
    Statement(m_db, "INSERT INTO share_tables (body, stamp) VALUES (?1, ?2)")
        .blob(1, body)
        .integer(2, stamp)
        .write();
}

// sqlite3_last_insert_rowid is per connection. Holding m_lock until it is read keeps another
// thread's insert from slipping in between.
std::int64_t SqliteStorage::addProduct(const ProductRecord& p)
{
    std::lock_guard guard(m_lock);
    Statement(m_db, "INSERT INTO products (name, name_key, proteins, fats, carbs, kcal, gi, image, profile) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
        .text(1, p.name)
        .text(2, p.nameKey)
        .real(3, p.proteins)
        .real(4, p.fats)
        .real(5, p.carbs)
        .real(6, p.kcal)
        .text(7, p.gi)
        .text(8, p.image)
        .text(9, p.profile)
        .write();
    return sqlite3_last_insert_rowid(m_db);
}

// Builds one instr() condition per word after the always-true "WHERE 1", so an empty `words` still
// yields valid SQL. For {"milk","soy"} and limit 20 the text ends "instr(name_key, ?1) > 0 AND
// instr(name_key, ?2) > 0 ORDER BY rating DESC, id LIMIT ?3", and 20 is bound to ?3. instr matches
// bytes exactly, so words must be lower-cased like name_key.
std::vector<ProductRecord> SqliteStorage::searchProducts(const std::vector<std::string>& words,
                                                         std::size_t limit)
{
    std::string sql = "SELECT id, name, name_key, proteins, fats, carbs, kcal, gi, image, profile, rating "
                      "FROM products WHERE 1";
    for (std::size_t i = 0; i < words.size(); ++i)
        sql += " AND instr(name_key, ?" + std::to_string(i + 1) + ") > 0";
    sql += " ORDER BY rating DESC, id LIMIT ?" + std::to_string(words.size() + 1);
    // The SQL text is built before locking because building it needs no connection.
    std::lock_guard guard(m_lock);
    Statement read(m_db, sql);
    for (std::size_t i = 0; i < words.size(); ++i)
        read.text(int(i + 1), words[i]);
    read.integer(int(words.size() + 1), std::int64_t(limit));
    std::vector<ProductRecord> found;
    while (read.step()) {
        ProductRecord p;
        p.id = read.columnInt(0);
        p.name = read.column(1);
        p.nameKey = read.column(2);
        p.proteins = read.columnReal(3);
        p.fats = read.columnReal(4);
        p.carbs = read.columnReal(5);
        p.kcal = read.columnReal(6);
        p.gi = read.column(7);
        p.image = read.column(8);
        p.profile = read.column(9);
        p.rating = read.columnInt(10);
        found.push_back(std::move(p));
    }
    return found;
}

bool SqliteStorage::rateProduct(std::int64_t id)
{
    std::lock_guard guard(m_lock);
    Statement(m_db, "UPDATE products SET rating = rating + 1 WHERE id = ?1").integer(1, id).write();
    // sqlite3_changes counts the rows touched by the last statement on this connection. It is 0
    // when no product has the id, and m_lock keeps it from being another thread's count.
    return sqlite3_changes(m_db) > 0;
}

void SqliteStorage::addBurn(const std::string& name, const std::string& kcal, const std::string& image,
                            std::int64_t stamp)
{
    std::lock_guard guard(m_lock);
    Statement(m_db, "INSERT INTO burns (name, kcal, image, stamp) VALUES (?1, ?2, ?3, ?4)")
        .text(1, name)
        .text(2, kcal)
        .text(3, image)
        .integer(4, stamp)
        .write();
}

void SqliteStorage::addExercise(const std::string& name, std::int64_t stamp)
{
    std::lock_guard guard(m_lock);
    Statement(m_db, "INSERT INTO exercises (name, stamp) VALUES (?1, ?2)")
        .text(1, name)
        .integer(2, stamp)
        .write();
}

std::unique_ptr<Storage> openSqliteStorage(const std::string& path)
{
    return std::make_unique<SqliteStorage>(path);
}

} // namespace mavo
