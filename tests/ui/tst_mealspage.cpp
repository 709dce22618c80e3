/*
 * Drives the meals page as a user would, through a MealsFixture: typing into the entry panel,
 * clicking diary cells, headers and menus, turning the wheel. It then reads the workspace's diary
 * grid, the labels and gauges, and the bytes of the saved day file. Helpers build seeded day files
 * and synthetic mouse, wheel and help events. Page wraps a fixture with shortcuts to the panels
 * and finds rows by product name, because rows move with every insert and sort. Each test owns its
 * fixture, seeds any day before openPage so the page loads it, and most check that the change was
 * written at once.
 */
#include "diary/diarycolumns.h"
#include "foods/poiskgrid.h"
#include "mealsfixture.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/common/GridModel.h"
#include "ui/common/TForm15.h"
#include "ui/common/TForm16.h"
#include "ui/common/TForm19.h"
#include "ui/common/TemplateBar.h"
#include "ui/meals/DiaryGrid.h"
#include "ui/meals/EntryPanel.h"
#include "ui/meals/SearchPanel.h"
#include "ui/meals/SummaryPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QToolTip>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The day the page opens on in these tests: entries added without navigating land in
// dayBytes(kDay), and the arrow buttons are checked against kDay plus or minus one.
const QDate kDay(2026, 12, 12);

// Turns UTF-8 source literals into QString, for the Cyrillic names and lines used throughout.
QString txt(const char* s)
{
    return QString::fromUtf8(s);
}

// Skips row 0 of the grid, as Page does too: result and entry rows start at 1.
QStringList columnOf(const TextGrid& grid, int column)
{
    QStringList out;
    for (int r = 1; r < grid.rowCount(); ++r)
        out.append(grid.cell(r, column));
    return out;
}

// A right click also opens the context menu; it must not catch the next clicks.
void rightClick(QWidget* viewport, const QPoint& at)
{
    QTest::mouseClick(viewport, Qt::RightButton, {}, at);
    // Closes popups until none is active, so neither a context menu nor a nested popup stays open
    // to swallow the clicks that follow.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// Овсянка 08:00 and Кофе 08:10 (meal 1), Гречка отварная 13:00 and Хлеб 13:10 (meal 2).
QByteArray seededDay()
{
    // Each line is one entry in ';' fields: name, grams, three nutrient values, kcal, a value
    // computed on save, the XE value, a number, the time, the comment, and the product id in field
    // 16. The last argument "70,8" is the day's weight that sEdit6 shows.
    return dayFile(txt("Обычный день"),
                   {txt("Овсянка;200;6;3;30;170;;2,5;55;08:00;с ягодами;;;;;;;"),
                    txt("Кофе;150;0,3;0;0;3;;0;;08:10;;;;;;;;"),
                    txt("Гречка отварная;100;4,2;1,1;21,3;110;8,52;1,77;40;13:00;;;;;;ru2;;"),
                    txt("Хлеб;40;3;1;20;100;;1,66;70;13:10;;;;;;;;")},
                   txt("70,8"));
}

// Opens the diary's menu with a right click at `at` and clicks `item` in it.
void chooseFromMenu(DiaryGrid& sg, const QPoint& at, QAction* item)
{
    QTest::mouseClick(sg.viewport(), Qt::RightButton, {}, at);
    // The window system follows a right click with a context menu request.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, sg.viewport()->mapToGlobal(at));
    QApplication::sendEvent(sg.viewport(), &request);
    QMenu* menu = sg.PopupMenu;
    // QTRY_VERIFY polls while events are processed, since the menu opens in response to the event
    // sent above and is not visible at once.
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(menu->actions().contains(item));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(!menu->isVisible());
}

// A turn of the mouse wheel over `over`; each event needs its own time stamp.
void turnWheel(QWidget* over, int delta, Qt::KeyboardModifiers mods = {})
{
    // Starts above the 1000 used by the first wheel event in searchPanelCategoriesWheelAndClicks
    // and grows by one per call, so each event is strictly later than the one before.
    static ulong stamp = 5000;
    QWheelEvent e(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, delta), Qt::NoButton, mods,
                  Qt::NoScrollPhase, false);
    e.setTimestamp(++stamp);
    QApplication::sendEvent(over, &e);
}

// The tooltip the user gets when the mouse rests at `at`.
QString toolTipAt(QWidget* viewport, const QPoint& at)
{
    QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &help);
    // Reads the text only when QToolTip::isVisible() is true, so a cell without a hint yields an
    // empty string rather than a stale tooltip.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Seeded day with a glass of water at 09:00 in the diary and in the water log.
QByteArray seededDayWithWater()
{
    // The water appears twice: as a diary entry and as the water log line "09:00;250;", while 250
    // is also passed as the day's water total; clearing and undoing must remove and restore all of
    // them.
    return dayFile(txt("Обычный день"),
                   {txt("Овсянка;200;6;3;30;170;;2,5;55;08:00;с ягодами;;;;;;;"),
                    txt("Вода;250;0;0;0;0;;0;;09:00;;;;;;;;"),
                    txt("Хлеб;40;3;1;20;100;;1,66;70;13:10;;;;;;;;")},
                   txt("70,8"), 250, {QStringLiteral("09:00;250;")});
}

// Holds only a reference to the fixture and re-reads the page's panels and the diary grid on every
// call, so it stays correct after the grid is rebuilt.
struct Page {
    MealsFixture& fx;
    MealsPage& page() const { return *fx.page; }
    EntryPanel& entry() const { return *fx.page->entry; }
    SearchPanel& pc2() const { return *fx.page->pc2; }
    DiaryGrid& sg() const { return *fx.page->sg; }
    // Holds the entries, each meal's subtotal row and the day total row. One eaten entry gives
    // rowCount 4: row 0, the entry, its subtotal and the total.
    const TextGrid& grid() const { return fx.ws.dayDiary().entries(); }

    QString cell(int row, DiaryCol c) const { return grid().at(row, c); }
    // Returns -1 when no row has that name; tests use this to check that an entry is gone.
    int rowOf(const QString& name) const
    {
        for (int r = 1; r < grid().rowCount(); ++r)
            if (grid().at(r, DiaryCol::Name) == name)
                return r;
        return -1;
    }
    // Only rows with a time count as entries, which drops the subtotal and total rows. In time
    // order the latest entry comes first: the seeded day lists Хлеб, Гречка отварная, Кофе,
    // Овсянка.
    QStringList names() const
    {
        QStringList out;
        for (int r = 1; r < grid().rowCount(); ++r)
            if (!grid().at(r, DiaryCol::Time).isEmpty())
                out.append(grid().at(r, DiaryCol::Name));
        return out;
    }
    QString label(const char* name) const { return page().findChild<QLabel*>(QLatin1String(name))->text(); }
    QProgressBar* gauge(const char* name) const
    {
        return page().findChild<QProgressBar*>(QLatin1String(name));
    }

    // The grid row is mapped with modelRow before the view is asked for its rectangle, because the
    // view's model does not hold row 0: a grid of 4 rows gives a model of 3.
    QPoint cellCenter(int row, int col) const
    {
        const GridModel* m = sg().gridModel();
        return sg().visualRect(m->index(m->modelRow(row), col)).center();
    }
    void clickCell(int row, DiaryCol col, Qt::KeyboardModifiers mods = {}) const
    {
        QTest::mouseClick(sg().viewport(), Qt::LeftButton, mods, cellCenter(row, colIndex(col)));
    }
    // Clicks the middle of the column's header section, which sorts the diary by that column.
    void clickHeader(DiaryCol col) const
    {
        QHeaderView* h = sg().horizontalHeader();
        const int c = colIndex(col);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2));
    }

    // Types part of a name and chooses the first result with Enter.
    void choose(const QString& text) const
    {
        // Focus first, so the Enter that follows goes to the search field; Enter takes the current
        // result, which is row 1 right after a search.
        entry().Edit2->setFocus();
        entry().Edit2->insert(text);
        QTest::keyClick(entry().Edit2, Qt::Key_Return);
    }
    void setGrams(const char* grams) const
    {
        // Selecting all first makes the typed digits replace the old weight instead of being added
        // to it.
        entry().gram1->selectAll();
        QTest::keyClicks(entry().gram1, QLatin1String(grams));
    }
};

} // namespace

class TestMealsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchChooseEatAndSave();
    void enterEatsAndWeightPrefill();
    void typedValuesAndWater();
    void smallWindowsEditCells();
    void smallWindowOfAMovedRowChangesNothing();
    void markCopyPasteIntoAnotherDayAndUndo();
    void pasteAtPickerTimeCutAndDelete();
    void headerSorts();
    void previousAndNextDay();
    void todaysWeight();
    void searchPanelCategoriesWheelAndClicks();
    void clearAllFromTheMenuAndUndoBringTheWaterBack();
    void gridKeysActAsTheMenu();
    void hugeWeightIsRefusedAndNeverWidensThePage();
    void iconsAndIconColumnsHaveHints();
    void rowsAreFourteenPixelsTallerThanText();
    void oneChangeRedrawsTheDiaryOnce_data();
    void oneChangeRedrawsTheDiaryOnce();
};

void TestMealsPage::searchChooseEatAndSave()
{
    // Typing a third letter opens the search panel, the protein field and the XE field; choosing a
    // result fills the entry and moves the focus to the weight.
    MealsFixture fx;
    fx.openPage();
    Page p{fx};
    EntryPanel& e = p.entry();
    QVERIFY(!p.pc2().isVisible());
    QVERIFY(!e.bel1->isVisible());

    e.Edit2->setFocus();
    e.Edit2->insert(txt("гр"));
    QVERIFY(!p.pc2().isVisible()); // two letters search nothing
    e.Edit2->insert(txt("е"));
    QVERIFY(p.pc2().isVisible());
    QVERIFY(e.bel1->isVisible() && e.sEdit25->isVisible());
    QCOMPARE(p.pc2().results().at(1, PoiskCol::Name), txt("Гречка отварная"));
    QCOMPARE(p.pc2().results().at(2, PoiskCol::Name), txt("Крупа гречневая"));
    QCOMPARE(p.pc2().poisk->model()->headerData(0, Qt::Horizontal).toString(), txt("Найденные продукты (2)"));

    QCOMPARE(p.pc2().currentRow(), 1);
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up})
        QTest::keyClick(e.Edit2, Qt::Key(key));
    // Two results, so two Downs stop at row 2 and two Ups come back to row 1.
    QCOMPARE(p.pc2().currentRow(), 1); // never past the last row nor above the first
    QTest::keyClick(e.Edit2, Qt::Key_Return);
    QCOMPARE(e.Edit2->text(), txt("Гречка отварная"));
    QVERIFY(!p.pc2().isVisible());
    QVERIFY(e.gram1->hasFocus());
    QCOMPARE(e.cal1->text(), QStringLiteral("110"));

    // Values follow the 100 g values of the product times 1,5: 4,2 → 6,3, 21,3 → 31,95, 110 → 165
    // kcal. sEdit25 shows carbs divided by 12: 31,95 / 12 → 2,66.
    p.setGrams("150");
    QCOMPARE(e.bel1->text(), QStringLiteral("6,3"));
    QCOMPARE(e.jir1->text(), QStringLiteral("1,65"));
    QCOMPARE(e.ugl1->text(), QStringLiteral("31,95"));
    QCOMPARE(e.cal1->text(), QStringLiteral("165"));
    QCOMPARE(e.sEdit25->text(), QStringLiteral("2,66"));
    e.sTimePicker1->setTime(QTime(8, 30));
    QTest::mouseClick(e.add_item, Qt::LeftButton);

    // The entry, its meal's subtotal and the day's total.
    QCOMPARE(p.grid().rowCount(), 4);
    // Grid columns run time, name, grams, three nutrient values, kcal, then the product's 40, the
    // XE 2,66 and 12,78, which is 31,95 × 40 / 100.
    QCOMPARE(p.grid().row(1).mid(0, 10),
             QStringList({QStringLiteral("08:30"), txt("Гречка отварная"), QStringLiteral("150"),
                          QStringLiteral("6,3"), QStringLiteral("1,65"), QStringLiteral("31,95"),
                          QStringLiteral("165"), QStringLiteral("40"), QStringLiteral("2,66"),
                          QStringLiteral("12,78")}));
    QCOMPARE(p.cell(1, DiaryCol::ProductId), QStringLiteral("ru2"));
    QCOMPARE(p.cell(2, DiaryCol::Name), txt("Итого за 1-й прием пищи:"));
    QCOMPARE(p.cell(2, DiaryCol::Kcal), QStringLiteral("165"));
    // 6,3 × 4 = 25,2, 1,65 × 9 = 14,85 and 31,95 × 4 = 127,8 make 167,85 kcal, split 15 %, 9 % and
    // 76 %.
    QCOMPARE(p.cell(3, DiaryCol::Name), txt("Баланс 15/9/76  |  Итого за день: "));
    QCOMPARE(p.cell(3, DiaryCol::Kcal), QStringLiteral("165"));
    QCOMPARE(p.sg().gridModel()->rowCount(), 3);

    // Labels and gauges against the norms 2000 / 100 / 70 / 250.
    QCOMPARE(p.label("slabel13"), QStringLiteral("165/2000"));
    // 165 of 2000 kcal is 8,25 %, shown as 8%; label200 shows protein 6,3 of 100 as 6% with 6,3 ×
    // 4 ≈ 25 kcal.
    QCOMPARE(p.label("Label300"), QStringLiteral("8%"));
    QCOMPARE(p.label("slabel14"), QStringLiteral("6/100"));
    QCOMPARE(p.label("label200"), txt("6% (25 ккал)"));
    QCOMPARE(p.label("slabel27"), QStringLiteral("32/250"));
    QCOMPARE(p.label("slabel12"), QStringLiteral("XE: 2,66"));
    QVERIFY(!p.page().findChild<QLabel*>(QStringLiteral("Label100"))->isVisible());
    QCOMPARE(p.gauge("sGauge1")->value(), 165);
    QCOMPARE(p.gauge("sGauge1")->maximum(), 2000);
    QCOMPARE(p.gauge("sGauge2")->value(), 6);
    QCOMPARE(p.gauge("sGauge5")->maximum(), 250);

    // Saved at once.
    QCOMPARE(fx.session.dayPath, fx.data.path(fx.dayRelative(kDay)));
    // In the file the entry line is followed by the "1%%" section, which holds the day's kcal.
    QVERIFY(fx.dayBytes(kDay).contains(
        txt("\r\nГречка отварная;150;6,3;1,65;31,95;165;12,78;2,66;40;08:30;;;;;;ru2;;\r\n1%%\r\n165\r\n")
            .toUtf8()));

    // Ready for the next entry; the product is listed first, as used, in blue.
    QCOMPARE(e.Edit2->text(), QString());
    QVERIFY(e.Edit2->hasFocus());
    QVERIFY(!e.bel1->isVisible());
    e.Edit2->insert(txt("гре"));
    // After being eaten the product gets the used mark in the search results and is listed first,
    // drawn in blue.
    QCOMPARE(p.pc2().results().at(1, PoiskCol::Mark), kPoiskMarkUsed);
    QCOMPARE(
        p.pc2().poisk->model()->data(p.pc2().poisk->model()->index(0, 0), Qt::ForegroundRole).value<QColor>(),
        QColor(Qt::blue));
}

void TestMealsPage::enterEatsAndWeightPrefill()
{
    MealsFixture fx;
    fx.openPage();
    Page p{fx};
    EntryPanel& e = p.entry();
    p.choose(txt("Гречка"));
    p.setGrams("150");
    // Eaten with a click on add_item, which makes the next choice of the same product refill its
    // last weight.
    QTest::mouseClick(e.add_item, Qt::LeftButton);

    // After a click on "Съесть" a used product comes with its last weight.
    p.setGrams("80");
    p.choose(txt("Гречка"));
    QCOMPARE(e.gram1->text(), QStringLiteral("150"));
    p.setGrams("120");
    QTest::keyClick(e.gram1, Qt::Key_Return);
    QCOMPARE(p.names(), QStringList({txt("Гречка отварная"), txt("Гречка отварная")}));
    // The fake clock puts "now" at 12:00, so the new entry sorts above the earlier 08:30 one.
    QCOMPARE(p.cell(1, DiaryCol::Time), QStringLiteral("12:00")); // the picker at 00:00 means now

    // After Enter the weight stays as typed.
    p.setGrams("90");
    p.choose(txt("Гречка"));
    QCOMPARE(e.gram1->text(), QStringLiteral("90"));
    // 110 kcal per 100 g at 90 g gives 99.
    QCOMPARE(e.cal1->text(), QStringLiteral("99"));
}

void TestMealsPage::typedValuesAndWater()
{
    MealsFixture fx;
    fx.openPage();
    Page p{fx};
    EntryPanel& e = p.entry();
    e.Edit2->setFocus();
    e.Edit2->insert(txt("Салат домашний"));
    // A name with no result shows sBitBtn18; Escape closes the panel and leaves the typed name for
    // a new entry.
    QVERIFY(p.pc2().sBitBtn18->isVisible()); // nothing found
    QTest::keyClick(e.Edit2, Qt::Key_Escape);
    QVERIFY(!p.pc2().isVisible());
    QTest::keyClicks(e.bel1, QStringLiteral("2"));
    QTest::keyClicks(e.jir1, QStringLiteral("5.5"));
    QTest::keyClicks(e.ugl1, QStringLiteral("6"));
    // A typed dot is turned into the decimal comma.
    QCOMPARE(e.jir1->text(), QStringLiteral("5,5"));
    QCOMPARE(e.cal1->text(), QStringLiteral("82")); // 2 × 4 + 5,5 × 9 + 6 × 4 = 81,5
    // 6 g of carbs / 12 = 0,5.
    QCOMPARE(e.sEdit25->text(), QStringLiteral("0,5"));
    p.setGrams("200");
    QTest::mouseClick(e.add_item, Qt::LeftButton);
    QCOMPARE(p.cell(1, DiaryCol::Kcal), QStringLiteral("82"));

    e.Edit2->insert(txt("Вода"));
    QTest::keyClicks(e.ugl1, QStringLiteral("0"));
    p.setGrams("250");
    QTest::mouseClick(e.add_item, Qt::LeftButton);
    // An entry named "Вода" with 0 carbs counts as water: the day's water, the water gauge and the
    // line "12:00;250;" between the "5%%" and "6%%" sections all follow.
    QCOMPARE(fx.ws.dayWater(), 250);
    QCOMPARE(p.gauge("waterGauge")->value(), 250);
    QVERIFY(fx.dayBytes(kDay).contains("5%%\r\n12:00;250;\r\n6%%"));
}

void TestMealsPage::smallWindowsEditCells()
{
    MealsFixture fx;
    fx.putDay(kDay, seededDay());
    fx.openPage();
    Page p{fx};
    TForm15& f15 = *p.page().form15();
    TForm16& f16 = *p.page().form16();
    TForm19& f19 = *p.page().form19();

    // Weight: the number window recomputes the entry from the product base.
    p.clickCell(p.rowOf(txt("Гречка отварная")), DiaryCol::Grams);
    QVERIFY(f15.isVisible());
    QCOMPARE(f15.sSpinEdit1->value(), 100);
    f15.sSpinEdit1->setValue(200);
    QTest::keyClick(f15.sSpinEdit1, Qt::Key_Return);
    QVERIFY(!f15.isVisible());
    int row = p.rowOf(txt("Гречка отварная"));
    QCOMPARE(p.cell(row, DiaryCol::Grams), QStringLiteral("200"));
    QCOMPARE(p.cell(row, DiaryCol::Kcal), QStringLiteral("220"));
    QVERIFY(fx.dayBytes(kDay).contains(txt("Гречка отварная;200;8,4;2,2;42,6;220;").toUtf8()));
    // 170 + 3 + 220 + 100 = 493 kcal for the day.
    QCOMPARE(p.label("slabel13"), QStringLiteral("493/2000"));

    // Time of one entry, then of the whole meal.
    p.clickCell(row, DiaryCol::Time);
    QVERIFY(f16.isVisible());
    QCOMPARE(f16.sTimePicker1->time(), QTime(13, 0));
    QVERIFY(!f16.sCheckBox1->isChecked());
    f16.sTimePicker1->setTime(QTime(13, 5));
    QTest::mouseClick(f16.sBitBtn2, Qt::LeftButton);
    QCOMPARE(p.cell(p.rowOf(txt("Гречка отварная")), DiaryCol::Time), QStringLiteral("13:05"));
    p.clickCell(p.rowOf(txt("Хлеб")), DiaryCol::Time);
    f16.sTimePicker1->setTime(QTime(14, 0));
    // With sCheckBox1 checked the new time goes to every entry of the same meal, Гречка отварная
    // and Хлеб, but not to Кофе of the first meal.
    f16.sCheckBox1->setChecked(true);
    QTest::mouseClick(f16.sBitBtn2, Qt::LeftButton);
    QCOMPARE(p.cell(p.rowOf(txt("Гречка отварная")), DiaryCol::Time), QStringLiteral("14:00"));
    QCOMPARE(p.cell(p.rowOf(txt("Хлеб")), DiaryCol::Time), QStringLiteral("14:00"));
    QCOMPARE(p.cell(p.rowOf(txt("Кофе")), DiaryCol::Time), QStringLiteral("08:10"));
    QVERIFY(fx.dayBytes(kDay).contains(";14:00;"));

    // Comment of an entry; ";" cannot split the stored line.
    row = p.rowOf(txt("Кофе"));
    p.clickCell(row, DiaryCol::Comment);
    QVERIFY(f19.isVisible());
    QCOMPARE(f19.sEdit1->text(), QString());
    f19.sEdit1->insert(txt("без сахара; крепкий"));
    QTest::keyClick(f19.sEdit1, Qt::Key_Return);
    QVERIFY(!f19.isVisible());
    // The ';' typed into a comment is stored as ',' so the line keeps its field count.
    QCOMPARE(p.cell(p.rowOf(txt("Кофе")), DiaryCol::Comment), txt("без сахара, крепкий"));
    QVERIFY(fx.dayBytes(kDay).contains(txt(";08:10;без сахара, крепкий;").toUtf8()));

    // The day's comment through "К".
    QCOMPARE(p.page().sBitBtn85->toolTip(), txt("Обычный день"));
    QTest::mouseClick(p.page().sBitBtn85, Qt::LeftButton);
    QVERIFY(f19.isVisible());
    QCOMPARE(f19.sEdit1->text(), txt("Обычный день"));
    f19.sEdit1->setText(txt("Разгрузочный"));
    QTest::mouseClick(f19.sBitBtn2, Qt::LeftButton);
    QCOMPARE(p.page().sBitBtn85->toolTip(), txt("Разгрузочный"));
    // The day's comment is the first line of the file, after the UTF-8 byte order mark.
    QVERIFY(
        fx.dayBytes(kDay).startsWith(QByteArray("\xEF\xBB\xBF").append(txt("Разгрузочный\r\n").toUtf8())));
    QCOMPARE(p.cell(p.rowOf(txt("Кофе")), DiaryCol::Comment), txt("без сахара, крепкий"));

    // A click elsewhere closes an open window without applying it.
    p.clickCell(p.rowOf(txt("Кофе")), DiaryCol::Grams);
    QVERIFY(f15.isVisible());
    // The name cell has no small window, so clicking it only closes TForm15 and keeps the weight.
    p.clickCell(p.rowOf(txt("Кофе")), DiaryCol::Name);
    QVERIFY(!f15.isVisible());
}

void TestMealsPage::smallWindowOfAMovedRowChangesNothing()
{
    MealsFixture fx;
    fx.putDay(kDay, seededDay());
    fx.openPage();
    Page p{fx};
    TForm15& f15 = *p.page().form15();
    p.clickCell(p.rowOf(txt("Гречка отварная")), DiaryCol::Grams);
    QVERIFY(f15.isVisible());
    // An entry added meanwhile moves the rows down and closes the window.
    p.entry().Edit2->insert(txt("Чай"));
    QTest::keyClicks(p.entry().ugl1, QStringLiteral("0"));
    p.entry().sTimePicker1->setTime(QTime(15, 0));
    QTest::mouseClick(p.entry().add_item, Qt::LeftButton);
    QCOMPARE(p.names().first(), txt("Чай"));
    QVERIFY(!f15.isVisible());
    // Applying the closed window afterwards must change no row: no entry ends up with 500 g.
    f15.sSpinEdit1->setValue(500);
    QTest::mouseClick(f15.sBitBtn2, Qt::LeftButton);
    for (int r = 1; r < p.grid().rowCount(); ++r)
        QVERIFY(p.cell(r, DiaryCol::Grams) != QStringLiteral("500"));
}

void TestMealsPage::markCopyPasteIntoAnotherDayAndUndo()
{
    MealsFixture fx;
    fx.putDay(kDay, seededDay());
    fx.openPage();
    Page p{fx};
    // Ctrl-click marks a single entry and shift-click adds Хлеб; a marked row stores "1" in its
    // Mark cell and is drawn cyan.
    p.clickCell(p.rowOf(txt("Овсянка")), DiaryCol::Name, Qt::ControlModifier);
    p.clickCell(p.rowOf(txt("Хлеб")), DiaryCol::Name, Qt::ShiftModifier);
    const int oats = p.rowOf(txt("Овсянка"));
    QCOMPARE(p.cell(oats, DiaryCol::Mark), QStringLiteral("1"));
    const QAbstractItemModel* m = p.sg().model();
    QCOMPARE(m->data(m->index(oats - 1, colIndex(DiaryCol::Name)), Qt::BackgroundRole).value<QColor>(),
             QColor(Qt::cyan));
    // Ctrl-click on a marked row unmarks it, and marks it again.
    p.clickCell(oats, DiaryCol::Name, Qt::ControlModifier);
    QCOMPARE(p.cell(oats, DiaryCol::Mark), QString());
    p.clickCell(oats, DiaryCol::Name, Qt::ControlModifier);

    p.sg().R1->trigger();
    // Two marked entries copy as two lines joined by '\n', with no trailing newline, and copying
    // clears the marks.
    QCOMPARE(fx.clipboard.content.split(QLatin1Char('\n')).size(), 2);
    QCOMPARE(p.cell(p.rowOf(txt("Овсянка")), DiaryCol::Mark), QString()); // marks cleared

    // sBitBtn45 goes to the next day, which is empty, and the paste lands there.
    QTest::mouseClick(p.page().sBitBtn45, Qt::LeftButton);
    const QDate next = kDay.addDays(1);
    QCOMPARE(p.names(), QStringList());
    p.sg().D3->trigger();
    QCOMPARE(p.names(), QStringList({txt("Хлеб"), txt("Овсянка")}));
    const int pasted = p.rowOf(txt("Овсянка"));
    QCOMPARE(p.cell(pasted, DiaryCol::Grams), QStringLiteral("200"));
    QCOMPARE(p.cell(pasted, DiaryCol::Comment), txt("с ягодами"));
    // 100 + 170 = 270 kcal on the new day.
    QCOMPARE(p.label("slabel13"), QStringLiteral("270/2000"));
    // The empty field after the kcal is filled on save: 30 × 55 / 100 = 16,5.
    QVERIFY(fx.dayBytes(next).contains(txt("Овсянка;200;6;3;30;170;16,5;2,5;55;08:00;с ягодами;").toUtf8()));

    // Undo removes the pasted entries from the grid, the labels and the next day's file.
    p.sg().N63->trigger(); // undo the paste
    QCOMPARE(p.names(), QStringList());
    QCOMPARE(p.label("slabel13"), QStringLiteral("0/2000"));
    QVERIFY(!fx.dayBytes(next).contains(txt("Овсянка").toUtf8()));
}

void TestMealsPage::pasteAtPickerTimeCutAndDelete()
{
    MealsFixture fx;
    fx.putDay(kDay, seededDay());
    fx.openPage();
    Page p{fx};
    DiaryGrid& sg = p.sg();

    // Right click only selects; the menu's copy and cut need an entry.
    rightClick(sg.viewport(), p.cellCenter(p.rowOf(txt("Кофе")), 2));
    QVERIFY(!p.page().form15()->isVisible());
    QVERIFY(sg.R1->isEnabled() && sg.D5->isEnabled());
    sg.D5->trigger(); // cut
    // The cut line follows the grid's column order, starting with the time, and leaves three
    // entries.
    QCOMPARE(fx.clipboard.content, txt("08:10;Кофе;150;0,3;0;0;3;;0;;"));
    QCOMPARE(p.names(), QStringList({txt("Хлеб"), txt("Гречка отварная"), txt("Овсянка")}));

    p.entry().sTimePicker1->setTime(QTime(13, 30));
    // N62 pastes at the time of the entry panel's picker instead of the copied 08:10.
    sg.N62->trigger();
    QCOMPARE(p.cell(p.rowOf(txt("Кофе")), DiaryCol::Time), QStringLiteral("13:30"));

    // The subtotal row has no time: copy and cut are off there.
    rightClick(sg.viewport(), p.cellCenter(p.grid().rowCount() - 2, 1));
    QVERIFY(!sg.R1->isEnabled() && !sg.D5->isEnabled());

    sg.setCurrentCell(p.rowOf(txt("Хлеб")), 1);
    // The first scripted answer declines the prompt, so Хлеб stays; with no answer left the second
    // trigger deletes it.
    fx.prompts.answers = {false};
    sg.E1->trigger();
    QCOMPARE(fx.prompts.lastText(), txt("Удалить - Хлеб?"));
    QVERIFY(p.rowOf(txt("Хлеб")) > 0);
    sg.E1->trigger();
    QVERIFY(p.rowOf(txt("Хлеб")) < 0);

    p.clickCell(p.rowOf(txt("Овсянка")), DiaryCol::Meal); // the delete picture
    QCOMPARE(fx.prompts.lastText(), txt("Удалить \"Овсянка\"?"));
    QVERIFY(p.rowOf(txt("Овсянка")) < 0);

    // J2 asks before clearing every meal and saves the emptied day.
    sg.J2->trigger();
    QCOMPARE(fx.prompts.lastText(), txt("Вы уверены что хотите удалить всё из приемов пищи?"));
    QCOMPARE(p.names(), QStringList());
    QVERIFY(!fx.dayBytes(kDay).contains(txt("Гречка").toUtf8()));
}

void TestMealsPage::headerSorts()
{
    MealsFixture fx;
    fx.putDay(kDay, seededDay());
    fx.openPage();
    Page p{fx};
    const QStringList timeOrder = {txt("Хлеб"), txt("Гречка отварная"), txt("Кофе"), txt("Овсянка")};
    QCOMPARE(p.names(), timeOrder);
    p.clickHeader(DiaryCol::Kcal);
    // Ascending by kcal: Кофе 3, Хлеб 100, Гречка отварная 110, Овсянка 170; a second click
    // reverses it.
    QCOMPARE(p.names(), QStringList({txt("Кофе"), txt("Хлеб"), txt("Гречка отварная"), txt("Овсянка")}));
    QCOMPARE(p.grid().rowCount(), 5); // no subtotals while sorted
    p.clickHeader(DiaryCol::Kcal);
    QCOMPARE(p.names(), QStringList({txt("Овсянка"), txt("Гречка отварная"), txt("Хлеб"), txt("Кофе")}));
    p.clickHeader(DiaryCol::Name);
    QCOMPARE(p.names(), QStringList({txt("Гречка отварная"), txt("Кофе"), txt("Овсянка"), txt("Хлеб")}));
    p.clickHeader(DiaryCol::Time);
    QCOMPARE(p.names(), timeOrder);
    // Back in time order the meals are grouped again: row 0, 4 entries, 2 subtotals and 1 total
    // make 8 rows.
    QCOMPARE(p.grid().rowCount(), 8);
}

void TestMealsPage::previousAndNextDay()
{
    MealsFixture fx;
    fx.putDay(kDay, seededDay());
    fx.putDay(kDay.addDays(-1), dayFile(QString(), {txt("Сырники;150;18;9;15;220;;1,25;;09:00;;;;;;;;")},
                                        QStringLiteral("71,2")));
    fx.openPage();
    Page p{fx};
    // Counts each day load. Back, forward, forward and goToDay(kDay) make 4 loads, and the final
    // goToDay of the same day adds none.
    QSignalSpy changed(&fx.ws, &Workspace::dayChanged);
    QCOMPARE(p.page().sEdit6->text(), QStringLiteral("70,8"));

    QTest::mouseClick(p.page().sBitBtn30, Qt::LeftButton);
    QCOMPARE(p.page().sDateEdit1->date(), kDay.addDays(-1));
    QCOMPARE(fx.session.dayPath, fx.data.path(fx.dayRelative(kDay.addDays(-1))));
    QCOMPARE(p.names(), QStringList({txt("Сырники")}));
    QCOMPARE(p.page().sEdit6->text(), QStringLiteral("71,2"));
    QCOMPARE(p.label("slabel13"), QStringLiteral("220/2000"));
    QCOMPARE(changed.size(), 1);

    // Two forward clicks pass kDay and reach the empty next day, with no weight and 0 kcal.
    QTest::mouseClick(p.page().sBitBtn45, Qt::LeftButton);
    QTest::mouseClick(p.page().sBitBtn45, Qt::LeftButton);
    QCOMPARE(p.names(), QStringList());
    QCOMPARE(p.page().sEdit6->text(), QString());
    QCOMPARE(p.label("slabel13"), QStringLiteral("0/2000"));
    QVERIFY(!QFileInfo::exists(fx.data.path(fx.dayRelative(kDay.addDays(1))))); // browsing writes nothing

    p.page().goToDay(kDay);
    QCOMPARE(p.names().size(), 4);
    QCOMPARE(changed.size(), 4);
    p.page().goToDay(kDay); // the day already shown is not loaded again
    QCOMPARE(changed.size(), 4);
}

void TestMealsPage::todaysWeight()
{
    MealsFixture fx;
    fx.openPage();
    Page p{fx};
    QSignalSpy weight(&fx.ws, &Workspace::profileWeightChanged); // today's weight is the profile's
    QLineEdit* w = p.page().sEdit6;
    w->setFocus();
    // The dot becomes the decimal comma, while the second dot and the letter are refused, leaving
    // "71,5".
    QTest::keyClicks(w, QStringLiteral("71.5.x"));
    QCOMPARE(w->text(), QStringLiteral("71,5"));
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(weight.size(), 1);
    QCOMPARE(weight.first().at(0).toString(), QStringLiteral("71,5"));
    // The "1%%" section holds the day's kcal, here 0, then the weight.
    QVERIFY(fx.dayBytes(kDay).contains("1%%\r\n0\r\n71,5\r\n"));

    w->clear();
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(fx.ws.dayDiary().day().weight, QString());
    QVERIFY(fx.dayBytes(kDay).contains("1%%\r\n0\r\n\r\n"));
    // Clearing saves an empty weight but sends no second profileWeightChanged.
    QCOMPARE(weight.size(), 1);
}

void TestMealsPage::searchPanelCategoriesWheelAndClicks()
{
    MealsFixture fx;
    fx.openPage();
    Page p{fx};
    SearchPanel& pc2 = p.pc2();
    EntryPanel& e = p.entry();

    // A click into the empty search field opens the panel; a category lists its products.
    QTest::mouseClick(e.Edit2, Qt::LeftButton);
    QVERIFY(pc2.isVisible());
    // Finds the row of the "Крупы" category in the category list by its exact text, so the test
    // does not depend on where it stands.
    const int cereals =
        pc2.ctg->model()
            ->match(pc2.ctg->model()->index(0, 0), Qt::DisplayRole, txt("Крупы"), 1, Qt::MatchExactly)
            .value(0)
            .row();
    QTest::mouseClick(pc2.ctg->viewport(), Qt::LeftButton, {},
                      pc2.ctg->visualRect(pc2.ctg->model()->index(cereals, 0)).center());
    QCOMPARE(columnOf(pc2.results(), 0), QStringList({txt("Гречка отварная"), txt("Крупа гречневая")}));
    // A category list shows the header without the count that a typed search adds.
    QCOMPARE(pc2.poisk->model()->headerData(0, Qt::Horizontal).toString(), txt("Найденные продукты"));

    // The wheel moves the results wherever the mouse is.
    QWidget* over = p.sg().viewport();
    // Sent to the diary's viewport, not to the results, to show that the wheel moves the results
    // from anywhere on the page.
    QWheelEvent down(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    down.setTimestamp(1000);
    QApplication::sendEvent(over, &down);
    QCOMPARE(pc2.currentRow(), 2);
    // Up moves only by a single notch with nothing held; down moves whatever is held.
    turnWheel(over, 240);
    QCOMPARE(pc2.currentRow(), 2);
    turnWheel(over, 120, Qt::ControlModifier);
    QCOMPARE(pc2.currentRow(), 2);
    turnWheel(over, 120);
    QCOMPARE(pc2.currentRow(), 1);
    // Only two results exist, so any downward turn ends on row 2.
    turnWheel(over, -240, Qt::ShiftModifier);
    QCOMPARE(pc2.currentRow(), 2);

    // A header click sorts the results; the direction flips with every click.
    QHeaderView* h = pc2.poisk->horizontalHeader();
    const int kcal = int(PoiskCol::Kcal);
    const QPoint kcalHeader(h->sectionViewportPosition(kcal) + 5, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, kcalHeader);
    // Ascending kcal first (110 then 313); the second click on the same header gives descending.
    QCOMPARE(columnOf(pc2.results(), kcal), QStringList({QStringLiteral("110"), QStringLiteral("313")}));
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, kcalHeader);
    QCOMPARE(columnOf(pc2.results(), kcal), QStringList({QStringLiteral("313"), QStringLiteral("110")}));

    // A right click selects a row for the favourites menu; a left click chooses it.
    const QPoint second = pc2.poisk->visualRect(pc2.poisk->model()->index(1, 0)).center();
    rightClick(pc2.poisk->viewport(), second);
    QVERIFY(pc2.isVisible());
    // L2 adds the right-clicked product to the favourites and writes favorit.ini in the profile.
    pc2.L2->trigger();
    QCOMPARE(fx.ws.products().favourites, QStringList({txt("Гречка отварная")}));
    QVERIFY(QFileInfo::exists(fx.session.profileFile(QStringLiteral("favorit.ini"))));
    QTest::mouseClick(pc2.poisk->viewport(), Qt::LeftButton, {}, second);
    QVERIFY(!pc2.isVisible());
    QCOMPARE(e.Edit2->text(), txt("Гречка отварная"));
    QCOMPARE(e.cal1->text(), QStringLiteral("110"));
    QVERIFY(e.gram1->hasFocus());
}

void TestMealsPage::clearAllFromTheMenuAndUndoBringTheWaterBack()
{
    MealsFixture fx;
    fx.putDay(kDay, seededDayWithWater());
    fx.openPage();
    Page p{fx};
    DiaryGrid& sg = p.sg();
    // N16 is the menu's clear-all item; the seeded day also has 250 in the water gauge.
    QCOMPARE(sg.N16->text(), txt("Очистить всё"));
    QCOMPARE(p.gauge("waterGauge")->value(), 250);

    fx.prompts.answers = {false};
    // Declining the prompt leaves all three entries.
    chooseFromMenu(sg, p.cellCenter(p.rowOf(txt("Хлеб")), 1), sg.N16);
    QCOMPARE(fx.prompts.lastText(), txt("Вы уверены что хотите удалить всё из приемов пищи?"));
    QCOMPARE(p.names().size(), 3);

    chooseFromMenu(sg, p.cellCenter(p.rowOf(txt("Хлеб")), 1), sg.N16);
    QCOMPARE(p.names(), QStringList());
    QCOMPARE(p.label("slabel13"), QStringLiteral("0/2000"));
    QCOMPARE(p.gauge("waterGauge")->value(), 0);
    QVERIFY(!fx.dayBytes(kDay).contains(txt("Хлеб").toUtf8()));
    // Clearing also empties the water log, leaving nothing between the "5%%" and "6%%" sections.
    QVERIFY(fx.dayBytes(kDay).contains("5%%\r\n6%%"));

    // Undo through the same menu brings back the entries, the gauge and the water log line.
    chooseFromMenu(sg, QPoint(5, 5), sg.N63);
    QCOMPARE(p.names(), QStringList({txt("Хлеб"), txt("Вода"), txt("Овсянка")}));
    QCOMPARE(p.gauge("waterGauge")->value(), 250);
    QVERIFY(fx.dayBytes(kDay).contains(txt("Хлеб;40;").toUtf8()));
    QVERIFY(fx.dayBytes(kDay).contains("\r\n250\r\n4%%\r\n5%%\r\n09:00;250;\r\n6%%"));
}

void TestMealsPage::gridKeysActAsTheMenu()
{
    MealsFixture fx;
    fx.putDay(kDay, seededDay());
    fx.openPage();
    Page p{fx};
    DiaryGrid& sg = p.sg();
    // Each action's key is also shown next to it in the context menu.
    const std::pair<QAction*, QKeySequence> shown[] = {{sg.R1, QKeySequence(Qt::CTRL | Qt::Key_C)},
                                                       {sg.D3, QKeySequence(Qt::CTRL | Qt::Key_V)},
                                                       {sg.D5, QKeySequence(Qt::CTRL | Qt::Key_X)},
                                                       {sg.N63, QKeySequence(Qt::CTRL | Qt::Key_Z)},
                                                       {sg.E1, QKeySequence(Qt::Key_Delete)}};
    for (const auto& [action, keys] : shown) {
        QCOMPARE(action->shortcut(), keys);
        QVERIFY(action->isShortcutVisibleInContextMenu());
    }

    p.clickCell(p.rowOf(txt("Кофе")), DiaryCol::Name);
    QTest::keyClick(&sg, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(fx.clipboard.content.startsWith(txt("08:10;Кофе;150;")));
    // The Ctrl+C line holds 18 ';'-separated fields.
    QCOMPARE(fx.clipboard.content.count(QLatin1Char(';')), 17);

    p.clickCell(p.rowOf(txt("Хлеб")), DiaryCol::Name);
    QTest::keyClick(&sg, Qt::Key_X, Qt::ControlModifier);
    // 14 is computed from the line's 20 g of carbs and its 70: 20 × 70 / 100.
    QCOMPARE(fx.clipboard.content, txt("13:10;Хлеб;40;3;1;20;100;70;1,66;14;"));
    QCOMPARE(p.names(), QStringList({txt("Гречка отварная"), txt("Кофе"), txt("Овсянка")}));
    QVERIFY(!fx.dayBytes(kDay).contains(txt("Хлеб").toUtf8()));

    p.clickCell(p.rowOf(txt("Кофе")), DiaryCol::Name);
    QTest::keyClick(&sg, Qt::Key_V, Qt::ControlModifier);
    // Хлеб comes back with its 13:10 and so sorts first, whichever row was selected.
    QCOMPARE(p.names(), QStringList({txt("Хлеб"), txt("Гречка отварная"), txt("Кофе"), txt("Овсянка")}));
    QVERIFY(fx.dayBytes(kDay).contains(txt("Хлеб;40;").toUtf8()));

    p.clickCell(p.rowOf(txt("Овсянка")), DiaryCol::Name);
    // Delete asks "Удалить - Овсянка?"; with no scripted answer the entry is removed and Ctrl+Z
    // restores it in the grid and the file.
    QTest::keyClick(&sg, Qt::Key_Delete);
    QCOMPARE(fx.prompts.lastText(), txt("Удалить - Овсянка?"));
    QCOMPARE(p.rowOf(txt("Овсянка")), -1);
    QVERIFY(!fx.dayBytes(kDay).contains(txt("Овсянка").toUtf8()));

    QTest::keyClick(&sg, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(p.rowOf(txt("Овсянка")) > 0);
    QVERIFY(fx.dayBytes(kDay).contains(txt("Овсянка;200;").toUtf8()));
}

void TestMealsPage::hugeWeightIsRefusedAndNeverWidensThePage()
{
    MealsFixture fx;
    // The next day's file holds an entry far beyond any typed weight, to test the page when it
    // loads such a day.
    fx.putDay(kDay.addDays(1),
              dayFile(QString(), {txt("Гречка отварная;99999999999999;4199999999999,96;1099999999999,99;"
                                      "21299999999999,8;109999999999999;;;40;13:00;;;;;;ru2;;")}));
    fx.openPage();
    Page p{fx};
    EntryPanel& e = p.entry();
    const int width = p.page().width();

    // Five digits before the comma, typed or pasted.
    p.choose(txt("Гречка"));
    p.setGrams("99999999999999");
    // The weight field keeps at most five digits before the comma, typed or pasted: a pasted
    // "123456" is refused and the old text stays, while "12345,25" is taken as a whole.
    QCOMPARE(e.gram1->text(), QStringLiteral("99999"));
    QTest::keyClicks(e.gram1, QStringLiteral(",5"));
    QCOMPARE(e.gram1->text(), QStringLiteral("99999,5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("123456"));
    e.gram1->selectAll();
    QTest::keyClick(e.gram1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e.gram1->text(), QStringLiteral("99999,5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("12345,25"));
    e.gram1->selectAll();
    QTest::keyClick(e.gram1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e.gram1->text(), QStringLiteral("12345,25"));

    // A day file holding a huge entry: full gauges, no wrapped numbers, the page as wide as before.
    QTest::mouseClick(p.page().sBitBtn45, Qt::LeftButton);
    QCOMPARE(p.label("slabel13"), QStringLiteral("109999999999999/2000"));
    for (const char* name : {"Label300", "label200", "Label201", "label202"})
        QVERIFY2(!p.label(name).contains(QLatin1Char('-')), qPrintable(p.label(name)));
    // Each gauge stops at its maximum instead of growing past it.
    for (const char* name : {"sGauge1", "sGauge2", "sGauge4", "sGauge5"})
        QCOMPARE(p.gauge(name)->value(), p.gauge(name)->maximum());
    // Lets pending layout run before the width is compared.
    QCoreApplication::processEvents();
    QCOMPARE(p.page().width(), width);
    QVERIFY(p.page().minimumSizeHint().width() <= width);
    QVERIFY(e.add_item->mapTo(&p.page(), QPoint(e.add_item->width(), 0)).x() <= width);
}

void TestMealsPage::iconsAndIconColumnsHaveHints()
{
    MealsFixture fx;
    // With animalFats on, the AnimalFat column is shown, so all three icon columns can be checked.
    fx.session.settings.animalFats = true;
    fx.putDay(kDay, seededDay());
    fx.openPage();
    Page p{fx};
    for (QWidget* button :
         {static_cast<QWidget*>(p.page().sBitBtn30), static_cast<QWidget*>(p.page().sBitBtn45),
          static_cast<QWidget*>(p.page().sBitBtn85)}) {
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
    }

    const int row = p.rowOf(txt("Кофе"));
    const QAbstractItemModel* m = p.sg().model();
    QHeaderView* h = p.sg().horizontalHeader();
    const std::pair<DiaryCol, const char*> icons[] = {
        {DiaryCol::Meal, "Удалить"},
        {DiaryCol::Reminder, "Напоминание"},
        {DiaryCol::AnimalFat, "Продукт животного происхождения"}};
    for (const auto& [col, hint] : icons) {
        const int c = colIndex(col);
        QVERIFY2(!p.sg().isColumnHidden(c), hint);
        QVERIFY2(toolTipAt(p.sg().viewport(), p.cellCenter(row, c)).startsWith(txt(hint)), hint);
        // The view's model holds entries from index 0, so grid row `row` is model row row - 1.
        QVERIFY2(m->data(m->index(row - 1, c), Qt::AccessibleTextRole).toString().startsWith(txt(hint)),
                 hint);
        const QPoint header(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
        QVERIFY2(toolTipAt(h->viewport(), header).startsWith(txt(hint)), hint);
    }
}

void TestMealsPage::rowsAreFourteenPixelsTallerThanText()
{
    MealsFixture fx;
    fx.putDay(kDay, seededDay());
    fx.openPage();
    Page p{fx};
    // Holds for the diary and for the search results alike: row height equals the font's line
    // height plus 14.
    QCOMPARE(p.sg().rowHeight(0), 14 + QFontMetrics(p.sg().font()).height());
    p.entry().Edit2->setFocus();
    p.entry().Edit2->insert(txt("гре"));
    QCOMPARE(p.pc2().poisk->rowHeight(0), 14 + QFontMetrics(p.pc2().poisk->font()).height());
}

void TestMealsPage::oneChangeRedrawsTheDiaryOnce_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("line"); // of the day file after the change
    QTest::addColumn<bool>("saved");   // the line is there (else it is gone)
    QTest::newRow("Съесть clicked") << u"click"_s << txt("Гречка отварная;150;6,3;") << true;
    QTest::newRow("Enter in the weight") << u"enter"_s << txt("Гречка отварная;150;6,3;") << true;
    QTest::newRow("Ctrl+X on an entry") << u"cut"_s << txt("Хлеб;40;") << false;
    QTest::newRow("delete picture clicked") << u"picture"_s << txt("Хлеб;40;") << false;
    QTest::newRow("meal template loaded") << u"template"_s << txt("Кефир;200;6;2;8;80;") << true;
}

void TestMealsPage::oneChangeRedrawsTheDiaryOnce()
{
    QFETCH(QString, action);
    QFETCH(QString, line);
    QFETCH(bool, saved);
    MealsFixture fx;
    fx.putDay(kDay, seededDay());
    // A meal template for the fixture's profile, loaded when its name is typed into the template
    // bar and loadButton is clicked.
    fx.data.put(u"Анна/template/Ужин.csv"_s, encodeLines({u"19:00;Кефир;200;6;2;8;80;;0;;;;;;;;;"_s}));
    fx.openPage();
    Page p{fx};
    EntryPanel& e = p.entry();
    const int before = p.names().size();
    // What the user does before the change itself.
    if (action == u"click"_s || action == u"enter"_s) {
        p.choose(txt("Гречка"));
        p.setGrams("150");
    } else if (action == u"cut"_s) {
        p.clickCell(p.rowOf(txt("Хлеб")), DiaryCol::Name);
    } else if (action == u"template"_s) {
        retype(p.page().templates->nameBox->lineEdit(), txt("Ужин"));
    }

    // The spy is made after the preparing steps, so it counts only the resets caused by the change
    // itself.
    QSignalSpy redraws(p.sg().gridModel(), &QAbstractItemModel::modelReset);
    if (action == u"click"_s)
        QTest::mouseClick(e.add_item, Qt::LeftButton);
    else if (action == u"enter"_s)
        QTest::keyClick(e.gram1, Qt::Key_Return);
    else if (action == u"cut"_s)
        QTest::keyClick(&p.sg(), Qt::Key_X, Qt::ControlModifier);
    else if (action == u"picture"_s)
        p.clickCell(p.rowOf(txt("Хлеб")), DiaryCol::Meal);
    else
        QTest::mouseClick(p.page().templates->loadButton, Qt::LeftButton);

    QCOMPARE(redraws.count(), 1);
    // Adding an entry or loading the one-line template adds a row; a cut or the delete picture
    // removes one.
    QCOMPARE(p.names().size(), saved ? before + 1 : before - 1);
    QCOMPARE(fx.dayBytes(kDay).contains(line.toUtf8()), saved);
    // The labels follow the same redraw.
    QCOMPARE(p.label("slabel13"), QString::number(qRound(fx.ws.dayKcal())) + u"/2000"_s);
}

KK_TEST(TestMealsPage)
#include "tst_mealspage.moc"
