#pragma once

#include "core/files.h"
#include "core/kcalfactors.h"
#include "core/textgrid.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

namespace kk {

class ProductBase;
class UsedProducts;

// Columns of the statistics grid `StringGrid2`.
enum class StatCol : int {
    Date = 0,
    Weight = 1,
    Protein = 2,
    ProteinPerKg = 3,
    Fat = 4,
    FatPerKg = 5,
    Carbs = 6,
    CarbsPerKg = 7,
    Kcal = 8,
    Deficit = 9,
    Burned = 10,
    Water = 11,
    BreadUnits = 12,
    Delete = 13,
    Comment = 14,
    Count = 15
};

// The period of a new profile.
inline constexpr int kDefaultStatDays = 30;

const QStringList& statisticsHeaders();
QString averagesCaption(); // "В среднем:"

// What a rebuild reads besides the day files.
struct StatsRequest {
    QString profileFolder; // with trailing "/"
    int period = 30;       // the newest days loaded
    QDate from;            // invalid: no lower bound
    QDate to;              // invalid: no upper bound
    QDate today;
    double profileWeight = 0; // kg; 0 leaves the per-kg columns empty
    double dailyNorm = 0;     // kcal the profile burns a day
    FallbackCodepage fallback = FallbackCodepage::Windows1251;
};

// The day curves, oldest day first; every vector has one value per label.
struct StatsSeries {
    QVector<QDate> dates;
    QStringList labels;     // "dd.mm"
    QVector<double> weight; // empty when no day was weighed; else no gaps
    QVector<double> kcal;
    QVector<double> burned;
    QVector<double> protein;
    QVector<double> fat;
    QVector<double> carbs;
};

struct StatsResult {
    // Header, one row per loaded day (newest first), then the averages row (or, without
    // days, one empty row).
    TextGrid grid{static_cast<int>(StatCol::Count)};
    int dayRows = 0;
    int dayFiles = 0; // every day file of the folder, loaded or not
    double weightChange = 0;
    int shownDays = 0;
    StatsSeries series;
    // The quick lists: product names with their second field (grams), activity names,
    // in the order met (newest day first).
    QStringList productNames;
    QStringList productGrams;
    QStringList activityNames;
    QDate lastFilledDay; // the newest loaded day other than today; invalid when none
    bool cancelled = false;
};

// The dates of the "dd.mm.yyyy.txt" files of the folder, oldest first.
QVector<QDate> listDayDates(const QString& profileFolder);

// Reads the day files and builds the grid, the curves and the lists. Runs on any thread:
// it reads files only. `progress(done, total)` is called after each day; a set `cancel`
// ends the scan early with `cancelled`.
StatsResult buildStatistics(const StatsRequest& request, const std::function<void(int, int)>& progress = {},
                            const std::atomic<bool>* cancel = nullptr);

// " | Изменение веса: ..." appended to the goal text.
QString weightChangeText(double change, int days);
// The status line: goal text, day count and weight change.
QString statisticsStatus(const QString& goalText, const StatsResult& result);

struct PieShares {
    QString title;
    double protein = 0; // kcal
    double fat = 0;
    double carbs = 0;
    bool valid = false;
};
// The nutrient kilocalories of a day row for the pie; invalid for the header, the
// averages and empty rows. Carbohydrates share the protein factor.
PieShares pieShares(const TextGrid& grid, int row, KcalFactors factors);

bool isStatsDayRow(const TextGrid& grid, int row);

// Puts the lists of a rebuild into the used products and the activity names, and fills
// the `store` cache from the product tables while it is empty.
void applyQuickLists(const StatsResult& result, ProductBase& products, QStringList& usedActivities);

// Deletes the day file of `date`. True when no file remains.
bool deleteDayFile(const QString& profileFolder, const QDate& date);

// Replaces line 0 of the day file of `date` by the comment. False with `error` when the
// file is missing or cannot be written.
bool writeDayComment(const QString& profileFolder, const QDate& date, const QString& comment,
                     FallbackCodepage fallback, QString* error = nullptr);

} // namespace kk
