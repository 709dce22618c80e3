#pragma once

#include "core/opresult.h"
#include "core/textgrid.h"
#include "foods/productbase.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

// The online product base on the program's server: the search of the products other users
// added, the rating of a taken product, and the reports of new products, activities and
// exercises. Nothing is sent while no server address is set.
namespace kk {

class HttpClient;
class MachineStore;
struct HttpReply;

namespace onlinemsg {
inline const QString Hint = QStringLiteral(
    "Данные продуктов в онлайн поиске могут отличаться от реальных значений. Туда попадают продукты, "
    "которые были добавлены нашими пользователями. Будьте осторожны, бывает люди ошибаются в цифрах или "
    "записывают продукты без указаниям способа приготовления. За раз возвращает не более 50 записей, "
    "поэтому уточняйте поиск добавив еще одно слово из названия продукта.");
inline const QString Words =
    QStringLiteral("Вы можете использовать несколько слов для поиска нужного продукта");
inline const QString NotConfigured =
    QStringLiteral("Онлайн поиск не настроен: укажите адрес сервера в настройках.");
inline const QString Failed = QStringLiteral("Ошибка обращения к онлайн базе");
inline const QString NothingFound =
    QStringLiteral("Ничего не найдено, попробуйте изменить поисковой запрос.");
inline const QString Searching = QStringLiteral("Поиск…");
inline const QString WebSearchHint = QStringLiteral("Если не находит в базе можно поискать в интернете");
// "Добавить "<name>" в базу продуктов?"
QString takeQuestion(const QString& name);
} // namespace onlinemsg

// The program version the reports carry.
inline constexpr const char* kReportVersion = "460";

// Columns of the online result grid.
enum class OnlineCol : int { Name = 0, Protein = 1, Fat = 2, Carbs = 3, Kcal = 4, GI = 5, Id = 6, Count = 7 };

// The search button is enabled for 3 to 60 characters.
bool onlineSearchAllowed(const QString& typed);
// The query sent for the typed text: trimmed, "*" removed; with a blank, the first two
// words lower-cased, and when both are longer than 3 characters only those two words.
QString onlineQuery(const QString& typed);

// Requests to the server at `server` (its base address).
QUrl updateCheckUrl(const QString& server);
QUrl onlineSearchUrl(const QString& server, const QString& query, const QString& token);
QUrl ratingUrl(const QString& server, const QString& productId);
QUrl activityReportUrl(const QString& server, const QString& name, const QString& rate,
                       const QString& personName);
QUrl exerciseReportUrl(const QString& server, const QString& record);
// A web search for the typed text and its calories.
QUrl webSearchUrl(const QString& typed);

// The token of an update check's reply "OK;<token>"; empty for any other reply.
QString tokenOf(const QByteArray& reply);

// The key of the replies' encryption (AES-128-CBC, the first 16 bytes the IV).
inline constexpr const char* kOnlineKey = "e20b73c9a4f6d8b1";
// The text of a search reply: Base64 of the IV and the ciphertext, decrypted, the padding
// removed (the last character's code when below 17 gives how many characters go, else one).
// nullopt when the reply is not such a text.
std::optional<QString> decryptOnlineReply(const QByteArray& body);

// One product of a reply, its values as the grid shows them.
struct OnlineProduct {
    QString name;
    QString protein; // one decimal at most, ","
    QString fat;
    QString carbs;
    QString kcal; // whole
    QString gi;   // whole, or empty
    QString id;   // the server's identifier
    bool operator==(const OnlineProduct&) const = default;
};

// The products of a decrypted reply, a repeated line once. A line without all seven fields,
// with a name a product cannot have, or with a value that is not a number in its range
// (proteins, fats and carbohydrates 0-100, kcal 0-1000, GI 0-200, a whole identifier) is
// dropped and counted.
struct OnlineLines {
    QList<OnlineProduct> products;
    int dropped = 0;
};
OnlineLines parseOnlineLines(const QString& text);

// The result grid: the header (with the count when `products` is not empty) and a row each.
TextGrid onlineGrid(const QList<OnlineProduct>& products);
// The product of a grid row; nullopt for the header, a row without a name or outside.
std::optional<OnlineProduct> onlineRowProduct(const TextGrid& grid, int row);
// A header click: the name column as text, the others as numbers.
void sortOnlineGrid(TextGrid& grid, int col, bool ascending);

// The taken product becomes a user product (name, the values and GI) and "userbase.csv" is
// written; the unsaved flag of the user table stays as it was.
bool appendOnlineProduct(ProductBase& base, const OnlineProduct& product, const QString& dataFolder,
                         QString* error = nullptr);

// How a search ended.
struct OnlineSearchResult {
    enum class Status {
        Found,         // `products` holds the rows
        NothingFound,  // the reply held no product
        HttpError,     // the server answered with an error status: nothing is said
        NoAnswer,      // no connection: "Ошибка обращения к онлайн базе"
        NotConfigured, // no server address
    };
    Status status = Status::NothingFound;
    QList<OnlineProduct> products;
    int dropped = 0;
};

// The server as the program sees it: its address and TLS settings in the machine store,
// the search token of the update check and the online indicator. Requests run without
// waiting; the reports and the rating are never reported back.
class OnlineProducts : public QObject {
    Q_OBJECT
public:
    OnlineProducts(MachineStore& store, HttpClient& http, QObject* parent = nullptr);

    // The base address, empty when none is set.
    QString server() const;
    bool configured() const { return !server().isEmpty(); }
    QString caFile() const;
    QString pin() const;
    // The update check reached the server and gave a token.
    bool online() const { return !m_token.isEmpty(); }
    const QString& token() const { return m_token; }
    bool searching() const { return m_searchSerial != m_doneSerial; }

    // The server's settings, checked and kept in the machine store. A new address drops the
    // token and checks the server again.
    OpResult setServerAddress(const QString& text);
    OpResult setCaFile(const QString& path);
    OpResult setPin(const QString& text);

    // The update check: GET /update.php; "OK;<token>" gives the token.
    void checkServer();
    // Searches the typed text; the answer comes with `searchFinished`. A search without a
    // token checks the server first. A newer search replaces a running one.
    void search(const QString& typed);
    // The server is told which of its products was taken (only while online).
    void rate(const QString& productId);
    // Reports of the user's new activity and exercise (only with a server).
    void reportActivity(const QString& name, const QString& rate, const QString& personName);
    void reportExercise(const QString& record);

Q_SIGNALS:
    void onlineChanged(bool online);
    void searchStarted();
    void searchFinished(const kk::OnlineSearchResult& result);

private:
    void setToken(const QString& token);
    void runSearch(const QString& query, int serial);
    void finishSearch(int serial, const OnlineSearchResult& result);
    void searchReplied(int serial, const HttpReply& reply);

    MachineStore& m_store;
    HttpClient& m_http;
    QString m_token;
    int m_checkSerial = 0;
    int m_searchSerial = 0;
    int m_doneSerial = 0;
    QString m_waitingQuery; // a search waiting for the token
};

} // namespace kk
