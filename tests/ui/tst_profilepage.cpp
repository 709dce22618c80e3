/*
 * Drives the profile page through a live workspace the way a user would: it types key by key,
 * pastes, clicks check boxes and radio buttons, and opens the norms window. It then reads back
 * labels, field texts, signals, prompts and the saved settings file. Each test builds its own
 * Fixture, whose page shares the workspace and session with the day diary, so lastNorms can set
 * what the page shows against what the diary measures with. Most tests first call open or
 * fillWorkedExample, which starts the profile and emits profileOpened so the page loads the
 * settings. Save checks emit aboutToSave before savesettings, then reread settings.ini by line
 * index.
 */
#include "core/files.h"
#include "core/session.h"
#include "health/weekdayplan.h"
#include "modeltesters.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/normstext.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"
#include "ui/burner/TForm2.h"
#include "ui/profile/ProfilePage.h"
#include "ui/profile/TForm7.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace kk;
using namespace kk::test;

namespace {

// Owns a shown, active profile page on the fixture's workspace, plus spies on normsChanged and
// goalTextChanged. The base class is built before these members, so ws already exists when page
// and the spies are constructed.
struct Fixture : WorkspaceFixture {
    ProfilePage page{ws};
    // Tests read its size before a step and again after it, to bound how many norms emissions that
    // step caused.
    QSignalSpy norms{&ws, &Workspace::normsChanged};
    // The first argument of its last entry is the goal text sent most recently, compared with
    // goalText in the worked example.
    QSignalSpy goal{&ws, &Workspace::goalTextChanged};

    Fixture() : WorkspaceFixture(false)
    {
        // Set before any test opens the profile, so settings.ini written by the save checks is
        // found again through session.profileFile under this profile.
        session.profile = QStringLiteral("Маша");
        session.dayPath = session.profileFile(QStringLiteral("12.12.2026.txt"));
        testModelsUnder(&page);
        // The page is shown and activated because several checks depend on keyboard focus, such as
        // a refused field taking the focus back. A window that never activates only warns, and
        // those focus checks may then fail.
        page.resize(1140, 700);
        page.show();
        page.activateWindow();
        if (!QTest::qWaitForWindowActive(&page))
            qWarning("the page did not become active");
    }

    // Looks up a named control anywhere under the page. A missing name ends the whole run with
    // qFatal instead of returning null, so a renamed control is reported by its name.
    template <typename T> T* child(const char* name) const
    {
        T* w = page.findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
    QString label(const char* name) const { return child<QLabel>(name)->text(); }

    // Types into a field as the user does, one key at a time (ASCII only offscreen).
    void type(const char* name, const QString& text)
    {
        QLineEdit* e = edit(name);
        e->setFocus();
        // Select all plus one Backspace clears the field through a key event, so the field's own
        // filters and change handlers see the emptied text before the new characters arrive one by
        // one.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }

    // The man of the worked example: 30 years, 180 cm, 80 kg, sedentary, losing weight.
    void fillWorkedExample()
    {
        // open(true) starts a new profile, which takes the recommended limit and water norm into
        // its fields as the numbers arrive.
        open(true);
        type("sEdit2", QStringLiteral("30"));
        type("rost", QStringLiteral("180"));
        type("ves", QStringLiteral("80"));
    }

    // The log-in has filled the settings: the page shows them.
    void open(bool newProfile)
    {
        // Same order as a log-in: the profile starts first, then profileOpened lets the page load
        // from the settings.
        ws.profile().start(newProfile);
        Q_EMIT ws.profileOpened();
    }

    // The norms the diary now measures the day against, with the page's weight and water.
    ProfileNorms lastNorms() const
    {
        // Weight and water come from the page, but the limit and gram norms come from the day
        // diary, so checks see what the diary was actually given.
        ProfileNorms n = page.norms();
        n.limit = ws.dayDiary().norms().limit;
        n.protein = ws.dayDiary().norms().protein;
        n.fat = ws.dayDiary().norms().fat;
        n.carbs = ws.dayDiary().norms().carbs;
        return n;
    }
};

} // namespace

// Each private slot is one QtTest case. A slot ending in _data supplies the rows for the slot of
// the same name, which then runs once per row.
class TestProfilePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workedExampleOfANewProfile();
    void typedLimitStopsFollowingUntilAutoBoxes();
    void resetAndRefusedStates_data();
    void resetAndRefusedStates();
    void goalsSexAndAgeShowWhatTheyChange();
    void keyFilters_data();
    void keyFilters();
    void pasteMeetsTheFieldGrammar_data();
    void pasteMeetsTheFieldGrammar();
    void waterNormMustBeWhole();
    void limitDrivesGramNormsUnlessManual();
    void loadShowsStoredProfileAndStoreWritesItsLines();
    void customNormsWindowFeedsTheTab();
    void presetOfThePreviousProfileDoesNotCarryOver();
    void typedNumbersKeepTheirRange_data();
    void typedNumbersKeepTheirRange();
    void weightOutOfRangeReachesNoOtherWindow();
    void normsWindowFieldsKeepTheirRange();
};

void TestProfilePage::workedExampleOfANewProfile()
{
    Fixture f;
    f.fillWorkedExample();
    // The expected figures follow 9.99*80 + 6.25*180 - 4.92*30 + 5 = 1781.6. Times 1.2 gives
    // 2137.92, shown as 2138. The losing limit takes 0.8 of that, 1710.3, shown as 1710.
    QCOMPARE(f.label("Label24"), QStringLiteral("2138 ккал"));
    QCOMPARE(f.label("sLabel49"), QStringLiteral("Суточная норма калорий"));
    QCOMPARE(f.label("Label2"), QStringLiteral("1710 ккал"));
    QCOMPARE(f.label("sLabel51"), QStringLiteral("Рекомендуемый лимит"));
    // 80 / 1.8² = 24.69 is shown as 24,6, so the index is cut to one decimal rather than rounded.
    // These labels use a comma as the decimal separator.
    QCOMPARE(f.label("Label11"), QStringLiteral("ИМТ: 24,6"));
    QVERIFY(!f.child<QLabel>("Label11")->isHidden());
    QCOMPARE(f.label("sLabel48"), QStringLiteral("Нормальный вес"));
    // The water norms expected across these tests match 21 ml per kg: 80 kg gives 1680, 90 kg
    // gives 1890 and 62.5 kg gives 1312.
    QCOMPARE(f.label("Label43"), QStringLiteral("1680 мл"));
    QCOMPARE(f.label("sLabel50"), QStringLiteral("Норма чистой воды"));
    QCOMPARE(f.child<QLabel>("Label24")->toolTip(),
             QStringLiteral("Для расчета используется формула Маффина-Джеора"));

    // A new profile takes the recommended limit and water norm; the grams follow by 20/30/50 at 4/9/4.
    QCOMPARE(f.edit("sEdit3")->text(), QStringLiteral("1710"));
    QCOMPARE(f.edit("waterLimitEdit")->text(), QStringLiteral("1680"));
    // 1710 kcal at 20/30/50 percent: 342/4 = 85.5 shown as 86, 513/9 = 57, and 855/4 = 213.75
    // shown as 214.
    QCOMPARE(f.edit("sEdit27")->text() + QLatin1Char('/') + f.edit("sEdit28")->text() + QLatin1Char('/') +
                 f.edit("sEdit29")->text(),
             QStringLiteral("86/57/214"));
    QCOMPARE(normsText(f.lastNorms()), QStringLiteral("80 kg, 1710 kcal, 86/57/214 g, 1680 ml"));
    // For a new profile the page's own norms and the diary-backed ones must agree.
    QCOMPARE(normsText(f.page.norms()), normsText(f.lastNorms()));

    // The point typed here is taken as a comma, and 80 - 72.5 leaves 7,5 kg to the goal.
    f.type("sEdit10", QStringLiteral("72.5"));
    QCOMPARE(f.ws.profile().goalText(), QStringLiteral("До цели: 7,5 кг | "));
    // The goalTextChanged spy must have carried the same text the profile now reports.
    QCOMPARE(f.goal.last().at(0).toString(), f.ws.profile().goalText());

    // Waist 85 and neck 38 give about 16,1 % of body fat.
    f.type("tal1", QStringLiteral("85"));
    f.type("she1", QStringLiteral("38"));
    QCOMPARE(f.label("Label68"), QStringLiteral("Приблизительно жира в организме: 16,1%\n16-19% хорошо"));
    QVERIFY(f.child<QLabel>("Label68")->toolTip().startsWith(QStringLiteral("> 25% большой процент жира\n")));
    // No prompt of any kind may appear while the worked example is filled in.
    QVERIFY(f.prompts.calls.isEmpty());
}

void TestProfilePage::typedLimitStopsFollowingUntilAutoBoxes()
{
    Fixture f;
    f.fillWorkedExample();
    QVERIFY(f.ws.profile().isNew());
    QSignalSpy weight(&f.ws, &Workspace::dayWeightChanged);
    // Any key released in the limit field, even End, counts as the user taking the limit over, so
    // the profile stops being new.
    QTest::keyClick(f.edit("sEdit3"), Qt::Key_End); // any key released in the limit
    QVERIFY(!f.ws.profile().isNew());

    // The weight reaches the day through dayWeightChanged as the field's text.
    f.type("ves", QStringLiteral("90"));
    QCOMPARE(weight.last().at(0).toString(), QStringLiteral("90"));
    // 9.99*90 + 1125 - 147.6 + 5 = 1881.5, x1.2 = 2257.8, x0.8 = 1806.24.
    QCOMPARE(f.label("Label2"), QStringLiteral("1806 ккал"));
    QCOMPARE(f.label("Label43"), QStringLiteral("1890 мл"));
    // The recommended labels follow the new weight, but the limit and water fields stay where they
    // were because the profile is no longer new.
    QCOMPARE(f.edit("sEdit3")->text(), QStringLiteral("1710"));
    QCOMPARE(f.edit("waterLimitEdit")->text(), QStringLiteral("1680"));
    QCOMPARE(f.lastNorms().limit, 1710.0);
    QCOMPARE(f.lastNorms().weight, 90.0);

    // Checking the auto-limit box copies the current recommended limit into the field and
    // recomputes the grams: 1806 gives 90/60/226. The water field waits for its own box.
    f.child<QCheckBox>("sCheckBox6")->click();
    QCOMPARE(f.edit("sEdit3")->text(), QStringLiteral("1806"));
    QCOMPARE(f.edit("waterLimitEdit")->text(), QStringLiteral("1680"));
    f.child<QCheckBox>("sCheckBox7")->click();
    QCOMPARE(f.edit("waterLimitEdit")->text(), QStringLiteral("1890"));
    QCOMPARE(normsText(f.lastNorms()), QStringLiteral("90 kg, 1806 kcal, 90/60/226 g, 1890 ml"));
    // Both boxes are already written back into the session settings right after the clicks.
    QVERIFY(f.session.settings.autoLimit && f.session.settings.autoWater);
}

void TestProfilePage::resetAndRefusedStates_data()
{
    // The rows split in two. A weight or height that is zero, empty or a lone comma resets the
    // calculated labels. A weight over 500 shows a hint in Label24 without a message. An age or
    // height beyond its bound is refused with a message and keeps the worked example's figures.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label24");
    QTest::addColumn<QString>("message");
    QTest::newRow("weight 0") << "ves"
                              << "0"
                              << "Заполните профиль"
                              << "";
    QTest::newRow("no height") << "rost"
                               << ""
                               << "Заполните профиль"
                               << "";
    QTest::newRow("weight only a comma") << "ves"
                                         << ","
                                         << "Ошибка в данных"
                                         << "";
    QTest::newRow("weight over 500") << "ves"
                                     << "501"
                                     << "Укажите вес в (кг.)"
                                     << "";
    QTest::newRow("weight 0,0 is no weight") << "ves"
                                             << "0,0"
                                             << "Заполните профиль"
                                             << "";
    QTest::newRow("age over 150") << "sEdit2"
                                  << "151"
                                  << "2138 ккал"
                                  << "Введите правильный возраст.";
    QTest::newRow("height over 300") << "rost"
                                     << "301"
                                     << "2138 ккал"
                                     << "Введите правильный рост.";
}

void TestProfilePage::resetAndRefusedStates()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, label24);
    QFETCH(QString, message);
    Fixture f;
    f.fillWorkedExample();
    // A key released in the limit first ends the new state, so the limit field is shown to stay at
    // 1710 instead of following a recomputation.
    QTest::keyClick(f.edit("sEdit3"), Qt::Key_End);
    // Norms emissions so far; the reset may add at most one, for the weight.
    const int emitted = f.norms.size();
    QLineEdit* e = f.edit(field.toLatin1().constData());
    // Focus is moved away first, so that for a refused value the focus landing back on e can only
    // come from the page.
    f.edit("sEdit4")->setFocus();
    // setText sends no key events, so values the key filters would block still reach the page's
    // checks.
    e->setText(text);
    QCOMPARE(f.label("Label24"), label24);
    QCOMPARE(f.prompts.texts(QStringLiteral("message")),
             message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) {
        // Refused: nothing else changes and the field to correct has the focus.
        QCOMPARE(f.label("Label2"), QStringLiteral("1710 ккал"));
        QCOMPARE(QApplication::focusWidget(), e);
    }
    // A kcal figure in Label24 means the page kept its calculation. Only the reset rows go on to
    // check the cleared labels.
    if (label24.endsWith(QStringLiteral("ккал")))
        return;
    // After a reset the four description labels are empty and the three value labels show only
    // their captions.
    QCOMPARE(f.label("sLabel49") + f.label("sLabel48") + f.label("sLabel50") + f.label("sLabel51"),
             QString());
    QCOMPARE(f.label("Label2") + QLatin1Char('|') + f.label("Label11") + QLatin1Char('|') +
                 f.label("Label43"),
             QStringLiteral("Лимит калорий|ИМТ|Норма воды"));
    // The limit and the gram norms stay as they were.
    QCOMPARE(f.edit("sEdit3")->text(), QStringLiteral("1710"));
    QCOMPARE(f.lastNorms().limit, 1710.0);
    QCOMPARE(f.lastNorms().protein, 86.0);
    QVERIFY(f.norms.size() <= emitted + 1); // at most the weight of the norms changed
}

void TestProfilePage::goalsSexAndAgeShowWhatTheyChange()
{
    Fixture f;
    // An existing profile opened on default settings shows the first sex: the hips field is hidden
    // and holds 0, Image14 is shown and Image2 is hidden.
    f.open(false);
    QVERIFY(f.child<QLineEdit>("bed1")->isHidden());
    QVERIFY(!f.child<QLabel>("Image14")->isHidden());
    QVERIFY(f.child<QLabel>("Image2")->isHidden());
    QCOMPARE(f.edit("bed1")->text(), QStringLiteral("0"));

    // Index 1 shows the hips field, now empty, and swaps the two pictures.
    f.child<QComboBox>("sComboBox1")->setCurrentIndex(1);
    QVERIFY(!f.edit("bed1")->isHidden());
    QCOMPARE(f.edit("bed1")->text(), QString());
    QVERIFY(f.child<QLabel>("Image14")->isHidden());
    QVERIFY(!f.child<QLabel>("Image2")->isHidden());

    // A woman of 60, 150 cm, 45 kg without activity: basal 930.85, losing limit floored at 1200.
    f.child<QComboBox>("sComboBox4")->setCurrentIndex(0);
    f.type("sEdit2", QStringLiteral("60"));
    f.type("rost", QStringLiteral("150"));
    f.type("ves", QStringLiteral("45"));
    // Losing takes 0.8 of 930.85, which is 744.68, below the floor, so 1200 is shown.
    QCOMPARE(f.label("Label2"), QStringLiteral("1200 ккал"));
    f.child<QRadioButton>("sRadioButton2")->click();
    // sRadioButton2 shows the basal figure itself, cut to 930,8. sRadioButton3 multiplies it by
    // 1.2 to get 1117.02 and stores goal 2.
    QCOMPARE(f.label("Label2"), QStringLiteral("930,8 ккал"));
    f.child<QRadioButton>("sRadioButton3")->click();
    QCOMPARE(f.label("Label2"), QStringLiteral("1117 ккал"));
    QCOMPARE(f.session.settings.goal, 2);

    // Under 18 the body mass index is hidden while its class stays.
    f.type("sEdit2", QStringLiteral("17"));
    QVERIFY(f.child<QLabel>("Label11")->isHidden());
    QCOMPARE(f.label("sLabel48"), QStringLiteral("Нормальный вес"));

    // The hips typed for the woman survive a switch to a man and back.
    f.type("bed1", QStringLiteral("95"));
    f.child<QComboBox>("sComboBox1")->setCurrentIndex(0);
    QVERIFY(f.edit("bed1")->isHidden());
    QCOMPARE(f.label("Label2"), QStringLiteral("1570 ккал")); // a man of 17: 1308.41 x 1.2
    f.child<QComboBox>("sComboBox1")->setCurrentIndex(1);
    QCOMPARE(f.edit("bed1")->text(), QStringLiteral("95"));
    // aboutToSave makes the page write its fields into the session settings, including the hips
    // that were kept while the field was hidden.
    Q_EMIT f.ws.aboutToSave();
    QCOMPARE(f.session.settings.hips, QStringLiteral("95"));
}

void TestProfilePage::keyFilters_data()
{
    // Each row types a string key by key and expects only the characters the field's filter lets
    // through: digits in each field, a point turned into a comma in the decimal fields, and no
    // second comma.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("age digits only") << "sEdit2"
                                     << "3a.,0-"
                                     << "30";
    QTest::newRow("height digits only") << "rost"
                                        << "18,0 "
                                        << "180";
    QTest::newRow("weight point becomes comma") << "ves"
                                                << "80.5"
                                                << "80,5";
    QTest::newRow("weight second comma refused") << "ves"
                                                 << "8,0.5,x"
                                                 << "8,05";
    QTest::newRow("goal weight") << "sEdit10"
                                 << "65.5kg"
                                 << "65,5";
    QTest::newRow("waist") << "tal1"
                           << "8e5.5"
                           << "85,5";
    QTest::newRow("neck") << "she1"
                          << "38.."
                          << "38,";
    QTest::newRow("limit") << "sEdit3"
                           << "1 7a10"
                           << "1710";
    QTest::newRow("water norm") << "waterLimitEdit"
                                << "2k000"
                                << "2000";
}

void TestProfilePage::keyFilters()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Fixture f;
    f.open(false);
    f.type(field.toLatin1().constData(), typed);
    QCOMPARE(f.edit(field.toLatin1().constData())->text(), shown);
    QTest::keyClick(f.edit(field.toLatin1().constData()), Qt::Key_Backspace);
    // Backspace must remove exactly the last shown character. This shows the visible text is the
    // field's whole content, with nothing left over from refused keys.
    QCOMPARE(f.edit(field.toLatin1().constData())->text(), shown.chopped(1));
}

void TestProfilePage::pasteMeetsTheFieldGrammar_data()
{
    // A paste is taken or refused as a whole. Text with letters, a decimal in the age, or a second
    // comma leaves the field unchanged. Digits are appended, and a point becomes a comma.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("age refuses text with a number in it") << "sEdit2"
                                                          << "3"
                                                          << "abc;1.5"
                                                          << "3";
    QTest::newRow("age refuses a decimal") << "sEdit2"
                                           << ""
                                           << "1.5"
                                           << "";
    QTest::newRow("age takes digits") << "sEdit2"
                                      << "3"
                                      << "5"
                                      << "35";
    QTest::newRow("weight refuses text with a number in it") << "ves"
                                                             << ""
                                                             << "abc;1.5"
                                                             << "";
    QTest::newRow("weight takes a point as comma") << "ves"
                                                   << ""
                                                   << "71.5"
                                                   << "71,5";
    QTest::newRow("weight refuses a second comma") << "ves"
                                                   << "7,1"
                                                   << "5,5"
                                                   << "7,1";
}

// Ctrl+V into a field: a paste that breaks the field's grammar leaves the field as it was.
void TestProfilePage::pasteMeetsTheFieldGrammar()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    Fixture f;
    f.open(false);
    const QByteArray name = field.toLatin1();
    f.type(name.constData(), before);
    QGuiApplication::clipboard()->setText(pasted);
    // QLineEdit's standard Ctrl+V shortcut inserts the clipboard at the cursor, which sits at the
    // end after typing.
    QTest::keyClick(f.edit(name.constData()), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.edit(name.constData())->text(), shown);
}

void TestProfilePage::waterNormMustBeWhole()
{
    Fixture f;
    f.fillWorkedExample();
    // A whole value reaches the norms at once.
    f.type("waterLimitEdit", QStringLiteral("2000"));
    QCOMPARE(f.lastNorms().waterNorm, 2000);
    // Typing on after 2000 leaves a fractional value visible in the field, while the stored water
    // norm keeps the last whole value.
    QTest::keyClicks(f.edit("waterLimitEdit"), QStringLiteral(".5"));
    QCOMPARE(f.edit("waterLimitEdit")->text(), QStringLiteral("2000,5"));
    QCOMPARE(f.session.settings.waterNorm, 2000);
    // By now exactly two balloon prompts are expected. The last one names the water field before
    // the bar and stays for 5 seconds.
    QCOMPARE(f.prompts.texts(QStringLiteral("balloon")).size(), 2);
    QVERIFY(f.prompts.lastText().startsWith(QStringLiteral("waterLimitEdit|")));
    QCOMPARE(f.prompts.calls.last().seconds, 5);
    f.edit("waterLimitEdit")->clear();
    QCOMPARE(f.lastNorms().waterNorm, 1500); // an empty norm counts as 1500 ml
}

void TestProfilePage::limitDrivesGramNormsUnlessManual()
{
    Fixture f;
    f.fillWorkedExample();
    // The key release ends the new state first, so the typed limit is not replaced by the
    // recommended one.
    QTest::keyClick(f.edit("sEdit3"), Qt::Key_End);
    // 2000 kcal gives 400/4 = 100, 600/9 = 66.7 shown as 67, and 1000/4 = 250.
    f.type("sEdit3", QStringLiteral("2000"));
    QCOMPARE(normsText(f.lastNorms()), QStringLiteral("80 kg, 2000 kcal, 100/67/250 g, 1680 ml"));
    QCOMPARE(f.edit("sEdit28")->text(), QStringLiteral("67"));

    // Hand-set norms stay when the limit changes...
    f.session.settings.customNorms = true;
    f.type("sEdit3", QStringLiteral("1800"));
    QCOMPARE(normsText(f.lastNorms()), QStringLiteral("80 kg, 1800 kcal, 100/67/250 g, 1680 ml, manual"));

    // ...until the recommended limit is set automatically, which cancels them.
    f.child<QCheckBox>("sCheckBox6")->click();
    QVERIFY(!f.session.settings.customNorms);
    QCOMPARE(normsText(f.lastNorms()), QStringLiteral("80 kg, 1710 kcal, 86/57/214 g, 1680 ml"));

    const int before = f.norms.size();
    // Clearing the limit sends the diary a limit of 0 with exactly one normsChanged emission.
    f.type("sEdit3", QString());
    QCOMPARE(f.lastNorms().limit, 0.0);
    QCOMPARE(f.norms.size(), before + 1);
}

void TestProfilePage::loadShowsStoredProfileAndStoreWritesItsLines()
{
    Fixture f;
    ProfileSettings& s = f.session.settings;
    s.personName = QStringLiteral("Мария");
    s.sexIndex = 1;
    s.age = QStringLiteral("35");
    s.height = QStringLiteral("165");
    s.weight = QStringLiteral("62,5");
    s.limitText = QStringLiteral("1650");
    s.goal = 2;
    s.activityIndex = 3;
    s.goalWeight = QStringLiteral("58");
    s.waist = QStringLiteral("70");
    s.neck = QStringLiteral("32");
    s.hips = QStringLiteral("96");
    s.waterNormText = QStringLiteral("1800");
    s.waterNorm = 1800;
    s.autoWater = true;
    // The profile opens as an existing one, so the stored limit 1650 stays instead of being
    // replaced by the recommended one.
    f.open(false);

    // Opening emits normsChanged exactly once.
    QCOMPARE(f.norms.size(), 1);
    // With autoWater on, 62.5 kg gives 1312 ml. 1650 kcal at 20/30/50 gives 82.5, 55 and 206.25 g,
    // expected as 82/55/206.
    QCOMPARE(normsText(f.lastNorms()), QStringLiteral("62.5 kg, 1650 kcal, 82/55/206 g, 1312 ml"));
    QCOMPARE(f.edit("sEdit4")->text(), QStringLiteral("Мария"));
    QCOMPARE(f.child<QComboBox>("sComboBox1")->currentText(), QStringLiteral("Женщина"));
    QCOMPARE(f.child<QComboBox>("sComboBox4")->currentIndex(), 3);
    QVERIFY(f.child<QRadioButton>("sRadioButton3")->isChecked());
    QVERIFY(!f.edit("bed1")->isHidden());
    QCOMPARE(f.edit("bed1")->text(), QStringLiteral("96"));
    QCOMPARE(f.edit("sEdit3")->text(), QStringLiteral("1650"));         // an existing profile keeps its limit
    QCOMPARE(f.edit("waterLimitEdit")->text(), QStringLiteral("1312")); // the water norm follows
    QVERIFY(f.child<QCheckBox>("sCheckBox7")->isChecked());
    QVERIFY(!f.child<QCheckBox>("sCheckBox6")->isChecked());
    QVERIFY(f.label("Label68").startsWith(QStringLiteral("Приблизительно жира в организме: ")));
    // 62.5 - 58 leaves 4,5 kg.
    QCOMPARE(f.ws.profile().goalText(), QStringLiteral("До цели: 4,5 кг | "));

    f.edit("sEdit4")->setText(QStringLiteral("Мария Петровна"));
    f.child<QRadioButton>("sRadioButton2")->click();
    f.type("tal1", QStringLiteral("72"));
    // storeToSettings copies the page fields into the session settings, and savesettings then
    // writes settings.ini from them.
    f.page.storeToSettings();
    QVERIFY(savesettings(f.session.profileFolder(), f.session.settings, f.session.widths).ok);
    const QStringList lines = TryToLoadFile(f.session.profileFile(QStringLiteral("settings.ini")));
    // The file must have exactly kLineCount lines, whatever the page owns.
    QCOMPARE(lines.size(), ProfileSettings::kLineCount);
    // Judging by the values written: 0 holds the name, 1 the sex, 2 the height, 3 the weight, 4
    // the limit, 7 the age, 14 the water norm, 27 the goal weight, 38 the waist, 39 the neck and
    // 40 the hips. 15, 16, 83 and 84 are only compared with their expected text.
    const QList<int> owned{0, 1, 2, 3, 4, 7, 14, 15, 16, 27, 38, 39, 40, 83, 84};
    QStringList values;
    for (int n : owned)
        values << lines.at(n);
    QCOMPARE(values,
             (QStringList{QStringLiteral("Мария Петровна"), QStringLiteral("1"), QStringLiteral("165"),
                          QStringLiteral("62,5"), QStringLiteral("1650"), QStringLiteral("35"),
                          QStringLiteral("1312"), QStringLiteral("1"), QStringLiteral("3"),
                          QStringLiteral("58"), QStringLiteral("72"), QStringLiteral("32"),
                          QStringLiteral("96"), QStringLiteral("0"), QStringLiteral("1")}));
}

void TestProfilePage::customNormsWindowFeedsTheTab()
{
    Fixture f;
    f.session.settings.roundEnergyFactors = false; // 4.1 / 9.3
    f.session.settings.autoLimit = true;
    f.fillWorkedExample();
    bool shown = false;
    // The button opens the window modally and blocks in its loop, so this zero-delay timer is what
    // acts on the window once it is up.
    QTimer::singleShot(0, &f.page, [&] {
        TForm7* w = f.page.customNormsWindow();
        shown = w->isVisible() && w->isModal();
        // sCheckBox2 unlocks the gram fields, as bel2 becoming enabled shows in
        // normsWindowFieldsKeepTheirRange.
        w->sCheckBox2->click();
        w->bel2->setText(QStringLiteral("100"));
        w->jir2->setText(QStringLiteral("50"));
        w->ugl2->setText(QStringLiteral("200"));
        w->sButton1->click();
        // If the window is still open after saving, reject ends its loop so the button click can
        // return.
        if (w->isVisible()) // do not hang the test when saving failed
            w->reject();
    });
    f.child<QPushButton>("sBitBtn41")->click();
    QVERIFY(shown);
    QVERIFY(!f.child<QCheckBox>("sCheckBox6")->isChecked());
    // With factors 4.1 and 9.3 the limit follows from the grams: 100*4.1 + 50*9.3 + 200*4.1 = 410
    // + 465 + 820 = 1695. The auto-limit box set before is cleared.
    QCOMPARE(f.edit("sEdit3")->text(), QStringLiteral("1695"));
    QCOMPARE(f.edit("sEdit27")->text() + QLatin1Char('/') + f.edit("sEdit28")->text() + QLatin1Char('/') +
                 f.edit("sEdit29")->text(),
             QStringLiteral("100/50/200"));
    QCOMPARE(normsText(f.lastNorms()), QStringLiteral("80 kg, 1695 kcal, 100/50/200 g, 1680 ml, manual"));

    // The hand-set norms survive a weight change.
    f.type("ves", QStringLiteral("85"));
    QCOMPARE(normsText(f.lastNorms()), QStringLiteral("85 kg, 1695 kcal, 100/50/200 g, 1680 ml, manual"));
}

void TestProfilePage::presetOfThePreviousProfileDoesNotCarryOver()
{
    Fixture f;
    f.fillWorkedExample();
    // The same window is used for both profiles, and prepare is called again after the second
    // log-in.
    TForm7* w = f.page.customNormsWindow();
    w->prepare();
    w->sComboBox1->setCurrentIndex(10); // 3 : 3 : 4
    // Choosing a preset writes its shares into the session settings at once.
    QCOMPARE(f.session.settings.shareFat, QStringLiteral("3"));

    // Another profile logs in with shares of its own.
    f.session.settings = ProfileSettings();
    f.session.settings.shareProtein = QStringLiteral("25");
    f.session.settings.shareFat = QStringLiteral("25");
    f.session.settings.shareCarbs = QStringLiteral("50");
    f.open(false);
    w->prepare();
    // The second prepare must show the new profile's shares, and the earlier preset must not have
    // written 3 back into the settings.
    QCOMPARE(w->sEdit1->text() + QLatin1Char(':') + w->sEdit2->text() + QLatin1Char(':') + w->sEdit3->text(),
             QStringLiteral("25:25:50"));
    QCOMPARE(f.session.settings.shareFat, QStringLiteral("25"));
}

void TestProfilePage::typedNumbersKeepTheirRange_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("line");        // of settings.ini
    QTest::addColumn<QString>("stored");  // what that line then holds
    QTest::addColumn<QString>("label24"); // empty: not checked
    // Long digit strings show how many digits each field accepts: three for weight, height, age,
    // goal weight and waist, two for neck, and five for limit and water.
    const QString d14 = QStringLiteral("12345678901234");
    const QString d20 = QStringLiteral("12345678901234567890");
    const QString fill = QStringLiteral("Заполните профиль");
    // The worked example: 30 years, 180 cm, 80 kg; limit 1710 kcal, water 1680 ml.
    const QString kept = QStringLiteral("2138 ккал");
    const QString wrongWeight = QStringLiteral("Укажите вес в (кг.)");
    QTest::newRow("weight letters") << "ves"
                                    << "abc"
                                    << "80" << 3 << "80" << kept;
    // 123 kg is taken: 9.99*123 + 1125 - 147.6 + 5 = 2211.17, and times 1.2 that is 2653.
    QTest::newRow("weight 14 digits") << "ves" << d14 << "123" << 3 << "123"
                                      << "2653 ккал";
    QTest::newRow("weight 20 digits") << "ves" << d20 << "123" << 3 << "123"
                                      << "2653 ккал";
    // Zero is shown but not stored: the line keeps 80 and the labels reset.
    QTest::newRow("weight 0") << "ves"
                              << "0"
                              << "0" << 3 << "80" << fill;
    // The minus key is dropped, leaving 5. That value is shown but refused as a weight, so 80
    // stays stored.
    QTest::newRow("weight negative") << "ves"
                                     << "-5"
                                     << "5" << 3 << "80" << wrongWeight;
    QTest::newRow("weight semicolon") << "ves"
                                      << ";"
                                      << "80" << 3 << "80" << kept;
    // 12 stays the last accepted age: 9.99*80 + 1125 - 4.92*12 + 5 = 1870.16, and times 1.2 that
    // is 2244.
    QTest::newRow("age 20 digits: 12 is kept, 123 refused") << "sEdit2" << d20 << "123" << 7 << "12"
                                                            << "2244 ккал";
    QTest::newRow("age 0") << "sEdit2"
                           << "0"
                           << "0" << 7 << "30" << fill;
    QTest::newRow("age negative") << "sEdit2"
                                  << "-3"
                                  << "3" << 7 << "30" << fill;
    // A height of 123 happens to give the same 1710: 799.2 + 768.75 - 147.6 + 5 = 1425.35, and
    // times 1.2 that is 1710.4.
    QTest::newRow("height 14 digits") << "rost" << d14 << "123" << 2 << "123"
                                      << "1710 ккал";
    QTest::newRow("height 0") << "rost"
                              << "0"
                              << "0" << 2 << "180" << fill;
    QTest::newRow("height negative") << "rost"
                                     << "-1"
                                     << "1" << 2 << "180" << fill;
    QTest::newRow("goal weight 20 digits") << "sEdit10" << d20 << "123" << 27 << "123" << kept;
    // A zero goal weight is saved as an empty line.
    QTest::newRow("goal weight 0") << "sEdit10"
                                   << "0"
                                   << "0" << 27 << "" << kept;
    QTest::newRow("waist 20 digits") << "tal1" << d20 << "123" << 38 << "123"
                                     << "";
    QTest::newRow("waist negative") << "tal1"
                                    << "-5"
                                    << "5" << 38 << ""
                                    << "";
    QTest::newRow("neck 20 digits") << "she1" << d20 << "12" << 39 << ""
                                    << "";
    QTest::newRow("limit 20 digits") << "sEdit3" << d20 << "12345" << 4 << "12345"
                                     << "";
    QTest::newRow("limit 0") << "sEdit3"
                             << "0"
                             << "0" << 4 << "1710"
                             << "";
    QTest::newRow("limit negative") << "sEdit3"
                                    << "-1"
                                    << "1" << 4 << "1710"
                                    << "";
    QTest::newRow("limit semicolon") << "sEdit3"
                                     << ";"
                                     << "1710" << 4 << "1710"
                                     << "";
    // The field shows five digits, while the line keeps 1234.
    QTest::newRow("water 20 digits: 1234 is kept") << "waterLimitEdit" << d20 << "12345" << 14 << "1234"
                                                   << "";
    QTest::newRow("water 0") << "waterLimitEdit"
                             << "0"
                             << "0" << 14 << "1680"
                             << "";
    // Here the digits left after the minus is dropped are stored, unlike the weight, age and
    // height rows.
    QTest::newRow("water negative") << "waterLimitEdit"
                                    << "-500"
                                    << "500" << 14 << "500"
                                    << "";
}

// Typed over the field's text as the user does, then saved: a number out of its range stays in
// the field to be corrected, the file keeps the last sound text.
void TestProfilePage::typedNumbersKeepTheirRange()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, line);
    QFETCH(QString, stored);
    QFETCH(QString, label24);
    Fixture f;
    f.fillWorkedExample();
    const QByteArray name = field.toLatin1();
    QLineEdit* e = f.edit(name.constData());
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, typed); // the first key replaces the selected text
    QCOMPARE(e->text(), shown);
    if (!label24.isEmpty())
        QCOMPARE(f.label("Label24"), label24);
    // aboutToSave lets the page push its fields into the settings before they are written.
    Q_EMIT f.ws.aboutToSave();
    QVERIFY(savesettings(f.session.profileFolder(), f.session.settings, f.session.widths).ok);
    const QStringList lines = TryToLoadFile(f.session.profileFile(QStringLiteral("settings.ini")));
    // value() gives an empty string for a line past the end, so a short file can only match the
    // rows that expect an empty line.
    QCOMPARE(lines.value(line), stored);
}

// The weight the burner's window names and the day keeps is the last sound one.
void TestProfilePage::weightOutOfRangeReachesNoOtherWindow()
{
    Fixture f;
    f.fillWorkedExample();
    QSignalSpy dayWeight(&f.ws, &Workspace::dayWeightChanged);
    QLineEdit* ves = f.edit("ves");
    // Each value is typed over the selection: 0, then twenty digits cut to 123, then -7 with the
    // minus dropped.
    for (const QString& typed :
         {QStringLiteral("0"), QStringLiteral("12345678901234567890"), QStringLiteral("-7")}) {
        ves->selectAll();
        QTest::keyClicks(ves, typed);
    }
    QCOMPARE(ves->text(), QStringLiteral("7"));
    QStringList weights;
    for (const QList<QVariant>& call : dayWeight)
        weights << call.at(0).toString();
    QCOMPARE(weights, QStringList{QStringLiteral("123")}); // not 0, 1, 12 nor 7
    // A burner window built after the typing names 123, the day's weight, not the 7 still in the
    // field.
    TForm2 burner(f.ws, &f.page);
    burner.show();
    QCOMPARE(burner.findChild<QLabel*>(QStringLiteral("Label3"))->text(),
             QStringLiteral("ккал на 123 кг / час"));
}

// The norms window: digits limited where typed; saving grams the limit cannot count with is
// refused with a message.
void TestProfilePage::normsWindowFieldsKeepTheirRange()
{
    Fixture f;
    f.fillWorkedExample();
    TForm7* w = f.page.customNormsWindow();
    w->prepare();
    w->show();
    const QString d20 = QStringLiteral("12345678901234567890");
    // Clears with Backspace so the window's filters see an empty field, then types key by key and
    // returns what stayed.
    const auto typeInto = [&](QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
        return e->text();
    };
    // sEdit1 keeps three digits and sEdit5 keeps five, and a minus is dropped.
    QCOMPARE(typeInto(w->sEdit1, d20), QStringLiteral("123"));
    QCOMPARE(typeInto(w->sEdit5, d20), QStringLiteral("12345"));
    QCOMPARE(typeInto(w->sEdit5, QStringLiteral("-2000")), QStringLiteral("2000"));
    QTest::mouseClick(w->sCheckBox2, Qt::LeftButton);
    QVERIFY(w->bel2->isEnabled());
    // Once sCheckBox2 enables them, the gram fields keep four digits. 1234 g is over the 1000 g
    // bound, so saving is refused with a message and the window stays open.
    QCOMPARE(typeInto(w->bel2, d20), QStringLiteral("1234"));
    typeInto(w->jir2, QStringLiteral("0"));
    typeInto(w->ugl2, QStringLiteral("0"));
    QTest::mouseClick(w->sButton1, Qt::LeftButton);
    QVERIFY(w->isVisible());
    QCOMPARE(f.prompts.texts(QStringLiteral("message")),
             QStringList{QStringLiteral("Нормы БЖУ: от 0 до 1000 г.")});
    // With every gram at 0 the norms give 0 kcal, and that save is refused too.
    typeInto(w->bel2, QStringLiteral("0"));
    QTest::mouseClick(w->sButton1, Qt::LeftButton);
    QVERIFY(w->isVisible());
    QVERIFY(f.prompts.texts(QStringLiteral("message"))
                .last()
                .startsWith(QStringLiteral("Нормы БЖУ дают 0 ккал.")));
    // Neither refused save touched the limit or marked the norms as hand-set.
    QCOMPARE(f.session.settings.limitText, QStringLiteral("1710"));
    QVERIFY(!f.session.settings.customNorms);
    w->reject();
}

KK_TEST(TestProfilePage)
#include "tst_profilepage.moc"
