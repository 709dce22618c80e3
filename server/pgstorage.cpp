/*
 * Stores the server's data in PostgreSQL through libpqxx and keeps a small pool of connections for
 * the request threads. The constructor connects once, creates the tables under an advisory lock
 * and keeps that connection as the first idle one. Every storage call goes through `run`, which
 * takes a connection with `acquire`, runs one transaction, and then returns the connection with
 * `release` or closes it with `discard`. A generation counter under the pool mutex makes
 * connections lent out before a database loss get closed when they come back.
 * `postgresConnectionString` turns the user's connection string into libpq key=value form and adds
 * the defaults it leaves out.
 */
#include "pgstorage.h"

#include <libpq-fe.h>
#include <pqxx/pqxx>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace mavo {

namespace {

// At most this many connections per server process; request threads beyond it wait.
constexpr std::size_t maxConnections = 16;
// How long a call waits for a free connection before it gives up.
constexpr auto leaseWait = std::chrono::seconds(10);
// Added to the connection string unless it says otherwise: a connection is made within 5 s,
// and one whose database host vanished (no reset, no answer) is found dead within about
// 30 s instead of hanging a request thread on the network's own time-outs.
const std::pair<const char*, const char*> connectionDefaults[] = {
    {"connect_timeout", "5"},  {"keepalives_idle", "10"},     {"keepalives_interval", "5"},
    {"keepalives_count", "3"}, {"tcp_user_timeout", "30000"}, {"application_name", "mavo-server"},
};

// Each statement is written to do nothing when its table already exists, so running it at every
// start is harmless; the DO block swallows the error from servers that cannot use lz4, leaving the
// default compression.
const char* const schema = R"sql(
CREATE TABLE IF NOT EXISTS mavo_meta (
    name text PRIMARY KEY,
    value bytea NOT NULL);
CREATE TABLE IF NOT EXISTS accounts (
    id bigserial PRIMARY KEY,
    email text NOT NULL UNIQUE,
    phone_key text NOT NULL UNIQUE,
    computer_key text NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS documents (
    kind smallint NOT NULL,
    owner text NOT NULL,
    name bytea NOT NULL,
    body bytea NOT NULL,
    stamp bigint NOT NULL,
    PRIMARY KEY (kind, owner, name));
CREATE TABLE IF NOT EXISTS share_pages (
    id text PRIMARY KEY,
    html bytea NOT NULL,
    stamp bigint NOT NULL);
CREATE TABLE IF NOT EXISTS share_tables (
    id bigserial PRIMARY KEY,
    body bytea NOT NULL,
    stamp bigint NOT NULL);
CREATE TABLE IF NOT EXISTS products (
    id bigserial PRIMARY KEY,
    name bytea NOT NULL,
    name_key bytea NOT NULL,
    proteins double precision NOT NULL,
    fats double precision NOT NULL,
    carbs double precision NOT NULL,
    kcal double precision NOT NULL,
    gi bytea NOT NULL,
    image bytea NOT NULL,
    profile bytea NOT NULL,
    rating bigint NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS burns (
    id bigserial PRIMARY KEY,
    name bytea NOT NULL,
    kcal bytea NOT NULL,
    image bytea NOT NULL,
    stamp bigint NOT NULL);
CREATE TABLE IF NOT EXISTS exercises (
    id bigserial PRIMARY KEY,
    name bytea NOT NULL,
    stamp bigint NOT NULL);
-- Documents are compressed with lz4 where the server has it: several times faster than
-- the default for about the same size.
DO $$
BEGIN
    ALTER TABLE documents ALTER COLUMN body SET COMPRESSION lz4;
    ALTER TABLE share_pages ALTER COLUMN html SET COMPRESSION lz4;
EXCEPTION WHEN OTHERS THEN
    NULL;
END $$;
)sql";

// Any number: only the processes of this server take this advisory lock.
constexpr long long schemaLock = 0x6d61766f;

// Wraps the bytes, embedded zero bytes included, so they are sent as a bytea parameter rather than
// as text.
pqxx::binarystring bytes(const std::string& s)
{
    return pqxx::binarystring(s.data(), s.size());
}

// Reads a bytea field back as raw bytes.
std::string bytesOf(const pqxx::field& f)
{
    return pqxx::binarystring(f).str();
}

// True when the failure means the connection (or the whole database) is gone rather than
// that the statement was wrong: the connection is then dropped and the call tried again.
bool connectionLost(const pqxx::sql_error& e)
{
    // SQLSTATE codes are five characters; only the class prefix is compared.
    const std::string state = e.sqlstate();
    // 08: connection exception; 57P01..57P03: shut down by the administrator, crash
    // shutdown, cannot connect now (starting up or shutting down).
    return state.rfind("08", 0) == 0 || state.rfind("57P", 0) == 0;
}

// libpq's messages run over several lines; the server logs one line per event.
std::string oneLine(const std::string& text)
{
    // Collapses each run of newlines and tabs into one space and drops trailing spaces: "a\n\tb\n"
    // becomes "a b".
    std::string out;
    for (const char c : text) {
        if (c == '\n' || c == '\t') {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// `what` follows "PostgreSQL" directly, so it carries its own colon; `run` passes "", giving
// "PostgreSQL: " and the message.
StorageError failure(const char* what, const std::exception& e)
{
    return StorageError(std::string("PostgreSQL") + what + ": " + oneLine(e.what()));
}

StorageUnavailable unavailable(const std::exception& e)
{
    return StorageUnavailable("PostgreSQL is unavailable: " + oneLine(e.what()));
}

// Quotes a value for the key=value connection string, putting a backslash before each quote and
// backslash: a value containing a quote followed by a space gets each quote escaped, and the space
// is kept inside the quotes.
std::string quoted(const std::string& value)
{
    std::string out = "'";
    for (const char c : value) {
        if (c == '\'' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "'";
}

class PgStorage final : public Storage {
public:
    // A failed connect throws StorageUnavailable from `connect`; a failure creating the tables
    // throws StorageError.
    explicit PgStorage(std::string conninfo) : m_conninfo(std::move(conninfo))
    {
        auto conn = connect();
        try {
            pqxx::work tx(*conn);
            // Servers starting at the same time create the tables one after another; the lock ends
            // with this transaction.
            tx.exec_params("SELECT pg_advisory_xact_lock($1)", schemaLock);
            tx.exec(schema);
            tx.commit();
        } catch (const std::exception& e) {
            throw failure(": cannot create the tables", e);
        }
        // The first connection is counted as open and lent out first.
        m_idle.push_back(std::move(conn));
        m_open = 1;
    }

    std::string secret(const std::string& fresh) override
    {
        return run([&](pqxx::work& tx) {
            // Only the first value ever stored is kept; the SELECT then returns that stored value,
            // so every server process sharing the database gets the same secret whatever `fresh`
            // it passes.
            tx.exec_params("INSERT INTO mavo_meta (name, value) VALUES ('secret', $1::bytea) "
                           "ON CONFLICT (name) DO NOTHING",
                           bytes(fresh));
            return bytesOf(tx.exec_params1("SELECT value FROM mavo_meta WHERE name = 'secret'")[0]);
        });
    }

    bool addAccount(const AccountRecord& account) override
    {
        return run([&](pqxx::work& tx) {
            const auto r = tx.exec_params("INSERT INTO accounts (email, phone_key, computer_key) "
                                          "VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
                                          account.email, account.phoneKeyHash, account.computerKeyHash);
            // No row is inserted when the e-mail or either key hash already exists, because each
            // column is unique, so that case gives false.
            return r.affected_rows() == 1;
        });
    }

    // Accounts are looked up by key hash, never by the plain key.
    std::optional<AccountRecord> accountByPhoneKey(const std::string& phoneKeyHash) override
    {
        return accountWhere("phone_key", phoneKeyHash);
    }

    std::optional<AccountRecord> accountByComputerKey(const std::string& computerKeyHash) override
    {
        return accountWhere("computer_key", computerKeyHash);
    }

    void putDocument(DocumentKind kind, const std::string& owner, const std::string& name,
                     const std::string& body, std::int64_t stamp) override
    {
        run([&](pqxx::work& tx) {
            // A second put for the same kind, owner and name replaces the body and stamp.
            tx.exec_params("INSERT INTO documents (kind, owner, name, body, stamp) "
                           "VALUES ($1, $2, $3::bytea, $4::bytea, $5) "
                           "ON CONFLICT (kind, owner, name) "
                           "DO UPDATE SET body = EXCLUDED.body, stamp = EXCLUDED.stamp",
                           kindCode(kind), owner, bytes(name), bytes(body), stamp);
            return 0;
        });
    }

    // Returns nullopt when no document has that kind, owner and name.
    std::optional<StoredDocument> document(DocumentKind kind, const std::string& owner,
                                           const std::string& name) override
    {
        return run([&](pqxx::work& tx) -> std::optional<StoredDocument> {
            const auto r = tx.exec_params("SELECT body, stamp FROM documents "
                                          "WHERE kind = $1 AND owner = $2 AND name = $3::bytea",
                                          kindCode(kind), owner, bytes(name));
            if (r.empty())
                return std::nullopt;
            return StoredDocument{bytesOf(r[0][0]), r[0][1].as<std::int64_t>()};
        });
    }

    void putSharePage(const std::string& id, const std::string& html, std::int64_t stamp) override
    {
        run([&](pqxx::work& tx) {
            // A plain insert: an id already in use fails with a unique-key error, which `run`
            // reports as a StorageError.
            tx.exec_params("INSERT INTO share_pages (id, html, stamp) VALUES ($1, $2::bytea, $3)", id,
                           bytes(html), stamp);
            return 0;
        });
    }

    std::optional<std::string> sharePage(const std::string& id) override
    {
        return run([&](pqxx::work& tx) -> std::optional<std::string> {
            const auto r = tx.exec_params("SELECT html FROM share_pages WHERE id = $1", id);
            if (r.empty())
                return std::nullopt;
            return bytesOf(r[0][0]);
        });
    }

    void putShareTable(const std::string& body, std::int64_t stamp) override
    {
        run([&](pqxx::work& tx) {
            tx.exec_params("INSERT INTO share_tables (body, stamp) VALUES ($1::bytea, $2)", bytes(body),
                           stamp);
            return 0;
        });
    }

    std::int64_t addProduct(const ProductRecord& p) override
    {
        return run([&](pqxx::work& tx) {
            return tx
                .exec_params1("INSERT INTO products (name, name_key, proteins, fats, carbs, kcal, gi, "
                              "image, profile) VALUES ($1::bytea, $2::bytea, $3, $4, $5, $6, $7::bytea, "
                              "$8::bytea, $9::bytea) RETURNING id",
                              bytes(p.name), bytes(p.nameKey), p.proteins, p.fats, p.carbs, p.kcal,
                              bytes(p.gi), bytes(p.image), bytes(p.profile))[0]
                .as<std::int64_t>();
        });
    }

    // Each word adds a condition that it occurs in name_key as bytes, and the conditions are
    // joined by AND; for words {"ab", "cd"} the query gets position($1...) and position($2...),
    // and no words at all leaves every product.
    std::vector<ProductRecord> searchProducts(const std::vector<std::string>& words,
                                              std::size_t limit) override
    {
        std::string sql = "SELECT id, name, name_key, proteins, fats, carbs, kcal, gi, image, profile, "
                          "rating FROM products WHERE TRUE";
        std::vector<pqxx::binarystring> params;
        for (const auto& w : words) {
            params.push_back(bytes(w));
            // The placeholder number is the word's position in `params`, so $1 matches the first
            // word.
            sql += " AND position($" + std::to_string(params.size()) + "::bytea IN name_key) > 0";
        }
        // Highest rating first, ties in order of id; the limit is a number built in C++, so it is
        // appended as text.
        sql += " ORDER BY rating DESC, id LIMIT " + std::to_string(limit);
        // The SQL and parameters are built outside the transaction, so a retried attempt reuses
        // them.
        return run([&](pqxx::work& tx) {
            std::vector<ProductRecord> found;
            for (const auto& row : tx.exec_params(sql, pqxx::prepare::make_dynamic_params(params))) {
                ProductRecord p;
                p.id = row[0].as<std::int64_t>();
                p.name = bytesOf(row[1]);
                p.nameKey = bytesOf(row[2]);
                p.proteins = row[3].as<double>();
                p.fats = row[4].as<double>();
                p.carbs = row[5].as<double>();
                p.kcal = row[6].as<double>();
                p.gi = bytesOf(row[7]);
                p.image = bytesOf(row[8]);
                p.profile = bytesOf(row[9]);
                p.rating = row[10].as<std::int64_t>();
                found.push_back(std::move(p));
            }
            return found;
        });
    }

    // False when no product has that id.
    bool rateProduct(std::int64_t id) override
    {
        return run([&](pqxx::work& tx) {
            return tx.exec_params("UPDATE products SET rating = rating + 1 WHERE id = $1", id)
                       .affected_rows() == 1;
        });
    }

    void addBurn(const std::string& name, const std::string& kcal, const std::string& image,
                 std::int64_t stamp) override
    {
        run([&](pqxx::work& tx) {
            tx.exec_params("INSERT INTO burns (name, kcal, image, stamp) "
                           "VALUES ($1::bytea, $2::bytea, $3::bytea, $4)",
                           bytes(name), bytes(kcal), bytes(image), stamp);
            return 0;
        });
    }

    void addExercise(const std::string& name, std::int64_t stamp) override
    {
        run([&](pqxx::work& tx) {
            tx.exec_params("INSERT INTO exercises (name, stamp) VALUES ($1::bytea, $2)", bytes(name), stamp);
            return 0;
        });
    }

private:
    using Connection = std::unique_ptr<pqxx::connection>;

    // Phone documents are stored as 1, all others as 2.
    static int kindCode(DocumentKind kind) { return kind == DocumentKind::Phone ? 1 : 2; }

    std::optional<AccountRecord> accountWhere(const char* column, const std::string& hash)
    {
        // `column` goes into the SQL text as it is; the two callers pass fixed column names, and
        // the hash goes in as a parameter.
        const std::string sql =
            std::string("SELECT email, phone_key, computer_key FROM accounts WHERE ") + column + " = $1";
        return run([&](pqxx::work& tx) -> std::optional<AccountRecord> {
            const auto r = tx.exec_params(sql, hash);
            if (r.empty())
                return std::nullopt;
            return AccountRecord{r[0][0].as<std::string>(), r[0][1].as<std::string>(),
                                 r[0][2].as<std::string>()};
        });
    }

    Connection connect() const
    {
        try {
            // Any failure to connect or to set the session becomes StorageUnavailable;
            // statement_timeout is in milliseconds, so 30000 ends a statement after 30 s.
            auto conn = std::make_unique<pqxx::connection>(m_conninfo);
            // An acknowledged write must be on disk, whatever the cluster's default.
            pqxx::nontransaction(*conn).exec("SET synchronous_commit TO on; SET statement_timeout TO 30000");
            return conn;
        } catch (const std::exception& e) {
            throw unavailable(e);
        }
    }

    // A connection for one call, with the pool generation it was lent in.
    struct Lease {
        Connection conn;
        std::uint64_t generation = 0;
    };

    // Lends an idle connection or opens a new one while fewer than maxConnections are open; throws
    // StorageUnavailable after waiting leaseWait for either.
    Lease acquire()
    {
        std::unique_lock lock(m_mutex);
        // The wait also returns early when `discard` or `release` lowers the count or returns a
        // connection.
        if (!m_freed.wait_for(lock, leaseWait, [&] { return !m_idle.empty() || m_open < maxConnections; }))
            throw StorageUnavailable("PostgreSQL: every connection is busy");
        // Taken under the lock, so a `discard` after this point makes this lease stale.
        const std::uint64_t generation = m_generation;
        if (!m_idle.empty()) {
            // The most recently returned connection is reused first.
            Connection conn = std::move(m_idle.back());
            m_idle.pop_back();
            return {std::move(conn), generation};
        }
        // The slot is counted before connecting so other threads cannot overshoot the limit while
        // this one connects without the lock.
        ++m_open;
        // Connecting can take seconds; other threads may take and return connections meanwhile.
        lock.unlock();
        try {
            return {connect(), generation};
        } catch (...) {
            // The slot is given back and one waiter woken, since a new connection may now be
            // opened.
            lock.lock();
            --m_open;
            m_freed.notify_one();
            throw;
        }
    }

    // Gives a sound connection back; one lent before the database was lost is closed.
    void release(Lease lease)
    {
        std::lock_guard lock(m_mutex);
        // Stale or closed connections are dropped and no longer counted as open.
        if (lease.generation == m_generation && lease.conn->is_open())
            m_idle.push_back(std::move(lease.conn));
        else
            --m_open;
        m_freed.notify_one();
    }

    // Closes a broken connection and every idle one: when one is cut off, the database
    // has usually dropped them all (restart), and each would fail its next call.
    void discard(Lease lease)
    {
        std::vector<Connection> stale;
        {
            std::lock_guard lock(m_mutex);
            // The idle connections move out under the lock and are closed when `stale` goes out of
            // scope, outside it.
            stale.swap(m_idle);
            // The idle ones plus the one lent to this call; connections lent to other threads stay
            // counted until they come back stale to `release`.
            m_open -= stale.size() + 1;
            // Marks every connection lent before now as stale.
            ++m_generation;
            m_freed.notify_all();
        }
        lease.conn.reset();
    }

    // Runs `work` in one transaction and commits it. A call cut off by a lost connection
    // before its commit changed nothing, so it is run once more on a fresh connection.
    template <class Work> std::invoke_result_t<Work&, pqxx::work&> run(Work&& work)
    {
        // At most two attempts: a lost connection on the first is retried once on a fresh one, so
        // `work` may run twice, each time in a new transaction.
        for (int attempt = 0;; ++attempt) {
            Lease lease = acquire();
            try {
                pqxx::work tx(*lease.conn);
                auto result = work(tx);
                tx.commit();
                release(std::move(lease));
                return result;
            } catch (const pqxx::in_doubt_error& e) {
                discard(std::move(lease));
                // Stored or not, nobody can tell until the database is back: a retry of
                // the request settles it.
                throw StorageUnavailable("PostgreSQL: connection lost during commit: " + oneLine(e.what()));
            } catch (const pqxx::broken_connection& e) {
                discard(std::move(lease));
                // Only the first attempt is retried; a second loss reports the database as
                // unavailable.
                if (attempt == 0)
                    continue;
                throw unavailable(e);
            } catch (const pqxx::sql_error& e) {
                // Any other SQL error is a fault of the statement; the connection is still usable
                // and goes back to the pool.
                if (!connectionLost(e)) {
                    release(std::move(lease));
                    throw failure("", e);
                }
                discard(std::move(lease));
                if (attempt == 0)
                    continue;
                throw unavailable(e);
            } catch (const std::exception& e) {
                // After an unexpected error the connection's state is unknown, so it is closed
                // rather than reused.
                discard(std::move(lease));
                throw failure("", e);
            }
        }
    }

    const std::string m_conninfo;
    std::mutex m_mutex;
    std::condition_variable m_freed;
    // Used as a stack: connections are pushed and popped at the back.
    std::vector<Connection> m_idle;
    std::size_t m_open = 0;         // connections idle or lent out
    std::uint64_t m_generation = 0; // bumped whenever the database was found gone
};

} // namespace

// Accepts libpq's key=value form or a URI, and returns key=value text with the defaults for the
// keys the string leaves out.
std::string postgresConnectionString(const std::string& connection)
{
    // "postgresql://..." arrives as "//..." after the scheme was cut off.
    const std::string text = connection.rfind("//", 0) == 0 ? "postgresql:" + connection : connection;
    char* error = nullptr;
    // libpq parses the text; on failure `error` holds its message, which is freed after being
    // copied.
    PQconninfoOption* options = PQconninfoParse(text.c_str(), &error);
    if (!options) {
        std::string message = error ? error : "cannot read the connection string";
        PQfreemem(error);
        // libpq's message ends in a newline, trimmed here to keep the error on one line.
        while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
            message.pop_back();
        throw StorageError("PostgreSQL connection string: " + message);
    }
    std::string out;
    std::vector<std::string> given;
    // The options array ends at an entry with no keyword; entries without a value were not given.
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        if (!o->val)
            continue;
        given.emplace_back(o->keyword);
        // Values are quoted again, since they may hold spaces or quotes.
        out += std::string(o->keyword) + "=" + quoted(o->val) + " ";
    }
    PQconninfoFree(options);
    // A key the user gave always wins over the default: "connect_timeout=2" keeps 2.
    for (const auto& [key, value] : connectionDefaults)
        if (std::find(given.begin(), given.end(), key) == given.end())
            out += std::string(key) + "=" + value + " ";
    // Drops the trailing space; the defaults always add at least one entry, so the text is never
    // empty here.
    out.pop_back();
    return out;
}

std::unique_ptr<Storage> openPostgresStorage(const std::string& connection)
{
    // Parsing the connection string comes first, so a malformed one fails as StorageError before
    // any connection is tried.
    return std::make_unique<PgStorage>(postgresConnectionString(connection));
}

} // namespace mavo
