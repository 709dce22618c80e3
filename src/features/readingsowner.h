#pragma once

#include "core/opresult.h"
#include "core/printtable.h"
#include "core/textgrid.h"
#include "health/readingstats.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QTime>

#include <functional>
#include <optional>

namespace kk {

class DayDiary;
struct Session;

// The refusal of a reading or reminder without a name.
QString readingNameMissingText();

// The owner of the readings diary: the open day's readings (the grid med, changed through
// the day's owner, which saves the day with its readings file and announces the change with
// DayDiary::edited()), the name lists of the name field, and the statistics over a period.
class Readings : public QObject {
    Q_OBJECT
public:
    Readings(DayDiary& diary, Session& session, QObject* parent = nullptr);

    // The day's readings.

    // The open day's grid med: header row, then the readings, latest first.
    const TextGrid& grid() const;
    bool rowHasName(int row) const;
    // The time column as it is drawn: on every row with the settings option, else on the
    // first row of each group.
    QString shownTime(int row) const;
    // "Удалить "<name>"?" for a row with a name; empty for any other row.
    QString deleteQuestion(int row) const;

    // "Записать": a reading at `picked` (the clock's time when it is 00:00). Refused with a
    // message without a name, silently without an open day.
    OpResult record(const QTime& picked, const QString& name, const QString& value, const QString& comment);
    // Removes the row after the question; Cancel changes nothing.
    OpResult deleteRow(int row);
    // The time, value or comment of a row with a name.
    OpResult setTime(int row, const QTime& time);
    OpResult setValue(int row, const QString& text);
    OpResult setComment(int row, const QString& text);
    // The grid printed as it is shown.
    PrintTable printTable() const;
    // Writes the grid as CSV (UTF-8 with byte-order mark).
    OpResult exportDay(const QString& path) const;

    // The name lists.

    // Reads "data/med.csv" beside the program and "usermed.csv" of the data folder. Emits
    // namesChanged().
    void loadNames();
    // The suggestions: the built-in names, then the user's.
    const QStringList& names() const { return m_names; }
    const QStringList& userNames() const { return m_userNames; }
    // Writes the user's names as "usermed.csv" and reads both lists again.
    OpResult saveUserNames(const QStringList& names);

    // The statistics.

    // Collects the readings of the period (an invalid date leaves that side open), lists the
    // names and applies the filter. Emits statisticsChanged().
    void collect(const QDate& from, const QDate& to);
    // Applies the filter to the collected readings. Emits statisticsChanged().
    void setFilter(const QString& filter);
    const QString& filter() const { return m_filter; }
    // The distinct names of the collected readings.
    const QStringList& collectedNames() const { return m_collectedNames; }
    // The statistics grid statMed: header row and the listed readings.
    const TextGrid& statistics() const { return m_statistics; }
    // The chart of the listed readings (none for an empty filter).
    const QList<ReadingPoint>& chartPoints() const { return m_points; }
    OpResult exportStatistics(const QString& path) const;
    // Forgets the collected readings (the profile closes).
    void closeStatistics();

Q_SIGNALS:
    void namesChanged();
    void statisticsChanged();

private:
    // Runs `change` on the day's readings when a day is open; a true result regroups the
    // readings, saves the day and announces it.
    OpResult changeReadings(const std::function<bool(TextGrid&)>& change);
    void applyFilter();

    DayDiary& m_diary;
    Session& m_session;
    QStringList m_builtinNames;
    QStringList m_userNames;
    QStringList m_names;
    QStringList m_collected;
    QStringList m_collectedNames;
    QString m_filter;
    TextGrid m_statistics;
    QList<ReadingPoint> m_points;
};

} // namespace kk
