#pragma once

#include <QColor>
#include <QString>

namespace kk {

struct ProfileSettings;

// The profile norms the day is compared with (owner: the profile norms).
struct DayNorms {
    double limit = 0;   // kcal
    double protein = 0; // grams
    double fat = 0;
    double carbs = 0;
};

// The options of "settings.ini" that the totals read.
struct TotalsOptions {
    bool roundEnergyFactors = true;         // line 47
    QString mealGap = QStringLiteral("60"); // line 46, minutes
    bool separateMeals = true;              // line 37
    bool sortEarlyFirst = false;            // line 28
    bool noBreadUnits = false;              // line 25
    bool animalFats = false;                // line 89

    static TotalsOptions from(const ProfileSettings& s);
};

struct DaySums {
    double grams = 0;
    double kcal = 0;
    double protein = 0;
    double fat = 0;
    double carbs = 0;
    double breadUnits = 0;
    double glycLoad = 0;
    double animalFat = 0;
    double animalProtein = 0;
    double extra = 0;
};

// Percentages of the norms, rounded; 0 where the norm is 0.
struct DayPercents {
    int kcal = 0;
    int protein = 0;
    int fat = 0;
    int carbs = 0;
};

// Gauge and labels of one nutrient (protein: sGauge2, slabel14, Label100, label200).
struct NutrientView {
    int gauge = 0;
    QString norm;    // "120/100"
    QString percent; // "120% (480 ккал)"
    QString excess;  // "+20"; shown only when not empty
};

// Everything the Meals page shows after the totals are recalculated.
struct DaySummary {
    DaySums sums;
    DayPercents percents;
    bool hasEntries = false;
    int mealGap = 60;

    NutrientView protein, fat, carbs;
    double energyFromNutrients = 0; // E
    int balanceProtein = 0, balanceFat = 0, balanceCarbs = 0;

    QString breadUnitsLabel;              // slabel12
    QString glycLoadLabel;                // GNlabel
    QString waterHint;                    // waterGauge
    int netGauge = 0;                     // Gauge10
    QString netKcalText, netKcalHint;     // Label59: eaten less burned / limit
    QString eatenKcalText, eatenKcalHint; // slabel13: eaten / limit
    QString nutrientKcalHint;             // Label42
    QString limitStateText;               // Label300: percent of the limit or the excess
    QColor limitStateColor = Qt::black;   // Label300
    int kcalGauge = 0;                    // sGauge1
    QString animalFatsLabel;              // sLabel18, shown only when not empty
};

} // namespace kk
