// Meal and activity templates: where they are kept, what a line holds, and what loading,
// saving, deleting and renaming do to the day and the files.
#include "core/files.h"
#include "diary/templates.h"
#include "diaryfixture.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// "Анна" on 12.12.2026 with two entries of the morning.
struct TemplateFixture : DiaryFixture {
    // The fixture keeps only the grid's first row, then adds two morning entries. Porridge has its
    // comment, selection mark, product identifier and additional column filled, so later checks
    // can see which of these a template keeps. recalcAndSave writes the day file, so comparisons
    // start from the saved state. Porridge gives 170 kcal and tea 2, so the pair is 172.
    TemplateFixture()
    {
        open(QDate(2026, 12, 12));
        day.sg.truncate(1);
        QStringList porridge = entry("08:00", "Каша", "200", "6", "2", "30", "170", "50");
        porridge[colIndex(DiaryCol::Comment)] = u"с молоком"_s;
        porridge[colIndex(DiaryCol::Mark)] = u"1"_s;
        porridge[colIndex(DiaryCol::ProductId)] = u"77"_s;
        porridge[colIndex(DiaryCol::Extra)] = u"9"_s;
        day.sg.appendRow(porridge);
        day.sg.appendRow(entry("08:10", "Чай", "250", "0", "0", "0", "2"));
        recalcAndSave(day, env);
    }
    // The name is appended straight to the folder string, so the folder returned by
    // mealTemplatesFolder must already end in a separator, as activityTemplatesFolder's must
    // below.
    QString mealFile(const QString& name) const { return mealTemplatesFolder(session) + name + u".csv"_s; }
    QString activityFile(const QString& name) const
    {
        return activityTemplatesFolder(session) + name + u".csv"_s;
    }
};

} // namespace

class TestTemplates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void folderFollowsSharedOption_data();
    void folderFollowsSharedOption();
    void mealLineKeepsEighteenColumns();
    void loadingTwiceAddsRowsTwice();
    void loadedTime_data();
    void loadedTime();
    void cancelledOrMissingTemplateChangesNothing();
    void replaceAsks_data();
    void replaceAsks();
    void activityTemplateAddsRowsAndBurnedTotal();
    void deleteAsks();
    void rename_data();
    void rename();
    void unsafeNamesHaveNoFile_data();
    void unsafeNamesHaveNoFile();
};

void TestTemplates::folderFollowsSharedOption_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<bool>("listedForOther");
    QTest::newRow("shared folder") << true << true;
    QTest::newRow("profile folder") << false << false;
}

// When the shared option is on, the file lands under "data/template" and another profile lists it
// too. When it is off, it lands under the profile's own "template" folder and another profile does
// not see it.
void TestTemplates::folderFollowsSharedOption()
{
    QFETCH(bool, shared);
    QFETCH(bool, listedForOther);
    TemplateFixture f;
    f.session.settings.sharedTemplates = shared;
    QCOMPARE(saveMealTemplate(f.day, f.session, u"Завтрак"_s), TemplateStatus::Done);
    QVERIFY(QFileInfo::exists(
        f.data.path(shared ? u"data/template/Завтрак.csv"_s : u"Анна/template/Завтрак.csv"_s)));
    QCOMPARE(templateNames(mealTemplatesFolder(f.session)), QStringList{u"Завтрак"_s});

    // Only the profile changes, so any difference in the listing comes from which folder the
    // session points at.
    f.session.profile = u"Борис"_s;
    QCOMPARE(templateNames(mealTemplatesFolder(f.session)).contains(u"Завтрак"_s), listedForOther);
}

// Porridge's saved line has 18 fields: time at 0, name at 1, comment at 11 and product identifier
// at 16. Its selection mark "1" and additional column "9" are dropped.
void TestTemplates::mealLineKeepsEighteenColumns()
{
    TemplateFixture f;
    QCOMPARE(saveMealTemplate(f.day, f.session, u"Завтрак"_s), TemplateStatus::Done);
    const QStringList lines = TryToLoadFile(f.mealFile(u"Завтрак"_s));
    QCOMPARE(lines.size(), 2); // the entries; the total row has no time
    const QStringList porridge = lines.filter(u"Каша"_s);
    QCOMPARE(porridge.size(), 1);
    QStringList fields = porridge.at(0).split(u';');
    QCOMPARE(fields.size(), 18);
    QCOMPARE(fields.at(0), u"08:00"_s);
    QCOMPARE(fields.at(1), u"Каша"_s);
    QCOMPARE(fields.at(11), u"с молоком"_s);
    QCOMPARE(fields.at(16), u"77"_s);           // the identifier; the selection mark is not kept
    QVERIFY(!porridge.at(0).contains(u";9"_s)); // neither is the additional column

    // Loaded back, every kept column returns to its place and the mark stays off.
    TemplateFixture other;
    // Another day is emptied to its first row, so the loaded line becomes row 1 and its cells can
    // be read by index.
    other.day.sg.truncate(1);
    appendMealTemplate(other.day.sg, porridge, QString());
    QCOMPARE(other.day.sg.cell(1, colIndex(DiaryCol::Comment)), u"с молоком"_s);
    QCOMPARE(other.day.sg.cell(1, colIndex(DiaryCol::ProductId)), u"77"_s);
    QCOMPARE(other.day.sg.cell(1, colIndex(DiaryCol::Mark)), QString());
}

// Loading does not replace what is there. Each load asks once and appends both template rows, so 2
// + 2 + 2 gives three of each name. The kcal total becomes 3 × 172 = 516, and the day file holds
// the same three porridge lines.
void TestTemplates::loadingTwiceAddsRowsTwice()
{
    TemplateFixture f;
    QCOMPARE(saveMealTemplate(f.day, f.session, u"Завтрак"_s), TemplateStatus::Done);
    QCOMPARE(loadMealTemplate(f.day, f.env, u"Завтрак"_s, QTime(0, 0)), TemplateStatus::Done);
    QCOMPARE(loadMealTemplate(f.day, f.env, u"Завтрак"_s, QTime(0, 0)), TemplateStatus::Done);
    // The names are sorted so the comparison does not depend on where the loaded rows were placed.
    QStringList names = f.column(1);
    names.sort();
    QCOMPARE(names, (QStringList{u"Каша"_s, u"Каша"_s, u"Каша"_s, u"Чай"_s, u"Чай"_s, u"Чай"_s}));
    QCOMPARE(f.prompts.texts(u"confirm"_s), (QStringList{u"Добавить продукты из шаблона в текущий день?"_s,
                                                         u"Добавить продукты из шаблона в текущий день?"_s}));
    // The day file holds what the screen shows.
    const QStringList saved = TryToLoadFile(f.session.dayPath);
    QCOMPARE(saved.filter(u"Каша"_s).size(), 3);
    QCOMPARE(f.day.summary.sums.kcal, 3 * 172.0);
}

// With the option off, the stored times are kept whatever the picker shows. With it on, a picker
// at 00:00 means the clock's current time (13:45:20 shows as "13:45"), and any other picker time
// is given to every loaded row.
void TestTemplates::loadedTime_data()
{
    QTest::addColumn<bool>("atChosenTime");
    QTest::addColumn<QTime>("picker");
    QTest::addColumn<QStringList>("times");
    QTest::newRow("stored times") << false << QTime(9, 30) << QStringList{u"08:10"_s, u"08:00"_s};
    QTest::newRow("picker at 00:00: now") << true << QTime(0, 0) << QStringList{u"13:45"_s, u"13:45"_s};
    QTest::newRow("picker's time") << true << QTime(9, 30) << QStringList{u"09:30"_s, u"09:30"_s};
}

void TestTemplates::loadedTime()
{
    QFETCH(bool, atChosenTime);
    QFETCH(QTime, picker);
    QFETCH(QStringList, times);
    TemplateFixture f;
    QCOMPARE(saveMealTemplate(f.day, f.session, u"Завтрак"_s), TemplateStatus::Done);
    // The day is emptied and saved after the template is written, so column 0 then holds only the
    // loaded rows.
    f.day.sg.truncate(1);
    recalcAndSave(f.day, f.env);
    f.session.settings.templatesAtTime = atChosenTime;
    f.clock.current = QDateTime(QDate(2026, 12, 12), QTime(13, 45, 20));
    QCOMPARE(loadMealTemplate(f.day, f.env, u"Завтрак"_s, picker), TemplateStatus::Done);
    QCOMPARE(f.column(0), times);
}

// A declined prompt returns Cancelled, an unknown name returns Missing for meals and activities,
// and an empty name returns NeedName. None of these changes the grid or a single byte of the day
// file.
void TestTemplates::cancelledOrMissingTemplateChangesNothing()
{
    TemplateFixture f;
    QCOMPARE(saveMealTemplate(f.day, f.session, u"Завтрак"_s), TemplateStatus::Done);
    const QByteArray before = f.data.bytes(u"Анна/12.12.2026.txt"_s);
    const TextGrid rows = f.day.sg;
    f.prompts.answers = {false};
    QCOMPARE(loadMealTemplate(f.day, f.env, u"Завтрак"_s, QTime(0, 0)), TemplateStatus::Cancelled);
    QCOMPARE(loadMealTemplate(f.day, f.env, u"Обед"_s, QTime(0, 0)), TemplateStatus::Missing);
    QCOMPARE(loadActivityTemplate(f.day, f.env, u"Обед"_s), TemplateStatus::Missing);
    QCOMPARE(loadMealTemplate(f.day, f.env, QString(), QTime(0, 0)), TemplateStatus::NeedName);
    QCOMPARE(f.day.sg, rows);
    QCOMPARE(f.data.bytes(u"Анна/12.12.2026.txt"_s), before);
}

// Each kind of template is saved twice under one name. The second save asks before replacing, and
// the answer decides the outcome.
void TestTemplates::replaceAsks_data()
{
    QTest::addColumn<bool>("activities");
    QTest::addColumn<bool>("answer");
    QTest::newRow("activities, replace") << true << true;
    QTest::newRow("activities, keep") << true << false;
    QTest::newRow("meals, replace") << false << true;
    QTest::newRow("meals, keep") << false << false;
}

void TestTemplates::replaceAsks()
{
    QFETCH(bool, activities);
    QFETCH(bool, answer);
    TemplateFixture f;
    // An activity row is added so that an activity template has something to save.
    f.day.activities.appendRow({u"Бег"_s, u"30"_s, u"300"_s, QString(), QString(), QString(), u"5"_s});
    const QString file = activities ? f.activityFile(u"Утро"_s) : f.mealFile(u"Утро"_s);
    auto save = [&] {
        return activities ? saveActivityTemplate(f.day, f.session, u"Утро"_s)
                          : saveMealTemplate(f.day, f.session, u"Утро"_s);
    };
    QCOMPARE(save(), TemplateStatus::Done);
    QVERIFY(f.prompts.texts(u"confirm"_s).isEmpty()); // a new name asks nothing
    // The file is overwritten with a marker line, so a replacement is detected by that line
    // disappearing.
    QVERIFY(writeTextFile(file, {u"старое"_s}));

    f.prompts.answers = {answer};
    QCOMPARE(save(), answer ? TemplateStatus::Done : TemplateStatus::Cancelled);
    QCOMPARE(f.prompts.texts(u"confirm"_s),
             QStringList{u"Шаблон с таким именем уже существует, заменить?\""_s});
    QCOMPARE(TryToLoadFile(file).value(0) == u"старое"_s, !answer);
}

// An activity line keeps five fields: name, minutes, kcal, comment, identifier. For example
// {Бег,30,300,парк,"",1,5} becomes "Бег;30;300;парк;5", with the empty column and the mark "1"
// left out.
void TestTemplates::activityTemplateAddsRowsAndBurnedTotal()
{
    TemplateFixture f;
    f.day.activities.truncate(1);
    f.day.activities.appendRow({u"Бег"_s, u"30"_s, u"300"_s, u"парк"_s, QString(), u"1"_s, u"5"_s});
    f.day.activities.appendRow({u"Ходьба"_s, u"60"_s, u"200"_s, QString(), QString(), QString(), QString()});
    QCOMPARE(saveActivityTemplate(f.day, f.session, u"Тренировка"_s), TemplateStatus::Done);
    QCOMPARE(TryToLoadFile(f.activityFile(u"Тренировка"_s)),
             (QStringList{u"Бег;30;300;парк;5"_s, u"Ходьба;60;200;;"_s}));

    // Two loads after truncating give 1 + 2 + 2 = 5 rows and burned 2 × (300 + 200) = 1000. Unlike
    // meals, they ask nothing. The mark stays empty on loaded rows, and the day file gets both
    // walking rows.
    f.day.activities.truncate(1);
    QCOMPARE(loadActivityTemplate(f.day, f.env, u"Тренировка"_s), TemplateStatus::Done);
    QCOMPARE(loadActivityTemplate(f.day, f.env, u"Тренировка"_s), TemplateStatus::Done);
    QVERIFY(f.prompts.texts(u"confirm"_s).isEmpty()); // loading activities asks nothing
    QCOMPARE(f.day.activities.rowCount(), 5);
    QCOMPARE(f.day.activities.at(1, DayActivityCol::Id), u"5"_s);
    QCOMPARE(f.day.activities.at(1, DayActivityCol::Mark), QString());
    QCOMPARE(f.day.burned, 1000.0);
    const QStringList saved = TryToLoadFile(f.session.dayPath);
    QCOMPARE(saved.filter(u"Ходьба"_s).size(), 2);
}

// The answers are used in order: the first delete is declined and the file stays, the second is
// confirmed and the file is removed.
void TestTemplates::deleteAsks()
{
    TemplateFixture f;
    QCOMPARE(saveMealTemplate(f.day, f.session, u"Завтрак"_s), TemplateStatus::Done);
    const QString folder = mealTemplatesFolder(f.session);
    f.prompts.answers = {false, true};
    QCOMPARE(deleteTemplate(f.session, folder, u"Завтрак"_s), TemplateStatus::Cancelled);
    QVERIFY(QFileInfo::exists(f.mealFile(u"Завтрак"_s)));
    QCOMPARE(deleteTemplate(f.session, folder, u"Завтрак"_s), TemplateStatus::Done);
    QVERIFY(!QFileInfo::exists(f.mealFile(u"Завтрак"_s)));
    QCOMPARE(f.prompts.texts(u"confirm"_s).value(0), u"Удалить выбранный шаблон?"_s);
}

// Characters that cannot be in a file name are removed from the typed name. For example
// "../../Ужин" loses its slashes and becomes "....Ужин". If what is left is blank or a folder
// reference, as when "/..\\" becomes "..", nothing is renamed.
void TestTemplates::rename_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected"); // empty: nothing renamed
    QTest::newRow("plain") << u"Ужин"_s << u"Ужин"_s;
    QTest::newRow("characters removed") << u"Ужин: <лёгкий>?"_s << u"Ужин лёгкий"_s;
    QTest::newRow("separators removed") << u"../../Ужин"_s << u"....Ужин"_s;
    QTest::newRow("nothing left") << u"*?|"_s << QString();
    QTest::newRow("parent folder") << u"/..\\"_s << QString();
    QTest::newRow("blank") << u"   "_s << QString();
}

// NeedName leaves the old name in place. A success reports the cleaned name through the out
// parameter, and that name is then the only template listed.
void TestTemplates::rename()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TemplateFixture f;
    QCOMPARE(saveMealTemplate(f.day, f.session, u"Завтрак"_s), TemplateStatus::Done);
    QString renamed;
    const TemplateStatus status = renameMealTemplate(f.session, u"Завтрак"_s, typed, &renamed);
    const QString folder = mealTemplatesFolder(f.session);
    if (expected.isEmpty()) {
        QCOMPARE(status, TemplateStatus::NeedName);
        QCOMPARE(templateNames(folder), QStringList{u"Завтрак"_s});
    } else {
        QCOMPARE(status, TemplateStatus::Done);
        QCOMPARE(renamed, expected);
        QCOMPARE(templateNames(folder), QStringList{expected});
    }
    // Nothing left the templates folder.
    QCOMPARE(QDir(f.session.profileFolder()).entryList(QDir::Files).filter(u".csv"_s), QStringList());
    QCOMPARE(QDir(f.data.folder()).entryList(QDir::Files), QStringList());
}

void TestTemplates::unsafeNamesHaveNoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << u" "_s;
    QTest::newRow("this folder") << u"."_s;
    QTest::newRow("parent folder") << u".."_s;
    QTest::newRow("slash") << u"a/b"_s;
    QTest::newRow("backslash") << u"a\\b"_s;
    QTest::newRow("colon") << u"a:b"_s;
    QTest::newRow("double quote") << u"a\"b"_s;
    QTest::newRow("line break") << u"a\nb"_s;
}

// An unsafe name gives no file path, and saving under it returns NeedName before the templates
// folder is even created.
void TestTemplates::unsafeNamesHaveNoFile()
{
    QFETCH(QString, name);
    TemplateFixture f;
    QCOMPARE(templateFile(mealTemplatesFolder(f.session), name), QString());
    QCOMPARE(saveMealTemplate(f.day, f.session, name), TemplateStatus::NeedName);
    QVERIFY(!QFileInfo::exists(mealTemplatesFolder(f.session)));
}

KK_TEST(TestTemplates)
#include "tst_templates.moc"
