#include "training/workout.h"

#include "core/sectionlines.h"

namespace kk {

namespace {

void numberExercises(TextGrid& g)
{
    for (int r = 1; r < g.rowCount(); ++r)
        if (!g.at(r, DayWorkoutCol::Exercise).trimmed().isEmpty())
            g.set(r, DayWorkoutCol::Number, QString::number(r));
}

} // namespace

void readWorkoutLines(const QStringList& lines, WorkoutHeader& h, TextGrid& g)
{
    if (lines.isEmpty())
        return;
    const QStringList head = lines.at(0).split(QLatin1Char(';'));
    h.program = trimmedField(head, 0);
    if (!trimmedField(head, 1).isEmpty())
        h.start = trimmedField(head, 1);
    if (!trimmedField(head, 2).isEmpty())
        h.end = trimmedField(head, 2);
    h.mood = trimmedField(head, 3);
    h.notes = trimmedField(head, 4);
    g.truncate(1);
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const QStringList f = lines.at(i).split(QLatin1Char(';'));
        QStringList row(static_cast<int>(DayWorkoutCol::Count));
        for (int c = 1; c <= 10; ++c)
            row[c] = trimmedField(f, c);
        g.appendRow(row);
    }
    if (g.rowCount() == 1)
        g.appendRow();
}

bool peresch5(TextGrid& plan, const QString& program, QStringList& programs, QStringList& diaryPrograms)
{
    numberExercises(plan);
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
