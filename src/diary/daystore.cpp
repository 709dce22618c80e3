/*
 * Loads and saves the open day across three files: the day file, and the readings and workout
 * files of the same name in the "med" and "training2" folders beside it. loaddata resets the day,
 * reads each file through loadOrSetAside, recalculates, and counts the lines the next save would
 * not write back, so the file is kept aside before that save. savedata creates the folders,
 * refuses dateless paths, pushes the grid onto the undo history, and writes the day file and then
 * the readings file. saveOpenDay runs savedata for the session and shows its failures.
 */
#include "diary/daystore.h"

#include "core/datafolder.h"
#include "core/platform/machinestore.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/setaside.h"
#include "core/text.h"
#include "diary/dayfile.h"
#include "diary/daygrids.h"
#include "diary/diarycolumns.h"
#include "diary/recalculation.h"
#include "health/readings.h"
#include "training/workout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kk {

namespace {

// "<folder>/<date>.txt" with folder "med" gives "<folder>/med/<date>.txt".
QString siblingFile(const QString& dayPath, const QString& folder)
{
    const QFileInfo info(dayPath);
    return info.path() + QLatin1Char('/') + folder + QLatin1Char('/') + info.fileName();
}

// A cell holding a single space becomes empty; the mark column is left as it is.
void clearBlankCells(TextGrid& sg)
{
    for (int r = 1; r < sg.rowCount(); ++r)
        for (int c = 0; c < sg.columnCount(); ++c)
            if (c != colIndex(DiaryCol::Mark) && sg.cell(r, c) == QLatin1String(" "))
                sg.setCell(r, c, QString());
}

DaySaveResult writeReadings(const TextGrid& readings, const QString& path)
{
    DaySaveResult result;
    // No time in the first readings row means the day has no readings: the readings file is
    // removed rather than written, and the result stays successful when there is nothing to
    // remove.
    if (readings.at(1, DayReadingCol::Time).isEmpty()) {
        // A readings file that could not be read (nor set aside) is not removed either.
        if (const QString refusal = refusalToReplace(path); !refusal.isEmpty())
            result = {DaySaveStatus::WriteFailed, QString(), path, refusal};
        else if (QFileInfo::exists(path) && !QFile::remove(path))
            result = {DaySaveStatus::WriteFailed, QString(), path, QStringLiteral("не удалось удалить файл")};
        return result;
    }
    if (!writeTextFile(path, readingsFileLines(readings), &result.error)) {
        result.status = DaySaveStatus::WriteFailed;
        result.failedPath = path;
    }
    return result;
}

} // namespace

DaySaveResult savedata(OpenDay& day, const QString& path, const QString& dataFolder, const QString& profile)
{
    DaySaveResult result;
    // The result of this mkpath is not checked; the folder of the day file itself decides the
    // folder failure.
    QDir().mkpath(dataFolder);
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        result.status = DaySaveStatus::ProfileFolderFailed;
        result.message = QStringLiteral("Не могу создать папку для профиля \"") + dataFolder + profile +
                         QStringLiteral("\"\n попробуйте установить программу в другую папку.");
        return result;
    }
    // A path with this date text or a file named only ".txt" reports EmptyDate and nothing is
    // written.
    if (path.contains(QLatin1String("30.12.1899")) || QFileInfo(path).fileName() == QLatin1String(".txt")) {
        result.status = DaySaveStatus::EmptyDate;
        return result;
    }
    // Blank cells are cleared before the undo snapshot, so undo holds the grid as it is written;
    // the snapshot is taken even when the write then fails.
    clearBlankCells(day.sg);
    day.undo.append(day.sg);
    if (!writeTextFile(path, dayFileLines(day), &result.error)) {
        result.status = DaySaveStatus::WriteFailed;
        result.failedPath = path;
    }
    const DaySaveResult readings = writeReadings(day.readings, siblingFile(path, QStringLiteral("med")));
    // A day-file failure is returned before any readings failure.
    return result.ok() ? readings : result;
}

double burnedTotal(const TextGrid& activities)
{
    double sum = 0;
    for (int r = 1; r < activities.rowCount(); ++r)
        if (!activities.at(r, DayActivityCol::Name).isEmpty())
            sum += toNumber(activities.at(r, DayActivityCol::Kcal), 0);
    return sum;
}

QString dayCommentHint(const QString& comment)
{
    return comment.isEmpty()
               ? QStringLiteral("Нажмите чтобы ввести комментарий к дню (отображается в статистике)")
               : comment;
}

DayLoadResult loaddata(OpenDay& day, const QString& path, const DayLoadInput& in)
{
    DayLoadResult result;
    day.reset(in.now);
    // The date comes from the file's base name when it parses; otherwise the date set by reset
    // stays.
    if (const auto date = parseDate(QFileInfo(path).completeBaseName()))
        day.date = *date;
    // A file that cannot be read is set aside and reported: the day's next save would
    // otherwise write over it.
    bool found = false;
    int foodLines = 0, afterSections = 0, inSections = 0;
    const QStringList dayLines = loadOrSetAside(path, in.fallback, in.aside, {}, &found);
    if (found) {
        result.fileFound = true;
        foodLines = readDayFileLines(dayLines, day, &inSections);
        afterSections = linesAfterTheSections(dayLines);
    }
    const QString readingsPath = siblingFile(path, QStringLiteral("med"));
    const QStringList readings = loadOrSetAside(readingsPath, in.fallback, in.aside, {}, &found);
    if (found) {
        // The readings file replaces those an older day file kept in its section; the day's
        // save no longer writes them.
        for (int r = 1; r < day.readings.rowCount(); ++r)
            inSections += !day.readings.at(r, DayReadingCol::Time).isEmpty();
        keepDroppedLines(readingsPath, readReadingsLines(readings, day.readings), in.aside);
    }
    const QString workoutPath = siblingFile(path, QStringLiteral("training2"));
    const QStringList workout = loadOrSetAside(workoutPath, in.fallback, in.aside, {}, &found);
    if (found)
        keepDroppedLines(workoutPath, readWorkoutLines(workout, day.workoutHeader, day.workout), in.aside);
    result.commentHint = dayCommentHint(day.comment);
    day.burned = burnedTotal(day.activities);
    // burned is summed first because the recalculation takes it.
    day.summary = peresch1(day.sg, in.options, in.norms, day.burned, day.waterMl);
    // Food lines the recalculation found no entry in and section lines no reader takes are
    // not saved again: the file is kept whole beside the day first.
    keepDroppedLines(path, foodLines - entryCount(day.sg) + inSections + afterSections, in.aside);
    peresch3(day.readings);
    peresch6(day.workout);
    // The undo history restarts from the grid as loaded and recalculated.
    day.undo.reset(day.sg);
    return result;
}

int dayFileLinesLeftOut(const QStringList& lines, bool readingsFileFound)
{
    // The same count as loaddata, taken from lines alone; a default day, options and norms are
    // enough because only the entry count after recalculation is used.
    OpenDay day;
    day.reset(QTime(0, 0));
    int inSections = 0;
    const int foodLines = readDayFileLines(lines, day, &inSections);
    if (readingsFileFound)
        for (int r = 1; r < day.readings.rowCount(); ++r)
            inSections += !day.readings.at(r, DayReadingCol::Time).isEmpty();
    day.burned = burnedTotal(day.activities);
    // The summary is discarded; the call runs so that entryCount sees the grid as the
    // recalculation leaves it.
    peresch1(day.sg, TotalsOptions(), DayNorms(), day.burned, day.waterMl);
    return foodLines - entryCount(day.sg) + inSections + linesAfterTheSections(lines);
}

DaySaveResult saveOpenDay(Session& session, OpenDay& day)
{
    // Without a day file nothing is written and nothing is shown.
    if (session.dayPath.isEmpty())
        return {DaySaveStatus::NoDay, {}, {}, {}};
    const DaySaveResult r = savedata(day, session.dayPath, session.dataFolder, session.profile);
    // A folder failure shows its message, a write failure goes through reportWriteFailure, and an
    // EmptyDate result is returned without a message.
    if (r.status == DaySaveStatus::ProfileFolderFailed)
        session.prompts.error(r.message);
    else if (r.status == DaySaveStatus::WriteFailed)
        reportWriteFailure(session.prompts, r.failedPath, r.error);
    return r;
}

} // namespace kk
