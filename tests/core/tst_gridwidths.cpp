/*
 * Checks how stored column-width lines map to the widths of the diary, poisk, statistics and
 * activity grids, and back again. A stored line lists widths in its own position order, writes -1
 * for a hidden column and may leave columns out. On reading, a grid's default is used wherever a
 * position is hidden, zero, missing or never stored. widthLinesLeftOut counts the fields in a
 * width file that the reader cannot take, and in each row here reading then writing leaves none.
 */
#include "core/gridwidths.h"
#include "core/profilesettings.h"
#include "support/testregistry.h"

#include <QTest>

using namespace kk;

namespace {

// Defaults 100, 101, ... for the twenty diary columns.
QList<int> diaryDefaults()
{
    QList<int> d;
    for (int c = 0; c < 20; ++c)
        d.append(100 + c);
    return d;
}

// A stored line with 10, 11, ... at its sixteen positions.
QList<int> storedLine()
{
    QList<int> s;
    for (int i = 0; i < 16; ++i)
        s.append(10 + i);
    return s;
}

} // namespace

class TestGridWidths : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void diaryFromStored_data();
    void diaryFromStored();
    void diaryRoundTrip();
    void poisk_data();
    void poisk();
    void statAndActivityLines();
    void widthLinesThatCannotBeRead_data();
    void widthLinesThatCannotBeRead();
};

void TestGridWidths::diaryFromStored_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("width");
    QTest::newRow("position 0 is the time column") << storedLine() << 0 << 10;
    QTest::newRow("position 11 is the comment column") << storedLine() << 11 << 21;
    // Widths are 10 plus the position, so column 14 reading 22 shows it comes from position 12.
    QTest::newRow("position 12 is extra field 1") << storedLine() << 14 << 22;
    QTest::newRow("position 14 is extra field 3") << storedLine() << 16 << 24;
    // Column 13 is stored last, at position 15.
    QTest::newRow("position 15 is the reminder column") << storedLine() << 13 << 25;
    // Column 12 has no position and falls back to its default of 112.
    QTest::newRow("the mark column is not stored") << storedLine() << 12 << 112;
    QTest::newRow("columns past the line keep their default") << storedLine() << 19 << 119;
    QList<int> hidden = storedLine();
    hidden[2] = -1;
    QTest::newRow("a hidden column keeps its default") << hidden << 2 << 102;
    QList<int> zero = storedLine();
    zero[3] = 0;
    QTest::newRow("a zero width keeps its default") << zero << 3 << 103;
    // A new profile's untouched line counts as never stored, so column 1 gets the grid default of
    // 101.
    QTest::newRow("a line never stored keeps every default")
        << ProfileSettings().diaryColumnWidths << 1 << 101;
    QList<int> one = ProfileSettings().diaryColumnWidths;
    one[1] = 300;
    // Once one width differs from the new profile's, the whole line is read, so column 2 takes the
    // profile line's own 64 instead of 102.
    QTest::newRow("one stored width among the new profile's") << one << 2 << 64;
}

void TestGridWidths::diaryFromStored()
{
    QFETCH(QList<int>, stored);
    QFETCH(int, column);
    QFETCH(int, width);
    QCOMPARE(diaryWidths(stored, diaryDefaults()).at(column), width);
}

void TestGridWidths::diaryRoundTrip()
{
    QList<bool> hidden(20, false);
    hidden[7] = true;
    // Storing reverses the mapping: columns 14 to 16 fill positions 12 to 14, column 13 goes to
    // position 15, hidden column 7 becomes -1, and columns 12 and 17 to 19 are left out.
    const QList<int> line = storedDiaryWidths(diaryDefaults(), hidden);
    QCOMPARE(line,
             QList<int>({100, 101, 102, 103, 104, 105, 106, -1, 108, 109, 110, 111, 114, 115, 116, 113}));
    QList<int> wider = diaryDefaults();
    wider[13] = 77;
    // A width set on column 13 survives the trip through position 15.
    QCOMPARE(diaryWidths(storedDiaryWidths(wider, QList<bool>(20, false)), diaryDefaults()), wider);
}

void TestGridWidths::poisk_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QList<int>>("widths");
    // A -1 at column 5 reads as 3, and column 6 is never read narrower than 25.
    QTest::newRow("never stored gives the defaults")
        << ColumnWidths().poisk << QList<int>({268, 47, 50, 47, 51, 3, 25});
    QTest::newRow("stored widths in column order")
        << QList<int>({300, 40, 41, 42, 43, -1, 30}) << QList<int>({300, 40, 41, 42, 43, 3, 30});
    QTest::newRow("gi 24 widens to 25")
        << QList<int>({300, 40, 41, 42, 43, -1, 24}) << QList<int>({300, 40, 41, 42, 43, 3, 25});
    QTest::newRow("gi 25 stays") << QList<int>({300, 40, 41, 42, 43, -1, 25})
                                 << QList<int>({300, 40, 41, 42, 43, 3, 25});
    // Positions the line lacks take the defaults.
    QTest::newRow("a short line keeps the rest")
        << QList<int>({300, 40}) << QList<int>({300, 40, 50, 47, 51, 3, 25});
}

void TestGridWidths::poisk()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, widths);
    ColumnWidths w;
    w.poisk = stored;
    QCOMPARE(poiskWidths(w), widths);

    // Stored back and read again they are the same.
    QList<bool> hidden(7, false);
    hidden[5] = true;
    ColumnWidths again;
    // Column 5 is marked hidden, so it is stored as -1 and read back as 3.
    storePoiskWidths(again, widths, hidden, 100);
    QCOMPARE(again.poisk.at(5), -1);
    QCOMPARE(again.poiskWidth, ColumnWidths().poiskWidth); // 100 is too narrow to keep
    QCOMPARE(poiskWidths(again), widths);
}

// The statistics line (columns 0 to 13) and the activity line (columns 0 to 3) over their
// grids' defaults, and back.
void TestGridWidths::statAndActivityLines()
{
    QCOMPARE(statWidths(ProfileSettings().statColumnWidths), statDefaultWidths());
    // Fifteen flags for the fifteen grid columns give a line of 14 values.
    QList<int> stored = storedStatWidths(statDefaultWidths(), QList<bool>(15, false));
    QCOMPARE(stored.size(), 14);
    stored[0] = 120;
    stored[3] = -1; // hidden when stored
    const QList<int> shown = statWidths(stored);
    QCOMPARE(shown.at(0), 120);
    QCOMPARE(shown.at(3), statDefaultWidths().at(3));
    QCOMPARE(shown.at(14), statDefaultWidths().at(14)); // the comment is not stored
    QList<bool> hidden(15, false);
    hidden[5] = true;
    QCOMPARE(storedStatWidths(shown, hidden).at(5), -1);

    ColumnWidths w;
    QCOMPARE(activityWidths(w), activityDefaultWidths());
    QList<int> activity = activityDefaultWidths();
    activity[1] = 90;
    // Column 1 set to 90 is stored; reading back returns all seven widths, with the unstored ones
    // equal to their defaults.
    storeActivityWidths(w, activity, QList<bool>(7, false));
    QCOMPARE(w.activities, activity.mid(0, 4));
    QCOMPARE(activityWidths(w), activity);
}

void TestGridWidths::widthLinesThatCannotBeRead_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("leftOut");
    QTest::newRow("the program's own file") << ColumnWidths().toLines() << 0;
    // Blank fields, a blank line and spaces around a number are all accepted.
    QTest::newRow("empty fields keep their widths")
        << QStringList{QStringLiteral("268;;50"), QStringLiteral(";;;"), QString(), QStringLiteral(" 64 ;")}
        << 0;
    QTest::newRow("a width that is not a number") << QStringList{QStringLiteral("268;широко;50")} << 1;
    QTest::newRow("a width past the int range") << QStringList{QStringLiteral("99999999999")} << 1;
    // Eight fields on a line that holds fewer columns leave one out.
    QTest::newRow("more widths than columns") << QStringList{QStringLiteral("1;2;3;4;5;6;7;8")} << 1;
    QTest::newRow("a grid width that is not a number")
        << QStringList{QString(), QString(), QString(), QString(), QString(), QStringLiteral("400px")} << 1;
    // Six lines are taken; a seventh counts as left out.
    QTest::newRow("a seventh line") << (QStringList(6, QString()) << QStringLiteral("300")) << 1;
}

// Widths the reader cannot take are replaced at the next save: they are counted so the file
// is kept first. A width that is a number is bounded where it is used, as before.
void TestGridWidths::widthLinesThatCannotBeRead()
{
    QFETCH(QStringList, lines);
    QFETCH(int, leftOut);
    QCOMPARE(widthLinesLeftOut(lines), leftOut);
    ColumnWidths w;
    w.readLines(lines);
    // Whatever was read, writing the widths back gives lines with nothing left out.
    QCOMPARE(widthLinesLeftOut(w.toLines()), 0);
}

KK_TEST(TestGridWidths)
#include "tst_gridwidths.moc"
