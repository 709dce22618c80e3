#pragma once

namespace kk {

struct DiaryEnv;
struct OpenDay;

// A click on a diary header cell. Column 0 recalculates (the time order); column 1 sorts
// by name, ignoring case; other columns sort as numbers (text that is not a number
// counts 0). Rows without a time are dropped, cells trimmed. `ascending` is the
// direction flag shared by all grids: used, then flipped. Nothing is saved.
void sortByHeader(OpenDay& day, DiaryEnv& env, int column, bool& ascending);

} // namespace kk
