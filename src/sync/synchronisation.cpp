#include "sync/synchronisation.h"

#include "core/session.h"

namespace kk {

namespace {

const QString kFillAccount = QStringLiteral("Заполните аккаунт.");

} // namespace

QString checkPhoneAccount(const QString& account)
{
    return account.contains(QLatin1Char('@')) ? QString() : kFillAccount;
}

QString checkSyncKey(const QString& key)
{
    return key.size() > 4 ? QString() : QStringLiteral("Нужно ввести ключ \"синхронизации\".");
}

QString checkAccountKey(const QString& key)
{
    return key.size() >= 14 && key.size() <= 16 ? QString() : kFillAccount;
}

QString checkAccountKeyPresent(const QString& key)
{
    return key.isEmpty() ? QStringLiteral("Не заполнен аккаунт!") : QString();
}

bool isForbiddenSyncCharacter(QChar c)
{
    static const QString forbidden = QStringLiteral("\"*/:<>?\\`|\r\n");
    return forbidden.contains(c);
}

QString withoutForbiddenSyncCharacters(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!isForbiddenSyncCharacter(c))
            out += c;
    return out;
}

Synchronisation::Synchronisation(Session& session, ProductTables& products, Burner& burner,
                                 ProfileOwner& profile, MealTimes& mealTimes, QObject* parent)
    : QObject(parent), m_session(session), m_products(products), m_burner(burner), m_profile(profile),
      m_mealTimes(mealTimes)
{
}

Synchronisation::~Synchronisation() = default;

QString Synchronisation::translit(const QString& name)
{
    static const char* const table[] = {"a",  "b",  "v",  "g",    "d", "e", "zh", "z", "i",  "y", "k",
                                        "l",  "m",  "n",  "o",    "p", "r", "s",  "t", "u",  "f", "h",
                                        "ts", "ch", "sh", "shch", "",  "y", "",   "e", "yu", "ya"};
    QString out;
    out.reserve(name.size() * 2);
    for (QChar c : name.toLower()) {
        const char16_t u = c.unicode();
        if (u >= u'а' && u <= u'я')
            out += QLatin1String(table[u - u'а']);
        else if (u == u'ё')
            out += QLatin1String("yo");
        else
            out += c;
    }
    return out;
}

QString Synchronisation::backupPath() const
{
    return m_session.dataFile(QStringLiteral("data/") + translit(m_session.profile) + QStringLiteral(".bak"));
}

bool Synchronisation::transferWasOpenProfile() const
{
    return !m_transferProfile.isEmpty() && m_transferProfile.toLower() == m_session.profile.toLower();
}

QString Synchronisation::transferDoneMessage() const
{
    return QStringLiteral("Данные успешно получены! Резервная копия сохранена в папке data\\") +
           translit(m_session.profile) + QStringLiteral(".bak");
}

OpResult Synchronisation::writeDocument(const QString&, int, const SyncProgress&)
{
    return OpResult::refused();
}

OpResult Synchronisation::mergeDocument(const QString&, const SyncProgress&)
{
    return OpResult::refused();
}

OpResult Synchronisation::writeTransferFile(const QString&)
{
    return OpResult::refused();
}

OpResult Synchronisation::writeBackup()
{
    return writeTransferFile(backupPath());
}

OpResult Synchronisation::readTransferFile(const QString&, bool)
{
    return OpResult::refused();
}

} // namespace kk
