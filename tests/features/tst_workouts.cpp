// The open day's workout: what "training2/<date>.txt" holds after each operation, that the
// file goes with the last exercise, that notes with line breaks come back with the day, and
// how a program is loaded into the day.
#include "core/sharefiles.h"
#include "dayfixture.h"
#include "features/workouts.h"
#include "support/testregistry.h"
#include "training/programs.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Adds shortcuts to the day fixture for the open day's workout and its file. The path fixes the
// date that every test here expects the fixture's day to carry.
struct WorkoutFixture : DayFixture {
    // Bound once at construction to the workspace's workout object, so it stays valid only as long
    // as the fixture's ws does.
    Workouts& workouts = ws.workouts();
    QString file() const { return session.profileFolder() + u"training2/12.12.2026.txt"_s; }
    // Reads the file from disk on each call, so a comparison sees what the last operation wrote
    // and not what is held in memory.
    QStringList lines() const { return TryToLoadFile(file()); }
    void putProgram(const QString& relative, const QStringList& lines)
    {
        // Encoded with the same helper the other fixtures use for data files, so the program
        // loader reads it like any file it finds on disk.
        data.put(relative, encodeLines(lines));
    }
};

} // namespace

class TestWorkouts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The header line holds an empty first field, the start time, a second time from the fixture,
    // the mood and the notes. A start of "9:30" is written as "09:30". Row fields are the number,
    // the name, then the set cells. setSet(row, column) counts columns from the row's first field,
    // so setSet(1, 2) fills the third field.
    void rowsAndHeaderReachTheFile()
    {
        WorkoutFixture f;
        QVERIFY(!QFileInfo::exists(f.file()));
        // Header changes of a day without exercises write no file.
        QVERIFY(f.workouts.setMood(u"9"_s));
        // Setting the mood succeeded but still wrote nothing, because no exercise exists yet.
        QVERIFY(!QFileInfo::exists(f.file()));
        QVERIFY(f.workouts.addExercise(u"Жим лёжа"_s));
        QVERIFY(f.workouts.addExercise(u"Тяга"_s));
        QVERIFY(f.workouts.setSet(1, 2, u"80x10"_s));
        QVERIFY(f.workouts.setSet(2, 3, u"5 мин"_s));
        // Rejected inputs change nothing: the set text "много", mood 11 and start "25:00" leave
        // the file as the valid calls made it.
        QVERIFY(!f.workouts.setSet(2, 4, u"много"_s));
        QVERIFY(!f.workouts.setMood(u"11"_s));
        QVERIFY(!f.workouts.setStart(u"25:00"_s));
        QVERIFY(f.workouts.setStart(u"9:30"_s));
        QVERIFY(f.workouts.setNotes(u"легко\nзавтра больше"_s));
        QCOMPARE(f.lines(), (QStringList{u";09:30;08:05;9;легко<br>завтра больше;"_s,
                                         u"1;Жим лёжа;80x10;;;;;;;;"_s, u"2;Тяга;;5 мин;;;;;;;"_s}));
        // Seven accepted changes are counted, including the mood set before any file existed. The
        // three rejected calls add none.
        QCOMPARE(f.edited->count(), 7);

        // The day read again brings the notes back with their line break.
        f.ws.reloadDay();
        // The file stores a line break in the notes as "<br>", and reloading has to turn it back
        // into "\n".
        QCOMPARE(f.workouts.header().notes, u"легко\nзавтра больше"_s);
        // The grid uses the same row and column numbers as setSet, so the cell set at (2, 3) is
        // read back here.
        QCOMPARE(f.workouts.grid().cell(2, 3), u"5 мин"_s);

        // Moving rows renumbers them.
        QVERIFY(f.workouts.moveRow(2, 1));
        QCOMPARE(f.lines().at(1), u"1;Тяга;;5 мин;;;;;;;"_s);
    }

    void lastExerciseTakesTheFile()
    {
        WorkoutFixture f;
        QVERIFY(f.workouts.addExercise(u"Присед"_s));
        QVERIFY(QFileInfo::exists(f.file()));
        // The first confirmation is declined, so the next delete fails and the file stays. The
        // second is accepted.
        f.prompts.answers = {false, true};
        QVERIFY(!f.workouts.deleteRow(1));
        QVERIFY(QFileInfo::exists(f.file()));
        // Deleting the only exercise removes the day's file rather than leaving a header-only
        // file.
        QVERIFY(f.workouts.deleteRow(1));
        QCOMPARE(f.prompts.texts(u"confirm"_s).last(), u"Удалить \"Присед\"?"_s);
        QVERIFY(!QFileInfo::exists(f.file()));

        QVERIFY(f.workouts.addExercise(u"Присед"_s));
        // clearAll asks for its own confirmation, and once it is accepted the file goes away with
        // the rows.
        QVERIFY(f.workouts.clearAll());
        QCOMPARE(f.prompts.texts(u"confirm"_s).last(),
                 u"Вы действительно хотите очистить текущую тренировку?"_s);
        QVERIFY(!QFileInfo::exists(f.file()));
    }

    // A user program keeps the two exercises already in the day and appends its rows renumbered as
    // 3 and 4. A built-in program drops them. In both cases the header takes the program's name
    // and the fixture's time in both time fields, and the mood and notes are empty.
    void loadingAProgram_data()
    {
        QTest::addColumn<bool>("builtin");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("user program appends")
            << false
            << QStringList{u"Программа;08:05;08:05;;;"_s, u"1;Бег;5 мин;;;;;;;;"_s,
                           u"2;Планка;1 мин;;;;;;;;"_s, u"3;Жим;80x10;;;;;;;;Негативы"_s,
                           u"4;Тяга;;;;;;;;;"_s};
        QTest::newRow("built-in program replaces")
            << true
            << QStringList{u"Программа;08:05;08:05;;;"_s, u"1;Жим;80x10;;;;;;;;"_s, u"2;Тяга;;;;;;;;;"_s};
    }
    void loadingAProgram()
    {
        QFETCH(bool, builtin);
        QFETCH(QStringList, expected);
        WorkoutFixture f;
        // Pointing the program folder at the test's data folder makes the loader look for both the
        // built-in path and the user path in it.
        f.session.programFolder = f.data.folder();
        const QString where = builtin ? u"data/training2/Программа.csv"_s : u"Анна/training2/Программа.csv"_s;
        f.putProgram(where, {u"1;Жим;80x10;;;;;;;;Негативы"_s, u"2;Тяга;;;;;;;;;"_s});
        // The list has to be loaded after the file is put; otherwise the name given to loadProgram
        // would not be found.
        f.ws.programs().load();
        // An empty program name is refused before the day has any rows.
        QVERIFY(!f.workouts.loadProgram(QString()));
        QVERIFY(f.workouts.addExercise(u"Бег"_s));
        QVERIFY(f.workouts.setSet(1, 2, u"5 мин"_s));
        QVERIFY(f.workouts.addExercise(u"Планка"_s));
        QVERIFY(f.workouts.setSet(2, 2, u"1 мин"_s));
        const OpResult r = f.workouts.loadProgram(u"Программа"_s);
        // On failure, QVERIFY2 prints the operation's own message.
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(f.lines(), expected);
    }

    void outputs()
    {
        WorkoutFixture f;
        QString text;
        // OpResult carries a message and converts to a truth value, as the next forumText check
        // shows. An empty day gives no text and this message.
        QCOMPARE(f.workouts.forumText(text).message, u"Список упражнений пуст!"_s);
        QVERIFY(f.workouts.addExercise(u"Жим"_s));
        QVERIFY(f.workouts.setSet(1, 2, u"12"_s));
        QVERIFY(f.workouts.forumText(text));
        // The forum text puts each cell in [td] tags, the name first and then the set.
        QVERIFY(text.contains(u"[td]Жим[/td][td]12[/td]"_s));

        // The export's code page follows the settings.
        f.session.settings.csvEncoding = 0;
        const QString path = f.data.path(u"out.csv"_s);
        QVERIFY(f.workouts.exportTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.contains("1;\xC6\xE8\xEC;12;")); // "Жим" in Windows-1251
        file.close();

        // The import reads it back in place of the rows.
        QVERIFY(f.workouts.addExercise(u"Лишнее"_s));
        QVERIFY(f.workouts.importFrom(path));
        // mid(1) skips the header, leaving only the imported row.
        QCOMPARE(f.lines().mid(1), QStringList{u"1;Жим;12;;;;;;;;"_s});

        QVERIFY(f.workouts.writeShareFiles());
        const QStringList share = TryToLoadFile(sharePagePath(f.session.dataFolder));
        // The share page is expected to be three lines long, with the day's date block opening the
        // second line.
        QCOMPARE(share.size(), 3);
        QVERIFY(share.at(1).startsWith(u"<div class=\"date-div\">12.12.2026</div>"_s));
    }
};

KK_TEST(TestWorkouts)
#include "tst_workouts.moc"
