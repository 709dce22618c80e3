#pragma once

#include "core/opresult.h"
#include "core/textgrid.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kk {

// ";"-separated files that spreadsheet programs open: the day's meals (export and import),
// the statistics (export) and the measurements (export and import).

inline const QString kCsvSaveFilter = QStringLiteral("Excel CSV (*.csv);;TXT (*.txt)");
inline const QString kCsvOpenFilter = QStringLiteral("Excel CSV, Text (*.csv *.txt)");
inline const QString kExportDoneQuestion = QStringLiteral("Экспорт завершен, открыть файл?");
// The names the export dialogs offer.
inline const QString kStatisticsCsvName = QStringLiteral("stat.csv");
inline const QString kMeasurementsCsvName = QStringLiteral("zamer.csv");
inline QString rationCsvName(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(".csv");
}

// The longest diary that is exported; the largest files that are imported.
inline constexpr int kMaxRationExportRows = 50;
inline constexpr int kMaxRationImportLines = 200;
inline constexpr int kMaxMeasureImportLines = 5000;

// The settings' CSV encoding: 0 "Default" writes Windows-1251 (what the Windows copies read
// as the system code page), 1 "UTF8" writes UTF-8 with a byte-order mark.
QByteArray encodeCsv(const QStringList& lines, int encoding);

// Meals: one line per diary row, 19 fields (columns 0 to 11, then 13 to 19).
QStringList rationLines(const TextGrid& sg);
// The diary has a first product and at most kMaxRationExportRows rows.
bool canExportRation(const TextGrid& sg);
OpResult writeRation(const TextGrid& sg, const QString& path, int encoding);

// A meal file read back: the diary grid (20 columns, the first line as its header), or the
// reason the file is refused.
struct RationRead {
    TextGrid grid{20};
    QString error;
    bool ok() const { return error.isEmpty(); }
};
RationRead readRation(const QByteArray& bytes);
// The same from a file; a missing, unreadable or oversized file is refused too.
RationRead readRationFile(const QString& path);

// Statistics: one line per grid row, 14 fields each followed by ";" (the delete column left
// out; of the nutrient columns only the part before "|").
QStringList statisticsLines(const TextGrid& grid);
OpResult writeStatistics(const TextGrid& grid, const QString& path);

// Measurements: the header ("Дата" and the sixteen captions) and one line per row, 17 fields
// each followed by ";".
QStringList measurementLines(const QStringList& captions, const QList<QStringList>& rows);
OpResult writeMeasurementsCsv(const QStringList& captions, const QList<QStringList>& rows,
                              const QString& path);

struct MeasureCsvRead {
    QStringList captions;    // sixteen
    QList<QStringList> rows; // seventeen cells each, values as the table keeps them
    QString error;
    bool ok() const { return error.isEmpty(); }
};
MeasureCsvRead readMeasurementsCsv(const QByteArray& bytes);
MeasureCsvRead readMeasurementsFile(const QString& path);

// The file's bytes when it is a text file of at most `maxLines` lines, else the message.
struct CsvBytes {
    QStringList lines;
    QString error;
};
CsvBytes csvLines(const QByteArray& bytes, int maxLines);

} // namespace kk
