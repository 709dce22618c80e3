#pragma once

#include "core/textgrid.h"

#include <QStringList>

namespace kk {

// Readings grid med: rows with a time sorted latest first; column 4 numbers the groups
// from the bottom row (1) upwards, a new group when a reading is more than an hour later
// than the one below it. Rows whose time is not a time of day never start a group.
void peresch3(TextGrid& med);

// Reminder grid memory: no sort; column 4 numbers the groups from the bottom row upwards,
// a new group whenever the time differs from the row below.
void peresch4(TextGrid& memory);

// Training plan TrenPlan: column 0 numbers the rows with an exercise. A program name that
// is not yet listed joins both program lists (returns true); the caller then redraws the
// day rating.
bool peresch5(TextGrid& plan, const QString& program, QStringList& programs, QStringList& diaryPrograms);

// Workout grid trenka: column 0 numbers the rows with an exercise.
void peresch6(TextGrid& trenka);

} // namespace kk
