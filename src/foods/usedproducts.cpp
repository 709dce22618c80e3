/*
 * Keeps recently eaten products as lower-cased names with the last weight of each, in two parallel
 * lists indexed by a hash from name to position. The overload taking a product row also appends
 * that row to `store`, but only for a new name.
 */
#include "foods/usedproducts.h"

namespace kk {

UsedProducts::UsedProducts() : store(static_cast<int>(StoreCol::Count)) {}

bool UsedProducts::remember(const QString& name, const QString& weight)
{
    const QString key = name.toLower();
    const auto it = m_index.constFind(key);
    if (it != m_index.constEnd()) {
        m_weights[*it] = weight;
        return false;
    }
    m_index.insert(key, static_cast<int>(m_names.size()));
    m_names.append(key);
    m_weights.append(weight);
    return true;
}

bool UsedProducts::remember(const QString& name, const QString& weight, const QStringList& productRow)
{
    const bool added = remember(name, weight);
    if (added && !productRow.isEmpty())
        store.appendRow(productRow);
    return added;
}

QString UsedProducts::lastWeight(const QString& name) const
{
    // -1 marks an unknown name, which yields an empty weight.
    const int i = m_index.value(name.toLower(), -1);
    return i < 0 ? QString() : m_weights.at(i);
}

void UsedProducts::forgetNames()
{
    m_names.clear();
    m_weights.clear();
    m_index.clear();
}

void UsedProducts::clear()
{
    m_names.clear();
    m_weights.clear();
    m_index.clear();
    store.clear();
    prefillWeight = false;
}

} // namespace kk
