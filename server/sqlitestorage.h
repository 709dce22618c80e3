#pragma once
// The default store: one SQLite file in WAL mode with synchronous=FULL, so a write that
// returned has reached the disk. One connection per process, guarded by a mutex; several
// processes may share the file (busy waits up to a few seconds).

#include "storage.h"

#include <mutex>

struct sqlite3;

namespace mavo {

class SqliteStorage final : public Storage {
public:
    explicit SqliteStorage(const std::string& path);
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    std::string secret(const std::string& fresh) override;
    bool addAccount(const AccountRecord& account) override;
    std::optional<AccountRecord> accountByPhoneKey(const std::string& phoneKeyHash) override;
    std::optional<AccountRecord> accountByComputerKey(const std::string& computerKeyHash) override;
    void putDocument(DocumentKind kind, const std::string& owner, const std::string& name,
                     const std::string& body, std::int64_t stamp) override;
    std::optional<StoredDocument> document(DocumentKind kind, const std::string& owner,
                                           const std::string& name) override;
    void putSharePage(const std::string& id, const std::string& html, std::int64_t stamp) override;
    std::optional<std::string> sharePage(const std::string& id) override;
    void putShareTable(const std::string& body, std::int64_t stamp) override;
    std::int64_t addProduct(const ProductRecord& product) override;
    std::vector<ProductRecord> searchProducts(const std::vector<std::string>& words,
                                              std::size_t limit) override;
    bool rateProduct(std::int64_t id) override;
    void addBurn(const std::string& name, const std::string& kcal, const std::string& image,
                 std::int64_t stamp) override;
    void addExercise(const std::string& name, std::int64_t stamp) override;

private:
    std::optional<AccountRecord> accountBy(const char* column, const std::string& hash);
    void exec(const char* sql);

    std::mutex m_lock;
    sqlite3* m_db = nullptr;
};

} // namespace mavo
