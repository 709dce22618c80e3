/*
 * Builds and styles the product search result grid, with row 0 always the header and the columns
 * given by PoiskCol. makePoisk starts the grid, rows made by poiskRow go below the header, and
 * finishPoisk writes the count into the header. Sorting, shown text, cell colours and wheel steps
 * all read that same layout.
 */
#include "foods/poiskgrid.h"

#include "core/cellnumbers.h"
#include "core/gridsort.h"
#include "core/text.h"

namespace kk {

TextGrid makePoisk()
{
    TextGrid grid(static_cast<int>(PoiskCol::Count));
    grid.appendRow({poiskHeader(0), QStringLiteral("Б"), QStringLiteral("Ж"), QStringLiteral("У"),
                    QStringLiteral("ккал"), QString(), QStringLiteral("ГИ")});
    return grid;
}

QStringList poiskRow(const QString& name, const QString& protein, const QString& fat, const QString& carbs,
                     const QString& kcal, const QString& mark, const QString& gi)
{
    // Only the kcal text goes through antiDrob; the other values are kept as given.
    return {name, protein, fat, carbs, antiDrob(kcal), mark, gi};
}

QString poiskHeader(int foundRows)
{
    if (foundRows <= 0)
        return QStringLiteral("Найденные продукты");
    return QStringLiteral("Найденные продукты (") + QString::number(foundRows) + QLatin1Char(')');
}

bool finishPoisk(TextGrid& poisk, bool countInHeader)
{
    // A grid holding only its header gets an empty row, so row 1 always exists for the check below
    // and an empty search still shows one line.
    if (poisk.rowCount() < 2)
        poisk.appendRow();
    const bool found = !poisk.at(1, PoiskCol::Name).isEmpty();
    // The count is the row count minus the header: a header plus 3 results gives "(3)". When
    // nothing was found, or countInHeader is false, the plain title is written.
    poisk.set(0, PoiskCol::Name, poiskHeader(found && countInHeader ? poisk.rowCount() - 1 : 0));
    return found;
}

void sortPoisk(TextGrid& poisk, int column, bool ascending)
{
    sortBelowHeader(poisk, column, column == int(PoiskCol::Name) ? SortKey::Text : SortKey::Number,
                    ascending);
}

QString poiskShownText(int column, const QString& cell)
{
    // Only columns 1 to 3 are reformatted, and only when the trimmed cell reads as a number; kcal,
    // GI and text cells are shown as stored.
    if (column >= int(PoiskCol::Protein) && column <= int(PoiskCol::Carbs))
        if (const auto v = cellNumber(cell.trimmed()))
            return roundedDecimals(*v, 1);
    return cell;
}

CellStyle poiskCellStyle(const TextGrid& poisk, int row, int column, int currentRow)
{
    CellStyle st;
    const QString mark = poisk.at(row, PoiskCol::Mark);
    if (mark == kPoiskMarkUser)
        st.foreground = Qt::red;
    else if (mark == kPoiskMarkUsed)
        st.foreground = Qt::blue;
    // Boldness does not depend on the mark, so a red or blue row still gets a bold kcal cell.
    st.bold = column == int(PoiskCol::Kcal) && row != currentRow;
    return st;
}

int poiskWheelStep(int delta, bool held)
{
    constexpr int kNotch = 120;
    // Example: delta -120 or -240 gives 1, and exactly 120 with nothing held gives -1. Two notches
    // at once (240), or 120 with something held, gives 0.
    if (delta < 0)
        return 1;
    return delta == kNotch && !held ? -1 : 0;
}

} // namespace kk
