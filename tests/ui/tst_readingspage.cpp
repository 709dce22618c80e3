// The Readings tab as a user drives it in the whole program: type a reading and record it,
// click the delete mark and answer, change a time and a value in the small windows, step
// through the days, print and export; the statistics with their period, filter and chart;
// the window of the user's own names and the file it writes.
#include "core/files.h"
#include "mainfixture.h"
#include "session/workspace.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/common/TForm16.h"
#include "ui/common/TForm19.h"
#include "ui/readings/ReadingChart.h"
#include "ui/readings/ReadingsPage.h"
#include "ui/readings/TForm22.h"
#include "ui/settings/TForm21.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QtCharts/QLineSeries>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// "Оля" logged in on 12.12.2026 at 12:00 with the Readings tab open.
struct ReadingsFixture : MainFixture {
    // Points at the main window's Readings page and is set once the constructor has logged in and
    // opened tab 8; the fixture does not own it.
    ReadingsPage* page = nullptr;

    // Each entry maps a path under the test folder to the lines that file holds. The steps run in
    // a fixed order: the files are written, then the program is composed, shown and logged in as
    // "Оля", and only then is the page taken.
    explicit ReadingsFixture(const QHash<QString, QStringList>& files = {})
    {
        // The files are written before compose(), so the program finds them when it first reads
        // the profile.
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            dir.put(it.key(), encodeLines(it.value()));
        compose();
        form().show();
        login(u"Оля"_s);
        openPage(8);
        page = form().readingsPage();
        // The tests check focusWidget() and send key clicks, and both need the main window to be
        // active. If it does not become active, the fixture only warns and the test goes on.
        QApplication::setActiveWindow(&form());
        if (!QTest::qWaitForWindowActive(&form()))
            qWarning("the main window did not become active");
        // The calls are cleared so that each test's prompts.texts() checks see only the prompts
        // the test itself caused.
        prompts.calls.clear(); // the new profile's question
    }

    // The day defaults to the fixture's today. For example, "11.12.2026" gives the path
    // Оля/med/11.12.2026.txt under the test folder.
    QString medPath(const QString& date = u"12.12.2026"_s) const
    {
        return dir.path(u"Оля/med/"_s + date + u".txt"_s);
    }
    QStringList medFile() const { return TryToLoadFile(medPath()); }
    // The grid's rows as the user reads them: the four text columns.
    QStringList gridRows(QTableView* grid, int columns = 4) const
    {
        // Joins the first `columns` cells of each row with ';'. A row holding 12:00, Пульс, 72 and
        // утро gives "12:00;Пульс;72;утро", and the grid's one blank row gives ";;;". The day grid
        // uses the default of 4, so its delete-mark column 4 is left out; the statistics grid
        // passes 5.
        QStringList out;
        QAbstractItemModel* m = grid->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells.append(m->index(r, c).data().toString());
            out.append(cells.join(u';'));
        }
        return out;
    }
    QStringList medRows() const { return gridRows(page->med); }
    // visualRect() is in viewport coordinates, so the click goes to the viewport, at the cell's
    // centre.
    void clickCell(QTableView* grid, int r, int c)
    {
        const QRect cell = grid->visualRect(grid->model()->index(r, c));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // retype() replaces each field's whole text, so an empty comment clears sedit31 rather than
    // keeping what was there.
    void typeReading(const QString& name, const QString& value, const QString& comment = {})
    {
        retype(page->lekar, name);
        retype(page->znach, value);
        retype(page->sedit31, comment);
    }
    // Clicks tab 1 on the tab bar itself, so the page switches the way it does for a user's click.
    void showStatistics()
    {
        QTabBar* tabs = page->sPageControl6->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    }
};

} // namespace

class TestReadingsPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedReadingsAreRecordedAndSaved()
    {
        ReadingsFixture f;
        f.typeReading(u"Пульс"_s, u"72"_s, u"утро"_s);
        QTest::mouseClick(f.page->sBitBtn35, Qt::LeftButton); // the picker at 00:00: the clock's 12:00
        // The file line ends with an extra ';' after the comment, while the grid row shows only
        // the four text cells.
        QCOMPARE(f.medFile(), QStringList{u"12:00;Пульс;72;утро;"_s});
        QCOMPARE(f.medRows(), QStringList{u"12:00;Пульс;72;утро"_s});
        QCOMPARE(f.page->lekar->text(), QString());
        QCOMPARE(f.page->znach->text(), QString());
        QCOMPARE(QApplication::focusWidget(), f.page->lekar);

        // Enter in the value field records too; a reading within the hour shows no time.
        f.page->sTimePicker2->setTime(QTime(11, 30));
        // The picker was set to 11:30 just before, so this reading is stored at 11:30, within the
        // hour of the 12:00 row above it.
        f.typeReading(u"Давление верхнее"_s, u"120"_s);
        f.page->znach->setFocus();
        QTest::keyClick(f.page->znach, Qt::Key_Return);
        // The file keeps the order of entry, 12:00 then 11:30, and the second grid row has an
        // empty time cell.
        QCOMPARE(f.medFile(), (QStringList{u"12:00;Пульс;72;утро;"_s, u"11:30;Давление верхнее;120;;"_s}));
        QCOMPARE(f.medRows(), (QStringList{u"12:00;Пульс;72;утро"_s, u";Давление верхнее;120;"_s}));

        // Without a name nothing is recorded and the name field waits.
        f.typeReading(QString(), u"5"_s);
        QTest::mouseClick(f.page->sBitBtn35, Qt::LeftButton);
        // An empty name brings up only a message, and nothing is asked.
        QCOMPARE(f.prompts.texts(u"message"_s),
                 QStringList{u"Введите название лекарства или измеряемый параметр."_s});
        QCOMPARE(f.medFile().size(), 2);
        QCOMPARE(QApplication::focusWidget(), f.page->lekar);
    }

    // Column 4 is the delete mark. Each click asks to confirm, and the answers are taken in order.
    void deleteMarkAsksAndTheLastReadingRemovesTheFile()
    {
        ReadingsFixture f({{u"Оля/med/12.12.2026.txt"_s, {u"09:00;Пульс;70;;"_s, u"08:00;Вес;70,5;;"_s}}});
        QCOMPARE(f.medRows().size(), 2);
        // The first confirm is refused and leaves the file alone; the next two are accepted.
        f.prompts.answers = {false, true, true};
        f.clickCell(f.page->med, 0, 4);
        QCOMPARE(f.prompts.texts(u"confirm"_s), QStringList{u"Удалить \"Пульс\"?"_s});
        QCOMPARE(f.medFile().size(), 2);
        f.clickCell(f.page->med, 0, 4);
        QCOMPARE(f.medRows(), QStringList{u"08:00;Вес;70,5;"_s});
        QCOMPARE(f.medFile(), QStringList{u"08:00;Вес;70,5;;"_s});
        f.clickCell(f.page->med, 0, 4);
        // An empty day still shows one blank row.
        QCOMPARE(f.medRows(), QStringList{u";;;"_s});
        // Deleting the last reading removes the day's file rather than leaving it empty.
        QVERIFY(!QFileInfo::exists(f.medPath()));
    }

    void timeAndValueChangeInTheSmallWindows()
    {
        ReadingsFixture f({{u"Оля/med/12.12.2026.txt"_s, {u"09:00;Пульс;70;;"_s, u"08:00;Вес;70,5;;"_s}}});
        // Row 1, column 0 is Вес's time, so form16 opens with 08:00.
        f.clickCell(f.page->med, 1, 0);
        TForm16* time = f.page->form16();
        QVERIFY(time->isVisible());
        QCOMPARE(time->sTimePicker1->time(), QTime(8, 0));
        time->sTimePicker1->setTime(QTime(10, 15));
        QTest::mouseClick(time->sBitBtn2, Qt::LeftButton);
        // After the change to 10:15 the file lists the later time first, so Вес moves to row 0 and
        // Пульс to row 1.
        QCOMPARE(f.medFile(), (QStringList{u"10:15;Вес;70,5;;"_s, u"09:00;Пульс;70;;"_s}));

        // Row 1 is now Пульс, and column 2, its value, opens form19 with "70".
        f.clickCell(f.page->med, 1, 2);
        TForm19* text = f.page->form19();
        QVERIFY(text->isVisible());
        QCOMPARE(text->sEdit1->text(), u"70"_s);
        retype(text->sEdit1, u"76"_s);
        // Enter in the field accepts the value just as sBitBtn2 does further down.
        QTest::keyClick(text->sEdit1, Qt::Key_Return);
        // Row 0, column 3 is Вес's comment.
        f.clickCell(f.page->med, 0, 3);
        retype(f.page->form19()->sEdit1, u"после завтрака"_s);
        QTest::mouseClick(f.page->form19()->sBitBtn2, Qt::LeftButton);
        QCOMPARE(f.medFile(), (QStringList{u"10:15;Вес;70,5;после завтрака;"_s, u"09:00;Пульс;76;;"_s}));
    }

    void settingShowsEveryTime()
    {
        ReadingsFixture f(
            {{u"Оля/med/12.12.2026.txt"_s,
              {u"10:00;Парацетамол;1;;"_s, u"08:30;Давление верхнее;120;;"_s, u"08:00;Пульс;70;;"_s}}});
        // Before the setting is on, 08:00 is blank because it is within the hour of the 08:30 row
        // above it.
        QCOMPARE(f.medRows(),
                 (QStringList{u"10:00;Парацетамол;1;"_s, u"08:30;Давление верхнее;120;"_s, u";Пульс;70;"_s}));
        // "Опции" → "Настройки" → "Показания / измерения".
        f.form().findChild<QAction*>(u"Y1"_s)->trigger();
        // The settings window is reached through the form, after the menu action has opened it.
        TForm21* settings = f.form().settingsWindow();
        const QList<QListWidgetItem*> items =
            settings->pageList->findItems(u"Показания / измерения"_s, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        QTest::mouseClick(settings->pageList->viewport(), Qt::LeftButton, {},
                          settings->pageList->visualItemRect(items.first()).center());
        // The click lands 8 pixels from the left, on the box itself rather than the label.
        QTest::mouseClick(settings->sCheckBox4, Qt::LeftButton, {},
                          QPoint(8, settings->sCheckBox4->height() / 2));
        QVERIFY(settings->sCheckBox4->isChecked());
        // With the setting checked, every row shows its time, and the 08:00 row gets its time
        // back.
        QCOMPARE(f.medRows(), (QStringList{u"10:00;Парацетамол;1;"_s, u"08:30;Давление верхнее;120;"_s,
                                           u"08:00;Пульс;70;"_s}));
        settings->close();
    }

    void dayButtonsOpenTheNeighbours()
    {
        ReadingsFixture f({{u"Оля/med/11.12.2026.txt"_s, {u"21:00;Парацетамол;1;;"_s}}});
        // The label carries the date and the short weekday name; the 12th is a Saturday.
        QCOMPARE(f.page->dayLabel->text(), u"Показания за 12.12.2026, сб"_s);
        // sBitBtn48 moves back one day to 11.12.2026, whose file holds a reading; sBitBtn49 then
        // moves forward again.
        QTest::mouseClick(f.page->sBitBtn48, Qt::LeftButton);
        QCOMPARE(f.ws().dayDiary().date(), QDate(2026, 12, 11));
        QCOMPARE(f.medRows(), QStringList{u"21:00;Парацетамол;1;"_s});
        QTest::mouseClick(f.page->sBitBtn49, Qt::LeftButton);
        QCOMPARE(f.ws().dayDiary().date(), QDate(2026, 12, 12));
        // 12.12.2026 has no file, so the grid shows its one blank row.
        QCOMPARE(f.medRows(), QStringList{u";;;"_s});
    }

    void printPdfAndExport()
    {
        ReadingsFixture f({{u"Оля/med/12.12.2026.txt"_s, {u"09:00;Пульс;70;;"_s}}});
        // sBitBtn53 hands the print preview the day's table, with the empty comment kept as a
        // fourth cell.
        QTest::mouseClick(f.page->sBitBtn53, Qt::LeftButton);
        QCOMPARE(f.printer.previewed.size(), 1);
        QCOMPARE(f.printer.previewed.first().rows,
                 (QList<QStringList>{{u"09:00"_s, u"Пульс"_s, u"70"_s, QString()}}));

        const QString pdf = f.dir.path(u"out.pdf"_s);
        // This is the answer the next save dialog will return.
        f.prompts.dialogResults = {pdf};
        // With pdfWritable off, the printer still receives the path, but the program reports
        // exactly one error.
        f.printer.pdfWritable = false;
        QTest::mouseClick(f.page->sBitBtnPdf, Qt::LeftButton);
        QCOMPARE(f.printer.pdfs, QStringList{pdf});
        QCOMPARE(f.prompts.texts(u"error"_s).size(), 1);

        const QString csv = f.dir.path(u"day.csv"_s);
        f.prompts.dialogResults = {csv};
        // The one answer accepts the offer to open the exported file.
        f.prompts.answers = {true};
        QTest::mouseClick(f.page->sBitBtn38, Qt::LeftButton);
        // The day's CSV has a header row, and its rows do not end with ';'.
        QCOMPARE(f.dir.bytes(u"day.csv"_s),
                 encodeLines({u"Время;Лекарство или измеряемый параметр;Значение;Комментарий"_s,
                              u"09:00;Пульс;70;"_s}));
        QCOMPARE(f.prompts.texts(u"confirm"_s), QStringList{u"Экспорт завершен, открыть файл?"_s});
        QCOMPARE(f.opener.opened, QStringList{u"file:"_s + csv});
    }

    void statisticsFilterAndChart()
    {
        ReadingsFixture f(
            {{u"Оля/med/01.12.2026.txt"_s, {u"09:00;Давление верхнее;130;;"_s, u"08:00;Пульс;72;;"_s}},
             {u"Оля/med/05.12.2026.txt"_s, {u"09:00;давление верхнее;120/80;;"_s}},
             {u"Оля/med/10.12.2026.txt"_s, {u"09:00;Давление верхнее;125;утро;"_s}},
             {u"Оля/med/01.10.2026.txt"_s, {u"09:00;Давление верхнее;140;;"_s}}});
        f.showStatistics();
        // A month back from today: the October day is out.
        QCOMPARE(f.page->sDateEdit9->date(), QDate(2026, 11, 12));
        // Rows are sorted by date and then by time, so on 01.12 Пульс at 08:00 comes before the
        // 09:00 reading that is first in the file.
        QCOMPARE(f.gridRows(f.page->statMed, 5),
                 (QStringList{u"01.12.2026;08:00;Пульс;72;"_s, u"01.12.2026;09:00;Давление верхнее;130;"_s,
                              u"05.12.2026;09:00;давление верхнее;120/80;"_s,
                              u"10.12.2026;09:00;Давление верхнее;125;утро"_s}));
        QCOMPARE(f.page->chart->series()->count(), 0); // no filter, no chart
        // The names in the period are "Давление верхнее", "давление верхнее" and "Пульс". The two
        // spellings that differ only in case are separate entries.
        QCOMPARE(f.page->sComboBoxEx1->count(), 4);    // blank, then the three names

        // The upper-case part "ДАВЛ" matches both spellings, which gives 3 rows: the filter
        // ignores case and matches part of a name.
        typeText(f.page->sComboBoxEx1->lineEdit(), u"ДАВЛ"_s);
        QCOMPARE(f.page->statMed->model()->rowCount(), 3);
        QLineSeries* s = f.page->chart->series();
        QCOMPARE(s->count(), 2); // "120/80" is no number
        // The points follow date order: 130 from 01.12, then 125 from 10.12.
        QCOMPARE(s->at(0).y(), 130.0);
        QCOMPARE(s->at(1).y(), 125.0);

        // sBitBtn88 empties the filter. The same series object `s` stays valid and is emptied.
        QTest::mouseClick(f.page->sBitBtn88, Qt::LeftButton);
        QCOMPARE(f.page->sComboBoxEx1->currentText(), QString());
        QCOMPARE(f.page->statMed->model()->rowCount(), 4);
        QCOMPARE(s->count(), 0);

        // "С" later than "по" lists nothing.
        f.page->sDateEdit9->setFocus();
        f.page->sDateEdit9->setDate(QDate(2026, 12, 11));
        f.page->sDateEdit10->setDate(QDate(2026, 12, 1));
        // The empty result is the statistics grid's single blank row of five cells.
        QCOMPARE(f.gridRows(f.page->statMed, 5), QStringList{u";;;;"_s});

        const QString csv = f.dir.path(u"stat.csv"_s);
        // Both dates set to 10.12 give that one day.
        f.page->sDateEdit9->setDate(QDate(2026, 12, 10));
        f.page->sDateEdit10->setDate(QDate(2026, 12, 10));
        f.prompts.dialogResults = {csv};
        // The offer to open the file is declined, so the opener stays empty.
        f.prompts.answers = {false};
        QTest::mouseClick(f.page->sBitBtn87, Qt::LeftButton);
        // Unlike the day export, the statistics CSV has a date column, and every line ends with
        // ';'.
        QCOMPARE(f.dir.bytes(u"stat.csv"_s),
                 encodeLines({u"Дата;Время;Лекарство или измеряемый параметр;Значение;Комментарий;"_s,
                              u"10.12.2026;09:00;Давление верхнее;125;утро;"_s}));
        QVERIFY(f.opener.opened.isEmpty());
    }

    void anotherProfileSeesOnlyItsOwnReadings()
    {
        ReadingsFixture f({{u"Оля/med/12.12.2026.txt"_s, {u"09:00;Пульс;70;;"_s}},
                           {u"Оля/med/10.12.2026.txt"_s, {u"09:00;Пульс;72;;"_s}}});
        f.showStatistics();
        // The lower-case "пульс" matches both of Оля's days, which gives 2 chart points.
        typeText(f.page->sComboBoxEx1->lineEdit(), u"пульс"_s);
        QCOMPARE(f.page->chart->series()->count(), 2);
        f.form().D2Click();
        f.login(u"Петя"_s);
        f.openPage(8);
        // After Петя logs in, the filter, the statistics grid and the chart all start empty rather
        // than keeping Оля's.
        QCOMPARE(f.page->sComboBoxEx1->currentText(), QString());
        QCOMPARE(f.gridRows(f.page->statMed, 5), QStringList{u";;;;"_s});
        QCOMPARE(f.page->chart->series()->count(), 0);
        // Switches back to the day tab, tab 0, before the day grid is read.
        f.page->sPageControl6->setCurrentIndex(0);
        QCOMPARE(f.medRows(), QStringList{u";;;"_s});
        f.typeReading(u"Вес"_s, u"80"_s);
        QTest::mouseClick(f.page->sBitBtn35, Qt::LeftButton);
        // Петя's reading goes to his own folder, stamped 12:00 from the clock; Оля's file keeps
        // its one line.
        QCOMPARE(TryToLoadFile(f.dir.path(u"Петя/med/12.12.2026.txt"_s)), QStringList{u"12:00;Вес;80;;"_s});
        QCOMPARE(f.medFile(), QStringList{u"09:00;Пульс;70;;"_s});
    }

    void ownNamesWindowWritesTheList()
    {
        // usermed.csv lies at the top of the test folder, not in a profile folder.
        ReadingsFixture f({{u"usermed.csv"_s, {u"Старый сироп"_s}}});
        QTest::mouseClick(f.page->sBitBtn17, Qt::LeftButton);
        TForm22* w = f.page->form22();
        QVERIFY(w->isVisible());
        QCOMPARE(f.gridRows(w->sg, 1), QStringList{u"Старый сироп"_s});
        // The add button stays disabled while the field is empty and is enabled once text is
        // typed.
        QVERIFY(!w->sButton1->isEnabled());
        // The surrounding spaces are dropped, so the list shows "Капли для глаз".
        typeText(w->sEdit1, u"  Капли для глаз "_s);
        QVERIFY(w->sButton1->isEnabled());
        QTest::mouseClick(w->sButton1, Qt::LeftButton);
        QCOMPARE(w->sEdit1->text(), QString());
        QVERIFY(!w->sButton1->isEnabled());
        f.prompts.answers = {true};
        // Column 1 of the names grid is the delete mark, and it asks before removing.
        f.clickCell(w->sg, 0, 1);
        QCOMPARE(f.prompts.texts(u"confirm"_s), QStringList{u"Удалить \"Старый сироп\"?"_s});
        QCOMPARE(f.gridRows(w->sg, 1), QStringList{u"Капли для глаз"_s});
        QVERIFY(QFileInfo::exists(f.dir.path(u"usermed.csv"_s)));
        QCOMPARE(TryToLoadFile(f.dir.path(u"usermed.csv"_s)), QStringList{u"Старый сироп"_s}); // not yet
        QTest::mouseClick(w->sButton2, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        // sButton2 closes the window, and only then is the list written, holding the one remaining
        // name.
        QCOMPARE(f.dir.bytes(u"usermed.csv"_s), encodeLines({u"Капли для глаз"_s}));
        // The name field suggests it now.
        f.page->lekar->setFocus();
        // "для гл" is the middle of the name, so the completer also matches a part inside a name.
        typeText(f.page->lekar, u"для гл"_s);
        QCompleter* c = f.page->names;
        QCOMPARE(c->completionCount(), 1);
        QCOMPARE(c->currentCompletion(), u"Капли для глаз"_s);
    }

    void everyControlHasAName()
    {
        ReadingsFixture f;
        QStringList missing;
        // form22 is checked along with the page, even though it is a separate window.
        QList<QWidget*> roots{f.page, f.page->form22()};
        // Each tab is made current in turn, because widgets hidden on the other tab are skipped.
        for (int tab = 0; tab < 2; ++tab) {
            f.page->sPageControl6->setCurrentIndex(tab);
            for (QWidget* root : roots)
                for (QWidget* w : root->findChildren<QWidget*>()) {
                    // Children named with "qt_" belong to the widgets themselves and are skipped.
                    if (!w->isVisibleTo(root) || w->objectName().startsWith(u"qt_"_s))
                        continue;
                    auto* button = qobject_cast<QPushButton*>(w);
                    // A field is one of these: a line edit that is not inside a combo box or spin
                    // box (those inner edits count through their owner), a combo box, a table, a
                    // spin box, or a push button whose text is shorter than two characters.
                    const bool field =
                        (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()) &&
                         !qobject_cast<QAbstractSpinBox*>(w->parentWidget())) ||
                        qobject_cast<QComboBox*>(w) || qobject_cast<QTableView*>(w) ||
                        qobject_cast<QAbstractSpinBox*>(w) || (button && button->text().size() < 2);
                    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
                    // A field fails when it has no accessible interface or its accessible name is
                    // blank after trimming.
                    if (field && (!a || a->text(QAccessible::Name).trimmed().isEmpty()))
                        missing.append(w->objectName());
                }
        }
        // On failure, the message lists the object names of every field that failed.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
    }
};

KK_TEST(TestReadingsPage)

#include "tst_readingspage.moc"
