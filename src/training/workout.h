#pragma once

#include "core/textgrid.h"

#include <QString>
#include <QStringList>

namespace kk {

// The workout grid trenka.
enum class DayWorkoutCol : int {
    Number = 0,
    Exercise = 1,
    FirstSet = 2,
    LastSet = 7,
    Delete = 8,
    Comment = 9,
    Technique = 10,
    Count = 11
};

// Line 0 of the day's workout file.
struct WorkoutHeader {
    QString program; // sComboBox33
    QString start;   // sTimePicker4, "hh:mm"
    QString end;     // sTimePicker5
    QString mood;    // sComboBox5
    QString notes;   // sMemo1
};

// The workout file "training2/<date>.txt": the header line, then one line per exercise
// with the grid's columns 1 to 10 in fields 1 to 10. Empty start and end times leave
// the header's. Returns the number of non-blank lines left out (no exercise name).
int readWorkoutLines(const QStringList& lines, WorkoutHeader& header, TextGrid& workout);

// Training plan TrenPlan: column 0 numbers the rows with an exercise. A program name that
// is not yet listed joins both program lists (returns true); the caller then redraws the
// day rating.
bool peresch5(TextGrid& plan, const QString& program, QStringList& programs, QStringList& diaryPrograms);

// Workout grid trenka: column 0 numbers the rows with an exercise.
void peresch6(TextGrid& trenka);

} // namespace kk
