/*
 * Implements the shared row layout of the program and workout grids: building and trimming grids,
 * checking and composing set texts, cleaning cells and program names, and turning grids into file
 * lines, clipboard text, CSV, forum bbcode, HTML and print tables. Row 0 is always the header, and
 * readProgramLines, importRows, dropEmptyRows and clearExerciseGrid leave at least one body row
 * after it for editing. Cells pass through cellText before they are stored, so a row joined by
 * rowText splits back on ";" into the same columns.
 */
#include "training/program.h"

#include "core/files.h"
#include "core/platform/machinestore.h"
#include "core/sectionlines.h"
#include "core/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kk {

namespace {

// Column positions as ints, for the TextGrid calls and loops below.
constexpr int kNumber = static_cast<int>(DayWorkoutCol::Number);
constexpr int kExercise = static_cast<int>(DayWorkoutCol::Exercise);
constexpr int kFirstSet = static_cast<int>(DayWorkoutCol::FirstSet);
constexpr int kLastSet = static_cast<int>(DayWorkoutCol::LastSet);
constexpr int kComment = static_cast<int>(DayWorkoutCol::Comment);
constexpr int kTechnique = static_cast<int>(DayWorkoutCol::Technique);

// Each set box is checked by checkNumberEntry with its own syntax; repetitions and minutes share
// the same values.
const NumberSyntax kRepsSyntax{4, 0, false};
const NumberSyntax kWeightSyntax{4, 1, false};
const NumberSyntax kMinutesSyntax{4, 0, false};

// Characters refused in program names because the names become file names; control characters
// below 0x20 are refused separately.
const QString& badNameChars()
{
    static const QString chars = QStringLiteral("\"*/:<>?\\`|");
    return chars;
}

// A value only when checkNumberEntry calls the text complete and the parsed number lies within
// 0..max; for example, repetitions "12" give 12, while a negative number or one above max gives
// nullopt.
std::optional<double> boundedNumber(const QString& text, const NumberSyntax& syntax, double max)
{
    if (checkNumberEntry(text, syntax) != NumberEntry::Complete)
        return std::nullopt;
    const std::optional<double> v = parseNumber(text);
    if (!v || *v < 0 || *v > max)
        return std::nullopt;
    return v;
}

// The row always has kExerciseColumns cells. Only the first `columns` fields are copied, each
// through cellText; a built-in program passes kTechnique, so its column 10 stays empty.
QStringList rowFromFields(const QStringList& f, int columns)
{
    QStringList row(kExerciseColumns);
    for (int c = 0; c < columns; ++c)
        row[c] = cellText(trimmedField(f, c));
    return row;
}

// The columns the outputs show: 0-7 and, with comments, 9.
QList<int> shownColumns(bool noComments)
{
    QList<int> cols;
    for (int c = kNumber; c <= kLastSet; ++c)
        cols.append(c);
    if (!noComments)
        cols.append(kComment);
    return cols;
}

} // namespace

// The header row holds "№", "Упражнение", "1 подход" to "6 подход", an empty title over the delete
// column, then the comment and technique titles.
TextGrid makeExerciseGrid()
{
    QStringList h{QStringLiteral("№"), QStringLiteral("Упражнение")};
    for (int i = 1; i <= kSetCount; ++i)
        h.append(QString::number(i) + QStringLiteral(" подход"));
    h << QString() << QStringLiteral("Комментарий") << QStringLiteral("PRO тренинг");
    TextGrid g(kExerciseColumns, 0);
    g.appendRow(h);
    g.appendRow();
    return g;
}

void clearExerciseGrid(TextGrid& grid)
{
    // Keeping row 0 keeps the header; the appended empty row is the row the user types into.
    grid.truncate(1);
    grid.appendRow();
}

bool hasExercise(const TextGrid& grid, int row)
{
    // Row 0 and rows outside the grid never count, nor does a name made only of blanks.
    return row >= 1 && row < grid.rowCount() && !grid.cell(row, kExercise).trimmed().isEmpty();
}

int exerciseCount(const TextGrid& grid)
{
    int n = 0;
    for (int r = 1; r < grid.rowCount(); ++r)
        n += hasExercise(grid, r);
    return n;
}

void dropEmptyRows(TextGrid& grid)
{
    // Walks from the bottom so a removal does not shift rows that are still to be checked.
    for (int r = grid.rowCount() - 1; r >= 1; --r)
        if (!hasExercise(grid, r))
            grid.removeRow(r);
    if (grid.rowCount() < 2)
        grid.appendRow();
}

const QStringList& techniqueNames()
{
    static const QStringList names = {QStringLiteral("DS Дроп-сеты"),
                                      QStringLiteral("SS Суперсеты"),
                                      QStringLiteral("TS Трисеты"),
                                      QStringLiteral("Пред. утомление"),
                                      QStringLiteral("Сжигания"),
                                      QStringLiteral("Частичные повторения"),
                                      QStringLiteral("Негативы"),
                                      QStringLiteral("Пиковое сокращение"),
                                      QStringLiteral("Форсированные повторения"),
                                      QStringLiteral("Анаболическая растяжка")};
    return names;
}

std::optional<unsigned> techniqueColour(const QString& cell)
{
    // Colours are matched to techniqueNames() by index. Only an exact match of the whole cell gets
    // a colour, so a technique name with extra text gets none.
    static const unsigned colours[] = {0xFFDFDF, 0xFFE6CC, 0xFFFFDD, 0xD9FFD9, 0xDFFFFF,
                                       0xCEE7FF, 0xD7D7FF, 0xFFB0B0, 0xC1FFC1, 0xFFFFB7};
    const qsizetype i = techniqueNames().indexOf(cell);
    if (i < 0)
        return std::nullopt;
    return colours[i];
}

// "x" is checked before "мин", so a text holding both is split at the "x". Other text, such as
// "12", goes to the repetitions unchecked.
SetParts setWindowStart(const QString& cell)
{
    SetParts p;
    const QString text = cell.trimmed();
    const qsizetype x = text.indexOf(QLatin1Char('x'));
    if (x >= 0) {
        p.weight = text.left(x).trimmed();
        p.repetitions = text.mid(x + 1).trimmed();
    } else if (text.contains(QStringLiteral("мин"))) {
        p.minutes = text.section(QLatin1Char(' '), 0, 0);
    } else {
        p.repetitions = text;
    }
    return p;
}

// Minutes win over the other boxes: minutes "5" give "5 мин" even when repetitions are typed.
// Otherwise repetitions are required. Weight "22,5" with 8 repetitions gives the formatNumber text
// of 22.5, then "x8".
SetText composeSet(const SetParts& in)
{
    const QString reps = in.repetitions.trimmed();
    const QString weight = in.weight.trimmed();
    const QString minutes = in.minutes.trimmed();
    if (!minutes.isEmpty()) {
        const auto m = boundedNumber(minutes, kMinutesSyntax, kMaxSetMinutes);
        if (!m)
            return {{},
                    QStringLiteral("Укажите время от 0 до ") + QString::number(kMaxSetMinutes) +
                        QStringLiteral(" минут.")};
        // The cast drops any fraction of the parsed minutes.
        return {QString::number(static_cast<int>(*m)) + QStringLiteral(" мин"), {}};
    }
    if (reps.isEmpty())
        return {{}, QStringLiteral("Введите число повторений с указанным весом.")};
    const auto r = boundedNumber(reps, kRepsSyntax, kMaxRepetitions);
    if (!r)
        return {{},
                QStringLiteral("Укажите число повторений от 0 до ") + QString::number(kMaxRepetitions) +
                    QLatin1Char('.')};
    const QString repsText = QString::number(static_cast<int>(*r));
    if (weight.isEmpty())
        return {repsText, {}};
    const auto w = boundedNumber(weight, kWeightSyntax, kMaxSetWeight);
    if (!w)
        return {{}, QStringLiteral("Укажите вес от 0 до 9999,9 (один знак после запятой).")};
    // A weight of exactly zero is left out, so the set reads as repetitions alone.
    if (*w == 0)
        return {repsText, {}};
    return {formatNumber(*w) + QLatin1Char('x') + repsText, {}};
}

// Accepts the same three forms composeSet produces, within the same limits.
bool isSetText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    if (t.endsWith(QStringLiteral(" мин")))
        return boundedNumber(t.chopped(4), kMinutesSyntax, kMaxSetMinutes).has_value();
    // Only the Latin "x" separates weight from repetitions.
    const qsizetype x = t.indexOf(QLatin1Char('x'));
    if (x >= 0)
        return boundedNumber(t.left(x), kWeightSyntax, kMaxSetWeight) &&
               boundedNumber(t.mid(x + 1), kRepsSyntax, kMaxRepetitions);
    return boundedNumber(t, kRepsSyntax, kMaxRepetitions).has_value();
}

// ";" becomes "," so a cell can never add a field to its file line.
QString cellText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char(';'), QLatin1Char(','));
    // "\r\n" is replaced before the single breaks so that it becomes one blank, not two.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// Checks run in order: empty, longer than kMaxProgramName UTF-16 units after trimming, a refused
// character, a leading dot. ".." is caught by the leading-dot rule.
QString programNameError(const QString& name)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        return QStringLiteral("Введите название тренировки.");
    if (n.size() > kMaxProgramName)
        return QStringLiteral("Название тренировки не длиннее ") + QString::number(kMaxProgramName) +
               QStringLiteral(" знаков.");
    for (const QChar c : n)
        if (badNameChars().contains(c) || c.unicode() < 0x20)
            return QStringLiteral("Название тренировки не может содержать символы \" * / : < > ? \\ ` |");
    if (n.startsWith(QLatin1Char('.')))
        return QStringLiteral("Название тренировки не может начинаться с точки.");
    return {};
}

// Removes characters but does not check the length or a leading dot, and it may return an empty
// name.
QString cleanProgramName(const QString& name)
{
    QString out;
    for (const QChar c : name)
        if (!badNameChars().contains(c) && c.unicode() >= 0x20)
            out.append(c);
    return out.trimmed();
}

// The header and rows without a name are skipped; the lines have no trailing ";".
QStringList programFileLines(const TextGrid& plan)
{
    QStringList lines;
    for (int r = 1; r < plan.rowCount(); ++r)
        if (hasExercise(plan, r))
            lines.append(rowText(plan, r, kExerciseColumns, false));
    return lines;
}

bool writeProgramFile(const QString& path, const TextGrid& plan, QString* error)
{
    return writeTextFile(path, programFileLines(plan), error);
}

// Blank lines are skipped without being counted; only lines whose field 1 is empty add to the
// returned count.
int readProgramLines(const QStringList& lines, TextGrid& plan, bool builtin)
{
    plan.truncate(1);
    int left = 0;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(';'));
        if (trimmedField(f, kExercise).isEmpty()) {
            ++left;
            continue;
        }
        plan.appendRow(rowFromFields(f, builtin ? kTechnique : kExerciseColumns));
    }
    if (plan.rowCount() < 2)
        plan.appendRow();
    return left;
}

QString notesToField(const QString& notes)
{
    QString t = notes;
    // Both "\r\n" and a lone "\r" become "\n" first, so each line break turns into exactly one
    // "<br>".
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return t;
}

// Any "<br>" in the field becomes a line break, including one the user typed as text.
QString notesFromField(const QString& field)
{
    QString t = field;
    t.replace(QLatin1String("<br>"), QLatin1String("\n"));
    return t;
}

// Only the program name goes through cellText. The header line ends with ";", while the exercise
// lines from programFileLines do not.
QStringList workoutFileLines(const WorkoutHeader& h, const TextGrid& workout)
{
    QStringList lines{cellText(h.program) + QLatin1Char(';') + h.start + QLatin1Char(';') + h.end +
                      QLatin1Char(';') + h.mood + QLatin1Char(';') + notesToField(h.notes) +
                      QLatin1Char(';')};
    lines.append(programFileLines(workout));
    return lines;
}

// Joins cells 0..columns-1 of the row with ";".
QString rowText(const TextGrid& grid, int row, int columns, bool trailing)
{
    QStringList cells;
    for (int c = 0; c < columns; ++c)
        cells.append(grid.cell(row, c));
    QString t = cells.join(QLatin1Char(';'));
    if (trailing)
        t.append(QLatin1Char(';'));
    return t;
}

// `at` is clamped to 1..rowCount, so the header never moves and a larger value appends. Rows go in
// at at, at+1, … and keep the order of the text.
int pasteRows(TextGrid& grid, const QString& text, int at)
{
    at = std::clamp(at, 1, grid.rowCount());
    int n = 0;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QStringList f = line.split(QLatin1Char(';'));
        if (trimmedField(f, kExercise).isEmpty())
            continue;
        grid.insertRow(at + n, rowFromFields(f, kExerciseColumns));
        ++n;
    }
    // Drops at most the one empty row at the bottom. For example, a grid of header and empty row
    // with two pasted at 1 has four rows; the empty fourth row is removed.
    if (n > 0 && grid.rowCount() > 2 && !hasExercise(grid, grid.rowCount() - 1))
        grid.removeRow(grid.rowCount() - 1);
    return n;
}

// The row is removed and then inserted at `to`, so moving row 2 to 4 places it at index 4 after
// rows 3 and 4 shift up.
bool moveRow(TextGrid& grid, int from, int to)
{
    if (from < 1 || to < 1 || from >= grid.rowCount() || to >= grid.rowCount() || from == to)
        return false;
    const QStringList row = grid.row(from);
    grid.removeRow(from);
    grid.insertRow(to, row);
    return true;
}

QStringList workoutExportLines(const TextGrid& workout)
{
    QStringList lines;
    // Every row is written, the header and empty rows included, each with a trailing ";".
    for (int r = 0; r < workout.rowCount(); ++r)
        lines.append(rowText(workout, r, kExerciseColumns, true));
    return lines;
}

int importRows(const QStringList& lines, TextGrid& grid)
{
    // The header's title is read before truncation so that an export's header line can be
    // recognised.
    const QString header = grid.cell(0, kExercise);
    grid.truncate(1);
    int left = 0;
    bool firstLine = true;
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char(';'));
        // Blank lines, and the empty rows an export writes, are no rows.
        if (std::all_of(f.begin(), f.end(), [](const QString& field) { return field.trimmed().isEmpty(); }))
            continue;
        const QString name = trimmedField(f, kExercise);
        // The header line an export starts with is not a row.
        const bool first = std::exchange(firstLine, false);
        if (first && name == header)
            continue;
        if (name.isEmpty()) {
            ++left;
            continue;
        }
        grid.appendRow(rowFromFields(f, kExerciseColumns));
    }
    if (grid.rowCount() < 2)
        grid.appendRow();
    return left;
}

// Every grid row writes [tr][/tr]; a row that does not qualify stays empty. Cells are put in
// without escaping. In diary mode a row qualifies by its first set even without a name.
QString forumText(const TextGrid& grid, bool diary, bool noComments, const QString& site)
{
    const QList<int> cols = shownColumns(noComments);
    QString t = QStringLiteral("[table]");
    for (int r = 0; r < grid.rowCount(); ++r) {
        t += QStringLiteral("[tr]");
        if (r == 0) {
            for (const int c : cols)
                t += QStringLiteral("[td][b]") + grid.cell(0, c) + QStringLiteral("[/b][/td]");
        } else if (diary ? !grid.cell(r, kFirstSet).trimmed().isEmpty() : hasExercise(grid, r)) {
            for (const int c : cols)
                t += QStringLiteral("[td]") + grid.cell(r, c) + QStringLiteral("[/td]");
        }
        t += QStringLiteral("[/tr]");
    }
    t += QStringLiteral("[/table]");
    t += QStringLiteral("Тренировка составлена в программе [URL=") + site +
         QStringLiteral("]Калькулятор калорий Маво [4.60][/URL]");
    return t;
}

// Cells are HTML-escaped. Every row is written; the header and rows without a name are shown bold.
QString shareTable(const TextGrid& grid, const QString& dateText, bool noComments)
{
    const QList<int> cols = shownColumns(noComments);
    QString t;
    if (!dateText.isEmpty())
        t += QStringLiteral("<div class=\"date-div\">") + dateText.toHtmlEscaped() + QStringLiteral("</div>");
    t += QStringLiteral("<table class=\"simple-little-table\" cellspacing=\"0\">");
    for (int r = 0; r < grid.rowCount(); ++r) {
        t += r == 0 ? QStringLiteral("<tr class=\"onerow\">") : QStringLiteral("<tr>");
        const bool bold = r == 0 || !hasExercise(grid, r);
        for (const int c : cols) {
            const QString cell = grid.cell(r, c).toHtmlEscaped();
            t += bold ? QStringLiteral("<td><b>") + cell + QStringLiteral("</b></td>")
                      : QStringLiteral("<td>") + cell + QStringLiteral("</td>");
        }
        t += QStringLiteral("</tr>");
    }
    t += QStringLiteral("</table>");
    return t;
}

// Wraps the table in the "contentall" div.
QStringList shareFileLines(const QString& table)
{
    return {QStringLiteral("<div class=\"contentall\">"), table, QStringLiteral("</div>")};
}

// `widths` is indexed by grid column, not by its place among the shown columns; a column past the
// list's end gets 64. Rows without a name are left out.
PrintTable exercisePrintTable(const TextGrid& grid, const QString& title, bool noComments,
                              const QList<int>& widths)
{
    PrintTable t;
    t.title = title;
    const QList<int> cols = shownColumns(noComments);
    for (const int c : cols) {
        t.header.append(grid.cell(0, c));
        t.widths.append(c < widths.size() ? widths.at(c) : 64);
    }
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (!hasExercise(grid, r))
            continue;
        QStringList row;
        for (const int c : cols)
            row.append(grid.cell(r, c));
        t.rows.append(row);
    }
    return t;
}

} // namespace kk
