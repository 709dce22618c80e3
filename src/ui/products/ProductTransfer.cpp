#include "ui/products/ProductTransfer.h"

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
    if (!ws.productTables().hasUserBaseFile())
        return;
    const QString target = prompts.saveFile(QStringLiteral("Экспортировать базу продуктов"),
                                            QFileInfo(userBasePath(ws.session().dataFolder)).fileName(),
                                            QStringLiteral("Excel CSV (*.csv);;TXT (*.txt)"));
    if (target.isEmpty())
        return;
    if (const OpResult r = ws.productTables().exportUserBase(target); !r) {
        prompts.error(r.message);
        return;
    }
    if (prompts.confirm(QStringLiteral("Экспорт завершен, открыть файл?")))
        ws.services().opener.openFile(target);
}

} // namespace kk
