/*
 * Edits the day's activity grid, whose row 0 is the header and whose activities start at row 1.
 * burnActivity checks the typed fields, fills or appends a row and, through updateUserBase, keeps
 * the rate in userburn.csv in step with what was logged, reloading the bases after a write;
 * peresch2 drops rows whose figures are out of bounds and builds the totals. The edits that can
 * remove rows end with keepOneRow, so a data row is always left for the grid to show. Copy and
 * paste share one line form, "name;minutes;kcal;comment;id".
 */
#include "training/activitygrid.h"

#include "core/text.h"
#include "training/activities.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kk {

namespace {

using Col = DayActivityCol;

// The grid keeps one empty row when it has no activity, as a new day shows it.
void keepOneRow(TextGrid& g)
{
    // Fewer than two rows means only the header is left.
    if (g.rowCount() < 2)
        g.appendRow();
}

QString rowLine(const TextGrid& g, int r)
{
    // The field order matches pasteActivities and the day file's section, so a copied line pastes
    // back unchanged.
    return QStringList{g.at(r, Col::Name), g.at(r, Col::Minutes), g.at(r, Col::Kcal), g.at(r, Col::Comment),
                       g.at(r, Col::Id)}
        .join(QLatin1Char(';'));
}

QString rateText(double rate)
{
    return formatNumber(rate);
}

// "userburn.csv" after logging `name` with `rate`: the lines of a user activity take the
// new rate; a built-in activity without identifier is added. Unchanged when neither applies.
bool updateUserBase(const ActivityBases& bases, const QString& name, double rate, const QString& path,
                    FallbackCodepage fallback, BurnResult& result)
{
    // Exact, case-sensitive lookup in the bases; the file lines below are matched in any letter
    // case.
    const BurnId found = getBurnId(bases, name);
    QStringList lines = TryToLoadFile(path, fallback);
    // The third field is left empty; on reading, userBurnRecords numbers user lines by their
    // position instead.
    const QString line = name + QLatin1Char(';') + rateText(rate) + QLatin1Char(';');
    bool changed = false;
    // A built-in activity without an identifier gets a user line; one with an identifier never
    // touches the file.
    if (!found.user && found.id.isEmpty()) {
        lines.append(line);
        changed = true;
    } else if (found.user) {
        for (QString& l : lines)
            if (getparam(l, 0).compare(name, Qt::CaseInsensitive) == 0 && l != line) {
                l = line;
                changed = true;
            }
    }
    // Nothing changed: no write and no reload.
    if (!changed)
        return false;
    // On failure the result carries the path and writeTextFile's error, and the caller skips the
    // reload.
    if (!writeTextFile(path, lines, &result.error)) {
        result.failedPath = path;
        return false;
    }
    return true;
}

} // namespace

BurnerLabels peresch2(TextGrid& g, double weight)
{
    // Walking upwards keeps the indices of the remaining rows valid while rows are removed.
    for (int r = g.rowCount() - 1; r >= 1; --r)
        if (activityRowHasName(g, r) && !activityFiguresValid(g.at(r, Col::Minutes), g.at(r, Col::Kcal)))
            g.removeRow(r);
    keepOneRow(g);
    BurnerLabels l;
    int minutes = 0;
    // Only activities count: a row without a name is not saved with the day.
    for (int r = 1; r < g.rowCount(); ++r) {
        if (!activityRowHasName(g, r))
            continue;
        l.burned += parseInt(g.at(r, Col::Kcal)).value_or(0);
        minutes += parseInt(g.at(r, Col::Minutes)).value_or(0);
    }
    QString time;
    // Only more than 60 minutes are split: 150 gives "2 часов, 30 минут", while exactly 60 stays
    // "60 минут".
    if (minutes > 60) {
        time = QString::number(minutes / 60) + QStringLiteral(" часов, ");
        minutes %= 60;
    }
    l.summary = QStringLiteral("Вы примерно сожгли: ") + QString::number(roundEven(l.burned)) +
                QStringLiteral(" ккал | ") + time + QString::number(minutes) + QStringLiteral(" минут.");
    l.weightNote = QStringLiteral("Расчет для указаного веса (") + QString::number(roundEven(weight)) +
                   QStringLiteral(" кг)");
    return l;
}

QString burnStatusText(BurnStatus status)
{
    switch (status) {
    case BurnStatus::NeedMinutes:
        return QStringLiteral("Заполните минуты.");
    case BurnStatus::NeedKcal:
        return QStringLiteral("Заполните калории.");
    case BurnStatus::TooManyMinutes:
        return QStringLiteral("Укажите не больше 24 часов (") + QString::number(kMaxActivityMinutes) +
               QStringLiteral(" минут).");
    case BurnStatus::KcalOutOfRange:
        return QStringLiteral("Укажите не больше ") + QString::number(kMaxActivityKcal) +
               QStringLiteral(" ккал.");
    // Ignored and Logged have no message.
    default:
        return {};
    }
}

BurnResult burnActivity(TextGrid& g, ActivityBases& bases, const BurnInput& in, const QString& dataFolder,
                        FallbackCodepage fallback, double weight)
{
    BurnResult result;
    const QString name = storableField(in.name.trimmed());
    // A name that is empty after trimming leaves the status Ignored and the grid untouched.
    if (name.isEmpty())
        return result;
    // Tested untrimmed here; text of blanks only passes this check and then fails the parse below
    // as TooManyMinutes.
    if (in.minutes.isEmpty()) {
        result.status = BurnStatus::NeedMinutes;
        return result;
    }
    if (in.kcal.trimmed().isEmpty()) {
        result.status = BurnStatus::NeedKcal;
        return result;
    }
    // Nothing negative, no figure beyond the bounds: the row would cut the burned total
    // and write a negative rate to the user base.
    const int minutes = totalMinutes(in.hours, in.minutes);
    // Blank hours count as 0, but non-blank hours and the minutes must both parse; every one of
    // these failures shares the TooManyMinutes status.
    if (minutes < 0 || minutes > kMaxActivityMinutes || !parseInt(in.minutes.trimmed()) ||
        (!in.hours.trimmed().isEmpty() && !parseInt(in.hours.trimmed()))) {
        result.status = BurnStatus::TooManyMinutes;
        return result;
    }
    // Only the part before the first comma is kept, so "280,7" is logged as 280.
    const QString kcal = in.kcal.trimmed().section(QLatin1Char(','), 0, 0);
    if (!activityFiguresValid(QString::number(minutes), kcal)) {
        result.status = BurnStatus::KcalOutOfRange;
        return result;
    }
    keepOneRow(g);
    // A new day's single empty row is filled in place; otherwise the row goes at the end.
    if (activityRowHasName(g, 1))
        g.appendRow();
    const int r = g.rowCount() - 1;
    g.set(r, Col::Name, name);
    g.set(r, Col::Minutes, QString::number(minutes));
    g.set(r, Col::Kcal, kcal);
    g.set(r, Col::Id, in.id);
    noteUsedActivity(bases, name);
    result.status = BurnStatus::Logged;

    // The user's own rate follows what was logged; without minutes there is no rate, and a
    // rate beyond the bounds leaves the base as it is.
    const double logged = parseInt(kcal).value_or(0);
    // The rate is checked as formatted text, the form in which it would be written. Example: 280
    // kcal over 30 minutes at 70 kg gives 280 / 30 × 60 / 70 = 8.
    if (minutes > 0 && weight > 0 && activityRateValue(rateText(logged / minutes * 60 / weight))) {
        const QString path = userBurnPath(dataFolder);
        if (updateUserBase(bases, name, logged / minutes * 60 / weight, path, fallback, result)) {
            // Reloaded only after a successful write, so names and user records match the file.
            reloadUserBurn(bases, dataFolder, fallback);
            result.userBaseChanged = true;
        }
    }
    return result;
}

bool activityRowHasName(const TextGrid& g, int row)
{
    // Row 0 and rows out of range count as having no name.
    return row >= 1 && row < g.rowCount() && !g.at(row, Col::Name).isEmpty();
}

void toggleActivityMark(TextGrid& g, int row)
{
    if (!activityRowHasName(g, row))
        return;
    // Only "1" counts as marked; any other text in the cell is replaced by "1".
    g.set(row, Col::Mark, g.at(row, Col::Mark) == QLatin1String("1") ? QString() : QStringLiteral("1"));
}

void clearActivityMarks(TextGrid& g)
{
    for (int r = 1; r < g.rowCount(); ++r)
        g.set(r, Col::Mark, QString());
}

bool hasMarkedActivities(const TextGrid& g)
{
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.at(r, Col::Mark) == QLatin1String("1"))
            return true;
    return false;
}

void deleteActivityRow(TextGrid& g, int row)
{
    // A row out of range removes nothing, but the empty row is still ensured.
    if (row >= 1 && row < g.rowCount())
        g.removeRow(row);
    keepOneRow(g);
}

void deleteMarkedActivities(TextGrid& g)
{
    for (int r = g.rowCount() - 1; r >= 1; --r)
        if (g.at(r, Col::Mark) == QLatin1String("1"))
            g.removeRow(r);
    keepOneRow(g);
}

void deleteAllActivities(TextGrid& g)
{
    // Keeps the header only, then adds the empty row.
    g.truncate(1);
    keepOneRow(g);
}

QString copyActivities(TextGrid& g, int row)
{
    QStringList lines;
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.at(r, Col::Mark) == QLatin1String("1"))
            lines.append(rowLine(g, r));
    // Marked rows take priority; the given row is copied only when none is marked. The marks are
    // cleared even when nothing was copied.
    if (lines.isEmpty() && activityRowHasName(g, row))
        lines.append(rowLine(g, row));
    clearActivityMarks(g);
    return lines.join(QLatin1Char('\n'));
}

QString copyAllActivities(TextGrid& g)
{
    QStringList lines;
    for (int r = 1; r < g.rowCount(); ++r)
        if (activityRowHasName(g, r))
            lines.append(rowLine(g, r));
    clearActivityMarks(g);
    return lines.join(QLatin1Char('\n'));
}

int pasteActivities(TextGrid& g, const QString& text, int row)
{
    keepOneRow(g);
    // An empty grid shows one empty row: the pasted rows take its place.
    if (g.rowCount() == 2 && !activityRowHasName(g, 1))
        g.removeRow(1);
    // A row past the end inserts after the last row; the pasted rows go in one after another in
    // clipboard order.
    int at = qBound(1, row, g.rowCount());
    int inserted = 0;
    // CRLF, CR and LF each end a line, so text from any platform splits the same way.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) {
        const QString name = getparam(line, 0);
        // An empty minutes field reads as "0"; kcal have no such default, so a line without kcal
        // is skipped.
        const QString minutes =
            getparam(line, 1).isEmpty() ? QStringLiteral("0") : getparam(line, 1).trimmed();
        const QString kcal = getparam(line, 2).trimmed();
        if (name.isEmpty() || !activityFiguresValid(minutes, kcal))
            continue;
        // The Delete and Mark cells start empty.
        QStringList cells(static_cast<int>(Col::Count));
        cells[int(Col::Name)] = name;
        cells[int(Col::Minutes)] = minutes;
        cells[int(Col::Kcal)] = kcal;
        cells[int(Col::Comment)] = getparam(line, 3);
        cells[int(Col::Id)] = getparam(line, 4);
        g.insertRow(at++, cells);
        ++inserted;
    }
    // When nothing was inserted, this brings back the empty row removed above.
    keepOneRow(g);
    return inserted;
}

bool changeActivityMinutes(TextGrid& g, int row, int minutes, const ActivityBases& bases, double weight)
{
    if (!activityRowHasName(g, row) || minutes < 0 || minutes > kMaxActivityMinutes)
        return false;
    // Looked up in any letter case, built-in base first.
    const std::optional<double> rate = activityRate(bases, g.at(row, Col::Name));
    const double oldKcal = toNumber(g.at(row, Col::Kcal), 0);
    const int oldMinutes = parseInt(g.at(row, Col::Minutes)).value_or(0);
    if (rate) {
        g.set(row, Col::Kcal, QString::number(burnKcal(minutes, *rate, weight)));
    } else if (oldKcal != 0 && oldMinutes != 0) {
        const long long perMinute = roundEven(oldKcal / oldMinutes);
        g.set(row, Col::Kcal,
              QString::number(
                  std::clamp<long long>(0, roundEven(double(minutes) * perMinute), kMaxActivityKcal)));
    }
    g.set(row, Col::Minutes, QString::number(minutes));
    return true;
}

void setActivityComment(TextGrid& g, int row, const QString& text)
{
    if (activityRowHasName(g, row))
        g.set(row, Col::Comment, storableField(text));
}

} // namespace kk
