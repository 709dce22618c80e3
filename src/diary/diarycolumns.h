#pragma once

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

// The day's activity grid StringGrid3, as far as the day file needs it.
enum class DayActivityCol : int {
    Name = 0,
    Minutes = 1,
    Kcal = 2,
    Comment = 3,
    Delete = 4,
    Mark = 5,
    Id = 6,
    Count = 7
};

// The water log watersg of the water counter.
enum class DayWaterCol : int { Time = 0, Ml = 1, Delete = 2, Count = 3 };

// The readings grid med.
enum class DayReadingCol : int { Time = 0, Name = 1, Value = 2, Comment = 3, Group = 4, Count = 5 };

// The workout grid trenka.
enum class DayWorkoutCol : int {
    Number = 0,
    Exercise = 1,
    FirstSet = 2,
    LastSet = 7,
    Delete = 8,
    Comment = 9,
    Technique = 10,
    Count = 11
};

constexpr int colIndex(DiaryCol c)
{
    return static_cast<int>(c);
}

} // namespace kk
