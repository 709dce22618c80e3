#pragma once

#include "core/opresult.h"
#include "core/printtable.h"
#include "core/textgrid.h"
#include "diary/daychange.h"
#include "training/workout.h"

#include <QDate>
#include <QObject>
#include <QString>

namespace kk {

class DayDiary;
class TrainingPrograms;
struct Session;

// The workout of the open day: the grid trenka and its header (program, start, end, mood,
// notes), kept with the day by its owner. Every operation changes the day through
// DayDiary::apply, writes the workout file "training2/<date>.txt" at once (or deletes it
// when the day has no exercise left) and is announced with DayDiary::edited().
class Workouts : public QObject {
    Q_OBJECT
public:
    Workouts(DayDiary& diary, Session& session, TrainingPrograms& programs, QObject* parent = nullptr);

    const TextGrid& grid() const;
    const WorkoutHeader& header() const;
    QDate date() const;
    // The open day's workout file, empty without an open day.
    QString filePath() const;

    // "Добавить" of the exercise chooser.
    OpResult addExercise(const QString& exercise);
    // The set window's text for row `row`, column 2-7 (trimmed; "" clears).
    OpResult setSet(int row, int column, const QString& text);
    OpResult setComment(int row, const QString& text);
    OpResult setTechnique(int row, const QString& technique);
    // The delete icon: asks "Удалить "<name>"?".
    OpResult deleteRow(int row);
    // The menu's "Удалить": asks "Удалить - <name>?".
    OpResult deleteRowFromMenu(int row);
    OpResult moveRow(int from, int to);
    QString copyRow(int row) const;
    QString copyAll() const;
    QString cutRow(int row);
    int paste(const QString& text, int row);
    // "Очистить все" after the question: the grid is emptied and the file deleted.
    OpResult clearAll();

    // The header. Times "hh:mm"; the mood 1-10.
    OpResult setStart(const QString& time);
    OpResult setEnd(const QString& time);
    // A double-click on a time: the clock's time, or "00:00" when it already shows it.
    OpResult stampTime(bool end);
    OpResult setMood(const QString& mood);
    OpResult setNotes(const QString& notes);
    OpResult setProgramName(const QString& name);

    // "Загрузить": a user program is appended after the rows (all columns), a built-in one
    // replaces them (columns 0-9). Refused with "Сперва выберите программу тренировок".
    OpResult loadProgram(const QString& name);
    // The diary's date field: opens that day.
    bool openDate(const QDate& date, const WeekdayNormsFn& plan);

    // Outputs.
    OpResult forumText(QString& text) const;
    // "data/share.htm" with the date first, and "data/share.csv" (the export's lines).
    OpResult writeShareFiles() const;
    // Every row, the header included, in the export code page of the settings.
    OpResult exportTo(const QString& path) const;
    // The file replaces the rows.
    OpResult importFrom(const QString& path);
    PrintTable printTable() const;

private:
    bool dayOpen() const;
    // Changes the day's workout through the day's owner and writes its file.
    OpResult change(const std::function<bool(TextGrid&, WorkoutHeader&)>& edit);

    DayDiary& m_diary;
    Session& m_session;
    TrainingPrograms& m_programs;
};

// Writes the workout file `path`: the header line and the rows; a workout without an
// exercise deletes the file. Returns the error text on failure.
std::optional<QString> writeWorkoutFile(const QString& path, const WorkoutHeader& header,
                                        const TextGrid& workout);

} // namespace kk
