#pragma once

#include "core/textgrid.h"

#include <QHash>
#include <QStringList>

namespace kk {

// Columns of the grid `store`: rows of the recently used products.
enum class StoreCol : int { Name = 0, Protein = 1, Fat = 2, Carbs = 3, Kcal = 4, GI = 5, Count = 6 };

// Products eaten recently: lower-case names with the last weight of each, and the grid
// `store` of their rows that the search lists for an empty query. Filled by the diary and
// the statistics scan, read by the search.
class UsedProducts {
public:
    UsedProducts();

    // Adds the name with its weight, or updates the weight of a known name. True when new.
    bool remember(const QString& name, const QString& weight);
    // The same, and a new name brings its row (name, protein, fat, carbohydrates, kcal, GI
    // per 100 g) for the empty-query list.
    bool remember(const QString& name, const QString& weight, const QStringList& productRow);
    bool contains(const QString& name) const { return m_index.contains(name.toLower()); }
    bool containsLower(const QString& lowerName) const { return m_index.contains(lowerName); }
    QString lastWeight(const QString& name) const;
    const QStringList& names() const { return m_names; }
    void clear();
    // Forgets the names and weights; the `store` rows stay.
    void forgetNames();

    TextGrid store;
    bool prefillWeight = false; // set by "Съесть": the search then fills in the last weight

private:
    QStringList m_names; // lower-case, in the order first used
    QStringList m_weights;
    QHash<QString, int> m_index;
};

} // namespace kk
