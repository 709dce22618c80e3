#pragma once

#include "core/opresult.h"
#include "core/textgrid.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

namespace kk {

struct Session;

// Reminder grid memory: no sort; column 4 numbers the groups from the bottom row upwards,
// a new group whenever the time differs from the row below.
void peresch4(TextGrid& memory);

// Columns of the reminder grid; row 0 is the header.
enum class ReminderCol : int { Time = 0, Text = 1, Comment = 2, On = 3, Group = 4, Count = 5 };

// An empty reminder grid: the header row only.
TextGrid makeReminderGrid();

// The lines of "memo.ini": "time;text;comment;flag;group;" per reminder. A line without a
// time gives no row; such a line with other content, or one with more fields than a row
// holds, is left out and counted in `leftOut`. The groups are numbered again.
struct ReminderRead {
    TextGrid grid = makeReminderGrid();
    int leftOut = 0;
};
ReminderRead readReminderLines(const QStringList& lines);
// The rows with a time, each field followed by ";".
QStringList reminderLines(const TextGrid& memory);
// The names the reminder's text field suggests: the first field of each line of
// "data/med.csv" beside the program, then the lines of "usermed.csv" in the data folder
// (folders with a trailing "/"); each name once, in the order read.
QStringList reminderSuggestions(const QString& programFolder, const QString& dataFolder);
// Writes "memo.ini" of the profile folder (trailing "/") through the safe writer.
bool writeReminderFile(const QString& profileFolder, const TextGrid& memory, QString* error = nullptr);

// The daily reminders of the open profile ("memo.ini"). Every change is saved at once and
// announced with changed().
class Reminders : public QObject {
    Q_OBJECT
public:
    explicit Reminders(Session& session, QObject* parent = nullptr);

    static QString path(const QString& profileFolder);

    // Reads the profile's file; lines it cannot take are kept beside it before the next save.
    void load();
    // Forgets the reminders (the profile closes).
    void close();

    // Row 0 is the header; rows 1.. the reminders from the top.
    const TextGrid& grid() const { return m_grid; }
    int count() const { return m_grid.rowCount() - 1; }
    const QString& cell(int row, ReminderCol col) const { return m_grid.at(row, col); }
    bool isOn(int row) const;
    // The time is shown on the first row of each group only.
    bool showsTime(int row) const;

    // "Добавить": a reminder at `picked` (00:00 takes the clock's time), switched on.
    // Refused with a message when the text is empty.
    OpResult add(const QTime& picked, const QString& text, const QString& comment);
    // Asks "Удалить "<text>"?" and removes the row on OK.
    OpResult remove(int row);
    // Switches the reminder on or off.
    OpResult toggle(int row);
    OpResult setComment(int row, const QString& comment);
    OpResult setTime(int row, const QTime& time);

Q_SIGNALS:
    void changed();

private:
    bool isReminder(int row) const;
    // Numbers the groups, writes the file and announces the change.
    OpResult saved();

    Session& m_session;
    TextGrid m_grid = makeReminderGrid();
};

} // namespace kk
