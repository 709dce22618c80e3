// Workout statistics without windows: reading set texts, the workout list, the per-exercise
// figures, one exercise's history, chart and totals, the scan of the workout files, and the
// deletion of a workout through its owner.
#include "core/files.h"
#include "core/text.h"
#include "features/workoutstatistics.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"
#include "training/workout.h"
#include "training/workoutstats.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDate kToday(2026, 12, 12); // the fake clock's day

// An exercise line of a workout file: number, name, six sets, delete, comment, technique.
QString exerciseLine(const QString& name, const QStringList& sets, const QString& comment = {},
                     const QString& technique = {})
{
    // Every line carries the number 1.
    QStringList f{u"1"_s, name};
    // QStringList::value gives an empty string past the end, so a line always has six set fields.
    for (int i = 0; i < 6; ++i)
        f.append(sets.value(i));
    // The delete field is left empty, so a line has eleven fields in all.
    f << QString() << comment << technique;
    return f.join(u';');
}

QStringList workoutLines(const QString& program, const QStringList& exercises)
{
    // The header has start 10:00, end 11:00, the value 8 and empty notes. Another ";" follows the
    // notes.
    return QStringList{program + u";10:00;11:00;8;;"_s} + exercises;
}

WorkoutDay day(const QDate& date, const QString& program, const QStringList& exercises)
{
    return readWorkoutDay(date, workoutLines(program, exercises));
}

// A point whose position falls outside labels gets an empty label.
QStringList pointsText(const QList<WorkoutPoint>& points, const QStringList& labels)
{
    QStringList out;
    for (const WorkoutPoint& p : points)
        out.append(labels.value(p.position) + u"="_s + truncDigits(1, p.value));
    return out;
}

// Row 0 is included, so the header row of a grid is part of the result.
QStringList gridRows(const TextGrid& g)
{
    QStringList out;
    for (int r = 0; r < g.rowCount(); ++r)
        out.append(g.row(r).join(u'|'));
    return out;
}

// "Оля" logged in on 12.12.2026 with workouts on 10.12 and on the open day.
struct Profile : WorkspaceFixture {
    // The owner is a reference into the workspace, so it sees the workspace's login, switches and
    // reloads.
    WorkoutStatistics& owner = ws.workoutStatistics();

    // `parts`: every part of the program loads and saves the profile.
    explicit Profile(bool parts = false) : WorkspaceFixture(parts)
    {
        addProfile(u"Оля"_s);
        // Both workouts are written before login, so the login, reloadDay and rebuild all find
        // them.
        putWorkout(QDate(2026, 12, 10), workoutLines(u"Спина"_s, {exerciseLine(u"Тяга"_s, {u"60x10"_s})}));
        putWorkout(kToday, workoutLines(u"Ноги"_s, {exerciseLine(u"Присед"_s, {u"80x10"_s, u"80x8"_s})}));
        ws.login(u"Оля"_s, QString(), kToday);
        ws.reloadDay();
        owner.rebuild();
    }
    QString path(const QDate& date) const
    {
        // The file name is the date as formatDate writes it, for example "10.12.2026.txt".
        return dir.path(u"Оля/training2/"_s + formatDate(date) + u".txt"_s);
    }
    void putWorkout(const QDate& date, const QStringList& lines)
    {
        dir.put(u"Оля/training2/"_s + formatDate(date) + u".txt"_s, encodeLines(lines));
    }
    // The exercises of the open day's workout grid.
    QStringList openDayExercises() const
    {
        // Row 0 is skipped, and so are rows with an empty exercise cell.
        QStringList out;
        const TextGrid& g = ws.dayDiary().day().workout;
        for (int r = 1; r < g.rowCount(); ++r)
            if (!g.at(r, DayWorkoutCol::Exercise).isEmpty())
                out.append(g.at(r, DayWorkoutCol::Exercise));
        return out;
    }
};

} // namespace

class TestWorkoutStats : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readSet_data();
    void readSet();
    void workoutFigures_data();
    void workoutFigures();
    void twoWorkoutsOfOneExercise();
    void exercisesInOrderOfFirstAppearance();
    void absurdNumbersStayFinite();
    void scanReadsDatedFilesNewestFirst();
    void deleteWorkout_data();
    void deleteWorkout();
    void deletingTheOpenDaysWorkoutEmptiesTheDiary();
    void closedProfileForgetsTheStatistics();
};

void TestWorkoutStats::readSet_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("reps");
    QTest::addColumn<double>("minutes");
    using K = WorkoutSet::Kind;
    QTest::newRow("empty") << u"  "_s << int(K::Empty) << 0.0 << 0.0 << 0.0;
    QTest::newRow("plain") << u"12"_s << int(K::Plain) << 0.0 << 12.0 << 0.0;
    QTest::newRow("weighted") << u"80x10"_s << int(K::Weighted) << 80.0 << 10.0 << 0.0;
    QTest::newRow("decimal weight") << u"22,5x8"_s << int(K::Weighted) << 22.5 << 8.0 << 0.0;
    QTest::newRow("timed") << u"5 мин"_s << int(K::Timed) << 0.0 << 0.0 << 5.0;
    QTest::newRow("timed with a decimal") << u"2,5 мин"_s << int(K::Timed) << 0.0 << 0.0 << 2.5;
    // An imported plain set with a fraction counts with its whole part.
    QTest::newRow("plain fraction") << u"12,7"_s << int(K::Plain) << 0.0 << 12.0 << 0.0;
    // Damaged numbers add nothing, the set still counts.
    QTest::newRow("twenty digits") << u"99999999999999999999"_s << int(K::Plain) << 0.0 << 0.0 << 0.0;
    // A negative weight reads as 0 while its repetitions are kept.
    QTest::newRow("negative") << u"-5x10"_s << int(K::Weighted) << 0.0 << 10.0 << 0.0;
    QTest::newRow("words") << u"много"_s << int(K::Plain) << 0.0 << 0.0 << 0.0;
    // "80x" keeps its weight with 0 repetitions.
    QTest::newRow("weight only") << u"80x"_s << int(K::Weighted) << 80.0 << 0.0 << 0.0;
}

void TestWorkoutStats::readSet()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(double, weight);
    QFETCH(double, reps);
    QFETCH(double, minutes);
    const WorkoutSet s = readWorkoutSet(text);
    QCOMPARE(int(s.kind), kind);
    QCOMPARE(s.weight, weight);
    QCOMPARE(s.reps, reps);
    QCOMPARE(s.minutes, minutes);
}

void TestWorkoutStats::workoutFigures_data()
{
    QTest::addColumn<QStringList>("exercises");
    QTest::addColumn<QString>("listRow");    // sets|reps|tonnage|minutes of the workout list
    QTest::addColumn<QStringList>("perDay"); // exercise: max weight, reps, minutes, sets, max reps
    // Worked numbers: 3 sets and 10 + 8 + 12 = 30 repetitions. The tonnage is 80 × 10 + 80 × 8 =
    // 1440, with nothing from the plain set. The per-exercise maximum repetitions is 10, not 12,
    // because it is taken from the weighted sets only.
    QTest::newRow("weighted and plain")
        << QStringList{exerciseLine(u"Жим"_s, {u"80x10"_s, u"80x8"_s, u"12"_s})} << u"3|30|1440|0"_s
        << QStringList{u"Жим: 80 30 0 3 10"_s};
    QTest::newRow("timed") << QStringList{exerciseLine(u"Бег"_s, {u"5 мин"_s})} << u"1|0|0|5"_s
                           << QStringList{u"Бег: 0 0 5 1 0"_s};
    // Repetitions and minutes are rounded per set, halves to the even neighbour; the tonnage once.
    QTest::newRow("halves to even") << QStringList{exerciseLine(
                                           u"Жим"_s, {u"1x2,5"_s, u"1x3,5"_s, u"2,5 мин"_s, u"3,5 мин"_s})}
                                    << u"4|6|6|6"_s << QStringList{u"Жим: 1 6 6 4 3,5"_s};
    // 0.3 + 0.3 = 0.6 is rounded once, to 1. Rounding each set first would give 0.
    QTest::newRow("tonnage rounded once") << QStringList{exerciseLine(u"Жим"_s, {u"0,3x1"_s, u"0,3x1"_s})}
                                          << u"2|2|1|0"_s << QStringList{u"Жим: 0,3 2 0 2 1"_s};
    // An imported plain fraction counts as its whole part everywhere.
    QTest::newRow("plain fraction after import")
        << QStringList{exerciseLine(u"Пресс"_s, {u"12,7"_s, u"10"_s})} << u"2|22|0|0"_s
        << QStringList{u"Пресс: 0 22 0 2 0"_s};
    // Two rows of one exercise are one per-exercise row; empty set cells count nothing.
    QTest::newRow("exercise twice") << QStringList{exerciseLine(u"Жим"_s, {u"50x10"_s, QString(), u"60x5"_s}),
                                                   exerciseLine(u"Тяга"_s, {u"15"_s}),
                                                   exerciseLine(u"Жим"_s, {u"70x3"_s})}
                                    << u"4|33|1010|0"_s
                                    << QStringList{u"Жим: 70 18 0 3 10"_s, u"Тяга: 0 15 0 1 0"_s};
}

void TestWorkoutStats::workoutFigures()
{
    QFETCH(QStringList, exercises);
    QFETCH(QString, listRow);
    QFETCH(QStringList, perDay);
    const WorkoutStats st = buildWorkoutStats({day(kToday, u"День 1"_s, exercises)});
    QCOMPARE(st.workouts.size(), 1);
    const WorkoutSummary& w = st.workouts.first();
    QCOMPARE(w.program, u"День 1"_s);
    QCOMPARE(QStringList({QString::number(w.sets), QString::number(w.reps), QString::number(w.tonnage),
                          QString::number(w.minutes)})
                 .join(u'|'),
             listRow);
    QStringList got;
    for (const ExerciseDay& d : st.exerciseDays)
        got.append(d.exercise + u": "_s + truncDigits(1, d.maxWeight) + u' ' + truncDigits(1, d.reps) + u' ' +
                   truncDigits(1, d.minutes) + u' ' + QString::number(d.sets) + u' ' +
                   truncDigits(1, d.maxReps));
    QCOMPARE(got, perDay);
    // One set row per exercise line, even when an exercise repeats.
    QCOMPARE(st.setRows.size(), exercises.size());
}

void TestWorkoutStats::twoWorkoutsOfOneExercise()
{
    // Days are given newest first. "Кардио" has no "Присед", so only the 12.12 and 05.12 workouts
    // belong to the history.
    const QList<WorkoutDay> days = {
        day(QDate(2026, 12, 12), u"Ноги"_s,
            {exerciseLine(u"Присед"_s, {u"100x5"_s, u"100x5"_s}, u"тяжело"_s, u"DS Дроп-сеты"_s)}),
        day(QDate(2026, 12, 8), u"Кардио"_s, {exerciseLine(u"Бег"_s, {u"20 мин"_s})}),
        day(QDate(2026, 12, 5), u"Ноги"_s,
            {exerciseLine(u"Присед"_s, {u"80x10"_s, u"80x8"_s, u"12"_s, u"3 мин"_s})}),
    };
    const WorkoutStats st = buildWorkoutStats(days);
    const ExerciseHistory h = exerciseHistory(st, u"Присед"_s);

    // The history table, newest first.
    QCOMPARE(gridRows(historyGrid(h.rows)), QStringList({u"12.12.2026|100x5|100x5|||||тяжело|DS Дроп-сеты"_s,
                                                         u"05.12.2026|80x10|80x8|12|3 мин||||"_s}));
    // The chart, oldest to newest; minutes only where there are any.
    QCOMPARE(h.labels, QStringList({u"05.12"_s, u"12.12"_s}));
    // 05.12 has 10 + 8 + 12 = 30 repetitions and 12.12 has 5 + 5 = 10.
    QCOMPARE(pointsText(h.reps, h.labels), QStringList({u"05.12=30"_s, u"12.12=10"_s}));
    QCOMPARE(pointsText(h.maxWeight, h.labels), QStringList({u"05.12=80"_s, u"12.12=100"_s}));
    // 12.12 has no minutes, so it has no minutes point.
    QCOMPARE(pointsText(h.minutes, h.labels), QStringList({u"05.12=3"_s}));
    // Totals over all time.
    QCOMPARE(h.maxWeightTotal, 100.0);
    // 30 + 10 = 40 repetitions over both workouts. The sets total is 4 + 2 = 6. The maximum
    // repetitions of 10 ignores the plain 12.
    QCOMPARE(h.repsTotal, 40.0);
    QCOMPARE(h.minutesTotal, 3.0);
    QCOMPARE(h.setsTotal, 6LL);
    QCOMPARE(h.maxRepsTotal, 10.0);
    QCOMPARE(h.workoutCount, 2);
    // The workouts with the exercise.
    QCOMPARE(gridRows(workoutListGrid(h.workouts)),
             QStringList({u"12.12.2026|Ноги|2|10|1000|0|"_s, u"05.12.2026|Ноги|4|30|1440|3|"_s}));
    // An exercise no workout has shows nothing.
    const ExerciseHistory none = exerciseHistory(st, u"Жим"_s);
    QVERIFY(none.rows.isEmpty() && none.labels.isEmpty() && none.workouts.isEmpty());
    QCOMPARE(none.workoutCount, 0);
}

void TestWorkoutStats::exercisesInOrderOfFirstAppearance()
{
    const WorkoutStats st = buildWorkoutStats({
        day(QDate(2026, 12, 12), u"A"_s,
            {exerciseLine(u"Тяга"_s, {u"1"_s}), exerciseLine(u"Жим"_s, {u"1"_s})}),
        day(QDate(2026, 12, 11), u"B"_s,
            {exerciseLine(u"Жим"_s, {u"1"_s}), exerciseLine(u"Алмаз"_s, {u"1"_s})}),
    });
    // The days are walked in the order given, so the exercises of 12.12 come before "Алмаз" from
    // 11.12.
    QCOMPARE(st.exercises, QStringList({u"Тяга"_s, u"Жим"_s, u"Алмаз"_s}));
}

void TestWorkoutStats::absurdNumbersStayFinite()
{
    // Every set of the file is as large or as negative as a field can hold.
    QStringList sets;
    for (const QString& s : {u"99999999999999999999"_s, u"1e300x1e300"_s, u"-1e300 мин"_s, u"99999x99999"_s,
                             u"99999 мин"_s, u"-99999"_s})
        sets.append(s);
    QStringList rows;
    for (int i = 0; i < 200; ++i)
        rows.append(exerciseLine(u"Жим"_s, sets));
    const WorkoutStats st =
        buildWorkoutStats({day(kToday, u"A"_s, rows), day(kToday.addDays(-1), u"B"_s, rows)});
    const ExerciseHistory h = exerciseHistory(st, u"Жим"_s);
    const QStringList labels = {truncDigits(1, h.maxWeightTotal), truncDigits(1, h.repsTotal),
                                truncDigits(1, h.minutesTotal), truncDigits(1, h.maxRepsTotal),
                                QString::number(h.setsTotal)};
    for (const QString& text : labels + gridRows(workoutListGrid(st.workouts)))
        QVERIFY2(!text.contains(u"inf"_s) && !text.contains(u"nan"_s) && !text.contains(u'-') &&
                     !text.contains(u'e'),
                 qPrintable(text));
    // Only "99999x99999" adds tonnage, once on each of the 200 lines of the first workout. The
    // 1e300 weight adds nothing. 200LL makes the expected product a 64-bit value before
    // multiplying, so int does not overflow.
    QCOMPARE(st.workouts.first().tonnage, 200LL * 99999 * 99999);
    // The 1e300 weight is not taken as the maximum either.
    QCOMPARE(h.maxWeightTotal, 99999.0);
}

void TestWorkoutStats::scanReadsDatedFilesNewestFirst()
{
    TempData dir;
    dir.put(u"training2/05.12.2026.txt"_s,
            encodeLines(workoutLines(u"Старая"_s, {exerciseLine(u"Жим"_s, {u"1"_s})})));
    dir.put(u"training2/12.12.2026.txt"_s,
            encodeLines(workoutLines(u"Новая"_s, {exerciseLine(u"Жим"_s, {u"2"_s})})));
    // A single-digit day is accepted and comes back as "09.12.2026". A workout with no exercise
    // lines still counts, with zero rows.
    dir.put(u"training2/9.12.2026.txt"_s, encodeLines(workoutLines(u"Средняя"_s, {})));
    // Programs, other names and a blank exercise line are no workouts.
    dir.put(u"training2/1 Базовая.csv"_s, encodeLines({exerciseLine(u"Жим"_s, {u"5"_s})}));
    dir.put(u"training2/заметки.txt"_s, encodeLines(workoutLines(u"Нет"_s, {})));
    // An impossible date, a name that is no date, a ".csv" program and a file outside "training2/"
    // are all skipped.
    dir.put(u"training2/31.02.2026.txt"_s, encodeLines(workoutLines(u"Нет"_s, {})));
    dir.put(u"12.12.2026.txt"_s, encodeLines({u"день"_s}));
    const QList<WorkoutDay> days = scanWorkoutFiles(dir.folder());
    QStringList got;
    for (const WorkoutDay& d : days)
        got.append(formatDate(d.date) + u' ' + d.program + u' ' + QString::number(d.rows.size()));
    QCOMPARE(got,
             QStringList({u"12.12.2026 Новая 1"_s, u"09.12.2026 Средняя 0"_s, u"05.12.2026 Старая 1"_s}));
    QCOMPARE(days.first().path, dir.path(u"training2/12.12.2026.txt"_s));
    // A missing folder gives an empty list.
    QVERIFY(scanWorkoutFiles(dir.path(u"нет/"_s)).isEmpty());
}

void TestWorkoutStats::deleteWorkout_data()
{
    QTest::addColumn<bool>("answer");
    // filtered makes the row index refer to the list of the chosen exercise instead of the whole
    // list.
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("OK") << true << false << true;
    QTest::newRow("Cancel") << false << false << false;
    QTest::newRow("from the filtered list") << true << true << true;
}

void TestWorkoutStats::deleteWorkout()
{
    QFETCH(bool, answer);
    QFETCH(bool, filtered);
    QFETCH(bool, deleted);
    Profile f;
    f.owner.chooseExercise(u"Тяга"_s);
    // The 10th is the second row of the whole list and the only one of "Тяга".
    const int row = filtered ? 0 : 1;
    QCOMPARE(f.owner.workoutDate(row, filtered), QDate(2026, 12, 10));
    QSignalSpy changed(&f.owner, &WorkoutStatistics::changed);
    f.prompts.answers = {answer};

    const OpResult r = f.owner.deleteWorkout(row, filtered);

    // The confirmation is asked once, with the date, whatever the answer.
    QCOMPARE(f.prompts.texts(u"confirm"_s), QStringList{u"Удалить тренировку за 10.12.2026 ?"_s});
    QCOMPARE(r.ok, deleted);
    // Neither a cancel nor a deletion gives a message.
    QVERIFY(r.message.isEmpty());
    QCOMPARE(QFile::exists(f.path(QDate(2026, 12, 10))), !deleted);
    QVERIFY(QFile::exists(f.path(kToday)));
    // The whole list goes from the two workouts to one.
    QCOMPARE(f.owner.workoutGrid().rowCount(), deleted ? 1 : 2);
    QCOMPARE(f.owner.stats().exercises.contains(u"Тяга"_s), !deleted);
    // The exercise went with its only workout.
    QCOMPARE(f.owner.chosen(), deleted ? QString() : u"Тяга"_s);
    // changed is emitted only when a file was actually deleted.
    QCOMPARE(changed.count(), deleted ? 1 : 0);
    // Another day's deletion leaves the open day's workout alone.
    QCOMPARE(f.openDayExercises(), QStringList{u"Присед"_s});
}

void TestWorkoutStats::deletingTheOpenDaysWorkoutEmptiesTheDiary()
{
    // With every part loading and saving the profile, the open day is checked through a real save
    // below.
    Profile f(true);
    QCOMPARE(f.openDayExercises(), QStringList{u"Присед"_s});
    QSignalSpy edited(&f.ws, &Workspace::dayEdited);
    f.prompts.answers = {true};

    // Row 0 of the whole list is the newest workout, the open day's.
    QVERIFY(f.owner.deleteWorkout(0, false).ok);

    QVERIFY(!QFile::exists(f.path(kToday)));
    QVERIFY(f.openDayExercises().isEmpty());
    QVERIFY(f.ws.dayDiary().day().workoutHeader.program.isEmpty());
    // dayEdited is emitted once for the emptied day.
    QCOMPARE(edited.count(), 1);
    // A save of the profile does not bring the workout back.
    QVERIFY(f.ws.saveProfile(SaveReason::Explicit));
    QVERIFY(!QFile::exists(f.path(kToday)));
    f.ws.reloadDay();
    QVERIFY(f.openDayExercises().isEmpty());
}

void TestWorkoutStats::closedProfileForgetsTheStatistics()
{
    Profile f;
    f.owner.chooseExercise(u"Присед"_s);
    QCOMPARE(f.owner.historyGrid().rowCount(), 1);
    // Switching the profile must empty the grids and the statistics, not just the chosen exercise.
    QVERIFY(f.ws.switchProfile());
    QCOMPARE(f.owner.workoutGrid().rowCount(), 0);
    QCOMPARE(f.owner.historyGrid().rowCount(), 0);
    QVERIFY(f.owner.stats().exercises.isEmpty());
}

KK_TEST(TestWorkoutStats)
#include "tst_workoutstats.moc"
