/*
 * Turns the command-line context into an opened workspace and checks typed arguments, reporting
 * every problem by throwing a Failure that carries an exit status and a message. The data folder
 * is resolved on first use and cached. Each open or withoutProfile call composes a fresh workspace
 * from the shared services and keeps it as the one the context returns. The typed* helpers accept
 * only the shapes the program's own fields accept, and report anything else as a usage error.
 */
#include "cli/cli.h"

#include "core/datafolder.h"
#include "core/instancestate.h"
#include "core/text.h"
#include "session/composition.h"
#include "session/workspace.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace kk::cli {

// Never returns. Callers such as the switch in open rely on this in place of a break.
void usageError(const QString& message)
{
    throw Failure{kUsageError, message};
}

void dataProblem(const QString& message)
{
    throw Failure{kDataProblem, message};
}

// The services bundle holds references to other members, including *m_drives. Members are built in
// declaration order, so m_drives must be declared before m_services.
Context::Context(std::optional<QString> dataDir, QString password, QString programFolder)
    : m_store(makeSettingsStore()),
      m_drives(makeSystemDriveProbe()), m_services{m_store,   m_prompts, m_clock,   m_clipboard, m_opener,
                                                   *m_drives, m_http,    m_printer, m_sound},
      m_dataDir(std::move(dataDir)), m_password(std::move(password)),
      m_programFolder(std::move(programFolder))
{
}

Context::~Context() = default;

// The result is cached after the first success. A failure throws, so nothing is cached and a later
// call tries again.
QString Context::dataFolder()
{
    if (m_dataFolder)
        return *m_dataFolder;
    // An explicit --data-dir must already be a folder. It is made absolute and given a trailing
    // slash, as the discovered path is.
    if (m_dataDir) {
        if (!QFileInfo(*m_dataDir).isDir())
            dataProblem(QStringLiteral("--data-dir: папка не найдена: ") + *m_dataDir);
        m_dataFolder = withSlash(QFileInfo(*m_dataDir).absoluteFilePath());
        return *m_dataFolder;
    }
    // Found as the program finds it, but never created: a command run before the program
    // would otherwise leave an empty folder where the program's data is meant to appear.
    DataFolderContext ctx{withSlash(m_programFolder), appDataFolder(), m_store, *m_drives, m_prompts};
    const std::optional<QString> found = findDataFolder(ctx);
    if (!found)
        dataProblem(kBadDriveMessage);
    if (!QFileInfo(*found).isDir())
        dataProblem(QStringLiteral("папки с профилями нет: %1 (задайте --data-dir)").arg(*found));
    m_dataFolder = *found;
    return *m_dataFolder;
}

QString Context::appDataFolder() const
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

Workspace& Context::open(const QString& profile, const QDate& date, Access access, bool create)
{
    if (const std::optional<QString> problem = profileNameProblem(profile))
        usageError(QStringLiteral("ПРОФИЛЬ «%1»: %2").arg(profile, *problem));
    // The profile name is checked before the data folder is resolved, so a bad name gives a usage
    // error even when the folder is missing.
    const QString folder = dataFolder();
    if (!create && !listProfiles(folder).contains(profile))
        dataProblem(QStringLiteral("профиль «%1» не найден в папке %2").arg(profile, folder));
    // Only writing is refused while the running program has this same profile open. Reading goes
    // ahead regardless.
    if (access == Access::Write) {
        // The program writes what it holds over anything changed beside it.
        const QString state = askInstanceState(instanceServerName());
        if (openProfileOfState(state) == profile)
            dataProblem(QStringLiteral("профиль «%1» открыт в программе: закройте его там (\"Выбрать "
                                       "профиль\") и повторите команду")
                            .arg(profile));
    }
    // Creating a new profile makes the login ask whether to create it. This tells the prompts to
    // expect that one question.
    if (create)
        m_prompts.expectQuestion(QStringLiteral("не существует, создать?"));

    ProgramFolders folders;
    folders.program = withSlash(m_programFolder);
    folders.appData = appDataFolder();
    folders.data = folder;
    // Each call replaces any workspace built earlier. A reference returned before becomes stale.
    m_ws = composeWorkspace(m_services, folders);
    // An invalid date, such as a default-constructed QDate, means today's date from the context's
    // clock.
    const QDate day = date.isValid() ? date : m_clock.today();
    LoginResult result = LoginResult::Cancelled;
    switch (access) {
    case Access::ReadDay:
        result = m_ws->loginForReading(profile, m_password, day, LoginStage::Day);
        break;
    case Access::ReadAll:
        result = m_ws->loginForReading(profile, m_password, day, LoginStage::Activities);
        break;
    case Access::Write:
        result = m_ws->login(profile, m_password, day);
        break;
    }
    switch (result) {
    case LoginResult::LoggedIn:
        break;
    case LoginResult::WrongPassword:
        dataProblem(QStringLiteral("--password: пароль профиля «%1» не совпал").arg(profile));
    case LoginResult::InvalidName:
        usageError(QStringLiteral("ПРОФИЛЬ «%1»: недопустимое имя").arg(profile));
    case LoginResult::Cancelled:
        dataProblem(QStringLiteral("профиль «%1» не открыт").arg(profile));
    }
    return *m_ws;
}

Workspace& Context::withoutProfile()
{
    ProgramFolders folders;
    folders.program = withSlash(m_programFolder);
    folders.appData = appDataFolder();
    folders.data = dataFolder();
    m_ws = composeWorkspace(m_services, folders);
    m_ws->productTables().loadForProfile();
    return *m_ws;
}

// Throws with an empty message, so main prints nothing and exits with the data-problem status. The
// prompts have already recorded what went wrong.
void Context::checkErrors() const
{
    if (!m_prompts.errors().isEmpty())
        throw Failure{kDataProblem, QString()};
}

QDate typedDate(const QString& text, const QString& what)
{
    // Only exactly ten characters are parsed, as in "05.03.2024". The year must also lie between
    // 1900 and 2999.
    const std::optional<QDate> date = text.size() == 10 ? parseDate(text) : std::nullopt;
    if (!date || !date->isValid() || date->year() < 1900 || date->year() > 2999)
        usageError(QStringLiteral("%1: неверная дата «%2» (нужно дд.мм.гггг)").arg(what, text));
    return *date;
}

QTime typedTime(const QString& text, const QString& what)
{
    // At most five characters, so "07:30" reaches the parser and "007:30" is rejected before
    // parsing.
    const std::optional<QTime> time = text.size() <= 5 ? parseTime(text) : std::nullopt;
    if (!time || !time->isValid())
        usageError(QStringLiteral("%1: неверное время «%2» (нужно чч:мм)").arg(what, text));
    return *time;
}

int typedCount(const QString& text, const QString& what, int max)
{
    bool ok = false;
    // Nine digits always fit in an int. Longer text is rejected without converting. A leading '+',
    // which toInt accepts, is refused below.
    const int n = text.size() <= 9 ? text.toInt(&ok) : 0;
    if (!ok || n < 1 || n > max || text.startsWith(QLatin1Char('+')))
        usageError(
            QStringLiteral("%1: нужно целое число от 1 до %2, а не «%3»").arg(what).arg(max).arg(text));
    return n;
}

QString typedGrams(const QString& text, const QString& what)
{
    // The weight field's syntax: five whole digits and two decimals; "." reads as ",".
    const QString typed = toComma(text);
    const NumberSyntax syntax{5, 2, false};
    const std::optional<double> grams =
        checkNumberEntry(typed, syntax) == NumberEntry::Complete ? parseNumber(typed) : std::nullopt;
    if (!grams || *grams <= 0)
        usageError(
            QStringLiteral("%1: нужен вес в граммах больше 0 (до 99999,99), а не «%2»").arg(what, text));
    // A dot typed as "12.5" comes back as "12,5". If an entry with a trailing comma such as "12,"
    // is accepted as complete, it comes back as "12".
    return typed.endsWith(QLatin1Char(',')) ? typed.chopped(1) : typed;
}

} // namespace kk::cli
