/*
 * Checks the diary's editing actions on a day in a fake environment: copying, cutting and pasting
 * entries through a fake clipboard, deleting with confirmation prompts, undo, changing weight,
 * time, comments and marks, sorting by a header, and filling the day from another day. Each action
 * works on the day's grid and environment and is checked three ways: the resulting grid, the water
 * log and the bytes saved to the profile file. Most tests start from the same four-entry day made
 * by `seed`. Confirmation prompts are answered from the fixture's queued `prompts.answers`, and
 * each prompt's text is recorded for checking.
 */
#include "diary/dayfill.h"
#include "diary/daygrids.h"
#include "diary/diarycells.h"
#include "diary/diaryclipboard.h"
#include "diary/diarydelete.h"
#include "diary/diarysort.h"
#include "diary/productentry.h"
#include "diary/waterlink.h"
#include "diaryfixture.h"
#include "foods/usedproducts.h"
#include "support/testregistry.h"

#include <QTest>

using namespace kk;
using namespace kk::test;

namespace {

// Fixed date the day files are named after, e.g. "12.12.2026.txt".
const QDate kDay(2026, 12, 12);

// Овсянка 08:00 and Вода 08:30 (meal 1), Суп 13:00 and Хлеб 13:20 (meal 2).
void seed(DiaryFixture& fx)
{
    fx.open(kDay);
    QStringList oats = entry("08:00", "Овсянка", "200", "10", "6", "60", "340", "55", "5");
    // Raw column indices are used here; the tests below compare whole rows, so a change in column
    // layout shows up there.
    oats[9] = QStringLiteral("33");
    oats[11] = QStringLiteral("с мёдом");
    oats[14] = QStringLiteral("a");
    oats[17] = QStringLiteral("101");
    oats[19] = QStringLiteral("1,5");
    fx.day.sg.setRow(1, oats);
    fx.day.sg.appendRow(entry("08:30", "Вода", "250", "0", "0", "0", "0"));
    fx.day.sg.appendRow(entry("13:00", "Суп", "300", "2,1", "3", "10", "100"));
    fx.day.sg.appendRow(entry("13:20", "Хлеб", "50", "4", "1", "25", "120", "50", "2"));
    // The 250 ml of water also goes into the water log, which several tests expect to follow edits
    // to the "Вода" entry.
    logWater(fx.day, QStringLiteral("08:30"), 250);
    // A QVERIFY failure here only leaves `seed`; the calling test then goes on with a half-built
    // day.
    QVERIFY(recalcAndSave(fx.day, fx.env));
}

QStringList clipboardLines(const FakeClipboard& c)
{
    // Clipboard lines are separated by a bare '\n', one entry per line.
    return c.content.split(QLatin1Char('\n'));
}

// A base product table holding one buckwheat product; its field at index 7 is 55, the same value
// the buckwheat entry in `numberWindow` stores in column 17.
TextGrid baseTable()
{
    TextGrid base(11, 0);
    base.appendRow(L({"Название", "Белки", "Жиры", "Углеводы", "ккал", "ГИ"}));
    base.appendRow(L({"Гречка отварная", "4,2", "1,1", "21,3", "110", "40", "Крупы", "55", "", "", "2"}));
    return base;
}

// A user product table with a user soup and a second buckwheat product at 120 kcal, which must win
// over the base one when an entry has no product identifier.
TextGrid userTable()
{
    TextGrid user(14, 0);
    user.appendRow(L({"Название", "Белки", "Жиры", "Углеводы", "ккал", "ГИ"}));
    user.appendRow(L({"Мой суп", "3", "2", "8", "60", "", "", "", "0", "", "", "1"}));
    user.appendRow(L({"Гречка отварная", "4", "1", "20", "120", "", "", "", "0", "", "", ""}));
    return user;
}

} // namespace

class TestDiaryEditing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void copyMarkedRowsAndPasteElsewhere();
    void pasteModes_data();
    void pasteModes();
    void cutCopyMealCopyAll();
    void deleteMarkedCurrentAndAll();
    void undo();
    void undoFollowsTheWaterLog_data();
    void undoFollowsTheWaterLog();
    void numberWindow();
    void timeWindow();
    void commentsAndWeight();
    void headerSort();
    void markToggles();
    void fillFromAnotherDay();
};

void TestDiaryEditing::copyMarkedRowsAndPasteElsewhere()
{
    DiaryFixture fx;
    seed(fx);
    // Marks two entries; when any row is marked, copying takes the marked rows and not the current
    // one.
    toggleSelection(fx.day.sg, fx.rowOf(QStringLiteral("Овсянка")));
    toggleSelection(fx.day.sg, fx.rowOf(QStringLiteral("Хлеб")));
    FakeClipboard clip;
    QVERIFY(copyEntries(fx.day.sg, fx.rowOf(QStringLiteral("Суп")), clip));
    // Rows are copied in grid order, so Хлеб (meal 2, listed first) comes before Овсянка; the
    // clipboard puts the time first and the name second.
    QCOMPARE(clipboardLines(clip), L({"13:20;Хлеб;50;4;1;25;120;50;2;;;;;;;;;",
                                      "08:00;Овсянка;200;10;6;60;340;55;5;33;с мёдом;;a;;;101;;1,5"}));
    // Copying clears the marks in column 12, leaving four empty cells, one per entry.
    QCOMPARE(fx.column(12), QStringList(4));

    DiaryFixture other;
    other.open(kDay.addDays(1));
    // Pastes into the next day with each line's own time, starting at row 1; returns the number of
    // entries added.
    QCOMPARE(pasteEntries(other.day, other.env, clip.content, PasteTime::Own, 1, QTime()), 2);
    const QStringList oats = other.day.sg.row(other.rowOf(QStringLiteral("Овсянка")));
    // The pasted row is in grid layout, which differs from the clipboard line: e.g. 33 moves from
    // clipboard field 9 to column 9, and column 10 gets "1".
    QCOMPARE(oats, L({"08:00", "Овсянка", "200", "10", "6", "60", "340", "55",  "5", "33",
                      "1",     "с мёдом", "",    "",   "a", "",   "",    "101", "",  "1,5"}));
    QCOMPARE(other.column(2), L({"50", "200"}));
    // The file puts the name first and the time tenth, so the saved line differs again from both
    // the clipboard and the grid.
    QVERIFY(other.data.bytes(QStringLiteral("Анна/13.12.2026.txt"))
                .contains("Овсянка;200;10;6;60;340;33;5;55;08:00;с мёдом;;a;;;101;;1,5"));

    // Without marks only the current entry is copied; a subtotal row copies nothing.
    QVERIFY(copyEntries(fx.day.sg, fx.rowOf(QStringLiteral("Суп")), clip));
    // Empty trailing fields are kept, and an empty numeric field is written as "0" at field 8.
    QCOMPARE(clipboardLines(clip), L({"13:00;Суп;300;2,1;3;10;100;;0;;;;;;;;;"}));
    // Subtotal rows are not entries, so copying from one copies nothing and reports failure.
    QVERIFY(!copyEntries(fx.day.sg, fx.rowOf(QStringLiteral("Итого за 2-й прием пищи:")), clip));
}

void TestDiaryEditing::pasteModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pastedTimes");
    QTest::addColumn<int>("water");

    // Among the input lines, the blank one, the one without a name and the one without a time are
    // all skipped, so only Кефир and the 300 ml Вода are pasted.
    const QString lines = QStringLiteral("09:15;Кефир;200;6;2;8;80;;0,6;;;;;;;;;\r\n\r\n10:00;;1;1;1;1;1\r\n"
                                         ";Сок;200;1;0;20;90;;1,6;;;;;;;;;\r\n11:00;Вода;300;0;0;0;0");
    // Grid order runs newest first, so 11:00 is listed before 09:15; the water total goes from 250
    // to 550.
    QTest::newRow("own times") << int(PasteTime::Own) << lines << L({"11:00", "09:15"}) << 550;
    // `CurrentRow` takes the time of the row passed in (Суп, 13:00) for every pasted entry.
    QTest::newRow("current row's time")
        << int(PasteTime::CurrentRow) << lines << L({"13:00", "13:00"}) << 550;
    // `Picker` takes the time given as the last argument, 13:30 here.
    QTest::newRow("picker's time") << int(PasteTime::Picker) << lines << L({"13:30", "13:30"}) << 550;
    // Missing numbers are taken as 0; as a tea entry it adds no water, so the total stays 250.
    QTest::newRow("empty numbers become 0")
        << int(PasteTime::Own) << QStringLiteral("07:00;Чай;;;;;;;;") << L({"07:00"}) << 250;
}

void TestDiaryEditing::pasteModes()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QStringList, pastedTimes);
    DiaryFixture fx;
    seed(fx);
    const QStringList before = fx.column(1);
    const int pasted =
        pasteEntries(fx.day, fx.env, text, PasteTime(mode), fx.rowOf(QStringLiteral("Суп")), QTime(13, 30));
    QCOMPARE(pasted, pastedTimes.size());
    QStringList times;
    // Gathers the times of the pasted entries; the seeded Вода has 250 g, so the 300 g one alone
    // counts as pasted.
    for (int r = 1; r < fx.day.sg.rowCount(); ++r) {
        const QString name = fx.day.sg.cell(r, 1);
        const bool pastedWater =
            name == QStringLiteral("Вода") && fx.day.sg.cell(r, 2) == QLatin1String("300");
        // Rows with an empty time cell are left out of the list.
        if (!fx.day.sg.cell(r, 0).isEmpty() &&
            (name == QStringLiteral("Кефир") || name == QStringLiteral("Чай") || pastedWater))
            times.append(fx.day.sg.cell(r, 0));
    }
    QCOMPARE(times, pastedTimes);
    QTEST(fx.day.waterMl, "water");
    // Nothing but the pasted entries is added to the name column.
    QCOMPARE(fx.column(1).size(), before.size() + pasted);
    if (pasted == 2) // the water log follows the diary's time for the pasted "Вода"
        QCOMPARE(fx.day.water.cell(2, 0), pastedTimes.at(0));
}

void TestDiaryEditing::cutCopyMealCopyAll()
{
    DiaryFixture fx;
    seed(fx);
    FakeClipboard clip;
    // Copies the whole meal holding the given row, here meal 2, Хлеб first.
    QVERIFY(copyMeal(fx.day.sg, fx.rowOf(QStringLiteral("Суп")), clip));
    QCOMPARE(clipboardLines(clip).size(), 2);
    QVERIFY(clipboardLines(clip).at(0).startsWith(QStringLiteral("13:20;Хлеб;")));
    QVERIFY(copyAllEntries(fx.day.sg, clip));
    QCOMPARE(clipboardLines(clip).size(), 4);

    // Cutting puts a shorter line on the clipboard, ending at the comment field, then deletes the
    // entry and saves.
    QVERIFY(cutEntry(fx.day, fx.env, fx.rowOf(QStringLiteral("Овсянка")), clip));
    QCOMPARE(clip.content, QStringLiteral("08:00;Овсянка;200;10;6;60;340;55;5;33;с мёдом"));
    QCOMPARE(fx.column(1), L({"Хлеб", "Суп", "Вода"}));
    QVERIFY(!fx.data.bytes(QStringLiteral("Анна/12.12.2026.txt")).contains("Овсянка"));
}

void TestDiaryEditing::deleteMarkedCurrentAndAll()
{
    DiaryFixture fx;
    seed(fx);
    // Answers are used one per prompt in order: the first delete is refused, the second confirmed.
    fx.prompts.answers = {false, true};
    // With no marks, deleting asks about the current row only and returns false when refused.
    QVERIFY(!deleteSelectedEntries(fx.day, fx.env, fx.rowOf(QStringLiteral("Суп"))));
    QVERIFY(deleteSelectedEntries(fx.day, fx.env, fx.rowOf(QStringLiteral("Суп"))));
    QCOMPARE(fx.prompts.texts(QStringLiteral("confirm")), L({"Удалить - Суп?", "Удалить - Суп?"}));
    QCOMPARE(fx.column(1), L({"Хлеб", "Вода", "Овсянка"}));

    toggleSelection(fx.day.sg, fx.rowOf(QStringLiteral("Вода")));
    toggleSelection(fx.day.sg, fx.rowOf(QStringLiteral("Хлеб")));
    // With marks, the marked rows go and the current row (Овсянка) stays, under a different
    // prompt.
    QVERIFY(deleteSelectedEntries(fx.day, fx.env, fx.rowOf(QStringLiteral("Овсянка"))));
    QCOMPARE(fx.prompts.lastText(), QStringLiteral("Удалить выделенные строки?"));
    QCOMPARE(fx.column(1), L({"Овсянка"}));
    // Deleting the "Вода" entry also removes its water from the log, taking the total from 250 to
    // 0.
    QCOMPARE(fx.day.waterMl, 0); // the water log lost the deleted "Вода" too
    QCOMPARE(fx.day.water.rowCount(), 2);

    // Deleting one named entry uses a third prompt, with the name in quotes; with no queued answer
    // left it still goes ahead.
    QVERIFY(deleteEntryAsked(fx.day, fx.env, fx.rowOf(QStringLiteral("Овсянка"))));
    QCOMPARE(fx.prompts.lastText(), QStringLiteral("Удалить \"Овсянка\"?"));
    QCOMPARE(fx.day.sg.rowCount(), 2);

    // Reseeding reopens the same day on the same fixture, so the file is rewritten with four
    // entries.
    seed(fx);
    fx.prompts.answers = {false};
    QVERIFY(!deleteAllEntries(fx.day, fx.env));
    QVERIFY(deleteAllEntries(fx.day, fx.env));
    QCOMPARE(fx.prompts.lastText(), QStringLiteral("Вы уверены что хотите удалить всё из приемов пищи?"));
    QCOMPARE(fx.column(1), QStringList());
    QCOMPARE(fx.day.waterMl, 0);
    // Saved file starts with a UTF-8 byte order mark, then an empty day-comment line; the 0 after
    // "1%%" follows the emptied water log.
    QVERIFY(fx.data.bytes(QStringLiteral("Анна/12.12.2026.txt")).startsWith("\xEF\xBB\xBF\r\n1%%\r\n0\r\n"));
}

void TestDiaryEditing::undo()
{
    DiaryFixture fx;
    seed(fx);
    // Clearing the loaded date makes `open` load the day again, which starts a fresh undo point.
    fx.day.loadedDate.clear();
    fx.open(kDay);
    const TextGrid loaded = fx.day.sg;
    undoDiaryChange(fx.day, fx.env);
    // Undo straight after loading has nothing to restore.
    QCOMPARE(fx.day.sg, loaded); // right after loading nothing changes

    fx.day.sg.appendRow(entry("19:00", "Кефир", "200", "6", "2", "8", "80"));
    // Saving records the state before Кефир, which undo then restores to the grid and the file.
    QVERIFY(recalcAndSave(fx.day, fx.env));
    undoDiaryChange(fx.day, fx.env);
    QCOMPARE(fx.day.sg, loaded); // every column comes back, the additional ones too
    QVERIFY(!fx.data.bytes(QStringLiteral("Анна/12.12.2026.txt")).contains("Кефир"));
    // A second undo leaves the restored day as it is.
    undoDiaryChange(fx.day, fx.env);
    QCOMPARE(fx.day.sg, loaded);
}

void TestDiaryEditing::undoFollowsTheWaterLog_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("changedMl");
    // The log also holds 200 ml drunk at 07:00 without a diary entry.
    QTest::newRow("eat water") << QStringLiteral("eat") << 750;
    QTest::newRow("paste water") << QStringLiteral("paste") << 600;
    // Deleting the Вода entry removes its 250 ml; the 200 ml with no diary entry stays.
    QTest::newRow("delete water") << QStringLiteral("delete") << 200;
    // Clearing all entries also keeps the 200 ml not tied to an entry.
    QTest::newRow("clear all") << QStringLiteral("clear") << 200;
}

void TestDiaryEditing::undoFollowsTheWaterLog()
{
    QFETCH(QString, change);
    QFETCH(int, changedMl);
    DiaryFixture fx;
    seed(fx);
    logWater(fx.day, QStringLiteral("07:00"), 200);
    QVERIFY(recalcAndSave(fx.day, fx.env));
    // Collects "time;ml" pairs from the water log, sorted, so the check ignores row order.
    auto waterLog = [&fx] {
        QStringList out;
        for (int r = 1; r < fx.day.water.rowCount(); ++r)
            if (!fx.day.water.cell(r, 0).isEmpty())
                out.append(fx.day.water.cell(r, 0) + QLatin1Char(';') + fx.day.water.cell(r, 1));
        out.sort();
        return out;
    };
    const QStringList before = waterLog();

    if (change == QLatin1String("eat")) {
        UsedProducts recent;
        ProductEntry e;
        e.name = QStringLiteral("Вода");
        e.grams = QStringLiteral("300");
        e.kcal = QStringLiteral("0");
        // The picker time gives the new entry's time, 09:00.
        e.picker = QTime(9, 0);
        EntryProduct p;
        QVERIFY(addProductEntry(fx.day, fx.env, e, p, recent));
    } else if (change == QLatin1String("paste")) {
        // One water line with its own time adds 150 ml.
        QCOMPARE(pasteEntries(fx.day, fx.env, QStringLiteral("10:00;Вода;150;0;0;0;0;;0;;"), PasteTime::Own,
                              1, QTime(0, 0)),
                 1);
    } else if (change == QLatin1String("delete")) {
        QVERIFY(deleteEntryAsked(fx.day, fx.env, fx.rowOf(QStringLiteral("Вода"))));
    } else {
        QVERIFY(deleteAllEntries(fx.day, fx.env));
    }
    QCOMPARE(fx.day.waterMl, changedMl);

    // Undo must bring back both water rows and the 450 ml total, in memory and in the saved file.
    undoDiaryChange(fx.day, fx.env);
    QCOMPARE(waterLog(), before);
    QCOMPARE(fx.day.waterMl, 450);
    const QByteArray saved = fx.data.bytes(QStringLiteral("Анна/12.12.2026.txt"));
    QVERIFY(saved.contains("\r\n450\r\n4%%"));
    QVERIFY(saved.contains("\r\n08:30;250;\r\n"));
    QVERIFY(saved.contains("\r\n07:00;200;\r\n"));
}

void TestDiaryEditing::numberWindow()
{
    DiaryFixture fx;
    fx.open(kDay);
    QStringList buckwheat =
        entry("12:00", "гречка отварная", "100", "4,2", "1,1", "21,3", "110", "40", "1,77");
    buckwheat[17] = QStringLiteral("55");
    fx.day.sg.setRow(1, buckwheat);
    fx.day.sg.appendRow(entry("13:00", "Мой суп", "100", "3", "2", "8", "60", "", "0,66"));
    fx.day.sg.appendRow(entry("14:00", "Неизвестное", "100", "1", "1", "1", "17"));
    // Recalculates without saving, so the grid gets its subtotal rows before lookups by name.
    recalculate(fx.day, fx.env);
    const TextGrid base = baseTable(), user = userTable();

    // Setting 250 g scales from the product's values by 2.5: 4,2 → 10,5, 1,1 → 2,75, 21,3 → 53,25,
    // 110 → 275, and the base product's 2 → 5 in column 19.
    QVERIFY(setEntryWeight(fx.day, fx.env, fx.rowOf(QStringLiteral("гречка отварная")), QStringLiteral("250"),
                           base, user));
    // 1,77 × 2.5 = 4,425 shows as 4,43, two decimals.
    QCOMPARE(fx.day.sg.row(fx.rowOf(QStringLiteral("гречка отварная"))), L({"12:00", "гречка отварная",
                                                                            "250",   "10,5",
                                                                            "2,75",  "53,25",
                                                                            "275",   "40",
                                                                            "4,43",  "21",
                                                                            "1",     "",
                                                                            "",      "",
                                                                            "",      "",
                                                                            "",      "55",
                                                                            "",      "5"}));
    // The user's soup has no identifier and is found by name; its values scale by 1.5: 3 → 4,5, 60
    // → 90, and its last field 1 becomes 1,5 in column 19.
    QVERIFY(setEntryWeight(fx.day, fx.env, fx.rowOf(QStringLiteral("Мой суп")), QStringLiteral("150"), base,
                           user));
    QCOMPARE(fx.day.sg.row(fx.rowOf(QStringLiteral("Мой суп"))).mid(2, 8),
             L({"150", "4,5", "3", "12", "90", "", "1", ""}));
    QCOMPARE(fx.day.sg.cell(fx.rowOf(QStringLiteral("Мой суп")), 19), QStringLiteral("1,5"));

    // Without a product identifier the user's product of that name comes first.
    fx.day.sg.set(fx.rowOf(QStringLiteral("гречка отварная")), DiaryCol::ProductId, QString());
    QVERIFY(setEntryWeight(fx.day, fx.env, fx.rowOf(QStringLiteral("гречка отварная")), QStringLiteral("250"),
                           base, user));
    // The user buckwheat's 120 kcal × 2.5 = 300, not the base product's 275.
    QCOMPARE(fx.day.sg.cell(fx.rowOf(QStringLiteral("гречка отварная")), 6), QStringLiteral("300"));

    const TextGrid before = fx.day.sg;
    // An unknown product and a weight that is not a number both fail and leave the grid untouched.
    QVERIFY(!setEntryWeight(fx.day, fx.env, fx.rowOf(QStringLiteral("Неизвестное")), QStringLiteral("50"),
                            base, user));
    QVERIFY(!setEntryWeight(fx.day, fx.env, fx.rowOf(QStringLiteral("Мой суп")), QStringLiteral("abc"), base,
                            user));
    QCOMPARE(fx.day.sg, before);
    // The earlier successful change was saved with the new soup values.
    QVERIFY(fx.data.bytes(QStringLiteral("Анна/12.12.2026.txt")).contains("Мой суп;150;4,5;3;12;90;"));
}

void TestDiaryEditing::timeWindow()
{
    DiaryFixture fx;
    seed(fx);
    // True moves every entry of Суп's meal, so Хлеб also becomes 14:00.
    QVERIFY(setEntryTime(fx.day, fx.env, fx.rowOf(QStringLiteral("Суп")), QTime(14, 0), true));
    QCOMPARE(fx.column(0), L({"14:00", "14:00", "08:30", "08:00"}));

    toggleSelection(fx.day.sg, fx.rowOf(QStringLiteral("Овсянка")));
    // With a mark set, only the marked row gets the new time; the current row Хлеб keeps 14:00.
    QVERIFY(setEntryTime(fx.day, fx.env, fx.rowOf(QStringLiteral("Хлеб")), QTime(7, 5), false));
    QCOMPARE(fx.day.sg.cell(fx.rowOf(QStringLiteral("Овсянка")), 0), QStringLiteral("07:05"));
    QCOMPARE(fx.day.sg.cell(fx.rowOf(QStringLiteral("Хлеб")), 0), QStringLiteral("14:00"));
    // Marks are cleared after the time change.
    QCOMPARE(fx.column(12), QStringList(4));

    // Moving the "Вода" entry also moves its row in the water log, and the log is saved.
    QVERIFY(setEntryTime(fx.day, fx.env, fx.rowOf(QStringLiteral("Вода")), QTime(9, 0), false));
    QCOMPARE(fx.day.water.row(1).mid(0, 2), L({"09:00", "250"}));
    QVERIFY(fx.data.bytes(QStringLiteral("Анна/12.12.2026.txt")).contains("\r\n09:00;250;\r\n"));
}

void TestDiaryEditing::commentsAndWeight()
{
    DiaryFixture fx;
    seed(fx);
    // A ';' in a comment becomes ',', since ';' separates the fields in the file.
    QVERIFY(setEntryComment(fx.day, fx.env, fx.rowOf(QStringLiteral("Суп")), 11,
                            QStringLiteral("горячий; с хлебом")));
    // Column 15 also takes text; column 12 and subtotal rows are refused.
    QVERIFY(setEntryComment(fx.day, fx.env, fx.rowOf(QStringLiteral("Суп")), 15, QStringLiteral("x")));
    QVERIFY(!setEntryComment(fx.day, fx.env, fx.rowOf(QStringLiteral("Суп")), 12, QStringLiteral("1")));
    QVERIFY(!setEntryComment(fx.day, fx.env, fx.rowOf(QStringLiteral("Итого за 2-й прием пищи:")), 11,
                             QStringLiteral("y")));
    QVERIFY(fx.data.bytes(QStringLiteral("Анна/12.12.2026.txt"))
                .contains("Суп;300;2,1;3;10;100;;0;;13:00;горячий, с хлебом;;;x;;;;\r\n"));

    // Returns the text stored as the day comment, after the same ';' to ',' swap.
    QCOMPARE(setDayComment(fx.day, fx.env, QStringLiteral("хороший; день")), QStringLiteral("хороший, день"));
    QVERIFY(fx.data.bytes(QStringLiteral("Анна/12.12.2026.txt")).startsWith("\xEF\xBB\xBFхороший, день\r\n"));
    // An empty day comment returns the placeholder hint text.
    QCOMPARE(setDayComment(fx.day, fx.env, QString()),
             QStringLiteral("Нажмите чтобы ввести комментарий к дню (отображается в статистике)"));

    // Weight is saved only when the open day is today by the fixture clock.
    QVERIFY(setDayWeight(fx.day, fx.env, QStringLiteral("71,3"))); // the fixture's day is today
    QVERIFY(fx.data.bytes(QStringLiteral("Анна/12.12.2026.txt")).contains("\r\n1%%\r\n560\r\n71,3\r\n"));
    fx.clock.advanceDays(1);
    // After the clock moves a day, the call returns false but still keeps the new weight in
    // memory.
    QVERIFY(!setDayWeight(fx.day, fx.env, QStringLiteral("71")));
    QCOMPARE(fx.day.weight, QStringLiteral("71"));
    // Clearing the field removes the weight from the file too.
    QVERIFY(!setDayWeight(fx.day, fx.env, QString()));
    QCOMPARE(fx.day.weight, QString());
    // The weight line after the water value is left empty.
    QVERIFY(fx.data.bytes(QStringLiteral("Анна/12.12.2026.txt")).contains("\r\n1%%\r\n560\r\n\r\n"));
}

void TestDiaryEditing::headerSort()
{
    DiaryFixture fx;
    seed(fx);
    bool ascending = true;
    // Sorting by column 7 drops the subtotal and total rows and flips `ascending` for the next
    // click.
    sortByHeader(fx.day, fx.env, 7, ascending); // "ГИ"
    // Soup and water have no GI and sort first; then Хлеб 50 before Овсянка 55.
    QCOMPARE(fx.column(1), L({"Суп", "Вода", "Хлеб", "Овсянка"}));
    QCOMPARE(fx.day.sg.rowCount(), 5); // no subtotal or total rows
    QVERIFY(!ascending);
    sortByHeader(fx.day, fx.env, 7, ascending);
    QCOMPARE(fx.column(1), L({"Овсянка", "Хлеб", "Суп", "Вода"}));
    // The flag went back to true after the second sort, so names sort in ascending order.
    sortByHeader(fx.day, fx.env, 1, ascending);
    QCOMPARE(fx.column(1), L({"Вода", "Овсянка", "Суп", "Хлеб"}));
    // Column 0 rebuilds meal grouping, bringing back the subtotal and total rows: header, four
    // entries, two subtotals, a total = 8 rows.
    sortByHeader(fx.day, fx.env, 0, ascending); // "Время" restores the time order
    QCOMPARE(fx.column(1), L({"Хлеб", "Суп", "Вода", "Овсянка"}));
    QCOMPARE(fx.day.sg.rowCount(), 8);
}

void TestDiaryEditing::markToggles()
{
    DiaryFixture fx;
    seed(fx);
    const int oats = fx.rowOf(QStringLiteral("Овсянка"));
    // Column 18 toggles the animal-fat mark, adds the name to the session list, and counts the
    // entry's 6 g fat in the day's sums.
    QVERIFY(toggleEntryMark(fx.day, fx.env, oats, 18));
    QCOMPARE(fx.day.sg.cell(fx.rowOf(QStringLiteral("Овсянка")), 18), QStringLiteral("1"));
    QCOMPARE(fx.session.animalFats, L({"Овсянка"}));
    QCOMPARE(fx.day.summary.sums.animalFat, 6.0);
    QVERIFY(toggleEntryMark(fx.day, fx.env, fx.rowOf(QStringLiteral("Овсянка")), 18));
    QVERIFY(fx.session.animalFats.isEmpty());
    QVERIFY(toggleEntryMark(fx.day, fx.env, fx.rowOf(QStringLiteral("Овсянка")), 13));
    // Column 13 is also toggleable and is saved to the file.
    QVERIFY(fx.data.bytes(QStringLiteral("Анна/12.12.2026.txt")).contains("08:00;с мёдом;1;a;;;101;;1,5"));
    // Column 5 holds a number, not a mark, so toggling it fails.
    QVERIFY(!toggleEntryMark(fx.day, fx.env, fx.rowOf(QStringLiteral("Овсянка")), 5));
}

void TestDiaryEditing::fillFromAnotherDay()
{
    DiaryFixture fx;
    seed(fx);
    const QString source = fx.profileFile(QStringLiteral("11.12.2026.txt"));
    // No file exists yet for the previous day, so filling fails without asking anything.
    QVERIFY(!fillFromDay(fx.day, fx.env, source, FillSource::LastFilledDay));
    QVERIFY(fx.prompts.calls.isEmpty());

    // Writes the previous day's file in the saved layout, name first and time tenth.
    fx.putDay(kDay.addDays(-1),
              "вчера\r\nТворог;150;25;7,5;4,5;180;9;0,4;30;07:30;коммент;1;a;b;c;999;1;5\r\n"
              "Чай;200;0;0;0;2;;0;;07:35\r\n1%%\r\n182\r\n");
    fx.prompts.answers = {false};
    // The refused fill leaves the four seeded entries in place.
    QVERIFY(!fillFromDay(fx.day, fx.env, source, FillSource::LastFilledDay));
    QCOMPARE(fx.prompts.lastText(),
             QStringLiteral("Приемы пищи этого дня будут полностью заменены. Вы уверены?"));
    QCOMPARE(fx.column(1).size(), 4);
    // The selected-day wording differs; with no queued answer left, the fill goes ahead.
    QVERIFY(fillFromDay(fx.day, fx.env, source, FillSource::SelectedDay));
    QCOMPARE(fx.prompts.lastText(),
             QStringLiteral("Приемы пищи текущего дня будут полностью заменены. Вы уверены?"));
    QCOMPARE(fx.column(1), L({"Чай", "Творог"}));
    // The file fields are moved into grid layout, e.g. 9 to column 9 and 30 to column 7; the extra
    // fields past the comment are not carried over.
    QCOMPARE(fx.day.sg.row(fx.rowOf(QStringLiteral("Творог"))),
             L({"07:30", "Творог", "150", "25", "7,5", "4,5", "180", "30", "0,4", "9",
                "1",     "",       "",    "",   "",    "",    "",    "",   "",    ""}));
    QVERIFY(fx.data.bytes(QStringLiteral("Анна/12.12.2026.txt"))
                .contains("Творог;150;25;7,5;4,5;180;9;0,4;30;07:30;;;"));
}

KK_TEST(TestDiaryEditing)
#include "tst_diaryediting.moc"
