// The Statistics tab in the whole program: the recorded days after the log-in, deleting a
// day, editing a day's comment, going to a day, and what the scan gives the diary.
#include "core/files.h"
#include "core/gridwidths.h"
#include "core/profilesettings.h"
#include "foods/poiskgrid.h"
#include "mainfixture.h"
#include "session/workspace.h"
#include "support/dayfiles.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/burner/BurnerPage.h"
#include "ui/common/TForm19.h"
#include "ui/meals/DiaryGrid.h"
#include "ui/meals/EntryPanel.h"
#include "ui/meals/MealsPage.h"
#include "ui/meals/SearchPanel.h"
#include "ui/stats/StatsPage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

DaySpec spec(const QString& comment, const QString& kcal, const QString& weight, const QStringList& foods,
             const QStringList& activities = {})
{
    DaySpec d;
    d.comment = comment;
    d.kcal = kcal;
    d.weight = weight;
    d.foods = foods;
    d.activities = activities;
    return d;
}

// "Оля" with four recorded days up to today (12.12.2026), logged in, on the Statistics tab.
struct StatsFixture : MainFixture {
    StatsPage* page = nullptr;

    // `skins`: the skins shipped with the program, for the main window's list.
    explicit StatsFixture(const QStringList& skins = {})
    {
        for (const QString& skin : skins) {
            QFile qss(fixturePath(u"../../data/skins/"_s + skin + u".qss"_s));
            if (qss.open(QIODevice::ReadOnly))
                dir.put(u"prog/skins/"_s + skin + u".qss"_s, qss.readAll());
        }
        const QString folder = dir.path(u"Оля"_s);
        putDay(folder, QDate(2026, 12, 9),
               spec(u"Бегала"_s, u"1700"_s, u"81"_s,
                    {u"Кефир;250;7;8;10;130;;;;09:00;;;;;;;;"_s,
                     u"Гречка отварная с маслом;120;5,4;4,2;25,8;163;;;;13:00;;;;;;100049;;"_s},
                    {u"Бег трусцой;30;280;;201"_s}));
        putDay(folder, QDate(2026, 12, 10),
               spec(u"Первый"_s, u"1800"_s, u"80"_s, {u"Гречка;150;18;4;90;470;;;;08:00;;;;;;;;"_s}));
        putDay(folder, QDate(2026, 12, 11),
               spec(u"Второй"_s, u"2100"_s, QString(),
                    {u"Гречка;200;24;6;120;630;;;;08:00;;;;;;;;"_s, u"Сыр;30;7;9;0;110;;;;13:00;;;;;;;;"_s}));
        putDay(folder, QDate(2026, 12, 12),
               spec(QString(), u"500"_s, u"79,5"_s, {u"Яблоко;150;1;0;15;70;;;;10:00;;;;;;;;"_s}));
        compose();
        form().show();
        login(u"Оля"_s);
        page = form().statsPage();
        form().sPageControl1->setCurrentIndex(2);
        QApplication::setActiveWindow(&form());
        waitForRebuild();
    }

    void waitForRebuild()
    {
        QTRY_VERIFY(page->isVisible());
        QTRY_VERIFY(!page->isRebuilding());
    }
    QString path(const QString& date) const { return dir.path(u"Оля/"_s + date + u".txt"_s); }
    // Date | weight | kcal | comment of every grid row the user sees.
    QStringList rows() const
    {
        QStringList out;
        QAbstractItemModel* m = page->StringGrid2->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c : {0, 1, 8, 14})
                cells.append(m->index(r, c).data().toString());
            out.append(cells.join(u" | "_s));
        }
        return out;
    }
    int modelRowOf(const QString& date) const
    {
        QAbstractItemModel* m = page->StringGrid2->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == date)
                return r;
        return -1;
    }
    QPoint cellCentre(int row, int col) const
    {
        return page->StringGrid2->visualRect(page->StringGrid2->model()->index(row, col)).center();
    }
    void clickCell(const QString& date, int col, Qt::MouseButton button = Qt::LeftButton)
    {
        const int row = modelRowOf(date);
        QVERIFY(row >= 0);
        QTest::mouseClick(page->StringGrid2->viewport(), button, {}, cellCentre(row, col));
    }
};

} // namespace

class TestStatsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabListsTheRecordedDays();
    void periodAndDateFieldsRebuild();
    void deleteClickAsksAndDeletes_data();
    void deleteClickAsksAndDeletes();
    void deletedOpenDayIsNotWrittenBack();
    void commentClickRewritesTheDayFile();
    void doubleClickGoesToTheDay();
    void scanFeedsTheDiaryAndTheSearch();
    void selectedDayFillsTheOpenDay();
    void statusLineFromTheLogIn();
    void legendClicksSwitchTheCurves();
    void curveChoicesKeptInTheProfile();
    void columnWidthsKeptInTheProfile();
    void largerFontWidensTheColumns();
    void mainInformationKeepsTheIconNarrow();
    void commentStaysReadableAtTheDefaultSize();
    void dateFieldsShowTheWholeDate_data();
    void dateFieldsShowTheWholeDate();
    void chartsFollowTheSkin();
};

void TestStatsPage::tabListsTheRecordedDays()
{
    StatsFixture f;
    QCOMPARE(f.rows(), (QStringList{u"12.12.2026 | 79,5 | 500 | "_s, u"11.12.2026 |  | 2100 | Второй"_s,
                                    u"10.12.2026 | 80 | 1800 | Первый"_s,
                                    u"09.12.2026 | 81 | 1700 | Бегала"_s, u"В среднем: | 80,1 | 1525 | "_s}));
    QVERIFY(f.form().Label44->text().contains(u"Всего дней: 4 | Изменение веса: -1,5кг (за 4 дн.)"_s));
    // The averages row carries no delete mark and ignores clicks.
    f.clickCell(u"В среднем:"_s, 13);
    QVERIFY(f.prompts.calls.isEmpty());
    QVERIFY(!f.page->p1->isEnabled());

    // Only the main information: the per-kg, deficit and comment columns go.
    QTest::mouseClick(f.page->statShowOnlyMainInfo, Qt::LeftButton);
    for (int c : {3, 5, 7, 9, 14})
        QVERIFY(f.page->StringGrid2->isColumnHidden(c));
    QTest::mouseClick(f.page->statShowOnlyMainInfo, Qt::LeftButton);
    QVERIFY(f.page->StringGrid2->columnWidth(9) >= 60);
    QVERIFY(!f.page->StringGrid2->isColumnHidden(14));

    // The weight and nutrient chart comes in front while its box is checked.
    QVERIFY(f.page->Chart2->isVisible());
    QTest::mouseClick(f.page->sCheckBox5, Qt::LeftButton);
    QVERIFY(f.page->Chart4->isVisible());
    QVERIFY(!f.page->Chart2->isVisible());
}

void TestStatsPage::periodAndDateFieldsRebuild()
{
    StatsFixture f;
    QComboBox* period = f.page->sComboBox3;
    period->setFocus();
    period->lineEdit()->selectAll();
    QTest::keyClicks(period->lineEdit(), u"3x"_s); // letters are refused
    QCOMPARE(period->currentText(), u"3"_s);
    f.waitForRebuild();
    QCOMPARE(f.rows().size(), 4);
    QVERIFY(f.form().Label44->text().contains(u"Всего дней: 4 | Изменение веса: -0,5кг (за 3 дн.)"_s));

    // The longest period it takes is shown whole.
    period->lineEdit()->selectAll();
    QTest::keyClicks(period->lineEdit(), u"123456"_s);
    QCOMPARE(period->currentText(), u"12345"_s);
    QVERIFY(period->lineEdit()->width() >= period->fontMetrics().horizontalAdvance(u"12345"_s) + 8);
    f.waitForRebuild();

    // No days at all is no period: the list stays and the profile keeps the last one.
    period->lineEdit()->selectAll();
    QTest::keyClicks(period->lineEdit(), u"7"_s);
    f.waitForRebuild();
    period->lineEdit()->selectAll();
    QTest::keyClicks(period->lineEdit(), u"0"_s);
    f.waitForRebuild();
    QCOMPARE(f.rows().size(), 5);
    QVERIFY(f.ws().saveProfile(SaveReason::Explicit));
    QCOMPARE(TryToLoadFile(f.dir.path(u"Оля/settings.ini"_s)).value(35), u"7"_s);

    period->lineEdit()->selectAll();
    QTest::keyClicks(period->lineEdit(), u"30"_s);
    f.waitForRebuild();
    QTest::keyClicks(f.page->sDateEdit6, u"10.12.2026"_s);
    QTest::keyClicks(f.page->sDateEdit7, u"11.12.2026"_s);
    f.waitForRebuild();
    QCOMPARE(f.rows().first(), u"11.12.2026 |  | 2100 | Второй"_s);
    QCOMPARE(f.rows().size(), 3);
    f.page->sDateEdit7->clear();
    f.waitForRebuild();
    QCOMPARE(f.rows().size(), 4);
}

void TestStatsPage::deleteClickAsksAndDeletes_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestStatsPage::deleteClickAsksAndDeletes()
{
    QFETCH(bool, answer);
    StatsFixture f;
    f.prompts.answers = {answer};
    f.clickCell(u"10.12.2026"_s, 13);
    QCOMPARE(f.prompts.texts(u"confirm"_s), QStringList{u"Удалить без возврата данные за 10.12.2026?"_s});
    f.waitForRebuild();
    QCOMPARE(QFile::exists(f.path(u"10.12.2026"_s)), !answer);
    QCOMPARE(f.modelRowOf(u"10.12.2026"_s) >= 0, !answer);
    QCOMPARE(f.rows().size(), answer ? 4 : 5);
}

// Deleting the day the diary shows empties the diary: the next save does not bring the
// deleted entries back.
void TestStatsPage::deletedOpenDayIsNotWrittenBack()
{
    StatsFixture f;
    f.prompts.answers = {true};
    f.clickCell(u"12.12.2026"_s, 13);
    f.waitForRebuild();
    QCOMPARE(f.modelRowOf(u"12.12.2026"_s), -1);
    QVERIFY(f.ws().saveProfile(SaveReason::Explicit));
    QVERIFY(!TryToLoadFile(f.path(u"12.12.2026"_s)).join(u"\n"_s).contains(u"Яблоко"_s));
    f.form().sPageControl1->setCurrentIndex(1);
    QAbstractItemModel* diary = f.form().mealsPage()->sg->model();
    for (int r = 0; r < diary->rowCount(); ++r)
        for (int c = 0; c < diary->columnCount(); ++c)
            QVERIFY(!diary->index(r, c).data().toString().contains(u"Яблоко"_s));
}

void TestStatsPage::commentClickRewritesTheDayFile()
{
    StatsFixture f;
    TForm19* f19 = f.page->form19();
    f.clickCell(u"11.12.2026"_s, 14);
    QTRY_VERIFY(f19->isVisible());
    QCOMPARE(f19->sEdit1->text(), u"Второй"_s);
    f19->sEdit1->selectAll();
    typeText(f19->sEdit1, u"Гости; торт"_s);
    QTest::mouseClick(f19->sBitBtn2, Qt::LeftButton);
    const QStringList lines = TryToLoadFile(f.path(u"11.12.2026"_s));
    QCOMPARE(lines.value(0), u"Гости, торт"_s);
    QCOMPARE(lines.value(1), u"Гречка;200;24;6;120;630;;;;08:00;;;;;;;;"_s);
    QVERIFY(f.rows().contains(u"11.12.2026 |  | 2100 | Гости, торт"_s));

    // Today's comment: the open day follows at once and keeps it when saved again.
    f.clickCell(u"12.12.2026"_s, 14);
    QTRY_VERIFY(f19->isVisible());
    typeText(f19->sEdit1, u"Сегодня"_s);
    QTest::mouseClick(f19->sBitBtn2, Qt::LeftButton);
    QCOMPARE(f.ws().dayDiary().day().comment, u"Сегодня"_s);
    QVERIFY(f.ws().saveProfile(SaveReason::Explicit));
    QCOMPARE(TryToLoadFile(f.path(u"12.12.2026"_s)).value(0), u"Сегодня"_s);
}

void TestStatsPage::doubleClickGoesToTheDay()
{
    StatsFixture f;
    const int row = f.modelRowOf(u"10.12.2026"_s);
    QTest::mouseDClick(f.page->StringGrid2->viewport(), Qt::LeftButton, {}, f.cellCentre(row, 0));
    QCOMPARE(f.form().sPageControl1->currentIndex(), 1);
    QCOMPARE(f.form().mealsPage()->sDateEdit1->date(), QDate(2026, 12, 10));
    QCOMPARE(f.ws().dayDiary().day().comment, u"Первый"_s);
}

void TestStatsPage::scanFeedsTheDiaryAndTheSearch()
{
    StatsFixture f;
    // The log-in scan already named the recently eaten products and activities.
    const QStringList used = f.ws().products().used.names();
    for (const QString& name : {u"яблоко"_s, u"гречка"_s, u"сыр"_s, u"кефир"_s})
        QVERIFY2(used.contains(name), qPrintable(name));
    QCOMPARE(f.ws().products().used.lastWeight(u"Гречка"_s), u"200"_s);
    QCOMPARE(f.ws().burner().bases().used, QStringList{u"Бег трусцой"_s});

    // The search lists a recently eaten product first and marks it as used; with the box
    // empty it lists the recently eaten products of the base.
    f.form().sPageControl1->setCurrentIndex(1);
    MealsPage* meals = f.form().mealsPage();
    QLineEdit* edit2 = meals->entry->Edit2;
    edit2->setFocus();
    typeText(edit2, u"гречка отварная"_s);
    QCOMPARE(meals->pc2->results().at(1, PoiskCol::Name), u"Гречка отварная с маслом"_s);
    QCOMPARE(meals->pc2->results().at(1, PoiskCol::Mark), kPoiskMarkUsed);
    QVERIFY(meals->pc2->results().rowCount() > 2); // other buckwheat dishes below it
    edit2->clear();
    const TextGrid& listed = meals->pc2->results();
    QStringList names;
    for (int r = 1; r < listed.rowCount(); ++r)
        names.append(listed.at(r, PoiskCol::Name));
    QVERIFY2(names.contains(u"Гречка отварная с маслом"_s), qPrintable(names.join(u", "_s)));
    for (const QString& name : names)
        QVERIFY2(f.ws().products().used.contains(name), qPrintable(name));

    // The Burner's chooser offers the activity used before first.
    f.form().sPageControl1->setCurrentIndex(4);
    BurnerPage* burner = f.form().burnerPage();
    burner->sEdit1->setFocus();
    typeText(burner->sEdit1, u"бег"_s);
    QVERIFY(burner->sListBox2->isVisible());
    QCOMPARE(burner->sListBox2->item(0)->text(), u"Бег трусцой"_s);
    QTest::keyClick(burner->sEdit1, Qt::Key_Escape);
    f.form().sPageControl1->setCurrentIndex(1);

    // "Копировать последний заполненный день" copies the newest day before today.
    QAction* n11 = f.form().mealsPage()->sg->N11;
    QVERIFY(n11->isEnabled());
    QCOMPARE(n11->text(), u"Заполнить рационом из (11.12.2026)"_s);
    f.prompts.answers = {true};
    n11->trigger();
    QCOMPARE(f.prompts.texts(u"confirm"_s).value(0),
             u"Приемы пищи этого дня будут полностью заменены. Вы уверены?"_s);
    const QStringList today = TryToLoadFile(f.path(u"12.12.2026"_s));
    const QStringList foods = today.mid(1, 2);
    QVERIFY(foods.contains(u"Гречка;200;24;6;120;630;;0;;08:00;;;;;;;;"_s));
    QVERIFY(foods.contains(u"Сыр;30;7;9;0;110;;0;;13:00;;;;;;;;"_s));
    QVERIFY(!today.join(u"\n"_s).contains(u"Яблоко"_s));
}

void TestStatsPage::selectedDayFillsTheOpenDay()
{
    StatsFixture f;
    f.clickCell(u"09.12.2026"_s, 0, Qt::RightButton);
    QVERIFY(f.page->p1->isEnabled());
    QVERIFY(f.page->N51->isEnabled());
    f.prompts.answers = {true};
    f.page->p1->trigger();
    const QStringList today = TryToLoadFile(f.path(u"12.12.2026"_s));
    QVERIFY(today.value(1).startsWith(u"Кефир;250;"_s) || today.value(2).startsWith(u"Кефир;250;"_s));
    QVERIFY(!today.join(u"\n"_s).contains(u"Яблоко"_s));
    f.page->N51->trigger();
    QCOMPARE(f.form().sPageControl1->currentIndex(), 1);
    QCOMPARE(f.ws().dayDiary().day().date, QDate(2026, 12, 9));
    // A press outside the days disables both items again.
    f.form().sPageControl1->setCurrentIndex(2);
    f.waitForRebuild();
    f.clickCell(u"В среднем:"_s, 0, Qt::RightButton);
    QVERIFY(!f.page->p1->isEnabled());
}

// The day count and the weight change are in the status line from the log-in on, whatever
// tab the profile opens on, and belong to the profile that is open.
void TestStatsPage::statusLineFromTheLogIn()
{
    MainFixture f;
    putDay(f.dir.path(u"Оля"_s), QDate(2026, 12, 10), spec(QString(), u"1800"_s, u"80"_s, {}));
    putDay(f.dir.path(u"Оля"_s), QDate(2026, 12, 11), spec(QString(), u"1700"_s, u"82"_s, {}));
    putDay(f.dir.path(u"Петя"_s), QDate(2026, 12, 11), spec(QString(), u"1700"_s, QString(), {}));
    f.compose();
    f.form().show();
    f.login(u"Оля"_s);
    QVERIFY(f.form().sPageControl1->currentIndex() != 1);
    QVERIFY(!f.form().statsPage()->isVisible());
    QCOMPARE(f.form().Label44->text(), u"Всего дней: 2 | Изменение веса: +2 кг (за 2 дн.)"_s);

    // The tabs the user visits keep showing it.
    f.form().sPageControl1->setCurrentIndex(4);
    QTest::qWait(1100); // one tick of the status timer
    QCOMPARE(f.form().Label44->text(), u"Всего дней: 2 | Изменение веса: +2 кг (за 2 дн.)"_s);

    f.form().findChild<QAction*>(u"D2"_s)->trigger();
    f.login(u"Петя"_s);
    QVERIFY(f.form().isVisible());
    QCOMPARE(f.form().Label44->text(), u"Всего дней: 1 | Изменение веса: 0кг (за 1 дн.)"_s);
}

namespace {

// Clicks the legend entry of the chart that reads `label`.
void clickLegend(QChartView* view, const QString& label)
{
    QTest::qWait(50); // the legend lays its labels out when the events run
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || text->toPlainText() != label || !text->isVisible())
            continue;
        const QPoint at = view->mapFromScene(text->sceneBoundingRect().center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        return;
    }
    QFAIL(qPrintable(u"no legend entry "_s + label));
}

QValueAxis* axisAt(QChartView* view, Qt::Alignment side)
{
    for (QAbstractAxis* axis : view->chart()->axes(Qt::Vertical))
        if (axis->alignment() == side)
            return static_cast<QValueAxis*>(axis);
    return nullptr;
}

QLineSeries* line(QChartView* view, const QString& name)
{
    for (QAbstractSeries* s : view->chart()->series())
        if (s->name() == name)
            return static_cast<QLineSeries*>(s);
    return nullptr;
}

} // namespace

// The legend switches the curves: the weight shares the left axis once the calories are
// off, and the norm lines come and go with their nutrients.
void TestStatsPage::legendClicksSwitchTheCurves()
{
    StatsFixture f;
    QChartView* chart = f.page->Chart2;
    QValueAxis* left = axisAt(chart, Qt::AlignLeft);
    QVERIFY(left);
    QVERIFY(left->max() >= 2100); // the calories
    QVERIFY(!line(chart, u"Норма белков"_s)->isVisible());

    clickLegend(chart, u"☑ Калории"_s);
    QVERIFY(!line(chart, u"Калории"_s)->isVisible());
    QVERIFY(!line(chart, u"Лимит калорий"_s)->isVisible());
    QVERIFY2(left->min() >= 70 && left->max() <= 90, qPrintable(QString::number(left->max())));

    clickLegend(chart, u"☐ Белки"_s);
    QVERIFY(line(chart, u"Белки"_s)->isVisible());
    QVERIFY(line(chart, u"Норма белков"_s)->isVisible());
    clickLegend(chart, u"☑ Белки"_s);
    QVERIFY(!line(chart, u"Норма белков"_s)->isVisible());

    clickLegend(chart, u"☐ Калории"_s);
    QVERIFY(left->max() >= 2100);
    QVERIFY(line(chart, u"Лимит калорий"_s)->isVisible());
}

namespace {

// The chart's curves the user sees, by name.
QStringList shownCurves(QChartView* view)
{
    QStringList out;
    for (QAbstractSeries* s : view->chart()->series())
        if (s->isVisible())
            out.append(s->name());
    return out;
}

QString settingsLine(MainFixture& f, const QString& profile, int n)
{
    return TryToLoadFile(f.dir.path(profile + u"/settings.ini"_s)).value(n);
}

// Drags the right border of a column's header `by` pixels.
void dragColumn(QTableView* grid, int column, int by)
{
    QHeaderView* header = grid->horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) - 1;
    const QPoint at(x, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseMove(header->viewport(), at + QPoint(by / 2, 0));
    QTest::mouseMove(header->viewport(), at + QPoint(by, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, at + QPoint(by, 0));
}

} // namespace

// The curves chosen in the legend come back at the next log-in; a new profile stores the
// curves it shows.
void TestStatsPage::curveChoicesKeptInTheProfile()
{
    StatsFixture f;
    QChartView* chart = f.page->Chart2;
    QCOMPARE(shownCurves(chart), (QStringList{u"Вес"_s, u"Калории"_s, u"Лимит калорий"_s}));
    QVERIFY(f.ws().saveProfile(SaveReason::Explicit));
    QCOMPARE(TryToLoadFile(f.dir.path(u"Оля/settings.ini"_s)).mid(59, 3),
             (QStringList{u"1"_s, u"1"_s, u"0"_s}));

    clickLegend(chart, u"☑ Вес"_s);
    clickLegend(chart, u"☐ Сжигатель"_s);
    f.form().findChild<QAction*>(u"D2"_s)->trigger(); // another profile: this one is saved
    QCOMPARE(TryToLoadFile(f.dir.path(u"Оля/settings.ini"_s)).mid(59, 3),
             (QStringList{u"0"_s, u"1"_s, u"1"_s}));
    f.login(u"Оля"_s);
    f.form().sPageControl1->setCurrentIndex(2);
    f.waitForRebuild();
    QCOMPARE(shownCurves(chart), (QStringList{u"Калории"_s, u"Сжигатель"_s, u"Лимит калорий"_s}));
    QVERIFY(!line(chart, u"Вес"_s)->isVisible());
}

// The statistics grid's widths (settings line 33) and the activity grid's ("ColWidths2.ini"
// line 2) are the profile's from the log-in on, and a dragged column is kept at the save.
void TestStatsPage::columnWidthsKeptInTheProfile()
{
    MainFixture f;
    const QString folder = f.dir.path(u"Оля"_s);
    putDay(folder, QDate(2026, 12, 11),
           spec(u"день"_s, u"1700"_s, u"80"_s, {}, {u"Бег трусцой;30;280;;201"_s}));
    ProfileSettings s;
    s.statColumnWidths = statDefaultWidths().mid(0, ProfileSettings::kStatColumns);
    s.statColumnWidths[0] = 200;
    ColumnWidths w;
    w.activities = {420, 53, 54, 186};
    QVERIFY(savesettings(folder, s, w).ok);
    f.compose();
    f.form().show();
    f.login(u"Оля"_s);

    f.form().sPageControl1->setCurrentIndex(2);
    QTableView* stats = f.form().statsPage()->StringGrid2;
    QTRY_VERIFY(stats->isVisible());
    QVERIFY2(stats->columnWidth(0) >= 200, qPrintable(QString::number(stats->columnWidth(0))));
    const int kcal = stats->columnWidth(8);
    dragColumn(stats, 8, 40);
    QVERIFY(stats->columnWidth(8) > kcal + 30);

    f.form().sPageControl1->setCurrentIndex(4);
    QTableView* activities = f.form().burnerPage()->StringGrid3;
    QTRY_VERIFY(activities->isVisible());
    QVERIFY2(activities->columnWidth(0) >= 420, qPrintable(QString::number(activities->columnWidth(0))));
    dragColumn(activities, 1, 40);

    QVERIFY(f.ws().saveProfile(SaveReason::Explicit));
    const QStringList statLine = settingsLine(f, u"Оля"_s, 33).split(u';');
    QCOMPARE(statLine.value(0), u"200"_s);
    QVERIFY2(statLine.value(8).toInt() > 52 + 20, qPrintable(statLine.join(u';')));
    const QStringList activityLine = TryToLoadFile(f.dir.path(u"Оля/ColWidths2.ini"_s)).value(2).split(u';');
    QCOMPARE(activityLine.value(0), u"420"_s);
    QVERIFY2(activityLine.value(1).toInt() > 53 + 20, qPrintable(activityLine.join(u';')));
}

// "Размер шрифта +": the columns of the statistics, activity and search grids widen with the text,
// and the profile keeps the widths at the usual font.
void TestStatsPage::largerFontWidensTheColumns()
{
    StatsFixture f;
    QAction* larger = f.form().findChild<QAction*>(u"N26"_s);
    for (int i = 0; i < 10; ++i)
        larger->trigger();
    QTableView* grid = f.page->StringGrid2;
    const QFontMetrics fm(grid->font());
    QVERIFY2(grid->columnWidth(0) >= fm.horizontalAdvance(u"12.12.2026"_s) + 6,
             qPrintable(QString::number(grid->columnWidth(0))));
    QVERIFY(grid->columnWidth(8) >= fm.horizontalAdvance(u"ккал"_s) + 6);
    QVERIFY(grid->columnWidth(10) >= fm.horizontalAdvance(u"Сжигатель"_s) + 6);

    f.form().sPageControl1->setCurrentIndex(4);
    QTableView* activities = f.form().burnerPage()->StringGrid3;
    QTRY_VERIFY(activities->isVisible());
    QVERIFY(activities->columnWidth(2) >= QFontMetrics(activities->font()).horizontalAdvance(u"10000"_s) + 6);
    // The search results of the Meals page too.
    QTableView* poisk = f.form().mealsPage()->pc2->poisk;
    QVERIFY(poisk->columnWidth(int(PoiskCol::Kcal)) >=
            QFontMetrics(poisk->font()).horizontalAdvance(u"1000,5"_s) + 6);

    QVERIFY(f.ws().saveProfile(SaveReason::Explicit));
    QVERIFY(settingsLine(f, u"Оля"_s, 33).startsWith(u"77;43;65;"_s));
    QVERIFY(TryToLoadFile(f.dir.path(u"Оля/ColWidths2.ini"_s)).value(2).startsWith(u"374;53;54;"_s));
    QVERIFY(TryToLoadFile(f.dir.path(u"Оля/ColWidths2.ini"_s)).value(0).startsWith(u"268;47;50;47;51;"_s));
}

// "Только основная информация": the delete icons keep their narrow column and the dates
// take the room of the hidden comment.
void TestStatsPage::mainInformationKeepsTheIconNarrow()
{
    StatsFixture f;
    QTableView* grid = f.page->StringGrid2;
    const int icon = grid->columnWidth(13);
    const int date = grid->columnWidth(0);
    QTest::mouseClick(f.page->statShowOnlyMainInfo, Qt::LeftButton);
    QCOMPARE(grid->columnWidth(13), icon);
    QVERIFY(grid->columnWidth(0) > date);
    // The visible columns fill the grid.
    QCOMPARE(grid->horizontalHeader()->length(), grid->viewport()->width());

    QTest::mouseClick(f.page->statShowOnlyMainInfo, Qt::LeftButton);
    QCOMPARE(grid->columnWidth(0), date);
    QCOMPARE(grid->columnWidth(13), icon);
    QVERIFY(grid->columnWidth(14) > icon);
}

// At the default window size the other columns leave the comment little room: it keeps a
// readable width and the grid scrolls sideways; a wider window gives it the spare room again.
void TestStatsPage::commentStaysReadableAtTheDefaultSize()
{
    StatsFixture f;
    QTableView* grid = f.page->StringGrid2;
    f.form().resize(1140, 760);
    QTRY_VERIFY(grid->columnWidth(14) >= 140);
    QTRY_VERIFY(grid->horizontalScrollBar()->maximum() > 0);

    f.form().resize(1800, 760);
    QTRY_VERIFY(grid->columnWidth(14) > 200);
    QTRY_COMPARE(grid->horizontalHeader()->length(), grid->viewport()->width());
}

void TestStatsPage::dateFieldsShowTheWholeDate_data()
{
    QTest::addColumn<int>("largerFont");
    QTest::newRow("usual font") << 0;
    QTest::newRow("font 6 points larger") << 6;
}

// "С" and "по" show a typed date from its first digit beside the clear button.
void TestStatsPage::dateFieldsShowTheWholeDate()
{
    QFETCH(int, largerFont);
    StatsFixture f;
    for (int i = 0; i < largerFont; ++i)
        f.form().findChild<QAction*>(u"N26"_s)->trigger();
    for (QLineEdit* field : {f.page->sDateEdit6, f.page->sDateEdit7}) {
        field->setFocus();
        typeText(field, u"01.01.2020"_s);
        QVERIFY(field->isClearButtonEnabled());
        field->grab(); // lays the text out as it is drawn
        const int end = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        field->home(false);
        field->grab();
        const int start = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        QVERIFY2(end - start >= field->fontMetrics().horizontalAdvance(u"01.01.2020"_s),
                 qPrintable(QString::number(end - start)));
    }
}

// The dark skin darkens the charts and lightens their texts; the curves keep their colours.
void TestStatsPage::chartsFollowTheSkin()
{
    StatsFixture f({u"Светлая"_s, u"Тёмная"_s});
    const auto check = [&f](bool dark) {
        for (QChartView* view : {f.page->Chart2, f.page->Chart3, f.page->Chart4}) {
            QChart* chart = view->chart();
            const int back = chart->backgroundBrush().color().lightness();
            const int text = chart->legend()->labelColor().lightness();
            QVERIFY2(dark ? back < 100 && text > 150 : back > 200 && text < 100,
                     qPrintable(view->objectName()));
            for (QAbstractAxis* axis : chart->axes())
                QCOMPARE(axis->labelsColor(), chart->legend()->labelColor());
        }
        QCOMPARE(line(f.page->Chart2, u"Вес"_s)->color(), QColor(255, 0, 0));
        QCOMPARE(line(f.page->Chart2, u"Калории"_s)->color(), QColor(0, 0, 255));
    };
    f.form().sComboBox2->setCurrentText(u"Тёмная"_s);
    QCOMPARE(f.form().sComboBox2->currentText(), u"Тёмная"_s);
    QApplication::processEvents();
    check(true);
    f.form().sComboBox2->setCurrentText(u"Светлая"_s);
    QApplication::processEvents();
    check(false);
}

KK_TEST(TestStatsPage)
#include "tst_statspage.moc"
