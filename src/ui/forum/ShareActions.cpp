/*
 * Implements the sharing and CSV exchange commands on a Workspace. Each first checks that a
 * profile is open and returns silently if not; the day commands also require products and tell the
 * user when there are none. Sharing writes the files, uploads the page and then the table, and
 * hands the link over on the clipboard with an offer to open it. Imports read the whole file
 * before anything is replaced.
 */
#include "ui/forum/ShareActions.h"
#include "ui/common/CsvExport.h"

#include "core/platform/clipboard.h"
#include "core/platform/http.h"
#include "core/platform/machinestore.h"
#include "core/platform/opener.h"
#include "core/platform/prompts.h"
#include "core/sharefiles.h"
#include "features/csvexchange.h"
#include "features/mealreports.h"
#include "session/workspace.h"
#include "sync/exchangeowner.h"
#include "training/program.h"

#include <QDir>
#include <QFileInfo>

namespace kk {

namespace {

// Builds the open day as a report, with the site address read from the services' store.
ReportDay openDay(Workspace& ws, bool timeOrdered)
{
    return reportDay(ws.dayDiary(), ws.settings(), siteAddress(ws.services().store), timeOrdered);
}

// The diary has a product; otherwise "Список продуктов пуст!".
bool diaryHasProducts(Workspace& ws)
{
    if (hasProducts(ws.dayDiary().entries()))
        return true;
    // The check also tells the user, so callers just return on false.
    ws.services().prompts.message(kEmptyDiaryMessage);
    return false;
}

QString importFailure(const QString& path, const QString& why)
{
    return QStringLiteral("Файл не импортирован, ничего не изменено:\n") + QDir::toNativeSeparators(path) +
           QStringLiteral("\n") + why;
}

} // namespace

// isOpen is tested first, so a closed workspace returns before diaryHasProducts can show its
// message.
void copyForumTable(Workspace& ws)
{
    if (!ws.isOpen() || !diaryHasProducts(ws))
        return;
    ws.services().clipboard.setText(forumTable(openDay(ws, true)));
    ws.services().prompts.message(kForumCopiedMessage);
}

void copyHtmlTable(Workspace& ws)
{
    if (!ws.isOpen() || !diaryHasProducts(ws))
        return;
    ws.services().clipboard.setText(htmlTable(openDay(ws, false)));
    ws.services().prompts.message(kHtmlCopiedMessage);
}

// A failed page upload returns its result, leaves *link untouched and never sends the table. link
// must not be null, since it is written on success.
OpResult uploadShareFiles(Workspace& ws, const QString& page, const QString& table, QString* link)
{
    const PublishResult published = ws.exchange().sharePage(page);
    if (!published.result)
        return published.result;
    // The table goes along for the page's readers; its reply is not used.
    if (!table.isEmpty())
        ws.exchange().shareTable(table);
    *link = published.link;
    return OpResult::done();
}

namespace {

// The link on the clipboard and the offer to open it.
void handOverLink(Workspace& ws, const QString& link)
{
    // The link is put on the clipboard before the question, so it stays there whatever the answer.
    ws.services().clipboard.setText(link);
    if (ws.services().prompts.confirm(
            QStringLiteral("Ссылка скопирована в буфер обмена (CTRL+V для вставки).\r"
                           "Открыть страницу в браузере?")))
        ws.services().opener.openUrl(link);
}

} // namespace

void publishWorkoutPage(Workspace& ws)
{
    const QString page = sharePagePath(ws.session().dataFolder);
    // With no product server address nothing is uploaded; the page in the data folder is offered
    // in the browser instead.
    if (productServerAddress(ws.services().store).isEmpty()) {
        if (ws.services().prompts.confirm(
                QStringLiteral("Страница тренировки готова. Открыть ее в браузере?")))
            ws.services().opener.openFile(page);
        return;
    }
    QString link;
    if (const OpResult sent = uploadShareFiles(ws, page, shareTablePath(ws.session().dataFolder), &link);
        !sent) {
        ws.services().prompts.message(sent.message);
        return;
    }
    handOverLink(ws, link);
}

// Returns an empty string in every case except success. The failing cases are no open profile, no
// products, a write failure (shown as an error) and an upload failure (shown as a message).
QString shareRation(Workspace& ws)
{
    if (!ws.isOpen() || !diaryHasProducts(ws))
        return {};
    ShareFiles files;
    const OpResult written =
        writeShareFiles(openDay(ws, true), ws.session().dataFolder, ws.settings().csvEncoding, &files);
    if (!written) {
        ws.services().prompts.error(written.message);
        return {};
    }
    QString link;
    if (const OpResult sent = uploadShareFiles(ws, files.page, files.csv, &link); !sent) {
        ws.services().prompts.message(sent.message);
        return {};
    }
    handOverLink(ws, link);
    return link;
}

void copyWorkoutForum(Workspace& ws)
{
    if (!ws.isOpen())
        return;
    QString text;
    if (const OpResult r = ws.workouts().forumText(text); !r) {
        ws.services().prompts.message(r.message);
        return;
    }
    ws.services().clipboard.setText(text);
    ws.services().prompts.message(
        QStringLiteral("Тренировка скопирована в буфер обмена (CTRL+V для вставки)."));
}

void exportMeals(Workspace& ws)
{
    // Without an open profile or exportable entries the command does nothing and says nothing.
    if (!ws.isOpen() || !canExportRation(ws.dayDiary().entries()))
        return;
    exportCsvFile(ws, QStringLiteral("Экспортировать приемы пищи"), rationCsvName(ws.dayDiary().date()),
                  [&ws](const QString& path) {
                      return writeRation(ws.dayDiary().entries(), path, ws.settings().csvEncoding);
                  });
}

void importMeals(Workspace& ws)
{
    if (!ws.isOpen())
        return;
    const QString path = ws.services().prompts.openFile(QStringLiteral("Импортировать приемы пищи"),
                                                        QString(), kCsvOpenFilter);
    // An empty path ends the command quietly.
    if (path.isEmpty())
        return;
    const RationRead read = readRationFile(path);
    // A file that fails to read leaves the diary as it was, and the error names the path with
    // native separators.
    if (!read.ok()) {
        ws.services().prompts.error(importFailure(path, read.error));
        return;
    }
    // A refusal with an empty message is not reported.
    if (const OpResult r = ws.dayDiary().replaceGrid(read.grid); !r && !r.message.isEmpty())
        ws.services().prompts.error(r.message);
}

void exportStatistics(Workspace& ws)
{
    if (!ws.isOpen())
        return;
    const TextGrid& grid = ws.statistics().result().grid;
    // A grid of one row or none is not exported.
    if (grid.rowCount() <= 1)
        return;
    exportCsvFile(ws, QStringLiteral("Экспортировать статистику"), kStatisticsCsvName,
                  [&grid](const QString& path) { return writeStatistics(grid, path); });
}

void exportMeasurements(Workspace& ws)
{
    if (!ws.isOpen())
        return;
    // The safe writer replaces an existing file only once the new one is whole.
    exportCsvFile(
        ws, QStringLiteral("Экспортировать замеры"), kMeasurementsCsvName, [&ws](const QString& path) {
            return writeMeasurementsCsv(ws.measurements().captions(), ws.measurements().rows(), path);
        });
}

void importMeasurements(Workspace& ws)
{
    if (!ws.isOpen())
        return;
    const QString path =
        ws.services().prompts.openFile(QStringLiteral("Импортировать замеры"), QString(), kCsvOpenFilter);
    if (path.isEmpty())
        return;
    const MeasureCsvRead read = readMeasurementsFile(path);
    if (!read.ok()) {
        ws.services().prompts.error(importFailure(path, read.error));
        return;
    }
    // As for meals, a refusal is shown only when it carries a message.
    if (const OpResult r = ws.measurements().replaceAll(read.captions, read.rows); !r && !r.message.isEmpty())
        ws.services().prompts.error(r.message);
}

} // namespace kk
