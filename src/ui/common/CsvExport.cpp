/*
 * Chains the save dialog, the caller's writer and the open-file offer, stopping at the first
 * cancel or failure.
 */
#include "ui/common/CsvExport.h"

#include "core/platform/opener.h"
#include "core/platform/prompts.h"
#include "features/csvexchange.h"
#include "session/workspace.h"

namespace kk {

void exportCsvFile(Workspace& ws, const QString& title, const QString& proposed,
                   const std::function<OpResult(const QString&)>& write)
{
    const QString path = ws.services().prompts.saveFile(title, proposed, kCsvSaveFilter);
    // An empty path means the save dialog was cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    if (const OpResult r = write(path); !r) {
        ws.services().prompts.error(r.message);
        return;
    }
    if (ws.services().prompts.confirm(kExportDoneQuestion))
        ws.services().opener.openFile(path);
}

} // namespace kk
