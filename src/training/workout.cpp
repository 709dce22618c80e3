/*
 * Reads a day's workout file into a header and a grid, and numbers the exercise rows of the plan
 * and workout grids. peresch5 and peresch6 share numberExercises, which writes each exercise row's
 * own index into column 0.
 */
#include "training/workout.h"

#include "core/sectionlines.h"

namespace kk {

namespace {

// Rows are numbered by position, and rows without an exercise keep their cell. For example, with
// row 2 empty, the exercises read 1, 3.
void numberExercises(TextGrid& g)
{
    for (int r = 1; r < g.rowCount(); ++r)
        if (!g.at(r, DayWorkoutCol::Exercise).trimmed().isEmpty())
            g.set(r, DayWorkoutCol::Number, QString::number(r));
}

} // namespace

int readWorkoutLines(const QStringList& lines, WorkoutHeader& h, TextGrid& g)
{
    if (lines.isEmpty())
        return 0;
    int dropped = 0;
    const QStringList head = lines.at(0).split(QLatin1Char(';'));
    h.program = trimmedField(head, 0);
    if (!trimmedField(head, 1).isEmpty())
        h.start = trimmedField(head, 1);
    if (!trimmedField(head, 2).isEmpty())
        h.end = trimmedField(head, 2);
    h.mood = trimmedField(head, 3);
    // The notes are the last field: a ";" inside them belongs to them, and "<br>" stands
    // for a line break (see workoutFileLines).
    QString notes = head.mid(4).join(QLatin1Char(';'));
    if (notes.endsWith(QLatin1Char(';')))
        notes.chop(1);
    h.notes = notes.trimmed().replace(QLatin1String("<br>"), QLatin1String("\n"));
    // Keeps only row 0, so rows from an earlier read are replaced.
    g.truncate(1);
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const QStringList f = lines.at(i).split(QLatin1Char(';'));
        QStringList row(static_cast<int>(DayWorkoutCol::Count));
        // Field 0 is not read; column 0 is left for the number.
        for (int c = 1; c <= 10; ++c)
            row[c] = trimmedField(f, c);
        if (row.at(static_cast<int>(DayWorkoutCol::Exercise)).isEmpty()) {
            ++dropped;
            continue;
        }
        g.appendRow(row);
    }
    // A file with no exercise rows still ends with one empty row after row 0.
    if (g.rowCount() == 1)
        g.appendRow();
    return dropped;
}

bool peresch5(TextGrid& plan, const QString& program, QStringList& programs, QStringList& diaryPrograms)
{
    numberExercises(plan);
    // Numbering happens in every case; false means the name was empty or already listed.
    if (program.isEmpty() || programs.contains(program))
        return false;
    programs.append(program);
    if (!diaryPrograms.contains(program))
        diaryPrograms.append(program);
    return true;
}

void peresch6(TextGrid& trenka)
{
    numberExercises(trenka);
}

} // namespace kk
