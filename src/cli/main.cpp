// mavo-kk-cli: the diary from the command line, over the program's own domain code. No
// display, no questions: exit 0 on success, 1 for a problem in the data, 2 for a usage error.
#include "cli/cli.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>

namespace kk {
// Its text follows the command name in the --version output.
const char* domainVersion();
}

using namespace kk::cli;

namespace {

const QString kProgram = QStringLiteral("mavo-kk-cli");

// Writes the UTF-8 bytes straight to stdout with no newline added. Callers end the text
// themselves.
void printOut(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

QList<QCommandLineOption> globalOptions()
{
    return {QCommandLineOption(QStringLiteral("data-dir"),
                               QStringLiteral("папка с профилями (по умолчанию — папка программы)"),
                               QStringLiteral("ПАПКА")),
            QCommandLineOption(QStringLiteral("password"),
                               QStringLiteral("пароль профиля (или переменная MAVO_KK_PASSWORD)"),
                               QStringLiteral("ПАРОЛЬ"))};
}

QCommandLineOption helpOption()
{
    return QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("эта справка"));
}

QCommandLineOption versionOption()
{
    return QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                              QStringLiteral("версия"));
}

// A one-letter name gets "-" and a longer one gets "--", so the help option shows as "-h, --help".
// The left column is padded on the right to 24 characters.
QString optionLines(const QList<QCommandLineOption>& options)
{
    QString out;
    for (const QCommandLineOption& o : options) {
        QStringList names;
        for (const QString& n : o.names())
            names.append((n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n);
        QString left = names.join(QStringLiteral(", "));
        if (!o.valueName().isEmpty())
            left += QLatin1Char(' ') + o.valueName();
        out += QStringLiteral("  %1  %2\n").arg(left, -24).arg(o.description());
    }
    return out;
}

// The general help lists the version option. Per-command help in commandHelp does not, because
// only run's scan before the command handles -v.
QString generalHelp()
{
    QString text = QStringLiteral("Использование: %1 [общие параметры] КОМАНДА [аргументы] [параметры]\n\n"
                                  "Дневник калькулятора калорий из командной строки.\n\nКоманды:\n")
                       .arg(kProgram);
    for (const Command& c : commands())
        text += QStringLiteral("  %1  %2\n").arg(c.name, -10).arg(c.summary);
    text +=
        QStringLiteral("\nОбщие параметры:\n") +
        optionLines(globalOptions() + QList{helpOption(), versionOption()}) +
        QStringLiteral("\nДаты — дд.мм.гггг, время — чч:мм. Коды выхода: 0 — успех, 1 — ошибка в данных,\n"
                       "2 — ошибка в команде. Справка по команде: %1 КОМАНДА --help\n")
            .arg(kProgram);
    return text;
}

QString commandHelp(const Command& c)
{
    QString usage = kProgram + QStringLiteral(" [общие параметры] ") + c.name;
    if (!c.usage.isEmpty())
        usage += QLatin1Char(' ') + c.usage;
    if (!c.options.isEmpty())
        usage += QStringLiteral(" [параметры]");
    QString text = QStringLiteral("Использование: %1\n\n%2\n\n").arg(usage, c.description);
    if (!c.options.isEmpty())
        text += QStringLiteral("Параметры:\n") + optionLines(c.options) + QLatin1Char('\n');
    text += QStringLiteral("Общие параметры:\n") + optionLines(globalOptions() + QList{helpOption()});
    return text;
}

const Command* findCommand(const QString& name)
{
    for (const Command& c : commands())
        if (c.name == name)
            return &c;
    return nullptr;
}

// Only the first unknown option is named. Any other parse error uses the parser's own text.
QString parserError(const QCommandLineParser& parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("неизвестный параметр «%1»").arg(unknown.first());
    return QStringLiteral("ошибка в параметрах: ") + parser.errorText();
}

// The program's folder, where the default data folder is looked for: this one when the
// program lies beside the command (installed together), else the program's own folder of
// the build tree ("src/app" beside "src/cli").
QString programFolder()
{
    // If no "mavo-kk" sits beside this executable but "../app/mavo-kk" is executable, that
    // sibling's folder is used. Otherwise this executable's own folder is used.
    const QDir here(QCoreApplication::applicationDirPath());
    const QString sibling = here.filePath(QStringLiteral("../app/mavo-kk"));
    if (!here.exists(QStringLiteral("mavo-kk")) && QFileInfo(sibling).isExecutable())
        return QFileInfo(sibling).absolutePath();
    return here.absolutePath();
}

int run(const QStringList& arguments)
{
    // The command is the first argument that is neither an option nor an option's value.
    int at = 1;
    // The scan skips global options only. In "--data-dir /x show 1", the value "/x" is stepped
    // over and "show" becomes the command. A lone "-" counts as the command. "--data-dir=/x" is
    // skipped as a single option.
    for (; at < arguments.size(); ++at) {
        const QString& a = arguments.at(at);
        if (a == QLatin1String("--data-dir") || a == QLatin1String("--password")) {
            ++at;
            continue;
        }
        if (a.startsWith(QLatin1Char('-')) && a.size() > 1)
            continue;
        break;
    }
    const QStringList before = arguments.mid(1, at - 1);
    // With no command, only -v or -h seen before the end are honoured. Version is checked first,
    // so "-v -h" prints the version.
    if (at >= arguments.size()) {
        if (before.contains(QLatin1String("-v")) || before.contains(QLatin1String("--version"))) {
            printOut(kProgram + QLatin1Char(' ') + QString::fromLatin1(kk::domainVersion()) +
                     QLatin1Char('\n'));
            return kDone;
        }
        if (before.contains(QLatin1String("-h")) || before.contains(QLatin1String("--help"))) {
            printOut(generalHelp());
            return kDone;
        }
        usageError(QStringLiteral("не задана КОМАНДА (список: %1 --help)").arg(kProgram));
    }
    const Command* command = findCommand(arguments.at(at));
    if (!command)
        usageError(
            QStringLiteral("неизвестная команда «%1» (список: %2 --help)").arg(arguments.at(at), kProgram));

    QCommandLineParser parser;
    // Options written after the command's positional arguments still count as options. For
    // example, "show 01.02.2024 --password x" keeps x as the password.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help = helpOption();
    parser.addOption(help);
    parser.addOptions(globalOptions());
    parser.addOptions(command->options);
    // Only the command word is removed. The rest goes to the parser, program name included, since
    // QCommandLineParser::parse skips the first element.
    QStringList rest = arguments;
    rest.removeAt(at);
    if (!parser.parse(rest))
        usageError(command->name + QStringLiteral(": ") + parserError(parser));
    if (parser.isSet(help)) {
        printOut(commandHelp(*command));
        return kDone;
    }
    const QStringList args = parser.positionalArguments();
    if (args.size() < command->minArgs || args.size() > command->maxArgs)
        usageError(QStringLiteral("%1: нужны аргументы %2 (справка: %3 %1 --help)")
                       .arg(command->name,
                            command->usage.isEmpty() ? QStringLiteral("— никаких") : command->usage,
                            kProgram));

    std::optional<QString> dataDir;
    if (parser.isSet(QStringLiteral("data-dir")))
        dataDir = parser.value(QStringLiteral("data-dir"));
    // An explicit --password wins, even an empty one. Otherwise the environment variable is used,
    // and it may be empty too.
    const QString password = parser.isSet(QStringLiteral("password"))
                                 ? parser.value(QStringLiteral("password"))
                                 : qEnvironmentVariable("MAVO_KK_PASSWORD");
    Context ctx(dataDir, password, programFolder());
    // The lambdas capture the parser by reference. They stay valid only while run is on the stack,
    // which lasts until command->run returns.
    const Invocation in{args, [&parser](const QString& name) { return parser.isSet(name); },
                        [&parser](const QString& name) { return parser.value(name); }};
    return command->run(ctx, in);
}

} // namespace

int main(int argc, char** argv)
{
    // The machine store is the program's: the same organisation and application names.
    QCoreApplication::setOrganizationName(QStringLiteral("mavo-soft"));
    // Both names must be set before the settings store is created in Context, so the command reads
    // the program's own machine settings.
    QCoreApplication::setApplicationName(QStringLiteral("mavo kk"));
    // The C locale makes formatting and parsing independent of the user's regional settings.
    QLocale::setDefault(QLocale::c());
    QCoreApplication app(argc, argv);
    try {
        const int status = run(QCoreApplication::arguments());
        std::fflush(stdout);
        return status;
    } catch (const Failure& failure) {
        // Normal output already written is flushed before any error message, so a partial listing
        // is not lost.
        std::fflush(stdout);
        if (!failure.message.isEmpty())
            printError(failure.message);
        // An empty message, as thrown by checkErrors, prints nothing but still returns the
        // failure's status.
        return failure.status;
    }
}
