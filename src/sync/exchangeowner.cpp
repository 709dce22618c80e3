/*
 * Drives the profile's uploads and downloads through one ServerExchange. Each one checks its
 * input, calls begin() to open the exchange window, writes or fetches a file under the session's
 * data folder and sends it with send(). Once begin() has run, every path calls end() before
 * returning. Cancellation is shared state: cancel() sets m_cancelled and aborts the client,
 * stillRunning() polls the flag between days while processEvents() lets the click through, and
 * send() returns Cancelled without a request once the flag is set. A successful phone exchange
 * sets m_syncedThisRun, which uploadBeforeSwitch() later reads.
 */
#include "sync/exchangeowner.h"

#include "core/platform/clock.h"
#include "core/platform/machinestore.h"
#include "core/session.h"
#include "core/sharefiles.h"
#include "core/text.h"
#include "sync/synchronisation.h"

#include <QCoreApplication>
#include <QFile>

namespace kk {

namespace {

// Sent as the first form field of every upload built here, with the value below.
const QByteArray kMaxFileSize = QByteArrayLiteral("MAX_FILE_SIZE");
const QString kMaxFileSizeValue = QStringLiteral("30000000");

// The text to show for a failed reply: the server's own body when it sent one, otherwise the
// transport's error text, for example when no answer came at all.
QString replyShown(const ExchangeReply& reply)
{
    return reply.body.isEmpty() ? reply.errorText : reply.text();
}

} // namespace

ProfileExchange::ProfileExchange(Session& session, Synchronisation& sync, QObject* parent)
    : QObject(parent), m_session(session), m_store(session.store), m_sync(sync), m_client(session.store)
{
    // Forwards the client's byte progress as a percentage. An unknown total (0 or less) sends
    // nothing, so the bar keeps its last value. Example: 512 of 2048 bytes gives
    // progressChanged(25, 100).
    connect(&m_client, &ServerExchange::progress, this, [this](qint64 done, qint64 total) {
        // Bytes scaled to the bar's range.
        if (total > 0)
            Q_EMIT progressChanged(int(done * 100 / total), 100);
    });
}

QString ProfileExchange::account() const
{
    return m_store.text(QString::fromLatin1(store::SyncAcc));
}

QString ProfileExchange::syncKey() const
{
    return m_store.text(QString::fromLatin1(store::SyncKey));
}

// The account and the key are stored with the forbidden synchronisation characters removed, so the
// getters may return less than was typed.
void ProfileExchange::setAccount(const QString& account)
{
    m_store.setValue(QString::fromLatin1(store::SyncAcc), withoutForbiddenSyncCharacters(account));
}

void ProfileExchange::setSyncKey(const QString& key)
{
    m_store.setValue(QString::fromLatin1(store::SyncKey), withoutForbiddenSyncCharacters(key));
}

// Kept only in memory for this object's life, unlike the phone account and key, which go to the
// machine store.
void ProfileExchange::setAccountKey(const QString& key)
{
    m_accountKey = withoutForbiddenSyncCharacters(key);
}

// Reads the settings text; anything that is not a whole number of at least 1 gives the default.
// Examples: " 7 " gives 7, "0" or "abc" gives 3, and "150000" is capped at 99999.
int ProfileExchange::partialDays() const
{
    bool ok = false;
    const int days = m_session.settings.syncDays.trimmed().toInt(&ok);
    return ok && days >= 1 ? qMin(days, kMaxDays) : kDefaultDays;
}

void ProfileExchange::setPartialDays(int days)
{
    // Clamps before storing, so 0 is saved as "1". changed() is emitted only when the stored text
    // actually differs.
    const QString text = QString::number(qBound(1, days, kMaxDays));
    if (text == m_session.settings.syncDays)
        return;
    m_session.settings.syncDays = text;
    Q_EMIT changed();
}

QString ProfileExchange::lastStamp() const
{
    return m_session.settings.syncStamp;
}

bool ProfileExchange::autoSync() const
{
    return m_session.settings.autoSync;
}

void ProfileExchange::setAutoSync(bool on)
{
    // As with the days, changed() fires only on a real change.
    if (m_session.settings.autoSync == on)
        return;
    m_session.settings.autoSync = on;
    Q_EMIT changed();
}

QString ProfileExchange::server() const
{
    return m_client.serverAddress();
}

QString ProfileExchange::dataPath(const QString& name) const
{
    // Every exchange file is the session's data file at data/<name>, so dataPath("sync.xml") names
    // data/sync.xml.
    return m_session.dataFile(QStringLiteral("data/") + name);
}

// Clears any earlier cancel so the new action is not stopped at once, then resets the window to an
// empty bar at 0 of 100 with the given caption.
void ProfileExchange::begin(const QString& caption)
{
    m_busy = true;
    m_cancelled = false;
    Q_EMIT exchangeStarted();
    Q_EMIT progressChanged(0, 100);
    Q_EMIT captionChanged(caption);
}

void ProfileExchange::end()
{
    m_busy = false;
    Q_EMIT exchangeEnded();
}

// Progress callback for the day walks. The maximum is total - 1 because done runs from 0 to total
// - 1: with 5 days the bar goes 0 to 4 and is full on the last day, and a total of 0 gives a
// maximum of 0. Returns false once cancel() has run, which stops the walk.
bool ProfileExchange::stillRunning(int done, int total)
{
    Q_EMIT progressChanged(done, qMax(total - 1, 0));
    // The window repaints and its "Отмена" can be clicked between days.
    QCoreApplication::processEvents();
    return !m_cancelled;
}

// A cancel that came during an earlier step, for example while the document was being written,
// ends the action here without any request.
ExchangeReply ProfileExchange::send(const ExchangeRequest& request)
{
    if (m_cancelled)
        return {ExchangeReply::Outcome::Cancelled, 0, {}, {}};
    return m_client.run(request);
}

// Both steps are needed: the flag stops day walks and later send() calls, and the client abort
// stops a request already under way.
void ProfileExchange::cancel()
{
    m_cancelled = true;
    m_client.cancel();
}

ExchangeResult ProfileExchange::checkPhoneInput() const
{
    // The account is checked before the key, so only the first bad field is reported and focused.
    if (const QString m = checkPhoneAccount(account()); !m.isEmpty())
        return ExchangeResult::refused(m, ExchangeResult::Field::Account);
    if (const QString m = checkSyncKey(syncKey()); !m.isEmpty())
        return ExchangeResult::refused(m, ExchangeResult::Field::Key);
    return ExchangeResult::done();
}

ExchangeResult ProfileExchange::phoneActionAllowed() const
{
    // A running action refuses a new one silently, with an empty message.
    if (m_busy)
        return ExchangeResult::refused({});
    if (ExchangeResult checked = checkPhoneInput(); !checked.ok)
        return checked;
    if (server().isEmpty())
        return ExchangeResult::refused(ServerExchange::noServerMessage());
    return ExchangeResult::done();
}

ExchangeResult ProfileExchange::checkAccountKeyInput(bool upload) const
{
    // An upload needs a key that passes the full check; a download only needs one to be present.
    const QString m = upload ? checkAccountKey(m_accountKey) : checkAccountKeyPresent(m_accountKey);
    if (!m.isEmpty())
        return ExchangeResult::refused(m, ExchangeResult::Field::AccountKey);
    return ExchangeResult::done();
}

ExchangeResult ProfileExchange::uploadPhone(int dayCount)
{
    if (ExchangeResult allowed = phoneActionAllowed(); !allowed.ok)
        return allowed;
    const QString acc = account();
    const QString key = syncKey();

    begin(QStringLiteral("Генерация XML"));
    // Named after the key. It is removed on every path below once it has been read or has failed.
    const QString path = dataPath(key + QStringLiteral(".xml"));
    // A negative day count is passed as 0, the value the phone action uses for all data.
    const OpResult written =
        m_sync.writeDocument(path, qMax(dayCount, 0), [this](int d, int t) { return stillRunning(d, t); });
    QByteArray document;
    if (written) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            document = f.readAll();
    }
    // A file that was written but is empty or unreadable fails with a generic message, and a
    // failed write shows its own message. A cancel during the walk returns cancelled with no
    // message.
    if (!written || document.isEmpty()) {
        QFile::remove(path);
        end();
        if (m_cancelled)
            return {false, {}, ExchangeResult::Field::None, true};
        return ExchangeResult::refused(written ? QStringLiteral("Ошибка. Что-то пошло не так!")
                                               : written.message);
    }

    // Products for which no identifier was found while writing are reported before the send.
    if (!m_sync.unknownProducts().isEmpty())
        Q_EMIT unsentProducts(m_sync.unknownProducts());
    Q_EMIT captionChanged(QStringLiteral("Отправка XML"));
    ExchangeRequest request;
    request.path = QStringLiteral("/sync/upload.php");
    request.fields = {{kMaxFileSize, kMaxFileSizeValue},
                      {QByteArrayLiteral("ACC"), acc.toLower()},
                      {QByteArrayLiteral("KEY"), key},
                      {QByteArrayLiteral("PROF"), m_session.profile.toLower()}};
    request.fileField = QByteArrayLiteral("DF2SOW");
    request.fileName = QStringLiteral("sync.xml");
    request.fileContent = document;
    const ExchangeReply reply = send(request);
    QFile::remove(path);
    if (reply.outcome == ExchangeReply::Outcome::Cancelled) {
        end();
        return {false, {}, ExchangeResult::Field::None, true};
    }
    const QString text = reply.text();
    // Success needs both a finished request and a first reply field of OK. Field 3 of that reply
    // is then kept as the last synchronisation stamp.
    if (reply.ok() && getparam(text, 0) == u"OK") {
        Q_EMIT captionChanged(QStringLiteral("Успешно"));
        end();
        m_session.settings.syncStamp = getparam(text, 3).trimmed();
        // This lets uploadBeforeSwitch() upload again later in this run.
        m_syncedThisRun = true;
        Q_EMIT changed();
        return ExchangeResult::done();
    }
    end();
    return ExchangeResult::refused(replyShown(reply));
}

ExchangeResult ProfileExchange::downloadPhone()
{
    if (ExchangeResult allowed = phoneActionAllowed(); !allowed.ok)
        return allowed;
    const QString acc = account();
    const QString key = syncKey();

    begin(QStringLiteral("Получение данных с сервера"));
    const QString path = dataPath(QStringLiteral("sync.xml"));
    ExchangeRequest request;
    // Built from the key and the lower-cased profile; for example, key abc and profile Anna give
    // /sync/abc_anna.xml.
    request.path = QStringLiteral("/sync/") + key + QLatin1Char('_') + m_session.profile.toLower() +
                   QStringLiteral(".xml");
    // The body goes straight into the data folder. A failed or cancelled download removes whatever
    // is at that path.
    request.saveTo = path;
    const ExchangeReply reply = send(request);
    if (!reply.ok()) {
        QFile::remove(path);
        end();
        if (reply.outcome == ExchangeReply::Outcome::Cancelled)
            return {false, {}, ExchangeResult::Field::None, true};
        return ExchangeResult::refused(
            QStringLiteral("Нет связи или данные по профилю и ключу не хранятся на сервере.\n"
                           "Проверьте соединение, \"Ключ синхронизации\" и \"Имя профиля\"."));
    }

    // The backup is written before anything of the profile changes.
    Q_EMIT captionChanged(QStringLiteral("Создание резервной копии: ") +
                          Synchronisation::translit(m_session.profile) + QStringLiteral(".bak"));
    // Lets the backup caption paint before mergeDocument() blocks.
    QCoreApplication::processEvents();
    // The caption switches to the processing one at the first progress call, once the merge starts
    // walking the document, and only once.
    bool merging = false;
    const OpResult merged = m_sync.mergeDocument(path, [this, &merging](int d, int t) {
        if (!merging) {
            merging = true;
            Q_EMIT captionChanged(QStringLiteral("Обработка XML"));
        }
        return stillRunning(d, t);
    });
    // The received file is removed and the window closed whether or not the merge succeeded.
    QFile::remove(path);
    end();
    if (!merged)
        return ExchangeResult::refused(merged.message);
    // The stamp is asked for only after a successful merge. If that request fails, the old stamp
    // stays and the download still counts as a success.
    askLastStamp();
    m_syncedThisRun = true;
    Q_EMIT changed();
    return ExchangeResult::done();
}

void ProfileExchange::askLastStamp()
{
    const QString key = syncKey();
    // Cache key: the sync key and the lower-cased profile joined by a newline.
    const QString id = key + QLatin1Char('\n') + m_session.profile.toLower();
    // Only successful replies are cached. A failed request is tried again next time, while a
    // cached reply is reused for the rest of the run without asking the server.
    QString reply = m_lastSync.value(id);
    if (reply.isEmpty()) {
        ExchangeRequest request;
        request.path = QStringLiteral("/sync/lastsync.php");
        request.query = {
            {QStringLiteral("key"), key},
            {QStringLiteral("prof"), m_session.profile.toLower()},
            {QStringLiteral("anti"), m_session.clock.now().toString(QStringLiteral("ddMMyyyyHHmmss"))}};
        const ExchangeReply r = m_client.run(request);
        if (!r.ok())
            return; // the stamp stays as it was
        reply = r.text();
        m_lastSync.insert(id, reply);
    }
    // A cached or fresh reply counts only when its first field is OK; field 1 is then the stamp.
    if (getparam(reply, 0) == u"OK")
        m_session.settings.syncStamp = getparam(reply, 1).trimmed();
}

ExchangeResult ProfileExchange::uploadComputer()
{
    // The computer route checks busy, key and server itself instead of calling
    // phoneActionAllowed(), which checks the phone account and key.
    if (m_busy)
        return ExchangeResult::refused({});
    const QString key = m_accountKey;
    if (ExchangeResult checked = checkAccountKeyInput(true); !checked.ok)
        return checked;
    if (server().isEmpty())
        return ExchangeResult::refused(ServerExchange::noServerMessage());
    // Runs before the transfer file is written, so the file is built from what was just saved.
    if (m_saveProfile)
        m_saveProfile();

    begin(QStringLiteral("Отправка данных"));
    const QString path = dataPath(key + QStringLiteral(".txt"));
    const OpResult written = m_sync.writeTransferFile(path);
    QByteArray content;
    if (written) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            content = f.readAll();
    }
    if (!written || content.isEmpty()) {
        QFile::remove(path);
        end();
        return ExchangeResult::refused(written ? QStringLiteral("Ошибка. Что-то пошло не так!")
                                               : written.message);
    }
    ExchangeRequest request;
    // Unlike the phone route, the profile is sent transliterated rather than lower-cased, and
    // success needs a reply that is exactly OK after trimming.
    request.path = QStringLiteral("/users/upload2.php");
    request.fields = {{kMaxFileSize, kMaxFileSizeValue},
                      {QByteArrayLiteral("KEY"), key},
                      {QByteArrayLiteral("PROF"), Synchronisation::translit(m_session.profile)}};
    request.fileField = QByteArrayLiteral("DF2SOW");
    request.fileName = QStringLiteral("sinh.txt");
    request.fileContent = content;
    const ExchangeReply reply = send(request);
    QFile::remove(path);
    end();
    if (reply.outcome == ExchangeReply::Outcome::Cancelled)
        return {false, {}, ExchangeResult::Field::None, true};
    if (reply.ok() && reply.text().trimmed() == u"OK")
        return ExchangeResult::done(QStringLiteral("Данные успешно сохранены на сервере."));
    return ExchangeResult::refused(replyShown(reply));
}

ExchangeResult ProfileExchange::downloadComputer()
{
    if (m_busy)
        return ExchangeResult::refused({});
    const QString key = m_accountKey;
    if (ExchangeResult checked = checkAccountKeyInput(false); !checked.ok)
        return checked;
    if (server().isEmpty())
        return ExchangeResult::refused(ServerExchange::noServerMessage());

    begin(QStringLiteral("Получение данных с сервера"));
    const QString path = dataPath(QStringLiteral("sinh.txt"));
    ExchangeRequest request;
    // The transliterated profile and the key are joined with no separator.
    request.path = QStringLiteral("/users/") + Synchronisation::translit(m_session.profile) + key +
                   QStringLiteral(".txt");
    request.saveTo = path;
    const ExchangeReply reply = send(request);
    // The window closes before readTransferFile() runs, so it is gone during that step.
    end();
    if (!reply.ok()) {
        QFile::remove(path);
        if (reply.outcome == ExchangeReply::Outcome::Cancelled)
            return {false, {}, ExchangeResult::Field::None, true};
        return ExchangeResult::refused(
            QStringLiteral("На сервере не хранится таких данных! Проверьте имя профиля или аккаунт."));
    }
    // The backup is written first, then the file is unpacked after the user's confirmation.
    const OpResult read = m_sync.readTransferFile(path, true);
    // The downloaded file is removed whether or not reading worked.
    QFile::remove(path);
    if (!read)
        return ExchangeResult::refused(read.message);
    return ExchangeResult::done(m_sync.transferDoneMessage());
}

PublishResult ProfileExchange::publish(const QString& path, const QString& uploadPath,
                                       const QString& fileName, ExchangeReply* reply)
{
    PublishResult out;
    // There is no begin()/end() and no m_busy check here. The request goes straight to the client
    // rather than through send(), so an earlier cancel does not skip it.
    if (server().isEmpty()) {
        out.result = OpResult::refused(ServerExchange::noServerMessage());
        return out;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out.result = OpResult::refused(QStringLiteral("Что-то пошло не так!"));
        return out;
    }
    ExchangeRequest request;
    request.path = uploadPath;
    request.fields = {{kMaxFileSize, kMaxFileSizeValue}};
    request.fileField = QByteArrayLiteral("DF2SOW");
    request.fileName = fileName;
    request.fileContent = f.readAll();
    *reply = m_client.run(request);
    if (!reply->ok())
        out.result = OpResult::refused(replyShown(*reply));
    out.link = reply->text().trimmed();
    return out;
}

PublishResult ProfileExchange::sharePage(const QString& path)
{
    ExchangeReply reply;
    PublishResult out = publish(path, QStringLiteral("/share33/upload2.php"), sharePageName(), &reply);
    // Only a web address is handed on as a link: anything else is shown as it came.
    if (out.result && !(out.link.startsWith(u"http://") || out.link.startsWith(u"https://")))
        out.result = OpResult::refused(replyShown(reply));
    // Any refusal, whether from publish() or from the check above, leaves no link.
    if (!out.result)
        out.link.clear();
    return out;
}

PublishResult ProfileExchange::shareTable(const QString& path)
{
    ExchangeReply reply;
    // The reply text is returned as the link without the web-address check that sharePage() makes.
    return publish(path, QStringLiteral("/share33/upload3.php"), shareTableName(), &reply);
}

ExchangeResult ProfileExchange::uploadBeforeSwitch()
{
    // There is nothing to do, and so success, when the option is off, no phone exchange succeeded
    // in this run, or no profile is loaded. Otherwise the partial upload of partialDays() days
    // runs.
    if (!autoSync() || !m_syncedThisRun || m_session.profile.isEmpty())
        return ExchangeResult::done();
    return uploadPhone(partialDays());
}

} // namespace kk
