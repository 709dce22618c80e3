#include "session/productsession.h"

#include "core/datafolder.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "foods/productsedit.h"
#include "session/workspace.h"

#include <QDir>
#include <QFileInfo>

namespace kk {

LoadBaseOptions productLoadOptions(Workspace& ws)
{
    Session& s = ws.session;
    LoadBaseOptions options;
    options.dataFolder = s.dataFolder;
    options.baseRu = s.settings.baseRu;
    options.baseUsda = s.settings.baseUsda;
    options.extraColumnHeader = s.settings.extraColumnName;
    options.fallback = fallbackCodepage(s);
    Workspace* w = &ws;
    options.progress = [w](int done, int total) { w->reportProgress(done, total); };
    options.aside = {&s.prompts, s.clock.now()};
    return options;
}

namespace {

// The load reads the corrections of built-in products from their file: the ones made since
// are written first, or they would be lost with the user table's changes.
void loadAgain(Workspace& ws)
{
    if (!ws.products.baseEdits.isEmpty()) {
        const QString path = ws.session.dataFile(QStringLiteral("data/redact.csv"));
        QString error;
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!writeTextFile(path, ws.products.baseEdits, &error))
            reportWriteFailure(ws.session.prompts, path, error);
    }
    loadbase(ws.products, productLoadOptions(ws));
}

// The user table's changes given up, with the recipes renamed since the last save.
void discardUserTable(Workspace& ws)
{
    for (const RecipeMoveFailure& f : discardUserChanges(ws.products))
        reportWriteFailure(ws.session.prompts, f.path, f.error);
}

} // namespace

void reloadProducts(Workspace& ws)
{
    discardUserTable(ws);
    loadAgain(ws);
    Q_EMIT ws.productsChanged();
}

void reloadBuiltinProducts(Workspace& ws)
{
    ProductBase& p = ws.products;
    // The user's products typed since the last save stay, and so does the question about them.
    const bool unsaved = p.userTableUnsaved;
    const TextGrid userTable = p.userTable;
    const QStringList userNames = p.userNames;
    loadAgain(ws);
    if (unsaved) {
        p.userTable = userTable;
        p.userNames = userNames;
    }
    p.userTableUnsaved = unsaved;
    Q_EMIT ws.productsChanged();
}

bool saveUserTable(Workspace& ws)
{
    QString error;
    if (saveUserProducts(ws.products, ws.session.dataFolder, &error))
        return true;
    reportWriteFailure(ws.session.prompts, ws.session.dataFile(QStringLiteral("userbase.csv")), error);
    return false;
}

void settleUnsavedProducts(Workspace& ws, bool reloadOnCancel)
{
    if (!ws.products.userTableUnsaved)
        return;
    if (ws.session.prompts.confirm(productmsg::Unsaved)) {
        saveUserTable(ws);
        return;
    }
    discardUserTable(ws);
    if (reloadOnCancel)
        reloadProducts(ws);
}

} // namespace kk
