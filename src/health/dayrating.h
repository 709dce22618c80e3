#pragma once

#include "core/textgrid.h"

#include <QString>

namespace kk {

// A range around a norm; a value on a bound is inside.
struct Corridor {
    int low = 0;
    int high = 0;
    bool contains(double value) const { return value >= low && value <= high; }
    bool operator==(const Corridor&) const = default;
};

// ±10 % of the calorie limit, never below 1200 kcal at the low end.
Corridor calorieCorridor(double limit);
// ±10 % of a protein, fat or carbohydrate norm.
Corridor nutrientCorridor(double norm);

// Points for the day's water: 30 for any water and 2 for every full 250 ml; 0 below 1 ml.
int waterPoints(int ml);

// The sets of the workout grid trenka: a cell holds repetitions, "weight x repetitions"
// or "minutes мин". Numbers that cannot be read count 0.
struct WorkoutTally {
    int sets = 0;
    double repetitions = 0;
    double weight = 0; // kg lifted, weight × repetitions summed
    double minutes = 0;
    QString text; // per exercise and the totals, lines ended by "<br>"
};
WorkoutTally tallyWorkout(const TextGrid& workout);

struct RatingInput {
    double limit = 0; // kcal
    double proteinNorm = 0, fatNorm = 0, carbsNorm = 0;
    double kcal = 0; // the day's totals
    double protein = 0, fat = 0, carbs = 0;
    int waterMl = 0;
    const TextGrid* workout = nullptr;
};

struct DayRating {
    int score = 0;
    QString hint;        // the whole explanation, lines ended by "<br>"
    QString workoutHint; // the training part alone
    // Filled stars: one from 20 points, two from 70, three from 120.
    int stars() const { return score >= 120 ? 3 : score >= 70 ? 2 : score >= 20 ? 1 : 0; }
};

DayRating rateDay(const RatingInput& in);

// A star's hint as plain text for the clipboard: "<br>" becomes a line break.
QString ratingPlainText(const QString& hint);

} // namespace kk
