#include "foods/foldednames.h"

#include <string_view>

namespace kk {

QString foldYo(QString text)
{
    return text.replace(QChar(0x0451), QChar(0x0435)).replace(QChar(0x0401), QChar(0x0415));
}

QString foldForSearch(const QString& text)
{
    return foldYo(text.toLower());
}

qsizetype findText(const QString& text, const QString& needle)
{
    const std::u16string_view t(reinterpret_cast<const char16_t*>(text.constData()), text.size());
    const std::u16string_view n(reinterpret_cast<const char16_t*>(needle.constData()), needle.size());
    const auto pos = t.find(n);
    return pos == std::u16string_view::npos ? -1 : static_cast<qsizetype>(pos);
}

const QStringList& FoldedNames::update(const TextGrid& table, int nameColumn)
{
    const int rows = table.rowCount();
    if (m_sources.size() != rows) {
        m_sources.resize(rows);
        m_lower.resize(rows);
        m_folded.resize(rows);
    }
    for (int r = 0; r < rows; ++r) {
        const QString& name = table.cell(r, nameColumn);
        // The cache holds a shared copy of each name, so an unchanged cell still points at
        // the same characters; a changed one was detached or replaced.
        const QString& cached = m_sources.at(r);
        if (name.constData() == cached.constData() && name.size() == cached.size())
            continue;
        const bool changed = name != cached;
        m_sources[r] = name; // share again, for the quick test next time
        if (changed) {
            m_lower[r] = name.toLower();
            m_folded[r] = foldYo(m_lower.at(r)); // shares the text when there is no "ё"
        }
    }
    return m_folded;
}

void FoldedNames::clear()
{
    m_sources.clear();
    m_lower.clear();
    m_folded.clear();
}

} // namespace kk
