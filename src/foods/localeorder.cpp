#include "foods/localeorder.h"

#include <QLocale>

#include <algorithm>

namespace kk {

LocaleOrder::LocaleOrder() : m_collator(QLocale(QLocale::Russian, QLocale::Russia))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

void LocaleOrder::sort(QStringList& texts) const
{
    std::stable_sort(texts.begin(), texts.end(),
                     [this](const QString& a, const QString& b) { return less(a, b); });
}

} // namespace kk
