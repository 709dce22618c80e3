/*
 * Edits the open day's workout grid and header and produces its outputs. Every edit goes through
 * change(), which needs both a day path and a profile. It then runs the edit inside
 * DayDiary::apply, drops empty rows, runs peresch6 and writes the workout file. The public methods
 * check rows and values against the current grid before calling change(), so an invalid request
 * never reaches the day. Output methods build forum text, share files, an export and a print table
 * from the grid.
 */
#include "features/workouts.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/clock.h"
#include "core/platform/machinestore.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/setaside.h"
#include "core/sharefiles.h"
#include "core/text.h"
#include "diary/daydiary.h"
#include "diary/dayfile.h"
#include "foods/mixer.h"
#include "training/program.h"
#include "training/programs.h"

#include <QFile>
#include <QFileInfo>

namespace kk {

namespace {

// Column indices as plain ints for cell(), setCell() and range checks.
constexpr int kExercise = static_cast<int>(DayWorkoutCol::Exercise);
constexpr int kFirstSet = static_cast<int>(DayWorkoutCol::FirstSet);
constexpr int kLastSet = static_cast<int>(DayWorkoutCol::LastSet);
constexpr int kTechnique = static_cast<int>(DayWorkoutCol::Technique);

// The text is trimmed and parsed, and an invalid time gives nullopt. A valid one comes back
// reformatted, so the header compares and stores one spelling.
std::optional<QString> checkedTime(const QString& text)
{
    const std::optional<QTime> t = parseTime(text.trimmed());
    if (!t || !t->isValid())
        return std::nullopt;
    return formatTime(*t);
}

} // namespace

std::optional<QString> writeWorkoutFile(const QString& path, const WorkoutHeader& header,
                                        const TextGrid& workout)
{
    // Only row 1 is checked; change() calls this after dropEmptyRows, so an empty row 1 means no
    // exercise is left.
    if (!hasExercise(workout, 1)) {
        // A file that cannot be read is left for the user, not removed.
        if (const QString refusal = refusalToReplace(path); !refusal.isEmpty())
            return refusal;
        // A file that does not exist counts as already deleted.
        if (QFileInfo::exists(path) && !QFile::remove(path))
            return QStringLiteral("не удалось удалить файл");
        return std::nullopt;
    }
    QString error;
    if (!writeTextFile(path, workoutFileLines(header, workout), &error))
        return error;
    return std::nullopt;
}

Workouts::Workouts(DayDiary& diary, Session& session, TrainingPrograms& programs, QObject* parent)
    : QObject(parent), m_diary(diary), m_session(session), m_programs(programs)
{
}

const TextGrid& Workouts::grid() const
{
    return m_diary.day().workout;
}

const WorkoutHeader& Workouts::header() const
{
    return m_diary.day().workoutHeader;
}

QDate Workouts::date() const
{
    return m_diary.date();
}

QString Workouts::filePath() const
{
    // Without an open day or with an invalid date the path is empty, and change() then edits
    // without writing a file.
    if (!dayOpen() || !date().isValid())
        return {};
    return workoutFilePath(m_session.profileFolder(), date());
}

bool Workouts::dayOpen() const
{
    return !m_session.dayPath.isEmpty() && !m_session.profile.isEmpty();
}

// `result` stays default-constructed unless the file write fails. When apply reports no change,
// for example because the edit returned false, the call is refused without words.
OpResult Workouts::change(const std::function<bool(TextGrid&, WorkoutHeader&)>& edit)
{
    if (!dayOpen())
        return OpResult::refused();
    OpResult result;
    const QString path = filePath();
    const bool changed = m_diary.apply([&](OpenDay& day, DiaryEnv&) {
        if (!edit(day.workout, day.workoutHeader))
            return false;
        // Rows are cleaned before peresch6 and the write, so the file never holds blank rows.
        dropEmptyRows(day.workout);
        peresch6(day.workout);
        if (path.isEmpty())
            return true;
        // A failed write keeps the change in the day; only the returned result carries the error
        // text.
        if (const auto error = writeWorkoutFile(path, day.workoutHeader, day.workout))
            result = OpResult::refused(writeFailureText(path, *error));
        return true;
    });
    if (!changed)
        return OpResult::refused();
    return result;
}

OpResult Workouts::addExercise(const QString& exercise)
{
    const QString ex = cellText(exercise).trimmed();
    if (ex.isEmpty())
        return OpResult::refused();
    return change([&](TextGrid& g, WorkoutHeader&) {
        // A blank row 1 is reused. With the header and one empty row, the exercise goes into row
        // 1; otherwise a new row is appended.
        if (hasExercise(g, 1) || g.rowCount() < 2)
            g.appendRow();
        g.set(g.rowCount() - 1, DayWorkoutCol::Exercise, ex);
        return true;
    });
}

OpResult Workouts::setSet(int row, int column, const QString& text)
{
    // Only columns kFirstSet to kLastSet hold sets.
    if (!hasExercise(grid(), row) || column < kFirstSet || column > kLastSet)
        return OpResult::refused();
    // The check runs on the raw text, and the trimmed text is stored.
    if (!isSetText(text))
        return OpResult::refused(QStringLiteral("Подход записывается как 12, 80x10 или 5 мин."));
    return change([&](TextGrid& g, WorkoutHeader&) {
        g.setCell(row, column, text.trimmed());
        return true;
    });
}

OpResult Workouts::setComment(int row, const QString& text)
{
    if (!hasExercise(grid(), row))
        return OpResult::refused();
    return change([&](TextGrid& g, WorkoutHeader&) {
        g.set(row, DayWorkoutCol::Comment, cellText(text).trimmed());
        return true;
    });
}

OpResult Workouts::setTechnique(int row, const QString& technique)
{
    // An empty technique clears the cell; any other name must be one of techniqueNames().
    if (!hasExercise(grid(), row) || (!technique.isEmpty() && !techniqueNames().contains(technique)))
        return OpResult::refused();
    return change([&](TextGrid& g, WorkoutHeader&) {
        g.set(row, DayWorkoutCol::Technique, technique);
        return true;
    });
}

OpResult Workouts::deleteRow(int row)
{
    // The question is asked only for a real row, and cancelling refuses without words.
    if (!hasExercise(grid(), row) ||
        !m_session.prompts.confirm(QStringLiteral("Удалить \"") + grid().cell(row, kExercise) +
                                   QStringLiteral("\"?")))
        return OpResult::refused();
    return change([&](TextGrid& g, WorkoutHeader&) {
        g.removeRow(row);
        return true;
    });
}

// Matches deleteRow() except for the question's wording.
OpResult Workouts::deleteRowFromMenu(int row)
{
    if (!hasExercise(grid(), row) ||
        !m_session.prompts.confirm(QStringLiteral("Удалить - ") + grid().cell(row, kExercise) +
                                   QLatin1Char('?')))
        return OpResult::refused();
    return change([&](TextGrid& g, WorkoutHeader&) {
        g.removeRow(row);
        return true;
    });
}

OpResult Workouts::moveRow(int from, int to)
{
    // Both rows must hold an exercise, and kk::moveRow's result decides whether the day changes.
    if (!hasExercise(grid(), from) || !hasExercise(grid(), to))
        return OpResult::refused();
    return change([&](TextGrid& g, WorkoutHeader&) { return kk::moveRow(g, from, to); });
}

QString Workouts::copyRow(int row) const
{
    // This passes kExerciseColumns, while cutRow() passes kTechnique, so the copied and cut texts
    // of one row can differ.
    return hasExercise(grid(), row) ? rowText(grid(), row, kExerciseColumns, true) : QString();
}

QString Workouts::copyAll() const
{
    QStringList lines;
    // Row 0 is the header; rows without an exercise are skipped, and the lines are joined with no
    // trailing newline.
    for (int r = 1; r < grid().rowCount(); ++r)
        if (hasExercise(grid(), r))
            lines.append(rowText(grid(), r, kExerciseColumns, true));
    return lines.join(QLatin1Char('\n'));
}

QString Workouts::cutRow(int row)
{
    if (!hasExercise(grid(), row))
        return {};
    // The text is taken before the row is removed.
    const QString text = rowText(grid(), row, kTechnique, true);
    change([&](TextGrid& g, WorkoutHeader&) {
        g.removeRow(row);
        return true;
    });
    return text;
}

int Workouts::paste(const QString& text, int row)
{
    int n = 0;
    // The edit reports a change only when at least one row was pasted. Without an open day,
    // change() refuses before the edit runs, so 0 is returned.
    change([&](TextGrid& g, WorkoutHeader&) {
        n = pasteRows(g, text, row);
        return n > 0;
    });
    return n;
}

OpResult Workouts::clearAll()
{
    if (!dayOpen() ||
        !m_session.prompts.confirm(QStringLiteral("Вы действительно хотите очистить текущую тренировку?")))
        return OpResult::refused();
    // After the grid is emptied, writeWorkoutFile finds no exercise in row 1 and deletes the file.
    return change([&](TextGrid& g, WorkoutHeader&) {
        clearExerciseGrid(g);
        return true;
    });
}

OpResult Workouts::setStart(const QString& time)
{
    // Both times are checked before change(); an unchanged value returns false, so nothing is
    // written.
    const auto t = checkedTime(time);
    if (!t)
        return OpResult::refused(QStringLiteral("Время указывается как чч:мм."));
    return change([&](TextGrid&, WorkoutHeader& h) {
        if (h.start == *t)
            return false;
        h.start = *t;
        return true;
    });
}

OpResult Workouts::setEnd(const QString& time)
{
    const auto t = checkedTime(time);
    if (!t)
        return OpResult::refused(QStringLiteral("Время указывается как чч:мм."));
    return change([&](TextGrid&, WorkoutHeader& h) {
        if (h.end == *t)
            return false;
        h.end = *t;
        return true;
    });
}

OpResult Workouts::stampTime(bool end)
{
    const QString now = formatTime(m_session.clock.now().time());
    const QString shown = end ? header().end : header().start;
    // This toggles: when the clock reads 14:05 and the field already shows 14:05, it becomes
    // "00:00"; otherwise the field gets 14:05.
    const QString value = shown == now ? QStringLiteral("00:00") : now;
    return end ? setEnd(value) : setStart(value);
}

OpResult Workouts::setMood(const QString& mood)
{
    // The mood is stored as QString::number of the parsed value, so " 07" is kept as "7".
    const std::optional<int> m = parseInt(mood.trimmed());
    if (!m || *m < 1 || *m > 10)
        return OpResult::refused(QStringLiteral("Настроение оценивается от 1 до 10."));
    return change([&](TextGrid&, WorkoutHeader& h) {
        if (h.mood == QString::number(*m))
            return false;
        h.mood = QString::number(*m);
        return true;
    });
}

OpResult Workouts::setNotes(const QString& notes)
{
    return change([&](TextGrid&, WorkoutHeader& h) {
        if (h.notes == notes)
            return false;
        h.notes = notes;
        return true;
    });
}

OpResult Workouts::setProgramName(const QString& name)
{
    // The name is only cleaned and trimmed, with no check against the known programs.
    const QString n = cellText(name).trimmed();
    return change([&](TextGrid&, WorkoutHeader& h) {
        if (h.program == n)
            return false;
        h.program = n;
        return true;
    });
}

OpResult Workouts::loadProgram(const QString& name)
{
    const QString n = name.trimmed();
    if (n.isEmpty() || !m_programs.names().contains(n))
        return OpResult::refused(QStringLiteral("Сперва выберите программу тренировок"));
    // The program's kind and rows are fetched before the day is touched.
    const bool builtin = m_programs.isBuiltin(n);
    const TextGrid rows = m_programs.rowsOf(n);
    return change([&](TextGrid& g, WorkoutHeader& h) {
        // A built-in program keeps only the header, while a user program is appended after the
        // rows that hold something.
        if (builtin)
            g.truncate(1);
        else
            dropEmptyRows(g);
        // A lone blank row is removed so that the program's rows start at row 1.
        if (g.rowCount() == 2 && !hasExercise(g, 1))
            g.truncate(1);
        for (int r = 1; r < rows.rowCount(); ++r)
            if (hasExercise(rows, r)) {
                QStringList row = rows.row(r);
                // Rows of a built-in program are added with their technique cleared.
                if (builtin)
                    row[kTechnique].clear();
                g.appendRow(row);
            }
        h.program = n;
        return true;
    });
}

bool Workouts::openDate(const QDate& date, const WeekdayNormsFn& plan)
{
    return m_diary.openDate(date, plan);
}

OpResult Workouts::forumText(QString& text) const
{
    if (!hasExercise(grid(), 1))
        return OpResult::refused(QStringLiteral("Список упражнений пуст!"));
    // Like writeShareFiles(), this refuses when row 1 holds no exercise.
    text = kk::forumText(grid(), true, m_session.settings.noExerciseComments, siteAddress(m_session.store));
    return OpResult::done();
}

OpResult Workouts::writeShareFiles() const
{
    if (!hasExercise(grid(), 1))
        return OpResult::refused(QStringLiteral("Список упражнений пуст!"));
    const QString htm = sharePagePath(m_session.dataFolder);
    const QString csv = shareTablePath(m_session.dataFolder);
    QString error;
    const QString table = shareTable(grid(), formatDate(date()), m_session.settings.noExerciseComments);
    // The page is written first; if it fails, the CSV is not attempted.
    if (!writeTextFile(htm, shareFileLines(table), &error, {false, true}))
        return OpResult::refused(writeFailureText(htm, error));
    if (!writeExport(csv, workoutExportLines(grid()), m_session.settings.csvEncoding == 1, &error))
        return OpResult::refused(writeFailureText(csv, error));
    return OpResult::done();
}

OpResult Workouts::exportTo(const QString& path) const
{
    QString error;
    // Unlike writeShareFiles(), the export runs even for an empty grid.
    if (!writeExport(path, workoutExportLines(grid()), m_session.settings.csvEncoding == 1, &error))
        return OpResult::refused(writeFailureText(path, error));
    return OpResult::done();
}

OpResult Workouts::importFrom(const QString& path)
{
    bool ok = false;
    // The file is read with the session's fallback code page; a failed read leaves the grid
    // untouched.
    const QStringList lines = TryToLoadFile(path, fallbackCodepage(m_session), &ok);
    if (!ok)
        return OpResult::refused(QStringLiteral("Не удалось прочитать файл \"") + path +
                                 QStringLiteral("\"."));
    return change([&](TextGrid& g, WorkoutHeader&) {
        // change() then drops the empty rows the import left.
        importRows(lines, g);
        return true;
    });
}

PrintTable Workouts::printTable() const
{
    return exercisePrintTable(grid(), QStringLiteral("Тренировка ") + formatDate(date()),
                              m_session.settings.noExerciseComments,
                              {60, 231, 71, 57, 65, 65, 57, 61, 24, 123, 160});
}

} // namespace kk
