/*
 * Turns the Meals page's entry fields into a diary row. entryProductOf takes the product the
 * search chose. entryForWeight and entryTyped fill in the derived fields while the user types.
 * addProductEntry then writes the row on top, remembers the product, mirrors water, and clears the
 * fields before recalculating and saving. An EntryProduct whose chosen flag is false counts as a
 * hand-typed product: weights do not scale it, kcal are computed from the nutrients, and it leaves
 * no row in the recent-product store.
 */
#include "diary/productentry.h"

#include "core/cellnumbers.h"
#include "core/platform/clock.h"
#include "core/session.h"
#include "core/text.h"
#include "diary/daygrids.h"
#include "diary/diarycolumns.h"
#include "diary/diaryenv.h"
#include "diary/waterlink.h"
#include "foods/productsearch.h"
#include "foods/usedproducts.h"
#include "health/roundint.h"

namespace kk {

namespace {

// For example, 30 g of carbohydrates at a setting of 12 g per unit gives 2.5 units. A setting that
// is not a positive number falls back to 12.
QString breadUnitsFor(double carbs, const QString& setting)
{
    return truncDigits(2, carbs / breadUnitGrams(setting));
}

QString zeroIfEmpty(const QString& s)
{
    return s.trimmed().isEmpty() ? QStringLiteral("0") : s;
}

// An empty list tells remember not to add a store row, which is what happens for a hand-typed
// product.
QStringList storeRow(const EntryProduct& p, const QString& name)
{
    if (!p.chosen)
        return {};
    return {name, formatNumber(p.protein), formatNumber(p.fat), formatNumber(p.carbs), formatNumber(p.kcal),
            p.gi};
}

QStringList entryRow(const ProductEntry& e, const EntryProduct& p, const QString& time,
                     const QStringList& animalFats)
{
    // A row of the diary's full column count. The cells left unset here stay empty strings.
    QStringList row(colIndex(DiaryCol::Count));
    auto set = [&row](DiaryCol c, const QString& v) { row[colIndex(c)] = v; };
    const QString name = storableField(e.name.trimmed());
    set(DiaryCol::Time, time);
    set(DiaryCol::Name, name);
    set(DiaryCol::Grams, e.grams);
    set(DiaryCol::Protein, zeroIfEmpty(e.protein));
    set(DiaryCol::Fat, zeroIfEmpty(e.fat));
    set(DiaryCol::Carbs, zeroIfEmpty(e.carbs));
    set(DiaryCol::Kcal, e.kcal);
    set(DiaryCol::GI, p.gi);
    set(DiaryCol::ProductId, p.id);
    set(DiaryCol::Extra, e.extra);
    if (animalFats.contains(name, Qt::CaseInsensitive))
        set(DiaryCol::AnimalFat, QStringLiteral("1"));
    // The glycaemic load is written only when both GI and carbohydrates parse. GI 50 with 30 g of
    // carbohydrates gives 15.
    const auto gi = parseNumber(p.gi);
    const auto carbs = parseNumber(zeroIfEmpty(e.carbs));
    if (gi && carbs)
        set(DiaryCol::GlycLoad, formatNumber(*gi * *carbs / 100));
    // With carbohydrates of exactly "0", the bread units are forced to "0" whatever the field
    // says.
    const QString carbsText = zeroIfEmpty(e.carbs).trimmed();
    set(DiaryCol::BreadUnits,
        carbsText != QLatin1String("0") ? zeroIfEmpty(e.breadUnits) : QStringLiteral("0"));
    return row;
}

// Grams and name are left alone here. The name is cleared later by addProductEntry, so the typed
// weight stays for the next entry.
void clearEntry(ProductEntry& e, EntryProduct& p)
{
    for (QString* f : {&e.protein, &e.fat, &e.carbs, &e.kcal, &e.breadUnits})
        *f = QStringLiteral("0");
    e.extra.clear();
    p = EntryProduct();
}

} // namespace

EntryProduct entryProductOf(const ChosenProduct& chosen, bool byKey)
{
    EntryProduct p;
    p.chosen = byKey;
    p.protein = chosen.protein;
    p.fat = chosen.fat;
    p.carbs = chosen.carbs;
    p.kcal = chosen.kcal;
    p.extra = chosen.extra;
    p.gi = chosen.gi;
    p.id = chosen.id;
    return p;
}

void entryForWeight(ProductEntry& e, const EntryProduct& p, const QString& breadUnitSetting)
{
    if (!p.chosen)
        return;
    // An unreadable weight blanks the four nutrient fields. Bread units and the extra value keep
    // their previous text.
    const auto w = parseNumber(e.grams);
    if (!w) {
        for (QString* f : {&e.protein, &e.fat, &e.carbs, &e.kcal})
            f->clear();
        return;
    }
    // Values are per 100 g. For example, 150 g of a product with 20 g of carbohydrates gives 30 g.
    const double carbs = *w * p.carbs / 100;
    // A blank name gives zero protein, while the other nutrients are still scaled.
    e.protein = e.name.trimmed().isEmpty() ? QStringLiteral("0") : truncDigits(2, *w * p.protein / 100);
    e.fat = truncDigits(2, *w * p.fat / 100);
    e.carbs = truncDigits(2, carbs);
    e.kcal = roundedText(*w * p.kcal / 100);
    const double extra = *w * p.extra / 100;
    e.extra = extra > 0 ? truncDigits(2, extra) : QString();
    const double shown = toNumber(e.carbs, 0);
    // Bread units come from the truncated carbohydrates as shown, not from the unrounded product.
    e.breadUnits = shown != 0 ? breadUnitsFor(shown, breadUnitSetting) : QStringLiteral("0");
}

void entryTyped(ProductEntry& e, const EntryProduct& p, bool roundEnergyFactors,
                const QString& breadUnitSetting)
{
    if (!p.chosen) {
        const KcalFactors k = KcalFactors::forRounding(roundEnergyFactors);
        e.kcal = roundedText(toNumber(e.protein) * k.protein + toNumber(e.fat) * k.fat +
                             toNumber(e.carbs) * k.carbs);
    }
    // Unreadable carbohydrates give zero bread units. Readable zero carbohydrates leave the field
    // as it was.
    const auto carbs = parseNumber(e.carbs);
    if (!carbs)
        e.breadUnits = QStringLiteral("0");
    else if (*carbs != 0)
        e.breadUnits = breadUnitsFor(*carbs, breadUnitSetting);
}

bool addProductEntry(OpenDay& day, DiaryEnv& env, ProductEntry& e, EntryProduct& p, UsedProducts& used)
{
    if (e.name.trimmed().isEmpty())
        return false;
    // A trailing comma, as in "150,", is dropped before the weight is used.
    if (e.grams.endsWith(QLatin1Char(',')))
        e.grams.remove(QLatin1Char(','));
    Session& s = env.session;
    const QDateTime now = s.clock.now();
    // The product is remembered before clearEntry resets p, because storeRow needs p's values.
    used.remember(e.name.trimmed(), antiDrob(e.grams), storeRow(p, storableField(e.name.trimmed())));
    // A picker at 00:00 means "now", so no entry can be timed at exactly midnight through the
    // picker.
    const QString time = formatTime(e.picker == QTime(0, 0) ? now.time() : e.picker);
    const QStringList row = entryRow(e, p, time, s.animalFats);
    // The row goes in under the header; recalcAndSave then moves it to its place by time.
    day.sg.insertRow(1, row);
    const auto grams = parseNumber(e.grams);
    // Only an entry the recalculation keeps is mirrored in the water log.
    if (row.at(colIndex(DiaryCol::Name)) == kWaterName && grams && parseNumber(e.kcal))
        logWater(day, time, roundToInt(*grams));
    clearEntry(e, p);
    // The result of the save is not passed on: true means only that the entry was added.
    recalcAndSave(day, env);
    e.name.clear();
    s.settings.lastFoodTime = now.time();
    used.prefillWeight = true;
    return true;
}

} // namespace kk
