#pragma once

#include "core/opresult.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace kk {

class Burner;
class MealTimes;
class ProductTables;
class ProfileOwner;
struct SyncNode;
struct Session;

// progress(done, total) while a document is written or merged; false cancels.
using SyncProgress = std::function<bool(int done, int total)>;

// The checks of the synchronisation window's fields: empty when the text is accepted,
// else the message the user reads.
QString checkPhoneAccount(const QString& account);  // needs "@"
QString checkSyncKey(const QString& key);           // longer than 4 characters
QString checkAccountKey(const QString& key);        // 14 to 16 characters (upload)
QString checkAccountKeyPresent(const QString& key); // not empty (download)
// The account, key and account-key fields refuse these characters and Enter.
bool isForbiddenSyncCharacter(QChar c);
QString withoutForbiddenSyncCharacters(const QString& text);

// The owner of the profile's synchronisation files: the synchronisation document (the
// whole profile as XML for the phone application) and the profile transfer file (every
// text file of the profile in one file with section markers). No widgets: the windows ask
// for the paths and show the results.
class Synchronisation : public QObject {
    Q_OBJECT
public:
    Synchronisation(Session& session, ProductTables& products, Burner& burner, ProfileOwner& profile,
                    MealTimes& mealTimes, QObject* parent = nullptr);
    ~Synchronisation() override;

    // The profile name in lower case with Russian letters written in Latin ones.
    static QString translit(const QString& name);
    // "data/" + translit(profile) + ".bak" in the data folder: the backup written before a
    // download or an import.
    QString backupPath() const;

    // "Игнорировать дни с пустыми приемами пищи" (on by default): days without food lines
    // are neither exported nor merged.
    bool ignoreEmptyDays() const { return m_ignoreEmptyDays; }
    void setIgnoreEmptyDays(bool on) { m_ignoreEmptyDays = on; }

    // Products of the last document found in no base: "Продукты с такими названиями
    // отсутствуют в базе и не могут быть отправлены:".
    const QStringList& unknownProducts() const { return m_unknownProducts; }

    // Writes the synchronisation document of the open profile: all days (dayCount 0) or
    // the newest dayCount days, newest first. The readings of every exported day are
    // written to "med/<date>.txt". A cancelled or failed write leaves no file at `path`.
    OpResult writeDocument(const QString& path, int dayCount, const SyncProgress& progress = {});
    // Writes the backup, then merges the document at `path` into the profile. An empty or
    // unreadable document changes nothing ("Документ пуст. Действие отменено.").
    OpResult mergeDocument(const QString& path, const SyncProgress& progress = {});

    // Writes the transfer file of the open profile to `path`.
    OpResult writeTransferFile(const QString& path);
    // Writes the backup of the open profile (the transfer file at backupPath()).
    OpResult writeBackup();
    // Reads the transfer file at `path` completely, asks "[ Дата: ... ]  Синхронизировать?"
    // (Cancel: nothing written, refused without a message), with `backupFirst` writes the
    // backup, then unpacks every section. Sections whose names could leave their folder
    // are refused and listed in refusedSections(); the rest is written.
    OpResult readTransferFile(const QString& path, bool backupFirst);
    // Sections of the last merge or import refused by name (names as they appear in the file).
    const QStringList& refusedSections() const { return m_refused; }
    // The profile the last transfer file was unpacked into (from its header).
    const QString& transferProfile() const { return m_transferProfile; }
    // True when that is the open profile (compared in lower case): the window then returns
    // to the profile selection, else it logs the open profile in again.
    bool transferWasOpenProfile() const;
    // "Данные успешно получены! Резервная копия сохранена в папке data\<имя>.bak".
    QString transferDoneMessage() const;

Q_SIGNALS:
    // A merge or an import rewrote files of the profile or the shared bases: the open day,
    // the templates and the user bases are read again.
    void profileDataReplaced();

private:
    void mergeProfileInfo(const SyncNode& profile);
    bool mergeProducts(const SyncNode& products, const SyncNode* mixs, QStringList& failures);
    void mergeTemplates(const SyncNode& templates, QStringList& failures);

    Session& m_session;
    ProductTables& m_products;
    Burner& m_burner;
    ProfileOwner& m_profile;
    MealTimes& m_mealTimes;
    bool m_ignoreEmptyDays = true;
    QStringList m_refused;
    QStringList m_unknownProducts;
    QString m_transferProfile;
};

} // namespace kk
