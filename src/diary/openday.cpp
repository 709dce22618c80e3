/*
 * Builds the grids of a day and empties them again for a new day. reset leaves the date,
 * loadedDate and the undo history as they were.
 */
#include "diary/openday.h"

#include "core/text.h"
#include "diary/daygrids.h"

namespace kk {

OpenDay::OpenDay()
    : sg(makeDiaryGrid()), activities(makeActivityGrid()), water(makeWaterGrid()),
      readings(makeReadingsGrid()), workout(makeWorkoutGrid())
{
}

void OpenDay::reset(const QTime& now)
{
    comment.clear();
    weight.clear();
    resetGrid(sg);
    resetGrid(activities);
    resetGrid(water);
    resetGrid(readings);
    resetGrid(workout);
    workoutHeader = WorkoutHeader();
    // Both workout times start at the same moment, so the workout has no length until it is
    // edited.
    workoutHeader.start = formatTime(now);
    workoutHeader.end = formatTime(now);
    waterMl = 0;
    burned = 0;
    summary = DaySummary();
}

} // namespace kk
