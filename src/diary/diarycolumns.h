#pragma once

// The grids of the day's other features, kept in their folders.
#include "health/readings.h"
#include "health/waterlog.h"
#include "training/activities.h"
#include "training/workout.h"

namespace kk {

// Columns of the diary grid sg; row 0 is the header. A row with an empty time is a
// subtotal or total row, not an entry.
enum class DiaryCol : int {
    Time = 0,
    Name = 1,
    Grams = 2,
    Protein = 3,
    Fat = 4,
    Carbs = 5,
    Kcal = 6,
    GI = 7,
    BreadUnits = 8,
    GlycLoad = 9,
    Meal = 10,
    Comment = 11,
    Mark = 12, // selection mark "1", never saved
    Reminder = 13,
    Field1 = 14,
    Field2 = 15,
    Field3 = 16,
    ProductId = 17,
    AnimalFat = 18,
    Extra = 19, // value of the user-named additional column
    Count = 20
};

constexpr int colIndex(DiaryCol c)
{
    return static_cast<int>(c);
}

} // namespace kk
