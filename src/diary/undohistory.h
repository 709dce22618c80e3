#pragma once

#include "core/textgrid.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace kk {

// Snapshots of the diary's entries, in memory only. Loading a day resets the history to
// the loaded diary; every save appends the diary as saved.
class UndoHistory {
public:
    // The stored cells of each entry (all columns but the selection mark).
    using Snapshot = QList<QStringList>;

    static Snapshot take(const TextGrid& sg);
    // Replaces the entries of `sg` by the snapshot's rows.
    static void restore(TextGrid& sg, const Snapshot& snapshot);

    void reset(const TextGrid& sg);
    void append(const TextGrid& sg);

    // Drops the state on screen (the last snapshot) and returns the one before it. When
    // none is left, the current diary becomes the only snapshot and nullopt is returned.
    std::optional<Snapshot> stepBack(const TextGrid& current);

    int size() const { return static_cast<int>(m_snapshots.size()); }

private:
    QList<Snapshot> m_snapshots;
};

} // namespace kk
