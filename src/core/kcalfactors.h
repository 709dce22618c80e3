#pragma once

namespace kk {

// Kilocalories per gram of protein, fat and carbohydrates. The settings option
// "Округлить калорийность БЖУ (4/9/4 ккал)" (on by default) picks the whole factors.
struct KcalFactors {
    double protein = 4;
    double fat = 9;
    double carbs = 4;

    static KcalFactors forRounding(bool roundFactors)
    {
        return roundFactors ? KcalFactors{4, 9, 4} : KcalFactors{4.1, 9.3, 4.1};
    }
};

} // namespace kk
