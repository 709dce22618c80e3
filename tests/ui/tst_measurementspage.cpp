// The Measurements tab as a user drives it in the whole program: type a measurement and save
// it, answer the replace question, pick rows, delete and sort them, rename the columns.
#include "core/files.h"
#include "mainfixture.h"
#include "session/workspace.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/measurements/MeasureChart.h"
#include "ui/measurements/MeasurementsPage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds one line in the layout the grid and zamer.ini share: the date, then exactly 16 value
// fields, with missing ones left empty. For example, row("12.12.2026", {"80"}) gives
// "12.12.2026;80;" followed by 15 more empty fields, so there are 17 fields in all.
QString row(const QString& date, const QStringList& values = {})
{
    QStringList fields{date};
    for (int i = 0; i < 16; ++i)
        fields.append(values.value(i));
    return fields.join(u';');
}

// "Оля" logged in on 12.12.2026 with the Measurements tab open.
struct MeasureFixture : MainFixture {
    MeasurementsPage* page = nullptr;

    // The zamer.ini file for Оля is written only when lines are given, so a default fixture starts
    // with no measurements file. The window is made active so that the simulated clicks and the
    // focus changes reach it; if it does not become active, the fixture only warns.
    explicit MeasureFixture(const QStringList& zamer = {})
    {
        if (!zamer.isEmpty())
            dir.put(u"Оля/zamer.ini"_s, encodeLines(zamer));
        compose();
        form().show();
        login(u"Оля"_s);
        openPage(6);
        page = form().measurementsPage();
        QApplication::setActiveWindow(&form());
        if (!QTest::qWaitForWindowActive(&form()))
            qWarning("the main window did not become active");
        // Clearing the calls here means that later prompts.texts() checks see only the questions
        // the test itself causes.
        prompts.calls.clear(); // the new profile's question
    }

    // Reads the lines back from disk, so a comparison proves what was saved, not just what the
    // grid shows.
    QStringList file() const { return TryToLoadFile(dir.path(u"Оля/zamer.ini"_s)); }
    // The grid's rows as the user reads them: the cells of columns 0 to 16.
    QStringList gridRows() const
    {
        QStringList out;
        // Reads from the model rather than the view, so columns hidden in the view still appear as
        // their cells.
        QAbstractItemModel* m = page->StringGrid6->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 17; ++c)
                cells.append(m->index(r, c).data().toString());
            out.append(cells.join(u';'));
        }
        return out;
    }
    // For a cell that is scrolled out of view, this point falls outside the viewport; that is why
    // the delete step calls scrollTo before clicking column 17.
    QPoint cellCentre(int r, int c) const
    {
        return page->StringGrid6->visualRect(page->StringGrid6->model()->index(r, c)).center();
    }
    void clickCell(int r, int c)
    {
        QTest::mouseClick(page->StringGrid6->viewport(), Qt::LeftButton, {}, cellCentre(r, c));
    }
    // Takes a 1-based value column and uses valueFields[column - 1]; grid column 0 holds the date,
    // so value column n matches grid column n.
    void typeValue(int column, const QString& text) { retype(page->valueFields.at(column - 1), text); }
    void retypeCaption(int column, const QString& text)
    {
        // Types into the caption combo's own line edit. Select-all plus Backspace empties it
        // first, so an empty text leaves the caption blank.
        QLineEdit* edit = page->captionBoxes.at(column - 1)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeText(edit, text);
    }
};

} // namespace

// Each test builds a fresh MeasureFixture, so no file, prompt answer or setting carries over from
// one test to the next.
class TestMeasurementsPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows are the answer to the replace question and the single line expected in both the
    // grid and the file afterwards. OK keeps the second save (79,5 in column 1, with column 3
    // emptied); Cancel keeps the first row (80 and 95).
    void savingTwiceForOneDateAsks_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("kept");
        QTest::newRow("OK replaces") << true << row(u"12.12.2026"_s, {u"79,5"_s});
        QTest::newRow("Cancel keeps") << false << row(u"12.12.2026"_s, {u"80"_s, QString(), u"95"_s});
    }
    void savingTwiceForOneDateAsks()
    {
        QFETCH(bool, replace);
        QFETCH(QString, kept);
        MeasureFixture f;
        f.typeValue(1, u"80"_s);
        f.typeValue(2, u"0"_s); // a field left at 0 saves an empty cell
        f.typeValue(3, u"95"_s);
        QTest::mouseClick(f.page->sBitBtn50, Qt::LeftButton);
        QCOMPARE(f.file(), QStringList{row(u"12.12.2026"_s, {u"80"_s, QString(), u"95"_s})});
        // The second field, typed as 0, reads empty after the save.
        QCOMPARE(f.page->valueFields.at(1)->text(), QString());

        // The answer is queued before the click, so the confirm asked during the second save for
        // the same date receives it.
        f.prompts.answers = {replace};
        f.typeValue(1, u"79,5"_s);
        // Emptying column 3 is why the replacing row holds only 79,5.
        f.typeValue(3, QString());
        QTest::mouseClick(f.page->sBitBtn50, Qt::LeftButton);
        QCOMPARE(f.prompts.texts(u"confirm"_s),
                 QStringList{u"Замер за 12.12.2026 уже добавлен, заменить?"_s});
        QCOMPARE(f.gridRows(), QStringList{kept});
        QCOMPARE(f.file(), QStringList{kept});
    }

    // sCheckBox4 decides where a new date's row goes: checked puts it first, unchecked puts it
    // last. The file follows the grid order.
    void newDatesGoTopOrBottom_data()
    {
        QTest::addColumn<bool>("clickTop");
        QTest::addColumn<QStringList>("rows");
        const QString old = row(u"01.12.2026"_s, {u"82"_s});
        const QString fresh = row(u"12.12.2026"_s, {u"80"_s});
        QTest::newRow("at the top") << true << QStringList{fresh, old};
        QTest::newRow("at the bottom") << false << QStringList{old, fresh};
    }
    void newDatesGoTopOrBottom()
    {
        QFETCH(bool, clickTop);
        QFETCH(QStringList, rows);
        MeasureFixture f({row(u"01.12.2026"_s, {u"82"_s})});
        // A click toggles the box, so it is clicked only when its state differs from the wanted
        // one.
        if (f.page->sCheckBox4->isChecked() != clickTop)
            QTest::mouseClick(f.page->sCheckBox4, Qt::LeftButton);
        f.typeValue(1, u"80"_s);
        QTest::mouseClick(f.page->sBitBtn50, Qt::LeftButton);
        QCOMPARE(f.gridRows(), rows);
        QCOMPARE(f.file(), rows);
        // The chart starts with the newest measurement either way.
        QTest::mouseClick(f.page->sPageControl4->tabBar(), Qt::LeftButton, {},
                          f.page->sPageControl4->tabBar()->tabRect(1).center());
        // Tab 1 of sPageControl4 holds the chart. Series 0 carries value column 1: two points, one
        // for 12.12 (80) and one for 01.12 (82).
        QLineSeries* first = f.page->chart->series().at(0);
        QCOMPARE(first->count(), 2);
        QCOMPARE(first->at(0).y(), 80.0);
    }

    void rowsArePickedDeletedAndSorted()
    {
        MeasureFixture f({row(u"01.12.2026"_s, {u"82"_s, u"101"_s}), row(u"05.11.2026"_s, {u"84"_s}),
                          row(u"20.11.2026"_s, {u"83"_s})});
        // Clicking a cell loads that row's values into the value fields, but the date edit keeps
        // the fixture's day.
        f.clickCell(0, 3);
        QCOMPARE(f.page->valueFields.at(0)->text(), u"82"_s);
        QCOMPARE(f.page->valueFields.at(1)->text(), u"101"_s);
        QCOMPARE(f.page->sDateEdit2->date(), QDate(2026, 12, 12)); // the date stays

        // A click on the date column header sorts by actual date, not by text: 05.11, 20.11,
        // 01.12. Text order would put 01.12 first. The file is rewritten in the new order.
        QTest::mouseClick(f.page->StringGrid6->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(f.page->StringGrid6->columnViewportPosition(0) + 5, 5));
        const QStringList sorted{row(u"05.11.2026"_s, {u"84"_s}), row(u"20.11.2026"_s, {u"83"_s}),
                                 row(u"01.12.2026"_s, {u"82"_s, u"101"_s})};
        QCOMPARE(f.file(), sorted);
        QCOMPARE(f.gridRows(), sorted);

        f.prompts.answers = {true};
        // Column 17 lies past the 16 value columns and acts as the delete cell; after sorting, row
        // 1 is 20.11.2026, and the confirm names that date.
        f.page->StringGrid6->scrollTo(f.page->StringGrid6->model()->index(1, 17));
        f.clickCell(1, 17);
        QCOMPARE(f.prompts.texts(u"confirm"_s), QStringList{u"Удалить замер от \"20.11.2026\"?"_s});
        QCOMPARE(f.file(), (QStringList{sorted.at(0), sorted.at(2)}));
        QCOMPARE(f.gridRows(), f.file());
    }

    void cellTypedInPlaceIsSavedWhenTheGridIsLeft()
    {
        MeasureFixture f({row(u"01.12.2026"_s, {u"82"_s})});
        f.clickCell(0, 1);
        // F2 opens the in-place editor. Return commits to the grid only; the file is written once
        // focus leaves the grid.
        QTest::keyClick(f.page->StringGrid6, Qt::Key_F2);
        QLineEdit* editor = nullptr;
        // Waits until the editor widget exists; the assignment inside the check captures it.
        QTRY_VERIFY((editor = f.page->StringGrid6->findChild<QLineEdit*>()));
        editor->selectAll();
        typeText(editor, u"81,5"_s);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(f.file(), QStringList{row(u"01.12.2026"_s, {u"82"_s})}); // still in the grid
        f.page->valueFields.at(0)->setFocus();
        // QTRY waits because the save happens as events are processed after the focus change.
        QTRY_COMPARE(f.file(), QStringList{row(u"01.12.2026"_s, {u"81,5"_s})});
    }

    // Emptying a caption hides columns 14 and 16 but leaves column 1 visible.
    void captionsNameAndHideColumns_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("hiddenWhenEmpty");
        QTest::newRow("column 14 hides") << 14 << true;
        QTest::newRow("column 16 hides") << 16 << true;
        QTest::newRow("column 1 stays") << 1 << false;
    }
    // A caption feeds both the header of grid column n and settings.measureSelectors[n - 1]. The
    // chart's curve index is column - 1. The second legend check uses a curve that still has a
    // caption: curve 1 when column 1 was emptied, otherwise curve 0.
    void captionsNameAndHideColumns()
    {
        QFETCH(int, column);
        QFETCH(bool, hiddenWhenEmpty);
        MeasureFixture f({row(u"01.12.2026"_s, {u"82"_s})});
        QTableView* grid = f.page->StringGrid6;
        f.retypeCaption(column, u"Бедра"_s);
        QVERIFY(!grid->isColumnHidden(column));
        QCOMPARE(grid->model()->headerData(column, Qt::Horizontal).toString(), u"Бедра"_s);
        QCOMPARE(f.ws().session().settings.measureSelectors.at(column - 1), u"Бедра"_s);

        f.retypeCaption(column, QString());
        QCOMPARE(grid->isColumnHidden(column), hiddenWhenEmpty);
        QCOMPARE(grid->model()->headerData(column, Qt::Horizontal).toString(), QString());
        QCOMPARE(f.ws().session().settings.measureSelectors.at(column - 1), QString());
        // A curve without a caption leaves the legend.
        QTest::mouseClick(f.page->sPageControl4->tabBar(), Qt::LeftButton, {},
                          f.page->sPageControl4->tabBar()->tabRect(1).center());
        QVERIFY(!f.page->chart->inLegend(column - 1));
        QVERIFY(f.page->chart->inLegend(column == 1 ? 1 : 0));
    }

    // D2Click followed by login switches profile. Петя starts with an empty grid and "Талия" as
    // his first caption, and his save goes to his own zamer.ini. Switching back shows Оля's row
    // unchanged both on screen and on disk.
    void eachProfileHasItsOwnTable()
    {
        MeasureFixture f({row(u"01.12.2026"_s, {u"82"_s})});
        f.form().D2Click();
        f.login(u"Петя"_s);
        f.openPage(6);
        QCOMPARE(f.gridRows(), QStringList{});
        QCOMPARE(f.page->captionBoxes.at(0)->currentText(), u"Талия"_s);
        f.typeValue(1, u"70"_s);
        QTest::mouseClick(f.page->sBitBtn50, Qt::LeftButton);
        QCOMPARE(TryToLoadFile(f.dir.path(u"Петя/zamer.ini"_s)),
                 QStringList{row(u"12.12.2026"_s, {u"70"_s})});

        f.form().D2Click();
        f.login(u"Оля"_s);
        f.openPage(6);
        QCOMPARE(f.gridRows(), QStringList{row(u"01.12.2026"_s, {u"82"_s})});
        QCOMPARE(f.file(), QStringList{row(u"01.12.2026"_s, {u"82"_s})});
    }

    void everyControlHasAName()
    {
        MeasureFixture f;
        QStringList missing;
        // Both tabs are visited because a widget on the hidden tab is not visible to the page and
        // would be skipped.
        for (int tab = 0; tab < 2; ++tab) {
            f.page->sPageControl4->setCurrentIndex(tab);
            for (QWidget* w : f.page->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(f.page) || w->objectName().startsWith(u"qt_"_s))
                    continue;
                // A line edit inside a combo box is left out, since the combo itself is checked.
                // QDateEdit counts as a QAbstractSpinBox. The object names of unnamed fields are
                // gathered for the failure message.
                const bool field =
                    (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget())) ||
                    qobject_cast<QComboBox*>(w) || qobject_cast<QTableView*>(w) ||
                    qobject_cast<QAbstractSpinBox*>(w);
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
                if (field && (!a || a->text(QAccessible::Name).trimmed().isEmpty()))
                    missing.append(w->objectName());
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
    }
};

KK_TEST(TestMeasurementsPage)

#include "tst_measurementspage.moc"
