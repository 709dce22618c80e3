#pragma once

#include <QString>
#include <QStringList>

namespace kk {

// What the command line asks for. Qt's own display options (-platform, -style, ...) are
// accepted and left for QApplication.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QString profile; // the profile to log in with, empty: the profile window asks
    QString dataDir; // --data-dir as typed, empty: the usual data folder
    QString error;   // Action::Error: the message for stderr
};

// `arguments` include the program name first, as QCoreApplication::arguments() does.
CommandLine parseCommandLine(const QStringList& arguments);

QString commandLineHelp(const QString& programName);
QString versionText(const QString& programName);

// Exit status of a command line that cannot be understood.
inline constexpr int kUsageExitCode = 2;

} // namespace kk
