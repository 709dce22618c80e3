#pragma once

#include "training/activitygrid.h"

namespace kk {

struct DiaryEnv;
struct OpenDay;

// The Burner tab's figures after a change: peresch2 on the open day, whose burned total
// then enters the diary totals (the balance against the limit comes with them).
BurnerLabels recalcBurner(OpenDay& day, DiaryEnv& env);

} // namespace kk
