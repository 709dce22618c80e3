// Program entry: command line, single instance, fixed formats, the data folder and the main window.
#include "app/commandline.h"
#include "app/quitsignals.h"
#include "app/singleinstance.h"
#include "app/soundplayer.h"
#include "core/datafolder.h"
#include "core/platform/clipboard.h"
#include "core/platform/clock.h"
#include "core/platform/drives.h"
#include "core/platform/http.h"
#include "core/platform/machinestore.h"
#include "core/platform/opener.h"
#include "session/workspace.h"
#include "ui/common/PrintStringGrid.h"
#include "ui/common/qtprompts.h"
#include "ui/login/TForm3.h"
#include "ui/main/TForm1.h"
#include "ui/main/compositionroot.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace {

void print(std::FILE* to, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), to);
    std::fflush(to);
}

// Answers --help, --version and a command line that cannot be understood (the exit code
// is returned), or keeps what the run needs: the profile and the portable data folder.
std::optional<int> readCommandLine(int argc, char** argv, kk::CommandLine& commandLine,
                                   std::optional<QString>& portableData)
{
    using namespace kk;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString programName = QStringLiteral("mavo-kk");
    commandLine = parseCommandLine(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        print(stdout, commandLineHelp(programName));
        return 0;
    case CommandLine::Action::Version:
        print(stdout, versionText(programName));
        return 0;
    case CommandLine::Action::Error:
        print(stderr, programName + QStringLiteral(": ") + commandLine.error +
                          QStringLiteral("\nСправка: %1 --help\n").arg(programName));
        return kUsageExitCode;
    case CommandLine::Action::Run:
        break;
    }
    if (!commandLine.dataDir.isEmpty()) {
        QString error;
        portableData = portableDataFolder(commandLine.dataDir, QDir::currentPath(), &error);
        if (!portableData) {
            print(stderr, programName + QStringLiteral(": ") + error + QLatin1Char('\n'));
            return 1;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace kk;

    // Read before QApplication: --help and --version need no display.
    kk::CommandLine commandLine;
    std::optional<QString> portableData;
    if (const std::optional<int> exitCode = readCommandLine(argc, argv, commandLine, portableData))
        return *exitCode;

    // The machine store needs the organisation names before QApplication exists.
    QCoreApplication::setOrganizationName(QStringLiteral("mavo-soft"));
    QCoreApplication::setApplicationName(QStringLiteral("mavo kk"));
    auto store = makeSettingsStore();

    // Every number and date is formatted explicitly; the C locale keeps Qt's own
    // conversions independent of the user's regional settings.
    QLocale::setDefault(QLocale::c());

    // The desktop's own file dialogs through its portal where one runs; chosen before the
    // application reads its platform theme.
    const bool desktopFileDialogs = preferDesktopFileDialogs();

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(true);
    // The menu entry's name lets the desktop match the windows to it; its icon is theirs.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.mavo_kk.kalkulyator"));
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("ru.mavo_kk.kalkulyator"), icon));
    // Qt's own texts (the text fields' menu, dialog buttons) in Russian, like the rest.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);

    // Unless several copies are allowed, an older copy saves its profile and quits first.
    const bool severalCopies = store->integer(QString::fromLatin1(store::RunCopy), 0) == 1;
    if (!severalCopies)
        SingleInstance::requestHandOver(SingleInstance::serverName());

    SingleInstance instance;
    if (!severalCopies)
        instance.listen(SingleInstance::serverName());

    QtPrompts prompts(desktopFileDialogs);
    SystemClock clock;
    auto drives = makeSystemDriveProbe();
    auto opener = makeDesktopOpener();
    auto clipboard = makeSystemClipboard();
    auto http = makeNetworkHttpClient(15000, store.get());
    auto printer = makeGridPrinter();
    auto sound = makeMediaSoundPlayer();
    const AppServices services{*store, prompts, clock, *clipboard, *opener, *drives, *http, *printer, *sound};

    ProgramFolders folders;
    // Skins and data files: beside the binary, or where the installation put them.
    folders.program =
        shippedFilesFolder(QCoreApplication::applicationDirPath(), QStringLiteral(KK_SHIPPED_RELATIVE));
    folders.appData = withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    if (portableData) {
        folders.data = *portableData;
    } else {
        DataFolderContext ctx{folders.program, folders.appData, *store, *drives, prompts};
        const auto data = resolveDataFolder(ctx);
        if (!data)
            return 1;
        folders.data = *data;
    }

    MainComposition program = composeProgram(services, folders);
    TForm1& form = *program.window;
    Workspace& ws = *program.workspace;
    QObject::connect(&ws, &Workspace::profileOpened, &instance,
                     [&] { instance.setState(QStringLiteral("OPEN ") + ws.session().profile); });
    QObject::connect(&ws, &Workspace::profileClosed, &instance,
                     [&] { instance.setState(QStringLiteral("SELECTING")); });

    // A profile named on the command line is logged into once the profile window shows.
    if (!commandLine.profile.isEmpty())
        form.profileWindow()->setCommandLineProfile(commandLine.profile);

    QObject::connect(&instance, &SingleInstance::handOverRequested, &form, [&] {
        form.saveForHandOver();
        store->sync();
        // Ends at once: no close steps, no window events, no further saving.
        ::_exit(0);
    });
    QObject::connect(&instance, &SingleInstance::showRequested, &form, &TForm1::restoreFromTray);

    // Ending the desktop session or a terminal signal closes the window the normal way,
    // which saves the open profile.
    QuitSignals signals_;
    bool quitting = false;
    QObject::connect(&signals_, &QuitSignals::quitRequested, &form, [&form, &quitting, &store] {
        quitting = true;
        // The profile window may be open, even modally: it goes first, without questions.
        form.profileWindow()->dismiss();
        form.close();
        // A question still open will get no answer, and closing it would run the code
        // waiting for the answer after the save: what the program holds is saved, so it
        // ends here, as the hand-over does.
        if (QApplication::activeModalWidget()) {
            store->sync();
            ::_exit(0);
        }
        QCoreApplication::quit();
    });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager&) { form.saveAll(); });

    form.applyStoredGeometry();
    form.show();
    instance.setState(QStringLiteral("SELECTING"));
    form.firstShow();
    if (quitting)
        return 0;
    return app.exec();
}
