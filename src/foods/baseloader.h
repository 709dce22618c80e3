#pragma once

#include "core/files.h"
#include "core/setaside.h"
#include "foods/productbase.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace kk {

// Gives the scrambled bytes of a built-in base by its resource name ("ru_base", "en_base");
// empty when there is none.
using BaseSource = std::function<QByteArray(const QString& name)>;
// The program's own bases: the Qt resources ":/ru_base" and ":/en_base".
QByteArray resourceBase(const QString& name);
// The unscrambled lines of one built-in base.
QStringList readBuiltinBase(const QString& name, const BaseSource& source = resourceBase);

// Progress of the load: `done` of `total` built-in lines; a window shows it and keeps
// processing its messages.
using LoadProgress = std::function<void(int done, int total)>;

struct LoadBaseOptions {
    QString dataFolder; // with trailing "/"
    bool baseRu = true;
    bool baseUsda = true;
    QString extraColumnHeader; // the additional column's header (settings line 93)
    FallbackCodepage fallback = FallbackCodepage::Windows1251;
    SetAsideTo aside;  // where a user base or base edits that cannot be read are reported
    BaseSource source; // empty: the program's resources
    // Each base of `source` already comes in LocaleOrder, so the load only merges the two.
    // The program's own resources always do: the build writes them sorted.
    bool sourceSorted = false;
    LoadProgress progress;
};

struct LoadBaseResult {
    int builtinLines = 0;        // lines of the chosen built-in bases
    int droppedBuiltinLines = 0; // lines without proteins
    int skippedUserLines = 0;    // user lines without proteins or with a value that is not a number
    int appliedEdits = 0;        // base-table rows changed by a base edit
    QStringList missingBases;    // chosen bases that gave no line
};

// Refills every product container of `base` except the favourites and the used products.
// The caller re-applies the display filter of the user table afterwards.
LoadBaseResult loadbase(ProductBase& base, const LoadBaseOptions& options);

// Refills the user table and the user names from the user lines, as the load does: lines
// without proteins or with a value that is not a number are left out (their count is
// returned), the recipe flag follows the recipe names.
int refillUserTable(ProductBase& base);

// At least one built-in base stays on: when both are off, base_ru is switched on again.
void keepOneBase(bool& baseRu, bool& baseUsda);

} // namespace kk
