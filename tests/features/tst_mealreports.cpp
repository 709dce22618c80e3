// The meal reports of the open day: forum table, HTML table and report page, written out
// in full for a fixture day, with the column switches; the open day stays as it was.
#include "dayfixture.h"
#include "diary/diarycolumns.h"
#include "features/mealreports.h"
#include "support/testregistry.h"
#include "training/program.h"

#include <QFile>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Breakfast of two products (one with a comment), lunch of one; glycaemic index 55 with
// load 12,1 and index 70 with load 25,2.
const QStringList kDay{
    u"Овсянка;200;6;3;22;130;;1,83;55;08:00;с мёдом;;;;;;;"_s,
    u"Кофе;150;0,3;0;0;3;;0;;08:10;;;;;;;;"_s,
    u"Рис;150;4;1;36;170;;3;70;13:00;;;;;;;;"_s,
};
// One product without a comment. It is used where the comment column should vanish and where no
// water is drunk.
const QStringList kOneProduct{u"Овсянка;200;6;3;22;130;;1,83;55;08:00;;;;;;;;"_s};
// 150 g of protein against a norm of 110 g.
const QStringList kCurd{u"Творог;750;150;15;20;810;;1,67;30;09:00;;;;;;;;"_s};

// Norms 2000 kcal, 110 / 70 / 250 g, water norm 2000 ml; every column switched on, the
// meals shown latest first.
struct ReportFixture : DayFixture {
    // Food goes into the day file along with a water amount, 500 by default, that the report page
    // draws as its water bar.
    explicit ReportFixture(const QStringList& food = kDay, int water = 500) : DayFixture(food, {}, water)
    {
        // The water norm is the water bar's maximum: 500 of 2000 gives the 25 % width expected
        // below.
        session.settings.waterNormText = u"2000"_s;
        // All column switches start on, so a test turns off only the one it examines.
        session.settings.noGlycIndex = false;
        session.settings.noBreadUnits = false;
        session.settings.noComments = false;
        // With each time off, only the first product of a meal shows its time; forumTable turns it
        // back on for one case.
        session.settings.showEachTime = false;
        // With this off, the diary lists meals latest first. The reports then choose their order
        // through day(): true sorts by time, false keeps the diary's order.
        session.settings.sortEarlyFirst = false;
        // Kcal 2000 comes first, then protein 110, fat 70 and carbs 250; the report bars use these
        // as their maxima.
        ws.dayDiary().setNorms({2000, 110, 70, 250});
        // Recalculation follows the norm change, so the diary's totals are current before any
        // report is built.
        ws.dayDiary().recalculate();
    }
    // Builds the report input from the live diary, the settings and the store's site address.
    // Settings changed after construction still reach it, because it is built at each call.
    ReportDay day(bool timeOrdered) const
    {
        return reportDay(ws.dayDiary(), session.settings, siteAddress(store), timeOrdered);
    }
};

} // namespace

// Each slot builds a fresh fixture, so settings changed in one test do not carry over to another.
class TestMealReports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The food, the bread-unit and glycaemic-index switches and the time on every row vary per
    // case.
    void forumTable_data()
    {
        QTest::addColumn<QStringList>("food");
        QTest::addColumn<bool>("noBreadUnits");
        QTest::addColumn<bool>("noGlycIndex");
        QTest::addColumn<bool>("eachTime");
        QTest::addColumn<QString>("expected");
        // Day totals: 500 g; protein 6 + 0,3 + 4 = 10,3 shown as 10; fat 4; carbs 58; 303 kcal;
        // bread units 4,83 shown as 4,8; load 12,1 + 25,2 = 37,3, where 25,2 is 70 × 36 / 100. The
        // balance 13/12/75 is each nutrient's share of energy: 41,2, 36 and 232 kcal out of 309,2.
        // Subtotals leave the index cell empty but sum the load.
        QTest::newRow("all columns")
            << kDay << false << false << false
            << u"[b]12.12.2026[/b][table]"
               u"[tr][td][b]Время[/b][/td][td][b]Название[/b][/td][td][b]Грамм[/b][/td][td][b]Белки[/b][/"
               u"td][td][b]Жиры[/b][/td][td][b]Углеводы[/b][/td][td][b]Ккал[/b][/td][td][b]ГИ[/b][/"
               u"td][td][b]ХЕ[/b][/td][td][b]ГН[/b][/td][td][b]Комментарий[/b][/td][/tr]"
               u"[tr][td]08:00[/td][td]Овсянка[/td][td]200[/td][td]6[/td][td]3[/td][td]22[/td][td]130[/"
               u"td][td]55[/td][td]1,83[/td][td]12,1[/td][td]с мёдом[/td][/tr]"
               u"[tr][td][/td][td]Кофе[/td][td]150[/td][td]0,3[/td][td]0[/td][td]0[/td][td]3[/td][td][/"
               u"td][td]0[/td][td][/td][td][/td][/tr]"
               u"[tr][td][b][/b][/td][td][b]Итого за 1-й прием "
               u"пищи:[/b][/td][td][b]350[/b][/td][td][b]6,3[/b][/td][td][b]3[/b][/td][td][b]22[/b][/"
               u"td][td][b]133[/b][/td][td][b][/b][/td][td][b]1,8[/b][/td][td][b]12,1[/b][/td][td][b][/b][/"
               u"td][/tr]"
               u"[tr][td]13:00[/td][td]Рис[/td][td]150[/td][td]4[/td][td]1[/td][td]36[/td][td]170[/"
               u"td][td]70[/td][td]3[/td][td]25,2[/td][td][/td][/tr]"
               u"[tr][td][b][/b][/td][td][b]Итого за 2-й прием "
               u"пищи:[/b][/td][td][b]150[/b][/td][td][b]4[/b][/td][td][b]1[/b][/td][td][b]36[/b][/"
               u"td][td][b]170[/b][/td][td][b][/b][/td][td][b]3[/b][/td][td][b]25,2[/b][/td][td][b][/b][/"
               u"td][/tr]"
               u"[tr][td][/td][td][color=red][b]Баланс 13/12/75  |  Итого за день: "
               u"[/b][/color][/td][td][color=red][b]500[/b][/color][/td][td][color=red][b]10[/b][/color][/"
               u"td][td][color=red][b]4[/b][/color][/td][td][color=red][b]58[/b][/color][/"
               u"td][td][color=red][b]303[/b][/color][/td][td][color=red][b][/b][/color][/"
               u"td][td][color=red][b]4,8[/b][/color][/td][td][color=red][b]37,3[/b][/color][/"
               u"td][td][color=red][b][/b][/color][/td][/tr]"
               u"[/table]Отчет составлен в программе [URL=https://mavo-kk.example/]Калькулятор калорий Маво [4.60][/URL]"_s;
        // Dropping bread units removes the ХЕ header, the 1,83 and 0 cells and the 1,8, 3 and 4,8
        // totals; every other cell stays in place.
        QTest::newRow("no bread units")
            << kDay << true << false << false
            << u"[b]12.12.2026[/b][table]"
               u"[tr][td][b]Время[/b][/td][td][b]Название[/b][/td][td][b]Грамм[/b][/td][td][b]Белки[/b][/"
               u"td][td][b]Жиры[/b][/td][td][b]Углеводы[/b][/td][td][b]Ккал[/b][/td][td][b]ГИ[/b][/"
               u"td][td][b]ГН[/b][/td][td][b]Комментарий[/b][/td][/tr]"
               u"[tr][td]08:00[/td][td]Овсянка[/td][td]200[/td][td]6[/td][td]3[/td][td]22[/td][td]130[/"
               u"td][td]55[/td][td]12,1[/td][td]с мёдом[/td][/tr]"
               u"[tr][td][/td][td]Кофе[/td][td]150[/td][td]0,3[/td][td]0[/td][td]0[/td][td]3[/td][td][/"
               u"td][td][/td][td][/td][/tr]"
               u"[tr][td][b][/b][/td][td][b]Итого за 1-й прием "
               u"пищи:[/b][/td][td][b]350[/b][/td][td][b]6,3[/b][/td][td][b]3[/b][/td][td][b]22[/b][/"
               u"td][td][b]133[/b][/td][td][b][/b][/td][td][b]12,1[/b][/td][td][b][/b][/td][/tr]"
               u"[tr][td]13:00[/td][td]Рис[/td][td]150[/td][td]4[/td][td]1[/td][td]36[/td][td]170[/"
               u"td][td]70[/td][td]25,2[/td][td][/td][/tr]"
               u"[tr][td][b][/b][/td][td][b]Итого за 2-й прием "
               u"пищи:[/b][/td][td][b]150[/b][/td][td][b]4[/b][/td][td][b]1[/b][/td][td][b]36[/b][/"
               u"td][td][b]170[/b][/td][td][b][/b][/td][td][b]25,2[/b][/td][td][b][/b][/td][/tr]"
               u"[tr][td][/td][td][color=red][b]Баланс 13/12/75  |  Итого за день: "
               u"[/b][/color][/td][td][color=red][b]500[/b][/color][/td][td][color=red][b]10[/b][/color][/"
               u"td][td][color=red][b]4[/b][/color][/td][td][color=red][b]58[/b][/color][/"
               u"td][td][color=red][b]303[/b][/color][/td][td][color=red][b][/b][/color][/"
               u"td][td][color=red][b]37,3[/b][/color][/td][td][color=red][b][/b][/color][/td][/tr]"
               u"[/table]Отчет составлен в программе [URL=https://mavo-kk.example/]Калькулятор калорий Маво [4.60][/URL]"_s;
        // Switching off the glycaemic index removes both the ГИ and the ГН columns, since the load
        // comes from the index; bread units stay.
        QTest::newRow("no glycaemic index")
            << kDay << false << true << false
            << u"[b]12.12.2026[/b][table]"
               u"[tr][td][b]Время[/b][/td][td][b]Название[/b][/td][td][b]Грамм[/b][/td][td][b]Белки[/b][/"
               u"td][td][b]Жиры[/b][/td][td][b]Углеводы[/b][/td][td][b]Ккал[/b][/td][td][b]ХЕ[/b][/"
               u"td][td][b]Комментарий[/b][/td][/tr]"
               u"[tr][td]08:00[/td][td]Овсянка[/td][td]200[/td][td]6[/td][td]3[/td][td]22[/td][td]130[/"
               u"td][td]1,83[/td][td]с мёдом[/td][/tr]"
               u"[tr][td][/td][td]Кофе[/td][td]150[/td][td]0,3[/td][td]0[/td][td]0[/td][td]3[/td][td]0[/"
               u"td][td][/td][/tr]"
               u"[tr][td][b][/b][/td][td][b]Итого за 1-й прием "
               u"пищи:[/b][/td][td][b]350[/b][/td][td][b]6,3[/b][/td][td][b]3[/b][/td][td][b]22[/b][/"
               u"td][td][b]133[/b][/td][td][b]1,8[/b][/td][td][b][/b][/td][/tr]"
               u"[tr][td]13:00[/td][td]Рис[/td][td]150[/td][td]4[/td][td]1[/td][td]36[/td][td]170[/td][td]3[/"
               u"td][td][/td][/tr]"
               u"[tr][td][b][/b][/td][td][b]Итого за 2-й прием "
               u"пищи:[/b][/td][td][b]150[/b][/td][td][b]4[/b][/td][td][b]1[/b][/td][td][b]36[/b][/"
               u"td][td][b]170[/b][/td][td][b]3[/b][/td][td][b][/b][/td][/tr]"
               u"[tr][td][/td][td][color=red][b]Баланс 13/12/75  |  Итого за день: "
               u"[/b][/color][/td][td][color=red][b]500[/b][/color][/td][td][color=red][b]10[/b][/color][/"
               u"td][td][color=red][b]4[/b][/color][/td][td][color=red][b]58[/b][/color][/"
               u"td][td][color=red][b]303[/b][/color][/td][td][color=red][b]4,8[/b][/color][/"
               u"td][td][color=red][b][/b][/color][/td][/tr]"
               u"[/table]Отчет составлен в программе [URL=https://mavo-kk.example/]Калькулятор калорий Маво [4.60][/URL]"_s;
        // With the time on every row, Кофе shows 08:10 instead of an empty cell; subtotals and
        // totals are unchanged.
        QTest::newRow("time on every row")
            << kDay << false << false << true
            << u"[b]12.12.2026[/b][table]"
               u"[tr][td][b]Время[/b][/td][td][b]Название[/b][/td][td][b]Грамм[/b][/td][td][b]Белки[/b][/"
               u"td][td][b]Жиры[/b][/td][td][b]Углеводы[/b][/td][td][b]Ккал[/b][/td][td][b]ГИ[/b][/"
               u"td][td][b]ХЕ[/b][/td][td][b]ГН[/b][/td][td][b]Комментарий[/b][/td][/tr]"
               u"[tr][td]08:00[/td][td]Овсянка[/td][td]200[/td][td]6[/td][td]3[/td][td]22[/td][td]130[/"
               u"td][td]55[/td][td]1,83[/td][td]12,1[/td][td]с мёдом[/td][/tr]"
               u"[tr][td]08:10[/td][td]Кофе[/td][td]150[/td][td]0,3[/td][td]0[/td][td]0[/td][td]3[/td][td][/"
               u"td][td]0[/td][td][/td][td][/td][/tr]"
               u"[tr][td][b][/b][/td][td][b]Итого за 1-й прием "
               u"пищи:[/b][/td][td][b]350[/b][/td][td][b]6,3[/b][/td][td][b]3[/b][/td][td][b]22[/b][/"
               u"td][td][b]133[/b][/td][td][b][/b][/td][td][b]1,8[/b][/td][td][b]12,1[/b][/td][td][b][/b][/"
               u"td][/tr]"
               u"[tr][td]13:00[/td][td]Рис[/td][td]150[/td][td]4[/td][td]1[/td][td]36[/td][td]170[/"
               u"td][td]70[/td][td]3[/td][td]25,2[/td][td][/td][/tr]"
               u"[tr][td][b][/b][/td][td][b]Итого за 2-й прием "
               u"пищи:[/b][/td][td][b]150[/b][/td][td][b]4[/b][/td][td][b]1[/b][/td][td][b]36[/b][/"
               u"td][td][b]170[/b][/td][td][b][/b][/td][td][b]3[/b][/td][td][b]25,2[/b][/td][td][b][/b][/"
               u"td][/tr]"
               u"[tr][td][/td][td][color=red][b]Баланс 13/12/75  |  Итого за день: "
               u"[/b][/color][/td][td][color=red][b]500[/b][/color][/td][td][color=red][b]10[/b][/color][/"
               u"td][td][color=red][b]4[/b][/color][/td][td][color=red][b]58[/b][/color][/"
               u"td][td][color=red][b]303[/b][/color][/td][td][color=red][b][/b][/color][/"
               u"td][td][color=red][b]4,8[/b][/color][/td][td][color=red][b]37,3[/b][/color][/"
               u"td][td][color=red][b][/b][/color][/td][/tr]"
               u"[/table]Отчет составлен в программе [URL=https://mavo-kk.example/]Калькулятор калорий Маво [4.60][/URL]"_s;
        // With no comment anywhere, the comment column disappears although noComments is off. One
        // product's balance is 17/19/63: 24, 27 and 88 kcal from 6 g protein, 3 g fat and 22 g
        // carbs, out of 139.
        QTest::newRow("no comment in the day")
            << kOneProduct << false << false << false
            << u"[b]12.12.2026[/b][table]"
               u"[tr][td][b]Время[/b][/td][td][b]Название[/b][/td][td][b]Грамм[/b][/td][td][b]Белки[/b][/"
               u"td][td][b]Жиры[/b][/td][td][b]Углеводы[/b][/td][td][b]Ккал[/b][/td][td][b]ГИ[/b][/"
               u"td][td][b]ХЕ[/b][/td][td][b]ГН[/b][/td][/tr]"
               u"[tr][td]08:00[/td][td]Овсянка[/td][td]200[/td][td]6[/td][td]3[/td][td]22[/td][td]130[/"
               u"td][td]55[/td][td]1,83[/td][td]12,1[/td][/tr]"
               u"[tr][td][b][/b][/td][td][b]Итого за 1-й прием "
               u"пищи:[/b][/td][td][b]200[/b][/td][td][b]6[/b][/td][td][b]3[/b][/td][td][b]22[/b][/"
               u"td][td][b]130[/b][/td][td][b][/b][/td][td][b]1,8[/b][/td][td][b]12,1[/b][/td][/tr]"
               u"[tr][td][/td][td][color=red][b]Баланс 17/19/63  |  Итого за день: "
               u"[/b][/color][/td][td][color=red][b]200[/b][/color][/td][td][color=red][b]6[/b][/color][/"
               u"td][td][color=red][b]3[/b][/color][/td][td][color=red][b]22[/b][/color][/"
               u"td][td][color=red][b]130[/b][/color][/td][td][color=red][b][/b][/color][/"
               u"td][td][color=red][b]1,8[/b][/color][/td][td][color=red][b]12,1[/b][/color][/td][/tr]"
               u"[/table]Отчет составлен в программе [URL=https://mavo-kk.example/]Калькулятор калорий Маво [4.60][/URL]"_s;
    }
    // The switches are set after the fixture is built and before day(true) reads them, so each
    // case's values reach the report.
    void forumTable()
    {
        QFETCH(QStringList, food);
        QFETCH(bool, noBreadUnits);
        QFETCH(bool, noGlycIndex);
        QFETCH(bool, eachTime);
        QFETCH(QString, expected);
        ReportFixture fx(food);
        fx.session.settings.noBreadUnits = noBreadUnits;
        fx.session.settings.noGlycIndex = noGlycIndex;
        fx.session.settings.showEachTime = eachTime;
        // day(true) orders the meals by time, so the 08:00 meal is numbered first and listed
        // first, with its products earliest first.
        QCOMPARE(kk::forumTable(fx.day(true)), expected);
    }

    // The HTML table keeps the diary's order and the header's caption; its comment column
    // follows the settings switch.
    void htmlTable_data()
    {
        // Only the comment switch varies; the HTML table is built from day(false).
        QTest::addColumn<bool>("noComments");
        QTest::addColumn<QString>("expected");
        // The table keeps the diary's latest-first order: the 13:00 meal comes first yet keeps its
        // number 2, and within the breakfast Кофе precedes Овсянка, with only the first shown row
        // carrying a time. The header keeps the diary's full name caption, unlike the forum table.
        QTest::newRow("comments on")
            << false
            << u"<table borer=\"1\">"
               u"<tr><td><b>Время</b></td><td><b>Название (выделять через Ctrl + "
               u"Лкм)</b></td><td><b>Грамм</b></td><td><b>Белки</b></td><td><b>Жиры</b></td><td><b>Углеводы</"
               u"b></td><td><b>Ккал</b></td><td><b>ГИ</b></td><td><b>ХЕ</b></td><td><b>ГН</b></"
               u"td><td><b>Комментарий</b></td></tr>"
               u"<tr><td>13:00</td><td>Рис</td><td>150</td><td>4</td><td>1</td><td>36</td><td>170</"
               u"td><td>70</td><td>3</td><td>25,2</td><td></td></tr>"
               u"<tr><td><b></b></td><td><b>Итого за 2-й прием "
               u"пищи:</b></td><td><b>150</b></td><td><b>4</b></td><td><b>1</b></td><td><b>36</b></"
               u"td><td><b>170</b></td><td><b></b></td><td><b>3</b></td><td><b>25,2</b></td><td><b></b></"
               u"td></tr>"
               u"<tr><td>08:10</td><td>Кофе</td><td>150</td><td>0,3</td><td>0</td><td>0</td><td>3</td><td></"
               u"td><td>0</td><td></td><td></td></tr>"
               u"<tr><td></td><td>Овсянка</td><td>200</td><td>6</td><td>3</td><td>22</td><td>130</td><td>55</"
               u"td><td>1,83</td><td>12,1</td><td>с мёдом</td></tr>"
               u"<tr><td><b></b></td><td><b>Итого за 1-й прием "
               u"пищи:</b></td><td><b>350</b></td><td><b>6,3</b></td><td><b>3</b></td><td><b>22</b></"
               u"td><td><b>133</b></td><td><b></b></td><td><b>1,8</b></td><td><b>12,1</b></td><td><b></b></"
               u"td></tr>"
               u"<tr><td></td><td><font color=\"red\"><b>Баланс 13/12/75  |  Итого за день: "
               u"</b></font></td><td><font color=\"red\"><b>500</b></font></td><td><font "
               u"color=\"red\"><b>10</b></font></td><td><font color=\"red\"><b>4</b></font></td><td><font "
               u"color=\"red\"><b>58</b></font></td><td><font color=\"red\"><b>303</b></font></td><td><font "
               u"color=\"red\"><b></b></font></td><td><font color=\"red\"><b>4,8</b></font></td><td><font "
               u"color=\"red\"><b>37,3</b></font></td><td><font color=\"red\"><b></b></font></td></tr>"
               u"</table>Отчет составлен в программе <a href=\"https://mavo-kk.example/\">Калькулятор калорий Mavo [4.60]</a>"_s;
        // With comments switched off, the column goes even though Овсянка has one.
        QTest::newRow("comments switched off")
            << true
            << u"<table borer=\"1\">"
               u"<tr><td><b>Время</b></td><td><b>Название (выделять через Ctrl + "
               u"Лкм)</b></td><td><b>Грамм</b></td><td><b>Белки</b></td><td><b>Жиры</b></td><td><b>Углеводы</"
               u"b></td><td><b>Ккал</b></td><td><b>ГИ</b></td><td><b>ХЕ</b></td><td><b>ГН</b></td></tr>"
               u"<tr><td>13:00</td><td>Рис</td><td>150</td><td>4</td><td>1</td><td>36</td><td>170</"
               u"td><td>70</td><td>3</td><td>25,2</td></tr>"
               u"<tr><td><b></b></td><td><b>Итого за 2-й прием "
               u"пищи:</b></td><td><b>150</b></td><td><b>4</b></td><td><b>1</b></td><td><b>36</b></"
               u"td><td><b>170</b></td><td><b></b></td><td><b>3</b></td><td><b>25,2</b></td></tr>"
               u"<tr><td>08:10</td><td>Кофе</td><td>150</td><td>0,3</td><td>0</td><td>0</td><td>3</td><td></"
               u"td><td>0</td><td></td></tr>"
               u"<tr><td></td><td>Овсянка</td><td>200</td><td>6</td><td>3</td><td>22</td><td>130</td><td>55</"
               u"td><td>1,83</td><td>12,1</td></tr>"
               u"<tr><td><b></b></td><td><b>Итого за 1-й прием "
               u"пищи:</b></td><td><b>350</b></td><td><b>6,3</b></td><td><b>3</b></td><td><b>22</b></"
               u"td><td><b>133</b></td><td><b></b></td><td><b>1,8</b></td><td><b>12,1</b></td></tr>"
               u"<tr><td></td><td><font color=\"red\"><b>Баланс 13/12/75  |  Итого за день: "
               u"</b></font></td><td><font color=\"red\"><b>500</b></font></td><td><font "
               u"color=\"red\"><b>10</b></font></td><td><font color=\"red\"><b>4</b></font></td><td><font "
               u"color=\"red\"><b>58</b></font></td><td><font color=\"red\"><b>303</b></font></td><td><font "
               u"color=\"red\"><b></b></font></td><td><font color=\"red\"><b>4,8</b></font></td><td><font "
               u"color=\"red\"><b>37,3</b></font></td></tr>"
               u"</table>Отчет составлен в программе <a href=\"https://mavo-kk.example/\">Калькулятор калорий Mavo [4.60]</a>"_s;
    }
    void htmlTable()
    {
        QFETCH(bool, noComments);
        QFETCH(QString, expected);
        // showEachTime stays off, so only the first shown product of each meal carries its time.
        ReportFixture fx;
        fx.session.settings.noComments = noComments;
        // The table receives the day in diary order, which gives the latest-first rows expected
        // above.
        QCOMPARE(kk::htmlTable(fx.day(false)), expected);
    }

    // "data/share.htm": the bars (capped at 100 %), the graded glycaemic cells, the water bar
    // only when water was drunk; the lines are joined with "\n" here.
    void reportPage_data()
    {
        // The food, the water drunk and the bread-unit switch vary per case.
        QTest::addColumn<QStringList>("food");
        QTest::addColumn<int>("water");
        QTest::addColumn<bool>("noBreadUnits");
        QTest::addColumn<QString>("expected");
        // Bars show the rounded amount over its norm, with the width in whole percent: 10,3 of 110
        // is 9 %, 4 of 70 is 6 %, 58 of 250 is 23 %, 303 of 2000 is 15 %, and water 500 of 2000 is
        // 25 %. The first meal's rows carry class "even" and the second's none. Subtotals drop
        // "Итого за", and the total row is shaded yellow.
        QTest::newRow("colours and water")
            << kDay << 500 << false
            << u"<div class=\"contentall\">\n"
               u"<div class=\"date-div\">12.12.2026</div><div class=\"progress\" "
               u"style=\"margin-left:0px\"><div class=\"progress-bar progress-bar-prot\" "
               u"role=\"progressbar\" aria-valuenow=\"10\" aria-valuemin=\"0\" aria-valuemax=\"110\" "
               u"style=\"width: 9%;\">Белки&nbsp;10/110</div></div><div class=\"progress\"><div "
               u"class=\"progress-bar progress-bar-fat\" role=\"progressbar\" aria-valuenow=\"4\" "
               u"aria-valuemin=\"0\" aria-valuemax=\"70\" style=\"width: "
               u"6%;\">Жиры&nbsp;4/70</div></div><div class=\"progress\"><div class=\"progress-bar "
               u"progress-bar-carb\" role=\"progressbar\" aria-valuenow=\"58\" aria-valuemin=\"0\" "
               u"aria-valuemax=\"250\" style=\"width: 23%;\">Углеводы&nbsp;58/250</div></div><div "
               u"class=\"progress\"><div class=\"progress-bar progress-bar-kkal\" role=\"progressbar\" "
               u"aria-valuenow=\"303\" aria-valuemin=\"0\" aria-valuemax=\"2000\" style=\"width: "
               u"15%;\">Калории&nbsp;303/2000</div></div><table class=\"simple-little-table\" "
               u"cellspacing=\"0\">"
               u"<tr "
               u"class=\"onerow\"><td><b>Время</b></td><td><b>Название</b></td><td><b>Грамм</b></"
               u"td><td><b>Белки</b></td><td><b>Жиры</b></td><td><b>Углеводы</b></td><td><b>Ккал</b></"
               u"td><td><b>ГИ</b></td><td><b>ХЕ</b></td><td><b>ГН</b></td><td><b>Комментарий</b></td></tr>"
               u"<tr "
               u"class=\"even\"><td>08:00</td><td>Овсянка</td><td>200</td><td>6</td><td>3</td><td>22</"
               u"td><td>130</td><td bgcolor=\"yellow\">55</td><td>1,83</td><td "
               u"bgcolor=\"yellow\">12,1</td><td>с мёдом</td></tr>"
               u"<tr "
               u"class=\"even\"><td></td><td>Кофе</td><td>150</td><td>0,3</td><td>0</td><td>0</td><td>3</"
               u"td><td></td><td>0</td><td></td><td></td></tr>"
               u"<tr class=\"even\"><td><b></b></td><td><b>1-й прием "
               u"пищи:</b></td><td><b>350</b></td><td><b>6,3</b></td><td><b>3</b></td><td><b>22</b></"
               u"td><td><b>133</b></td><td><b></b></td><td><b>1,8</b></td><td "
               u"bgcolor=\"yellow\"><b>12,1</b></td><td><b></b></td></tr>"
               u"<tr><td>13:00</td><td>Рис</td><td>150</td><td>4</td><td>1</td><td>36</td><td>170</td><td "
               u"bgcolor=\"#ff6666\">70</td><td>3</td><td bgcolor=\"#ff6666\">25,2</td><td></td></tr>"
               u"<tr><td><b></b></td><td><b>2-й прием "
               u"пищи:</b></td><td><b>150</b></td><td><b>4</b></td><td><b>1</b></td><td><b>36</b></"
               u"td><td><b>170</b></td><td><b></b></td><td><b>3</b></td><td "
               u"bgcolor=\"#ff6666\"><b>25,2</b></td><td><b></b></td></tr>"
               u"<tr><td bgcolor=\"yellow\"></td><td bgcolor=\"yellow\"><b>Баланс 13/12/75  |  Итого за "
               u"день: </b></td><td bgcolor=\"yellow\"><b>500</b></td><td "
               u"bgcolor=\"yellow\"><b>10</b></td><td bgcolor=\"yellow\"><b>4</b></td><td "
               u"bgcolor=\"yellow\"><b>58</b></td><td bgcolor=\"yellow\"><b>303</b></td><td "
               u"bgcolor=\"yellow\"><b></b></td><td bgcolor=\"yellow\"><b>4,8</b></td><td "
               u"bgcolor=\"yellow\"><b>37,3</b></td><td bgcolor=\"yellow\"><b></b></td></tr>"
               u"</table>\n"
               u"<div class=\"progress\" style=\"width: 100%; margin-left: 0px;\"><div class=\"progress-bar "
               u"progress-bar-water\" role=\"progressbar\" aria-valuenow=\"500\" aria-valuemin=\"0\" "
               u"aria-valuemax=\"2000\" style=\"width: 25%;\">Вода&nbsp;500/2000</div></div>\n"
               u"</div>"_s;
        // Without bread units, the ХЕ column leaves both the products and the totals. The index
        // cells keep their shading: 55 and 12,1 yellow, 70 and 25,2 "#ff6666".
        QTest::newRow("no bread units")
            << kDay << 500 << true
            << u"<div class=\"contentall\">\n"
               u"<div class=\"date-div\">12.12.2026</div><div class=\"progress\" "
               u"style=\"margin-left:0px\"><div class=\"progress-bar progress-bar-prot\" "
               u"role=\"progressbar\" aria-valuenow=\"10\" aria-valuemin=\"0\" aria-valuemax=\"110\" "
               u"style=\"width: 9%;\">Белки&nbsp;10/110</div></div><div class=\"progress\"><div "
               u"class=\"progress-bar progress-bar-fat\" role=\"progressbar\" aria-valuenow=\"4\" "
               u"aria-valuemin=\"0\" aria-valuemax=\"70\" style=\"width: "
               u"6%;\">Жиры&nbsp;4/70</div></div><div class=\"progress\"><div class=\"progress-bar "
               u"progress-bar-carb\" role=\"progressbar\" aria-valuenow=\"58\" aria-valuemin=\"0\" "
               u"aria-valuemax=\"250\" style=\"width: 23%;\">Углеводы&nbsp;58/250</div></div><div "
               u"class=\"progress\"><div class=\"progress-bar progress-bar-kkal\" role=\"progressbar\" "
               u"aria-valuenow=\"303\" aria-valuemin=\"0\" aria-valuemax=\"2000\" style=\"width: "
               u"15%;\">Калории&nbsp;303/2000</div></div><table class=\"simple-little-table\" "
               u"cellspacing=\"0\">"
               u"<tr "
               u"class=\"onerow\"><td><b>Время</b></td><td><b>Название</b></td><td><b>Грамм</b></"
               u"td><td><b>Белки</b></td><td><b>Жиры</b></td><td><b>Углеводы</b></td><td><b>Ккал</b></"
               u"td><td><b>ГИ</b></td><td><b>ГН</b></td><td><b>Комментарий</b></td></tr>"
               u"<tr "
               u"class=\"even\"><td>08:00</td><td>Овсянка</td><td>200</td><td>6</td><td>3</td><td>22</"
               u"td><td>130</td><td bgcolor=\"yellow\">55</td><td bgcolor=\"yellow\">12,1</td><td>с "
               u"мёдом</td></tr>"
               u"<tr "
               u"class=\"even\"><td></td><td>Кофе</td><td>150</td><td>0,3</td><td>0</td><td>0</td><td>3</"
               u"td><td></td><td></td><td></td></tr>"
               u"<tr class=\"even\"><td><b></b></td><td><b>1-й прием "
               u"пищи:</b></td><td><b>350</b></td><td><b>6,3</b></td><td><b>3</b></td><td><b>22</b></"
               u"td><td><b>133</b></td><td><b></b></td><td "
               u"bgcolor=\"yellow\"><b>12,1</b></td><td><b></b></td></tr>"
               u"<tr><td>13:00</td><td>Рис</td><td>150</td><td>4</td><td>1</td><td>36</td><td>170</td><td "
               u"bgcolor=\"#ff6666\">70</td><td bgcolor=\"#ff6666\">25,2</td><td></td></tr>"
               u"<tr><td><b></b></td><td><b>2-й прием "
               u"пищи:</b></td><td><b>150</b></td><td><b>4</b></td><td><b>1</b></td><td><b>36</b></"
               u"td><td><b>170</b></td><td><b></b></td><td "
               u"bgcolor=\"#ff6666\"><b>25,2</b></td><td><b></b></td></tr>"
               u"<tr><td bgcolor=\"yellow\"></td><td bgcolor=\"yellow\"><b>Баланс 13/12/75  |  Итого за "
               u"день: </b></td><td bgcolor=\"yellow\"><b>500</b></td><td "
               u"bgcolor=\"yellow\"><b>10</b></td><td bgcolor=\"yellow\"><b>4</b></td><td "
               u"bgcolor=\"yellow\"><b>58</b></td><td bgcolor=\"yellow\"><b>303</b></td><td "
               u"bgcolor=\"yellow\"><b></b></td><td bgcolor=\"yellow\"><b>37,3</b></td><td "
               u"bgcolor=\"yellow\"><b></b></td></tr>"
               u"</table>\n"
               u"<div class=\"progress\" style=\"width: 100%; margin-left: 0px;\"><div class=\"progress-bar "
               u"progress-bar-water\" role=\"progressbar\" aria-valuenow=\"500\" aria-valuemin=\"0\" "
               u"aria-valuemax=\"2000\" style=\"width: 25%;\">Вода&nbsp;500/2000</div></div>\n"
               u"</div>"_s;
        // With no water drunk, the water bar and its line are left out, so the page ends right
        // after the table. One product gives 6, 3, 22 and 130 against the norms, which is 5 %, 4
        // %, 9 % and 6 %.
        QTest::newRow("no water")
            << kOneProduct << 0 << false
            << u"<div class=\"contentall\">\n"
               u"<div class=\"date-div\">12.12.2026</div><div class=\"progress\" "
               u"style=\"margin-left:0px\"><div class=\"progress-bar progress-bar-prot\" "
               u"role=\"progressbar\" aria-valuenow=\"6\" aria-valuemin=\"0\" aria-valuemax=\"110\" "
               u"style=\"width: 5%;\">Белки&nbsp;6/110</div></div><div class=\"progress\"><div "
               u"class=\"progress-bar progress-bar-fat\" role=\"progressbar\" aria-valuenow=\"3\" "
               u"aria-valuemin=\"0\" aria-valuemax=\"70\" style=\"width: "
               u"4%;\">Жиры&nbsp;3/70</div></div><div class=\"progress\"><div class=\"progress-bar "
               u"progress-bar-carb\" role=\"progressbar\" aria-valuenow=\"22\" aria-valuemin=\"0\" "
               u"aria-valuemax=\"250\" style=\"width: 9%;\">Углеводы&nbsp;22/250</div></div><div "
               u"class=\"progress\"><div class=\"progress-bar progress-bar-kkal\" role=\"progressbar\" "
               u"aria-valuenow=\"130\" aria-valuemin=\"0\" aria-valuemax=\"2000\" style=\"width: "
               u"6%;\">Калории&nbsp;130/2000</div></div><table class=\"simple-little-table\" "
               u"cellspacing=\"0\">"
               u"<tr "
               u"class=\"onerow\"><td><b>Время</b></td><td><b>Название</b></td><td><b>Грамм</b></"
               u"td><td><b>Белки</b></td><td><b>Жиры</b></td><td><b>Углеводы</b></td><td><b>Ккал</b></"
               u"td><td><b>ГИ</b></td><td><b>ХЕ</b></td><td><b>ГН</b></td></tr>"
               u"<tr "
               u"class=\"even\"><td>08:00</td><td>Овсянка</td><td>200</td><td>6</td><td>3</td><td>22</"
               u"td><td>130</td><td bgcolor=\"yellow\">55</td><td>1,83</td><td "
               u"bgcolor=\"yellow\">12,1</td></tr>"
               u"<tr class=\"even\"><td><b></b></td><td><b>1-й прием "
               u"пищи:</b></td><td><b>200</b></td><td><b>6</b></td><td><b>3</b></td><td><b>22</b></"
               u"td><td><b>130</b></td><td><b></b></td><td><b>1,8</b></td><td "
               u"bgcolor=\"yellow\"><b>12,1</b></td></tr>"
               u"<tr><td bgcolor=\"yellow\"></td><td bgcolor=\"yellow\"><b>Баланс 17/19/63  |  Итого за "
               u"день: </b></td><td bgcolor=\"yellow\"><b>200</b></td><td "
               u"bgcolor=\"yellow\"><b>6</b></td><td bgcolor=\"yellow\"><b>3</b></td><td "
               u"bgcolor=\"yellow\"><b>22</b></td><td bgcolor=\"yellow\"><b>130</b></td><td "
               u"bgcolor=\"yellow\"><b></b></td><td bgcolor=\"yellow\"><b>1,8</b></td><td "
               u"bgcolor=\"yellow\"><b>12,1</b></td></tr>"
               u"</table>\n"
               u"</div>"_s;
        // 150 g of protein against 110 g is 136 %, so the bar is capped at 100 % while its text
        // still shows 150/110. The load 30 × 20 / 100 = 6 is shaded "lime", while index 30 stays
        // yellow. Bread units 1,67 appear as 1,6 in the subtotal and total. The balance 74/17/10
        // comes from 600, 135 and 80 kcal out of 815.
        QTest::newRow("protein above its norm")
            << kCurd << 0 << false
            << u"<div class=\"contentall\">\n"
               u"<div class=\"date-div\">12.12.2026</div><div class=\"progress\" "
               u"style=\"margin-left:0px\"><div class=\"progress-bar progress-bar-prot\" "
               u"role=\"progressbar\" aria-valuenow=\"150\" aria-valuemin=\"0\" aria-valuemax=\"110\" "
               u"style=\"width: 100%;\">Белки&nbsp;150/110</div></div><div class=\"progress\"><div "
               u"class=\"progress-bar progress-bar-fat\" role=\"progressbar\" aria-valuenow=\"15\" "
               u"aria-valuemin=\"0\" aria-valuemax=\"70\" style=\"width: "
               u"21%;\">Жиры&nbsp;15/70</div></div><div class=\"progress\"><div class=\"progress-bar "
               u"progress-bar-carb\" role=\"progressbar\" aria-valuenow=\"20\" aria-valuemin=\"0\" "
               u"aria-valuemax=\"250\" style=\"width: 8%;\">Углеводы&nbsp;20/250</div></div><div "
               u"class=\"progress\"><div class=\"progress-bar progress-bar-kkal\" role=\"progressbar\" "
               u"aria-valuenow=\"810\" aria-valuemin=\"0\" aria-valuemax=\"2000\" style=\"width: "
               u"40%;\">Калории&nbsp;810/2000</div></div><table class=\"simple-little-table\" "
               u"cellspacing=\"0\">"
               u"<tr "
               u"class=\"onerow\"><td><b>Время</b></td><td><b>Название</b></td><td><b>Грамм</b></"
               u"td><td><b>Белки</b></td><td><b>Жиры</b></td><td><b>Углеводы</b></td><td><b>Ккал</b></"
               u"td><td><b>ГИ</b></td><td><b>ХЕ</b></td><td><b>ГН</b></td></tr>"
               u"<tr "
               u"class=\"even\"><td>09:00</td><td>Творог</td><td>750</td><td>150</td><td>15</td><td>20</"
               u"td><td>810</td><td bgcolor=\"yellow\">30</td><td>1,67</td><td bgcolor=\"lime\">6</td></tr>"
               u"<tr class=\"even\"><td><b></b></td><td><b>1-й прием "
               u"пищи:</b></td><td><b>750</b></td><td><b>150</b></td><td><b>15</b></td><td><b>20</b></"
               u"td><td><b>810</b></td><td><b></b></td><td><b>1,6</b></td><td "
               u"bgcolor=\"lime\"><b>6</b></td></tr>"
               u"<tr><td bgcolor=\"yellow\"></td><td bgcolor=\"yellow\"><b>Баланс 74/17/10  |  Итого за "
               u"день: </b></td><td bgcolor=\"yellow\"><b>750</b></td><td "
               u"bgcolor=\"yellow\"><b>150</b></td><td bgcolor=\"yellow\"><b>15</b></td><td "
               u"bgcolor=\"yellow\"><b>20</b></td><td bgcolor=\"yellow\"><b>810</b></td><td "
               u"bgcolor=\"yellow\"><b></b></td><td bgcolor=\"yellow\"><b>1,6</b></td><td "
               u"bgcolor=\"yellow\"><b>6</b></td></tr>"
               u"</table>\n"
               u"</div>"_s;
    }
    // The page's lines are joined with "\n" only for comparison; the written share file ends its
    // lines with CRLF, as shareFiles checks.
    void reportPage()
    {
        QFETCH(QStringList, food);
        QFETCH(int, water);
        QFETCH(bool, noBreadUnits);
        QFETCH(QString, expected);
        // The water amount is passed to the fixture, since the day file is written when the
        // fixture is built.
        ReportFixture fx(food, water);
        fx.session.settings.noBreadUnits = noBreadUnits;
        // day(true) gives earliest-first order, so the 08:00 meal opens the page's table.
        QCOMPARE(reportPageLines(fx.day(true)).join(u"\n"_s), expected);
    }

    // The reports read a time-ordered copy: the open day keeps its order, its file and its
    // state, and nothing is announced.
    void reportsLeaveTheDayAsItWas()
    {
        ReportFixture fx;
        // The diary as it stands before any report is built, for comparison afterwards.
        const TextGrid before = fx.ws.dayDiary().entries();
        // The open day's file bytes before the reports, compared at the end.
        const QByteArray file = fx.data.bytes(fx.session.profile + u"/12.12.2026.txt"_s);
        // The forum table starts with the 08:00 product, although the diary lists the 13:00 meal
        // first.
        QVERIFY(kk::forumTable(fx.day(true)).contains(u"[td]08:00[/td][td]Овсянка"_s));
        QVERIFY(!reportPageLines(fx.day(true)).isEmpty());
        QCOMPARE(fx.ws.dayDiary().entries(), before);
        // Row 1 of the diary is still Рис, so the latest-first order survived building the
        // time-ordered reports.
        QCOMPARE(before.at(1, DiaryCol::Name), u"Рис"_s);
        QCOMPARE(fx.data.bytes(fx.session.profile + u"/12.12.2026.txt"_s), file);
        // No edit was announced, and the sort setting was not switched on to reach the time order.
        QCOMPARE(fx.edited->count(), 0);
        QVERIFY(!fx.session.settings.sortEarlyFirst);
    }

    // The footers name the machine store's "siteaddress".
    void footerFollowsTheSiteSetting()
    {
        ReportFixture fx;
        // The value set in the machine store replaces the default address in both footers: in the
        // forum table's [URL] tag and in the HTML table's link.
        fx.store.setValue(u"siteaddress"_s, u"https://kk.example.org"_s);
        QVERIFY(kk::forumTable(fx.day(true))
                    .endsWith(u"[URL=https://kk.example.org]Калькулятор калорий Маво [4.60][/URL]"_s));
        QVERIFY(kk::htmlTable(fx.day(false))
                    .endsWith(u"<a href=\"https://kk.example.org\">Калькулятор калорий Mavo [4.60]</a>"_s));
    }

    // "Выложить рацион": the page without a byte-order mark and the ration beside it; an
    // empty diary writes nothing.
    void shareFiles()
    {
        ReportFixture fx;
        ShareFiles files;
        // Encoding 1 gives the ration file beside the page a UTF-8 byte-order mark; files.page
        // receives the page's path under the data folder.
        QVERIFY(writeShareFiles(fx.day(true), fx.session.dataFolder, 1, &files).ok);
        QCOMPARE(files.page, fx.session.dataFolder + u"data/share.htm"_s);
        const QByteArray page = fx.data.bytes(u"data/share.htm"_s);
        // The page starts directly with its first line, with no byte-order mark, and its lines end
        // in CRLF.
        QVERIFY(page.startsWith("<div class=\"contentall\">\r\n<div class=\"date-div\">12.12.2026</div>"));
        QVERIFY(page.endsWith("</div>\r\n"));
        // share.csv begins with the byte-order mark and the header's first caption.
        QVERIFY(fx.data.bytes(u"data/share.csv"_s).startsWith("\xEF\xBB\xBFВремя;"));

        // An empty diary is refused with a message, and no page is written.
        ReportFixture empty(QStringList{});
        const OpResult r = writeShareFiles(empty.day(true), empty.session.dataFolder, 1, &files);
        QCOMPARE(r.message, u"Список продуктов пуст!"_s);
        // The earlier successful call wrote into another fixture's folder, so this check sees only
        // what the refused call did.
        QVERIFY(!QFile::exists(empty.session.dataFolder + u"data/share.htm"_s));
    }
};

KK_TEST(TestMealReports)
#include "tst_mealreports.moc"
