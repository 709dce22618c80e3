// The owner of the open day: every operation leaves the day file holding what it did and
// announces the change exactly once; a refused or cancelled one writes and announces nothing.
#include "core/files.h"
#include "diary/daydiary.h"
#include "diary/productentry.h"
#include "diaryfixture.h"
#include "foods/usedproducts.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// kDay is the day the fixture opens. kYesterday holds a single entry and is used for the fill and
// open-another-date checks.
const QDate kDay(2026, 12, 12);
const QDate kYesterday(2026, 12, 11);

QByteArray dayBytes(const QStringList& food)
{
    QStringList lines{u"Обычный день"_s};
    lines += food;
    lines += {u"1%%"_s, u"0"_s, u"70"_s, u"0"_s,   u"0"_s,   u"0"_s,  u"2%%"_s,
              u"3%%"_s, u"0"_s, u"0"_s,  u"4%%"_s, u"5%%"_s, u"6%%"_s};
    return encodeLines(lines);
}

// "Анна" on 12.12.2026: Овсянка 08:00 with a comment, Суп 13:00, Хлеб 13:10; the day before
// holds Творог 09:00. The owner opened the day as the date field does.
struct OwnerFixture {
    // The members are constructed in declaration order, so the fakes must come before `session`,
    // and `session` before `diary`, which receive them. Reordering the members would hand
    // unconstructed objects to their constructors.
    TempData data;
    FakeStore store;
    FakePrompts prompts;
    FakeClock clock;
    FakeClipboard clipboard;
    Session session{store, prompts, clock};
    DayDiary diary{session};

    // Both day files are written and the norms set before openDate, so the day opens from the
    // seeded files with those norms. A failed open only logs a warning, and the slot's first
    // comparison then shows the mismatch.
    OwnerFixture()
    {
        session.dataFolder = data.folder();
        session.profile = u"Анна"_s;
        // In a food line, field 0 is the name, field 9 the time and field 10 the comment;
        // savedEntries reads exactly these three fields.
        put(kDay,
            {u"Овсянка;200;6;3;30;170;;2,5;55;08:00;с ягодами;;;;;;;"_s,
             u"Суп;300;2,1;3;10;100;;0;;13:00;;;;;;;;"_s, u"Хлеб;40;3;1;20;100;;1,66;70;13:10;;;;;;;;"_s});
        put(kYesterday, {u"Творог;150;25;8;5;190;;0,4;30;09:00;;;;;;;;"_s});
        diary.setNorms({2000, 100, 70, 250});
        if (!diary.openDate(kDay, {}))
            qWarning("the day did not open");
    }

    void put(const QDate& date, const QStringList& food) const
    {
        // The file goes into the profile's folder inside the temporary data folder, named by
        // dayFileDate plus ".txt".
        data.put(session.profile + u'/' + dayFileDate(date) + u".txt"_s, dayBytes(food));
    }
    QString dayPath(const QDate& date) const { return dayFilePath(session.profileFolder(), date); }

    // The food lines of a day's file (the open day's by default) as "time name" and
    // "(comment)", sorted.
    QStringList savedEntries(const QDate& date = {}) const
    {
        // Reads the file on disk, not the grid, so the result shows what was actually saved. A
        // default-constructed date is invalid, which selects the open day's path.
        const QStringList lines = TryToLoadFile(date.isValid() ? dayPath(date) : session.dayPath);
        QStringList out;
        // Starts after the comment line and stops at "1%%", where the food lines end.
        for (int i = 1; i < lines.size() && lines.at(i) != u"1%%"_s; ++i) {
            const QStringList f = lines.at(i).split(u';');
            // Lines with fewer than 11 fields or with no time are left out.
            if (f.size() < 11 || f.at(9).isEmpty())
                continue;
            out.append(f.at(9) + u' ' + f.at(0) +
                       (f.at(10).isEmpty() ? QString() : u" ("_s + f.at(10) + u')'));
        }
        // Sorting makes the comparison independent of the row order the diary chose for the file.
        out.sort();
        return out;
    }

    // Finds a row by its Name cell, starting from row 1, and returns -1 when no row matches.
    int rowOf(const QString& name) const
    {
        const TextGrid& sg = diary.entries();
        for (int r = 1; r < sg.rowCount(); ++r)
            if (sg.at(r, DiaryCol::Name) == name)
                return r;
        return -1;
    }

    // One step of a table row; returns whether the owner reported a change.
    bool run(const QString& step)
    {
        if (step == u"eat"_s || step == u"eat nameless"_s) {
            ProductEntry e;
            // "eat nameless" leaves the name empty, and the table expects that to change nothing
            // and announce nothing.
            e.name = step == u"eat"_s ? u"Кефир"_s : QString();
            e.grams = u"200"_s;
            e.protein = u"6"_s;
            e.fat = u"2"_s;
            e.carbs = u"8"_s;
            e.kcal = u"80"_s;
            e.picker = QTime(19, 0);
            EntryProduct p;
            UsedProducts used;
            return diary.eat(e, p, used).ok;
        }
        // deleteSelected asks a question, so the matching table rows script one answer for it.
        if (step == u"delete current"_s)
            return diary.deleteSelected(rowOf(u"Суп"_s));
        // Суп and Хлеб are marked and Овсянка is current. The table expects only Овсянка to
        // remain, so the marked rows, not the current one, are the ones deleted.
        if (step == u"delete marked"_s) {
            diary.toggleSelection(rowOf(u"Суп"_s));
            diary.toggleSelection(rowOf(u"Хлеб"_s));
            return diary.deleteSelected(rowOf(u"Овсянка"_s));
        }
        if (step == u"delete picture"_s)
            return diary.deleteEntry(rowOf(u"Хлеб"_s));
        if (step == u"delete all"_s)
            return diary.deleteAll();
        // undo returns nothing, so its step counts as a change; the table then requires exactly
        // one announcement from it.
        if (step == u"undo"_s) {
            diary.undo();
            return true;
        }
        if (step == u"time"_s)
            return diary.setEntryTime(rowOf(u"Суп"_s), QTime(14, 45), false);
        if (step == u"comment"_s)
            return diary.setEntryText(rowOf(u"Суп"_s), colIndex(DiaryCol::Comment), u"горячий"_s);
        // PasteTime::Own keeps the time written in the pasted line, and the table expects "19:30
        // Кефир" in the file.
        if (step == u"paste"_s)
            return diary.paste(u"19:30;Кефир;200;6;2;8;80;0;0;0;;;;;;;;"_s, PasteTime::Own, 1, QTime()) == 1;
        // ";;" holds no usable line, so a count of 0 means nothing was pasted.
        if (step == u"paste nothing"_s)
            return diary.paste(u";;"_s, PasteTime::Own, 1, QTime()) > 0;
        if (step == u"cut"_s)
            return diary.cut(rowOf(u"Овсянка"_s), clipboard);
        if (step == u"template"_s) {
            // The template file is written into the profile's template folder just before loading
            // it. Loading asks one question, and a No answer leaves the day as it was.
            data.put(u"Анна/template/Ужин.csv"_s, encodeLines({u"19:00;Кефир;200;6;2;8;80;;0;;;;;;;;;"_s}));
            return diary.loadMealTemplate(u"Ужин"_s, QTime(0, 0)) == TemplateStatus::Done;
        }
        // Filling replaces the day's entries: the table expects only the single entry from
        // kYesterday afterwards.
        if (step == u"fill from yesterday"_s)
            return diary.fillFrom(dayPath(kYesterday), FillSource::LastFilledDay);
        if (step == u"fill from itself"_s)
            return diary.fillFrom(dayPath(kDay), FillSource::LastFilledDay);
        qFatal("unknown step");
        return false;
    }
};

// What savedEntries returns for the seeded day: sorted times and names, with the comment in
// brackets.
const QStringList kSeeded{u"08:00 Овсянка (с ягодами)"_s, u"13:00 Суп"_s, u"13:10 Хлеб"_s};

} // namespace

class TestDayDiary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void operationSavesAndAnnouncesOnce_data();
    void operationSavesAndAnnouncesOnce();
    void openingAnotherDateIsNoEdit();
    void weightAndCommentOfTheDay();
    void hookAnnouncesOnlyWhatChanged();
};

void TestDayDiary::operationSavesAndAnnouncesOnce_data()
{
    // Each row runs its steps in order. `answers` scripts the FakePrompts replies, `edits` is the
    // expected number of reported changes and `edited` signals, and `saved` is savedEntries
    // afterwards.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<bool>>("answers"); // of the questions, in order
    QTest::addColumn<int>("edits");
    QTest::addColumn<QStringList>("saved");

    const QString kefir = u"19:00 Кефир"_s;
    QTest::newRow("eat") << QStringList{u"eat"_s} << QList<bool>{} << 1 << (kSeeded + QStringList{kefir});
    QTest::newRow("eat without a name") << QStringList{u"eat nameless"_s} << QList<bool>{} << 0 << kSeeded;
    // Undo counts as a second announced change and brings the file back to the seeded entries.
    QTest::newRow("eat, then undo") << QStringList{u"eat"_s, u"undo"_s} << QList<bool>{} << 2 << kSeeded;
    QTest::newRow("delete the current entry") << QStringList{u"delete current"_s} << QList<bool>{true} << 1
                                              << QStringList{u"08:00 Овсянка (с ягодами)"_s, u"13:10 Хлеб"_s};
    QTest::newRow("delete answered No")
        << QStringList{u"delete current"_s} << QList<bool>{false} << 0 << kSeeded;
    QTest::newRow("delete the marked entries") << QStringList{u"delete marked"_s} << QList<bool>{true} << 1
                                               << QStringList{u"08:00 Овсянка (с ягодами)"_s};
    QTest::newRow("delete picture") << QStringList{u"delete picture"_s} << QList<bool>{true} << 1
                                    << QStringList{u"08:00 Овсянка (с ягодами)"_s, u"13:00 Суп"_s};
    QTest::newRow("delete all") << QStringList{u"delete all"_s} << QList<bool>{true} << 1 << QStringList{};
    QTest::newRow("delete all, then undo")
        << QStringList{u"delete all"_s, u"undo"_s} << QList<bool>{true} << 2 << kSeeded;
    // Moving Суп to 14:45 puts it after Хлеб in the sorted list.
    QTest::newRow("change a time") << QStringList{u"time"_s} << QList<bool>{} << 1
                                   << QStringList{u"08:00 Овсянка (с ягодами)"_s, u"13:10 Хлеб"_s,
                                                  u"14:45 Суп"_s};
    QTest::newRow("comment of an entry")
        << QStringList{u"comment"_s} << QList<bool>{} << 1
        << QStringList{u"08:00 Овсянка (с ягодами)"_s, u"13:00 Суп (горячий)"_s, u"13:10 Хлеб"_s};
    QTest::newRow("paste") << QStringList{u"paste"_s} << QList<bool>{} << 1
                           << (kSeeded + QStringList{u"19:30 Кефир"_s});
    QTest::newRow("paste of no usable line")
        << QStringList{u"paste nothing"_s} << QList<bool>{} << 0 << kSeeded;
    QTest::newRow("cut") << QStringList{u"cut"_s} << QList<bool>{} << 1
                         << QStringList{u"13:00 Суп"_s, u"13:10 Хлеб"_s};
    QTest::newRow("meal template") << QStringList{u"template"_s} << QList<bool>{true} << 1
                                   << (kSeeded + QStringList{kefir});
    QTest::newRow("meal template answered No")
        << QStringList{u"template"_s} << QList<bool>{false} << 0 << kSeeded;
    QTest::newRow("fill from the last filled day")
        << QStringList{u"fill from yesterday"_s} << QList<bool>{true} << 1 << QStringList{u"09:00 Творог"_s};
    // Filling a day from its own file would drop every comment and field of its entries.
    QTest::newRow("fill from the open day itself")
        << QStringList{u"fill from itself"_s} << QList<bool>{} << 0 << kSeeded;
}

// For each step, the rise in the signal count must equal the step's own report (1 or 0), so a
// reported change emits exactly one `edited` and an unreported one emits none.
void TestDayDiary::operationSavesAndAnnouncesOnce()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, answers);
    QFETCH(int, edits);
    QFETCH(QStringList, saved);
    OwnerFixture fx;
    // Checking the seeded file first makes a broken fixture fail here instead of in a later
    // comparison.
    QCOMPARE(fx.savedEntries(), kSeeded);
    fx.prompts.answers = answers;
    QSignalSpy edited(&fx.diary, &DayDiary::edited);
    int reported = 0;
    for (const QString& step : steps) {
        const int before = edited.count();
        const bool changed = fx.run(step);
        reported += changed ? 1 : 0;
        QCOMPARE(edited.count() - before, changed ? 1 : 0);
    }
    QCOMPARE(reported, edits);
    QCOMPARE(edited.count(), edits);
    QCOMPARE(fx.savedEntries(), saved);
    QCOMPARE(fx.prompts.answers.size(), 0); // every scripted question was asked
}

// openDate on the date already open returns false and emits no `opened`. On another date with
// weekdayNorms on, it calls the callback with that date, and the limit the callback sets becomes
// the day's norm. Opening emits `opened` once and `edited` never. kcal 190 is the single
// kYesterday entry.
void TestDayDiary::openingAnotherDateIsNoEdit()
{
    OwnerFixture fx;
    QSignalSpy edited(&fx.diary, &DayDiary::edited);
    QSignalSpy opened(&fx.diary, &DayDiary::opened);
    QVERIFY(!fx.diary.openDate(kDay, {})); // already open
    QCOMPARE(opened.count(), 0);

    bool planAsked = false;
    // Without this setting the callback is not consulted, as the dayChange check in the day-file
    // slots shows.
    fx.session.settings.weekdayNorms = true;
    QVERIFY(fx.diary.openDate(kYesterday, [&planAsked](const QDate& date, DayNorms& norms) {
        planAsked = date == kYesterday;
        norms.limit = 1500;
    }));
    QVERIFY(planAsked);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(edited.count(), 0);
    QCOMPARE(fx.diary.date(), kYesterday);
    QCOMPARE(fx.diary.norms().limit, 1500.0);
    QCOMPARE(fx.session.dayPath, fx.dayPath(kYesterday));
    QCOMPARE(fx.diary.kcal(), 190.0);

    // Changes go into the day now open; the other day's file keeps its entries.
    QVERIFY(fx.run(u"eat"_s));
    QCOMPARE(fx.savedEntries(), (QStringList{u"09:00 Творог"_s, u"19:00 Кефир"_s}));
    QCOMPARE(fx.savedEntries(kDay), kSeeded);
}

// setWeight returns whether the text changed and the `today` flag. Repeating "70" changes nothing;
// "68,5" changes the weight with `today` set; clearing it changes the weight with `today` unset.
void TestDayDiary::weightAndCommentOfTheDay()
{
    OwnerFixture fx; // the clock shows the open day: it is today
    QSignalSpy edited(&fx.diary, &DayDiary::edited);

    struct Step {
        QString weight;
        bool changed;
        bool today;
    };
    // The file holds 70; the same text again is no change; cleared, the file loses it.
    const Step steps[] = {{u"70"_s, false, false}, {u"68,5"_s, true, true}, {QString(), true, false}};
    int announced = 0;
    for (const Step& s : steps) {
        const WeightChange r = fx.diary.setWeight(s.weight);
        QCOMPARE(r.changed, s.changed);
        QCOMPARE(r.today, s.today);
        announced += s.changed ? 1 : 0;
        QCOMPARE(edited.count(), announced);
        const QStringList lines = TryToLoadFile(fx.session.dayPath);
        // The weight line stands two lines after "1%%". It holds the new text after a change and
        // "70" otherwise.
        QCOMPARE(lines.at(lines.indexOf(u"1%%"_s) + 2), s.changed ? s.weight : u"70"_s);
    }

    QVERIFY(fx.diary.setComment(u"Праздник"_s));
    QCOMPARE(edited.count(), announced + 1);
    QCOMPARE(TryToLoadFile(fx.session.dayPath).value(0), u"Праздник"_s);

    // Without a day file there is nothing to write into.
    fx.session.dayPath.clear();
    // With no day path, both setters report no change, and the signal count stays where it was.
    QVERIFY(!fx.diary.setComment(u"Другой"_s));
    QCOMPARE(fx.diary.setWeight(u"60"_s).changed, false);
    QCOMPARE(edited.count(), announced + 1);
}

// apply runs a callback on the open day and its environment. A false return announces nothing; a
// true return announces one edit.
void TestDayDiary::hookAnnouncesOnlyWhatChanged()
{
    OwnerFixture fx;
    QSignalSpy edited(&fx.diary, &DayDiary::edited);
    QSignalSpy folderFailed(&fx.diary, &DayDiary::profileFolderFailed);
    QVERIFY(!fx.diary.apply([](OpenDay&, DiaryEnv&) { return false; }));
    QCOMPARE(edited.count(), 0);
    QVERIFY(fx.diary.apply([](OpenDay& day, DiaryEnv& env) {
        day.waterMl = 300;
        return recalcAndSave(day, env);
    }));
    QCOMPARE(edited.count(), 1);
    QCOMPARE(fx.diary.waterMl(), 300);
    QCOMPARE(folderFailed.count(), 0);

    // A save that could not make the profile folder is reported once, before the change.
    QVERIFY(fx.diary.apply([](OpenDay&, DiaryEnv& env) {
        // The callback only sets the status. The diary still emits profileFolderFailed once and
        // `edited` once, and lastSave afterwards reports Saved.
        env.lastSave.status = DaySaveStatus::ProfileFolderFailed;
        return true;
    }));
    QCOMPARE(folderFailed.count(), 1);
    QCOMPARE(edited.count(), 2);
    QCOMPARE(fx.diary.lastSave().status, DaySaveStatus::Saved);
}

KK_TEST(TestDayDiary)
#include "tst_daydiary.moc"
