// "training2/<name>.csv", a training program, and "training2/<date>.txt", the day's workout.
#include "core/files.h"
#include "fuzzsupport.h"
#include "training/program.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = decodeLines(fuzz::bytesOf(data, size));
    for (const bool builtin : {false, true}) {
        TextGrid plan = makeExerciseGrid();
        const int left = readProgramLines(lines, plan, builtin);
        fuzz::check(left >= 0 && left <= int(lines.size()), "no more lines left out than the file has");
        fuzz::check(plan.rowCount() >= 2 && plan.columnCount() == kExerciseColumns, "a header and a row");
        // What is read is written and read back unchanged.
        const QStringList written = programFileLines(plan);
        fuzz::check(written.size() == exerciseCount(plan), "every exercise is written");
        TextGrid again = makeExerciseGrid();
        fuzz::check(readProgramLines(written, again, false) == 0, "nothing written is left out");
        fuzz::check(programFileLines(again) == written, "rows read back unchanged");
    }
    // The same bytes as a workout file: the header, notes with their line breaks, and the
    // rows come back through the writer.
    WorkoutHeader header;
    TextGrid workout = makeExerciseGrid();
    readWorkoutLines(lines, header, workout);
    peresch6(workout);
    const QStringList written = workoutFileLines(header, workout);
    fuzz::check(written.size() == 1 + exerciseCount(workout), "a header line and one line per exercise");
    WorkoutHeader back;
    TextGrid again = makeExerciseGrid();
    fuzz::check(readWorkoutLines(written, back, again) == 0, "nothing written is left out");
    peresch6(again);
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged");
    fuzz::check(programFileLines(again) == programFileLines(workout), "workout rows read back unchanged");
    return 0;
}
