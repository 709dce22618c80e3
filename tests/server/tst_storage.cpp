// What every Storage back-end keeps, run on the store MAVO_TEST_DB names (default a new
// SQLite file), so a new back-end is checked by the same cases.
#include "serverprocess.h"
#include "storage.h"
#include "support/testregistry.h"

#include <QTest>

using namespace mavo;

// Test class for one Storage. init opens a store before each slot and cleanup drops it. Keys and
// names come from test::unique, and search words carry a tag, so the cases can also run on a store
// named by MAVO_TEST_DB that already holds rows.
class TestStorage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void secretIsKeptFromTheFirstCall();
    void accountsAreUniqueByEmailAndKeys();
    void documentsAreReplacedAndKeptByteForByte();
    void productSearchMatchesEveryWord();
    void sharedPagesAndContributions();

private:
    // Holds the default SQLite file, so it has to outlive the store.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Storage> m_store;
};

void TestStorage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // An unset or empty MAVO_TEST_DB selects a new SQLite file in the temporary folder. Any other
    // value goes to openStorage unchanged as the spec.
    const QByteArray given = qgetenv("MAVO_TEST_DB");
    const std::string spec = given.isEmpty()
                                 ? "sqlite:" + m_dir->filePath(QStringLiteral("store.sqlite")).toStdString()
                                 : given.toStdString();
    m_store = openStorage(spec);
    // A null store fails init, and Qt then skips the slot.
    QVERIFY(m_store);
}

void TestStorage::cleanup()
{
    // The store goes first, so the database file is closed before its folder is deleted.
    m_store.reset();
    m_dir.reset();
}

void TestStorage::secretIsKeptFromTheFirstCall()
{
    // The argument holds an embedded NUL and a byte that is not UTF-8; its length of 5 is given so
    // the NUL is kept.
    const std::string first = m_store->secret(std::string("one\0\xff", 5));
    QVERIFY(!first.empty());
    // A later call with another argument returns the secret made by the first call, not a new one.
    QCOMPARE(m_store->secret("two"), first);
}

void TestStorage::accountsAreUniqueByEmailAndKeys()
{
    const std::string email = test::unique("a") + "@example.org";
    const AccountRecord account{email, test::unique("phone"), test::unique("computer")};
    QVERIFY(m_store->addAccount(account));
    struct Case {
        const char* what;
        AccountRecord record;
    };
    // Each record shares exactly one field with the stored account: the e-mail, the phone key hash
    // or the computer key hash. Each refusal therefore shows that this field alone must be unique.
    const Case taken[] = {
        {"same e-mail", {email, test::unique("p"), test::unique("c")}},
        {"same phone key", {test::unique("b"), account.phoneKeyHash, test::unique("c")}},
        {"same computer key", {test::unique("c"), test::unique("p"), account.computerKeyHash}},
    };
    for (const Case& c : taken)
        QVERIFY2(!m_store->addAccount(c.record), c.what);
    QCOMPARE(m_store->accountByPhoneKey(account.phoneKeyHash)->email, email);
    QCOMPARE(m_store->accountByComputerKey(account.computerKeyHash)->email, email);
    // A computer key hash is not found among phone keys, so the two lookups stay apart.
    QVERIFY(!m_store->accountByPhoneKey(account.computerKeyHash));
    QVERIFY(!m_store->accountByComputerKey(test::unique("none")));
}

void TestStorage::documentsAreReplacedAndKeptByteForByte()
{
    const std::string owner = test::unique("owner");
    // The length is given so that the NUL and the bytes after it are kept; CR LF shows that line
    // endings are not converted.
    const std::string binary("<a>\0\xff\xfe\r\n</a>", 12);
    m_store->putDocument(DocumentKind::Phone, owner, "анна", "first", 100);
    // A second put with the same kind, owner and name replaces the first, both its body and its
    // stamp.
    m_store->putDocument(DocumentKind::Phone, owner, "анна", binary, 200);
    const std::optional<StoredDocument> doc = m_store->document(DocumentKind::Phone, owner, "анна");
    QVERIFY(doc);
    QCOMPARE(doc->body, binary);
    QCOMPARE(doc->stamp, std::int64_t(200));
    // The kind, the owner and the name each tell documents apart.
    QVERIFY(!m_store->document(DocumentKind::Computer, owner, "анна"));
    QVERIFY(!m_store->document(DocumentKind::Phone, owner + "x", "анна"));
    // The same name with a capital letter is another document, so names are compared case by case.
    QVERIFY(!m_store->document(DocumentKind::Phone, owner, "Анна"));
}

void TestStorage::productSearchMatchesEveryWord()
{
    const std::string tag = test::unique("т");
    const auto add = [&](const std::string& key) {
        ProductRecord p;
        p.name = key;
        p.nameKey = key;
        p.proteins = 1.5;
        p.gi = "40";
        return m_store->addProduct(p);
    };
    const std::int64_t plain = add("гречка " + tag);
    const std::int64_t boiled = add("гречка варёная " + tag);
    const std::int64_t other = add("рис " + tag);
    QVERIFY(plain > 0 && boiled != plain && other != boiled);
    const auto ids = [&](const std::vector<std::string>& words, std::size_t limit) {
        std::vector<std::int64_t> out;
        for (const ProductRecord& p : m_store->searchProducts(words, limit))
            out.push_back(p.id);
        return out;
    };
    // With no ratings, results come in the order the products were added.
    QCOMPARE(ids({tag}, 50), (std::vector<std::int64_t>{plain, boiled, other}));
    // Every word has to match. "варён" is only part of "варёная", so parts of a name match, and
    // the plain buckwheat is left out.
    QCOMPARE(ids({"варён", tag}, 50), (std::vector<std::int64_t>{boiled}));
    // "%" is matched as the plain character, not as a wildcard, so nothing is found.
    QCOMPARE(ids({"%", tag}, 50), std::vector<std::int64_t>()); // no pattern characters
    QCOMPARE(ids({tag}, 2).size(), std::size_t(2));
    // The rated one comes first.
    QVERIFY(m_store->rateProduct(other));
    QCOMPARE(ids({tag}, 50).front(), other);
    QVERIFY(!m_store->rateProduct(other + 1000000));
    // The numeric and text fields come back as stored, and the rating counts the one rateProduct
    // call.
    const ProductRecord found = m_store->searchProducts({"рис", tag}, 1).at(0);
    QCOMPARE(found.proteins, 1.5);
    QCOMPARE(found.gi, std::string("40"));
    QCOMPARE(found.rating, std::int64_t(1));
}

void TestStorage::sharedPagesAndContributions()
{
    const std::string id = test::unique("page");
    m_store->putSharePage(id, "<p>Обед</p>", 1);
    QCOMPARE(m_store->sharePage(id), std::optional<std::string>("<p>Обед</p>"));
    // A page is found only by its exact id.
    QVERIFY(!m_store->sharePage(id + "x"));
    // The stored data is not read back here; the calls only have to succeed on this store.
    m_store->putShareTable("<table/>", 1);
    m_store->addBurn("Гребля", "7,5", "", 1);
    m_store->addExercise("Жим лёжа", 1);
}

KK_TEST(TestStorage)
#include "tst_storage.moc"
