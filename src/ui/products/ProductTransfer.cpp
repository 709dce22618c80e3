/*
 * Runs the import and export of the user's product base for the Products page; each does nothing
 * while no profile is open. Import asks for a file, hands it to importUserBase, and shows the
 * returned message as information or as an error. Export first saves any unsaved user products,
 * then hands exportCsvFile a callback that copies the base.
 */
#include "ui/products/ProductTransfer.h"
#include "ui/common/CsvExport.h"

#include "core/platform/opener.h"
#include "core/platform/prompts.h"
#include "foods/userbase.h"
#include "session/workspace.h"

#include <QFileInfo>

namespace kk {

void importProductBase(Workspace& ws)
{
    if (!ws.isOpen())
        return;
    Prompts& prompts = ws.services().prompts;
    const QString file =
        prompts.openFile(QStringLiteral("Импортировать базу продуктов"), ws.session().dataFolder,
                         QStringLiteral("Файлы базы программы (*.csv)"));
    // An empty path means the dialog was cancelled.
    if (file.isEmpty())
        return;
    const OpResult r = ws.productTables().importUserBase(file);
    if (r.ok)
        prompts.message(r.message);
    else
        prompts.error(r.message);
}

void exportProductBase(Workspace& ws)
{
    if (!ws.isOpen())
        return;
    Prompts& prompts = ws.services().prompts;
    // Unsaved products are written first; nothing is offered when that fails.
    if (ws.productTables().userTableUnsaved())
        if (const OpResult saved = ws.productTables().saveUserTable(); !saved) {
            prompts.error(saved.message);
            return;
        }
    // With no user base file there is nothing to copy, so no dialog appears.
    if (!ws.productTables().hasUserBaseFile())
        return;
    exportCsvFile(ws, QStringLiteral("Экспортировать базу продуктов"),
                  QFileInfo(userBasePath(ws.session().dataFolder)).fileName(),
                  [&ws](const QString& target) { return ws.productTables().exportUserBase(target); });
}

} // namespace kk
