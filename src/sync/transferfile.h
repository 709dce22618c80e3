#pragma once

#include "core/files.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kk {

// The profile transfer file: a header line "[DATE=<date>. Профиль: <name>]", then one
// section per file, each a marker line and the file's lines.
enum class TransferKind {
    ProfileFile, // "[FILE=": a "*.txt" or "*.ini" file of the profile folder
    WorkoutText, // "[TRN2TXT=": "training2/*.txt"
    ProgramCsv,  // "[TRN2CSV=": "training2/*.csv"
    TemplateCsv, // "[TEMPCSV=": "template/*.csv" of the templates folder
    DataFile,    // "[DATA=": "userbase.csv" or "userex2.csv" of the data folder
};

struct TransferSection {
    TransferKind kind = TransferKind::ProfileFile;
    QString name;
    QStringList lines;
};

struct TransferFile {
    QString header;  // the text between "[DATE=" and the closing "]"
    QString profile; // the profile name of the header
    QList<TransferSection> sections;
};

// What the writer packs.
struct TransferSources {
    QString profileName;
    QDate today;
    QString profileFolder;   // trailing "/"
    QString templatesFolder; // meal templates, trailing "/"
    QString dataFolder;      // trailing "/"
    FallbackCodepage fallback = FallbackCodepage::Windows1251;
};

QString transferMarker(TransferKind kind, const QString& name);

// Data lines that would read as a marker ("[" and a marker keyword at the start) are
// written with one more "[" in front; the reader takes it off again.
QString escapeTransferLine(const QString& line);
QString unescapeTransferLine(const QString& line);

// A day's readings live in "med/<date>.txt"; in the transfer file they travel in the day
// file's readings section ("4%%" to "5%%"), where older day files kept them.
// The day lines with the readings put into an empty readings section (unchanged when the
// section is missing or already holds lines).
QStringList withDayReadings(const QStringList& dayLines, const QStringList& readings);
// Takes the lines of the readings section out of the day lines and returns them.
QStringList takeDayReadings(QStringList& dayLines);
// The date of a day file name ("dd.mm.yyyy.txt"), or an invalid date.
QDate dayFileNameDate(const QString& fileName);

// The lines of the transfer file of a profile.
QStringList transferFileLines(const TransferSources& sources);

// Reads the lines of a transfer file. False when the first line is no header naming a
// profile.
bool parseTransferFile(const QStringList& lines, TransferFile& file);

// Why a section may not be written (its name could leave its folder, is not a file the
// writer packs, or the file it names is not of its kind); empty when it may.
QString transferSectionProblem(const TransferSection& section);

// Where a section is written: the profile folder `profileFolder`, its "training2/", the
// templates folder's "template/" or the data folder.
QString transferDestination(const TransferSection& section, const QString& profileFolder,
                            const QString& templatesFolder, const QString& dataFolder);

// A plain file name: not empty, not "." or "..", without separators, a drive, characters a
// file name cannot hold or control characters.
bool isPlainFileName(const QString& name);

} // namespace kk
