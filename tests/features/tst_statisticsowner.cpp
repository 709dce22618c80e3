// The statistics owner: a day's comment and a day's deletion change the day files and the
// scan; the open day of that date follows; a closed profile drops a running scan.
#include "core/files.h"
#include "diary/diarycolumns.h"
#include "features/statisticsowner.h"
#include "support/dayfiles.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDate kToday(2026, 12, 12); // the fake clock's day

DaySpec day(const QString& comment, const QString& food)
{
    DaySpec d;
    d.comment = comment;
    d.foods = QStringList{food + u";150;18;4;90;470;;;;08:00;;;;;;;;"_s};
    return d;
}

// "Оля" logged in on today with three recorded days (10, 11 and 12 December), scanned.
struct Profile : WorkspaceFixture {
    Statistics& stats = ws.statistics();

    Profile() : WorkspaceFixture(false)
    {
        addProfile(u"Оля"_s);
        putDay(dir.path(u"Оля"_s), QDate(2026, 12, 10), day(u"Первый"_s, u"Гречка"_s));
        putDay(dir.path(u"Оля"_s), QDate(2026, 12, 11), day(u"Второй"_s, u"Сыр"_s));
        putDay(dir.path(u"Оля"_s), kToday, day(u"Сегодня"_s, u"Яблоко"_s));
        ws.login(u"Оля"_s, QString(), kToday);
        ws.reloadDay();
        stats.scanNow(30);
    }
    QString path(const QDate& date) const { return dir.path(u"Оля/"_s + formatDate(date) + u".txt"_s); }
    QStringList lines(const QDate& date) const { return TryToLoadFile(path(date)); }
    // The comment of the scan's row of `date`, or "-" without a row.
    QString rowComment(const QDate& date) const
    {
        const TextGrid& g = stats.result().grid;
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.at(r, int(StatCol::Date)) == formatDate(date))
                return g.at(r, int(StatCol::Comment));
        return u"-"_s;
    }
    bool openDayHas(const QString& food) const
    {
        for (int r = 0; r < ws.dayDiary().day().sg.rowCount(); ++r)
            if (ws.dayDiary().day().sg.at(r, DiaryCol::Name) == food)
                return true;
        return false;
    }
};

} // namespace

class TestStatisticsOwner : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commentDay_data();
    void commentDay();
    void commentOnTheOpenDaySavesItFirst();
    void deleteDay_data();
    void deleteDay();
    void closedProfileDropsTheRunningScan();
};

void TestStatisticsOwner::commentDay_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line0");   // of the day file afterwards; "-" no file
    QTest::addColumn<QString>("message"); // of the refusal; empty when done
    QTest::newRow("recorded day") << QDate(2026, 12, 10) << u"Гости; торт"_s << u"Гости, торт"_s << QString();
    QTest::newRow("line break becomes a blank")
        << QDate(2026, 12, 11) << u"два\nслова"_s << u"два слова"_s << QString();
    QTest::newRow("emptied") << QDate(2026, 12, 11) << QString() << QString() << QString();
    QTest::newRow("no day file") << QDate(2026, 12, 9) << u"x"_s << u"-"_s
                                 << u"Не удалось сохранить файл \"%1\": файл дня не найден"_s;
}

void TestStatisticsOwner::commentDay()
{
    QFETCH(QDate, date);
    QFETCH(QString, typed);
    QFETCH(QString, line0);
    QFETCH(QString, message);
    Profile f;
    const QStringList before = f.lines(date);
    QSignalSpy rows(&f.stats, &Statistics::rowChanged);

    const OpResult done = f.stats.commentDay(date, typed);

    QCOMPARE(done.ok, message.isEmpty());
    QCOMPARE(done.message,
             message.isEmpty() ? QString() : message.arg(QDir::toNativeSeparators(f.path(date))));
    if (line0 == u"-"_s) {
        QVERIFY(!QFile::exists(f.path(date)));
        QCOMPARE(rows.count(), 0);
        return;
    }
    const QStringList after = f.lines(date);
    QCOMPARE(after.value(0), line0);
    QCOMPARE(after.mid(1), before.mid(1));
    QCOMPARE(f.rowComment(date), line0); // the grid shows it without a new scan
    QCOMPARE(rows.count(), 1);
}

void TestStatisticsOwner::commentOnTheOpenDaySavesItFirst()
{
    Profile f;
    // Typed in the diary, not saved yet: changed in place without a save or an announcement.
    f.ws.dayDiary().apply([](OpenDay& day, DiaryEnv&) {
        day.weight = u"77"_s;
        return false;
    });
    QVERIFY(f.stats.commentDay(kToday, u"Новый"_s).ok);
    const QStringList lines = f.lines(kToday);
    QCOMPARE(lines.value(0), u"Новый"_s);
    QVERIFY2(lines.contains(u"77"_s), qPrintable(lines.join(u'|')));
    // The open day reads its file again: the comment is there and stays at the next save.
    QCOMPARE(f.ws.dayDiary().day().comment, u"Новый"_s);
    QCOMPARE(f.ws.dayDiary().day().weight, u"77"_s);
}

void TestStatisticsOwner::deleteDay_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("blocked");     // the day's "file" is a folder that cannot be removed
    QTest::addColumn<bool>("openDayKept"); // today's apple is still in the open day
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("recorded day") << QDate(2026, 12, 10) << false << true << 2;
    // The open day forgets the deleted entries, or its next save would write them back.
    QTest::newRow("the open day") << kToday << false << false << 2;
    QTest::newRow("no day file") << QDate(2026, 12, 1) << false << true << 3;
    QTest::newRow("cannot be removed") << QDate(2026, 12, 9) << true << true << 3;
}

void TestStatisticsOwner::deleteDay()
{
    QFETCH(QDate, date);
    QFETCH(bool, blocked);
    QFETCH(bool, openDayKept);
    QFETCH(int, rowsAfter);
    Profile f;
    if (blocked)
        f.dir.put(u"Оля/"_s + formatDate(date) + u".txt/inside"_s, "x");

    const OpResult done = f.stats.deleteDay(date);

    QCOMPARE(done.ok, !blocked);
    QCOMPARE(done.message, blocked ? u"Не удалось удалить файл "_s + f.path(date) : QString());
    QCOMPARE(QFile::exists(f.path(date)), blocked);
    QCOMPARE(f.openDayHas(u"Яблоко"_s), openDayKept);
    QTRY_VERIFY(!f.stats.isScanning());
    QCOMPARE(f.stats.result().dayRows, rowsAfter);
    QCOMPARE(f.rowComment(date), u"-"_s);
}

void TestStatisticsOwner::closedProfileDropsTheRunningScan()
{
    Profile f;
    QCOMPARE(f.ws.lastFilledDay(), QDate(2026, 12, 11));
    QSignalSpy rebuilt(&f.stats, &Statistics::rebuilt);
    f.stats.rebuild(30);
    f.stats.close();
    QTRY_VERIFY(!f.stats.isScanning());
    QCOMPARE(rebuilt.count(), 0);
    QCOMPARE(f.stats.result().dayRows, 0);
    QVERIFY(!f.ws.lastFilledDay().isValid());
    QVERIFY(f.stats.line().isEmpty());
}

KK_TEST(TestStatisticsOwner)
#include "tst_statisticsowner.moc"
