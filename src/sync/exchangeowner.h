#pragma once

#include "core/opresult.h"
#include "sync/exchange.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace kk {

class MachineStore;
class Synchronisation;
struct Session;

// What an exchange action gave: done (with the message to show, if any) or refused, and the
// field that takes the focus when the input was refused.
struct ExchangeResult {
    enum class Field { None, Account, Key, AccountKey };
    bool ok = false;
    QString message;
    Field focus = Field::None;
    bool cancelled = false;

    static ExchangeResult done(QString text = {}) { return {true, std::move(text)}; }
    static ExchangeResult refused(QString text, Field f = Field::None) { return {false, std::move(text), f}; }
};

// A published page: the link the server gives, or the refusal.
struct PublishResult {
    OpResult result;
    QString link;
};

// The profile's exchanges with the server: the phone route (the synchronisation document,
// keyed by the phone account and the synchronisation key), the computer route (the transfer
// file, keyed by the account key) and the shared pages. Each action checks its input, writes
// what it sends, makes the request, and on a download keeps a backup before anything of the
// profile changes. The exchange window follows the signals.
class ProfileExchange : public QObject {
    Q_OBJECT
public:
    ProfileExchange(Session& session, Synchronisation& sync, QObject* parent = nullptr);

    ServerExchange& client() { return m_client; }

    // The phone account and the synchronisation key ("syncacc", "synckey" of the machine).
    QString account() const;
    QString syncKey() const;
    void setAccount(const QString& account);
    void setSyncKey(const QString& key);
    // The computer route's account key, kept for the run.
    QString accountKey() const { return m_accountKey; }
    void setAccountKey(const QString& key);

    // "Закачать несколько дней": days sent by the partial upload (settings line 86), 3 when
    // not set; the last synchronisation stamp (line 87); the auto-synchronisation (line 88).
    int partialDays() const;
    void setPartialDays(int days);
    QString lastStamp() const;
    bool autoSync() const;
    void setAutoSync(bool on);
    static constexpr int kDefaultDays = 3;
    static constexpr int kMaxDays = 99999;

    // A phone upload or download succeeded in this run.
    bool syncedThisRun() const { return m_syncedThisRun; }

    // The checks an action makes before anything is sent: the phone account and key, the
    // account key of an upload (14 to 16 characters) or of a download (not empty).
    ExchangeResult checkPhoneInput() const;
    ExchangeResult checkAccountKeyInput(bool upload) const;

    // "Закачать все данные на сервер" (dayCount 0) and "Закачать несколько дней".
    ExchangeResult uploadPhone(int dayCount);
    // "Скачать данные в программу" of the phone route.
    ExchangeResult downloadPhone();
    // The computer route's upload and download.
    ExchangeResult uploadComputer();
    ExchangeResult downloadComputer();

    // Publishes the HTML fragment at `path` and returns its link.
    PublishResult sharePage(const QString& path);
    // Sends the table at `path`.
    PublishResult shareTable(const QString& path);

    // Before another profile is loaded: the partial upload when the option is on and a
    // synchronisation happened in this run. Failures are shown as the upload shows them.
    ExchangeResult uploadBeforeSwitch();

    // Saves the day, the settings and the workout before a computer upload.
    void setProfileSaver(std::function<bool()> saver) { m_saveProfile = std::move(saver); }

    // Stops the running request: the action ends, changing nothing.
    void cancel();
    bool busy() const { return m_busy; }

Q_SIGNALS:
    // The exchange window: shown with an empty list and the progress at 0 when an action
    // starts, closed when it ends (kept open when `unsent` holds products).
    void exchangeStarted();
    void captionChanged(const QString& caption);
    void progressChanged(int done, int total);
    void unsentProducts(const QStringList& names);
    void exchangeEnded();
    // The synchronisation settings changed (the stamp, the days, the option).
    void changed();

private:
    // A phone exchange may start: none running, account and key fine, a server set.
    ExchangeResult phoneActionAllowed() const;
    // Uploads the file at `path` to `uploadPath`; the reply's text is the link.
    PublishResult publish(const QString& path, const QString& uploadPath, const QString& fileName,
                          ExchangeReply* reply);
    ExchangeReply send(const ExchangeRequest& request);
    QString server() const;
    bool stillRunning(int done, int total);
    void begin(const QString& caption);
    void end();
    void askLastStamp();
    QString dataPath(const QString& name) const;

    Session& m_session;
    MachineStore& m_store;
    Synchronisation& m_sync;
    ServerExchange m_client;
    QString m_accountKey;
    bool m_syncedThisRun = false;
    bool m_busy = false;
    bool m_cancelled = false;
    // The last-synchronisation replies of this run, by key and profile.
    QHash<QString, QString> m_lastSync;
    std::function<bool()> m_saveProfile;
};

} // namespace kk
