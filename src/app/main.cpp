// Program entry: single instance, fixed formats, the data folder and the main window.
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
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTranslator>

#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    using namespace kk;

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
    folders.program = withSlash(QCoreApplication::applicationDirPath());
    folders.appData = withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    DataFolderContext ctx{folders.program, folders.appData, *store, *drives, prompts};
    const auto data = resolveDataFolder(ctx);
    if (!data)
        return 1;
    folders.data = *data;

    MainComposition program = composeProgram(services, folders);
    TForm1& form = *program.window;
    Workspace& ws = *program.workspace;
    QObject::connect(&ws, &Workspace::profileOpened, &instance,
                     [&] { instance.setState(QStringLiteral("OPEN ") + ws.session().profile); });
    QObject::connect(&ws, &Workspace::profileClosed, &instance,
                     [&] { instance.setState(QStringLiteral("SELECTING")); });

    // A profile named on the command line is logged into once the profile window shows.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1)
        form.profileWindow()->setCommandLineProfile(args.at(1));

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
