// The settings window, opened from the "Опции" menu of the running program: each option
// acts on the pages at once and lands in its line of "settings.ini" or in the machine store.
#include "core/cp1251.h"
#include "core/files.h"
#include "diary/diarycellrules.h"
#include "diary/diarycolumns.h"
#include "mainfixture.h"
#include "mealsfixture.h"
#include "session/workspace.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/login/TForm31.h"
#include "ui/meals/DayStars.h"
#include "ui/meals/DiaryGrid.h"
#include "ui/meals/EntryPanel.h"
#include "ui/meals/MealsPage.h"
#include "ui/meals/SummaryPanel.h"
#include "ui/profile/ProfilePage.h"
#include "ui/profile/TForm7.h"
#include "ui/settings/TForm21.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Profile folder name and login name shared by every Program; the seeded day file and the
// settings.ini that line() reads both sit under this folder.
const QString kProfile = u"Вера"_s;

// Овсянка 08:00 and Кофе 08:10 (one meal), Гречка 13:00 (another).
QByteArray seededDay()
{
    // Fields are semicolon-separated with comma decimals; the tenth field is the time that
    // mealOptionsRecalculate groups and sorts on, and the ten minutes between Овсянка and Кофе
    // keep them together only while the meal gap is wider than ten minutes.
    return dayFile(u"день"_s, {u"Овсянка;200;6;3;30;170;;2,5;55;08:00;с ягодами;;;;;;;"_s,
                               u"Кофе;150;0,3;0;0;3;;0;;08:10;;;;;;;;"_s,
                               u"Гречка;100;4,2;1,1;21,3;110;8,52;1,77;40;13:00;;;;;;;;"_s});
}

// The program logged into a profile whose day holds the seeded meals.
struct Program : MainFixture {
    // The order matters: the day file is written before compose() so that the first login finds
    // it, and the main tab control is switched to its second page only after login, before any
    // test reads the grid.
    explicit Program(const QByteArray& day = seededDay())
    {
        dir.put(kProfile + u"/12.12.2026.txt"_s, day);
        compose();
        form().show();
        login(kProfile);
        form().sPageControl1->setCurrentIndex(1);
    }

    // Reference into the Meals page's grid, taken fresh on each call so that it follows the form
    // the fixture currently owns.
    DiaryGrid& sg() { return *form().mealsPage()->sg; }
    // What the grid shows in a row (from 0, below the header) and column.
    QString shown(int row, DiaryCol col) { return sg().model()->index(row, colIndex(col)).data().toString(); }
    // Collects the Name column of every model row, subtotal rows included, so tests can compare
    // row order and check whether an "Итого" row is present.
    QStringList names()
    {
        QStringList out;
        for (int r = 0; r < sg().model()->rowCount(); ++r)
            out << shown(r, DiaryCol::Name);
        return out;
    }
    // Gives -1 when no row carries the name, because QStringList::indexOf does.
    int rowOf(const QString& name) { return int(names().indexOf(name)); }
    // Reads settings.ini from disk on each call, so it shows only what closing the window wrote;
    // value() yields an empty string when the file has fewer lines than the index.
    QString line(int index) { return TryToLoadFile(dir.path(kProfile + u"/settings.ini"_s)).value(index); }

    // "Опции" → "Настройки".
    TForm21& openSettings()
    {
        // The returned reference is to the same window each time: several tests reopen it without
        // rebinding the TForm21& they already hold.
        form().findChild<QAction*>(u"Y1"_s)->trigger();
        TForm21* w = form().settingsWindow();
        // Only warns, so a window that fails to show lets the test run on and fail at its own
        // checks.
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("the settings window did not show");
        return *w;
    }
    void showPage(TForm21& w, const QString& caption)
    {
        // QVERIFY inside a void helper records the failure and returns from the helper, not from
        // the calling test.
        const QList<QListWidgetItem*> items = w.pageList->findItems(caption, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        // Clicks the item's centre in viewport coordinates so the page switch goes through the
        // list's own mouse handling, as a user's click would.
        QTest::mouseClick(w.pageList->viewport(), Qt::LeftButton, {},
                          w.pageList->visualItemRect(items.first()).center());
    }
    // Shows the box's page and clicks it.
    void click(TForm21& w, const char* name)
    {
        // Any button kind is found by object name, so check boxes, colour pickers and push buttons
        // all go through this helper; QVERIFY2 prints the missing name.
        auto* box = w.findChild<QAbstractButton*>(QLatin1String(name));
        QVERIFY2(box, name);
        // Switches to the page that contains the box, so the box is on the shown page when it is
        // clicked.
        for (int i = 0; i < w.pages->count(); ++i)
            if (w.pages->widget(i)->isAncestorOf(box))
                showPage(w, w.pageList->item(i)->text());
        // Clicks six pixels from the left edge at half height rather than at the widget's centre.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // Escape closes the window, which keeps its options in the profile's files.
    void closeSettings(TForm21& w)
    {
        QTest::keyClick(&w, Qt::Key_Escape);
        // Tests compare settings.ini lines only after this, because the options reach the
        // profile's files when the window closes.
        QVERIFY(!w.isVisible());
    }
};

} // namespace

// Each slot builds its own fixture, so the options toggled in one test are not seen by the next.
class TestTForm21 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOnTheFirstPage();
    void columns_data();
    void columns();
    void extraColumnTakesItsName();
    void storedOptions_data();
    void storedOptions();
    void mealOptionsRecalculate();
    void breadUnitSize();
    void numberRanges_data();
    void numberRanges();
    void gaugesAtTheBottom();
    void unroundedFactorsReachTheNormsWindow();
    void tabsWithoutCaptions();
    void hintsOff();
    void skinsOff();
    void colours();
    void atLeastOneBase();
    void machineStoreOptions();
    void passwordButton();
    void windows1251FilesRead_data();
    void windows1251FilesRead();
};

void TestTForm21::opensOnTheFirstPage()
{
    Program p;
    TForm21& w = p.openSettings();
    QCOMPARE(w.windowTitle(), u"Настройки"_s);
    QStringList captions;
    for (int i = 0; i < w.pageList->count(); ++i)
        captions << w.pageList->item(i)->text();
    // The eight captions in their exact order; showPage() matches captions exactly, so renaming a
    // page breaks the tests that select it.
    QCOMPARE(captions,
             (QStringList{u"Общие"_s, u"Приемы пищи"_s, u"Сжигатель калорий"_s, u"Показания / измерения"_s,
                          u"Цвет"_s, u"Тренировки"_s, u"Базы продуктов"_s, u"Сервер"_s}));
    QVERIFY(w.tray1->isVisible());
    p.showPage(w, u"Цвет"_s);
    QVERIFY(w.sColorSelect[0]->isVisible());
    // Only the selected page is visible: tray1 belongs to the first page and hides once "Цвет" is
    // shown.
    QVERIFY(!w.tray1->isVisible());
    p.closeSettings(w);

    // The window was closed on the "Цвет" page, yet it reopens on row 0.
    p.openSettings();
    QCOMPARE(w.pageList->currentRow(), 0);
    QVERIFY(w.tray1->isVisible());
}

// Each row gives the check box, the diary columns it governs, whether checking it hides (true) or
// shows (false) those columns, and the settings.ini line that stores it.
void TestTForm21::columns_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<bool>("hiddenWhenChecked");
    QTest::addColumn<int>("line");
    const auto col = [](DiaryCol c) { return colIndex(c); };
    QTest::newRow("comments") << u"D3"_s << QList<int>{col(DiaryCol::Comment)} << true << 29;
    QTest::newRow("bread units") << u"n28"_s << QList<int>{col(DiaryCol::BreadUnits)} << true << 25;
    QTest::newRow("glycaemic index") << u"n29"_s << QList<int>{col(DiaryCol::GI)} << true << 26;
    QTest::newRow("glycaemic load") << u"sCheckBox7"_s << QList<int>{col(DiaryCol::GlycLoad)} << true << 48;
    // One box governs three columns at once; every listed column is checked.
    QTest::newRow("three fields") << u"sCheckBox18"_s
                                  << QList<int>{col(DiaryCol::Field1), col(DiaryCol::Field2),
                                                col(DiaryCol::Field3)}
                                  << false << 70;
    QTest::newRow("reminder mark") << u"sCheckBox19"_s << QList<int>{col(DiaryCol::Reminder)} << true << 71;
    QTest::newRow("animal fats") << u"animalfats"_s << QList<int>{col(DiaryCol::AnimalFat)} << false << 89;
    QTest::newRow("extra column") << u"sCheckBox24"_s << QList<int>{col(DiaryCol::Extra)} << false << 92;
}

void TestTForm21::columns()
{
    QFETCH(QString, box);
    QFETCH(QList<int>, columns);
    QFETCH(bool, hiddenWhenChecked);
    QFETCH(int, line);
    Program p;
    TForm21& w = p.openSettings();
    auto* check = w.findChild<QCheckBox*>(box);
    // Before the click the hidden state must agree with the box: with hiddenWhenChecked true and
    // the box unchecked, the column is shown.
    for (int c : columns)
        QCOMPARE(p.sg().isColumnHidden(c), check->isChecked() == hiddenWhenChecked);
    const bool before = check->isChecked();
    p.click(w, box.toLatin1().constData());
    QCOMPARE(check->isChecked(), !before);
    for (int c : columns) {
        // After the toggle a column is hidden exactly when the new state equals hiddenWhenChecked,
        // without closing the window first.
        QCOMPARE(p.sg().isColumnHidden(c), !before == hiddenWhenChecked);
        // A revealed column must also have a positive width; a zero width would leave it hidden on
        // screen.
        if (!p.sg().isColumnHidden(c))
            QVERIFY(p.sg().columnWidth(c) > 0);
    }
    p.closeSettings(w);
    // The line holds "1" when the box ends checked: before false, click, now checked, so "1".
    QCOMPARE(p.line(line), before ? u"0"_s : u"1"_s);
}

void TestTForm21::extraColumnTakesItsName()
{
    Program p;
    TForm21& w = p.openSettings();
    p.click(w, "sCheckBox24");
    QTest::mouseClick(w.sEdit2, Qt::LeftButton);
    typeText(w.sEdit2, u"Цена"_s);
    QCOMPARE(p.sg().model()->headerData(colIndex(DiaryCol::Extra), Qt::Horizontal).toString(), u"Цена"_s);
    p.closeSettings(w);
    QCOMPARE(p.line(92), u"1"_s);
    QCOMPARE(p.line(93), u"Цена"_s);
}

void TestTForm21::storedOptions_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("line");
    // Pairs of check-box object name and the settings.ini line that stores it; the same name
    // serves as the row tag.
    const std::pair<const char*, int> rows[] = {
        {"tray1", 8},        {"C2", 13},          {"sCheckBox2", 28},  {"n33", 30},
        {"sCheckBox3", 36},  {"sCheckBox15", 37}, {"sCheckBox4", 43},  {"sCheckBox5", 45},
        {"sCheckBox6", 47},  {"sCheckBox8", 51},  {"sCheckBox9", 52},  {"sCheckBox10", 53},
        {"sCheckBox11", 54}, {"sCheckBox12", 55}, {"sCheckBox13", 56}, {"sCheckBox14", 58},
        {"sCheckBox16", 63}, {"sCheckBox20", 72}, {"sCheckBox22", 77}, {"sCheckBox23", 85},
    };
    for (const auto& [box, line] : rows)
        QTest::newRow(box) << QString::fromLatin1(box) << line;
}

// A generic round trip for options that change nothing else checked here: toggle, close, compare
// the stored line, reopen.
void TestTForm21::storedOptions()
{
    QFETCH(QString, box);
    QFETCH(int, line);
    Program p;
    TForm21& w = p.openSettings();
    auto* check = w.findChild<QCheckBox*>(box);
    const bool before = check->isChecked();
    p.click(w, box.toLatin1().constData());
    QCOMPARE(check->isChecked(), !before);
    p.closeSettings(w);
    QCOMPARE(p.line(line), before ? u"0"_s : u"1"_s);

    // The next opening shows the option as it was left.
    p.openSettings();
    // The reopened window still shows the toggled state, the same state that was written to the
    // line.
    QCOMPARE(check->isChecked(), !before);
}

// Each step builds on the grid left by the previous one, so the order of the clicks cannot change.
void TestTForm21::mealOptionsRecalculate()
{
    Program p;
    TForm21& w = p.openSettings();
    // Meal subtotals follow "Разделять приемы пищи" both ways.
    const bool subtotals = w.sCheckBox15->isChecked();
    QCOMPARE(p.names().contains(u"Итого за 1-й прием пищи:"_s), subtotals);
    p.click(w, "sCheckBox15");
    QCOMPARE(p.names().contains(u"Итого за 1-й прием пищи:"_s), !subtotals);
    // If subtotals were on at the start, the first click turned them off; a second click turns
    // them back on for the checks that follow.
    if (subtotals)
        p.click(w, "sCheckBox15");
    // Latest time first by default: Гречка at 13:00, its subtotal as the 2nd meal, then Кофе at
    // 08:10 ahead of Овсянка at 08:00.
    QCOMPARE(p.names().mid(0, 3), (QStringList{u"Гречка"_s, u"Итого за 2-й прием пищи:"_s, u"Кофе"_s}));

    // Early meals first.
    p.click(w, "sCheckBox2");
    // After sCheckBox2 the order runs from the earliest: Овсянка 08:00, Кофе 08:10, then the 1st
    // meal's subtotal.
    QCOMPARE(p.names().mid(0, 3), (QStringList{u"Овсянка"_s, u"Кофе"_s, u"Итого за 1-й прием пищи:"_s}));

    // Every row shows its time, not only the first of its meal.
    const auto coffeeTime = [&] {
        // Computes the text drawn in Кофе's time cell from the live session settings; the row gets
        // +1 because the day's sg counts a header row, while the grid model starts below it.
        const DiaryLook look = DiaryLook::from(p.ws().session().settings, QColor(), QColor());
        return diaryCellText(p.ws().dayDiary().day().sg, p.rowOf(u"Кофе"_s) + 1, colIndex(DiaryCol::Time),
                             look);
    };
    // With sCheckBox3 off, Кофе shares its meal with Овсянка, so only the first row of the meal
    // shows a time.
    QCOMPARE(coffeeTime(), QString());
    p.click(w, "sCheckBox3");
    QCOMPARE(coffeeTime(), u"08:10"_s);

    // One minute apart is a new meal: the coffee at 08:10 stands alone.
    p.showPage(w, u"Приемы пищи"_s);
    w.sComboBox25->setFocus();
    w.sComboBox25->lineEdit()->selectAll();
    // The gap was 60 minutes, the value numberRanges sees restored; at 1 minute the 10 minutes
    // between 08:00 and 08:10 split the breakfast, and Гречка becomes the 3rd meal.
    QTest::keyClicks(w.sComboBox25, u"1"_s);
    QCOMPARE(p.names().mid(0, 5), (QStringList{u"Овсянка"_s, u"Итого за 1-й прием пищи:"_s, u"Кофе"_s,
                                               u"Итого за 2-й прием пищи:"_s, u"Гречка"_s}));
    p.closeSettings(w);
    QCOMPARE(p.line(28), u"1"_s);
    QCOMPARE(p.line(36), u"1"_s);
    // "1" whichever state the box started in, since the sequence above always leaves subtotals on.
    QCOMPARE(p.line(37), u"1"_s);
    QCOMPARE(p.line(46), u"1"_s);
}

void TestTForm21::breadUnitSize()
{
    Program p;
    EntryPanel& entry = *p.form().mealsPage()->entry;
    // Selecting all before typing replaces what the earlier call left, so the lambda can run
    // twice; the name goes to Edit2 and 30 g of carbohydrate to ugl1.
    const auto breadUnitsFor30g = [&] {
        entry.Edit2->setFocus();
        entry.Edit2->selectAll();
        typeText(entry.Edit2, u"Своё блюдо"_s);
        entry.ugl1->setFocus();
        entry.ugl1->selectAll();
        QTest::keyClicks(entry.ugl1, u"30"_s);
        return entry.sEdit25->text();
    };
    // With 12 g of carbohydrate per unit, 30 / 12 = 2,5, shown with a comma decimal.
    QCOMPARE(breadUnitsFor30g(), u"2,5"_s);

    TForm21& w = p.openSettings();
    QCOMPARE(w.sComboBox2->currentText(), u"12"_s);
    w.sComboBox2->setFocus();
    w.sComboBox2->lineEdit()->selectAll();
    QTest::keyClicks(w.sComboBox2,
                     u"7.5a,"_s); // the point becomes a comma; letters and a second comma are refused
    QCOMPARE(w.sComboBox2->currentText(), u"7,5"_s);
    // The "7,5" just typed is replaced by 10, so the value in use on closing is 10.
    w.sComboBox2->lineEdit()->selectAll();
    QTest::keyClicks(w.sComboBox2, u"10"_s);
    p.closeSettings(w);
    // The new size is used once the window closes: 30 / 10 = 3.
    QCOMPARE(breadUnitsFor30g(), u"3"_s);
    QCOMPARE(p.line(44), u"10"_s);

    // Switched off, the bread-unit field leaves the Meals page.
    QVERIFY(entry.labelXE->isVisible());
    p.openSettings();
    p.click(w, "n28");
    QVERIFY(!entry.labelXE->isVisible());
    p.closeSettings(w);
}

void TestTForm21::numberRanges_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("stored");
    // Values below the accepted range are kept until the field is left, then the value in use
    // comes back: 0 and 4 both return to 12, and 12 stays stored.
    QTest::newRow("bread unit 0") << u"sComboBox2"_s << u"0"_s << u"12"_s << 44 << u"12"_s;
    QTest::newRow("bread unit 4") << u"sComboBox2"_s << u"4"_s << u"12"_s << 44 << u"12"_s;
    // Keystrokes that would put the number over the range are refused as typed, so only the first
    // 9 remains; 9 is then accepted and stored.
    QTest::newRow("bread unit 99999 stops at 9") << u"sComboBox2"_s << u"99999"_s << u"9"_s << 44 << u"9"_s;
    QTest::newRow("bread unit 30") << u"sComboBox2"_s << u"30"_s << u"30"_s << 44 << u"30"_s;
    QTest::newRow("bread unit 12,5") << u"sComboBox2"_s << u"12,5"_s << u"12,5"_s << 44 << u"12,5"_s;
    QTest::newRow("meal gap 0") << u"sComboBox25"_s << u"0"_s << u"60"_s << 46 << u"60"_s;
    // The fourth 9 is refused, yet 1440 is accepted, so the refusal depends on the value typed and
    // not on the number of digits.
    QTest::newRow("meal gap 9999 stops at 999")
        << u"sComboBox25"_s << u"9999"_s << u"999"_s << 46 << u"999"_s;
    QTest::newRow("meal gap 1440") << u"sComboBox25"_s << u"1440"_s << u"1440"_s << 46 << u"1440"_s;
    QTest::newRow("meal gap 1") << u"sComboBox25"_s << u"1"_s << u"1"_s << 46 << u"1"_s;
}

// The number fields take only what the program can count with; a number out of range is
// not kept and the field shows the value in use again when the user leaves it.
void TestTForm21::numberRanges()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, line);
    QFETCH(QString, stored);
    Program p;
    TForm21& w = p.openSettings();
    auto* box = w.findChild<QComboBox*>(field);
    // Bread-unit size lives on the "Общие" page and the meal gap on "Приемы пищи".
    p.showPage(w, field == u"sComboBox2"_s ? u"Общие"_s : u"Приемы пищи"_s);
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), typed);
    // Tab leaves the field, which is when an out-of-range value is replaced by the value in use.
    QTest::keyClick(box->lineEdit(), Qt::Key_Tab);
    QCOMPARE(box->currentText(), shown);
    p.closeSettings(w);
    QCOMPARE(p.line(line), stored);
}

// "Шкалы БЖУК внизу окна" puts the nutrient gauges under the diary and back above it.
void TestTForm21::gaugesAtTheBottom()
{
    Program p;
    MealsPage* meals = p.form().mealsPage();
    const auto gaugesBelowTheDiary = [&] {
        // Lets pending layout events run so that the geometries compared are the ones after the
        // move.
        QApplication::processEvents();
        return meals->summary->geometry().top() > p.sg().geometry().bottom();
    };
    QVERIFY(!gaugesBelowTheDiary());
    // At the start the gauges sit between the day stars and the diary.
    QVERIFY(meals->summary->geometry().top() > meals->stars->geometry().bottom());
    TForm21& w = p.openSettings();
    p.click(w, "sCheckBox22");
    // QTRY_ polls because the relayout may land after the click returns.
    QTRY_VERIFY(gaugesBelowTheDiary());
    QVERIFY(meals->summary->isVisible());
    // Moved down, the panel must still fit inside the Meals page.
    QVERIFY(meals->summary->geometry().bottom() <= meals->height());
    p.closeSettings(w);
    QCOMPARE(p.line(77), u"1"_s);

    // The next log-in places them there at once.
    p.form().findChild<QAction*>(u"D2"_s)->trigger();
    p.login(kProfile);
    p.form().sPageControl1->setCurrentIndex(1);
    QTRY_VERIFY(gaugesBelowTheDiary());

    p.openSettings();
    p.click(w, "sCheckBox22");
    QTRY_VERIFY(!gaugesBelowTheDiary());
    p.closeSettings(w);
    QCOMPARE(p.line(77), u"0"_s);
}

void TestTForm21::unroundedFactorsReachTheNormsWindow()
{
    Program p;
    TForm21& w = p.openSettings();
    QVERIFY(w.sCheckBox6->isChecked());
    p.click(w, "sCheckBox6");
    p.closeSettings(w);
    QCOMPARE(p.line(47), u"0"_s);

    QStringList labels;
    QString grams;
    // Armed before the click: it fills the norms window once that window is running, and reject()
    // closes it, so the checks after the click see the captured texts.
    QTimer::singleShot(0, &p.form(), [&] {
        TForm7* n = p.form().profilePage()->customNormsWindow();
        n->sEdit5->clear();
        QTest::keyClicks(n->sEdit5, u"1500"_s);
        for (QLineEdit* e : {n->sEdit1, n->sEdit2, n->sEdit3})
            e->clear();
        QTest::keyClicks(n->sEdit1, u"20"_s);
        QTest::keyClicks(n->sEdit2, u"30"_s);
        QTest::keyClicks(n->sEdit3, u"50"_s);
        for (QLabel* l : {n->Label5, n->Label6, n->Label7})
            labels << l->text().section(u'=', 0, 0);
        grams = n->bel2->text() + u'/' + n->jir2->text() + u'/' + n->ugl2->text();
        n->reject();
    });
    p.form().sPageControl1->setCurrentIndex(0);
    QTest::mouseClick(p.form().profilePage()->findChild<QPushButton*>(u"sBitBtn41"_s), Qt::LeftButton);
    // Unrounded factors: 4,1 for protein, 9,3 for fat and 4,1 for carbohydrate.
    QCOMPARE(labels, (QStringList{u"x 4,1 "_s, u"x 9,3 "_s, u"x 4,1 "_s}));
    // From 1500 kcal split 20/30/50: 300 / 4,1 = 73,2 gives 73; 450 / 9,3 = 48,4 gives 48; 750 /
    // 4,1 = 182,9 gives 183.
    QCOMPARE(grams, u"73/48/183"_s);
}

void TestTForm21::tabsWithoutCaptions()
{
    Program p;
    QTabWidget* tabs = p.form().sPageControl1;
    QCOMPARE(tabs->tabPosition(), QTabWidget::West);
    QCOMPARE(tabs->tabText(0), u"Профиль"_s);
    TForm21& w = p.openSettings();
    p.click(w, "sCheckBox20");
    // Without captions the side tabs shrink to 45 pixels tall and each caption moves to the tab's
    // tooltip.
    QCOMPARE(tabs->tabBar()->tabRect(1).height(), 45);
    QVERIFY(tabs->tabText(0) != u"Профиль"_s);
    QCOMPARE(tabs->tabToolTip(0), u"Профиль"_s);

    p.click(w, "sCheckBox8");
    QCOMPARE(tabs->tabPosition(), QTabWidget::North);
    // Tabs moved to the top keep the captionless size, 45 pixels, now as their width.
    QCOMPARE(tabs->tabBar()->tabRect(1).width(), 45);

    p.click(w, "sCheckBox20");
    QCOMPARE(tabs->tabText(0), u"Профиль"_s);
    p.closeSettings(w);
    // 150 pixels a tab where eleven fit; on a narrower window they shrink so every page stays in view.
    p.form().resize(1800, 800);
    QTRY_COMPARE(tabs->tabBar()->tabRect(1).width(), 150);
    p.form().resize(1000, 700);
    // After shrinking, the last tab's right edge stays within the tab widget.
    QTRY_VERIFY(tabs->tabBar()->tabRect(tabs->count() - 1).right() <= tabs->width());
    QVERIFY(tabs->tabBar()->tabRect(1).width() < 150);
    QCOMPARE(p.line(51), u"1"_s);
    QCOMPARE(p.line(72), u"0"_s);
}

void TestTForm21::hintsOff()
{
    Program p;
    QWidget* button = p.form().mealsPage()->sBitBtn30;
    // Sends a synthetic tooltip event at (2, 2) inside the button and returns the tip shown, or an
    // empty string; hiding first keeps an earlier tip from being read.
    const auto hover = [&] {
        QToolTip::hideText();
        QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(button, &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(hover(), u"Предыдущий день (Alt+Left)"_s); // the hint names its key
    TForm21& w = p.openSettings();
    p.click(w, "sCheckBox11");
    p.closeSettings(w);
    QCOMPARE(hover(), QString());
    QCOMPARE(p.line(54), u"1"_s);
}

void TestTForm21::skinsOff()
{
    // Built on MainFixture directly so that a skin file can be placed under prog/skins before
    // compose().
    MainFixture f;
    f.dir.put(u"prog/skins/Тёмная.qss"_s, "QWidget { color: #040506; }");
    f.compose();
    f.form().show();
    f.login(kProfile);
    f.form().sComboBox2->setCurrentText(u"Тёмная"_s);
    // Choosing the skin in the main form applies its stylesheet to the whole application.
    QVERIFY(qApp->styleSheet().contains(u"#040506"_s));

    f.form().findChild<QAction*>(u"Y1"_s)->trigger();
    TForm21& w = *f.form().settingsWindow();
    QTest::mouseClick(w.n33, Qt::LeftButton, {}, QPoint(6, w.n33->height() / 2));
    QVERIFY(!f.form().sComboBox2->isEnabled());
    // With n33 toggled, the skin chooser is disabled and the application stylesheet is emptied;
    // toggling back restores the chosen skin.
    QVERIFY(qApp->styleSheet().isEmpty());
    QTest::mouseClick(w.n33, Qt::LeftButton, {}, QPoint(6, w.n33->height() / 2));
    QVERIFY(f.form().sComboBox2->isEnabled());
    QVERIFY(qApp->styleSheet().contains(u"#040506"_s));
    QTest::keyClick(&w, Qt::Key_Escape);
    // qApp is shared by every test in the process, so the skin's stylesheet is cleared before the
    // next test.
    qApp->setStyleSheet(QString());
}

void TestTForm21::colours()
{
    Program p;
    TForm21& w = p.openSettings();
    // Pickers are numbered from 0 here and from 1 in the object names; the dialog's HTML field is
    // found as the line edit whose text starts with '#', and Return accepts and closes the dialog.
    const auto choose = [&](int picker, const QString& html) {
        p.click(w, QStringLiteral("sColorSelect%1").arg(picker + 1).toLatin1().constData());
        QColorDialog* d = w.colorDialog();
        QVERIFY(d && d->isVisible());
        QLineEdit* htmlField = nullptr;
        for (QLineEdit* e : d->findChildren<QLineEdit*>())
            if (e->text().startsWith(u'#'))
                htmlField = e;
        QVERIFY(htmlField);
        htmlField->selectAll();
        QTest::keyClicks(htmlField, html);
        QTest::keyClick(htmlField, Qt::Key_Return);
        QVERIFY(!d->isVisible());
    };
    // The protein gauge.
    choose(0, u"#ff0000"_s);
    QVERIFY(p.form().mealsPage()->summary->sGauge2->styleSheet().contains(u"#ff0000"_s));
    // The day's total row of the diary.
    choose(7, u"#0000ff"_s);
    // Column 1 is read because the day total's colour is checked as that cell's background.
    const int total = p.sg().model()->rowCount() - 1; // the last row
    QCOMPARE(p.sg().model()->index(total, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::blue));
    p.closeSettings(w);
    QCOMPARE(p.line(73), u"$000000FF"_s);
    QCOMPARE(p.line(81), u"$00FF0000"_s);
}

// At least one product base always stays checked; clearing the only checked base is undone, or the
// Russian base is checked in its place.
void TestTForm21::atLeastOneBase()
{
    Program p;
    TForm21& w = p.openSettings();
    // Ensures the Russian base is the only one checked before the first check.
    if (w.base_usda->isChecked())
        p.click(w, "base_usda");
    QVERIFY(w.base_ru->isChecked());
    p.click(w, "base_ru"); // the last one: it stays
    QVERIFY(w.base_ru->isChecked());
    p.click(w, "base_usda");
    p.click(w, "base_ru");
    QVERIFY(!w.base_ru->isChecked());
    p.click(w, "base_usda"); // clearing the last one brings the Russian base back
    QVERIFY(w.base_ru->isChecked());
    QVERIFY(!w.base_usda->isChecked());
    p.closeSettings(w);
    QCOMPARE(p.line(90), u"1"_s);
    QCOMPARE(p.line(91), u"0"_s);
}

void TestTForm21::machineStoreOptions()
{
    Program p;
    TForm21& w = p.openSettings();
    QVERIFY(!w.sCheckBox17->isChecked());
    p.click(w, "sCheckBox17");
    // Written to the machine store at the click, before the window closes; the default of -1 tells
    // a missing key from 0.
    QCOMPARE(p.store.integer(u"RunCopy"_s, -1), 1);
    QCOMPARE(w.settingsCodePageUse->currentText(), u"Windows-1251"_s);
    w.settingsCodePageUse->setFocus();
    QTest::keyClick(w.settingsCodePageUse, Qt::Key_Down);
    QCOMPARE(w.settingsCodePageUse->currentText(), u"Default"_s);
    // The store keeps the list index: "Default" sits one below "Windows-1251", so it is stored as
    // 1.
    QCOMPARE(p.store.integer(u"codepage"_s, -1), 1);
    p.closeSettings(w);
    QCOMPARE(p.line(96), u"1"_s);

    // Both are the machine's: another profile finds them as they were left.
    p.form().findChild<QAction*>(u"D2"_s)->trigger();
    p.login(u"Другой"_s);
    // The login of the second profile must have taken effect before the window is reopened.
    QCOMPARE(p.ws().session().profile, u"Другой"_s);
    p.openSettings();
    QCOMPARE(w.settingsCodePageUse->currentText(), u"Default"_s);
    // Both options come from the machine store, so the second profile sees them as the first one
    // left them.
    QVERIFY(w.sCheckBox17->isChecked());
    p.closeSettings(w);
}

void TestTForm21::passwordButton()
{
    Program p;
    TForm21& w = p.openSettings();
    TForm31* pw = p.form().passwordWindow();
    // Text typed earlier into the password window must be gone when the button opens it.
    pw->sEdit2->setText(u"old typing"_s);
    bool shown = false;
    QString fields;
    // Runs once the password window is up; it records what the window shows, then rejects it so
    // that the click returns.
    QTimer::singleShot(0, pw, [&] {
        shown = pw->isVisible();
        fields = pw->sEdit1->text() + pw->sEdit2->text();
        pw->reject();
    });
    p.click(w, "sBitBtn1");
    QVERIFY(shown);
    QCOMPARE(fields, QString());
    QVERIFY(!pw->sEdit1->isEnabled()); // no password yet: no old one to ask
    p.closeSettings(w);
}

void TestTForm21::windows1251FilesRead_data()
{
    // The two code-page choices, as the index the store keeps (0 for Windows-1251, 1 for Default).
    QTest::addColumn<int>("codepage");
    QTest::newRow("Windows-1251") << 0;
    QTest::newRow("Default") << 1;
}

// Files written in Windows-1251 are read correctly under either code-page choice.
void TestTForm21::windows1251FilesRead()
{
    QFETCH(int, codepage);
    MainFixture f;
    f.store.setValue(u"codepage"_s, codepage);
    // Eight lines, the rest empty, joined with CRLF; the first line holds the name read as
    // personName.
    QStringList settings(8); // enough lines to be read
    settings[0] = u"Ольга"_s;
    f.dir.put(kProfile + u"/settings.ini"_s, cp1251::encode(settings.join(u"\r\n"_s)));
    f.dir.put(kProfile + u"/chered.ini"_s, cp1251::encode(u"100;50;200;мало\r\n"_s));
    f.dir.put(u"data/fats.ini"_s, cp1251::encode(u"Сало\r\n"_s));
    f.compose();
    f.form().show();
    f.login(kProfile);
    QCOMPARE(f.ws().session().settings.personName, u"Ольга"_s);
    // The fourth field of chered.ini's first row lands in row 1 of the plan's Limit column.
    QCOMPARE(f.ws().plan().cell(1, PlanCol::Limit), u"мало"_s);
    QCOMPARE(f.ws().session().animalFats, QStringList{u"Сало"_s});
}

KK_TEST(TestTForm21)
#include "tst_tform21.moc"
