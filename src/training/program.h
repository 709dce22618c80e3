#pragma once

#include "core/platform/machinestore.h" // siteAddress for the forum signature
#include "core/printtable.h"
#include "core/textgrid.h"
#include "training/workout.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kk {

// The rows of the program grid TrenPlan and of the workout grid trenka share one layout
// (DayWorkoutCol): number, exercise, six sets, delete icon, comment, technique.
inline constexpr int kExerciseColumns = static_cast<int>(DayWorkoutCol::Count);
inline constexpr int kSetCount = 6;

// The header row and one empty row.
TextGrid makeExerciseGrid();
// Empties the grid down to its header and one empty row.
void clearExerciseGrid(TextGrid& grid);
// Whether row `row` (not the header) holds an exercise.
bool hasExercise(const TextGrid& grid, int row);
// The rows with an exercise.
int exerciseCount(const TextGrid& grid);
// Drops rows without an exercise and keeps one empty row when none is left.
void dropEmptyRows(TextGrid& grid);

// The advanced techniques of column 10 and the background of a cell holding exactly one.
const QStringList& techniqueNames();
// 0xRRGGBB, or nullopt for any other text.
std::optional<unsigned> techniqueColour(const QString& cell);

// One set: repetitions alone ("12"), weight x repetitions ("80x10", "22,5x8") or minutes
// ("5 мин"). The limits of the set window's boxes.
inline constexpr int kMaxRepetitions = 9999;
inline constexpr double kMaxSetWeight = 9999.9;
inline constexpr int kMaxSetMinutes = 1440;

struct SetParts {
    QString repetitions; // whole number
    QString weight;      // one decimal with ","
    QString minutes;     // whole number
};

// What the set window starts with for a cell's text: "80x10" gives weight 80 and 10
// repetitions, "5 мин" gives 5 minutes (the text before the first blank), any other text
// the repetitions.
SetParts setWindowStart(const QString& cell);
// The set text of the window's boxes, or the refusal. Repetitions with a weight other than
// "0" give weight + "x" + repetitions; repetitions alone (or with weight "0") give the
// repetitions; minutes give minutes + " мин" (the window empties the other boxes). Refused:
// a weight without repetitions, a value out of its box's range, nothing at all.
struct SetText {
    QString text;
    QString error;
};
SetText composeSet(const SetParts& parts);
// Whether a typed set text is one of the three forms within the limits; "" clears a set.
bool isSetText(const QString& text);
// A text a cell keeps: no ";" (the file's separator) and no line breaks.
QString cellText(const QString& text);

// Program names become file names in "training2/": refused when empty, too long, a
// folder name ("." or "..", a leading dot) or holding one of  " * / : < > ? \ ` |.
inline constexpr int kMaxProgramName = 100;
QString programNameError(const QString& name);
// The name with those characters removed and trimmed (the rename's rule).
QString cleanProgramName(const QString& name);

// The program file: one line per row with an exercise, the 11 columns joined by ";".
QStringList programFileLines(const TextGrid& plan);
// Replaces the plan's rows by the file's lines (columns 0-10; a built-in program supplies
// columns 0-9 only). Returns the number of lines left out: non-blank lines without an
// exercise name.
int readProgramLines(const QStringList& lines, TextGrid& plan, bool builtin);
// Writes the program file through the safe writer.
bool writeProgramFile(const QString& path, const TextGrid& plan, QString* error = nullptr);

// The workout file: line 0 program;start;end;mood;notes; then one line per exercise row.
// Line breaks of the notes are written as "<br>" (a file of older copies has none, and
// reads unchanged); the notes are the last field, so a ";" in them is read back whole.
QStringList workoutFileLines(const WorkoutHeader& header, const TextGrid& workout);
QString notesToField(const QString& notes);
QString notesFromField(const QString& field);

// The grid's rows for the clipboard. `trailing`: a ";" after the last column.
QString rowText(const TextGrid& grid, int row, int columns, bool trailing);
// Inserts every line whose field 1 holds a name as a new row at `at` (the current row
// moves down), fields 0-10 into columns 0-10; an empty last row is removed. Returns the
// number of rows inserted.
int pasteRows(TextGrid& grid, const QString& text, int at);

// Moves row `from` to the place of row `to` (both rows of the grid, not the header).
bool moveRow(TextGrid& grid, int from, int to);

// CSV: the workout export writes every row, the header included, with a trailing ";".
QStringList workoutExportLines(const TextGrid& workout);
// The import replaces the grid's rows, one row per line with a name in field 1 (the
// header line of an export is skipped); sets are kept as their text. Returns the number of
// non-blank lines left out.
int importRows(const QStringList& lines, TextGrid& grid);

// The forum text (bbcode). `diary`: a row qualifies when its first set is filled, otherwise
// when it holds an exercise. `noComments` leaves column 9 out.
QString forumText(const TextGrid& grid, bool diary, bool noComments, const QString& site);
// The published page's table; `dateText` is put first for a workout (empty for a program).
QString shareTable(const TextGrid& grid, const QString& dateText, bool noComments);
// The three lines of "data/share.htm".
QStringList shareFileLines(const QString& table);

// The grid to print: the columns 0-7 and (with comments) 9.
PrintTable exercisePrintTable(const TextGrid& grid, const QString& title, bool noComments,
                              const QList<int>& widths);

} // namespace kk
