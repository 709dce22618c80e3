#pragma once

#include <QString>

namespace kk {

struct DiaryEnv;
struct OpenDay;

enum class FillSource {
    LastFilledDay, // "Копировать последний заполненный день"
    SelectedDay,   // "Заполнить приемы пищи из выбранного дня"
};

// Replaces the day's entries by the food lines of another day file (name, nutrients,
// index, load, bread units and time; no comments or other fields) after the question
// of `source`. A missing source file changes nothing. Recalculates and saves.
bool fillFromDay(OpenDay& day, DiaryEnv& env, const QString& sourcePath, FillSource source);

} // namespace kk
