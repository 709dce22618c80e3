// The workout statistics page as a user drives it: the page is shown over two workout files,
// an exercise is clicked, the history, totals and chart follow; workouts are deleted through
// their delete icon and the question; the list of the exercise's days, the double click that
// opens a workout, printing and the PDF.
#include "core/files.h"
#include "core/text.h"
#include "modeltesters.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"
#include "ui/training/WorkoutStatsPage.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Serves as the login day and as the date of the newest workout, so that workout is the first row
// of each newest-first list.
const QDate kToday(2026, 12, 12); // the fake clock's day

// Builds one exercise row of eleven ';'-separated fields: "1", the name, six set cells, two empty
// fields and the technique. Missing sets come out empty because QStringList::value returns an
// empty string past the end, and sets beyond the sixth are dropped. For example,
// exerciseLine("Жим", {"40x10"}) gives "1;Жим;40x10;;;;;;;;".
QString exerciseLine(const QString& name, const QStringList& sets, const QString& technique = {})
{
    QStringList f{u"1"_s, name};
    for (int i = 0; i < 6; ++i)
        f.append(sets.value(i));
    f << QString() << QString() << technique;
    return f.join(u';');
}

// "Оля" logged in with two workouts of "Присед" (5 and 12 December) and a run on the 8th.
struct PageFixture : WorkspaceFixture {
    // Created without a parent in the constructor and deleted by the fixture's destructor.
    WorkoutStatsPage* page = nullptr;

    // The files are written before the login and before the page is built, so the page's first
    // showing reads all three workouts.
    PageFixture() : WorkspaceFixture(false)
    {
        addProfile(u"Оля"_s);
        putWorkout(QDate(2026, 12, 5),
                   {u"Ноги;10:00;11:00;8;;"_s, exerciseLine(u"Присед"_s, {u"80x10"_s, u"80x8"_s, u"12"_s}),
                    exerciseLine(u"Жим"_s, {u"40x10"_s})});
        putWorkout(QDate(2026, 12, 8), {u"Кардио;;;7;;"_s, exerciseLine(u"Бег"_s, {u"20 мин"_s})});
        putWorkout(kToday, {u"Ноги 2;10:00;11:00;8;;"_s,
                            exerciseLine(u"Присед"_s, {u"100x5"_s, u"100x5"_s, u"3 мин"_s}, u"Негативы"_s)});
        // Logs in on kToday, so the day the workspace opens matches the newest file.
        ws.login(u"Оля"_s, QString(), kToday);
        page = new WorkoutStatsPage(ws);
        // The model testers attached here are taken off again in the destructor before the page
        // goes.
        testModelsUnder(page);
        // A wide window keeps the history's technique column 8 and the list's delete column 6
        // inside the viewport, so the centres of their cells can be clicked.
        page->resize(1300, 700);
        page->show();
        // A page that is not exposed in time only produces a warning; the test goes on.
        if (!QTest::qWaitForWindowExposed(page))
            qWarning("the page was not shown");
    }
    ~PageFixture()
    {
        // The testers go first: a list's model announces its reset while the list is destroyed.
        for (QAbstractItemView* view : page->findChildren<QAbstractItemView*>())
            qDeleteAll(view->model()->findChildren<QAbstractItemModelTester*>());
        // This runs in the derived destructor body, so the page is gone before the
        // WorkspaceFixture base, whose ws the page was built on, is destroyed.
        delete page;
    }

    // Uses the same relative name that putWorkout writes to, so a test can check whether a written
    // workout file still exists.
    QString path(const QDate& date) const
    {
        return dir.path(u"Оля/training2/"_s + formatDate(date) + u".txt"_s);
    }
    void putWorkout(const QDate& date, const QStringList& lines)
    {
        dir.put(u"Оля/training2/"_s + formatDate(date) + u".txt"_s, encodeLines(lines));
    }
    // Flattens a table's display text into one '|'-joined string per row. An empty cell shows up
    // as two bars in a row, and a trailing empty cell as a final bar.
    static QStringList rows(QTableView* view)
    {
        QStringList out;
        QAbstractItemModel* m = view->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                cells.append(m->index(r, c).data().toString());
            out.append(cells.join(u'|'));
        }
        return out;
    }
    // Gives the items in the list's own order, so tests can compare the order and not just
    // membership.
    QStringList exercises() const
    {
        QStringList out;
        for (int i = 0; i < page->sListBox4->count(); ++i)
            out.append(page->sListBox4->item(i)->text());
        return out;
    }
    // Clicks the centre of the first exact match in the list. If no item matches, QVERIFY fails
    // the test and returns from this helper without clicking.
    void clickExercise(const QString& name)
    {
        const QList<QListWidgetItem*> items = page->sListBox4->findItems(name, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        const QRect r = page->sListBox4->visualItemRect(items.first());
        QTest::mouseClick(page->sListBox4->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Returns viewport coordinates, which is what QTest::mouseClick on view->viewport() expects.
    QPoint cellCentre(QTableView* view, int r, int c) const
    {
        return view->visualRect(view->model()->index(r, c)).center();
    }
    // The order sEdit37 to sEdit42 is the order of the labels listed in
    // clickingAnExerciseShowsItsHistory.
    QStringList totals() const
    {
        return {page->sEdit37->text(), page->sEdit38->text(), page->sEdit39->text(),
                page->sEdit40->text(), page->sEdit41->text(), page->sEdit42->text()};
    }
    // Returns the number of points in the chart series at the given index. Index 0 is repetitions,
    // 1 is maximum weight and 2 is minutes.
    int points(int series) const { return static_cast<int>(page->chartSeries().at(series)->count()); }
};

} // namespace

class TestWorkoutStatsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheWorkoutsWhenShown();
    void clickingAnExerciseShowsItsHistory();
    void exerciseChosenWhileHiddenIsShown();
    void filteredListShowsTheExercisesDays();
    void deleteIconDeletesAfterTheQuestion_data();
    void deleteIconDeletesAfterTheQuestion();
    void doubleClickOpensTheWorkout();
    void legendHidesASeries();
    void hoverShowsThePointsValue();
    void printAndPdf();
    void everyFieldIsNamed();
};

void TestWorkoutStatsPage::showsTheWorkoutsWhenShown()
{
    PageFixture f;
    // Row for 5 December: four sets (80x10, 80x8, 12, 40x10); repetitions 10+8+12+10=40; weight
    // times repetitions 800+640+400=1840; no minutes. Row for 12 December: three sets, 5+5=10
    // repetitions, 500+500=1000, and 3 from "3 мин".
    QCOMPARE(PageFixture::rows(f.page->stat),
             QStringList({u"12.12.2026|Ноги 2|3|10|1000|3|"_s, u"08.12.2026|Кардио|1|0|0|20|"_s,
                          u"05.12.2026|Ноги|4|40|1840|0|"_s}));
    // Each exercise appears once, in the order of the workouts from newest to oldest.
    QCOMPARE(f.exercises(), QStringList({u"Присед"_s, u"Бег"_s, u"Жим"_s}));
    // No exercise is chosen yet, so the totals stay empty.
    QCOMPARE(f.page->sEdit38->text(), QString());
    // A workout written while the page was hidden is there when it is shown again.
    f.page->hide();
    f.putWorkout(QDate(2026, 12, 10), {u"Спина;;;8;;"_s, exerciseLine(u"Тяга"_s, {u"15"_s})});
    f.page->show();
    // The 10 December file written while the page was hidden falls between the 12th and the 8th,
    // so it becomes row 1.
    QCOMPARE(f.page->stat->model()->rowCount(), 4);
    QCOMPARE(f.page->stat->model()->index(1, 0).data().toString(), u"10.12.2026"_s);
    QVERIFY(f.exercises().contains(u"Тяга"_s));
}

void TestWorkoutStatsPage::clickingAnExerciseShowsItsHistory()
{
    PageFixture f;
    // Присед is the only exercise present in two workouts, so one click fills the history, the
    // totals and a chart with more than one point.
    f.clickExercise(u"Присед"_s);

    // The history runs newest first. Each row holds the date, the six set cells, an empty column
    // and the technique.
    QCOMPARE(
        PageFixture::rows(f.page->trentable),
        QStringList({u"12.12.2026|100x5|100x5|3 мин|||||Негативы"_s, u"05.12.2026|80x10|80x8|12|||||"_s}));
    // The technique cell is painted in its colour.
    QCOMPARE(f.page->trentable->model()->index(0, 8).data(Qt::BackgroundRole).value<QColor>(),
             QColor(0xD7, 0xD7, 0xFF));
    // An empty technique cell gives no background at all, not a default colour.
    QVERIFY(!f.page->trentable->model()->index(1, 8).data(Qt::BackgroundRole).isValid());
    // М. вес, Повторений, Время, Подходов, Тренировок, М. повторений.
    QCOMPARE(f.totals(), QStringList({u"100"_s, u"40"_s, u"3"_s, u"6"_s, u"2"_s, u"10"_s}));
    QCOMPARE(f.page->Chart1->chart()->title(), u"Выбранное упражнение Присед"_s);
    QCOMPARE(f.points(0), 2); // Повторений
    QCOMPARE(f.points(1), 2); // Макс. вес
    QCOMPARE(f.points(2), 1); // Минут: only the workout with minutes
    // Points go oldest to newest along x, so the 12 December workout's 100 is at x=1.
    QCOMPARE(f.page->chartSeries().at(1)->at(1), QPointF(1, 100)); // the newest on the right

    // Another exercise replaces all of it.
    f.clickExercise(u"Бег"_s);
    // The single "20 мин" set counts as one set of 20 minutes with no weight or repetitions.
    QCOMPARE(PageFixture::rows(f.page->trentable), QStringList{u"08.12.2026|20 мин|||||||"_s});
    QCOMPARE(f.totals(), QStringList({u"0"_s, u"0"_s, u"20"_s, u"1"_s, u"1"_s, u"0"_s}));
    QCOMPARE(f.points(0), 1);
    QCOMPARE(f.points(2), 1);
}

void TestWorkoutStatsPage::exerciseChosenWhileHiddenIsShown()
{
    PageFixture f;
    f.page->hide();
    // The diary asks for an exercise of a workout written after the page was last shown.
    f.putWorkout(QDate(2026, 12, 10), {u"Спина;;;8;;"_s, exerciseLine(u"Тяга"_s, {u"50x12"_s})});
    // The exercise is chosen before the page is shown again, so the new workout's exercise has to
    // be read in for the choice to stick.
    f.page->chooseExercise(u"Тяга"_s);
    f.page->show();
    QCOMPARE(f.page->sListBox4->currentItem()->text(), u"Тяга"_s);
    QCOMPARE(PageFixture::rows(f.page->trentable), QStringList{u"10.12.2026|50x12|||||||"_s});
    QCOMPARE(f.page->sEdit37->text(), u"50"_s);
}

void TestWorkoutStatsPage::filteredListShowsTheExercisesDays()
{
    PageFixture f;
    f.clickExercise(u"Жим"_s);
    QCOMPARE(f.page->workoutLists->currentWidget(), f.page->stat);
    // The click lands 8 pixels in from the left edge, where the check box's indicator is drawn.
    QTest::mouseClick(f.page->sCheckBox3, Qt::LeftButton, {}, QPoint(8, f.page->sCheckBox3->height() / 2));
    QVERIFY(f.page->sCheckBox3->isChecked());
    QCOMPARE(f.page->workoutLists->currentWidget(), f.page->filtr);
    // Жим only appears on 5 December, so the filtered list holds that single workout.
    QCOMPARE(PageFixture::rows(f.page->filtr), QStringList{u"05.12.2026|Ноги|4|40|1840|0|"_s});
    f.clickExercise(u"Присед"_s);
    // Changing the exercise while filtered refilters the list, giving the two Присед days.
    QCOMPARE(f.page->filtr->model()->rowCount(), 2);
    QTest::mouseClick(f.page->sCheckBox3, Qt::LeftButton, {}, QPoint(8, f.page->sCheckBox3->height() / 2));
    QCOMPARE(f.page->workoutLists->currentWidget(), f.page->stat);
}

// The rows cover confirming and cancelling from the full list, and confirming from the exercise's
// filtered list.
void TestWorkoutStatsPage::deleteIconDeletesAfterTheQuestion_data()
{
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<bool>("answer");
    QTest::newRow("OK") << false << true;
    QTest::newRow("Cancel") << false << false;
    QTest::newRow("from the exercise's days") << true << true;
}

void TestWorkoutStatsPage::deleteIconDeletesAfterTheQuestion()
{
    QFETCH(bool, filtered);
    QFETCH(bool, answer);
    PageFixture f;
    f.clickExercise(u"Присед"_s);
    if (filtered)
        QTest::mouseClick(f.page->sCheckBox3, Qt::LeftButton, {},
                          QPoint(8, f.page->sCheckBox3->height() / 2));
    // Both lists share the column layout, with the delete icon in column 6.
    QTableView* list = filtered ? f.page->filtr : f.page->stat;
    // 05.12 is the last row of either list.
    const int row = list->model()->rowCount() - 1;
    // Queues the answer the confirm prompt will return for the one question this click asks.
    f.prompts.answers = {answer};

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, f.cellCentre(list, row, 6));

    QCOMPARE(f.prompts.texts(u"confirm"_s), QStringList{u"Удалить тренировку за 05.12.2026 ?"_s});
    QCOMPARE(QFile::exists(f.path(QDate(2026, 12, 5))), !answer);
    QVERIFY(QFile::exists(f.path(kToday)));
    // The full list drops from three rows to two only when the deletion was confirmed.
    QCOMPARE(f.page->stat->model()->rowCount(), answer ? 2 : 3);
    // The deleted workout's exercise and history rows are gone with it.
    QCOMPARE(f.exercises().contains(u"Жим"_s), !answer);
    // The Присед history loses its 5 December row, and the workouts total in sEdit41 falls from 2
    // to 1.
    QCOMPARE(f.page->trentable->model()->rowCount(), answer ? 1 : 2);
    QCOMPARE(f.page->sEdit41->text(), answer ? u"1"_s : u"2"_s);
    QVERIFY(f.prompts.texts(u"error"_s).isEmpty());
}

void TestWorkoutStatsPage::doubleClickOpensTheWorkout()
{
    PageFixture f;
    QSignalSpy open(f.page, &WorkoutStatsPage::openWorkoutDate);
    // Row 1 of the newest-first list is the 8 December run.
    const QPoint at = f.cellCentre(f.page->stat, 1, 1);
    // A double click arrives as a click followed by the double click.
    QTest::mouseClick(f.page->stat->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(f.page->stat->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(open.count(), 1);
    QCOMPARE(open.first().first().toDate(), QDate(2026, 12, 8));
    // A double click in the exercise's history opens that row's workout.
    f.clickExercise(u"Присед"_s);
    // Row 1 of the Присед history is 5 December, a different date from the one opened above.
    const QPoint inHistory = f.cellCentre(f.page->trentable, 1, 1);
    QTest::mouseClick(f.page->trentable->viewport(), Qt::LeftButton, {}, inHistory);
    QTest::mouseDClick(f.page->trentable->viewport(), Qt::LeftButton, {}, inHistory);
    QCOMPARE(open.count(), 2);
    QCOMPARE(open.last().first().toDate(), QDate(2026, 12, 5));
    // Opening a workout asks no question and shows no message.
    QVERIFY(f.prompts.calls.isEmpty());
}

void TestWorkoutStatsPage::legendHidesASeries()
{
    PageFixture f;
    f.clickExercise(u"Присед"_s);
    // Tab 1 of the history tabs holds the chart.
    f.page->historyTabs->setCurrentIndex(1);
    QLineSeries* weight = f.page->chartSeries().at(1);
    QLegendMarker* marker = f.page->Chart1->chart()->legend()->markers(weight).first();
    QCOMPARE(marker->label(), u"☑ Макс. вес"_s);
    // The label's leading box switches between checked and unchecked as the series is hidden and
    // shown again.
    Q_EMIT marker->clicked(); // the legend entry is not a widget a test can click
    QVERIFY(!weight->isVisible());
    QCOMPARE(marker->label(), u"☐ Макс. вес"_s);
    // A hidden series keeps its legend marker, so it can be clicked back.
    QVERIFY(marker->isVisible());
    Q_EMIT marker->clicked();
    QVERIFY(weight->isVisible());
}

void TestWorkoutStatsPage::hoverShowsThePointsValue()
{
    PageFixture f;
    f.clickExercise(u"Присед"_s);
    f.page->historyTabs->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(f.page));
    QCoreApplication::processEvents();
    QLineSeries* weight = f.page->chartSeries().at(1);
    QChart* chart = f.page->Chart1->chart();
    // Maps the weight series' point (1, 100) from chart values to scene coordinates and then into
    // the chart view, so the mouse lands on that point.
    const QPoint at =
        f.page->Chart1->mapFromScene(chart->mapToScene(chart->mapToPosition(weight->at(1), weight)));
    QTest::mouseMove(f.page->Chart1->viewport(), at);
    QTRY_VERIFY(QToolTip::isVisible());
    // The tooltip shows the point's value and the workout's day and month.
    QCOMPARE(QToolTip::text(), u"100 (12.12)"_s);
}

void TestWorkoutStatsPage::printAndPdf()
{
    PageFixture f;
    // Nothing to print before an exercise is chosen.
    QTest::mouseClick(f.page->printButton, Qt::LeftButton);
    QVERIFY(f.printer.previewed.isEmpty());
    // Printing with no exercise chosen shows one message instead of a preview.
    QCOMPARE(f.prompts.texts(u"message"_s).size(), 1);

    f.clickExercise(u"Присед"_s);
    QTest::mouseClick(f.page->printButton, Qt::LeftButton);
    QCOMPARE(f.printer.previewed.size(), 1);
    const PrintTable& t = f.printer.previewed.first();
    QCOMPARE(t.title, u"Выбранное упражнение: Присед"_s);
    QCOMPARE(t.header.first(), u"Дата"_s);
    // The print table has the nine columns of the history view, with "Дата" first.
    QCOMPARE(t.header.size(), 9);
    QCOMPARE(t.rows.size(), 2);
    QCOMPARE(t.rows.first().join(u'|'), u"12.12.2026|100x5|100x5|3 мин|||||Негативы"_s);

    const QString pdf = f.dir.path(u"присед.pdf"_s);
    // Queues the file name the save dialog will return for the next click.
    f.prompts.dialogResults = {pdf};
    QTest::mouseClick(f.page->pdfButton, Qt::LeftButton);
    QCOMPARE(f.printer.pdfs, QStringList{pdf});
    QCOMPARE(f.printer.saved.first().rows, t.rows);
    QVERIFY(f.prompts.texts(u"error"_s).isEmpty());

    // Cancelled dialog: nothing written; a failed write is reported.
    QTest::mouseClick(f.page->pdfButton, Qt::LeftButton);
    QCOMPARE(f.printer.pdfs.size(), 1);
    f.printer.pdfWritable = false;
    f.prompts.dialogResults = {pdf};
    QTest::mouseClick(f.page->pdfButton, Qt::LeftButton);
    // The error names the file that could not be written.
    QCOMPARE(f.prompts.texts(u"error"_s).size(), 1);
    QVERIFY(f.prompts.texts(u"error"_s).first().contains(u"присед.pdf"_s));
}

void TestWorkoutStatsPage::everyFieldIsNamed()
{
    PageFixture f;
    for (QWidget* w : f.page->findChildren<QWidget*>()) {
        // Only line edits, item views and chart views are checked. Every other widget is skipped.
        if (!(qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
              qobject_cast<QChartView*>(w)))
            continue;
        // Item views without an object name are left out of the check. Line edits and chart views
        // are checked whatever their name.
        if (qobject_cast<QAbstractItemView*>(w) && !w->objectName().isEmpty())
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QChartView*>(w))
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
    QVERIFY(f.page->sEdit37->isReadOnly());
    QCOMPARE(f.page->sEdit37->toolTip(), u"Максимальный вес в упражнении"_s);
}

KK_TEST(TestWorkoutStatsPage)
#include "tst_workoutstatspage.moc"
