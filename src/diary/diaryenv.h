#pragma once

#include "diary/daystore.h"
#include "diary/openday.h"
#include "diary/totalstypes.h"

namespace kk {

struct Session;

// What the diary operations read besides the open day: the session (folders, profile,
// day-file path, settings, animal-fat list, prompts, clock) and the norms of the day.
struct DiaryEnv {
    explicit DiaryEnv(Session& s) : session(s) {}

    Session& session;
    DayNorms norms;
    DaySaveResult lastSave; // of the last save an operation made
};

// peresch1 on the open day with the session's settings; keeps and returns the summary.
const DaySummary& recalculate(OpenDay& day, DiaryEnv& env);
// "Сохранить": writes the day when a day is open; failures are shown.
bool saveDay(OpenDay& day, DiaryEnv& env);
// The end of every change: recalculate, then save.
bool recalcAndSave(OpenDay& day, DiaryEnv& env);
// loaddata with the session's folders, settings and clock.
DayLoadResult loadDay(OpenDay& day, DiaryEnv& env, const QString& path);

} // namespace kk
