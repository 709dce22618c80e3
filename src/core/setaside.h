#pragma once

#include "core/files.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace kk {

class Prompts;

// Why a stored file cannot be read, or empty when it can. A file cannot be read when it
// exists but cannot be opened or read in full (no permission, I/O error, a folder in its
// place, over the size limit), when it holds a NUL byte (no text the program writes has
// one, while binary junk and the zero-filled blocks a crash can leave do), or when it starts
// with the UTF-8 byte-order mark but is not UTF-8 (a damaged file of the program).
QString unreadableReason(const QString& path, QByteArray* bytes = nullptr);

// "<path>.unreadable-yyyyMMdd-hhmmss", with "-2", "-3" ... when that name is taken.
QString setAsideName(const QString& path, const QDateTime& when);

// Moves the file out of the reader's way and tells the user through `prompts` (when
// given). Returns the new path, empty when it could not be moved: the file then stays
// where it is, and writeTextFile refuses to write over it until the user has moved it.
QString setAside(const QString& path, const QString& reason, Prompts* prompts, const QDateTime& when);

// Where the readers of profile files report a file they set aside.
struct SetAsideTo {
    Prompts* prompts = nullptr;
    QDateTime when = QDateTime::currentDateTime();
};

// Reason a reader would lose the content of these (not all blank) lines, or empty.
using LinesCheck = std::function<QString(const QStringList& lines)>;

// Reads a stored text file like TryToLoadFile. A file that cannot be read, or whose lines
// `check` refuses, is set aside and gives no lines, so that the next save starts a new file
// instead of writing over it. `found`: the file exists and was read. `held`: it cannot be
// read and could not be moved either (the user was told); nothing may be written in its place.
QStringList loadOrSetAside(const QString& path, FallbackCodepage fallback, const SetAsideTo& to,
                           const LinesCheck& check = {}, bool* found = nullptr, bool* held = nullptr);

// A reader took `dropped` (> 0) lines of the file `path` as unreadable, and the file's next
// save will be written without them. Before that happens the whole file is copied beside it
// ("<path>.unreadable-yyyyMMdd-hhmmss") and the user is told which file and how many lines.
// Once per content: when a copy beside it already holds the same bytes, nothing is done.
// Returns false when the copy could not be written (the user is told to copy the file).
bool keepDroppedLines(const QString& path, int dropped, const SetAsideTo& to);

// The lines that hold more than blanks.
int contentLines(const QStringList& lines);

// "settings.ini" with too few lines for the reader: it would take none of them.
QString unplacedSettingsLines(const QStringList& lines);

} // namespace kk
