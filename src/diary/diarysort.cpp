#include "diary/diarysort.h"

#include "core/text.h"
#include "diary/daygrids.h"
#include "diary/diaryenv.h"

#include <algorithm>

namespace kk {

namespace {

QString nameKey(const QString& s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

} // namespace

void sortByHeader(OpenDay& day, DiaryEnv& env, int column, bool& ascending)
{
    TextGrid& sg = day.sg;
    if (column == 0) {
        recalculate(day, env);
        return;
    }
    if (column < 0 || column >= sg.columnCount())
        return;
    QList<QStringList> rows;
    for (int r = 1; r < sg.rowCount(); ++r)
        if (isEntry(sg, r))
            rows.append(sg.row(r));
    const bool up = ascending;
    auto less = [column, up](const QStringList& a, const QStringList& b) {
        int cmp;
        if (column == 1) {
            cmp = QString::compare(nameKey(a.at(column)), nameKey(b.at(column)), Qt::CaseInsensitive);
        } else {
            const double x = toNumber(a.at(column), 0);
            const double y = toNumber(b.at(column), 0);
            cmp = x < y ? -1 : (x > y ? 1 : 0);
        }
        return up ? cmp < 0 : cmp > 0;
    };
    std::stable_sort(rows.begin(), rows.end(), less);
    sg.truncate(1);
    for (QStringList& row : rows) {
        for (QString& cell : row)
            cell = cell.trimmed();
        sg.appendRow(std::move(row));
    }
    if (sg.rowCount() == 1)
        sg.appendRow();
    ascending = !ascending;
}

} // namespace kk
