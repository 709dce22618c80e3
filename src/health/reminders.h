#pragma once

#include "core/textgrid.h"

namespace kk {

// Reminder grid memory: no sort; column 4 numbers the groups from the bottom row upwards,
// a new group whenever the time differs from the row below.
void peresch4(TextGrid& memory);

} // namespace kk
