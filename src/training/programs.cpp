/*
 * Keeps the open profile's training programs and shows one of them in an exercise grid.
 * listPrograms merges the user's CSV files with the built-in ones, user names first. load restores
 * the name remembered in the machine store under store::Tren, and select reads that program's rows
 * through rowsOf. Most editing methods check their row with hasExercise, change m_grid and end in
 * finish, which renumbers the rows, lists a new name, writes the user file through save and emits
 * changed. The outputs (forum text, share files, export, print) read the grid as it stands.
 */
#include "training/programs.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/nameorder.h"
#include "core/platform/clock.h"
#include "core/platform/machinestore.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/setaside.h"
#include "core/sharefiles.h"
#include "training/program.h"
#include "training/workout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kk {

namespace {

// Grid columns as plain ints, for the range check in setSet and the cell reads of the delete
// questions.
constexpr int kFirstSet = static_cast<int>(DayWorkoutCol::FirstSet);
constexpr int kLastSet = static_cast<int>(DayWorkoutCol::LastSet);
constexpr int kExercise = static_cast<int>(DayWorkoutCol::Exercise);

// Base names of a folder's readable .csv files, keeping only names programNameError accepts. The
// order comes from nameCollator, not from the directory (NoSort). A missing folder gives an empty
// list.
QStringList csvNames(const QString& folder)
{
    QStringList names;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.csv")}, QDir::Files | QDir::Readable, QDir::NoSort);
    for (const QFileInfo& f : files)
        if (programNameError(f.completeBaseName()).isEmpty())
            names.append(f.completeBaseName());
    const QCollator collator = nameCollator();
    std::sort(names.begin(), names.end(),
              [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}

// The refusal shared by forumText, writeShareFiles and exportTo when row 1 holds no exercise.
OpResult emptyListRefusal()
{
    return OpResult::refused(QStringLiteral("Список упражнений пуст!"));
}

} // namespace

// The grid starts empty; nothing is listed until load.
TrainingPrograms::TrainingPrograms(Session& session, QObject* parent)
    : QObject(parent), m_session(session), m_grid(makeExerciseGrid())
{
}

// Plain concatenation, so profileFolder must end in a separator for this to name a subfolder.
QString TrainingPrograms::userFolder(const QString& profileFolder)
{
    return profileFolder + QStringLiteral("training2/");
}

QString TrainingPrograms::builtinFolder() const
{
    return m_session.programFolder + QStringLiteral("data/training2/");
}

QString TrainingPrograms::userPath(const QString& name) const
{
    return userFolder(m_session.profileFolder()) + name + QStringLiteral(".csv");
}

// With no profile open, only built-in programs are listed. m_names has the user names in collator
// order, then each built-in name not taken by a user file. For example, user {A, C} and built-in
// {B, C} give A, C, B.
void TrainingPrograms::listPrograms()
{
    m_user = m_session.profile.isEmpty() ? QStringList() : csvNames(userFolder(m_session.profileFolder()));
    m_builtin = csvNames(builtinFolder());
    m_names = m_user;
    for (const QString& b : m_builtin)
        if (!m_names.contains(b))
            m_names.append(b);
}

// The remembered name is used only while it is still listed; otherwise the first name is used, or
// none on an empty list. With no name the grid stays cleared and changed is emitted here, because
// select is not reached to emit it.
void TrainingPrograms::load()
{
    listPrograms();
    QString last = m_session.store.text(QLatin1String(store::Tren));
    if (!m_names.contains(last))
        last = m_names.value(0);
    m_current.clear();
    clearExerciseGrid(m_grid);
    if (!last.isEmpty())
        select(last);
    else
        Q_EMIT changed();
}

// Empties the lists and the grid without emitting changed and without touching the stored name.
void TrainingPrograms::close()
{
    m_names.clear();
    m_user.clear();
    m_builtin.clear();
    m_current.clear();
    clearExerciseGrid(m_grid);
}

bool TrainingPrograms::isUserProgram(const QString& name) const
{
    return m_user.contains(name);
}

// A name with both files counts as a user program, because the user file hides the built-in one.
bool TrainingPrograms::isBuiltin(const QString& name) const
{
    return !m_user.contains(name) && m_builtin.contains(name);
}

TextGrid TrainingPrograms::rowsOf(const QString& name) const
{
    TextGrid g = makeExerciseGrid();
    // An invalid name returns the empty grid before any path is built from it.
    if (!programNameError(name).isEmpty())
        return g;
    // A user file that exists on disk but is not yet listed is still preferred over the built-in
    // one.
    const bool user = m_user.contains(name) || QFileInfo::exists(userPath(name));
    const QString path = user ? userPath(name) : builtinFolder() + name + QStringLiteral(".csv");
    bool found = false;
    // User files go through loadOrSetAside with the prompts and the current time. Built-in files
    // are only read.
    const QStringList lines = user ? loadOrSetAside(path, fallbackCodepage(m_session),
                                                    {&m_session.prompts, m_session.clock.now()}, {}, &found)
                                   : TryToLoadFile(path, fallbackCodepage(m_session), &found);
    // A missing file leaves the empty grid, which peresch6 still numbers. Lines of a user file
    // that readProgramLines leaves over are kept aside by keepDroppedLines.
    if (found) {
        const int left = readProgramLines(lines, g, !user);
        if (user)
            keepDroppedLines(path, left, {&m_session.prompts, m_session.clock.now()});
    }
    peresch6(g);
    return g;
}

void TrainingPrograms::select(const QString& name)
{
    // The name is trimmed. Only a listed, non-empty name is stored, so a typed new name is shown
    // but is not restored by the next load.
    m_current = name.trimmed();
    m_grid = rowsOf(m_current);
    if (!m_current.isEmpty() && m_names.contains(m_current))
        m_session.store.setValue(QLatin1String(store::Tren), m_current);
    Q_EMIT changed();
}

void TrainingPrograms::newProgram()
{
    // No file is touched, and save does nothing while m_current is empty.
    m_current.clear();
    clearExerciseGrid(m_grid);
    Q_EMIT changed();
}

OpResult TrainingPrograms::save()
{
    // With no name or no open profile there is nowhere to write, and this counts as done, not
    // refused.
    if (m_current.isEmpty() || m_session.profile.isEmpty())
        return OpResult::done();
    // A built-in program stays read-only until it has changes of its own: it is then saved
    // as the user's program of the same name, which hides it.
    QString error;
    if (!writeProgramFile(userPath(m_current), m_grid, &error))
        return OpResult::refused(writeFailureText(userPath(m_current), error));
    // The first save of a name adds it to m_user and relists. A new name then appears, and a
    // built-in program of that name is hidden.
    if (!m_user.contains(m_current)) {
        m_user.append(m_current);
        listPrograms();
    }
    return OpResult::done();
}

OpResult TrainingPrograms::finish()
{
    // diaryNames is a throwaway copy: peresch5 appends a new name to both lists, and only m_names
    // is kept. The name is stored and changed is emitted even when the write is refused; the save
    // result is returned.
    QStringList diaryNames = m_names;
    peresch5(m_grid, m_current, m_names, diaryNames);
    const OpResult r = save();
    if (!m_current.isEmpty())
        m_session.store.setValue(QLatin1String(store::Tren), m_current);
    Q_EMIT changed();
    return r;
}

OpResult TrainingPrograms::addExercise(const QString& name, const QString& exercise)
{
    const QString program = name.trimmed();
    if (const QString error = programNameError(program); !error.isEmpty())
        return OpResult::refused(error);
    const QString ex = cellText(exercise).trimmed();
    if (ex.isEmpty())
        return OpResult::refused();
    m_current = program;
    // Exercise rows start at 1. A row is appended when row 1 already holds an exercise or only row
    // 0 exists; otherwise the empty row 1 is filled. For example, a cleared two-row grid gets its
    // first exercise in row 1.
    if (hasExercise(m_grid, 1) || m_grid.rowCount() < 2)
        m_grid.appendRow();
    m_grid.set(m_grid.rowCount() - 1, DayWorkoutCol::Exercise, ex);
    dropEmptyRows(m_grid);
    return finish();
}

OpResult TrainingPrograms::setSet(int row, int column, const QString& text)
{
    // Only columns 2 to 7 of a row that holds an exercise take a set. isSetText decides the
    // accepted forms, and the text is stored trimmed.
    if (!hasExercise(m_grid, row) || column < kFirstSet || column > kLastSet)
        return OpResult::refused();
    if (!isSetText(text))
        return OpResult::refused(QStringLiteral("Подход записывается как 12, 80x10 или 5 мин."));
    m_grid.setCell(row, column, text.trimmed());
    return finish();
}

OpResult TrainingPrograms::setComment(int row, const QString& text)
{
    if (!hasExercise(m_grid, row))
        return OpResult::refused();
    m_grid.set(row, DayWorkoutCol::Comment, cellText(text).trimmed());
    return finish();
}

OpResult TrainingPrograms::setTechnique(int row, const QString& technique)
{
    // An empty technique clears the cell; any other value must match a techniqueNames entry
    // exactly.
    if (!hasExercise(m_grid, row) || (!technique.isEmpty() && !techniqueNames().contains(technique)))
        return OpResult::refused();
    m_grid.set(row, DayWorkoutCol::Technique, technique);
    return finish();
}

OpResult TrainingPrograms::deleteRow(int row)
{
    if (!hasExercise(m_grid, row))
        return OpResult::refused();
    // Declining the question refuses the call and leaves the grid unchanged.
    if (!m_session.prompts.confirm(QStringLiteral("Удалить \"") + m_grid.cell(row, kExercise) +
                                   QStringLiteral("\"?")))
        return OpResult::refused();
    m_grid.removeRow(row);
    dropEmptyRows(m_grid);
    return finish();
}

OpResult TrainingPrograms::deleteRowFromMenu(int row)
{
    if (!hasExercise(m_grid, row))
        return OpResult::refused();
    if (!m_session.prompts.confirm(QStringLiteral("Удалить - ") + m_grid.cell(row, kExercise) +
                                   QLatin1Char('?')))
        return OpResult::refused();
    m_grid.removeRow(row);
    dropEmptyRows(m_grid);
    return finish();
}

OpResult TrainingPrograms::moveRow(int from, int to)
{
    // Both ends must hold exercises, so a row cannot be dragged onto an empty row; kk::moveRow may
    // still refuse.
    if (!hasExercise(m_grid, from) || !hasExercise(m_grid, to) || !kk::moveRow(m_grid, from, to))
        return OpResult::refused();
    return finish();
}

QString TrainingPrograms::copyRow(int row) const
{
    // A row without an exercise gives an empty string.
    return hasExercise(m_grid, row) ? rowText(m_grid, row, kExerciseColumns, false) : QString();
}

QString TrainingPrograms::copyAll() const
{
    QStringList lines;
    // One line per exercise row, joined by newlines; an empty program gives an empty string.
    for (int r = 1; r < m_grid.rowCount(); ++r)
        if (hasExercise(m_grid, r))
            lines.append(rowText(m_grid, r, kExerciseColumns, true));
    return lines.join(QLatin1Char('\n'));
}

QString TrainingPrograms::cutRow(int row)
{
    if (!hasExercise(m_grid, row))
        return {};
    // The last column is left out (kExerciseColumns - 1). The text is returned even if finish
    // cannot write the file.
    const QString text = rowText(m_grid, row, kExerciseColumns - 1, true);
    m_grid.removeRow(row);
    dropEmptyRows(m_grid);
    finish();
    return text;
}

int TrainingPrograms::paste(const QString& text, int row)
{
    const int n = pasteRows(m_grid, text, row);
    // When no row was inserted, nothing is saved or announced; the caller learns this from the
    // returned count.
    if (n > 0) {
        dropEmptyRows(m_grid);
        finish();
    }
    return n;
}

OpResult TrainingPrograms::clearAll()
{
    if (!m_session.prompts.confirm(
            QStringLiteral("Вы уверены что хотите удалить всё из текущего тренировочного плана?")))
        return OpResult::refused();
    clearExerciseGrid(m_grid);
    return finish();
}

OpResult TrainingPrograms::rename(const QString& newName)
{
    // The name is cleaned first, so a name that equals the current one after cleaning is refused
    // without a message.
    const QString name = cleanProgramName(newName);
    if (m_current.isEmpty() || name == m_current)
        return OpResult::refused();
    if (const QString error = programNameError(name); !error.isEmpty())
        return OpResult::refused(error);
    // Only a user program of the new name blocks the rename; a built-in one is simply hidden by
    // the new file.
    if (m_user.contains(name))
        return OpResult::refused(QStringLiteral("Программа \"") + name + QStringLiteral("\" уже есть."));
    const QString old = m_current;
    m_current = name;
    const OpResult saved = save();
    // A refused save restores the old name, and no file is removed.
    if (!saved) {
        m_current = old;
        return saved;
    }
    // The old file goes only once the new one is written.
    if (m_user.contains(old)) {
        QFile::remove(userPath(old));
        m_user.removeAll(old);
    }
    listPrograms();
    m_session.store.setValue(QLatin1String(store::Tren), m_current);
    Q_EMIT changed();
    return OpResult::done();
}

OpResult TrainingPrograms::deleteProgram()
{
    if (m_current.isEmpty())
        return OpResult::refused();
    if (!m_session.prompts.confirm(QStringLiteral("Удалить выбранный тренировочный план?")))
        return OpResult::refused();
    const QString path = userPath(m_current);
    // Only the user file is removed. For a built-in program there is none, so only the selection
    // is cleared, and a built-in hidden by the deleted file shows again after listPrograms.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return OpResult::refused(writeFailureText(path, QStringLiteral("не удалось удалить файл")));
    m_current.clear();
    clearExerciseGrid(m_grid);
    listPrograms();
    Q_EMIT changed();
    return OpResult::done();
}

bool TrainingPrograms::emptyList() const
{
    // The same row-1 test addExercise uses to decide whether to reuse row 1.
    return !hasExercise(m_grid, 1);
}

OpResult TrainingPrograms::forumText(QString& text) const
{
    // text is written only on success; on an empty list it keeps its old value.
    if (emptyList())
        return emptyListRefusal();
    text = kk::forumText(m_grid, false, m_session.settings.noExerciseComments, siteAddress(m_session.store));
    return OpResult::done();
}

OpResult TrainingPrograms::writeShareFiles() const
{
    if (emptyList())
        return emptyListRefusal();
    const QString htm = sharePagePath(m_session.dataFolder);
    const QString csv = shareTablePath(m_session.dataFolder);
    QString error;
    // The page is written before the table, and a failed page stops before the table. The user
    // file is not saved here.
    if (!writeTextFile(htm,
                       shareFileLines(shareTable(m_grid, QString(), m_session.settings.noExerciseComments)),
                       &error, {false, true}))
        return OpResult::refused(writeFailureText(htm, error));
    if (!writeTextFile(csv, programFileLines(m_grid), &error))
        return OpResult::refused(writeFailureText(csv, error));
    return OpResult::done();
}

OpResult TrainingPrograms::exportTo(const QString& path)
{
    if (emptyList())
        return emptyListRefusal();
    // Saving first keeps the user file and the export alike, and a refused save stops the export.
    // With no profile, save counts as done and only the export is written.
    if (const OpResult r = save(); !r)
        return r;
    QString error;
    if (!writeProgramFile(path, m_grid, &error))
        return OpResult::refused(writeFailureText(path, error));
    return OpResult::done();
}

OpResult TrainingPrograms::importFrom(const QString& path)
{
    bool ok = false;
    const QStringList lines = TryToLoadFile(path, fallbackCodepage(m_session), &ok);
    // An unreadable file leaves the grid untouched. Otherwise importRows fills the grid and finish
    // saves it under the shown name.
    if (!ok)
        return OpResult::refused(QStringLiteral("Не удалось прочитать файл \"") + path +
                                 QStringLiteral("\"."));
    importRows(lines, m_grid);
    return finish();
}

PrintTable TrainingPrograms::printTable() const
{
    // Prints under the shown name, passing the setting that leaves out exercise comments.
    return exercisePrintTable(m_grid, m_current, m_session.settings.noExerciseComments,
                              {60, 262, 80, 69, 71, 69, 69, 65, 25, 159, 174});
}

} // namespace kk
