// Training programs and workouts as files and texts: the set window's texts, program names
// a file may take, the program and workout file formats (notes with line breaks among
// them), the clipboard and CSV rows and the forum text; then the programs' owner with its
// files in "training2/".
#include "core/files.h"
#include "core/session.h"
#include "support/fakeservices.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"
#include "training/program.h"
#include "training/programs.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a grid from the given rows. It starts from makeExerciseGrid, pads each row with empty
// cells up to kExerciseColumns, and passes the grid through peresch6 before returning it. Each row
// is taken by value, so the padding never changes the caller's lists.
TextGrid gridOf(const QList<QStringList>& rows)
{
    TextGrid g = makeExerciseGrid();
    // Keeps only the first row of the fresh grid, so the given rows follow it from row 1.
    g.truncate(1);
    for (QStringList row : rows) {
        while (row.size() < kExerciseColumns)
            row.append(QString());
        g.appendRow(row);
    }
    // An empty list still yields one blank row after the first, so a grid returned here always has
    // at least two rows.
    if (g.rowCount() < 2)
        g.appendRow();
    peresch6(g);
    return g;
}

// A profile "Анна" in a fresh data folder, with built-in programs beside the program.
struct ProgramsFixture : FakeServices {
    TempData data;
    // Built from the store, prompts and clock of FakeServices, which the tests later read back,
    // for example f.store and f.prompts.
    Session session{store, prompts, clock};
    // Takes session, so it must stay declared after it: members are constructed in declaration
    // order.
    TrainingPrograms programs{session};

    ProgramsFixture()
    {
        // The data folder and the program folder both lie inside the temporary data, so every file
        // a test writes stays in it.
        session.dataFolder = data.path(u"nk/"_s);
        session.programFolder = data.folder();
        session.profile = u"Анна"_s;
        // Creates the profile folder up front, so the owner can write "training2/" files inside
        // it.
        QDir().mkpath(session.profileFolder());
        // The built-in program's first line carries a comment in column 9 and a technique in
        // column 10. The tests expect the technique to be gone after loading, because a built-in
        // program supplies only columns 0-9.
        data.put(
            u"data/training2/Новичок.csv"_s,
            encodeLines({u"1;Приседания;12;12;;;;;;медленно;DS Дроп-сеты"_s, u"2;Отжимания;10;10;;;;;;;"_s}));
    }
    // For example, "Мой план" gives "<profile folder>training2/Мой план.csv".
    QString userFile(const QString& name) const
    {
        return session.profileFolder() + u"training2/"_s + name + u".csv"_s;
    }
    QStringList userLines(const QString& name) const { return TryToLoadFile(userFile(name)); }
};

} // namespace

class TestPrograms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the set window's repetitions, weight and minutes, then the expected cell text
    // and whether the input is refused. A weight is written before the repetitions, as "80x10",
    // and minutes take precedence over repetitions. A refused row expects an empty text. Minutes
    // of 1441 are refused, one more than the 24 × 60 = 1440 minutes of a day.
    void setWindow_data()
    {
        QTest::addColumn<QString>("reps");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("repetitions") << u"12"_s << QString() << QString() << u"12"_s << false;
        QTest::newRow("weight and repetitions") << u"10"_s << u"80"_s << QString() << u"80x10"_s << false;
        QTest::newRow("decimal weight") << u"8"_s << u"22,5"_s << QString() << u"22,5x8"_s << false;
        QTest::newRow("zero weight and zero repetitions") << u"0"_s << u"0"_s << QString() << u"0"_s << false;
        QTest::newRow("minutes") << QString() << QString() << u"5"_s << u"5 мин"_s << false;
        QTest::newRow("minutes win over repetitions")
            << u"12"_s << QString() << u"5"_s << u"5 мин"_s << false;
        QTest::newRow("weight without repetitions") << QString() << u"80"_s << QString() << QString() << true;
        QTest::newRow("two decimals") << u"8"_s << u"22,55"_s << QString() << QString() << true;
        QTest::newRow("negative repetitions") << u"-3"_s << QString() << QString() << QString() << true;
        QTest::newRow("letters") << u"abc"_s << QString() << QString() << QString() << true;
        QTest::newRow("huge weight") << u"5"_s << u"100000"_s << QString() << QString() << true;
        QTest::newRow("a day of minutes and more")
            << QString() << QString() << u"1441"_s << QString() << true;
    }
    // A refusal is signalled only by a non-empty error. Every accepted text must also pass
    // isSetText, so the window cannot produce a cell that the set validator rejects.
    void setWindow()
    {
        QFETCH(QString, reps);
        QFETCH(QString, weight);
        QFETCH(QString, minutes);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        const SetText out = composeSet({reps, weight, minutes});
        QCOMPARE(out.text, text);
        QCOMPARE(!out.error.isEmpty(), refused);
        if (!refused)
            QVERIFY(isSetText(out.text));
    }
    void weightWithoutRepetitionsSaysSo()
    {
        QCOMPARE(composeSet({QString(), u"80"_s, QString()}).error,
                 u"Введите число повторений с указанным весом."_s);
    }

    // The reverse of composeSet: the text of a cell is split back into the window's three fields,
    // and an empty cell gives three empty fields.
    void setWindowStart_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QStringList>("parts"); // repetitions, weight, minutes
        QTest::newRow("weighted") << u"80x10"_s << QStringList{u"10"_s, u"80"_s, QString()};
        QTest::newRow("timed") << u"5 мин"_s << QStringList{QString(), QString(), u"5"_s};
        QTest::newRow("plain") << u"12"_s << QStringList{u"12"_s, QString(), QString()};
        QTest::newRow("empty") << QString() << QStringList{QString(), QString(), QString()};
    }
    void setWindowStart()
    {
        QFETCH(QString, cell);
        QFETCH(QStringList, parts);
        // The qualification is needed because the test slot has the same name, and an unqualified
        // call would resolve to the slot itself.
        const SetParts p = kk::setWindowStart(cell);
        QCOMPARE((QStringList{p.repetitions, p.weight, p.minutes}), parts);
    }

    // The row names are the texts themselves. The empty text counts as a valid set. "5мин" without
    // the space, a plain count with a fraction, a second "x" and a negative number are all
    // invalid.
    void setTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        for (const char* ok : {"12", "80x10", "22,5x8", "5 мин", ""})
            QTest::newRow(ok) << QString::fromUtf8(ok) << true;
        for (const char* bad : {"x10", "80x", "5мин", "1,5", "12;3", "ten", "80x10x2", "-5"})
            QTest::newRow(bad) << QString::fromUtf8(bad) << false;
    }
    void setTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isSetText(text), valid);
    }

    // Cleaning strips slashes, colons, backslashes, quotes, stars and line breaks, and trims
    // blanks down to an empty name. Dots are kept, so ".." and "....settings" are still refused
    // after cleaning.
    void programNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("plain") << u"Сплит День 1"_s << false << u"Сплит День 1"_s;
        QTest::newRow("slash") << u"Ноги/Спина"_s << true << u"НогиСпина"_s;
        QTest::newRow("colon") << u"День:1"_s << true << u"День1"_s;
        QTest::newRow("leaves the folder") << u"../../settings"_s << true << u"....settings"_s;
        QTest::newRow("dot dot") << u".."_s << true << u".."_s;
        QTest::newRow("backslash") << u"a\\b"_s << true << u"ab"_s;
        QTest::newRow("quote and star") << u"\"Лучшая*\""_s << true << u"Лучшая"_s;
        QTest::newRow("empty") << u"  "_s << true << QString();
        QTest::newRow("line break") << u"a\nb"_s << true << u"ab"_s;
    }
    void programNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QFETCH(QString, cleaned);
        // Refusal and cleaning are checked separately. A name can be refused even when cleaning
        // leaves a usable name.
        QCOMPARE(!programNameError(name).isEmpty(), refused);
        QCOMPARE(cleanProgramName(name), cleaned);
    }

    // The notes cover line breaks, including an empty line, semicolons that could clash with the
    // field separator, and no notes at all.
    void workoutFileKeepsNotes_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::newRow("plain") << u"Хорошо"_s;
        QTest::newRow("line breaks") << u"Первая строка\nВторая\n\nЧетвёртая"_s;
        QTest::newRow("semicolons") << u"жим; тяга;"_s;
        QTest::newRow("empty") << QString();
    }
    void workoutFileKeepsNotes()
    {
        QFETCH(QString, notes);
        const WorkoutHeader h{u"Сплит"_s, u"09:00"_s, u"10:15"_s, u"7"_s, notes};
        const TextGrid g = gridOf({{QString(), u"Жим лёжа"_s, u"80x10"_s, u"80x8"_s, u"12"_s}});
        // A workout file is one header line plus one line per exercise. The header line must not
        // contain a raw line break, even when the notes do.
        const QStringList lines = workoutFileLines(h, g);
        QCOMPARE(lines.size(), 2);
        QVERIFY(!lines.at(0).contains(u'\n'));
        // Through the bytes of a file, as the day's load reads it.
        const QStringList read = decodeLines(encodeLines(lines));
        WorkoutHeader back;
        TextGrid grid = makeExerciseGrid();
        // readWorkoutLines returns the number of lines it could not read, so 0 means every line
        // was taken.
        QCOMPARE(readWorkoutLines(read, back, grid), 0);
        QCOMPARE(back.notes, notes);
        QCOMPARE(back.program, h.program);
        QCOMPARE(back.start, h.start);
        QCOMPARE(back.end, h.end);
        QCOMPARE(back.mood, h.mood);
        // Column 1 holds the exercise name, and columns 2 onwards hold the sets, so column 3 is
        // the second set.
        QCOMPARE(grid.cell(1, 1), u"Жим лёжа"_s);
        QCOMPARE(grid.cell(1, 3), u"80x8"_s);
    }
    void olderWorkoutFilesRead()
    {
        WorkoutHeader h;
        TextGrid g = makeExerciseGrid();
        // Older files end the header with an extra ";". The list also holds a line with sets but
        // no exercise name, an empty line, and an exercise numbered 3.
        const int left = readWorkoutLines({u"День 1;08:00;09:00;8;заметка;"_s, u"1;Присед;10;;;;;;;;"_s,
                                           u"2;;12;;;;;;;;"_s, QString(), u"3;Тяга;5 мин;;;;;;;;"_s},
                                          h, g);
        QCOMPARE(h.notes, u"заметка"_s);
        // The empty line is not counted among the lines left out, only the nameless line with
        // sets.
        QCOMPARE(left, 1); // a line with sets and no exercise
        peresch6(g);
        // After peresch6 the grid holds the header and two exercises. The file's number "3" reads
        // back as "2".
        QCOMPARE(g.rowCount(), 3);
        QCOMPARE(g.cell(2, 0), u"2"_s);
        QCOMPARE(g.cell(2, 1), u"Тяга"_s);
    }

    void programFiles()
    {
        // The rows are a full row with comment "к" and a technique in column 10, a blank row, and
        // a row with only a name.
        const TextGrid g =
            gridOf({{QString(), u"Жим"_s, u"12"_s, {}, {}, {}, {}, {}, {}, u"к"_s, u"SS Суперсеты"_s},
                    {},
                    {QString(), u"Тяга"_s}});
        const QStringList lines = programFileLines(g);
        // The blank row is left out of the file, but each line keeps its grid position as its
        // number, hence "1" and "3".
        QCOMPARE(lines, (QStringList{u"1;Жим;12;;;;;;;к;SS Суперсеты"_s, u"3;Тяга;;;;;;;;;"_s}));
        TextGrid user = makeExerciseGrid();
        QCOMPARE(readProgramLines(lines, user, false), 0);
        QCOMPARE(user.cell(1, 10), u"SS Суперсеты"_s);
        TextGrid builtin = makeExerciseGrid();
        // The extra line has sets but no exercise, and it is the single line reported as left out.
        QCOMPARE(readProgramLines(lines + QStringList{u";;12;"_s}, builtin, true), 1);
        QCOMPARE(builtin.cell(1, 9), u"к"_s);
        QCOMPARE(builtin.cell(1, 10), QString()); // a built-in program supplies columns 0-9
    }

    void pasteAndCut()
    {
        TextGrid g = gridOf({{QString(), u"A"_s}, {QString(), u"B"_s}});
        // The text is pasted at row 2 and mixes "\r\n" and "\n" endings. The nameless line ";;5;"
        // is skipped, so two rows go in.
        QCOMPARE(pasteRows(g, u"9;X;10;;;;;;;;\r\n;;5;\n7;Y;;;;;;;;;DS Дроп-сеты;\n"_s, 2), 2);
        peresch6(g);
        // The header, A, the pasted X and Y, then B pushed down to row 4.
        QCOMPARE(g.rowCount(), 5);
        QCOMPARE(g.cell(2, 1), u"X"_s);
        QCOMPARE(g.cell(3, 1), u"Y"_s);
        QCOMPARE(g.cell(3, 10), u"DS Дроп-сеты"_s);
        QCOMPARE(g.cell(4, 1), u"B"_s);
        // peresch6 numbers the rows by position, ignoring the pasted numbers "9" and "7".
        QCOMPARE(g.cell(4, 0), u"4"_s);
        QVERIFY(moveRow(g, 4, 1));
        peresch6(g);
        QCOMPARE(g.cell(1, 1), u"B"_s);
        QCOMPARE(g.cell(1, 0), u"1"_s);
    }

    void csvImportKeepsSetsAsText()
    {
        TextGrid g = gridOf({{QString(), u"Старое"_s}});
        const QStringList exported = workoutExportLines(gridOf({{u"1"_s, u"Бег"_s, u"2,5"_s, u"5 мин"_s}}));
        // The first 14 characters of the header line, "№;Упражнение;1", start the column titles.
        // Each data line ends with ";".
        QCOMPARE(exported.at(0).left(14), u"№;Упражнение;1"_s);
        QVERIFY(exported.at(1).endsWith(u";"_s));
        // Returns the number of lines left out, here only the junk line. The header line is
        // neither imported nor counted.
        QCOMPARE(importRows(exported + QStringList{u"junk without fields"_s}, g), 1);
        // "Старое" is gone, so the import replaces the grid's rows instead of adding to them.
        QCOMPARE(g.rowCount(), 2); // the header line is not a row
        QCOMPARE(g.cell(1, 1), u"Бег"_s);
        // "2,5" stays as text and is not converted to a number.
        QCOMPARE(g.cell(1, 2), u"2,5"_s);
        // The empty row an empty workout exports is no line left out.
        TextGrid empty = makeExerciseGrid();
        QCOMPARE(importRows(workoutExportLines(makeExerciseGrid()), empty), 0);
    }

    void forumText_data()
    {
        QTest::addColumn<bool>("noComments");
        QTest::addColumn<int>("cellsPerRow");
        // With comments shown, each row has 9 cells. Without them, it has 8.
        QTest::newRow("with comments") << false << 9;
        QTest::newRow("comments off") << true << 8;
    }
    void forumText()
    {
        QFETCH(bool, noComments);
        QFETCH(int, cellsPerRow);
        const TextGrid g = gridOf({{QString(), u"Жим"_s, u"12"_s, {}, {}, {}, {}, {}, {}, u"медленно"_s},
                                   {QString(), u"Без подходов"_s}});
        const QString plan = kk::forumText(g, false, noComments, u"https://site/"_s);
        QVERIFY(plan.startsWith(u"[table][tr][td][b]№[/b][/td]"_s));
        // Three rows are counted: the header and the two exercises.
        QCOMPARE(plan.count(u"[td]"_s), cellsPerRow * 3);
        QCOMPARE(plan.contains(u"медленно"_s), !noComments);
        // The text closes with a credit line that links to the URL passed in.
        QVERIFY(plan.endsWith(
            u"[/table]Тренировка составлена в программе [URL=https://site/]Калькулятор калорий Маво [4.60][/URL]"_s));
        // The diary shows only rows with a first set.
        const QString diary = kk::forumText(g, true, noComments, u"https://site/"_s);
        // The diary mode keeps the header and "Жим". "Без подходов" has no first set and leaves
        // only an empty "[tr][/tr]".
        QCOMPARE(diary.count(u"[td]"_s), cellsPerRow * 2);
        QVERIFY(diary.contains(u"[tr][/tr]"_s));
    }

    void shareTableEscapes()
    {
        const TextGrid g = gridOf({{QString(), u"Жим <узко>"_s}});
        // The date passed in opens the table in its own div.
        const QString t = shareTable(g, u"12.12.2026"_s, true);
        QVERIFY(t.startsWith(
            u"<div class=\"date-div\">12.12.2026</div><table class=\"simple-little-table\" cellspacing=\"0\"><tr class=\"onerow\"><td><b>№</b></td>"_s));
        // Angle brackets in a cell come out as HTML entities.
        QVERIFY(t.contains(u"<td>Жим &lt;узко&gt;</td>"_s));
        QVERIFY(t.endsWith(u"</tr></table>"_s));
    }

    void techniqueColours()
    {
        QCOMPARE(techniqueNames().size(), 10);
        // Colours are RGB values wrapped in std::optional, and there is no value for an unknown
        // name.
        QCOMPARE(techniqueColour(u"DS Дроп-сеты"_s), std::optional<unsigned>(0xFFDFDF));
        QCOMPARE(techniqueColour(u"Анаболическая растяжка"_s), std::optional<unsigned>(0xFFFFB7));
        // The match must be exact: a trailing space gives no colour.
        QVERIFY(!techniqueColour(u"DS Дроп-сеты "_s));
    }

    // The programs shipped with the program read whole, with sets of the three forms.
    void builtinProgramsAreWellFormed()
    {
        // The folder is located from the KK_FIXTURES path, two levels up, then into
        // "data/program/training2".
        const QDir folder(QStringLiteral(KK_FIXTURES "/../../data/program/training2"));
        const QStringList files = folder.entryList({u"*.csv"_s}, QDir::Files);
        QVERIFY(files.size() >= 6);
        for (const QString& file : files) {
            // Each shipped file name must itself pass as a program name.
            QVERIFY2(programNameError(QFileInfo(file).completeBaseName()).isEmpty(), qPrintable(file));
            bool ok = false;
            const QStringList lines =
                TryToLoadFile(folder.filePath(file), FallbackCodepage::Windows1251, &ok);
            QVERIFY(ok);
            TextGrid plan = makeExerciseGrid();
            QCOMPARE(readProgramLines(lines, plan, true), 0);
            // As many exercises as lines means readProgramLines skipped none.
            QCOMPARE(exerciseCount(plan), lines.size());
            // Columns 2-7 are the six set cells, and each must be a valid set text, where an empty
            // cell also counts as valid.
            for (int r = 1; r < plan.rowCount(); ++r)
                for (int c = 2; c <= 7; ++c)
                    QVERIFY2(isSetText(plan.cell(r, c)), qPrintable(file + u": "_s + plan.cell(r, c)));
        }
    }

    // The owner: listing, the built-in program hidden by the user's, names refused before a
    // file is written, rename and delete.
    void ownerListsAndHides()
    {
        ProgramsFixture f;
        f.programs.load();
        QCOMPARE(f.programs.names(), QStringList{u"Новичок"_s});
        // With only the built-in program present, it becomes the current one.
        QCOMPARE(f.programs.current(), u"Новичок"_s);
        QCOMPARE(f.programs.grid().cell(1, 1), u"Приседания"_s);
        QCOMPARE(f.programs.grid().cell(1, 10), QString());
        // A change of the built-in program is saved as the user's, which then hides it.
        QVERIFY(f.programs.setSet(2, 4, u"8"_s));
        QCOMPARE(f.userLines(u"Новичок"_s),
                 (QStringList{u"1;Приседания;12;12;;;;;;медленно;"_s, u"2;Отжимания;10;10;8;;;;;;"_s}));
        // The user's file hides the built-in program of the same name, so the name is still listed
        // once.
        QCOMPARE(f.programs.names(), QStringList{u"Новичок"_s});
        QVERIFY(f.programs.isUserProgram(u"Новичок"_s));
        // The current program's name is kept in the store under "tren".
        QCOMPARE(f.store.text(u"tren"_s), u"Новичок"_s);
    }
    void ownerRefusesNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("slash") << u"a/b"_s;
        QTest::newRow("colon") << u"c:x"_s;
        QTest::newRow("parent") << u"../evil"_s;
        QTest::newRow("empty") << QString();
    }
    void ownerRefusesNames()
    {
        QFETCH(QString, name);
        ProgramsFixture f;
        f.programs.load();
        // The refused name must stop addExercise before any file is written.
        const OpResult r = f.programs.addExercise(name, u"Присед"_s);
        QVERIFY(!r.ok);
        QVERIFY(!r.message.isEmpty());
        // QDir::entryList gives an empty list for a missing folder too, so this holds whether or
        // not "training2" exists.
        QCOMPARE(QDir(f.session.profileFolder() + u"training2"_s).entryList(QDir::Files), QStringList());
        // "../evil" must not escape to the data folder or to the profile folder.
        QVERIFY(!QFileInfo::exists(f.data.path(u"evil.csv"_s)));
        QVERIFY(!QFileInfo::exists(f.session.profileFolder() + u"evil.csv"_s));
    }
    void ownerComposesRenamesDeletes()
    {
        ProgramsFixture f;
        f.programs.load();
        f.programs.newProgram();
        QVERIFY(f.programs.addExercise(u"Мой план"_s, u"Жим лёжа"_s));
        QVERIFY(f.programs.addExercise(u"Мой план"_s, u"Тяга"_s));
        // "80 x" is not a valid set text, so the cell is refused.
        QVERIFY(!f.programs.setSet(1, 2, u"80 x"_s));
        QVERIFY(f.programs.setSet(1, 2, u"80x10"_s));
        QVERIFY(f.programs.setTechnique(2, u"Негативы"_s));
        // Only names from the technique list are accepted.
        QVERIFY(!f.programs.setTechnique(2, u"Что-то"_s));
        QVERIFY(f.programs.setComment(2, u"спина; ровно\nи медленно"_s));
        // In the saved line the comment's semicolon becomes a comma and its line break a space.
        // Otherwise they would split the fields and the lines.
        QCOMPARE(f.userLines(u"Мой план"_s),
                 (QStringList{u"1;Жим лёжа;80x10;;;;;;;;"_s,
                              u"2;Тяга;;;;;;;;спина, ровно и медленно;Негативы"_s}));
        QCOMPARE(f.programs.names(), (QStringList{u"Мой план"_s, u"Новичок"_s}));

        // The colon is cleaned out of the new name, the file is moved under the clean name, and
        // the old file disappears.
        QVERIFY(f.programs.rename(u"Новый: план"_s));
        QCOMPARE(f.programs.current(), u"Новый план"_s);
        QVERIFY(!QFileInfo::exists(f.userFile(u"Мой план"_s)));
        QCOMPARE(f.userLines(u"Новый план"_s).size(), 2);

        f.prompts.answers = {false};
        // A "no" at the confirmation leaves the file in place.
        QVERIFY(!f.programs.deleteProgram());
        QVERIFY(QFileInfo::exists(f.userFile(u"Новый план"_s)));
        QVERIFY(f.programs.deleteProgram());
        QCOMPARE(f.prompts.texts(u"confirm"_s).last(), u"Удалить выбранный тренировочный план?"_s);
        QVERIFY(!QFileInfo::exists(f.userFile(u"Новый план"_s)));
        QCOMPARE(f.programs.names(), QStringList{u"Новичок"_s});
    }
    void ownerDeletesRowsAndKeepsNumbers()
    {
        ProgramsFixture f;
        f.programs.load();
        // A new name saves the current grid, the built-in program's two rows, under that name with
        // the exercise added. That is why "Отжимания" appears in the file below.
        QVERIFY(f.programs.addExercise(u"План"_s, u"Первое"_s));
        f.prompts.answers = {true};
        QVERIFY(f.programs.deleteRow(1));
        // The confirmation names the exercise of the deleted row in quotes.
        QCOMPARE(f.prompts.texts(u"confirm"_s).last(), u"Удалить \"Приседания\"?"_s);
        QCOMPARE(f.userLines(u"План"_s),
                 (QStringList{u"1;Отжимания;10;10;;;;;;;"_s, u"2;Первое;;;;;;;;;"_s}));
        // cutRow returns the row as a file line and removes it. "Первое" moves up to number 1.
        QCOMPARE(f.programs.cutRow(1), u"1;Отжимания;10;10;;;;;;;"_s);
        QCOMPARE(f.userLines(u"План"_s), QStringList{u"1;Первое;;;;;;;;;"_s});
    }
};

KK_TEST(TestPrograms)
#include "tst_programs.moc"
