#pragma once

#include "core/opresult.h"
#include "core/printtable.h"

#include <QString>

#include <functional>

namespace kk {

class Workspace;

// The sharing and file buttons the programs page and the workout diary have in common; each
// page passes its owner's operation.

// The forum text on the clipboard, then `doneMessage`; the owner's refusal shown instead.
void copyForumText(Workspace& ws, const std::function<OpResult(QString&)>& forumText,
                   const QString& doneMessage);
// The shared page written by the owner is published (or opened locally without a server).
void shareWrittenPage(Workspace& ws, const OpResult& written);
// "Импортировать": asks a program file; empty when cancelled.
QString chooseTrainingImport(Workspace& ws);
// "Сохранить в PDF": asks a file name (proposed `name`) and prints `table` into it.
void saveTrainingPdf(Workspace& ws, const QString& name, const PrintTable& table);

} // namespace kk
