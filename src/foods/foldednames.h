#pragma once

#include "core/textgrid.h"

#include <QStringList>

namespace kk {

// "ё" written "е" and "Ё" written "Е", the case kept: the one folding of the letter that
// dish, recipe file and portion names and the search all use.
QString foldYo(QString text);
// Lower-cases the text and folds "ё" to "е", the form in which the search compares names.
QString foldForSearch(const QString& text);
// Position of the first occurrence of `needle` in `text`, -1 when absent; plain code-unit
// comparison, quicker than QString::indexOf for the short queries of the search.
qsizetype findText(const QString& text, const QString& needle);

// The folded names of one table's name column, cached for the search, with the plain
// lower-case names beside them. Every update checks each row's name against the cached
// source text, so edits, inserts, removals and sorts of the table in between are picked up;
// only rows whose name changed are folded again.
class FoldedNames {
public:
    const QStringList& update(const TextGrid& table, int nameColumn);
    const QStringList& folded() const { return m_folded; }
    const QStringList& lower() const { return m_lower; }
    void clear();

private:
    QStringList m_sources;
    QStringList m_lower;
    QStringList m_folded;
};

} // namespace kk
