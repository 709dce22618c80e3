#pragma once

#include "core/files.h"
#include "core/textgrid.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kk {

// The statistics grid statMed: date, time, name, value, comment.
enum class StatReadingCol : int { Date = 0, Time = 1, Name = 2, Value = 3, Comment = 4, Count = 5 };

// A readings file of the profile's folder "med": its day and path.
struct ReadingsDay {
    QDate date;
    QString path;
};
// The files "med/<dd.mm.yyyy>.txt" of the profile folder (trailing "/") whose names are
// dates, oldest first. Other files are not readings.
QList<ReadingsDay> readingsDays(const QString& profileFolder);

// One day's readings file as it was read.
struct ReadingsDayLines {
    QDate date;
    QStringList lines;
};
// The collected readings: for every day from the newest to the oldest (the days given
// oldest first) within the period, each non-blank line of its file prefixed with the date
// and ";". A "С" date after the "по" date collects nothing; an absent date leaves that side
// open.
QStringList collectReadingLines(const QList<ReadingsDayLines>& days, const std::optional<QDate>& from,
                                const std::optional<QDate>& to);
// Reads the profile's readings files within the period and collects them.
QStringList collectReadings(const QString& profileFolder, const std::optional<QDate>& from,
                            const std::optional<QDate>& to,
                            FallbackCodepage fallback = FallbackCodepage::Windows1251);

// The names (third field) of the collected readings, each once, in order of first appearance.
QStringList collectedReadingNames(const QStringList& collected);

// Whether `name` passes the filter: an empty filter passes all, otherwise the filter occurs in
// the name in any letter case.
bool readingNameMatches(const QString& name, const QString& filter);

// The statistics grid (header row and rows) for `filter`: the collected readings from the
// last to the first, so the oldest day comes first and, within a day, the latest entry first.
// Without a listed reading the grid keeps one empty row.
TextGrid readingStatistics(const QStringList& collected, const QString& filter);

// The largest value the chart draws, either way.
inline constexpr double kMaxReadingPoint = 1e9;

// A value of the chart: the reading's number and its date.
struct ReadingPoint {
    double value = 0;
    QString date;
};
// The number a value cell holds ("," or "." as the decimal separator), or none.
std::optional<double> readingNumber(const QString& value);
// The chart of the statistics grid: none for an empty filter; else one point per listed row
// whose value is a number, in the grid's order.
QList<ReadingPoint> readingChartPoints(const TextGrid& statistics, const QString& filter);

// The CSV export of the readings grid: every row including the header as
// "col0;col1;col2;col3" (no separator at the end).
QStringList readingsExportLines(const TextGrid& med);
// The CSV export of the statistics grid: every row including the header, a ";" after each of
// the five fields.
QStringList statisticsExportLines(const TextGrid& statistics);

} // namespace kk
