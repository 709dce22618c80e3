// The daily reminders ("memo.ini") and the six meal times ("times.ini") of a profile.
#include "health/mealtimes.h"
#include "health/reminders.h"

#include "core/files.h"
#include "core/session.h"
#include "support/sessionfixture.h"
#include "support/testregistry.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace kk;
using kk::test::SessionFixture;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds file bytes in the form the program writes them: a UTF-8 byte-order mark, then each line
// in UTF-8 followed by CRLF, the last line included. An empty list gives the mark alone.
QByteArray fileBytes(const QStringList& lines)
{
    QByteArray out("\xEF\xBB\xBF");
    for (const QString& line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

// Members are initialised before the constructor body runs, so r and times are built from session
// before the profile name "p" is set. That is why r.load() is called explicitly at the end of the
// body, after memo.ini has been put in place.
struct Profile : SessionFixture {
    Reminders r{session};
    MealTimes times{session};
    explicit Profile(const QStringList& memo = {})
    {
        session.profile = u"p"_s;
        QDir().mkpath(session.profileFolder());
        // An empty list writes no memo.ini, so a test can check that add creates the file itself.
        if (!memo.isEmpty())
            dir.put(u"p/memo.ini"_s, fileBytes(memo));
        r.load();
    }
    // The assertions compare this list with lines that carry no byte-order mark and no line ends.
    // The mark is checked separately on the raw bytes in addSavesAndRefusesAnEmptyText.
    QStringList memo() const { return TryToLoadFile(dir.path(u"p/memo.ini"_s)); }
    // Each row as "time|text|comment|flag|group|shown time".
    QStringList rows() const
    {
        QStringList out;
        // Grid row 0 holds the headers (closeForgets finds "Напоминание" in it), so data rows run
        // from 1 to count() inclusive.
        for (int row = 1; row <= r.count(); ++row)
            out.append(r.grid().row(row).join(u'|') + u'|' + (r.showsTime(row) ? u"shown"_s : u"-"_s));
        return out;
    }
};

} // namespace

class TestReminders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsGroupsAndLeavesOutLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("leftOut");
        // The group 7 stored in the file is not kept. A row's group is the number of runs of equal
        // consecutive times from its own run to the last. Runs [08:00, 08:00] and [09:00]
        // therefore give 2, 2, 1.
        QTest::newRow("8:00, 8:00, 9:00 make groups 2, 2, 1")
            << QStringList{u"08:00;Таблетка;после еды;1;7;"_s, u"08:00;Давление;;0;;"_s,
                           u"09:00;Витамин;;1;1;"_s}
            << QStringList{u"08:00|Таблетка|после еды|1|2|shown"_s, u"08:00|Давление||0|2|-"_s,
                           u"09:00|Витамин||1|1|shown"_s}
            << 0;
        // Runs 08:00, 09:00, 08:00 are three separate runs, so the first 08:00 gets 3 even though
        // the same time comes back later.
        QTest::newRow("the same time apart starts a new group")
            << QStringList{u"08:00;А;;1;;"_s, u"09:00;Б;;1;;"_s, u"08:00;В;;1;;"_s}
            << QStringList{u"08:00|А||1|3|shown"_s, u"09:00|Б||1|2|shown"_s, u"08:00|В||1|1|shown"_s} << 0;
        // leftOut counts the line with no time but not the empty line.
        QTest::newRow("a line without a time is left out, blank lines are not")
            << QStringList{u";Без времени;;1;;"_s, u""_s, u"10:30;Сахар;;1;;"_s}
            << QStringList{u"10:30|Сахар||1|1|shown"_s} << 1;
        // Text in a sixth field drops the whole line. The second line shows that an empty field
        // after the final separator is harmless.
        QTest::newRow("fields past the group are left out when they hold text")
            << QStringList{u"10:30;Сахар;;1;1;лишнее;"_s, u"11:00;Пульс;;1;1;"_s}
            << QStringList{u"11:00|Пульс||1|1|shown"_s} << 1;
        // Blanks around the time are trimmed, and the missing comment, flag and group fields
        // become empty. The group is then computed as 1.
        QTest::newRow("a short line takes empty fields")
            << QStringList{u" 12:00 ;Вода"_s} << QStringList{u"12:00|Вода|||1|shown"_s} << 0;
    }
    void readsGroupsAndLeavesOutLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, rows);
        QFETCH(int, leftOut);
        const ReminderRead read = readReminderLines(lines);
        QCOMPARE(read.leftOut, leftOut);
        QStringList got;
        // This grid comes straight from readReminderLines, so the shown marker is worked out by
        // hand. A row shows its time when it is the first row or when its group in column 4
        // differs from the row above.
        for (int r = 1; r < read.grid.rowCount(); ++r)
            got.append(read.grid.row(r).join(u'|') +
                       (r == 1 || read.grid.cell(r, 4) != read.grid.cell(r - 1, 4) ? u"|shown"_s : u"|-"_s));
        QCOMPARE(got, rows);
        // What is read is written and read back unchanged.
        QCOMPARE(readReminderLines(reminderLines(read.grid)).grid, read.grid);
    }

    void addSavesAndRefusesAnEmptyText()
    {
        Profile p;
        QSignalSpy changed(&p.r, &Reminders::changed);
        // A text of only blanks is refused before anything happens: no changed signal and no
        // memo.ini.
        const OpResult empty = p.r.add(QTime(8, 0), u"  "_s, u"x"_s);
        QVERIFY(!empty.ok);
        QCOMPARE(empty.message, u"Введите название лекарства или измеряемый параметр."_s);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!QFile::exists(p.dir.path(u"p/memo.ini"_s)));

        // In the file the ';' of the text becomes ',' and the comment's line break becomes a
        // space. Fields are split on ';' and each reminder takes one line.
        QVERIFY(p.r.add(QTime(8, 0), u"Таблетка; белая"_s, u"после\nеды"_s).ok);
        // 00:00 on the picker takes the clock's time (12:00 in the fixture).
        QVERIFY(p.r.add(QTime(0, 0), u"Давление"_s, QString()).ok);
        // changed is emitted once per successful add. The saved groups are recomputed, so 08:00
        // then 12:00 give 2 and 1.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(p.memo(),
                 (QStringList{u"08:00;Таблетка, белая;после еды;1;2;"_s, u"12:00;Давление;;1;1;"_s}));
        // The byte-order mark that memo() hides is still at the start of the saved file.
        QVERIFY(p.dir.bytes(u"p/memo.ini"_s).startsWith("\xEF\xBB\xBF"));
    }

    void toggleEditDeleteSave()
    {
        // Rows 1 and 2 share 08:00 and so share group 2. Row 2 is toggled twice: the flag field
        // goes from 1 to 0 and back, and each change is saved at once.
        Profile p({u"08:00;Таблетка;;1;2;"_s, u"08:00;Давление;;1;2;"_s, u"09:00;Витамин;;1;1;"_s});
        QVERIFY(p.r.toggle(2).ok);
        QCOMPARE(p.memo().at(1), u"08:00;Давление;;0;2;"_s);
        QVERIFY(p.r.toggle(2).ok);
        QCOMPARE(p.memo().at(1), u"08:00;Давление;;1;2;"_s);

        // As with add, a ';' in a comment is stored as ','.
        QVERIFY(p.r.setComment(3, u"утром; натощак"_s).ok);
        QCOMPARE(p.memo().at(2), u"09:00;Витамин;утром, натощак;1;1;"_s);

        // A new time regroups at once: the second row now shows its own time.
        QVERIFY(p.r.setTime(2, QTime(9, 0)).ok);
        QCOMPARE(p.rows(), (QStringList{u"08:00|Таблетка||1|2|shown"_s, u"09:00|Давление||1|1|shown"_s,
                                        u"09:00|Витамин|утром, натощак|1|1|-"_s}));

        // Cancel keeps the row; OK removes it and the groups follow.
        p.prompts.answers = {false, true};
        // The answers are used in turn. The first one, false, cancels this removal and leaves
        // three rows. The second, true, lets the next removal through.
        QVERIFY(!p.r.remove(1).ok);
        QCOMPARE(p.prompts.calls.last().text, u"Удалить \"Таблетка\"?"_s);
        QCOMPARE(p.r.count(), 3);
        // Removing the 09:00 Давление row leaves runs 08:00 and 09:00, so the saved groups become
        // 2 and 1.
        QVERIFY(p.r.remove(2).ok);
        QCOMPARE(p.memo(), (QStringList{u"08:00;Таблетка;;1;2;"_s, u"09:00;Витамин;утром, натощак;1;1;"_s}));

        // Rows out of range change nothing.
        QVERIFY(!p.r.toggle(0).ok);
        // After the removal only two rows remain, so row 3 is out of range. An invalid QTime is
        // refused in the same way.
        QVERIFY(!p.r.toggle(3).ok);
        QVERIFY(!p.r.setTime(1, QTime()).ok);
    }

    void unreadableLinesAreKeptBeforeTheNextSave()
    {
        // Loading drops the line with no time. The file is copied to a memo.ini.unreadable-* name
        // straight after load, before add rewrites memo.ini without that line.
        Profile p({u";Без времени;;1;;"_s, u"10:30;Сахар;;1;1;"_s});
        QCOMPARE(p.r.count(), 1);
        const QStringList kept = QDir(p.dir.path(u"p"_s)).entryList({u"memo.ini.unreadable-*"_s});
        QCOMPARE(kept.size(), 1);
        QVERIFY(p.r.add(QTime(11, 0), u"Пульс"_s, QString()).ok);
        QCOMPARE(p.memo(), (QStringList{u"10:30;Сахар;;1;2;"_s, u"11:00;Пульс;;1;1;"_s}));
    }

    void closeForgets()
    {
        Profile p({u"10:30;Сахар;;1;1;"_s});
        p.r.close();
        QCOMPARE(p.r.count(), 0);
        // close empties the rows but keeps the header row.
        QCOMPARE(p.r.grid().cell(0, 1), u"Напоминание"_s);
    }

    void mealTimesFile_data()
    {
        // Only exactly six H:MM or HH:MM lines are accepted, with a trailing empty line allowed.
        // Five or seven lines, a word, hour 25 or a seconds field rejects the whole file. read()
        // then reports the error and the six default times are used.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("times");
        const QStringList defaults{u"07:00"_s, u"10:00"_s, u"13:00"_s, u"16:00"_s, u"19:00"_s, u"20:30"_s};
        const QStringList own{u"06:30"_s, u"09:15"_s, u"12:00"_s, u"15:45"_s, u"18:00"_s, u"21:10"_s};
        QTest::newRow("six times") << fileBytes(own) << true << own;
        QTest::newRow("one digit hours and a blank line after")
            << fileBytes({u"6:30"_s, u"9:15"_s, u"12:00"_s, u"15:45"_s, u"18:00"_s, u"21:10"_s, u""_s})
            << true << own;
        QTest::newRow("five times") << fileBytes(own.mid(0, 5)) << false << defaults;
        QTest::newRow("seven times") << fileBytes(own + QStringList{u"22:00"_s}) << false << defaults;
        QTest::newRow("not a time") << fileBytes({u"06:30"_s, u"обед"_s, u"12:00"_s, u"15:45"_s, u"18:00"_s,
                                                  u"21:10"_s})
                                    << false << defaults;
        QTest::newRow("25 o'clock") << fileBytes({u"25:00"_s, u"09:15"_s, u"12:00"_s, u"15:45"_s, u"18:00"_s,
                                                  u"21:10"_s})
                                    << false << defaults;
        QTest::newRow("seconds") << fileBytes({u"06:30:00"_s, u"09:15"_s, u"12:00"_s, u"15:45"_s, u"18:00"_s,
                                               u"21:10"_s})
                                 << false << defaults;
    }
    void mealTimesFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(QStringList, times);
        Profile p;
        p.dir.put(u"p/times.ini"_s, bytes);
        const OpResult r = p.times.read();
        QCOMPARE(r.ok, ok);
        QCOMPARE(r.message, ok ? QString() : u"Ошибка в файле times.ini"_s);
        // mealTimeLines writes zero-padded HH:MM, so "6:30" read from the file comes back as
        // "06:30".
        QCOMPARE(mealTimeLines(p.times.times()), times);
        if (!ok) {
            // The window writes its times back on closing: the malformed file is kept first.
            QVERIFY(p.times.setTimes(p.times.times()).ok);
            // Exactly one copy is made, and it matches the rejected file byte for byte.
            const QStringList kept = QDir(p.dir.path(u"p"_s)).entryList({u"times.ini.unreadable-*"_s});
            QCOMPARE(kept.size(), 1);
            QCOMPARE(p.dir.bytes(u"p/"_s + kept.first()), bytes);
        }
    }

    void mealTimesWrittenAndKeptWithoutAFile()
    {
        Profile p;
        // A missing times.ini is not an error.
        QVERIFY(p.times.read().ok); // no file: the preset times
        QCOMPARE(p.times.times(), defaultMealTimes());
        QList<QTime> mine = defaultMealTimes();
        mine[2] = QTime(13, 45, 20);
        // Seconds are not written: 13:45:20 is stored as "13:45".
        QVERIFY(p.times.setTimes(mine).ok);
        QCOMPARE(TryToLoadFile(p.dir.path(u"p/times.ini"_s)),
                 (QStringList{u"07:00"_s, u"10:00"_s, u"13:45"_s, u"16:00"_s, u"19:00"_s, u"20:30"_s}));
        // After reset, read has to take the third time from the file, which holds minutes only, so
        // it comes back as 13:45.
        p.times.reset();
        QVERIFY(p.times.read().ok);
        QCOMPARE(p.times.times().at(2), QTime(13, 45));
    }
};

KK_TEST(TestReminders)
#include "tst_reminders.moc"
