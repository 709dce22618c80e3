#pragma once

#include "core/textgrid.h"

#include <QStringList>

namespace kk {

// Lower-cases the text and folds "ё" to "е", the form in which the search compares names.
QString foldForSearch(const QString& text);

// The folded names of one table's name column, cached for the search. Every call checks
// each row's name against the cached source text, so edits, inserts, removals and sorts of
// the table in between are picked up; only rows whose name changed are folded again.
class FoldedNames {
public:
    const QStringList& update(const TextGrid& table, int nameColumn);
    void clear();

private:
    QStringList m_sources;
    QStringList m_folded;
};

} // namespace kk
