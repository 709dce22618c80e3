#include "core/gridsort.h"

#include "core/text.h"
#include "core/textgrid.h"

#include <QtMath>

#include <algorithm>

namespace kk {

namespace {

QString textKey(const QStringList& row, int column)
{
    const QString t = row.value(column).trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// Millionths: the keys compare as the number written with six decimals does.
qint64 numberKey(const QStringList& row, int column)
{
    return qRound64(toNumber(row.value(column).trimmed(), 0) * 1e6);
}

} // namespace

void sortRows(QList<QStringList>& rows, int column, SortKey key, bool ascending)
{
    std::stable_sort(rows.begin(), rows.end(), [&](const QStringList& a, const QStringList& b) {
        int cmp;
        if (key == SortKey::Text) {
            cmp = QString::compare(textKey(a, column), textKey(b, column), Qt::CaseInsensitive);
        } else {
            const qint64 x = numberKey(a, column);
            const qint64 y = numberKey(b, column);
            cmp = x < y ? -1 : (x > y ? 1 : 0);
        }
        return ascending ? cmp < 0 : cmp > 0;
    });
}

void sortBelowHeader(TextGrid& grid, int column, SortKey key, bool ascending)
{
    QList<QStringList> rows;
    for (int r = 1; r < grid.rowCount(); ++r)
        rows.append(grid.row(r));
    sortRows(rows, column, key, ascending);
    grid.truncate(1);
    for (QStringList& row : rows) {
        for (QString& cell : row)
            cell = cell.trimmed();
        grid.appendRow(std::move(row));
    }
}

} // namespace kk
