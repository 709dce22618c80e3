// The water counter, opened from the Meals page's water gauge: quick amounts, deleting an
// entry together with the diary's water, reset, and what the day file then holds.
#include "diary/diarycolumns.h"
#include "health/waterlog.h"
#include "mealsfixture.h"
#include "support/testregistry.h"
#include "ui/common/GridModel.h"
#include "ui/meals/DiaryGrid.h"
#include "ui/meals/EntryPanel.h"
#include "ui/meals/SummaryPanel.h"
#include "ui/water/AmountSpinBox.h"
#include "ui/water/TForm5.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Every test uses this one day, so the fake clock's date and the day file agree.
const QDate kDay(2026, 12, 12);

// Sets the fake clock before the page opens, so everything the counter logs takes that time.
// putDay writes the day file before openPage() reads it.
struct Counter {
    MealsFixture fx;

    explicit Counter(const QByteArray& day, QTime now = QTime(8, 5))
    {
        fx.clock.current = QDateTime(kDay, now);
        fx.putDay(kDay, day);
        fx.openPage();
    }
    TForm5& w() const { return *fx.page->waterWindow(); }
    SummaryPanel& summary() const { return *fx.page->summary; }

    // The log as the window shows it: "time;ml" per row.
    QStringList log() const
    {
        QStringList out;
        const QAbstractItemModel* m = w().watersg->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toString() + u';' + m->index(r, 1).data().toString();
        return out;
    }
    // The diary's names as the grid shows them.
    QStringList diary() const
    {
        QStringList out;
        const QAbstractItemModel* m = fx.page->sg->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (!m->index(r, colIndex(DiaryCol::Time)).data().toString().isEmpty())
                out << m->index(r, colIndex(DiaryCol::Name)).data().toString();
        return out;
    }
    QByteArray file() const { return fx.dayBytes(kDay); }
    void openByClick(QWidget* target) const
    {
        QTest::mouseClick(target, Qt::LeftButton);
        QVERIFY(w().isVisible());
    }
    // Clicks the centre of the Delete cell in the given log row. Whether that asks for a confirm
    // depends on the row.
    void clickDelete(int logRow) const
    {
        const QAbstractItemModel* m = w().watersg->model();
        QTest::mouseClick(
            w().watersg->viewport(), Qt::LeftButton, {},
            w().watersg->visualRect(m->index(logRow, static_cast<int>(DayWaterCol::Delete))).center());
    }
};

// A day with one breakfast row at 08:00 and no water logged.
QByteArray dayWithBreakfast()
{
    return dayFile(QString(), {u"Овсянка;200;6;3;30;170;;2,5;55;08:00;;;;;;;;"_s});
}

} // namespace

class TestTForm5 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void quickAmountsFromTheGauge();
    void diaryWaterDeletedInTheCounter_data();
    void diaryWaterDeletedInTheCounter();
    void resetEmptiesTheLog();
};

// sBitBtn3 logs the glass amount from st1 (200) at the clock's time. Two clicks give 400 ml in the
// window, on the summary gauge and in the day file. The counter's water is never added to the
// diary.
void TestTForm5::quickAmountsFromTheGauge()
{
    Counter c(dayWithBreakfast());
    QVERIFY(!c.w().isVisible());
    c.openByClick(c.summary().waterGauge);
    QVERIFY(c.w().isModal());
    QCOMPARE(c.w().st1->text(), u"200"_s);
    QCOMPARE(c.w().sPanel3->text(), u"Вода: 0 мл.\nЛимит: 2000"_s);
    QCOMPARE(c.log(), QStringList{u";"_s});

    QTest::mouseClick(c.w().sBitBtn3, Qt::LeftButton);
    QTest::mouseClick(c.w().sBitBtn3, Qt::LeftButton);
    QCOMPARE(c.log(), (QStringList{u"08:05;200"_s, u"08:05;200"_s}));
    QCOMPARE(c.w().sPanel3->text(), u"Вода: 400 мл.\nЛимит: 2000"_s);
    QCOMPARE(c.w().sGauge3->value(), 400);
    QCOMPARE(c.summary().waterGauge->value(), 400);
    // The file holds the total 400 after a 0 in the 3%% section, and the two log rows, each ending
    // with ";", between the 5%% and 6%% markers.
    QVERIFY(c.file().contains("3%%\r\n0\r\n400\r\n4%%\r\n5%%\r\n08:05;200;\r\n08:05;200;\r\n6%%"));
    QCOMPARE(c.diary(), QStringList{u"Овсянка"_s}); // the counter's water is not food

    // An arbitrary amount, typed and sent with Enter, may be negative; the window stays.
    c.fx.clock.current = QDateTime(kDay, QTime(9, 40));
    c.w().st4->setFocus();
    QTest::keyClicks(c.w().st4, u"-150"_s);
    QTest::keyClick(c.w().st4, Qt::Key_Return);
    QVERIFY(c.w().isVisible());
    QCOMPARE(c.log().last(), u"09:40;-150"_s);
    // 400 - 150 = 250.
    QCOMPARE(c.w().sPanel3->text(), u"Вода: 250 мл.\nЛимит: 2000"_s);
    // An emptied glass field does nothing; an emptied half glass logs 0.
    c.w().st1->setText(QString());
    QTest::mouseClick(c.w().sBitBtn3, Qt::LeftButton);
    QCOMPARE(c.log().size(), 3);
    c.w().st2->setText(QString());
    QTest::mouseClick(c.w().sBitBtn1, Qt::LeftButton);
    QCOMPARE(c.log().last(), u"09:40;0"_s);
    // After the 0 entry the total line in the file still reads 250.
    QVERIFY(c.file().contains("\r\n250\r\n4%%"));

    // A click on the panel closes the window; the gauge's hint shows the total.
    QTest::mouseClick(c.w().sPanel3, Qt::LeftButton);
    QVERIFY(!c.w().isVisible());
    QCOMPARE(c.summary().waterGauge->toolTip(), u"Вода: 250 мл.\nЛимит: 2000"_s);
    // sLabel6 opens the same window, which still shows all four rows.
    c.openByClick(c.summary().sLabel6);
    QCOMPARE(c.log().size(), 4);
    QTest::keyClick(&c.w(), Qt::Key_Escape);
    QVERIFY(!c.w().isVisible());
}

void TestTForm5::diaryWaterDeletedInTheCounter_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// Water eaten in the diary at 10:30 appears in the counter's log. Deleting that log row after a
// confirm also removes the diary row and its line from the file, while Cancel changes neither.
void TestTForm5::diaryWaterDeletedInTheCounter()
{
    QFETCH(bool, confirmed);
    Counter c(dayWithBreakfast(), QTime(10, 30));
    // "Вода" eaten in the diary lands in the counter's log.
    EntryPanel& e = *c.fx.page->entry;
    e.Edit2->setFocus();
    e.Edit2->insert(u"Вода"_s);
    QTest::keyClicks(e.ugl1, u"0"_s);
    e.gram1->selectAll();
    QTest::keyClicks(e.gram1, u"300"_s);
    QTest::mouseClick(e.add_item, Qt::LeftButton);
    QCOMPARE(c.diary(), (QStringList{u"Вода"_s, u"Овсянка"_s}));
    QCOMPARE(c.summary().waterGauge->value(), 300);

    c.openByClick(c.summary().waterGauge);
    QTest::mouseClick(c.w().sBitBtn4, Qt::LeftButton); // a quarter glass at 10:30 too
    QCOMPARE(c.log(), (QStringList{u"10:30;300"_s, u"10:30;50"_s}));

    c.fx.prompts.answers = {confirmed};
    c.clickDelete(0);
    // Exactly one confirm was asked, and its text names the amount.
    QCOMPARE(c.fx.prompts.texts(u"confirm"_s), QStringList{u"Удалить 300 мл. воды?"_s});
    if (!confirmed) {
        QCOMPARE(c.log().size(), 2);
        QCOMPARE(c.diary(), (QStringList{u"Вода"_s, u"Овсянка"_s}));
        return;
    }
    // The diary's water of that time goes with the entry.
    QCOMPARE(c.log(), QStringList{u"10:30;50"_s});
    QCOMPARE(c.w().sPanel3->text(), u"Вода: 50 мл.\nЛимит: 2000"_s);
    QCOMPARE(c.diary(), QStringList{u"Овсянка"_s});
    QVERIFY(!c.file().contains(u"Вода;"_s.toUtf8()));
    QVERIFY(c.file().contains("5%%\r\n10:30;50;\r\n6%%"));
    QCOMPARE(c.summary().waterGauge->value(), 50);

    // A click on the time asks nothing; the last entry leaves one empty row.
    const QAbstractItemModel* m = c.w().watersg->model();
    // A click on the time column asks nothing, so the confirm count stays at 1.
    QTest::mouseClick(c.w().watersg->viewport(), Qt::LeftButton, {},
                      c.w().watersg->visualRect(m->index(0, 0)).center());
    QCOMPARE(c.fx.prompts.texts(u"confirm"_s).size(), 1);
    c.fx.prompts.answers = {true};
    c.clickDelete(0);
    // With no entries left the log shows a single empty row, ";".
    QCOMPARE(c.log(), QStringList{u";"_s});
    QCOMPARE(c.w().sPanel3->text(), u"Вода: 0 мл.\nЛимит: 2000"_s);
    c.clickDelete(0); // the empty row has no delete
    QCOMPARE(c.fx.prompts.texts(u"confirm"_s).size(), 2);
}

// sBitBtn5 empties the counter's log and both gauges, but the diary's own "Вода" row stays. The
// day file then keeps empty water sections between its markers.
void TestTForm5::resetEmptiesTheLog()
{
    // The 450 matches the two log rows, 250 + 200.
    const QByteArray day = dayFile(QString(), {u"Вода;250;0;0;0;0;;0;;08:15;;;;;;;;"_s}, QString(), 450,
                                   {u"08:15;250;"_s, u"09:00;200;"_s});
    Counter c(day);
    c.openByClick(c.summary().waterGauge);
    QCOMPARE(c.log(), (QStringList{u"08:15;250"_s, u"09:00;200"_s}));
    QCOMPARE(c.w().sPanel3->text(), u"Вода: 450 мл.\nЛимит: 2000"_s);
    QTest::mouseClick(c.w().sBitBtn5, Qt::LeftButton);
    QCOMPARE(c.log(), QStringList{u";"_s});
    QCOMPARE(c.w().sGauge3->value(), 0);
    QCOMPARE(c.summary().waterGauge->value(), 0);
    QCOMPARE(c.diary(), QStringList{u"Вода"_s});
    QVERIFY(c.file().contains("3%%\r\n0\r\n0\r\n4%%\r\n5%%\r\n6%%"));
}

KK_TEST(TestTForm5)
#include "tst_tform5.moc"
