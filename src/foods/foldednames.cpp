#include "foods/foldednames.h"

namespace kk {

QString foldForSearch(const QString& text)
{
    QString out = text.toLower();
    out.replace(QChar(0x0451), QChar(0x0435)); // ё -> е
    return out;
}

const QStringList& FoldedNames::update(const TextGrid& table, int nameColumn)
{
    const int rows = table.rowCount();
    if (m_sources.size() != rows) {
        m_sources.resize(rows);
        m_folded.resize(rows);
    }
    for (int r = 0; r < rows; ++r) {
        const QString& name = table.cell(r, nameColumn);
        if (name != m_sources.at(r)) {
            m_sources[r] = name;
            m_folded[r] = foldForSearch(name);
        }
    }
    return m_folded;
}

void FoldedNames::clear()
{
    m_sources.clear();
    m_folded.clear();
}

} // namespace kk
