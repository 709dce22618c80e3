#pragma once

#include "core/textgrid.h"
#include "diary/totalstypes.h"
#include "diary/undohistory.h"
#include "training/workout.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace kk {

// The day shown in the main window: its diary, activities, water log, readings and
// workout, and the values the day file stores besides them.
struct OpenDay {
    QDate date;         // the day shown; its readings file has the same date
    QString loadedDate; // "dd.mm.yyyy" of the date last loaded

    QString comment;
    QString weight;      // "Сегодня мой Вес" as typed
    TextGrid sg;         // diary (20 columns)
    TextGrid activities; // StringGrid3
    TextGrid water;      // watersg of the water counter
    TextGrid readings;   // med
    TextGrid workout;    // trenka
    WorkoutHeader workoutHeader;
    int waterMl = 0;
    double burned = 0; // kcal burned by the activities

    DaySummary summary; // of the last recalculation
    UndoHistory undo;

    OpenDay();
    // Empties everything of the day; the workout times become `now`. Keeps the dates.
    void reset(const QTime& now);
};

} // namespace kk
