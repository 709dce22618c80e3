/*
 * Drives the number, time and comment prompt windows and QtPrompts with simulated clicks and keys,
 * and checks each window's title, starting values and what its reply callback receives. Each ask()
 * shows the window at a point with a starting value and a callback. The tests expect that callback
 * to fire at most once, only for the latest ask, and never after sBitBtn1 or after the window is
 * hidden from outside. Message and confirm boxes are closed from a zero-delay timer so that their
 * blocking calls return.
 */
#include "support/fakes.h"
#include "support/testregistry.h"
#include "ui/common/TForm15.h"
#include "ui/common/TForm16.h"
#include "ui/common/TForm19.h"
#include "ui/common/qtprompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolTip>

using namespace kk;
using namespace kk::test;

class TestSmallWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numberWindow();
    void timeWindow();
    void commentWindow();
    void onlyTheLatestRequestIsAnswered();
    void balloonGoesAfterItsTime();
    void messagesShowMarkupAsText();
};

void TestSmallWindows::numberWindow()
{
    TForm15 w;
    QList<int> answers;
    // The lambda appends every reply, so the compares below count replies as well as reading their
    // values.
    w.ask(QPoint(40, 50), 150, [&](int v) { answers.append(v); });
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Введите число"));
    QCOMPARE(w.sSpinEdit1->value(), 150);
    QTest::mouseClick(w.sBitBtn1, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    // sBitBtn1 hides the window without calling back, so the list stays empty.
    QCOMPARE(answers, QList<int>());

    w.ask(QPoint(40, 50), 150, [&](int v) { answers.append(v); });
    QTest::keyClicks(w.sSpinEdit1, QStringLiteral("275"));
    QTest::keyClick(w.sSpinEdit1, Qt::Key_Return); // Enter is OK, once
    QCOMPARE(answers, QList<int>({275}));
    QVERIFY(!w.isVisible());
    QTest::mouseClick(w.sBitBtn2, Qt::LeftButton); // an answered request is not answered again
    QCOMPARE(answers, QList<int>({275}));
}

void TestSmallWindows::timeWindow()
{
    // The fake clock fixes the current time at 07:45:30, so the double-click below must give 7:45
    // with the seconds dropped.
    FakeClock clock(QDateTime(QDate(2026, 12, 12), QTime(7, 45, 30)));
    TForm16 w(clock);
    QList<std::pair<QTime, bool>> answers;
    // Each reply is stored as a pair of the chosen time and the checkbox state.
    const auto reply = [&](QTime t, bool whole) { answers.append({t, whole}); };
    w.ask(QPoint(10, 10), QTime(13, 0), reply);
    QCOMPARE(w.windowTitle(), QStringLiteral("Изменить время"));
    QCOMPARE(w.sTimePicker1->time(), QTime(13, 0));
    QVERIFY(!w.sCheckBox1->isChecked());
    // A double-click on the picker takes the current time.
    QTest::mouseDClick(w.sTimePicker1->findChild<QLineEdit*>(), Qt::LeftButton);
    QCOMPARE(w.sTimePicker1->time(), QTime(7, 45));
    QTest::mouseClick(w.sCheckBox1, Qt::LeftButton);
    QTest::mouseClick(w.sBitBtn2, Qt::LeftButton);
    // The box was clicked once before sBitBtn2, so the reply carries true.
    QCOMPARE(answers, (QList<std::pair<QTime, bool>>{{QTime(7, 45), true}}));

    // Opening again starts with the box cleared.
    w.ask(QPoint(10, 10), QTime(9, 5), reply);
    QVERIFY(!w.sCheckBox1->isChecked());
    // Return in the picker answers at once with the preset 9:05 and the cleared box.
    QTest::keyClick(w.sTimePicker1, Qt::Key_Return);
    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers.last(), std::make_pair(QTime(9, 5), false));
}

void TestSmallWindows::commentWindow()
{
    TForm19 w;
    QStringList answers;
    w.ask(QPoint(600, 100), QStringLiteral("старый"), [&](const QString& t) { answers.append(t); });
    QCOMPARE(w.windowTitle(), QStringLiteral("Комментарий"));
    QCOMPARE(w.sLabel1->text(), QStringLiteral("Введите произвольный текст"));
    QCOMPARE(w.sEdit1->text(), QStringLiteral("старый"));
    // frameGeometry().right() is the last pixel column inside the frame, so adding one gives the
    // edge that is compared with x = 600.
    QCOMPARE(w.frameGeometry().right() + 1, 600); // the right edge at the given point
    QTest::mouseClick(w.sBitBtn1, Qt::LeftButton);
    QCOMPARE(answers, QStringList());

    w.ask(QPoint(600, 100), QString(), [&](const QString& t) { answers.append(t); });
    QTest::keyClicks(w.sEdit1, QStringLiteral("novyj"));
    QTest::keyClick(w.sEdit1, Qt::Key_Return);
    QCOMPARE(answers, QStringList({QStringLiteral("novyj")}));
    QVERIFY(!w.isVisible());
}

// A second caller opening the window takes it over; the first caller hears nothing.
void TestSmallWindows::onlyTheLatestRequestIsAnswered()
{
    TForm19 w;
    QStringList first, second;
    w.ask(QPoint(600, 100), QStringLiteral("a"), [&](const QString& t) { first.append(t); });
    // This second ask replaces the first callback, so only `second` may receive the Return below.
    w.ask(QPoint(600, 100), QStringLiteral("b"), [&](const QString& t) { second.append(t); });
    QTest::keyClick(w.sEdit1, Qt::Key_Return);
    QCOMPARE(first, QStringList());
    QCOMPARE(second, QStringList({QStringLiteral("b")}));

    // Hidden by its owner (the rows moved): the waiting request is dropped.
    w.ask(QPoint(600, 100), QStringLiteral("c"), [&](const QString& t) { first.append(t); });
    // A hide() from outside drops the waiting callback, so the later sBitBtn2 click reaches no
    // list.
    w.hide();
    QTest::mouseClick(w.sBitBtn2, Qt::LeftButton);
    QCOMPARE(first, QStringList());
}

void TestSmallWindows::balloonGoesAfterItsTime()
{
    QLineEdit field;
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QtPrompts prompts;
    // The balloon must appear at once with this text and then vanish by itself within the 4000 ms
    // wait below.
    prompts.balloon(&field, QString(), QStringLiteral("Пароль не совпал"), 1);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Пароль не совпал"));
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 4000);
}

// A name with markup in a message or a question is shown as typed.
void TestSmallWindows::messagesShowMarkupAsText()
{
    QtPrompts prompts;
    // The tags and the ampersand would change either the stored text or the reported format if the
    // box treated them as rich text.
    const QString text = QStringLiteral("Удалить - <b>Торт</b> & <i>чай</i>?");
    for (int kind = 0; kind < 2; ++kind) {
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        // message() and confirm() block in a modal loop. This zero-delay timer runs inside that
        // loop, records the box's text and format, and closes it with Cancel so the call returns.
        // With no modal box active it returns early, leaving `shown` empty so the compare fails.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->text();
            format = box->textFormat();
            box->done(QMessageBox::Cancel);
        });
        // Pass 0 covers message() and pass 1 covers confirm(), each with a fresh timer.
        if (kind == 0)
            prompts.message(text);
        else
            prompts.confirm(text);
        QCOMPARE(shown, text);
        QCOMPARE(format, Qt::PlainText);
    }
}

KK_TEST(TestSmallWindows)
#include "tst_smallwindows.moc"
