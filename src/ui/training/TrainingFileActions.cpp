/*
 * Shared actions for the training pages: copying forum text, publishing a written page, choosing
 * an import file and saving a PDF. Each action reports results through the workspace prompts.
 */
#include "ui/training/TrainingFileActions.h"

#include "core/platform/clipboard.h"
#include "core/platform/opener.h"
#include "core/platform/printer.h"
#include "core/platform/prompts.h"
#include "session/workspace.h"
#include "ui/forum/ShareActions.h"

namespace kk {

void copyForumText(Workspace& ws, const std::function<OpResult(QString&)>& forumText,
                   const QString& doneMessage)
{
    QString text;
    const OpResult r = forumText(text);
    // On refusal, the owner's message is shown and the clipboard is left untouched.
    if (!r.ok) {
        ws.services().prompts.message(r.message);
        return;
    }
    ws.services().clipboard.setText(text);
    ws.services().prompts.message(doneMessage);
}

void shareWrittenPage(Workspace& ws, const OpResult& written)
{
    // The page is published only if the owner managed to write it; otherwise its message is shown.
    if (!written.ok) {
        ws.services().prompts.message(written.message);
        return;
    }
    publishWorkoutPage(ws);
}

QString chooseTrainingImport(Workspace& ws)
{
    return ws.services().prompts.openFile(QStringLiteral("Импортировать"), QString(),
                                          QStringLiteral("Файлы базы программы (*.csv)"));
}

void saveTrainingPdf(Workspace& ws, const QString& name, const PrintTable& table)
{
    const QString path = ws.services().prompts.saveFile(
        QStringLiteral("Сохранить в PDF"), name + QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"));
    // A cancelled save dialog returns an empty path and nothing is printed. A failed save names
    // the path in the error.
    if (path.isEmpty())
        return;
    if (!ws.services().printer.savePdf(table, path))
        ws.services().prompts.error(QStringLiteral("Не удалось сохранить файл \"") + path +
                                    QStringLiteral("\"."));
}

} // namespace kk
