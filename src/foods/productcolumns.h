#pragma once

namespace kk {

// Columns of the base table StringGrid1 (built-in products; row 0 is the header).
enum class BaseCol : int {
    Name = 0,
    Protein = 1,
    Fat = 2,
    Carbs = 3,
    Kcal = 4,
    GI = 5,
    Category = 6,
    Id = 7,
    Edited = 8, // "1" when a base edit was applied
    Reserved = 9,
    Extra = 10, // additional column value
    Count = 11
};

// Columns of the user table StringGrid4 (the user's products; row 0 is the header).
enum class UserCol : int {
    Name = 0,
    Protein = 1,
    Fat = 2,
    Carbs = 3,
    Kcal = 4,
    GI = 5,
    Delete = 6,  // shows the delete icon
    SyncRow = 7, // row numbers written by the synchronisation document
    Recipe = 8,  // "1"/"0"
    Boil = 9,    // weight change in cooking ("Уварка")
    Comment = 10,
    Extra = 11,
    Free = 12,
    Deleted = 13, // "deleted" or empty
    Count = 14
};

} // namespace kk
