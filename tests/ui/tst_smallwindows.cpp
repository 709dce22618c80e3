#include "support/fakes.h"
#include "support/testregistry.h"
#include "ui/common/TForm15.h"
#include "ui/common/TForm16.h"
#include "ui/common/TForm19.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

using namespace kk;
using namespace kk::test;

class TestSmallWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numberWindow();
    void timeWindow();
    void commentWindow();
};

void TestSmallWindows::numberWindow()
{
    TForm15 w;
    QSignalSpy spy(&w, &TForm15::numberEntered);
    w.openAt(QPoint(40, 50), 150, 0);
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Введите число"));
    QCOMPARE(w.sSpinEdit1->value(), 150);
    QTest::mouseClick(w.sBitBtn1, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(spy.size(), 0);

    w.openAt(QPoint(40, 50), 150, 3);
    w.sSpinEdit1->selectAll();
    QTest::keyClicks(w.sSpinEdit1, QStringLiteral("275"));
    QTest::keyClick(w.sSpinEdit1, Qt::Key_Return); // Enter is OK, once
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first(), QVariantList({3, 275}));
    QVERIFY(!w.isVisible());
}

void TestSmallWindows::timeWindow()
{
    FakeClock clock(QDateTime(QDate(2026, 12, 12), QTime(7, 45, 30)));
    TForm16 w(clock);
    QSignalSpy spy(&w, &TForm16::timeChosen);
    w.openAt(QPoint(10, 10), QTime(13, 0), 0);
    QCOMPARE(w.windowTitle(), QStringLiteral("Изменить время"));
    QCOMPARE(w.sTimePicker1->time(), QTime(13, 0));
    QVERIFY(!w.sCheckBox1->isChecked());
    // A double-click on the picker takes the current time.
    QTest::mouseDClick(w.sTimePicker1->findChild<QLineEdit*>(), Qt::LeftButton);
    QCOMPARE(w.sTimePicker1->time(), QTime(7, 45));
    w.sCheckBox1->setChecked(true);
    QTest::mouseClick(w.sBitBtn2, Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first(), QVariantList({0, QTime(7, 45), true}));

    // Opening again starts with the box cleared.
    w.openAt(QPoint(10, 10), QTime(9, 5), 0);
    QVERIFY(!w.sCheckBox1->isChecked());
    QTest::keyClick(w.sTimePicker1, Qt::Key_Return);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.last(), QVariantList({0, QTime(9, 5), false}));
}

void TestSmallWindows::commentWindow()
{
    TForm19 w;
    QSignalSpy spy(&w, &TForm19::commentEntered);
    w.openAt(QPoint(600, 100), QStringLiteral("старый"), 7);
    QCOMPARE(w.windowTitle(), QStringLiteral("Комментарий"));
    QCOMPARE(w.sLabel1->text(), QStringLiteral("Введите произвольный текст"));
    QCOMPARE(w.sEdit1->text(), QStringLiteral("старый"));
    QCOMPARE(w.frameGeometry().right() + 1, 600); // the right edge at the given point
    QTest::mouseClick(w.sBitBtn1, Qt::LeftButton);
    QCOMPARE(spy.size(), 0);

    w.openAt(QPoint(600, 100), QString(), 0);
    w.sEdit1->insert(QStringLiteral("новый"));
    QTest::keyClick(w.sEdit1, Qt::Key_Return);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first(), QVariantList({0, QStringLiteral("новый")}));
    QVERIFY(!w.isVisible());
}

KK_TEST(TestSmallWindows)
#include "tst_smallwindows.moc"
