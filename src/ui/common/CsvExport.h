#pragma once

#include "core/opresult.h"

#include <QString>

#include <functional>

namespace kk {

class Workspace;

// "Экспорт": asks where to write a ";"-separated file (`proposed` offered), writes it with
// `write`, shows its refusal, else offers to open the file ("Экспорт завершен, открыть файл?").
void exportCsvFile(Workspace& ws, const QString& title, const QString& proposed,
                   const std::function<OpResult(const QString&)>& write);

} // namespace kk
