/*
 * Moves diary entries to and from the clipboard as lines of ';'-separated fields, one line per
 * entry. clipboardLine picks columns through kCopiedColumns, leaving out the meal (10) and mark
 * (12) columns. pastedRow maps a line back to a full row, so the two must keep the same field
 * order. Pasting inserts rows and logs pasted water, then recalculates and saves once. Cutting
 * copies the entry, then removes it through removeEntryRow so the water log follows.
 */
#include "diary/diaryclipboard.h"

#include "core/platform/clipboard.h"
#include "core/text.h"
#include "diary/daygrids.h"
#include "diary/diarycolumns.h"
#include "diary/diarydelete.h"
#include "diary/diaryenv.h"
#include "diary/waterlink.h"
#include "health/roundint.h"

#include <QRegularExpression>

#include <iterator>

namespace kk {

namespace {

// Fields 0 to 9 are columns 0 to 9, field 10 is the comment column 11, and fields 11 to 17 are
// columns 13 to 19.
constexpr int kCopiedColumns[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 19};
// A cut line keeps columns 0 to 9 and the comment, the first 11 entries of kCopiedColumns.
constexpr int kCutFields = 11;

bool putLines(const QStringList& lines, Clipboard& clipboard)
{
    if (lines.isEmpty())
        return false;
    clipboard.setText(lines.join(QLatin1Char('\n')));
    return true;
}

QString field(const QStringList& f, int n)
{
    return n < f.size() ? f.at(n).trimmed() : QString();
}

QStringList pastedRow(const QStringList& f, const QString& time)
{
    // The row is sized to all 20 columns; the meal (10) and mark (12) stay empty for the
    // recalculation to fill.
    QStringList row(colIndex(DiaryCol::Count));
    row[0] = time;
    row[1] = field(f, 1);
    // Missing grams, nutrients, kcal and bread units become "0". GI and glycaemic load stay empty
    // when missing.
    for (int c : {2, 3, 4, 5, 6, 8}) {
        const QString v = field(f, c);
        row[c] = v.isEmpty() ? QStringLiteral("0") : v;
    }
    row[7] = field(f, 7);
    row[9] = field(f, 9);
    row[11] = field(f, 10);
    // Example: field 11 goes to column 13 and field 17 to column 19. An 11-field cut line leaves
    // columns 13 to 19 empty.
    for (int i = 11; i <= 17; ++i)
        row[i + 2] = field(f, i);
    return row;
}

} // namespace

QString clipboardLine(const TextGrid& sg, int row, bool cut)
{
    QStringList f;
    const int count = cut ? kCutFields : static_cast<int>(std::size(kCopiedColumns));
    for (int i = 0; i < count; ++i)
        f.append(sg.cell(row, kCopiedColumns[i]));
    return f.join(QLatin1Char(';'));
}

bool copyEntries(TextGrid& sg, int currentRow, Clipboard& clipboard)
{
    QStringList lines;
    for (int r = 1; r < sg.rowCount(); ++r)
        if (isEntry(sg, r) && isMarked(sg, r))
            lines.append(clipboardLine(sg, r));
    // Marks are cleared only when marked entries were copied.
    if (!lines.isEmpty()) {
        clearMarks(sg);
        return putLines(lines, clipboard);
    }
    if (!isEntry(sg, currentRow))
        return false;
    return putLines({clipboardLine(sg, currentRow)}, clipboard);
}

bool copyAllEntries(const TextGrid& sg, Clipboard& clipboard)
{
    QStringList lines;
    for (int r = 1; r < sg.rowCount(); ++r)
        if (isEntry(sg, r))
            lines.append(clipboardLine(sg, r));
    return putLines(lines, clipboard);
}

bool copyMeal(const TextGrid& sg, int currentRow, Clipboard& clipboard)
{
    if (!isEntry(sg, currentRow))
        return false;
    const QString meal = sg.at(currentRow, DiaryCol::Meal);
    QStringList lines;
    for (int r = 1; r < sg.rowCount(); ++r)
        if (isEntry(sg, r) && sg.at(r, DiaryCol::Meal) == meal)
            lines.append(clipboardLine(sg, r));
    return putLines(lines, clipboard);
}

int pasteEntries(OpenDay& day, DiaryEnv& env, const QString& text, PasteTime mode, int currentRow,
                 const QTime& picker)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    TextGrid& sg = day.sg;
    QString fixedTime;
    if (mode == PasteTime::CurrentRow)
        fixedTime = sg.at(currentRow, DiaryCol::Time).trimmed();
    else if (mode == PasteTime::Picker)
        fixedTime = formatTime(picker);
    // A fixed-time mode with no time to use, such as a current row that is not an entry, pastes
    // nothing and returns 0.
    if (mode != PasteTime::Own && fixedTime.isEmpty())
        return 0;
    // A header or out-of-range current row still gives a valid insertion point; rowCount appends
    // at the end. Each line goes below the one before, so the clipboard's order is kept.
    int at = qBound(1, currentRow, sg.rowCount());
    int pasted = 0;
    for (const QString& line : text.split(lineEnd)) {
        const QStringList f = line.split(QLatin1Char(';'));
        // A line without a time would give a row the recalculation drops at once.
        if (field(f, 1).isEmpty() || field(f, 0).isEmpty())
            continue;
        const QString time = mode == PasteTime::Own ? field(f, 0) : fixedTime;
        const QStringList row = pastedRow(f, time);
        sg.insertRow(at++, row);
        ++pasted;
        const auto grams = parseNumber(row.at(colIndex(DiaryCol::Grams)));
        // A pasted water entry is logged with its grams rounded to an integer; grams that do not
        // parse log nothing.
        if (row.at(colIndex(DiaryCol::Name)) == kWaterName && grams && !time.isEmpty())
            logWater(day, time, roundToInt(*grams));
    }
    if (pasted > 0)
        recalcAndSave(day, env);
    return pasted;
}

bool cutEntry(OpenDay& day, DiaryEnv& env, int currentRow, Clipboard& clipboard)
{
    if (!isEntry(day.sg, currentRow))
        return false;
    // The line is taken before the row is removed, since removeEntryRow deletes it from the grid.
    clipboard.setText(clipboardLine(day.sg, currentRow, true));
    removeEntryRow(day, currentRow);
    recalcAndSave(day, env);
    return true;
}

} // namespace kk
