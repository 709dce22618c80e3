#pragma once

#include "core/files.h"
#include "core/setaside.h"
#include "diary/openday.h"
#include "diary/totalstypes.h"

#include <QString>
#include <QTime>

namespace kk {

struct Session;

enum class DaySaveStatus {
    Saved,
    NoDay,               // no day-file path: nothing to save
    EmptyDate,           // the date field was empty: nothing written, show today
    ProfileFolderFailed, // `message` must be shown, then the main window closes
    WriteFailed,
};

struct DaySaveResult {
    DaySaveStatus status = DaySaveStatus::Saved;
    QString message;
    QString failedPath;
    QString error;
    bool ok() const
    {
        return status != DaySaveStatus::ProfileFolderFailed && status != DaySaveStatus::WriteFailed;
    }
};

// Writes the day file `path` and the day's readings file "med/<date>.txt" beside it
// (deleted when the day has no readings), and appends an undo snapshot.
DaySaveResult savedata(OpenDay& day, const QString& path, const QString& dataFolder, const QString& profile);

struct DayLoadInput {
    FallbackCodepage fallback = FallbackCodepage::Windows1251;
    TotalsOptions options;
    DayNorms norms;
    QTime now;        // the workout's start and end after the reset
    SetAsideTo aside; // where a day file that cannot be read is reported
};

struct DayLoadResult {
    bool fileFound = false;
    QString commentHint; // hint of the comment button "К"
};

// Replaces the open day by the day file `path` (which may not exist), its readings file
// and its workout file, then recalculates the diary, the burned total, the readings
// groups and the workout numbers, and resets the undo history. The caller recalculates
// the Profile tab first and afterwards runs the activity labels, the reminder and
// training-plan numbering and the day rating.
DayLoadResult loaddata(OpenDay& day, const QString& path, const DayLoadInput& in);

// The lines of a day file the day's next save would not write, counted as loaddata counts
// them before it keeps the file beside the day: food lines the recalculation finds no entry
// in, section lines no reader takes, lines after "6%%", and the readings of the day file's
// section when the day has a readings file (`readingsFileFound`). Reads nothing from disk.
int dayFileLinesLeftOut(const QStringList& lines, bool readingsFileFound);

// The sum of the burned kcal of the activity rows.
double burnedTotal(const TextGrid& activities);

QString dayCommentHint(const QString& comment);

// Writes the session's current day; failures are shown through the session's prompts.
DaySaveResult saveOpenDay(Session& session, OpenDay& day);

} // namespace kk
