// The readings' owner: recording, deleting and editing the open day's readings, what
// "med/<date>.txt" then holds and that the day announced each change once; the name lists;
// the statistics over the profile's readings files.
#include "dayfixture.h"
#include "features/readingsowner.h"
#include "support/testregistry.h"

#include <QFileInfo>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Adds shortcuts for the open day's readings: the med file of 12.12.2026 in the profile and a
// recording helper that fails the test when a reading is refused.
struct ReadingsFixture : DayFixture {
    // Bound once from the workspace inherited from DayFixture; every test reads and edits through
    // this reference.
    Readings& readings = ws.readings();

    QString medPath() const { return session.profileFile(u"med/12.12.2026.txt"_s); }
    QStringList medLines() const { return TryToLoadFile(medPath()); }
    void record(const QString& time, const QString& name, const QString& value = {},
                const QString& comment = {})
    {
        // parseTime's result is dereferenced, so time must be a valid clock string; a failed
        // QVERIFY here returns only from this helper while the failure is still recorded.
        QVERIFY(readings.record(*parseTime(time), name, value, comment).ok);
    }
};

} // namespace

class TestReadings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordRegroupsAndSaves()
    {
        ReadingsFixture f;
        // Name and value are trimmed on save, and the ';' inside the comment becomes ',' because
        // ';' separates the fields of each line.
        f.record(u"08:00"_s, u"Пульс"_s, u" 72 "_s, u"после; зарядки"_s);
        f.record(u"10:00"_s, u"Парацетамол"_s, u"500 мг"_s);
        f.record(u"08:30"_s, u" Давление верхнее "_s, u"120"_s);
        QCOMPARE(f.edited->count(), 3);
        // Lines are stored latest first whatever the order of recording, each with a trailing ';',
        // and each recording is announced once, hence three.
        QCOMPARE(f.medLines(),
                 (QStringList{u"10:00;Парацетамол;500 мг;;"_s, u"08:30;Давление верхнее;120;;"_s,
                              u"08:00;Пульс;72;после, зарядки;"_s}));
        QCOMPARE(f.fileLines().isEmpty(), false); // the day file is written with them
        // The time column as drawn: the first row of each group.
        QCOMPARE((QStringList{f.readings.shownTime(1), f.readings.shownTime(2), f.readings.shownTime(3)}),
                 (QStringList{u"10:00"_s, u"08:30"_s, QString()}));
        // With showReadingTime on, the row left blank above shows its own time.
        f.session.settings.showReadingTime = true;
        QCOMPARE(f.readings.shownTime(3), u"08:00"_s);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dayOpen");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << QString() << true
                                 << u"Введите название лекарства или измеряемый параметр."_s;
        QTest::newRow("blanks only") << u"   "_s << true
                                     << u"Введите название лекарства или измеряемый параметр."_s;
        QTest::newRow("no day open") << u"Пульс"_s << false << QString();
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(bool, dayOpen);
        QFETCH(QString, message);
        ReadingsFixture f;
        // An empty dayPath stands for no open day; that refusal carries no message, unlike an
        // empty name.
        if (!dayOpen)
            f.session.dayPath.clear();
        const OpResult r = f.readings.record(QTime(9, 0), name, u"1"_s, QString());
        QVERIFY(!r.ok);
        QCOMPARE(r.message, message);
        // A refused recording neither announces nor creates the med file.
        QCOMPARE(f.edited->count(), 0);
        QVERIFY(!QFileInfo::exists(f.medPath()));
    }

    void midnightPickerTakesTheClock()
    {
        ReadingsFixture f; // the clock shows 08:05
        f.record(u"00:00"_s, u"Вес"_s, u"70"_s);
        // A 00:00 picker value is replaced by the clock time, so the line reads 08:05.
        QCOMPARE(f.medLines(), QStringList{u"08:05;Вес;70;;"_s});
    }

    void deleteAsksAndTheLastRemovesTheFile()
    {
        ReadingsFixture f;
        f.record(u"08:00"_s, u"Пульс"_s, u"72"_s);
        f.record(u"21:00"_s, u"Пульс"_s, u"80"_s);
        f.edited->clear();
        // Answers are used in order, one per confirmation: the first cancels and the next two
        // confirm.
        f.prompts.answers = {false, true, true};
        // Row 1 is the 21:00 pulse, the latest; cancelling leaves both lines and reports failure.
        QVERIFY(!f.readings.deleteRow(1).ok); // Cancel
        QCOMPARE(f.prompts.texts(u"confirm"_s), QStringList{u"Удалить \"Пульс\"?"_s});
        QCOMPARE(f.medLines().size(), 2);
        QVERIFY(f.readings.deleteRow(1).ok);
        QCOMPARE(f.medLines(), QStringList{u"08:00;Пульс;72;;"_s});
        QVERIFY(f.readings.deleteRow(1).ok);
        // Deleting the last reading removes the med file instead of leaving it empty.
        QVERIFY(!QFileInfo::exists(f.medPath()));
        // Only the two confirmed deletions announce; the cancelled one does not.
        QCOMPARE(f.edited->count(), 2);
        // The grid keeps its empty row, and there is nothing left to delete.
        QCOMPARE(f.readings.grid().rowCount(), 2);
        QVERIFY(f.readings.deleteQuestion(1).isEmpty());
        QVERIFY(!f.readings.deleteRow(1).ok);
    }

    void editsSaveAtOnce()
    {
        ReadingsFixture f;
        f.record(u"08:00"_s, u"Пульс"_s, u"72"_s);
        f.record(u"10:00"_s, u"Парацетамол"_s);
        f.edited->clear();
        // Row 2 is the 08:00 pulse, below the later 10:00 Парацетамол row; each edit rewrites the
        // file at once and announces once, three in all.
        QVERIFY(f.readings.setValue(2, u"75"_s).ok);
        QVERIFY(f.readings.setComment(1, u"после еды"_s).ok);
        // A new time regroups: the pulse at 11:00 is now the latest.
        QVERIFY(f.readings.setTime(2, QTime(11, 0)).ok);
        // The Парацетамол reading, recorded without a value, keeps an empty value field.
        QCOMPARE(f.medLines(), (QStringList{u"11:00;Пульс;75;;"_s, u"10:00;Парацетамол;;после еды;"_s}));
        QCOMPARE(f.edited->count(), 3);
        // Rows without a reading are not edited.
        QVERIFY(!f.readings.setValue(5, u"1"_s).ok);
        QVERIFY(!f.readings.setComment(0, u"1"_s).ok);
    }

    void nameListsReadAndSaved()
    {
        ReadingsFixture f;
        // The shared list is read from data/med.csv under the program folder, so that folder is
        // pointed into the test data.
        f.session.programFolder = f.data.path(u"prog/"_s);
        f.data.put(u"prog/data/med.csv"_s, encodeLines({u"Пульс;уд./мин"_s, u"Вес;кг"_s}));
        f.data.put(u"usermed.csv"_s, encodeLines({u"Мой сироп"_s}));
        QSignalSpy names(&f.readings, &Readings::namesChanged);
        f.readings.loadNames();
        // Only the first field of each shared line is a name, and the user's names follow the
        // shared ones.
        QCOMPARE(f.readings.names(), (QStringList{u"Пульс"_s, u"Вес"_s, u"Мой сироп"_s}));
        // Saved user names are trimmed and blanks dropped before writing, and the merged list is
        // rebuilt from them.
        QVERIFY(f.readings.saveUserNames({u"Мой сироп"_s, u" Капли "_s, QString()}).ok);
        QCOMPARE(f.data.bytes(u"usermed.csv"_s), encodeLines({u"Мой сироп"_s, u"Капли"_s}));
        QCOMPARE(f.readings.names(), (QStringList{u"Пульс"_s, u"Вес"_s, u"Мой сироп"_s, u"Капли"_s}));
        // Loading and saving each announce the names once.
        QCOMPARE(names.count(), 2);
    }

    void statisticsOfTheProfile()
    {
        ReadingsFixture f;
        // collectedNames below lists only the pulse and the upper pressure, leaving out the
        // November file and the notes file, whose name is no date.
        f.data.put(u"Анна/med/10.12.2026.txt"_s, encodeLines({u"09:00;Давление верхнее;130;;"_s}));
        f.data.put(u"Анна/med/01.11.2026.txt"_s, encodeLines({u"09:00;Давление нижнее;80;;"_s}));
        f.data.put(u"Анна/med/заметки.txt"_s, encodeLines({u"09:00;Не показание;1;;"_s}));
        f.record(u"08:00"_s, u"Пульс"_s, u"72"_s);
        QSignalSpy changed(&f.readings, &Readings::statisticsChanged);
        f.readings.collect(QDate(2026, 12, 1), QDate(2026, 12, 31));
        QCOMPARE(f.readings.collectedNames(), (QStringList{u"Пульс"_s, u"Давление верхнее"_s}));
        QCOMPARE(f.readings.statistics().rowCount(), 3);
        // There are no chart points over the unfiltered rows; once the filter narrows them, one
        // point appears.
        QVERIFY(f.readings.chartPoints().isEmpty());
        // The filter ignores case: "давл" matches "Давление верхнее".
        f.readings.setFilter(u"давл"_s);
        QCOMPARE(f.readings.statistics().row(1),
                 (QStringList{u"10.12.2026"_s, u"09:00"_s, u"Давление верхнее"_s, u"130"_s, QString()}));
        QCOMPARE(f.readings.chartPoints().size(), 1);
        // Invalid dates lift the date bounds, so the November pressure joins, and the filter set
        // before stays in force.
        f.readings.collect(QDate(), QDate());
        QCOMPARE(f.readings.statistics().rowCount(), 3); // both pressures, the filter kept
        // The two collects and the filter change announce once each.
        QCOMPARE(changed.count(), 3);
        // An export writes what the grid shows.
        const QString out = f.data.path(u"stat.csv"_s);
        QVERIFY(f.readings.exportStatistics(out).ok);
        QCOMPARE(TryToLoadFile(out).size(), 3);
        // The export file begins with the UTF-8 byte order mark.
        QVERIFY(f.data.bytes(u"stat.csv"_s).startsWith("\xEF\xBB\xBF"));
        // A file where the folder should be: the export fails with a message.
        f.data.put(u"blocker"_s, "x");
        const OpResult failed = f.readings.exportDay(f.data.path(u"blocker/day.csv"_s));
        QVERIFY(!failed.ok);
        // The failure message names the target file.
        QVERIFY(failed.message.contains(u"day.csv"_s));
    }
};

KK_TEST(TestReadings)
#include "tst_readings.moc"
