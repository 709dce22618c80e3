#pragma once

#include "core/kcalfactors.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kk {

struct ProfileSettings;

struct GramNorms {
    double protein = 0;
    double fat = 0;
    double carbs = 0;

    bool operator==(const GramNorms&) const = default;
};

// The three share texts of the norms window (sEdit1, sEdit2, sEdit3): relative parts of
// the kilocalories from protein, fat and carbohydrates; only their ratio matters.
struct Shares {
    QString protein;
    QString fat;
    QString carbs;

    bool operator==(const Shares&) const = default;
};

// Gram norms from shares and a calorie limit, rounded to whole grams (halves to even).
// Carbohydrates use the protein factor. Nullopt when a text is empty or not a number, or
// the shares add up to nothing: the norms then stay as they are.
std::optional<GramNorms> gramsFromShares(const Shares& shares, const QString& limit, KcalFactors factors);

// What a share change shows in the norms window.
struct ShareResult {
    GramNorms grams;
    QString protein;                // bel2
    QString fat;                    // jir2
    QString carbs;                  // ugl2
    std::optional<QString> balance; // hidden Label4, only when no norm is zero
};

std::optional<ShareResult> shareChange(const Shares& shares, const QString& limit, KcalFactors factors);

// sEdit1Change of the norms window: runs the share change on the profile's shares and
// makes its grams the profile's norms.
std::optional<ShareResult> applyShares(ProfileSettings& s, const QString& limit);

// The twelve presets of sComboBox1 (sComboBox1Change sets the shares), exactly as listed.
const QStringList& presetItems();
// Share texts of a preset; nullopt for an index outside the list (no selection).
std::optional<Shares> presetShares(int index);

enum class Nutrient { Protein, Fat, Carbs };

// Kilocalorie labels beside the gram fields bel2, jir2, ugl2 and the total Label8.
struct GramLabels {
    QString proteinKcalText;            // Label5
    QString fatKcalText;                // Label6
    QString carbsKcalText;              // Label7
    QString totalKcalText;              // Label8
    std::optional<QString> hiddenTotal; // sEdit4, refreshed by a protein change only
    double total = 0;
};

// bel2Change, jir2Change, ugl2Change: a gram field changed; texts that are empty or not
// numbers count as 0 kcal. All three labels are refreshed.
GramLabels gramLabels(const QString& protein, const QString& fat, const QString& carbs, KcalFactors factors,
                      Nutrient changed);

// Kilocalories of gram texts (0 for an empty or unreadable field).
double gramsKcal(const QString& protein, const QString& fat, const QString& carbs, KcalFactors factors);

} // namespace kk
