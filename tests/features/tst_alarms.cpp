// Which alarm rings on the clock's minute, that each minute is checked once, and which
// file the alarm plays.
#include "features/alarms.h"

#include "diary/daygrids.h"
#include "diary/diarycolumns.h"
#include "health/reminders.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QTest>

using namespace kk;
using namespace Qt::Literals::StringLiterals;

namespace {

// Reminder lines "time;text;comment;flag".
TextGrid memoryOf(const QStringList& lines)
{
    // Only the grid of the parsed reminder lines is used.
    return readReminderLines(lines).grid;
}

// Diary entries "time;name;comment;alarm mark".
TextGrid diaryOf(const QStringList& entries)
{
    // Each row has the diary's full width, but only time, name, comment and the alarm mark are
    // filled; the rest stay empty.
    TextGrid sg = makeDiaryGrid();
    for (const QString& e : entries) {
        const QStringList f = e.split(u';');
        QStringList row(colIndex(DiaryCol::Count));
        row[colIndex(DiaryCol::Time)] = f.value(0);
        row[colIndex(DiaryCol::Name)] = f.value(1);
        row[colIndex(DiaryCol::Comment)] = f.value(2);
        row[colIndex(DiaryCol::Reminder)] = f.value(3);
        sg.appendRow(row);
    }
    return sg;
}

// Every tick in these tests falls on 12.12.2026 unless a test builds another date itself.
QDateTime at(int h, int m, int s)
{
    return QDateTime(QDate(2026, 12, 12), QTime(h, m, s));
}

} // namespace

class TestAlarms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Reminders are checked before the diary, and within each source the first matching row wins.
    // A reminder needs flag 1, a diary row needs the alarm mark, and a diary time such as
    // "8:00:40" matches the minute "08:00" and is reported that way.
    void alarmAtTheMinute_data()
    {
        QTest::addColumn<QStringList>("memo");
        QTest::addColumn<QStringList>("diary");
        QTest::addColumn<QString>("rings"); // "time|text|comment|diary" or "" for none
        QTest::newRow("two reminders at 08:00 raise the upper")
            << QStringList{u"08:00;Таблетка;после еды;1;"_s, u"08:00;Давление;;1;"_s} << QStringList{}
            << u"08:00|Таблетка|после еды|0"_s;
        QTest::newRow("a switched-off reminder never rings")
            << QStringList{u"08:00;Таблетка;;0;"_s, u"08:00;Давление;;1;"_s} << QStringList{}
            << u"08:00|Давление||0"_s;
        QTest::newRow("only switched-off reminders")
            << QStringList{u"08:00;Таблетка;;0;"_s} << QStringList{} << QString();
        QTest::newRow("another minute") << QStringList{u"08:01;Таблетка;;1;"_s} << QStringList{} << QString();
        QTest::newRow("a reminder before the diary")
            << QStringList{u"08:00;Таблетка;;1;"_s} << QStringList{u"08:00;Каша;с маслом;1"_s}
            << u"08:00|Таблетка||0"_s;
        QTest::newRow("a diary row with the alarm mark rings with its comment")
            << QStringList{} << QStringList{u"08:00;Чай;;"_s, u"08:00;Каша;с маслом;1"_s, u"08:00;Сыр;;1"_s}
            << u"08:00|Каша|с маслом|1"_s;
        QTest::newRow("a diary row without the mark stays quiet")
            << QStringList{} << QStringList{u"08:00;Каша;;"_s} << QString();
        QTest::newRow("a diary time with seconds or one hour digit")
            << QStringList{} << QStringList{u"8:00:40;Каша;;1"_s} << u"08:00|Каша||1"_s;
    }
    void alarmAtTheMinute()
    {
        QFETCH(QStringList, memo);
        QFETCH(QStringList, diary);
        QFETCH(QString, rings);
        // The minute is passed as an "hh:mm" string, and no alarm is returned as an empty
        // optional.
        const std::optional<Alarm> a = alarmAt(u"08:00"_s, memoryOf(memo), diaryOf(diary));
        const QString got =
            a ? (QStringList{a->time, a->text, a->comment, a->fromDiary ? u"1"_s : u"0"_s}).join(u'|')
              : QString();
        QCOMPARE(got, rings);
    }

    // A tick rings at most once per minute, even when it arrives a few seconds late or is
    // repeated. The remembered minute includes the date, so the same minute on the next day rings
    // again.
    void eachMinuteOnce()
    {
        const TextGrid memo = memoryOf({u"08:00;Таблетка;;1;"_s, u"08:01;Витамин;;1;"_s});
        const TextGrid diary = diaryOf({});
        AlarmCheck check;
        QVERIFY(!check.tick(at(7, 59, 59), memo, diary));
        // A tick a few seconds late still rings, the next ones in that minute do not.
        QCOMPARE(check.tick(at(8, 0, 3), memo, diary)->text, u"Таблетка"_s);
        QVERIFY(!check.tick(at(8, 0, 4), memo, diary));
        QVERIFY(!check.tick(at(8, 0, 59), memo, diary));
        QCOMPARE(check.tick(at(8, 1, 0), memo, diary)->text, u"Витамин"_s);
        QVERIFY(!check.tick(at(8, 1, 0), memo, diary)); // a doubled tick
        // The next day rings again at the same minute.
        QCOMPARE(check.tick(QDateTime(QDate(2026, 12, 13), QTime(8, 0, 1)), memo, diary)->text,
                 u"Таблетка"_s);
    }

    // Backslashes in the setting become slashes, and relative names are joined to the program
    // folder. The old default "eat.mp3" is used only while that file still exists; otherwise the
    // shipped "eat.wav" is used. A blank setting gives no file.
    void soundFile_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("oldSoundThere");
        QTest::addColumn<QString>("file"); // relative to the program folder unless absolute
        QTest::newRow("the shipped chime") << u"data\\eat.wav"_s << false << u"data/eat.wav"_s;
        QTest::newRow("the old default, gone") << u"data\\eat.mp3"_s << false << u"data/eat.wav"_s;
        QTest::newRow("the old default, still there") << u"data\\eat.mp3"_s << true << u"data/eat.mp3"_s;
        QTest::newRow("a relative name") << u"sounds\\bell.mp3"_s << false << u"sounds/bell.mp3"_s;
        QTest::newRow("an absolute name") << u"/home/u/bell.mp3"_s << false << u"/home/u/bell.mp3"_s;
        QTest::newRow("a drive name") << u"C:\\Music\\bell.mp3"_s << false << u"C:/Music/bell.mp3"_s;
        QTest::newRow("none") << u"  "_s << false << QString();
    }
    void soundFile()
    {
        QFETCH(QString, setting);
        QFETCH(bool, oldSoundThere);
        QFETCH(QString, file);
        test::TempData prog;
        if (oldSoundThere)
            prog.put(u"data/eat.mp3"_s, "ID3");
        // Empty and absolute expectations are compared as they are, and the others get the
        // temporary program folder in front.
        const QString expected =
            file.isEmpty() || file.startsWith(u'/') || file.startsWith(u"C:"_s) ? file : prog.folder() + file;
        QCOMPARE(alarmSoundFile(setting, prog.folder()), expected);
    }
};

KK_TEST(TestAlarms)
#include "tst_alarms.moc"
