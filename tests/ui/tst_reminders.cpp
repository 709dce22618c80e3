// The reminders as a user drives them: type a reminder and add it, switch it off, comment,
// move and delete it; the clock reaches its minute and the alarm window shows it with the
// sound; the meal-time window fills the diary's time.
#include "core/files.h"
#include "mainfixture.h"
#include "session/workspace.h"
#include "support/dayfiles.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/common/TForm16.h"
#include "ui/common/TForm19.h"
#include "ui/meals/EntryPanel.h"
#include "ui/meals/MealsPage.h"
#include "ui/reminders/RemindersPanel.h"
#include "ui/reminders/TForm32.h"
#include "ui/reminders/TForm33.h"

#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// "Оля" logged in at 12:00:00 on 12.12.2026 with the reminder panel on its own; the alarm
// timer is driven by hand.
struct ReminderFixture : MainFixture {
    // The panel is built on the workspace apart from the main window. As a member of the derived
    // fixture, it is destroyed before the MainFixture base.
    std::unique_ptr<RemindersPanel> panel;

    // `memo` fills Оля/memo.ini; `chime` false leaves eat.wav absent; a non-empty `foods` writes
    // the diary day 12.12.2026 with those rows.
    explicit ReminderFixture(const QStringList& memo = {}, bool chime = true, const QStringList& foods = {})
    {
        if (!foods.isEmpty()) {
            DaySpec day;
            day.foods = foods;
            putDay(dir.path(u"Оля"_s), QDate(2026, 12, 12), day);
        }
        if (!memo.isEmpty())
            dir.put(u"Оля/memo.ini"_s, encodeLines(memo));
        // The file holds only four bytes; the sound service is checked only by the path it was
        // asked to play.
        if (chime)
            dir.put(u"prog/data/eat.wav"_s, "RIFF");
        compose();
        // Timer2 is stopped so that alarms fire only when tickAt() calls Timer2Timer().
        form().Timer2->stop();
        form().show();
        login(u"Оля"_s);
        // The calls are cleared so that lastText() and the answers in each test start from the
        // test's own prompts.
        prompts.calls.clear(); // the new profile's question
        panel = std::make_unique<RemindersPanel>(ws());
        panel->resize(700, 300);
        panel->show();
        QApplication::setActiveWindow(panel.get());
        if (!QTest::qWaitForWindowActive(panel.get()))
            qWarning("the panel did not become active");
    }

    // Returns the reminder file's lines, or whatever TryToLoadFile gives when the file is missing.
    QStringList memo() const { return TryToLoadFile(dir.path(u"Оля/memo.ini"_s)); }
    // The grid as the user reads it: time, text, comment, flag mark.
    QStringList gridRows() const
    {
        // Columns 0 to 2 are read as display text. Column 3 is read through AccessibleTextRole,
        // which gives "Включено" or "Выключено".
        QStringList out;
        QAbstractItemModel* m = panel->memory->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out.append(QStringList{m->index(r, 0).data().toString(), m->index(r, 1).data().toString(),
                                   m->index(r, 2).data().toString(),
                                   m->index(r, 3).data(Qt::AccessibleTextRole).toString()}
                           .join(u'|'));
        return out;
    }
    // The button can be chosen, so a right click can be sent to a cell as well.
    void clickCell(int r, int c, Qt::MouseButton button = Qt::LeftButton)
    {
        QTableView* g = panel->memory;
        QTest::mouseClick(g->viewport(), button, {}, g->visualRect(g->model()->index(r, c)).center());
    }
    // Double-click on the picker (the current time), type the text and comment, "Добавить".
    void addNow(const QString& text, const QString& comment = {})
    {
        // findChild takes the picker's first QLineEdit child, which is its editing field.
        QTest::mouseDClick(panel->sTimePicker3->findChild<QLineEdit*>(), Qt::LeftButton);
        retype(panel->napom, text);
        retype(panel->sedit30, comment);
        QTest::mouseClick(panel->sBitBtn37, Qt::LeftButton);
    }
    // The clock moves on and the alarm timer ticks.
    void tickAt(const QTime& time)
    {
        // Only the time changes; the date stays as the clock has it, so advanceDays() shifts the
        // day separately.
        clock.current.setTime(time);
        // Timer2Timer() is called directly, as one tick of the stopped timer.
        form().Timer2Timer();
    }
    // alarmWindow() is checked for null first, because no window may exist before any alarm.
    bool alarmShown() { return form().alarmWindow() && form().alarmWindow()->isVisible(); }
};

} // namespace

class TestReminders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addedReminderRingsAtItsMinute()
    {
        ReminderFixture f;
        f.addNow(u"Таблетка"_s, u"после еды"_s);
        // The new memo line holds the picker's 12:00, the text and the comment, then 1 for
        // switched on, then a fifth field of 1.
        QCOMPARE(f.memo(), QStringList{u"12:00;Таблетка;после еды;1;1;"_s});
        QCOMPARE(f.gridRows(), QStringList{u"12:00|Таблетка|после еды|Включено"_s});
        QVERIFY(f.panel->napom->text().isEmpty());
        QVERIFY(f.panel->sedit30->text().isEmpty());
        QVERIFY(f.panel->napom->hasFocus());

        // The tick comes three seconds late and still rings; the next one does not again.
        f.tickAt(QTime(12, 0, 3));
        QVERIFY(f.alarmShown());
        TForm33* w = f.form().alarmWindow();
        // The title is fixed, and the window carries Qt::WindowStaysOnTopHint.
        QCOMPARE(w->windowTitle(), u"Сработал таймер - Калькулятор калорий Маво"_s);
        QCOMPARE(w->sPanel1->text(), u"12:00"_s);
        QCOMPARE(w->sLabel1->text(), u"Таблетка"_s);
        QCOMPARE(w->sLabel2->text(), u"после еды"_s);
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(f.sound.played, QStringList{f.dir.path(u"prog/data/eat.wav"_s)});
        QVERIFY(f.sound.playing);
        // A second tick in the same minute leaves the played list at one entry.
        f.tickAt(QTime(12, 0, 4));
        QCOMPARE(f.sound.played.size(), 1);

        // sButton1 hides the window and stops the sound once.
        QTest::mouseClick(w->sButton1, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QVERIFY(!f.sound.playing);
        QCOMPARE(f.sound.stops, 1);
    }

    void switchedOffNeverRings()
    {
        ReminderFixture f({u"12:01;Давление;;1;1;"_s});
        QCOMPARE(f.gridRows(), QStringList{u"12:01|Давление||Включено"_s});
        // Clicking column 3 switches the reminder off: the fourth field goes from 1 to 0 in the
        // file.
        f.clickCell(0, 3);
        QCOMPARE(f.memo(), QStringList{u"12:01;Давление;;0;1;"_s});
        QCOMPARE(f.gridRows(), QStringList{u"12:01|Давление||Выключено"_s});
        // The tick lands exactly on 12:01:00 and still shows nothing.
        f.tickAt(QTime(12, 1, 0));
        QVERIFY(!f.alarmShown());
        QVERIFY(f.sound.played.isEmpty());
        // A click turns it on again: it rings the next day at that minute.
        f.clickCell(0, 3);
        QCOMPARE(f.memo(), QStringList{u"12:01;Давление;;1;1;"_s});
        // The next day, at 12:01:01, the switched-on reminder rings again.
        f.clock.advanceDays(1);
        f.tickAt(QTime(12, 1, 1));
        QVERIFY(f.alarmShown());
        QCOMPARE(f.form().alarmWindow()->sLabel1->text(), u"Давление"_s);
    }

    void missingSoundRingsSilently()
    {
        // `chime` false writes no eat.wav, so the alarm window shows with nothing played.
        ReminderFixture f({u"12:01;Давление;;1;1;"_s}, false);
        f.tickAt(QTime(12, 1, 0));
        QVERIFY(f.alarmShown());
        QVERIFY(f.sound.played.isEmpty());
        QTest::mouseClick(f.form().alarmWindow()->sButton1, Qt::LeftButton);
        QCOMPARE(f.sound.stops, 0); // nothing was playing
    }

    void emptyTextIsRefused()
    {
        ReminderFixture f;
        // Only the comment is filled in, so "Добавить" shows the message and the focus goes to the
        // empty text field.
        retype(f.panel->sedit30, u"комментарий"_s);
        QTest::mouseClick(f.panel->sBitBtn37, Qt::LeftButton);
        QCOMPARE(f.prompts.lastText(), u"Введите название лекарства или измеряемый параметр."_s);
        QVERIFY(f.panel->napom->hasFocus());
        QCOMPARE(f.panel->memory->model()->rowCount(), 0);
        // A refused reminder does not create memo.ini.
        QVERIFY(!QFile::exists(f.dir.path(u"Оля/memo.ini"_s)));
        // Enter in the text moves on to the comment; Enter there adds.
        f.panel->napom->setFocus();
        typeText(f.panel->napom, u"Сахар"_s);
        QTest::keyClick(f.panel->napom, Qt::Key_Return);
        QVERIFY(f.panel->sedit30->hasFocus());
        QTest::keyClick(f.panel->sedit30, Qt::Key_Return);
        // The reminder gets the picker's 12:00 and keeps the comment typed earlier.
        QCOMPARE(f.memo(), QStringList{u"12:00;Сахар;комментарий;1;1;"_s});
    }

    void groupsShowTheirTimeOnce()
    {
        ReminderFixture f({u"08:00;Таблетка;;1;;"_s, u"08:00;Давление;;1;;"_s, u"09:00;Витамин;;1;;"_s});
        // The second 08:00 reminder shows an empty time, because its time is the same as the row
        // above.
        QCOMPARE(f.gridRows(), (QStringList{u"08:00|Таблетка||Включено"_s, u"|Давление||Включено"_s,
                                            u"09:00|Витамин||Включено"_s}));
        // Two reminders at 08:00: the upper one rings.
        f.tickAt(QTime(8, 0));
        QCOMPARE(f.form().alarmWindow()->sLabel1->text(), u"Таблетка"_s);
    }

    // The memo reminder at 13:00 is switched off (0). Only Кефир has the diary alarm mark 1 in the
    // field after its comment, so Кефир is what rings.
    void markedDiaryRowRingsAfterTheReminders()
    {
        // Fields: name, grams, values, time, comment, alarm mark.
        ReminderFixture f({u"13:00;Таблетка;;0;;"_s}, true,
                          {u"Овсянка;200;24,6;12,4;132;704;;11;55;13:00;;;;;;1234;;"_s,
                           u"Кефир;200;6;5;8;106;;;;13:00;перед сном;1;;;;;;"_s});
        // The day left open after midnight does not ring the next day.
        f.clock.advanceDays(1);
        // On the next day the diary still holds 12.12.2026, so 13:00 shows no alarm.
        f.tickAt(QTime(13, 0, 1));
        QVERIFY(!f.alarmShown());
        f.clock.advanceDays(-1);
        f.tickAt(QTime(13, 0, 1));
        // Back on 12.12.2026 the marked row rings, with its time, name and comment shown.
        QVERIFY(f.alarmShown());
        TForm33* w = f.form().alarmWindow();
        QCOMPARE(w->sPanel1->text(), u"13:00"_s);
        QCOMPARE(w->sLabel1->text(), u"Кефир"_s);
        QCOMPARE(w->sLabel2->text(), u"перед сном"_s);
        QCOMPARE(f.sound.played.size(), 1);
    }

    void commentTimeAndDeleteThroughTheGrid()
    {
        ReminderFixture f({u"08:00;Таблетка;;1;;"_s, u"09:00;Витамин;;1;;"_s});
        // Column 2 opens the comment window, textWindow.
        f.clickCell(0, 2);
        TForm19* text = f.panel->textWindow;
        QVERIFY(text->isVisible());
        retype(text->sEdit1, u"до еды"_s);
        QTest::mouseClick(text->sBitBtn2, Qt::LeftButton);
        // After the comment change, the fifth field of the line reads 2.
        QCOMPARE(f.memo().first(), u"08:00;Таблетка;до еды;1;2;"_s);

        // Row 1, column 0 opens the time window with Витамин's 09:00, and its check box is hidden.
        f.clickCell(1, 0);
        TForm16* time = f.panel->timeWindow;
        QVERIFY(time->isVisible());
        QVERIFY(!time->sCheckBox1->isVisible());
        QCOMPARE(time->sTimePicker1->time(), QTime(9, 0));
        QTest::mouseDClick(time->sTimePicker1->findChild<QLineEdit*>(), Qt::LeftButton); // now: 12:00
        QTest::mouseClick(time->sBitBtn2, Qt::LeftButton);
        // The changed reminder is now 12:00, stays the last line and has a fifth field of 1.
        QCOMPARE(f.memo().last(), u"12:00;Витамин;;1;1;"_s);

        // The first delete is refused and the second is accepted.
        f.prompts.answers = {false, true};
        f.clickCell(0, 4);
        QCOMPARE(f.prompts.lastText(), u"Удалить \"Таблетка\"?"_s);
        QCOMPARE(f.memo().size(), 2);
        f.clickCell(0, 4);
        QCOMPARE(f.memo(), QStringList{u"12:00;Витамин;;1;1;"_s});
        QCOMPARE(f.gridRows(), QStringList{u"12:00|Витамин||Включено"_s});

        // The right button only selects.
        f.clickCell(0, 3, Qt::RightButton);
        QCOMPARE(f.memo(), QStringList{u"12:00;Витамин;;1;1;"_s});
        QCOMPARE(f.panel->memory->selectionModel()->selectedRows().size(), 1);
    }

    void suggestsTheReadingNames()
    {
        ReminderFixture f;
        // med.csv holds name;unit lines. usermed.csv adds Сахар and repeats Пульс.
        f.dir.put(u"prog/data/med.csv"_s, "Пульс;уд/мин\nДавление;мм\n");
        f.dir.put(u"usermed.csv"_s, encodeLines({u"Сахар"_s, u"Пульс"_s}));
        // A new panel is built after both files are written, so its name list comes from them.
        RemindersPanel fresh(f.ws());
        fresh.show();
        typeText(fresh.napom, u"а"_s);
        QCompleter* c = fresh.napom->completer();
        QStringList shown;
        // setCurrentRow() returns false past the last completion, and that ends the loop.
        for (int i = 0; c->setCurrentRow(i); ++i)
            shown.append(c->currentCompletion());
        // Only names containing "а" are offered, each once: Давление and Сахар, not Пульс.
        QCOMPARE(shown, (QStringList{u"Давление"_s, u"Сахар"_s}));
    }

    void mealTimeWindowFillsTheDiaryTime()
    {
        ReminderFixture f;
        // The six meal times become the window's six pickers, in order.
        f.dir.put(u"Оля/times.ini"_s,
                  encodeLines({u"06:30"_s, u"09:15"_s, u"12:40"_s, u"15:45"_s, u"18:00"_s, u"21:10"_s}));
        f.openPage(1);
        EntryPanel* entry = f.form().mealsPage()->entry;
        QTest::mouseClick(entry->mealTimeButton, Qt::LeftButton);
        TForm32* w = entry->mealTimeWindow();
        QVERIFY(w && w->isVisible());
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        // Picker 2 shows the third line of times.ini.
        QCOMPARE(w->pickers.at(2)->time(), QTime(12, 40));
        QTest::mouseClick(w->chooseButtons.at(2), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(entry->sTimePicker1->time(), QTime(12, 40));
        // Choosing puts 12:40 into the diary's time and keeps 12:40 as the third line of the file.
        QCOMPARE(TryToLoadFile(f.dir.path(u"Оля/times.ini"_s)).at(2), u"12:40"_s);

        // A changed time is kept; Enter in a picker chooses it.
        QTest::mouseClick(entry->mealTimeButton, Qt::LeftButton);
        // Picker 4 starts at 18:00. One Up on the minute section makes it 18:01, and Enter chooses
        // it and closes the window.
        QTimeEdit* dinner = w->pickers.at(4);
        dinner->setFocus();
        dinner->setSelectedSection(QDateTimeEdit::MinuteSection);
        QTest::keyClick(dinner, Qt::Key_Up);
        QTest::keyClick(dinner, Qt::Key_Return);
        QVERIFY(!w->isVisible());
        QCOMPARE(entry->sTimePicker1->time(), QTime(18, 1));
        // The changed time is written back to its line, and the other five stay as they were.
        QCOMPARE(TryToLoadFile(f.dir.path(u"Оля/times.ini"_s)),
                 (QStringList{u"06:30"_s, u"09:15"_s, u"12:40"_s, u"15:45"_s, u"18:01"_s, u"21:10"_s}));

        // The clock takes the current time.
        QTest::mouseClick(entry->mealTimeButton, Qt::LeftButton);
        // The clock button takes the clock's 12:00 rather than a picker's time.
        QTest::mouseClick(w->clock, Qt::LeftButton);
        QCOMPARE(entry->sTimePicker1->time(), QTime(12, 0));
    }

    void malformedTimesFileKeepsThePickers()
    {
        ReminderFixture f;
        // The second line is not a time, so the file cannot be read.
        f.dir.put(u"Оля/times.ini"_s, encodeLines({u"06:30"_s, u"обед"_s}));
        f.openPage(1);
        EntryPanel* entry = f.form().mealsPage()->entry;
        QTest::mouseClick(entry->mealTimeButton, Qt::LeftButton);
        TForm32* w = entry->mealTimeWindow();
        // The error names times.ini, and the window still opens.
        QCOMPARE(f.prompts.lastText(), u"Ошибка в файле times.ini"_s);
        // The pickers keep their own times: 07:00 for the first and 20:30 for the last.
        QCOMPARE(w->pickers.at(0)->time(), QTime(7, 0));
        QCOMPARE(w->pickers.at(5)->time(), QTime(20, 30));
        w->close();
        // After the window closes, the file holds six lines.
        QCOMPARE(TryToLoadFile(f.dir.path(u"Оля/times.ini"_s)).size(), 6);
    }
};

KK_TEST(TestReminders)
#include "tst_reminders.moc"
