#include "health/readingstats.h"

#include "core/text.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace kk {

namespace {

const QStringList& statisticsHeader()
{
    static const QStringList header{QStringLiteral("Дата"), QStringLiteral("Время"),
                                    QStringLiteral("Лекарство или измеряемый параметр"),
                                    QStringLiteral("Значение"), QStringLiteral("Комментарий")};
    return header;
}

bool inPeriod(const QDate& day, const std::optional<QDate>& from, const std::optional<QDate>& to)
{
    // A bound that is absent or invalid means no limit on that side. Both bounds are inclusive.
    if (from && from->isValid() && day < *from)
        return false;
    if (to && to->isValid() && day > *to)
        return false;
    return true;
}

} // namespace

QList<ReadingsDay> readingsDays(const QString& profileFolder)
{
    QList<ReadingsDay> out;
    const QDir dir(profileFolder + QStringLiteral("med"));
    // Only plain files ending in ".txt" are listed, and names that do not parse as a date are
    // skipped.
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QFileInfo& file : files)
        if (const std::optional<QDate> date = parseDate(file.completeBaseName()))
            out.append({*date, file.filePath()});
    // The stable sort keeps directory order for two files with the same date.
    std::stable_sort(out.begin(), out.end(),
                     [](const ReadingsDay& a, const ReadingsDay& b) { return a.date < b.date; });
    return out;
}

QStringList collectReadingLines(const QList<ReadingsDayLines>& days, const std::optional<QDate>& from,
                                const std::optional<QDate>& to)
{
    QStringList out;
    // Days are walked from last to first, so with oldest-first input the newest day comes out
    // first. Within a day, lines keep file order.
    for (auto day = days.crbegin(); day != days.crend(); ++day) {
        if (!inPeriod(day->date, from, to))
            continue;
        const QString prefix = formatDate(day->date) + QLatin1Char(';');
        for (const QString& line : day->lines)
            if (!line.trimmed().isEmpty())
                out.append(prefix + line);
    }
    return out;
}

QStringList collectReadings(const QString& profileFolder, const std::optional<QDate>& from,
                            const std::optional<QDate>& to, FallbackCodepage fallback)
{
    QList<ReadingsDayLines> days;
    for (const ReadingsDay& day : readingsDays(profileFolder))
        if (inPeriod(day.date, from, to))
            days.append({day.date, TryToLoadFile(day.path, fallback)});
    return collectReadingLines(days, from, to);
}

QStringList collectedReadingNames(const QStringList& collected)
{
    QStringList out;
    QSet<QString> seen;
    for (const QString& line : collected) {
        // Names are trimmed and compared exactly, including case. The output keeps first-seen
        // order.
        const QString name = getparam(line, static_cast<int>(StatReadingCol::Name)).trimmed();
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        out.append(name);
    }
    return out;
}

bool readingNameMatches(const QString& name, const QString& filter)
{
    // A case-insensitive substring match. An empty filter matches every name.
    return filter.isEmpty() || name.toLower().contains(filter.toLower());
}

TextGrid readingStatistics(const QStringList& collected, const QString& filter)
{
    constexpr int kColumns = static_cast<int>(StatReadingCol::Count);
    TextGrid out(kColumns, 0);
    out.appendRow(statisticsHeader());
    // Walks the collected lines from the end, reversing their order into the table. Every cell is
    // trimmed.
    for (auto line = collected.crbegin(); line != collected.crend(); ++line) {
        const QStringList fields = splitFields(*line, QLatin1Char(';'), kColumns);
        if (!readingNameMatches(fields.at(static_cast<int>(StatReadingCol::Name)), filter))
            continue;
        QStringList row;
        for (const QString& f : fields)
            row.append(f.trimmed());
        out.appendRow(row);
    }
    // When nothing matches, one blank row is left under the header.
    if (out.rowCount() == 1)
        out.appendRow();
    return out;
}

std::optional<double> readingNumber(const QString& value)
{
    QString text = value.trimmed();
    // A dot becomes a comma before parsing, so "36.6" and "36,6" reach parseNumber the same way.
    // Values that are not finite or exceed kMaxReadingPoint in magnitude are dropped.
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    const std::optional<double> n = parseNumber(text);
    if (!n || !std::isfinite(*n) || std::fabs(*n) > kMaxReadingPoint)
        return std::nullopt;
    return n;
}

QList<ReadingPoint> readingChartPoints(const TextGrid& statistics, const QString& filter)
{
    QList<ReadingPoint> out;
    // An empty filter gives no points, even though the table then holds every name.
    if (filter.isEmpty())
        return out;
    for (int r = 1; r < statistics.rowCount(); ++r)
        if (const std::optional<double> n = readingNumber(statistics.at(r, StatReadingCol::Value)))
            out.append({*n, statistics.at(r, StatReadingCol::Date)});
    return out;
}

QStringList readingsExportLines(const TextGrid& med)
{
    QStringList out;
    // Exports every row, the header included, but only the first four cells, joined by ";" with no
    // trailing separator. The group column is left out.
    for (int r = 0; r < med.rowCount(); ++r)
        out.append(QStringList{med.cell(r, 0), med.cell(r, 1), med.cell(r, 2), med.cell(r, 3)}.join(
            QLatin1Char(';')));
    return out;
}

QStringList statisticsExportLines(const TextGrid& statistics)
{
    QStringList out;
    for (int r = 0; r < statistics.rowCount(); ++r) {
        QString line;
        // Unlike the readings export, every cell here is followed by ";", including the last.
        for (int c = 0; c < static_cast<int>(StatReadingCol::Count); ++c)
            line += statistics.cell(r, c) + QLatin1Char(';');
        out.append(line);
    }
    return out;
}

} // namespace kk
