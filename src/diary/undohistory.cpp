/*
 * Keeps an in-memory stack of diary snapshots. take copies the entry rows without the selection
 * mark, and restore writes a snapshot back under the header row. reset starts the stack from one
 * snapshot, append pushes a new snapshot unless it equals the last, and stepBack pops the current
 * state and offers the previous one.
 */
#include "diary/undohistory.h"

#include "diary/daygrids.h"
#include "diary/diarycolumns.h"

namespace kk {

namespace {
// Enough for a long day of editing without letting a session grow without bound.
constexpr int kMaxSnapshots = 1000;
} // namespace

UndoHistory::Snapshot UndoHistory::take(const TextGrid& sg)
{
    Snapshot s;
    for (int r = 1; r < sg.rowCount(); ++r) {
        if (!isEntry(sg, r))
            continue;
        QStringList cells = sg.row(r);
        // Clearing the mark makes snapshots that differ only in selection equal, so append does
        // not store them twice.
        cells[colIndex(DiaryCol::Mark)].clear();
        s.append(cells);
    }
    return s;
}

void UndoHistory::restore(TextGrid& sg, const Snapshot& snapshot)
{
    // Keeps only the header row; an empty snapshot still leaves one blank data row.
    sg.truncate(1);
    for (const QStringList& cells : snapshot)
        sg.appendRow(cells);
    if (sg.rowCount() == 1)
        sg.appendRow();
}

void UndoHistory::reset(const TextGrid& sg)
{
    m_snapshots.clear();
    m_snapshots.append(take(sg));
}

void UndoHistory::append(const TextGrid& sg)
{
    Snapshot s = take(sg);
    // A snapshot equal to the last one is skipped; beyond kMaxSnapshots the oldest is dropped.
    if (!m_snapshots.isEmpty() && m_snapshots.last() == s)
        return;
    m_snapshots.append(std::move(s));
    if (m_snapshots.size() > kMaxSnapshots)
        m_snapshots.removeFirst();
}

std::optional<UndoHistory::Snapshot> UndoHistory::stepBack(const TextGrid& current)
{
    // With [A, B], stepBack removes B and returns A. With only [A], it removes A, stores the
    // current grid and returns nullopt.
    if (!m_snapshots.isEmpty())
        m_snapshots.removeLast();
    if (m_snapshots.isEmpty()) {
        m_snapshots.append(take(current));
        return std::nullopt;
    }
    return m_snapshots.last();
}

} // namespace kk
