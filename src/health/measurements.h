#pragma once

#include "core/files.h"
#include "core/opresult.h"
#include "core/textgrid.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kk {

struct Session;

// Sixteen value columns after the date.
inline constexpr int kMeasureValues = 16;
inline constexpr int kMeasureFields = kMeasureValues + 1;
// The largest value a measurement takes (centimetres, kilograms, percent).
inline constexpr double kMeasureMax = 999.9;

// The items every caption list offers, and the captions of a profile that has none yet.
const QStringList& measureCaptionItems();
const QStringList& defaultMeasureCaptions();

// A typed value as the table keeps it: "" for an empty field or 0, the number with at most
// one decimal and "," otherwise ("12," gives "12"); nullopt for anything else (letters,
// negative numbers, two decimals, above kMeasureMax).
std::optional<QString> measureValue(const QString& typed);
// The value of a cell a chart can draw: a number within 0..kMeasureMax, else nullopt.
std::optional<double> measurePoint(const QString& cell);

// The lines of "zamer.ini": every row is the date and sixteen values. A line whose date is
// blank gives no row; such a line with other content, or one with more fields than a row
// holds, is left out and counted in `leftOut`.
struct MeasureRead {
    QList<QStringList> rows; // each of kMeasureFields cells
    int leftOut = 0;
};
MeasureRead readMeasureLines(const QStringList& lines);
// The rows with a non-blank date, 17 fields joined by ";".
QStringList measureLines(const QList<QStringList>& rows);
// Writes "zamer.ini" of the profile folder (trailing "/") through the safe writer.
bool writeMeasureFile(const QString& profileFolder, const QList<QStringList>& rows, QString* error = nullptr);

// One curve of the chart: the column's caption and its points, newest first. `positions`:
// each point's place among all rows in that order, so that the curves share their dates.
struct MeasureCurve {
    QString caption;
    QList<double> values;
    QStringList dates;
    QList<int> positions;
};

// The measurement table of the open profile ("zamer.ini"), its sixteen captions (line 31 of
// "settings.ini") and the "add at the top" choice (line 94). Each change saves the file at
// once (in-place edits when the grid is left) and emits changed().
class Measurements : public QObject {
    Q_OBJECT
public:
    explicit Measurements(Session& session, QObject* parent = nullptr);

    static QString path(const QString& profileFolder);

    // Reads the profile's file; lines it cannot take are kept beside it before the next save.
    void load();
    // Forgets the table (the profile closes).
    void close();

    const QList<QStringList>& rows() const { return m_rows; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    const QString& cell(int row, int col) const;
    // The table as its grid shows it: the rows' 17 cells and an empty delete column.
    const TextGrid& grid() const { return m_grid; }

    QStringList captions() const;
    // The caption of value column `column` (0..15); ";" and line breaks are not kept.
    void setCaption(int column, const QString& text);

    bool addAtTop() const;
    void setAddAtTop(bool top);

    // Saves the sixteen typed values for `date`. A date already in the table asks "Замер за
    // <date> уже добавлен, заменить?"; Cancel changes nothing. Refused with a message for a
    // value out of range or a file that cannot be written.
    OpResult saveMeasurement(const QDate& date, const QStringList& typed);
    // Asks "Удалить замер от "<date>"?" and removes the row on OK.
    OpResult deleteRow(int row);
    // An imported table: the sixteen captions and the rows (seventeen checked cells each)
    // replace the table, which is saved.
    OpResult replaceAll(const QStringList& captions, const QList<QStringList>& rows);
    // Sorts by date, each call the other way round.
    OpResult sortByDate();
    // An in-place edit: a date or a value; refused (nothing changes) when not one.
    OpResult editCell(int row, int col, const QString& text);
    bool isEdited() const { return m_edited; }
    // Writes the file when a cell was edited since the last save; the error text when it failed.
    std::optional<QString> saveIfEdited();

    // The curves of the value columns, the newest row first.
    QList<MeasureCurve> curves() const;
    // The dates of all rows in the curves' order.
    QStringList curveDates() const;

Q_SIGNALS:
    void changed();

private:
    std::optional<QString> write();
    OpResult saved();
    // Brings the grid up to date and emits changed().
    void publish();

    Session& m_session;
    QList<QStringList> m_rows;
    TextGrid m_grid{kMeasureFields + 1};
    bool m_edited = false;
    bool m_ascending = true; // the next date sort
};

} // namespace kk
