/*
 * Holds the weekday norms in a grid with a header and Monday to Sunday rows: protein, fat and
 * carbohydrate grams plus a kilocalorie limit. Lines of "chered.ini" or of an imported CSV map one
 * by one onto rows 1 to 7, without the day name. load empties the grid before reading and reports
 * how many lines lose content. Typing grams or a limit checks the text, changes the row, then
 * recomputes every row's limit from its grams. dayFor parses the row of a date's weekday into
 * numbers.
 */
#include "health/weekdayplan.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/prompts.h"
#include "core/text.h"
#include "health/roundint.h"

#include <QDir>
#include <QFileInfo>

namespace kk {

namespace {

constexpr int kDays = 7;
// Column 0 holds the day name; columns 1 to 4 hold the stored values.
constexpr int kColumns = 5;

} // namespace

const QString WeekdayPlan::kFileName = QStringLiteral("chered.ini");
const QString WeekdayPlan::kFileFilter = QStringLiteral("Excel CSV (*.csv);;All Files (*.*)");

// Sized for the header and the seven day rows.
WeekdayPlan::WeekdayPlan() : m_grid(kColumns, kDays + 1)
{
    m_grid.setRow(0, {QString(), QStringLiteral("Белки"), QStringLiteral("Жиры"), QStringLiteral("Углеводы"),
                      QStringLiteral("Лимит")});
    const QStringList days{QStringLiteral("Понедельник"), QStringLiteral("Вторник"),
                           QStringLiteral("Среда"),       QStringLiteral("Четверг"),
                           QStringLiteral("Пятница"),     QStringLiteral("Суббота"),
                           QStringLiteral("Воскресенье")};
    // Monday is row 1, the numbering that QDate::dayOfWeek gives, which dayFor relies on.
    for (int d = 1; d <= kDays; ++d)
        m_grid.set(d, PlanCol::Day, days.at(d - 1));
}

void WeekdayPlan::readLines(const QStringList& lines)
{
    for (int i = 0; i < lines.size() && i < kDays; ++i)
        for (int col = 1; col < kColumns; ++col)
            m_grid.setCell(i + 1, col, getparam(lines.at(i), col - 1));
}

QStringList WeekdayPlan::toLines() const
{
    QStringList lines;
    for (int d = 1; d <= kDays; ++d)
        lines.append(m_grid.row(d).mid(1).join(QLatin1Char(';')));
    return lines;
}

int WeekdayPlan::linesLeftOut(const QStringList& lines)
{
    // Separators and blanks alone hold nothing: a trailing ";" is no loss.
    const auto holdsText = [](QString text) { return !text.remove(QLatin1Char(';')).trimmed().isEmpty(); };
    int count = 0;
    for (int i = 0; i < lines.size(); ++i)
        count += i < kDays ? holdsText(lines.at(i).section(QLatin1Char(';'), kColumns - 1))
                           : holdsText(lines.at(i));
    return count;
}

QString WeekdayPlan::path(const QString& profileFolder)
{
    // QDir joins the name, so the folder may lack a trailing "/".
    return QDir(profileFolder).filePath(kFileName);
}

int WeekdayPlan::load(const QString& profileFolder, FallbackCodepage fallback)
{
    // Clearing first means a missing or short file does not leave the previous profile's values.
    clearAll();
    const QString file = path(profileFolder);
    if (!QFileInfo::exists(file))
        return 0;
    const QStringList lines = TryToLoadFile(file, fallback);
    readLines(lines);
    return linesLeftOut(lines);
}

bool WeekdayPlan::save(const QString& profileFolder, QString* error) const
{
    return writeTextFile(path(profileFolder), toLines(), error);
}

void WeekdayPlan::clearAll()
{
    // The header and day names stay.
    for (int d = 1; d <= kDays; ++d)
        for (int col = 1; col < kColumns; ++col)
            m_grid.setCell(d, col, QString());
}

void WeekdayPlan::recalcLimits(KcalFactors factors)
{
    const auto grams = [](const QString& text) -> std::optional<double> {
        // An empty cell counts as 0 g; other text may fail to parse.
        return text.trimmed().isEmpty() ? 0.0 : parseNumber(text);
    };
    for (int d = 1; d <= kDays; ++d) {
        const auto p = grams(cell(d, PlanCol::Protein));
        const auto f = grams(cell(d, PlanCol::Fat));
        const auto c = grams(cell(d, PlanCol::Carbs));
        if (!p || !f || !c)
            continue; // an unreadable cell (from an imported file) keeps the row's limit
        // With factors 4, 9 and 4, the grams 80, 60 and 250 give 320 + 540 + 1000 = 1860 kcal.
        const double kcal = *p * factors.protein + *f * factors.fat + *c * factors.carbs;
        // roundToInt keeps huge sums from overflowing the conversion.
        setCell(d, PlanCol::Limit, QString::number(roundToInt(kcal)));
    }
}

bool WeekdayPlan::typeGrams(int day, PlanCol col, const QString& text, KcalFactors factors)
{
    if (day < 1 || day > kDays || (col != PlanCol::Protein && col != PlanCol::Fat && col != PlanCol::Carbs))
        return false;
    const QString grams = text.trimmed();
    // Only ASCII digits pass: no sign, decimal separator or inner space. An empty text passes and
    // empties the cell.
    for (const QChar c : grams)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    m_grid.set(day, col, grams);
    recalcLimits(factors);
    return true;
}

bool WeekdayPlan::typeLimit(int day, const QString& text, const Shares& shares, KcalFactors factors)
{
    if (day < 1 || day > kDays)
        return false;
    const QString limit = text.trimmed();
    for (const QChar c : limit)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    if (limit.isEmpty()) {
        // An empty limit clears this row's values only.
        for (PlanCol col : {PlanCol::Protein, PlanCol::Fat, PlanCol::Carbs, PlanCol::Limit})
            m_grid.set(day, col, QString());
        return true;
    }
    const std::optional<GramNorms> grams = gramsFromShares(shares, limit, factors);
    // When the shares give no grams, the row stays as it was.
    if (!grams)
        return false;
    // The grams are rounded before the limit is recomputed from them, so the stored limit can
    // differ slightly from the typed one.
    m_grid.set(day, PlanCol::Protein, QString::number(roundToInt(grams->protein)));
    m_grid.set(day, PlanCol::Fat, QString::number(roundToInt(grams->fat)));
    m_grid.set(day, PlanCol::Carbs, QString::number(roundToInt(grams->carbs)));
    recalcLimits(factors);
    return true;
}

std::optional<PlanDay> WeekdayPlan::dayFor(const QDate& date) const
{
    if (!date.isValid())
        return std::nullopt;
    const int d = date.dayOfWeek();
    const auto value = [&](PlanCol col) { return parseNumber(cell(d, col)); };
    const auto limit = value(PlanCol::Limit);
    const auto p = value(PlanCol::Protein);
    const auto f = value(PlanCol::Fat);
    const auto c = value(PlanCol::Carbs);
    // Any of the four cells that does not parse gives no norms for the day.
    if (!limit || !p || !f || !c)
        return std::nullopt;
    // The limit's stored text is kept beside its parsed number.
    return PlanDay{cell(d, PlanCol::Limit), *limit, *p, *f, *c};
}

bool exportWeekdayPlan(const WeekdayPlan& plan, Prompts& prompts)
{
    QString path = prompts.saveFile(QStringLiteral("Экспортировать"), QString(), WeekdayPlan::kFileFilter);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    QString error;
    if (!writeTextFile(path, plan.toLines(), &error)) {
        reportWriteFailure(prompts, path, error);
        return false;
    }
    return true;
}

bool importWeekdayPlan(WeekdayPlan& plan, Prompts& prompts)
{
    const QString path =
        prompts.openFile(QStringLiteral("Импортировать"), QString(), WeekdayPlan::kFileFilter);
    if (path.isEmpty())
        return false;
    bool ok = false;
    // ok is false when the file could not be read; the error names it with native separators.
    const QStringList lines = TryToLoadFile(path, FallbackCodepage::Windows1251, &ok);
    if (!ok) {
        prompts.error(QStringLiteral("Не удалось открыть файл \"%1\"").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // Only rows with a line are overwritten, and the limits are taken as read, without
    // recalculation.
    plan.readLines(lines);
    return true;
}

} // namespace kk
