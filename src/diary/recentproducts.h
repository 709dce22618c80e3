#pragma once

#include "core/textgrid.h"

#include <QString>
#include <QStringList>

namespace kk {

// Products eaten lately, offered first by the search: lower-case names with the weight
// last used for each, and the grid `store` of their rows (name, protein, fat,
// carbohydrates, kcal, GI per 100 g; no header row).
class RecentProducts {
public:
    QStringList names;
    QStringList weights;
    TextGrid store{6, 0};
    bool prefillWeight = false; // set by "Съесть"; the search then fills in the last weight

    // A new name joins the list (with `productRow` in store when it is not empty);
    // a known name gets the new weight.
    void remember(const QString& name, const QString& weight, const QStringList& productRow);
    QString lastWeight(const QString& name) const;
};

} // namespace kk
