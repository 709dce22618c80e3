#pragma once

#include <QTime>

namespace kk {

class TextGrid;
struct DiaryEnv;
struct OpenDay;

// What the number and time windows start from for an entry row: its grams as a whole
// number (0 when unreadable) and its time (00:00 when unreadable).
int entryWholeGrams(const TextGrid& sg, int row);
QTime entryTime(const TextGrid& sg, int row);
// The number window's answer: the entry's weight in whole grams (see setEntryWeight).
bool setEntryWholeGrams(OpenDay& day, DiaryEnv& env, int row, int grams, const TextGrid& base,
                        const TextGrid& user);

} // namespace kk
