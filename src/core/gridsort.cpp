/*
 * Sorts grid rows by one column and computes each row's key only once. Text keys are collator sort
 * keys from nameCollator; number keys are integers. sortRows orders a list of row indices with a
 * stable sort, then moves the rows into that order. sortBelowHeader copies out every row after the
 * first, sorts them and appends them back trimmed.
 */
#include "core/gridsort.h"

#include "core/nameorder.h"
#include "core/text.h"
#include "core/textgrid.h"

#include <QtMath>

#include <algorithm>
#include <numeric>

namespace kk {

namespace {

QString textKey(const QStringList& row, int column)
{
    const QString t = row.value(column).trimmed();
    // An empty cell sorts as the text "0".
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// Millionths: the keys compare as the number written with six decimals does.
qint64 numberKey(const QStringList& row, int column)
{
    // A cell that is not a number counts as 0. For example, "1.2345674" gives 1234567, so cells
    // equal to six decimals tie and keep their order.
    return qRound64(toNumber(row.value(column).trimmed(), 0) * 1e6);
}

} // namespace

void sortRows(QList<QStringList>& rows, int column, SortKey key, bool ascending)
{
    // Keys are made once per row; the sort moves indices and the rows follow.
    QList<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    if (key == SortKey::Text) {
        const QCollator collator = nameCollator();
        QList<QCollatorSortKey> keys;
        keys.reserve(rows.size());
        for (const QStringList& row : std::as_const(rows))
            keys.append(collator.sortKey(textKey(row, column)));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int cmp = keys.at(a).compare(keys.at(b));
            // Descending flips the comparison rather than reversing the result, so equal keys keep
            // their original order in both directions.
            return ascending ? cmp < 0 : cmp > 0;
        });
    } else {
        QList<qint64> keys;
        keys.reserve(rows.size());
        for (const QStringList& row : std::as_const(rows))
            keys.append(numberKey(row, column));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return ascending ? keys.at(a) < keys.at(b) : keys.at(a) > keys.at(b);
        });
    }
    QList<QStringList> sorted;
    sorted.reserve(rows.size());
    // Each row is moved once from its old index, and rows is then replaced whole.
    for (const int i : std::as_const(order))
        sorted.append(std::move(rows[i]));
    rows = std::move(sorted);
}

void sortBelowHeader(TextGrid& grid, int column, SortKey key, bool ascending)
{
    QList<QStringList> rows;
    // Starting at 1 leaves the header row out of the sort.
    for (int r = 1; r < grid.rowCount(); ++r)
        rows.append(grid.row(r));
    sortRows(rows, column, key, ascending);
    // Only the header stays before the sorted rows are appended.
    grid.truncate(1);
    for (QStringList& row : rows) {
        for (QString& cell : row)
            cell = cell.trimmed();
        grid.appendRow(std::move(row));
    }
}

} // namespace kk
