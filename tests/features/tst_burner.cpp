// The burner's owner: logging, deleting, pasting and changing activity rows of the open
// day, the grid's marks and the user's own activities; what the day file and
// "userburn.csv" then hold and that the day announced each change once.
#include "core/cp1251.h"
#include "dayfixture.h"
#include "features/burner.h"
#include "support/pinnedfile.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

enum class BurnOp { Burn, DeleteRow, DeleteMarked, DeleteAll, Paste, SetMinutes, SetComment };

// Rows are name;minutes;kcal;comment;last field. The second row, the user's activity, ends in "1",
// as does the row burnKeepsTheUserRate logs. kcalOf(kRows) is 240 + 455 = 695.
const QStringList kRows{u"Бег с гантелями;30;240;;"_s, u"Колка льда;60;455;;1"_s};

// A burner over kRows with "Колка льда" (6,5 kcal per kg and hour) as the user's activity.
struct BurnerFixture : DayFixture {
    // The day starts with these activity rows and no food. The default lets the operations table
    // work on kRows, while burnKeepsTheUserRate passes an empty list.
    explicit BurnerFixture(const QStringList& rows = kRows) : DayFixture({}, rows)
    {
        // The user file is written before loadBases, so the burner knows "Колка льда" as a user
        // activity from the start. The rate 6,5 at the 70 kg that burnKeepsTheUserRate assumes
        // gives the 455 kcal per hour held in kRows.
        data.put(u"userburn.csv"_s, encodeLines({u"Колка льда;6,5"_s}));
        ws.burner().loadBases();
    }
    // Lines of the user file as read back from disk, so a test checks what was written rather than
    // the burner's memory.
    QStringList userFile() const { return TryToLoadFile(data.path(u"userburn.csv"_s)); }
    // "userburn.csv" made immutable while the result lives, when `on`.
    std::unique_ptr<PinnedFile> pin(bool on) const
    {
        // Returns null when `on` is false, so callers must test `blocked` before calling ok() on
        // the result, as both tests here do.
        return on ? std::make_unique<PinnedFile>(data.path(u"userburn.csv"_s)) : nullptr;
    }
};

// Sums the third ";"-field, the kcal, of each row; an empty list gives 0, and kRows gives 240 +
// 455 = 695.
double kcalOf(const QStringList& lines)
{
    double sum = 0;
    for (const QString& l : lines)
        sum += getparam(l, 2).toDouble();
    return sum;
}

// Maps one table row onto one Burner call. For Burn, arg holds name|hours|minutes|kcal split on
// "|", and value() turns missing pieces into empty strings.
OpResult run(Burner& burner, BurnOp op, int row, const QString& arg)
{
    switch (op) {
    case BurnOp::Burn: {
        const QStringList f = arg.split(u'|');
        // The fifth field is left empty here; burnKeepsTheUserRate passes "1" there instead.
        return burner.burn({f.value(0), f.value(1), f.value(2), f.value(3), QString()});
    }
    case BurnOp::DeleteRow:
        return burner.deleteRow(row);
    case BurnOp::DeleteMarked:
        // Row 0 means "mark nothing", so DeleteMarked then runs with no marks and must change
        // nothing.
        if (row > 0)
            burner.toggleMark(row);
        return burner.deleteMarked();
    case BurnOp::DeleteAll:
        return burner.deleteAll();
    case BurnOp::Paste:
        return burner.paste(arg, row);
    case BurnOp::SetMinutes:
        return burner.setMinutes(row, arg.toInt());
    case BurnOp::SetComment:
        return burner.setComment(row, arg);
    }
    // Reached only for a value outside the enum; it gives a refusal instead of falling off the
    // end.
    return OpResult::refused();
}

} // namespace

// Registers BurnOp with Qt's meta-type system so addColumn<BurnOp> and QFETCH can carry it.
Q_DECLARE_METATYPE(BurnOp)

class TestBurnerOwner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void operations_data()
    {
        QTest::addColumn<BurnOp>("op");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("arg");
        QTest::addColumn<QStringList>("rowsAfter");
        QTest::addColumn<QString>("refusal");
        const QString none;
        // 1 hour and 5 minutes become 65 minutes, and the typed 150,7 kcal is stored as 150. The
        // new row goes after the existing ones with an empty comment.
        QTest::newRow("burn") << BurnOp::Burn << 0 << u"Плавание в озере|1|5|150,7"_s
                              << (kRows + QStringList{u"Плавание в озере;65;150;;"_s}) << none;
        QTest::newRow("burn without minutes")
            << BurnOp::Burn << 0 << u"Плавание||||150"_s << kRows << u"Заполните минуты."_s;
        QTest::newRow("burn without kcal")
            << BurnOp::Burn << 0 << u"Плавание||20| "_s << kRows << u"Заполните калории."_s;
        // 24 hours plus 1 minute is 1441 minutes, one more than the 1440 allowed.
        QTest::newRow("burn more than a day") << BurnOp::Burn << 0 << u"Плавание|24|1|100"_s << kRows
                                              << u"Укажите не больше 24 часов (1440 минут)."_s;
        QTest::newRow("burn too many kcal")
            << BurnOp::Burn << 0 << u"Плавание||20|100000"_s << kRows << u"Укажите не больше 99999 ккал."_s;
        // A negative kcal value gets the same message as one above 99999.
        QTest::newRow("burn negative kcal")
            << BurnOp::Burn << 0 << u"Плавание||20|-5"_s << kRows << u"Укажите не больше 99999 ккал."_s;
        // A blank name is refused without a message, and the day stays as it was.
        QTest::newRow("burn without a name") << BurnOp::Burn << 0 << u"  |1|0|100"_s << kRows << none;
        // Row numbers start at 1: deleting 1 removes the first row, 2 the last, and 3 lies past
        // both rows and changes nothing.
        QTest::newRow("delete a row") << BurnOp::DeleteRow << 1 << none << kRows.mid(1) << none;
        QTest::newRow("delete the last row") << BurnOp::DeleteRow << 2 << none << kRows.mid(0, 1) << none;
        QTest::newRow("delete beyond the rows") << BurnOp::DeleteRow << 3 << none << kRows << none;
        // run marks row 2 before deleting, so only the first row remains.
        QTest::newRow("delete the marked") << BurnOp::DeleteMarked << 2 << none << kRows.mid(0, 1) << none;
        QTest::newRow("delete marked without marks") << BurnOp::DeleteMarked << 0 << none << kRows << none;
        QTest::newRow("delete all") << BurnOp::DeleteAll << 0 << none << QStringList() << none;
        // The pasted line gains a fifth, empty field and lands before row 1.
        QTest::newRow("paste before the first") << BurnOp::Paste << 1 << u"Йога;45;120;утро"_s
                                                << (QStringList{u"Йога;45;120;утро;"_s} + kRows) << none;
        // Non-numeric minutes and kcal leave nothing to insert, so the paste is refused without a
        // message.
        QTest::newRow("paste nothing usable") << BurnOp::Paste << 1 << u"Йога;много;сто"_s << kRows << none;
        // Doubling 30 minutes at 240 kcal to 60 minutes gives 480.
        QTest::newRow("minutes of an activity in no base")
            << BurnOp::SetMinutes << 1 << u"60"_s << QStringList{u"Бег с гантелями;60;480;;"_s, kRows.at(1)}
            << none;
        // 30 minutes give 228: 6,5 × 70 × 0,5 = 227,5 rounded, which is also half of 455 rounded.
        QTest::newRow("minutes of a user activity")
            << BurnOp::SetMinutes << 2 << u"30"_s << QStringList{kRows.at(0), u"Колка льда;30;228;;1"_s}
            << none;
        // Unlike Burn, a change past 1440 minutes is refused with no message.
        QTest::newRow("minutes beyond a day") << BurnOp::SetMinutes << 1 << u"1441"_s << kRows << none;
        QTest::newRow("comment") << BurnOp::SetComment << 1 << u"после работы"_s
                                 << QStringList{u"Бег с гантелями;30;240;после работы;"_s, kRows.at(1)}
                                 << none;
        QTest::newRow("comment of no row") << BurnOp::SetComment << 5 << u"после работы"_s << kRows << none;
    }
    void operations()
    {
        QFETCH(BurnOp, op);
        QFETCH(int, row);
        QFETCH(QString, arg);
        QFETCH(QStringList, rowsAfter);
        QFETCH(QString, refusal);
        BurnerFixture fx;
        // The day file's bytes before the call, so a refused operation can be shown to leave it
        // untouched byte for byte.
        const QByteArray before = fx.data.bytes(u"Анна/12.12.2026.txt"_s);
        // A case counts as a change exactly when its expected rows differ from kRows. ok, the
        // edited count and the file check all follow from this one flag.
        const bool changes = rowsAfter != kRows;
        const OpResult r = run(fx.ws.burner(), op, row, arg);
        QCOMPARE(r.ok, changes);
        QCOMPARE(r.message, refusal);
        QCOMPARE(fx.edited->count(), changes ? 1 : 0);
        if (changes)
            QCOMPARE(fx.activityLines(), rowsAfter);
        else
            QCOMPARE(fx.data.bytes(u"Анна/12.12.2026.txt"_s), before); // nothing written
        // The burned total entered the day.
        QCOMPARE(fx.ws.dayDiary().day().burned, kcalOf(rowsAfter));
        // The burner's own labels must show the same total as the day, so both are updated by the
        // same change.
        QCOMPARE(fx.ws.burner().labels().burned, kcalOf(rowsAfter));
    }

    void marksAreNotSaved()
    {
        BurnerFixture fx;
        const QByteArray before = fx.data.bytes(u"Анна/12.12.2026.txt"_s);
        // Row 2 is marked only in memory. The last two checks show that marking and copying
        // neither write the day file nor announce an edit.
        fx.ws.burner().toggleMark(2);
        QVERIFY(fx.ws.burner().hasMarks());
        QCOMPARE(fx.ws.burner().copy(1), u"Колка льда;60;455;;1"_s); // the marked row, not row 1
        // Copying with a mark takes the marked row and then clears the marks.
        QVERIFY(!fx.ws.burner().hasMarks());
        // copyAll ignores marks and returns every row joined by "\n".
        QCOMPARE(fx.ws.burner().copyAll(), kRows.join(u'\n'));
        QCOMPARE(fx.edited->count(), 0);
        QCOMPARE(fx.data.bytes(u"Анна/12.12.2026.txt"_s), before);
    }

    void burnKeepsTheUserRate_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::newRow("written") << false;
        QTest::newRow("cannot be written") << true;
    }
    void burnKeepsTheUserRate()
    {
        QFETCH(bool, blocked);
        // Starts from an empty day, so the one logged row is the only one checked.
        BurnerFixture fx{QStringList()};
        // A file that cannot be replaced: the rate cannot be kept, the activity is logged.
        const auto pin = fx.pin(blocked);
        // When the file cannot be blocked on this system, the case is skipped instead of passing
        // untested.
        if (blocked && !pin->ok())
            QSKIP("files cannot be made immutable here");
        // 280 kcal in 30 minutes at 70 kg: 8 kcal per kg and hour.
        const BurnReply r = fx.ws.burner().burn({u"Колка льда"_s, QString(), u"30"_s, u"280"_s, u"1"_s});
        // Logging succeeds in both cases; only the message tells of a user file that could not be
        // written.
        QCOMPARE(r.status, BurnStatus::Logged);
        QVERIFY(r.ok);
        QCOMPARE(r.message.contains(u"userburn.csv"_s), blocked);
        QCOMPARE(fx.edited->count(), 1);
        QCOMPARE(fx.activityLines(), QStringList{u"Колка льда;30;280;;1"_s});
        if (!blocked) {
            // The rate is rewritten from 6,5 to 8 and the line gains a trailing ";", while the
            // entry in memory ends in "1".
            QCOMPARE(fx.userFile(), QStringList{u"Колка льда;8;"_s});
            QCOMPARE(fx.ws.burner().bases().user.value(0), u"Колка льда;8;1"_s);
        }
        // The name counts as used even when the rate could not be saved.
        QVERIFY(fx.ws.burner().bases().used.contains(u"Колка льда"_s));
    }

    void userActivities_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::newRow("written") << false;
        QTest::newRow("cannot be written") << true;
    }
    void userActivities()
    {
        QFETCH(bool, blocked);
        BurnerFixture fx;
        // The fixture's user file holds one activity before the save.
        QCOMPARE(fx.ws.burner().userActivities().size(), 1);
        const auto pin = fx.pin(blocked);
        if (blocked && !pin->ok())
            QSKIP("files cannot be made immutable here");
        // Unlike burn, a blocked user file makes the whole save fail, and the new name does not
        // enter the bases.
        const OpResult r = fx.ws.burner().saveUserActivities(
            {{u"Растяжка у окна"_s, u"4,5"_s}, {u"Колка льда"_s, u"6,5"_s}});
        QCOMPARE(r.ok, !blocked);
        QCOMPARE(r.message.contains(u"userburn.csv"_s), blocked);
        QCOMPARE(fx.ws.burner().bases().names.contains(u"Растяжка у окна"_s), !blocked);
        if (!blocked)
            QCOMPARE(fx.userFile(), (QStringList{u"Колка льда;6,5"_s, u"Растяжка у окна;4,5"_s}));
        // Saving user activities reaches only "userburn.csv", never the open day.
        QCOMPARE(fx.edited->count(), 0); // the day is not touched
    }
};

KK_TEST(TestBurnerOwner)
#include "tst_burner.moc"
