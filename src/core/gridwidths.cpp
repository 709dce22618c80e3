#include "core/gridwidths.h"

#include "core/profilesettings.h"

namespace kk {

namespace {

const QList<int> kPoiskDefaults = {268, 47, 50, 47, 51, 3, 2};
constexpr int kPoiskGi = 6;
constexpr int kGiMinWidth = 25;

} // namespace

QList<int> diaryWidths(const QList<int>& stored, QList<int> defaults)
{
    if (stored == ProfileSettings().diaryColumnWidths)
        return defaults;
    for (int i = 0; i < int(std::size(kStoredDiaryColumns)) && i < stored.size(); ++i)
        if (stored.at(i) > 0 && kStoredDiaryColumns[i] < defaults.size())
            defaults[kStoredDiaryColumns[i]] = stored.at(i);
    return defaults;
}

QList<int> storedDiaryWidths(const QList<int>& widths, const QList<bool>& hidden)
{
    QList<int> out;
    for (const int c : kStoredDiaryColumns)
        out.append(hidden.value(c) ? -1 : widths.value(c, -1));
    return out;
}

QList<int> poiskWidths(const ColumnWidths& w)
{
    const bool stored = w.poisk != ColumnWidths().poisk;
    QList<int> out = kPoiskDefaults;
    for (int c = 0; c < out.size(); ++c)
        if (stored && c < w.poisk.size() && w.poisk.at(c) > 0)
            out[c] = w.poisk.at(c);
    out[kPoiskGi] = qMax(out.at(kPoiskGi), kGiMinWidth);
    return out;
}

int poiskGridWidth(const ColumnWidths& w)
{
    return w.poiskWidth > 100 ? w.poiskWidth : ColumnWidths().poiskWidth;
}

void storePoiskWidths(ColumnWidths& w, const QList<int>& widths, const QList<bool>& hidden, int gridWidth)
{
    w.poisk = QList<int>(kPoiskDefaults.size());
    for (int c = 0; c < w.poisk.size(); ++c)
        w.poisk[c] = hidden.value(c) ? -1 : widths.value(c, -1);
    if (gridWidth > 100)
        w.poiskWidth = gridWidth;
}

} // namespace kk
