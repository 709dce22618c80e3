#pragma once

#include "core/files.h"
#include "core/textgrid.h"
#include "training/activitybase.h"

#include <QString>

namespace kk {

// The burned total and the texts of the Burner tab (peresch2).
struct BurnerLabels {
    double burned = 0;  // sum of the kcal column
    QString summary;    // Label38: "Вы примерно сожгли: 280 ккал | 30 минут."
    QString weightNote; // Label15: "Расчет для указаного веса (70 кг)"
};

// Drops the rows whose minutes or kcal are not whole numbers and sums the rest.
BurnerLabels peresch2(TextGrid& activities, double weight);

// "Сжечь!" with what the fields hold.
struct BurnInput {
    QString name;
    QString hours;
    QString minutes;
    QString kcal;
    QString id; // of the activity chosen by its exact name
};

enum class BurnStatus {
    Ignored,        // no name
    NeedMinutes,    // "Заполните минуты."
    NeedKcal,       // "Заполните калории."
    TooManyMinutes, // more than a day, or minutes that are not a whole number
    KcalOutOfRange, // negative, above kMaxActivityKcal or not a number
    Logged,
};

struct BurnResult {
    BurnStatus status = BurnStatus::Ignored;
    bool userBaseChanged = false; // "userburn.csv" was written and the bases reloaded
    QString failedPath;           // "userburn.csv" could not be written
    QString error;
};

QString burnStatusText(BurnStatus status);

// Logs an activity into the day's activity grid and keeps the user base's rate of a user
// activity in step with the kcal logged. The caller recalculates and saves the day.
BurnResult burnActivity(TextGrid& activities, ActivityBases& bases, const BurnInput& in,
                        const QString& dataFolder, FallbackCodepage fallback, double weight);

// Rows of the activity grid: a row "has a name" when column 0 is not empty.
bool activityRowHasName(const TextGrid& activities, int row);
void toggleActivityMark(TextGrid& activities, int row);
void clearActivityMarks(TextGrid& activities);
bool hasMarkedActivities(const TextGrid& activities);
void deleteActivityRow(TextGrid& activities, int row);
void deleteMarkedActivities(TextGrid& activities);
void deleteAllActivities(TextGrid& activities);
// "name;minutes;kcal;comment;id" of the marked rows, else of `row`; the marks are cleared.
QString copyActivities(TextGrid& activities, int row);
QString copyAllActivities(TextGrid& activities);
// Inserts every clipboard line with a name and figures within the bounds at `row`.
// Returns the rows inserted.
int pasteActivities(TextGrid& activities, const QString& text, int row);
// New minutes of a row: kcal follow the activity's rate, or the row's own kcal per minute
// when the activity is in neither base. Minutes beyond a day change nothing: false.
bool changeActivityMinutes(TextGrid& activities, int row, int minutes, const ActivityBases& bases,
                           double weight);
void setActivityComment(TextGrid& activities, int row, const QString& text);

} // namespace kk
