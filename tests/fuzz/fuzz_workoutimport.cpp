// A CSV file imported into the program or workout grid, and the clipboard lines pasted there.
#include "core/files.h"
#include "fuzzsupport.h"
#include "training/program.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = decodeLines(fuzz::bytesOf(data, size));
    TextGrid grid = makeExerciseGrid();
    const int left = importRows(lines, grid);
    fuzz::check(left >= 0 && left <= int(lines.size()), "no more lines left out than the file has");
    fuzz::check(grid.rowCount() >= 2, "a header and a row");
    for (int r = 1; r < grid.rowCount(); ++r)
        for (const QString& cell : grid.row(r))
            fuzz::check(!cell.contains(QLatin1Char(';')) && !cell.contains(QLatin1Char('\n')),
                        "no cell breaks the file's lines or fields");
    // The export of what was imported imports to the same rows.
    TextGrid again = makeExerciseGrid();
    fuzz::check(importRows(workoutExportLines(grid), again) == 0, "an export imports whole");
    fuzz::check(programFileLines(again) == programFileLines(grid), "rows survive export and import");

    TextGrid pasted = makeExerciseGrid();
    const int n = pasteRows(pasted, lines.join(QLatin1Char('\n')), 1);
    fuzz::check(n >= 0 && exerciseCount(pasted) == n, "every pasted line is one exercise row");
    return 0;
}
