/*
 * Turns a profile's day workout files into statistics. scanWorkoutFiles reads the dated .txt files
 * of training2, newest first, through readWorkoutDay. buildWorkoutStats walks those days once,
 * parsing each set cell with readWorkoutSet, and builds per-workout summaries, per-exercise daily
 * totals and the raw set rows. exerciseHistory filters these for one exercise. The remaining
 * functions lay the results out as grids and give a technique's background colour.
 */
#include "training/workoutstats.h"

#include "core/files.h"
#include "core/sectionlines.h"
#include "core/text.h"
#include "training/workout.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace kk {

namespace {

constexpr int kFirstSet = static_cast<int>(DayWorkoutCol::FirstSet);
constexpr int kLastSet = static_cast<int>(DayWorkoutCol::LastSet);
constexpr int kFields = static_cast<int>(DayWorkoutCol::Count);

// A number of a set text; a damaged one (no number, negative, absurdly large) reads as 0.
double setNumber(const QString& text)
{
    const std::optional<double> v = parseNumber(text.trimmed());
    if (!v || *v < 0 || *v > kSetNumberMax)
        return 0;
    return *v;
}

// The first five characters of formatDate, used as the label of each chart point.
QString dayMonth(const QDate& date)
{
    return formatDate(date).left(5);
}

} // namespace

// The kind is chosen by the first marker found: the minutes word wins over 'x'. So '5 мин' is
// Timed with 5 minutes, '80x10' is Weighted with weight 80 and 10 reps, '12' is Plain with 12
// reps, and empty text stays Empty. Only the Latin 'x' separates weight from reps. A damaged part
// reads as 0, but the set keeps its kind.
WorkoutSet readWorkoutSet(const QString& text)
{
    WorkoutSet s;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return s;
    if (const qsizetype m = t.indexOf(QStringLiteral("мин")); m >= 0) {
        s.kind = WorkoutSet::Kind::Timed;
        s.minutes = setNumber(t.left(m));
    } else if (const qsizetype x = t.indexOf(QLatin1Char('x')); x >= 0) {
        s.kind = WorkoutSet::Kind::Weighted;
        s.weight = setNumber(t.left(x));
        s.reps = setNumber(t.mid(x + 1));
    } else {
        s.kind = WorkoutSet::Kind::Plain;
        // The set window writes whole repetitions; a fraction that came in with an imported
        // file counts with its whole part only.
        s.reps = std::trunc(setNumber(t));
    }
    return s;
}

WorkoutDay readWorkoutDay(const QDate& date, const QStringList& lines)
{
    WorkoutDay day;
    day.date = date;
    if (lines.isEmpty())
        return day;
    // The program name is field 0 of the header line.
    day.program = trimmedField(lines.at(0).split(QLatin1Char(';')), 0);
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList f = lines.at(i).split(QLatin1Char(';'));
        // Lines with no exercise in field 1, blank lines included, are skipped. Each kept row gets
        // kFields cells through trimmedField.
        if (trimmedField(f, static_cast<int>(DayWorkoutCol::Exercise)).isEmpty())
            continue;
        QStringList row;
        row.reserve(kFields);
        for (int c = 0; c < kFields; ++c)
            row.append(trimmedField(f, c));
        day.rows.append(row);
    }
    return day;
}

QList<WorkoutDay> scanWorkoutFiles(const QString& profileFolder)
{
    struct Found {
        QDate date;
        QString path;
    };
    QList<Found> found;
    const QDir dir(profileFolder + QStringLiteral("training2"));
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.txt")}, QDir::Files | QDir::Readable, QDir::Name);
    // Only files whose base name parseDate accepts are used.
    for (const QFileInfo& info : files)
        if (const std::optional<QDate> date = parseDate(info.completeBaseName()))
            found.append({*date, info.filePath()});
    // Newest first; two spellings of one date keep the order of their names.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.date > b.date; });
    QList<WorkoutDay> days;
    days.reserve(found.size());
    for (const Found& f : found) {
        WorkoutDay day = readWorkoutDay(f.date, TryToLoadFile(f.path));
        // The path stays on the day so the workout list can point back to its file.
        day.path = f.path;
        days.append(day);
    }
    return days;
}

WorkoutStats buildWorkoutStats(const QList<WorkoutDay>& days)
{
    WorkoutStats st;
    // known keeps st.exercises free of repeats, in order of first appearance, which is newest
    // workout first.
    QSet<QString> known;
    for (const WorkoutDay& day : days) {
        WorkoutSummary sum;
        sum.date = day.date;
        sum.path = day.path;
        sum.program = day.program;
        double tonnage = 0;
        QStringList order; // the workout's exercises in their order
        QHash<QString, ExerciseDay> perExercise;
        for (const QStringList& row : day.rows) {
            const QString& name = row.at(static_cast<int>(DayWorkoutCol::Exercise));
            if (!known.contains(name)) {
                known.insert(name);
                st.exercises.append(name);
            }
            // Repeated rows of one exercise in a workout merge into one ExerciseDay. For example,
            // two squat rows with 3 and 2 sets give one day with 5 sets.
            if (!perExercise.contains(name)) {
                order.append(name);
                perExercise.insert(name, ExerciseDay{day.date, name});
            }
            ExerciseDay& ex = perExercise[name];
            // Every row also goes to setRows as it stands: the six set cells, the comment and the
            // technique.
            ExerciseSetRow setRow{day.date, name, row.mid(kFirstSet, kLastSet - kFirstSet + 1),
                                  row.at(static_cast<int>(DayWorkoutCol::Comment)),
                                  row.at(static_cast<int>(DayWorkoutCol::Technique))};
            st.setRows.append(setRow);
            for (int c = kFirstSet; c <= kLastSet; ++c) {
                const WorkoutSet s = readWorkoutSet(row.at(c));
                if (s.kind == WorkoutSet::Kind::Empty)
                    continue;
                // Each non-empty cell counts as a set, even one whose numbers read as 0.
                ++sum.sets;
                ++ex.sets;
                switch (s.kind) {
                case WorkoutSet::Kind::Timed:
                    // The summary adds roundEven values per set, while the exercise day keeps
                    // exact sums. Tonnage is summed exactly and rounded once per workout; for
                    // example, two sets of 62.5x3 give 375.
                    sum.minutes += roundEven(s.minutes);
                    ex.minutes += s.minutes;
                    break;
                case WorkoutSet::Kind::Weighted:
                    sum.reps += roundEven(s.reps);
                    tonnage += s.weight * s.reps;
                    ex.reps += s.reps;
                    ex.maxWeight = std::max(ex.maxWeight, s.weight);
                    ex.maxReps = std::max(ex.maxReps, s.reps);
                    break;
                case WorkoutSet::Kind::Plain:
                    // Plain reps are already whole (readWorkoutSet truncates them), so the cast
                    // loses nothing.
                    sum.reps += static_cast<long long>(s.reps);
                    ex.reps += s.reps;
                    break;
                case WorkoutSet::Kind::Empty:
                    break;
                }
            }
        }
        sum.tonnage = roundEven(tonnage);
        st.workouts.append(sum);
        for (const QString& name : order)
            st.exerciseDays.append(perExercise.value(name));
    }
    return st;
}

ExerciseHistory exerciseHistory(const WorkoutStats& stats, const QString& exercise)
{
    ExerciseHistory h;
    h.exercise = exercise;
    // Set rows keep the order of stats, which is newest first.
    for (const ExerciseSetRow& row : stats.setRows)
        if (row.exercise == exercise)
            h.rows.append(row);
    QSet<QDate> dates;
    // The chart runs from the oldest workout to the newest.
    for (auto it = stats.exerciseDays.crbegin(); it != stats.exerciseDays.crend(); ++it) {
        const ExerciseDay& d = *it;
        if (d.exercise != exercise)
            continue;
        // position is the index of the ExerciseDay, so chart points are spaced by workout, not by
        // date. Minutes points are added only for days with time, so that series can have gaps.
        const int position = static_cast<int>(h.labels.size());
        h.labels.append(dayMonth(d.date));
        h.reps.append({position, d.reps});
        h.maxWeight.append({position, d.maxWeight});
        if (d.minutes > 0)
            h.minutes.append({position, d.minutes});
        h.maxWeightTotal = std::max(h.maxWeightTotal, d.maxWeight);
        h.repsTotal += d.reps;
        h.minutesTotal += d.minutes;
        h.setsTotal += d.sets;
        h.maxRepsTotal = std::max(h.maxRepsTotal, d.maxReps);
        dates.insert(d.date);
    }
    // Distinct dates: two files of one date count once, and both of their summaries join
    // h.workouts.
    h.workoutCount = static_cast<int>(dates.size());
    for (const WorkoutSummary& w : stats.workouts)
        if (dates.contains(w.date))
            h.workouts.append(w);
    return h;
}

QStringList workoutListHeaders()
{
    // Seven headers, the last empty, one for each of the seven cells workoutListGrid writes per
    // row.
    return {QStringLiteral("Дата"),
            QStringLiteral("Программа тренировок"),
            QStringLiteral("Подх."),
            QStringLiteral("Повт."),
            QStringLiteral("Вес"),
            QStringLiteral("Мин."),
            QString()};
}

TextGrid workoutListGrid(const QList<WorkoutSummary>& workouts)
{
    TextGrid g(kWorkoutListColumns);
    for (const WorkoutSummary& w : workouts)
        g.appendRow({formatDate(w.date), w.program, QString::number(w.sets), QString::number(w.reps),
                     QString::number(w.tonnage), QString::number(w.minutes), QString()});
    return g;
}

QStringList historyHeaders()
{
    // Nine headers (date, six numbered sets, comment, technique) in the order of historyGrid's
    // cells.
    QStringList h{QStringLiteral("Дата")};
    for (int i = 1; i <= 6; ++i)
        h.append(QString::number(i) + QStringLiteral(" подход"));
    h << QStringLiteral("Комментарий") << QStringLiteral("PRO тренинг");
    return h;
}

TextGrid historyGrid(const QList<ExerciseSetRow>& rows)
{
    TextGrid g(kHistoryColumns);
    for (const ExerciseSetRow& r : rows) {
        QStringList cells{formatDate(r.date)};
        cells += r.sets;
        cells << r.comment << r.technique;
        g.appendRow(cells);
    }
    return g;
}

QColor techniqueBackground(const QString& technique)
{
    // A name not in the table, the empty one included, gives a default QColor, which is invalid.
    static const QHash<QString, QColor> colours = {
        {QStringLiteral("DS Дроп-сеты"), QColor(0xFF, 0xDF, 0xDF)},
        {QStringLiteral("SS Суперсеты"), QColor(0xFF, 0xE6, 0xCC)},
        {QStringLiteral("TS Трисеты"), QColor(0xFF, 0xFF, 0xDD)},
        {QStringLiteral("Пред. утомление"), QColor(0xD9, 0xFF, 0xD9)},
        {QStringLiteral("Сжигания"), QColor(0xDF, 0xFF, 0xFF)},
        {QStringLiteral("Частичные повторения"), QColor(0xCE, 0xE7, 0xFF)},
        {QStringLiteral("Негативы"), QColor(0xD7, 0xD7, 0xFF)},
        {QStringLiteral("Пиковое сокращение"), QColor(0xFF, 0xB0, 0xB0)},
        {QStringLiteral("Форсированные повторения"), QColor(0xC1, 0xFF, 0xC1)},
        {QStringLiteral("Анаболическая растяжка"), QColor(0xFF, 0xFF, 0xB7)},
    };
    return colours.value(technique);
}

} // namespace kk
