#pragma once

#include "core/opresult.h"

#include <QString>

namespace kk {

class Workspace;
struct ShareFiles;

// The sharing and exchange commands of the Meals, Statistics, Measurements and Форум pages and
// of the main menu. Each builds its text or file from the owners' data, writes through the
// domain's writers or the owners' operations, and tells the user through the prompts.

// "Копировать для форума": the open day's forum table on the clipboard.
void copyForumTable(Workspace& ws);
// "Копировать HTML": the open day's HTML table on the clipboard.
void copyHtmlTable(Workspace& ws);
// "Выложить рацион и получить ссылку": writes "data/share.htm" and "data/share.csv", uploads
// them and puts the link on the clipboard. Returns the link, empty when there is none.
QString shareRation(Workspace& ws);
// The upload of the written page and table (the table may be empty): the link, or the
// message why there is none.
OpResult uploadShareFiles(Workspace& ws, const QString& page, const QString& table, QString* link);
// The shared workout or program page ("data/share.htm" and "data/share.csv", already written):
// uploaded and its link handed over as for the ration. Without a server the written page is
// offered in the browser instead.
void publishWorkoutPage(Workspace& ws);
// The workout's forum text on the clipboard.
void copyWorkoutForum(Workspace& ws);

// The CSV exports and imports.
void exportMeals(Workspace& ws);
void importMeals(Workspace& ws);
void exportStatistics(Workspace& ws);
void exportMeasurements(Workspace& ws);
void importMeasurements(Workspace& ws);

inline const QString kNoServerMessage =
    QStringLiteral("Сервер синхронизации не задан. Укажите его адрес в настройках (Настройки → Сервер).");

} // namespace kk
