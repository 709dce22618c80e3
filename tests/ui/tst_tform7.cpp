/*
 * Tests TForm7, the window that sets a profile's protein/fat/carb norm, on a session at limit
 * 1500. Grams come from the limit and the three shares: the limit divided by the share total gives
 * a unit in kcal, and each share times that unit is divided by 4.1 or 9.3 kcal per gram and
 * rounded. A preset in sComboBox1 or shares typed by hand set the session's share strings. The
 * manual box sCheckBox2 switches to typed grams, and the weekday box sCheckBox1 edits a seven-day
 * plan that sButton1 writes to chered.ini.
 */
#include "core/files.h"
#include "core/session.h"
#include "diary/daydiary.h"
#include "features/profileowner.h"
#include "health/weekdayplan.h"
#include "modeltesters.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/sessionfixture.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"
#include "ui/profile/TForm7.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace kk;
using namespace kk::test;

namespace {

// A profile at limit 1500 with the unrounded factors 4.1 / 9.3 and the default shares.
struct Fixture : SessionFixture {
    // The declaration order matters: day takes the session, owner takes session, plan and day, and
    // w takes owner, so each member is built after everything it refers to.
    WeekdayPlan plan;
    DayDiary day{session};
    ProfileOwner owner{session, plan, day};
    TForm7 w{owner};

    // Every gram figure below relies on roundEnergyFactors being false. limitText and limit are
    // set together so they agree.
    Fixture()
    {
        session.dataFolder = dir.folder();
        session.profile = QStringLiteral("Маша");
        session.dayPath = session.profileFile(QStringLiteral("12.12.2026.txt"));
        session.settings.roundEnergyFactors = false;
        session.settings.limitText = QStringLiteral("1500");
        session.settings.limit = 1500;
    }
    // prepare() runs before every show, so a second open() shows whatever the session kept from
    // the first.
    void open()
    {
        testModelsUnder(&w);
        w.prepare();
        w.show();
    }
    QString grams() const
    {
        return w.bel2->text() + QLatin1Char('/') + w.jir2->text() + QLatin1Char('/') + w.ugl2->text();
    }
    QString shares() const
    {
        return w.sEdit1->text() + QLatin1Char(':') + w.sEdit2->text() + QLatin1Char(':') + w.sEdit3->text();
    }
    // Reads the grams stored in the session, so comparing kept() with grams() checks that the
    // window wrote back what it shows.
    QString kept() const
    {
        const ProfileSettings& s = session.settings;
        return QStringLiteral("%1/%2/%3").arg(s.customProtein).arg(s.customFat).arg(s.customCarbs);
    }
    QString chered() const { return dir.path(QStringLiteral("Маша/chered.ini")); }

    // Types into a cell of the weekday grid through its editor, as the user does.
    void typeCell(int day, int col, const QString& text)
    {
        // Grid rows start at Monday, so day 1 is model row 0.
        const QModelIndex index = w.sg->model()->index(day - 1, col);
        w.sg->setCurrentIndex(index);
        w.sg->edit(index);
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : w.sg->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e; // closed editors linger hidden until deleted
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits through a queued call
    }
};

} // namespace

class TestTForm7 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithTheProfilesShares();
    void presets_data();
    void presets();
    void sharesTypedByHandOutlastThePreset();
    void manualNormsSetTheLimit();
    void manualNormsNeedEveryGramField();
    void weekdayPlanSavedToChered();
    void planClearExportAndImport();
    void failedWriteKeepsTheWindowOpen();
};

void TestTForm7::opensWithTheProfilesShares()
{
    Fixture f;
    f.open();
    QCOMPARE(f.w.windowTitle(), QStringLiteral("Установить свою норму БЖУ"));
    QCOMPARE(f.shares(), QStringLiteral("20:30:50"));
    QCOMPARE(f.w.sEdit5->text(), QStringLiteral("1500"));
    // Unit 15 kcal: round(300 / 4.1), round(450 / 9.3), round(750 / 4.1).
    QCOMPARE(f.grams(), QStringLiteral("73/48/183"));
    QCOMPARE(f.w.Label5->text(), QStringLiteral("x 4,1 = 299,3 ккал"));
    QCOMPARE(f.w.Label6->text(), QStringLiteral("x 9,3 = 446,4 ккал"));
    QCOMPARE(f.w.Label7->text(), QStringLiteral("x 4,1 = 750,3 ккал"));
    // 299,3 + 446,4 + 750,3 = 1496. The total is built from the rounded grams, so it falls short
    // of 1500.
    QCOMPARE(f.w.Label8->text(), QStringLiteral("Суммарно: 1496 ккал"));
    // bel2 stays off until the manual box is ticked. kept() already equals the shown grams, so
    // opening alone stores them in the session.
    QVERIFY(!f.w.bel2->isEnabled());
    QVERIFY(f.w.sEdit1->isEnabled() && f.w.sComboBox1->isEnabled() && f.w.sEdit5->isEnabled());
    QCOMPARE(f.kept(), QStringLiteral("73/48/183"));

    QTest::keyClick(&f.w, Qt::Key_Escape);
    QVERIFY(!f.w.isVisible());
}

void TestTForm7::presets_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("shares");
    QTest::addColumn<QString>("grams");
    // 1 : 1 : 4 splits like 16,67 / 16,67 / 66,67 %: unit 250 kcal.
    QTest::newRow("first") << 0 << "16/16/66  1   : 1   : 4"
                           << "1:1:4"
                           << "61/27/244";
    // The shares total 6,4, so the unit is 1500 / 6,4 = 234,375 kcal. Protein 1,9 × 234,375 ≈
    // 445,3 / 4,1 ≈ 109, fat 304,7 / 9,3 ≈ 33, carbs 750 / 4,1 ≈ 183.
    QTest::newRow("fractions") << 7 << "30/20/50  1,9 : 1,3 : 3,2   "
                               << "1,9:1,3:3,2"
                               << "109/33/183";
    QTest::newRow("last") << 11 << "20/30/50  - для похудения"
                          << "20:30:50"
                          << "73/48/183";
}

// The starting shares 3:3:4 differ from every expected row, so matching values show the preset was
// applied. Choosing it sets the fields, the grams, the stored grams and the session's shares, and
// emits settingsChanged exactly once.
void TestTForm7::presets()
{
    QFETCH(int, index);
    QFETCH(QString, item);
    QFETCH(QString, shares);
    QFETCH(QString, grams);
    Fixture f;
    f.session.settings.shareProtein = QStringLiteral("3");
    f.session.settings.shareFat = QStringLiteral("3");
    f.session.settings.shareCarbs = QStringLiteral("4");
    f.open();
    QSignalSpy changed(&f.w, &TForm7::settingsChanged);
    QCOMPARE(f.w.sComboBox1->count(), 12);
    QCOMPARE(f.w.sComboBox1->itemText(index), item);
    f.w.sComboBox1->setCurrentIndex(index);
    QCOMPARE(f.shares(), shares);
    QCOMPARE(f.grams(), grams);
    QCOMPARE(f.kept(), grams);
    QCOMPARE(f.session.settings.shareProtein + QLatin1Char(':') + f.session.settings.shareFat +
                 QLatin1Char(':') + f.session.settings.shareCarbs,
             shares);
    QCOMPARE(changed.size(), 1);
}

void TestTForm7::sharesTypedByHandOutlastThePreset()
{
    Fixture f;
    f.open();
    f.w.sComboBox1->setCurrentIndex(10); // 3 : 3 : 4
    f.w.sEdit3->selectAll();
    f.w.sEdit3->insert(QStringLiteral("6"));
    // After 6 is typed in the carb share no preset matches, so the combo box drops to index -1.
    QCOMPARE(f.w.sComboBox1->currentIndex(), -1);
    // Unit 1500 / 12 = 125 kcal.
    QCOMPARE(f.grams(), QStringLiteral("91/40/183"));
    f.w.reject();

    // Opening again keeps the shares typed last instead of the preset chosen before.
    f.open();
    QCOMPARE(f.shares(), QStringLiteral("3:3:6"));
    QCOMPARE(f.grams(), QStringLiteral("91/40/183"));

    // The limit field recomputes the grams while the manual box is clear.
    f.w.sEdit5->selectAll();
    // The dot and the letter are refused, so "2.4a00" becomes 2400. The unit is then 200 kcal: 600
    // / 4,1 ≈ 146, 600 / 9,3 ≈ 65, 1200 / 4,1 ≈ 293.
    QTest::keyClicks(f.w.sEdit5, QStringLiteral("2.4a00"));
    QCOMPARE(f.w.sEdit5->text(), QStringLiteral("2400"));
    QCOMPARE(f.grams(), QStringLiteral("146/65/293"));
}

// Ticking the manual box enables the gram fields, disables the preset, share and limit fields, and
// turns off both autoLimit and the weekday box. The limit becomes the kcal of the typed grams: 100
// × 4,1 + 50 × 9,3 + 200 × 4,1 = 410 + 465 + 820 = 1695.
void TestTForm7::manualNormsSetTheLimit()
{
    Fixture f;
    f.session.settings.autoLimit = true;
    f.session.settings.weekdayNorms = true;
    f.open();
    QVERIFY(f.w.sCheckBox1->isChecked());
    QSignalSpy reapply(&f.w, &TForm7::weekdayPlanApplyRequested);
    f.w.sCheckBox2->click();
    QVERIFY(f.w.bel2->isEnabled() && f.w.jir2->isEnabled() && f.w.ugl2->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(f.w.sComboBox1), static_cast<QWidget*>(f.w.sEdit1),
                       static_cast<QWidget*>(f.w.sEdit2), static_cast<QWidget*>(f.w.sEdit3),
                       static_cast<QWidget*>(f.w.sEdit5)})
        QVERIFY(!w->isEnabled());
    QVERIFY(!f.session.settings.autoLimit);
    QVERIFY(!f.w.sCheckBox1->isChecked());

    for (QLineEdit* e : {f.w.bel2, f.w.jir2, f.w.ugl2})
        e->clear();
    // The x in "1x00" is refused, giving 100. With the carbs still empty the total is 410 + 465 =
    // 875.
    QTest::keyClicks(f.w.bel2, QStringLiteral("1x00"));
    QTest::keyClicks(f.w.jir2, QStringLiteral("50"));
    QCOMPARE(f.w.Label8->text(), QStringLiteral("Сумарно: 875 ккал"));
    QTest::keyClicks(f.w.ugl2, QStringLiteral("200"));
    QCOMPARE(f.w.Label7->text(), QStringLiteral("x 4,1 = 820 ккал"));
    QCOMPARE(f.w.Label8->text(), QStringLiteral("Суммарно: 1695 ккал"));

    // Saving with manual norms stores the limit, sets customNorms and clears weekdayNorms. It
    // emits no weekday reapply but still writes chered.ini.
    QTest::mouseClick(f.w.sButton1, Qt::LeftButton);
    QVERIFY(!f.w.isVisible());
    QVERIFY(!f.w.isVisible());
    QCOMPARE(reapply.size(), 0);
    const ProfileSettings& s = f.session.settings;
    QCOMPARE(s.limitText, QStringLiteral("1695"));
    QCOMPARE(s.limit, 1695);
    QVERIFY(s.customNorms);
    QVERIFY(!s.weekdayNorms);
    QCOMPARE(f.kept(), QStringLiteral("100/50/200"));
    QVERIFY(QFileInfo::exists(f.chered()));

    // Reopened, the window shows the hand-set grams with the manual box on.
    f.open();
    QVERIFY(f.w.sCheckBox2->isChecked());
    QCOMPARE(f.grams(), QStringLiteral("100/50/200"));
    QVERIFY(f.w.bel2->isEnabled());
}

// With one gram field empty, its label loses the result. sButton1 then keeps the window open,
// stores no norms, leaves the limit at 1500 and writes no chered.ini.
void TestTForm7::manualNormsNeedEveryGramField()
{
    Fixture f;
    f.open();
    f.w.sCheckBox2->click();
    f.w.jir2->clear();
    QCOMPARE(f.w.Label6->text(), QStringLiteral("x 9,3 = "));
    QTest::mouseClick(f.w.sButton1, Qt::LeftButton);
    QVERIFY(f.w.isVisible());
    QVERIFY(f.w.isVisible());
    QVERIFY(!f.session.settings.customNorms);
    QCOMPARE(f.session.settings.limitText, QStringLiteral("1500"));
    QVERIFY(!QFileInfo::exists(f.chered()));
}

// Ticking the weekday box unticks the manual box and sets weekdayNorms in the session. Each typed
// day's limit follows its grams as soon as a cell changes.
void TestTForm7::weekdayPlanSavedToChered()
{
    Fixture f;
    f.session.settings.customNorms = true;
    f.open();
    QSignalSpy reapply(&f.w, &TForm7::weekdayPlanApplyRequested);
    f.w.sCheckBox1->click();
    QVERIFY(!f.w.sCheckBox2->isChecked());
    QVERIFY(f.session.settings.weekdayNorms);

    QCOMPARE(f.w.sg->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Лимит"));
    QCOMPARE(f.w.sg->model()->index(6, 0).data().toString(), QStringLiteral("Воскресенье"));
    f.typeCell(1, 1, QStringLiteral("1,0a0"));
    f.typeCell(1, 2, QStringLiteral("50"));
    f.typeCell(1, 3, QStringLiteral("200"));
    f.typeCell(3, 1, QStringLiteral("90"));
    // The limit follows the grams at once: round(410 + 465 + 820), empty cells count 0.
    QCOMPARE(f.w.sg->model()->index(0, 4).data().toString(), QStringLiteral("1695"));
    // Wednesday has only 90 g protein: 90 × 4,1 = 369.
    QCOMPARE(f.w.sg->model()->index(2, 4).data().toString(), QStringLiteral("369"));
    // A limit typed for Tuesday splits by the shares 20/30/50 (here 4.1/9.3 kcal a gram);
    // the limit then follows the grams.
    f.typeCell(2, 4, QStringLiteral("1500"));
    // 1500 at 20/30/50 gives the same 73/48/183 as the single norm, and those grams add back up to
    // 1496.
    QCOMPARE(f.w.sg->model()->index(1, 1).data().toString(), QStringLiteral("73"));
    QCOMPARE(f.w.sg->model()->index(1, 4).data().toString(), QStringLiteral("1496"));

    // Saving emits one reapply request and clears customNorms. It writes seven
    // "protein;fat;carbs;limit" lines: empty cells stay empty and days without grams get limit 0.
    QTest::mouseClick(f.w.sButton1, Qt::LeftButton);
    QVERIFY(!f.w.isVisible());
    QCOMPARE(reapply.size(), 1);
    QVERIFY(!f.session.settings.customNorms);
    QByteArray expected("\xEF\xBB\xBF"
                        "100;50;200;1695\r\n73;48;183;1496\r\n90;;;369\r\n;;;0\r\n;;;0\r\n;;;0\r\n;;;0\r\n");
    QCOMPARE(f.dir.bytes(QStringLiteral("Маша/chered.ini")), expected);

    // A fresh WeekdayPlan loaded from the profile folder reads back the same grid.
    WeekdayPlan reread;
    reread.load(f.session.profileFolder());
    QCOMPARE(reread.grid(), f.plan.grid());
}

// dialogResults supplies the path each file dialog returns. sBitBtn23 exports the plan, sBitBtn3
// clears the grid, and sBitBtn24 imports a file into both the grid and the plan.
void TestTForm7::planClearExportAndImport()
{
    Fixture f;
    f.plan.readLines({QStringLiteral("100;50;200;1695"), QStringLiteral("90;60;180;1479")});
    f.open();
    QCOMPARE(f.w.sg->model()->index(1, 4).data().toString(), QStringLiteral("1479"));

    const QString exported = f.dir.path(QStringLiteral("plan"));
    f.prompts.dialogResults = {exported};
    f.w.sBitBtn23->click();
    // The path is chosen without an extension and the file is written with ".csv" added. Its first
    // two lines match the plan.
    QCOMPARE(TryToLoadFile(exported + QStringLiteral(".csv")).mid(0, 2),
             (QStringList{QStringLiteral("100;50;200;1695"), QStringLiteral("90;60;180;1479")}));

    f.w.sBitBtn3->click();
    QCOMPARE(f.w.sg->model()->index(0, 1).data().toString(), QString());
    QCOMPARE(f.w.sg->model()->index(1, 4).data().toString(), QString());

    f.prompts.dialogResults = {exported + QStringLiteral(".csv")};
    f.w.sBitBtn24->click();
    QCOMPARE(f.w.sg->model()->index(1, 4).data().toString(), QStringLiteral("1479"));
    // plan.cell counts days from 1, unlike the model rows, so day 1 is grid row 0.
    QCOMPARE(f.plan.cell(1, PlanCol::Protein), QStringLiteral("100"));

    // A cancelled dialog changes nothing.
    f.w.sBitBtn3->click();
    f.w.sBitBtn24->click();
    QCOMPARE(f.plan.cell(1, PlanCol::Protein), QString());
}

// A plain file where the profile folder should be makes writing chered.ini fail. One error prompt
// names the file, the window stays open and no reapply is emitted.
void TestTForm7::failedWriteKeepsTheWindowOpen()
{
    Fixture f;
    f.dir.put(QStringLiteral("Маша"), "a file where the profile folder should be");
    f.open();
    QSignalSpy reapply(&f.w, &TForm7::weekdayPlanApplyRequested);
    f.w.sCheckBox1->click();
    QTest::mouseClick(f.w.sButton1, Qt::LeftButton);
    QVERIFY(f.w.isVisible());
    QVERIFY(f.w.isVisible());
    QCOMPARE(reapply.size(), 0);
    QCOMPARE(f.prompts.texts(QStringLiteral("error")).size(), 1);
    QVERIFY(f.prompts.lastText().startsWith(QStringLiteral("Не удалось сохранить файл")));
    QVERIFY(f.prompts.lastText().contains(QStringLiteral("chered.ini")));
}

KK_TEST(TestTForm7)
#include "tst_tform7.moc"
