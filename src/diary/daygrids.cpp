/*
 * Builds the empty grids of the open day and the row tests the diary relies on. Each grid is a
 * header row and one blank row. A diary row counts as an entry only when its time cell holds text,
 * so rows with a name but no time are neither counted nor written. A row's selection is a "1" in
 * its mark column.
 */
#include "diary/daygrids.h"

#include "diary/diarycolumns.h"

#include <QStringList>

namespace kk {

namespace {

// The grid starts with no rows; the header and the blank row are appended in that order.
TextGrid withHeader(int columns, const QStringList& header)
{
    TextGrid g(columns, 0);
    g.appendRow(header);
    g.appendRow();
    return g;
}

} // namespace

TextGrid makeDiaryGrid()
{
    // The header spans every diary column; the columns given no title here keep an empty header
    // cell.
    QStringList h(colIndex(DiaryCol::Count));
    h[0] = QStringLiteral("Время");
    h[1] = QStringLiteral("Название (выделять через Ctrl + Лкм)");
    h[2] = QStringLiteral("Грамм");
    h[3] = QStringLiteral("Белки");
    h[4] = QStringLiteral("Жиры");
    h[5] = QStringLiteral("Углеводы");
    h[6] = QStringLiteral("Ккал");
    h[7] = QStringLiteral("ГИ");
    h[8] = QStringLiteral("ХЕ");
    h[9] = QStringLiteral("ГН");
    h[11] = QStringLiteral("Комментарий");
    h[14] = QStringLiteral("1");
    h[15] = QStringLiteral("2");
    h[16] = QStringLiteral("3");
    return withHeader(colIndex(DiaryCol::Count), h);
}

TextGrid makeActivityGrid()
{
    return withHeader(static_cast<int>(DayActivityCol::Count),
                      {QStringLiteral("Вид деятельности"), QStringLiteral("Минут"), QStringLiteral("ккал"),
                       QStringLiteral("Комментарий")});
}

TextGrid makeWaterGrid()
{
    return withHeader(static_cast<int>(DayWaterCol::Count),
                      {QStringLiteral("Время"), QStringLiteral("Объем (мл.)")});
}

TextGrid makeReadingsGrid()
{
    return withHeader(static_cast<int>(DayReadingCol::Count),
                      {QStringLiteral("Время"), QStringLiteral("Лекарство или измеряемый параметр"),
                       QStringLiteral("Значение"), QStringLiteral("Комментарий")});
}

TextGrid makeWorkoutGrid()
{
    QStringList h{QStringLiteral("№"), QStringLiteral("Упражнение")};
    // The titles run "1 подход" to "6 подход", then an untitled column, the comment and "PRO
    // тренинг".
    for (int i = 1; i <= 6; ++i)
        h.append(QString::number(i) + QStringLiteral(" подход"));
    h << QString() << QStringLiteral("Комментарий") << QStringLiteral("PRO тренинг");
    return withHeader(static_cast<int>(DayWorkoutCol::Count), h);
}

void resetGrid(TextGrid& grid)
{
    // A grid that had no rows at all gets a blank header row, so it still ends as header plus one
    // blank row.
    grid.truncate(1);
    if (grid.rowCount() == 0)
        grid.appendRow();
    grid.appendRow();
}

bool isEntry(const TextGrid& sg, int row)
{
    // Row 0 is the header and rows outside the grid are never entries.
    return row > 0 && row < sg.rowCount() && !sg.at(row, DiaryCol::Time).trimmed().isEmpty();
}

int entryCount(const TextGrid& sg)
{
    int n = 0;
    for (int r = 1; r < sg.rowCount(); ++r)
        n += isEntry(sg, r) ? 1 : 0;
    return n;
}

bool hasEntries(const TextGrid& sg)
{
    // Only row 1 is checked: a grid whose first data row has no time reports no entries even if a
    // later row has one.
    return isEntry(sg, 1);
}

bool isMarked(const TextGrid& sg, int row)
{
    // Only the exact text "1" marks a row.
    return sg.at(row, DiaryCol::Mark) == QLatin1String("1");
}

void clearMarks(TextGrid& sg)
{
    // Starts at row 1 so the header row is never touched.
    for (int r = 1; r < sg.rowCount(); ++r)
        sg.set(r, DiaryCol::Mark, QString());
}

} // namespace kk
