/*
 * Wraps the shared name collator; sort uses std::stable_sort with less, so texts that compare
 * equal keep their order.
 */
#include "foods/localeorder.h"

#include "core/nameorder.h"

#include <algorithm>

namespace kk {

LocaleOrder::LocaleOrder() : m_collator(nameCollator()) {}

void LocaleOrder::sort(QStringList& texts) const
{
    std::stable_sort(texts.begin(), texts.end(),
                     [this](const QString& a, const QString& b) { return less(a, b); });
}

} // namespace kk
