/*
 * Keeps recently eaten products by lower-case name. names and weights are parallel lists sharing
 * indexes; store is not, because it gets a row only for new names with a non-empty product row.
 */
#include "diary/recentproducts.h"

namespace kk {

void RecentProducts::remember(const QString& name, const QString& weight, const QStringList& productRow)
{
    const QString key = name.toLower();
    const int i = static_cast<int>(names.indexOf(key));
    if (i >= 0) {
        // A known name only updates its weight. Its store row is neither added again nor replaced.
        weights[i] = weight;
        return;
    }
    names.append(key);
    weights.append(weight);
    if (!productRow.isEmpty())
        store.appendRow(productRow);
}

QString RecentProducts::lastWeight(const QString& name) const
{
    const int i = static_cast<int>(names.indexOf(name.toLower()));
    // An unknown name gives an empty weight.
    return i >= 0 ? weights.value(i) : QString();
}

} // namespace kk
