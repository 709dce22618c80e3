#pragma once

#include "cli/cliservices.h"
#include "core/platform/drives.h"
#include "session/appservices.h"
#include "session/profilepart.h"

#include <QCommandLineOption>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <memory>
#include <optional>

namespace kk {
class Workspace;
}

namespace kk::cli {

// Exit statuses.
inline constexpr int kDone = 0;
inline constexpr int kDataProblem = 1;
inline constexpr int kUsageError = 2;

// Ends the command: the message goes to stderr as one line, `status` is the exit status.
struct Failure {
    int status = kDataProblem;
    QString message;
};
[[noreturn]] void usageError(const QString& message);
[[noreturn]] void dataProblem(const QString& message);

// How a command opens its profile.
enum class Access {
    ReadDay, // the settings and one day: nothing is written
    ReadAll, // every part, the product bases and the statistics scan: nothing is written
    Write,   // the whole log-in; refused while the program holds the profile open
};

// The services, the data folder and the open profile of one command.
class Context {
public:
    Context(std::optional<QString> dataDir, QString password, QString programFolder);
    ~Context();

    CliPrompts& prompts() { return m_prompts; }
    const AppServices& services() const { return m_services; }
    MachineStore& store() { return m_store; }

    // The data folder: --data-dir, else as the program finds it.
    QString dataFolder();
    // Logs `profile` in on `date` (invalid: today). A missing profile, a wrong password and,
    // for a write, the program holding the profile open end the command.
    // `create`: a missing profile is created (the command was asked for it by name).
    Workspace& open(const QString& profile, const QDate& date, Access access, bool create = false);
    // No profile: the product bases with a new profile's settings.
    Workspace& withoutProfile();
    // Ends the command with status 1 when an operation showed an error.
    void checkErrors() const;

private:
    QString appDataFolder() const;

    CliPrompts m_prompts;
    ReadingStore m_store;
    SystemClock m_clock;
    MemoryClipboard m_clipboard;
    NoOpener m_opener;
    std::unique_ptr<DriveProbe> m_drives;
    NoNetwork m_http;
    NoPrinter m_printer;
    NoSound m_sound;
    AppServices m_services;

    std::optional<QString> m_dataDir;
    QString m_password;
    QString m_programFolder;
    std::optional<QString> m_dataFolder;
    std::unique_ptr<Workspace> m_ws;
};

// What a command got from its command line.
struct Invocation {
    QStringList args; // positional arguments
    std::function<bool(const QString&)> isSet;
    std::function<QString(const QString&)> value;
};

struct Command {
    QString name;
    QString usage;       // the arguments after the name
    QString summary;     // one line for the command list
    QString description; // the help text's body
    QList<QCommandLineOption> options;
    int minArgs = 0;
    int maxArgs = 0;
    std::function<int(Context&, const Invocation&)> run;
};

// Every command, in the order the help lists them.
const QList<Command>& commands();

// Checked readings of typed values; a bad value ends the command with status 2 naming `what`.
QDate typedDate(const QString& text, const QString& what);
QTime typedTime(const QString& text, const QString& what);
int typedCount(const QString& text, const QString& what, int max);
QString typedGrams(const QString& text, const QString& what);

} // namespace kk::cli
