// The stars of the day rating on the Meals page: what they show for the open day, the
// text a click copies, and the settings option that switches them off. The water
// counter's quick amounts stay with the profile.
#include "core/files.h"
#include "mainfixture.h"
#include "mealsfixture.h"
#include "support/testregistry.h"
#include "ui/meals/DayStars.h"
#include "ui/meals/MealsPage.h"
#include "ui/meals/SummaryPanel.h"
#include "ui/settings/TForm21.h"
#include "ui/water/AmountSpinBox.h"
#include "ui/water/TForm5.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDate kDay(2026, 12, 12);

// The filled stars shown, star4 to star6.
int filledStars(const DayStars& s)
{
    int n = 0;
    for (const QToolButton* b : {s.star4, s.star5, s.star6})
        n += b->isVisible() ? 1 : 0;
    return n;
}

bool anyStarShown(const DayStars& s)
{
    for (const QToolButton* b : {s.star1, s.star2, s.star3, s.star4, s.star5, s.star6})
        if (b->isVisible())
            return true;
    return false;
}

// A day exactly on the fixture's norms (2000 kcal, 100 / 70 / 250 g) with a bench press
// of two sets.
void putRatedDay(MealsFixture& fx)
{
    fx.putDay(kDay, dayFile(QString(), {u"Обед;900;100;70;250;2000;;0;;13:00;;;;;;;;"_s}));
    fx.data.put(fx.session.profile + u"/training2/12.12.2026.txt"_s,
                encodeLines({u"Сила;08:00;09:00;;"_s, u"1;Жим;60x10;60x8;;;;;;;"_s}));
}

const QString kLoginProfile = u"Вера"_s;

struct Program : MainFixture {
    Program()
    {
        compose();
        form().show();
        login(kLoginProfile);
        form().sPageControl1->setCurrentIndex(1);
    }
    MealsPage& meals() { return *form().mealsPage(); }
    QString line(int index)
    {
        return TryToLoadFile(dir.path(kLoginProfile + u"/settings.ini"_s)).value(index);
    }

    // "Опции" → "Настройки", then a click on the option on its page.
    void clickOption(const char* name)
    {
        form().findChild<QAction*>(u"Y1"_s)->trigger();
        TForm21* w = form().settingsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* box = w->findChild<QAbstractButton*>(QLatin1String(name));
        QVERIFY2(box, name);
        for (int i = 0; i < w->pages->count(); ++i)
            if (w->pages->widget(i)->isAncestorOf(box)) {
                QListWidgetItem* item = w->pageList->item(i);
                QTest::mouseClick(w->pageList->viewport(), Qt::LeftButton, {},
                                  w->pageList->visualItemRect(item).center());
            }
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QTest::keyClick(w, Qt::Key_Escape);
    }
};

} // namespace

class TestDayStars : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void starsFollowTheDay();
    void optionSwitchesTheStarsOff();
    void quickAmountsStayWithTheProfile();
};

void TestDayStars::starsFollowTheDay()
{
    MealsFixture fx;
    putRatedDay(fx);
    fx.openPage();
    DayStars& s = *fx.page->stars;
    // Nutrition without a fault (50) and a workout (50): two stars.
    QCOMPARE(filledStars(s), 2);
    QVERIFY(s.star1->isVisible() && s.star2->isVisible() && s.star3->isVisible());
    const QString hint = s.star1->toolTip();
    QVERIFY2(hint.startsWith(
                 u"Коридор по калориям: 1800 - 2200 ккал.<br>По белкам: 90 - 110 грамм<br>"
                 u"По жирам: 63 - 77 грамм<br>По углеводам: 225 - 275 грамм<br><br>"
                 u"1. Питание <br>К-2000  Б-100  Ж-70  У-250<br>+50 баллов (без нарушений БЖУК)<br>"_s),
             qPrintable(hint));
    QVERIFY(hint.contains(u"Жим: 18 раз<br>Жим: 1080 кг.<br><br>Всего подходов: 2<br>"_s));
    QVERIFY(hint.endsWith(u"+0 баллов (используйте счетчик воды)<br><br>Итого баллов: 100"_s));
    QCOMPARE(s.star5->toolTip(), hint);

    // A click on a star copies its explanation as plain text.
    QTest::mouseClick(s.star5, Qt::LeftButton);
    QVERIFY(fx.clipboard.content.startsWith(
        u"Коридор по калориям: 1800 - 2200 ккал.\nПо белкам: 90 - 110 грамм\n"_s));
    QVERIFY(fx.clipboard.content.endsWith(u"\n\nИтого баллов: 100"_s));
    QVERIFY(!fx.clipboard.content.contains(u"<br>"_s));
    QCOMPARE(fx.prompts.texts(u"message"_s),
             QStringList{u"Скопировано в буфер обмена (Ctrl+V для вставки)"_s});

    // A glass of water from the counter: 130 points, three stars at once.
    QTest::mouseClick(fx.page->summary->waterGauge, Qt::LeftButton);
    TForm5& w = *fx.page->waterWindow();
    QTest::mouseClick(w.sBitBtn3, Qt::LeftButton);
    QCOMPARE(filledStars(s), 3);
    QVERIFY(
        s.star6->toolTip().endsWith(u"+30 баллов (всего воды 200 мл.)<br>+0 (2 балла за каждые 250 мл.)<br>"
                                    u"<br>Итого баллов: 130"_s));
    QTest::keyClick(&w, Qt::Key_Escape);

    // The next day is empty: its calories are outside the corridor.
    QTest::mouseClick(fx.page->sBitBtn45, Qt::LeftButton);
    QCOMPARE(filledStars(s), 0);
    QVERIFY(s.star1->toolTip().endsWith(u"Итого баллов: 0"_s));
    QTest::mouseClick(fx.page->sBitBtn30, Qt::LeftButton);
    QCOMPARE(filledStars(s), 3);
}

void TestDayStars::optionSwitchesTheStarsOff()
{
    Program p;
    DayStars& s = *p.meals().stars;
    QVERIFY(s.star1->isVisible());
    const QString before = s.star1->toolTip();
    QVERIFY(before.endsWith(u"Итого баллов: 0"_s));

    p.clickOption("sCheckBox16");
    QVERIFY(!anyStarShown(s));
    QCOMPARE(p.line(63), u"1"_s);
    // While the stars are off, the day is not rated: the hints keep their texts.
    QTest::mouseClick(p.meals().summary->waterGauge, Qt::LeftButton);
    QTest::mouseClick(p.meals().waterWindow()->sBitBtn3, Qt::LeftButton);
    QTest::keyClick(p.meals().waterWindow(), Qt::Key_Escape);
    QCOMPARE(s.star1->toolTip(), before);
    QVERIFY(!anyStarShown(s));

    p.clickOption("sCheckBox16");
    QVERIFY(s.star1->isVisible() && s.star2->isVisible() && s.star3->isVisible());
    QCOMPARE(filledStars(s), 1); // the glass of water: 30 points
    QVERIFY(s.star1->toolTip().endsWith(u"Итого баллов: 30"_s));
}

void TestDayStars::quickAmountsStayWithTheProfile()
{
    Program p;
    QTest::mouseClick(p.meals().summary->sLabel6, Qt::LeftButton);
    TForm5& w = *p.meals().waterWindow();
    QCOMPARE(w.st1->text(), u"200"_s);
    QCOMPARE(w.st4->text(), QString());
    w.st2->setFocus();
    w.st2->selectAll();
    QTest::keyClicks(w.st2, u"150.5"_s);
    QCOMPARE(w.st2->text(), u"150,5"_s);
    QTest::keyClick(w.st2, Qt::Key_Return); // drinks 150 (halves to even)
    QCOMPARE(w.sPanel3->text().section(u'\n', 0, 0), u"Вода: 150 мл."_s);
    QTest::keyClick(&w, Qt::Key_Escape);
    p.form().findChild<QAction*>(u"C1"_s)->trigger();
    QCOMPARE(p.line(65), u"150,5"_s);
}

KK_TEST(TestDayStars)
#include "tst_daystars.moc"
