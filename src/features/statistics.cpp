/*
 * Builds the statistics table of a profile from its day files. Scan walks the newest `period`
 * dated files, newest first, and reads each file's numbers by their offsets after the "1%%" and
 * "3%%" markers. It fills one grid row per day and keeps running sums, then writes an averages
 * row, the last filled day and oldest-first chart series. The free functions around it list the
 * day files, format the weight change and status line, and derive pie shares from a grid row. They
 * also push the collected product and activity names into the quick lists, and delete or
 * re-comment one day file.
 */
#include "features/statistics.h"

#include "core/sectionlines.h"
#include "core/text.h"
#include "diary/dayfile.h"
#include "foods/productbase.h"
#include "foods/usedproducts.h"
#include "health/roundint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cmath>

namespace kk {

namespace {

constexpr int col(StatCol c)
{
    return static_cast<int>(c);
}

// The numbers of one day file, read by their position after the section markers.
struct DayNumbers {
    QString comment;
    QString weight; // as stored, empty when not a number
    double weightValue = 0;
    double kcal = 0;
    double protein = 0;
    double fat = 0;
    double carbs = 0;
    QString burned; // "0" when not whole, empty when the line is missing
    QString water;
};

// No real day comes near this many kilocalories, grams or kilograms: a larger number comes
// from a damaged file and counts as no number, so sums, averages and the weight change stay
// finite and readable.
constexpr double kLargestDayValue = 1e7;

// Parses the line as a number and drops it when its magnitude reaches kLargestDayValue, so a
// damaged 12000000 counts the same as a line that is not a number at all.
std::optional<double> dayValue(const QString& line)
{
    const auto v = parseNumber(line);
    return v && std::fabs(*v) < kLargestDayValue ? v : std::nullopt;
}

// Trimmed line i, or an empty string when i is out of range, so offsets past the end of a short
// file read as empty instead of failing.
QString lineAt(const QStringList& lines, int i)
{
    return i >= 0 && i < lines.size() ? lines.at(i).trimmed() : QString();
}

// Empty only when the line does not exist; a present line that is not a whole number, or is too
// large, becomes "0", which addDay then treats as nothing burned.
QString wholeOrZero(const QStringList& lines, int i)
{
    if (i < 0 || i >= lines.size())
        return {};
    const auto v = parseInt(lines.at(i));
    return v && std::abs(*v) < kLargestDayValue ? QString::number(*v) : QStringLiteral("0");
}

// Weight changes are differences of one-decimal values: rounding off the float error first
// keeps 82,3 − 80,1 at 2,2 rather than 2,19.
QString changeNumber(double change)
{
    // The sign is put back in front of the truncated magnitude, so a change of -2.2 gives "-"
    // followed by the digits of 2.2.
    const double clean = std::round(change * 1e6) / 1e6;
    const QString digits = truncDigits(2, std::fabs(clean));
    return clean < 0 ? QLatin1Char('-') + digits : digits;
}

// One pass over the day files of a request: addDay accumulates, while averages, lastFilled and
// series only read what it left, so they must run after the loop. It keeps a reference to the
// request, which must outlive run().
class Scan {
public:
    explicit Scan(const StatsRequest& r) : m_req(r) {}

    StatsResult run(const std::function<void(int, int)>& progress, const std::atomic<bool>* cancel)
    {
        StatsResult& res = m_res;
        // The grid starts with the header and one empty row; addDay writes into the last row and
        // then appends a fresh one, so after the loop the last row is still empty and becomes the
        // averages row.
        res.grid.appendRow(statisticsHeaders());
        res.grid.appendRow();
        const QVector<QDate> dates = listDayDates(m_req.profileFolder);
        res.dayFiles = static_cast<int>(dates.size());
        // Only the newest `period` files are visited: with 40 files and a period of 30, first is
        // 10 and indices 39 down to 10 are read, newest first; a negative period reads none.
        const int period = qMax(0, m_req.period);
        const int first = res.dayFiles > period ? res.dayFiles - period : 0;
        const int total = res.dayFiles - first;
        for (int i = res.dayFiles - 1, done = 0; i >= first; --i) {
            // Checked before each day; a cancelled result keeps its partial grid but is marked so
            // the caller can drop it.
            if (cancel && cancel->load()) {
                res.cancelled = true;
                return std::move(res);
            }
            addDay(dates.at(i));
            // Progress counts each visited file, including those outside from/to that addDay
            // skips, so done always reaches total.
            if (progress)
                progress(++done, total);
        }
        // shownDays is the period size capped by the file count, not the number of rows written;
        // from/to can leave fewer rows.
        res.shownDays = qMin(period, res.dayFiles);
        // The first weighed day met is the newest and the last is the oldest, so a newest 80,1 and
        // an oldest 82,3 give -2,2.
        res.weightChange = m_weighed > 0 ? m_newestWeight - m_oldestWeight : 0;
        averages();
        lastFilled();
        series();
        return std::move(res);
    }

private:
    bool outsideDates(const QDate& d) const
    {
        return (m_req.from.isValid() && m_req.from > d) || (m_req.to.isValid() && m_req.to < d);
    }

    void addDay(const QDate& date)
    {
        if (outsideDates(date))
            return;
        bool ok = false;
        const QStringList lines = TryToLoadFile(dayFilePath(m_req.profileFolder, date), m_req.fallback, &ok);
        const int s2 = ok ? indexOfMarker(lines, "2%%", 1) : -1;
        if (s2 < 1)
            return;
        int foodEnd = 1;
        while (foodEnd < lines.size() && !endsFoodLines(lines.at(foodEnd)))
            ++foodEnd;
        const int s1 = indexOfMarker(lines, "1%%", foodEnd);
        const int s3 = indexOfMarker(lines, "3%%", s2);

        TextGrid& g = m_res.grid;
        const int row = g.rowCount() - 1;
        g.setCell(row, col(StatCol::Date), formatDate(date));
        g.setCell(row, col(StatCol::Comment), lines.at(0));

        // Value at a fixed offset after the "1%%" marker: 1 kilocalories, 2 weight, 3 to 5
        // protein, fat and carbohydrates; without the marker every value is absent.
        const auto number = [&](int offset) {
            return s1 >= 0 ? dayValue(lineAt(lines, s1 + offset)) : std::nullopt;
        };
        const double kcal = number(1).value_or(0);
        g.setCell(row, col(StatCol::Kcal), QString::number(roundToInt(kcal)));
        // Days whose kilocalories round to 0 show 0 but stay out of the kcal average, so unfilled
        // days do not pull it down.
        if (roundToInt(kcal) != 0) {
            m_kcalSum += kcal;
            ++m_kcalDays;
        }
        const auto w = number(2);
        if (w) {
            // The weight cell keeps the stored text of the line rather than the parsed number.
            g.setCell(row, col(StatCol::Weight), lineAt(lines, s1 + 2));
            m_weightSum += *w;
            if (m_weighed++ == 0)
                m_newestWeight = *w;
            m_oldestWeight = *w;
        }
        const double nutrients[] = {number(3).value_or(0), number(4).value_or(0), number(5).value_or(0)};
        const StatCol grams[] = {StatCol::Protein, StatCol::Fat, StatCol::Carbs};
        const StatCol perKg[] = {StatCol::ProteinPerKg, StatCol::FatPerKg, StatCol::CarbsPerKg};
        for (int n = 0; n < 3; ++n) {
            g.setCell(row, col(grams[n]), QString::number(roundToInt(nutrients[n])));
            m_gramSums[n] += nutrients[n];
            // Without a known profile weight there is nothing to divide by.
            if (m_req.profileWeight > 0) {
                // The per-kg value is truncated to two decimals first and the shown text is what
                // gets summed, so the average matches the visible cells: 120 g of protein at 80 kg
                // gives 120 / 80 = 1.5.
                const QString cell = truncDigits(2, nutrients[n] / m_req.profileWeight);
                g.setCell(row, col(perKg[n]), cell);
                m_perKgSums[n] += toNumber(cell, 0);
            }
        }
        // Bread units are carbohydrate grams divided by 12: 60 g gives 5.
        g.setCell(row, col(StatCol::BreadUnits),
                  nutrients[2] == 0 ? QStringLiteral("0") : truncDigits(2, nutrients[2] / 12));

        // The deficit cell appears only for a positive deficit that rounds to at least 1, but
        // whenever a daily norm is set the sum for the average also takes surpluses as negative
        // values.
        const double deficit = m_req.dailyNorm - kcal;
        if (deficit > 0 && roundToInt(deficit) > 0)
            g.setCell(row, col(StatCol::Deficit), QString::number(roundToInt(deficit)));
        if (m_req.dailyNorm != 0)
            m_deficitSum += deficit;

        // Burned and water are the first two lines after "3%%"; without that marker both cells
        // stay empty.
        if (s3 >= 0) {
            const QString burned = wholeOrZero(lines, s3 + 1);
            const QString water = wholeOrZero(lines, s3 + 2);
            g.setCell(row, col(StatCol::Burned), burned);
            g.setCell(row, col(StatCol::Water), water);
            // Only days with a nonzero burned value count toward its average; water is summed for
            // every row, with empty reading as 0, and averaged over all rows.
            if (!burned.isEmpty() && burned != QLatin1String("0")) {
                m_burnedSum += burned.toDouble();
                ++m_burnedDays;
            }
            m_waterSum += water.toDouble();
        }
        // The curve data takes the burned value back from the cell just written, so an empty cell
        // becomes 0, and uses the same rounded grams the grid shows.
        m_days.append({date, w, kcal, toNumber(g.at(row, col(StatCol::Burned)), 0),
                       double(roundToInt(nutrients[0])), double(roundToInt(nutrients[1])),
                       double(roundToInt(nutrients[2]))});
        g.appendRow();
        ++m_res.dayRows;
        // Activities run from "2%%" up to "3%%", or to the end of the file when "3%%" is missing.
        collectNames(lines, foodEnd, s2, s3 >= 0 ? s3 : static_cast<int>(lines.size()));
    }

    // Products are deduplicated through m_productSet and keep the grams of their first, that is
    // newest, appearance; activities are deduplicated by a search of the list.
    void collectNames(const QStringList& lines, int foodEnd, int s2, int activitiesEnd)
    {
        for (int i = 1; i < foodEnd; ++i) {
            if (lines.at(i).trimmed().isEmpty())
                continue;
            const QStringList f = lines.at(i).split(QLatin1Char(';'));
            const QString name = trimmedField(f, 0);
            if (name.isEmpty() || m_productSet.contains(name))
                continue;
            m_productSet.insert(name);
            m_res.productNames.append(name);
            m_res.productGrams.append(trimmedField(f, 1));
        }
        forLinesBetween(lines, s2, activitiesEnd, [this](const QStringList& f) {
            const QString name = trimmedField(f, 0);
            if (!name.isEmpty() && !m_res.activityNames.contains(name))
                m_res.activityNames.append(name);
        });
    }

    void averages()
    {
        const int r = m_res.dayRows;
        // Without day rows the trailing empty row stays empty rather than showing averages.
        if (r == 0)
            return;
        TextGrid& g = m_res.grid;
        const int row = g.rowCount() - 1;
        // Each average has its own divisor: weight over weighed days, kcal over days with
        // kilocalories, burned over days with a nonzero burn, and grams, per-kg, deficit and water
        // over all day rows.
        g.setCell(row, col(StatCol::Date), averagesCaption());
        if (m_weighed > 0)
            g.setCell(row, col(StatCol::Weight), truncDigits(1, m_weightSum / m_weighed));
        const StatCol grams[] = {StatCol::Protein, StatCol::Fat, StatCol::Carbs};
        const StatCol perKg[] = {StatCol::ProteinPerKg, StatCol::FatPerKg, StatCol::CarbsPerKg};
        for (int n = 0; n < 3; ++n) {
            g.setCell(row, col(grams[n]), QString::number(roundToInt(m_gramSums[n] / r)));
            if (m_req.profileWeight > 0)
                g.setCell(row, col(perKg[n]), truncDigits(2, m_perKgSums[n] / r));
        }
        if (m_kcalDays > 0)
            g.setCell(row, col(StatCol::Kcal), QString::number(roundToInt(m_kcalSum / m_kcalDays)));
        if (m_req.dailyNorm != 0)
            g.setCell(row, col(StatCol::Deficit), QString::number(roundToInt(m_deficitSum / r)));
        if (m_burnedDays > 0)
            g.setCell(row, col(StatCol::Burned), QString::number(roundToInt(m_burnedSum / m_burnedDays)));
        g.setCell(row, col(StatCol::Water), QString::number(roundToInt(m_waterSum / r)));
    }

    void lastFilled()
    {
        if (m_days.isEmpty())
            return;
        // m_days is newest first, so index 0 is the newest loaded day; when that is today the next
        // one is taken, and with only today loaded the date stays invalid.
        if (m_days.at(0).date != m_req.today)
            m_res.lastFilledDay = m_days.at(0).date;
        else if (m_days.size() > 1)
            m_res.lastFilledDay = m_days.at(1).date;
    }

    void series()
    {
        StatsSeries& s = m_res.series;
        std::optional<double> last;
        // Seeds the carried weight with the oldest weighed day, so days before the first weighing
        // show that weight instead of leaving a gap; with no weighing at all the weight series
        // stays empty.
        for (auto it = m_days.crbegin(); it != m_days.crend() && !last; ++it)
            last = it->weight;
        // Walks oldest first; each weighed day replaces the carried weight, so unweighed days
        // repeat the last known one.
        for (auto it = m_days.crbegin(); it != m_days.crend(); ++it) {
            s.dates.append(it->date);
            s.labels.append(it->date.toString(QStringLiteral("dd.MM")));
            if (it->weight)
                last = it->weight;
            if (last)
                s.weight.append(*last);
            s.kcal.append(it->kcal);
            s.burned.append(it->burned);
            s.protein.append(it->protein);
            s.fat.append(it->fat);
            s.carbs.append(it->carbs);
        }
    }

    struct Day {
        QDate date;
        std::optional<double> weight;
        double kcal, burned, protein, fat, carbs;
    };

    const StatsRequest& m_req;
    StatsResult m_res;
    QVector<Day> m_days; // newest first
    QSet<QString> m_productSet;
    int m_weighed = 0;
    double m_weightSum = 0, m_newestWeight = 0, m_oldestWeight = 0;
    double m_gramSums[3] = {0, 0, 0};
    double m_perKgSums[3] = {0, 0, 0};
    double m_kcalSum = 0;
    int m_kcalDays = 0;
    double m_deficitSum = 0;
    double m_burnedSum = 0;
    int m_burnedDays = 0;
    double m_waterSum = 0;
};

} // namespace

const QStringList& statisticsHeaders()
{
    static const QStringList headers = {QStringLiteral("Дата"),       QStringLiteral("Вес"),
                                        QStringLiteral("Белки"),      QStringLiteral("Б/кг"),
                                        QStringLiteral("Жиры"),       QStringLiteral("Ж/кг"),
                                        QStringLiteral("Углеводы"),   QStringLiteral("У/кг"),
                                        QStringLiteral("ккал"),       QStringLiteral("Дефицит"),
                                        QStringLiteral("Сжигатель"),  QStringLiteral("Вода"),
                                        QStringLiteral("ХЕ"),         QString(),
                                        QStringLiteral("Комментарий")};
    return headers;
}

QString averagesCaption()
{
    return QStringLiteral("В среднем:");
}

QVector<QDate> listDayDates(const QString& profileFolder)
{
    QVector<QDate> dates;
    const QStringList files =
        QDir(profileFolder).entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Readable, QDir::NoSort);
    dates.reserve(files.size());
    for (const QString& f : files) {
        // chopped(4) removes ".txt" before the length check.
        const QString base = f.chopped(4);
        // Only "dd.mm.yyyy": the day files are written with two-digit days and months.
        if (base.size() != 10)
            continue;
        // A 10-character stem that is not a real date, such as a 31st in a 30-day month, fails
        // here and is skipped.
        const QDate d = QDate::fromString(base, QStringLiteral("dd.MM.yyyy"));
        if (d.isValid())
            dates.append(d);
    }
    // NoSort leaves the order to the file system, so the dates are sorted here.
    std::sort(dates.begin(), dates.end());
    return dates;
}

StatsResult buildStatistics(const StatsRequest& request, const std::function<void(int, int)>& progress,
                            const std::atomic<bool>* cancel)
{
    // The Scan lives only for this call, so its reference to `request` stays valid throughout.
    return Scan(request).run(progress, cancel);
}

QString weightChangeText(double change, int days)
{
    const QString n = changeNumber(change);
    const QString tail = QStringLiteral(" (за ") + QString::number(days) + QStringLiteral(" дн.)");
    // The plus sign is added only for a positive change whose text is not "0", so a gain that
    // truncates to 0 shows without a sign.
    if (n != QLatin1String("0") && change > 0)
        return QStringLiteral(" | Изменение веса: +") + n + QStringLiteral(" кг") + tail;
    return QStringLiteral(" | Изменение веса: ") + n + QStringLiteral("кг") + tail;
}

QString statisticsStatus(const QString& goalText, const StatsResult& result)
{
    return goalText + QStringLiteral("Всего дней: ") + QString::number(result.dayFiles) +
           weightChangeText(result.weightChange, result.shownDays);
}

bool isStatsDayRow(const TextGrid& grid, int row)
{
    // A day row is any row after the header whose date cell parses, which leaves out the averages
    // caption and the trailing empty row.
    return row >= 1 && row < grid.rowCount() && parseDate(grid.at(row, col(StatCol::Date))).has_value();
}

PieShares pieShares(const TextGrid& grid, int row, KcalFactors factors)
{
    PieShares p;
    if (!isStatsDayRow(grid, row))
        return p;
    const auto value = [&](StatCol c) {
        // Only the first space-separated word of a cell is read, and an unreadable one counts as
        // 0.
        return toNumber(grid.at(row, col(c)).section(QLatin1Char(' '), 0, 0), 0);
    };
    p.title = grid.at(row, col(StatCol::Date));
    p.protein = value(StatCol::Protein) * factors.protein;
    p.fat = value(StatCol::Fat) * factors.fat;
    p.carbs = value(StatCol::Carbs) * factors.protein;
    p.valid = true;
    return p;
}

void applyQuickLists(const StatsResult& result, ProductBase& products, QStringList& usedActivities)
{
    UsedProducts& used = products.used;
    // The used names are replaced by the scan's products in the order met, newest day first, each
    // with its grams; a name already present keeps its first grams.
    used.forgetNames();
    for (int i = 0; i < result.productNames.size(); ++i)
        if (!used.contains(result.productNames.at(i)))
            used.remember(result.productNames.at(i), result.productGrams.value(i));
    usedActivities = result.activityNames;
    // The store cache is filled only while it is empty: rows of the base table (six columns), then
    // of the user table (five), whose names are used, skipping each table's header row.
    if (used.store.rowCount() > 0)
        return;
    const auto copyRows = [&](const TextGrid& table, int columns) {
        for (int r = 1; r < table.rowCount(); ++r) {
            const QString& name = table.at(r, 0);
            if (name.isEmpty() || !used.contains(name))
                continue;
            QStringList row;
            for (int c = 0; c < columns; ++c)
                row.append(table.at(r, c));
            used.store.appendRow(row);
        }
    };
    copyRows(products.baseTable, 6);
    copyRows(products.userTable, 5);
}

bool deleteDayFile(const QString& profileFolder, const QDate& date)
{
    const QString path = dayFilePath(profileFolder, date);
    // An absent file counts as deleted, so deleting the same day twice still returns true.
    return !QFileInfo::exists(path) || QFile::remove(path);
}

bool writeDayComment(const QString& profileFolder, const QDate& date, const QString& comment,
                     FallbackCodepage fallback, QString* error)
{
    const QString path = dayFilePath(profileFolder, date);
    bool ok = false;
    QStringList lines = TryToLoadFile(path, fallback, &ok);
    if (!ok) {
        if (error)
            *error = QStringLiteral("файл дня не найден");
        return false;
    }
    if (lines.isEmpty())
        lines.append(QString());
    lines[0] = storableField(comment);
    return writeTextFile(path, lines, error);
}

} // namespace kk
