/*
 * Turns the program's argument list into a CommandLine. A QCommandLineParser is given the
 * program's own options and every Qt display option, the latter hidden from help, so Qt's options
 * pass through without an error while any other unknown option stops the run. The checks run in a
 * fixed order: a parse error first, then help, then version, then the positional profile, then
 * --data-dir. The help and version texts are built here as well, so main can print them before any
 * window exists.
 */
#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace kk {

namespace {

// Options QGuiApplication takes out of argv itself; they must not count as unknown here.
const QStringList& qtOptionsWithValue()
{
    // Each of these takes a value, so "-style fusion" consumes "fusion" instead of leaving it
    // behind as a positional profile name.
    static const QStringList names = {QStringLiteral("platform"),
                                      QStringLiteral("platformpluginpath"),
                                      QStringLiteral("platformtheme"),
                                      QStringLiteral("plugin"),
                                      QStringLiteral("qwindowgeometry"),
                                      QStringLiteral("qwindowicon"),
                                      QStringLiteral("qwindowtitle"),
                                      QStringLiteral("display"),
                                      QStringLiteral("geometry"),
                                      QStringLiteral("style"),
                                      QStringLiteral("stylesheet"),
                                      QStringLiteral("session"),
                                      QStringLiteral("name"),
                                      QStringLiteral("title"),
                                      QStringLiteral("qmljsdebugger")};
    return names;
}

// Qt options without a value; registering them keeps them out of unknownOptionNames, so they never
// cause an Error.
const QStringList& qtFlags()
{
    static const QStringList names = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                      QStringLiteral("nograb"), QStringLiteral("dograb"),
                                      QStringLiteral("sync")};
    return names;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // "-platform offscreen" as Qt writes its options; "--data-dir" works the same way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QString(), QStringLiteral("DIR"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(dataDir);
    // These options exist only so the parser can step over them; their values are never read here.
    for (const QString& name : qtOptionsWithValue()) {
        QCommandLineOption o(name, QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const QString& name : qtFlags()) {
        QCommandLineOption o(name);
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }

    CommandLine cl;
    // QCommandLineParser treats the first element as the program name and skips it, so an empty
    // list is parsed as a bare program name with no options or positionals.
    const QString program = arguments.isEmpty() ? QStringLiteral("mavo-kk") : arguments.first();
    if (!parser.parse(arguments.isEmpty() ? QStringList{program} : arguments)) {
        cl.action = CommandLine::Action::Error;
        // Only the first unknown option is named, so "--foo --bar" reports just foo.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            cl.error = QStringLiteral("Неизвестный параметр «%1»").arg(unknown.first());
        else
            cl.error = QStringLiteral("Ошибка в командной строке: %1").arg(parser.errorText());
        return cl;
    }
    if (parser.isSet(help)) {
        cl.action = CommandLine::Action::Help;
        return cl;
    }
    if (parser.isSet(version)) {
        cl.action = CommandLine::Action::Version;
        return cl;
    }
    // Example: "mavo-kk -platform offscreen Анна" leaves one positional, Анна, because the hidden
    // platform option takes "offscreen". "mavo-kk Анна Петрова" leaves two and is refused, hence
    // the hint about quotes.
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        cl.action = CommandLine::Action::Error;
        cl.error = QStringLiteral("Лишние параметры: %1 (имя профиля с пробелами берите в кавычки)")
                       .arg(positional.mid(1).join(QLatin1Char(' ')));
        return cl;
    }
    if (!positional.isEmpty())
        cl.profile = positional.first();
    // A blank value such as "--data-dir ' '" is an error. The profile already stored in cl stays,
    // but the Error action makes the caller stop.
    if (parser.isSet(dataDir)) {
        cl.dataDir = parser.value(dataDir);
        if (cl.dataDir.trimmed().isEmpty()) {
            cl.action = CommandLine::Action::Error;
            cl.error = QStringLiteral("После --data-dir нужна папка с профилями.");
        }
    }
    return cl;
}

// The option list in this text has to be kept in step with the visible options registered in
// parseCommandLine; %1 is the only placeholder.
QString commandLineHelp(const QString& programName)
{
    return QStringLiteral("Использование: %1 [параметры] [профиль]\n"
                          "Калькулятор калорий Маво: дневник питания, тренировок и замеров.\n"
                          "\n"
                          "Параметры:\n"
                          "  -h, --help        показать эту справку и выйти\n"
                          "  -v, --version     показать версию и выйти\n"
                          "  --data-dir DIR    хранить профили в папке DIR только в этот запуск\n"
                          "                    (папка создаётся; путь нигде не запоминается)\n"
                          "\n"
                          "Аргументы:\n"
                          "  профиль           войти в этот профиль сразу после запуска\n")
        .arg(programName);
}

// KK_PROGRAM_VERSION has to expand to a string literal, as QStringLiteral requires; the trailing
// newline makes the text ready for stdout.
QString versionText(const QString& programName)
{
    return programName + QLatin1Char(' ') + QStringLiteral(KK_PROGRAM_VERSION) + QLatin1Char('\n');
}

} // namespace kk
