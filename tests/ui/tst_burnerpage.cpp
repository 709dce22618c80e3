// The Burner tab as a user drives it in the whole program: choose an activity by typing,
// log it, see the summary and the balance, change days, edit rows, add an own activity.
#include "core/files.h"
#include "mainfixture.h"
#include "mealsfixture.h"
#include "session/workspace.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/burner/BurnerPage.h"
#include "ui/burner/TForm2.h"
#include "ui/common/TForm15.h"
#include "ui/common/TemplateBar.h"
#include "ui/meals/MealsPage.h"
#include "ui/meals/SummaryPanel.h"
#include "ui/profile/ProfilePage.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// "Оля" with one 500 kcal breakfast on 12.12.2026, logged in, 80 kg on the Profile tab and
// the Burner tab open.
struct BurnerFixture : MainFixture {
    BurnerPage* page = nullptr;

    explicit BurnerFixture(const QStringList& userBurn = {})
    {
        if (!userBurn.isEmpty())
            dir.put(u"userburn.csv"_s, encodeLines(userBurn));
        dir.put(u"Оля/12.12.2026.txt"_s, dayFile(QString(), {u"Гречка;100;12;3;60;500;;;;08:00;;;;;;;;"_s}));
        compose();
        form().show();
        login(u"Оля"_s);
        auto* ves = form().profilePage()->findChild<QLineEdit*>(u"ves"_s);
        ves->setFocus();
        ves->selectAll();
        typeText(ves, u"80"_s);
        form().sPageControl1->setCurrentIndex(4);
        page = form().burnerPage();
        QApplication::setActiveWindow(&form());
        if (!QTest::qWaitForWindowActive(&form()))
            qWarning("the main window did not become active");
    }

    QStringList dayLines(const QString& date = u"12.12.2026"_s) const
    {
        return TryToLoadFile(dir.path(u"Оля/"_s + date + u".txt"_s));
    }
    // The lines between "2%%" and "3%%" and the burned total after "3%%".
    QStringList activitySection(const QString& date = u"12.12.2026"_s) const
    {
        const QStringList lines = dayLines(date);
        const int from = int(lines.indexOf(u"2%%"_s));
        const int to = int(lines.indexOf(u"3%%"_s));
        return lines.mid(from + 1, to - from - 1) + QStringList{lines.value(to + 1)};
    }
    QStringList gridRows() const
    {
        QStringList rows;
        QAbstractItemModel* m = page->StringGrid3->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (!m->index(r, 0).data().toString().isEmpty())
                rows.append(m->index(r, 0).data().toString() + u" | "_s + m->index(r, 1).data().toString() +
                            u" | "_s + m->index(r, 2).data().toString());
        return rows;
    }
    void clickCell(int row, int col, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTableView* g = page->StringGrid3;
        QTest::mouseClick(g->viewport(), button, mods, g->visualRect(g->model()->index(row, col)).center());
    }
    // Types part of a name, takes the chooser's first item with Enter and types the minutes.
    void chooseAndType(const QString& part, const QString& minutes)
    {
        page->sEdit1->setFocus();
        typeText(page->sEdit1, part);
        QVERIFY(page->sListBox2->isVisible());
        QTest::keyClick(page->sEdit1, Qt::Key_Return);
        QVERIFY(!page->sListBox2->isVisible());
        QVERIFY(page->sSpinEdit8->hasFocus());
        typeText(page->sSpinEdit8, minutes);
    }
};

} // namespace

class TestBurnerPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void burnByTyping();
    void daysFollowBothPages();
    void unknownActivityAndRowEditing();
    void ownActivityWindow();
    void longNumbersAreRefused();
    void hugeOwnRateIsRefused();
    void outOfBoundsRowsAreNotRead();
    void chooserStaysClosedAfterBurning();
    void addWindowBlankName();
    void addWindowClosingSaves();
    void gridKeysAndDayKeys();
};

void TestBurnerPage::burnByTyping()
{
    BurnerFixture f;
    BurnerPage* p = f.page;
    QCOMPARE(p->Label38->text(), u"Вы примерно сожгли: 0 ккал | 0 минут."_s);
    QCOMPARE(p->sEdit11->text(), u"0"_s);
    QVERIFY(!p->sbutton4->isEnabled());

    // Entering the empty name offers every activity; two letters change nothing; the
    // third lists the matches.
    p->sEdit1->setFocus();
    QVERIFY(p->sListBox2->isVisible());
    const int all = p->sListBox2->count();
    QVERIFY(all > 250);
    typeText(p->sEdit1, u"тр"_s);
    QCOMPARE(p->sListBox2->count(), all);
    typeText(p->sEdit1, u"усц"_s);
    QVERIFY(p->sListBox2->count() < 10);
    QVERIFY(p->sListBox2->isVisible());
    QCOMPARE(p->sListBox2->item(0)->text(), u"Бег трусцой"_s);
    QCOMPARE(p->sListBox2->item(p->sListBox2->count() - 1)->text(), u"показать весь список.."_s);
    QTest::keyClick(p->sEdit1, Qt::Key_Return);
    QCOMPARE(p->sEdit1->text(), u"Бег трусцой"_s);

    // 30 minutes of jogging (7 kcal per kg and hour) at 80 kg.
    p->sSpinEdit8->selectAll();
    typeText(p->sSpinEdit8, u"30"_s);
    QCOMPARE(p->sEdit11->text(), u"280"_s);
    QVERIFY(p->sbutton4->isEnabled());
    QTest::mouseClick(p->sbutton4, Qt::LeftButton);

    QCOMPARE(f.gridRows(), QStringList{u"Бег трусцой | 30 | 280"_s});
    QCOMPARE(p->Label38->text(), u"Вы примерно сожгли: 280 ккал | 30 минут."_s);
    QCOMPARE(p->Label15->text(), u"Расчет для указаного веса (80 кг)"_s);
    QCOMPARE(p->sEdit1->text(), QString());
    QCOMPARE(p->sEdit11->text(), u"0"_s);
    QVERIFY(!p->sbutton4->isEnabled());
    // Eaten less burned against the limit the Meals page shows.
    const QString limit = f.form().mealsPage()->summary->slabel13->text().section(u'/', 1);
    QVERIFY(!limit.isEmpty() && limit != u"0"_s);
    QCOMPARE(p->Label59->text(), u"220/"_s + limit);
    QCOMPARE(p->Label59->toolTip(), u"500 ккал с едой - 280 ккал сожжено"_s);
    QCOMPARE(p->Gauge10->value(), 220);
    QCOMPARE(f.activitySection(), QStringList({u"Бег трусцой;30;280;;201"_s, u"280"_s}));

    // A second activity: the used one comes first in the chooser now.
    f.chooseAndType(u"бег"_s, u"5"_s);
    QCOMPARE(p->sEdit1->text(), u"Бег трусцой"_s);
    p->sSpinEdit7->setText(u"1"_s);
    QCOMPARE(p->sEdit11->text(), u"607"_s); // 65 minutes: 606,67
    QTest::keyClick(p->sSpinEdit8, Qt::Key_Return);
    QCOMPARE(f.gridRows(), QStringList({u"Бег трусцой | 30 | 280"_s, u"Бег трусцой | 65 | 607"_s}));
    QCOMPARE(p->Label38->text(), u"Вы примерно сожгли: 887 ккал | 1 часов, 35 минут."_s);
    QCOMPARE(p->Label59->text(), u"-387/"_s + limit);
    QCOMPARE(f.activitySection().last(), u"887"_s);
}

void TestBurnerPage::daysFollowBothPages()
{
    BurnerFixture f;
    BurnerPage* p = f.page;
    f.chooseAndType(u"трусц"_s, u"30"_s);
    QTest::mouseClick(p->sbutton4, Qt::LeftButton);

    // The previous day on the Burner tab is the Meals page's day too.
    QTest::mouseClick(p->sBitBtn47, Qt::LeftButton);
    MealsPage* meals = f.form().mealsPage();
    QCOMPARE(meals->sDateEdit1->date(), QDate(2026, 12, 11));
    QVERIFY(f.gridRows().isEmpty());
    QCOMPARE(p->Label38->text(), u"Вы примерно сожгли: 0 ккал | 0 минут."_s);
    QCOMPARE(meals->summary->slabel13->text().section(u'/', 0, 0), u"0"_s);

    // And the Meals page's next day brings the activity back from the file.
    QTest::mouseClick(meals->sBitBtn45, Qt::LeftButton);
    QCOMPARE(p->sDateEdit4->date(), QDate(2026, 12, 12));
    QCOMPARE(f.gridRows(), QStringList{u"Бег трусцой | 30 | 280"_s});
    QCOMPARE(p->Label38->text(), u"Вы примерно сожгли: 280 ккал | 30 минут."_s);
    QVERIFY(p->Label59->text().startsWith(u"220/"_s));
}

void TestBurnerPage::unknownActivityAndRowEditing()
{
    BurnerFixture f;
    BurnerPage* p = f.page;
    // An activity of neither base: the kcal are typed; a decimal part is dropped.
    p->sEdit1->setFocus();
    typeText(p->sEdit1, u"Гребля на плоту"_s);
    QCOMPARE(p->sEdit11->text(), u"0"_s);
    QTest::mouseClick(p->sbutton4, Qt::LeftButton);
    QVERIFY(f.gridRows().isEmpty()); // "Сжечь!" stays off while the kcal are 0
    p->sEdit11->setFocus();
    p->sEdit11->selectAll();
    typeText(p->sEdit11, u"150,7"_s);
    QTest::mouseClick(p->sbutton4, Qt::LeftButton);
    f.chooseAndType(u"трусц"_s, u"30"_s);
    QTest::mouseClick(p->sbutton4, Qt::LeftButton);
    QCOMPARE(f.gridRows(), QStringList({u"Гребля на плоту | 10 | 150"_s, u"Бег трусцой | 30 | 280"_s}));
    QVERIFY(!QFile::exists(f.dir.path(u"userburn.csv"_s)));

    // New minutes through the number window: kcal follow the activity's rate.
    f.clickCell(1, 1);
    TForm15* number = p->form15();
    QVERIFY(number->isVisible());
    number->sSpinEdit1->setValue(45);
    QTest::mouseClick(number->sBitBtn2, Qt::LeftButton);
    QCOMPARE(f.gridRows().last(), u"Бег трусцой | 45 | 420"_s);
    QCOMPARE(f.activitySection().last(), u"570"_s);

    // Ctrl marks a row; "Копировать" takes the marked rows to the clipboard.
    f.clickCell(0, 0, Qt::ControlModifier);
    p->StringGrid3->setCurrentIndex(p->StringGrid3->model()->index(1, 0));
    p->copyAction->trigger();
    QCOMPARE(f.clipboard.content, u"Гребля на плоту;10;150;;"_s);
    p->pasteAction->trigger();
    QCOMPARE(f.gridRows().size(), 3);

    // The delete mark asks first; a refusal keeps the row.
    f.prompts.answers = {false, true};
    f.clickCell(0, 4);
    QCOMPARE(f.gridRows().size(), 3);
    f.clickCell(0, 4);
    QCOMPARE(f.prompts.texts(u"confirm"_s).last(), u"Удалить - Гребля на плоту?"_s);
    QCOMPARE(f.gridRows(), QStringList({u"Гребля на плоту | 10 | 150"_s, u"Бег трусцой | 45 | 420"_s}));

    f.prompts.answers = {true};
    p->deleteAllAction->trigger();
    QVERIFY(f.gridRows().isEmpty());
    QCOMPARE(f.activitySection(), QStringList{u"0"_s});
    QCOMPARE(p->Label38->text(), u"Вы примерно сожгли: 0 ккал | 0 минут."_s);
}

void TestBurnerPage::ownActivityWindow()
{
    BurnerFixture f;
    BurnerPage* p = f.page;
    QTest::mouseClick(p->sBitBtn16, Qt::LeftButton);
    TForm2* w = p->addWindow();
    QVERIFY(w->isVisible());
    QCOMPARE(w->Label3->text(), u"ккал на 80 кг / час"_s);
    QVERIFY(!w->sButton1->isEnabled());
    typeText(w->sEdit1, u"Колка льда"_s);
    QVERIFY(w->sButton1->isEnabled());
    // 520 kcal an hour at 80 kg: 6,5 per kg.
    typeText(w->sEdit3, u"520"_s);
    QCOMPARE(w->sEdit2->text(), u"6,5"_s);
    QTest::mouseClick(w->sButton1, Qt::LeftButton);
    QCOMPARE(w->StringGrid3->model()->index(0, 0).data().toString(), u"Колка льда"_s);
    QCOMPARE(w->StringGrid3->model()->index(0, 1).data().toString(), u"6,5"_s);
    QVERIFY(w->sEdit1->text().isEmpty());

    // Without a rate the window says what is missing.
    typeText(w->sEdit1, u"Аквабайк"_s);
    QTest::mouseClick(w->sButton1, Qt::LeftButton);
    QVERIFY(f.prompts.lastText().startsWith(u"Сперва нужно заполнить"_s));

    QTest::mouseClick(w->sButton2, Qt::LeftButton);
    QCOMPARE(f.prompts.lastText(), u"База сохранена. Все последние изменения внесены."_s);
    QVERIFY(!w->isVisible());
    QCOMPARE(TryToLoadFile(f.dir.path(u"userburn.csv"_s)), QStringList{u"Колка льда;6,5"_s});

    // The own activity is offered and its rate gives the kcal.
    f.chooseAndType(u"колка л"_s, u"60"_s);
    QCOMPARE(p->sEdit1->text(), u"Колка льда"_s);
    QCOMPARE(p->sEdit11->text(), u"520"_s); // 60 minutes
    QTest::mouseClick(p->sbutton4, Qt::LeftButton);
    QCOMPARE(f.activitySection(), QStringList({u"Колка льда;60;520;;1"_s, u"520"_s}));
    // Logging an own activity keeps its rate in the file, as the Burner tab writes it.
    QCOMPARE(TryToLoadFile(f.dir.path(u"userburn.csv"_s)), QStringList{u"Колка льда;6,5;"_s});

    // Closing with changes asks; Cancel drops them.
    QTest::mouseClick(p->sBitBtn16, Qt::LeftButton);
    typeText(w->sEdit1, u"Аквабайк"_s);
    typeText(w->sEdit2, u"4"_s);
    QTest::mouseClick(w->sButton1, Qt::LeftButton);
    f.prompts.answers = {false};
    QTest::keyClick(w, Qt::Key_Escape);
    QCOMPARE(f.prompts.texts(u"confirm"_s).last(),
             u"Вы не сохранили внесенные изменения в базу сжигателя калорий, сохранить?"_s);
    QVERIFY(!w->isVisible());
    QCOMPARE(TryToLoadFile(f.dir.path(u"userburn.csv"_s)), QStringList{u"Колка льда;6,5;"_s});
}

// Typing more than an activity takes stops at the field's limit (a day, 99999 kcal), hours
// and minutes beyond a day together are refused with a message, and what is logged stays
// in the day.
void TestBurnerPage::longNumbersAreRefused()
{
    BurnerFixture f;
    BurnerPage* p = f.page;
    f.chooseAndType(u"трусц"_s, u"99999999999999"_s);
    QCOMPARE(p->sSpinEdit8->text(), u"999"_s); // 9999 would be more than 1440
    p->sSpinEdit7->setFocus();
    p->sSpinEdit7->selectAll();
    typeText(p->sSpinEdit7, u"99999999999999"_s);
    QCOMPARE(p->sSpinEdit7->text(), u"9"_s);  // 99 would be more than 24
    QCOMPARE(p->sEdit11->text(), u"14364"_s); // 1539 minutes at 7 kcal per kg and hour, 80 kg
    QTest::mouseClick(p->sbutton4, Qt::LeftButton);
    QCOMPARE(f.prompts.lastText(), u"Укажите не больше 24 часов (1440 минут)."_s);
    QVERIFY(p->sSpinEdit8->hasFocus());
    QVERIFY(f.gridRows().isEmpty());
    retype(p->sSpinEdit8, u"900"_s);
    QCOMPARE(p->sEdit11->text(), u"13440"_s);
    QTest::mouseClick(p->sbutton4, Qt::LeftButton);
    QCOMPARE(f.gridRows(), QStringList{u"Бег трусцой | 1440 | 13440"_s});

    f.chooseAndType(u"трусц"_s, u"10"_s);
    p->sEdit11->setFocus();
    p->sEdit11->selectAll();
    typeText(p->sEdit11, u"12345678901234"_s);
    QCOMPARE(p->sEdit11->text(), u"12345"_s);
    QTest::mouseClick(p->sbutton4, Qt::LeftButton);
    QCOMPARE(f.gridRows(), QStringList({u"Бег трусцой | 1440 | 13440"_s,
                                        u"Бег трусцой | 550 | 12345"_s})); // the hours stay
    QCOMPARE(f.activitySection().last(), u"25785"_s);

    // The number window of a row's minutes goes up to a day.
    f.clickCell(0, 1);
    TForm15* number = p->form15();
    QVERIFY(number->isVisible());
    number->sSpinEdit1->selectAll();
    typeText(number->sSpinEdit1, u"99999"_s);
    QCOMPARE(number->sSpinEdit1->value(), 999); // 9999 would be more than 1440
    QTest::mouseClick(number->sBitBtn2, Qt::LeftButton);
    QCOMPARE(f.gridRows().first(), u"Бег трусцой | 999 | 9324"_s);
}

// An own activity's rate of 20 digits can be neither typed nor read: the burner gives no kcal
// of its own for it, the typed kcal are logged as they are, and its rate in "userburn.csv"
// follows them.
void TestBurnerPage::hugeOwnRateIsRefused()
{
    BurnerFixture f({u"Колка льда;99999999999999999999"_s});
    BurnerPage* p = f.page;
    QTest::mouseClick(p->sBitBtn16, Qt::LeftButton);
    TForm2* w = p->addWindow();
    QVERIFY(w->isVisible());
    QCOMPARE(w->StringGrid3->model()->index(0, 1).data().toString(), QString());
    typeText(w->sEdit1, u"Аквабайк"_s);
    typeText(w->sEdit2, u"99999999999999999999"_s);
    QCOMPARE(w->sEdit2->text(), u"9"_s); // 99 would be more than 50 kcal per kg and hour
    QCOMPARE(w->sEdit3->text(), u"720"_s);
    retype(w->sEdit2, u"0,05"_s);
    QTest::mouseClick(w->sButton1, Qt::LeftButton);
    QCOMPARE(f.prompts.lastText(), u"Укажите от 0,1 до 50 ккал на 1 кг веса в час."_s);
    QCOMPARE(w->StringGrid3->model()->rowCount(), 1);
    // kcal per hour give a rate beyond the bounds: refused as well.
    retype(w->sEdit3, u"99999"_s);
    QCOMPARE(w->sEdit2->text(), u"1249,9"_s);
    QTest::mouseClick(w->sButton1, Qt::LeftButton);
    QCOMPARE(f.prompts.lastText(), u"Укажите от 0,1 до 50 ккал на 1 кг веса в час."_s);
    QCOMPARE(w->StringGrid3->model()->rowCount(), 1);
    // A rate typed into the grid beyond the bounds is not taken.
    QTableView* grid = w->StringGrid3;
    const QModelIndex rate = grid->model()->index(0, 1);
    grid->setCurrentIndex(rate);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(rate));
    QVERIFY(editor);
    editor->selectAll();
    typeText(editor, u"75"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(rate.data().toString(), QString());
    QVERIFY(!w->isChanged());
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QVERIFY(f.prompts.texts(u"confirm"_s).isEmpty());

    // The chooser takes the activity without a rate: the kcal are typed.
    f.chooseAndType(u"колка л"_s, u"10"_s);
    QCOMPARE(p->sEdit1->text(), u"Колка льда"_s);
    QCOMPARE(p->sEdit11->text(), u"0"_s);
    QVERIFY(!p->sbutton4->isEnabled());
    retype(p->sEdit11, u"100"_s);
    QTest::mouseClick(p->sbutton4, Qt::LeftButton);
    QCOMPARE(f.gridRows(), QStringList{u"Колка льда | 10 | 100"_s});
    QCOMPARE(p->Label38->text(), u"Вы примерно сожгли: 100 ккал | 10 минут."_s);
    QCOMPARE(f.activitySection(), QStringList({u"Колка льда;10;100;;1"_s, u"100"_s}));
    // 100 kcal in 10 minutes at 80 kg: 7,5 kcal per kg and hour.
    QCOMPARE(TryToLoadFile(f.dir.path(u"userburn.csv"_s)), QStringList{u"Колка льда;7,5;"_s});
}

// Activities of a day file or a template whose minutes or kcal are negative or beyond the
// bounds are not shown and do not count.
void TestBurnerPage::outOfBoundsRowsAreNotRead()
{
    BurnerFixture f;
    BurnerPage* p = f.page;
    f.dir.put(u"Оля/11.12.2026.txt"_s,
              encodeLines({QString(), u"1%%"_s, u"0"_s, QString(), u"0"_s, u"0"_s, u"0"_s, u"2%%"_s,
                           u"Бег трусцой;30;280;;201"_s, u"Минус;10;-1000;;"_s,
                           u"Огромные;10;99999999999999999999;;"_s, u"Больше суток;1441;50;;"_s, u"3%%"_s,
                           u"-720"_s, u"0"_s, u"4%%"_s, u"5%%"_s, u"6%%"_s}));
    QTest::mouseClick(p->sBitBtn47, Qt::LeftButton);
    QCOMPARE(p->sDateEdit4->date(), QDate(2026, 12, 11));
    QCOMPARE(f.gridRows(), QStringList{u"Бег трусцой | 30 | 280"_s});
    QCOMPARE(p->Label38->text(), u"Вы примерно сожгли: 280 ккал | 30 минут."_s);
    QVERIFY(p->Label59->text().startsWith(u"-280/"_s));

    QTest::mouseClick(p->sBitBtn46, Qt::LeftButton);
    f.dir.put(u"Оля/template2/Утро.csv"_s, encodeLines({u"Йога;20;50;;"_s, u"Минус;10;-1000;;"_s,
                                                        u"Огромные;99999999999999999999;10;;"_s}));
    TemplateBar& b = *p->templates;
    retype(b.nameBox->lineEdit(), u"Утро"_s);
    QTest::mouseClick(b.loadButton, Qt::LeftButton);
    QCOMPARE(f.gridRows(), QStringList{u"Йога | 20 | 50"_s});
    QCOMPARE(f.activitySection(), QStringList({u"Йога;20;50;;"_s, u"50"_s}));
}

// After "Сжечь!" the name is ready for the next activity, and the list of all activities
// does not cover the grid until the user enters the name again.
void TestBurnerPage::chooserStaysClosedAfterBurning()
{
    BurnerFixture f;
    BurnerPage* p = f.page;
    f.chooseAndType(u"трусц"_s, u"30"_s);
    QTest::mouseClick(p->sbutton4, Qt::LeftButton);
    QCOMPARE(f.gridRows(), QStringList{u"Бег трусцой | 30 | 280"_s});
    QVERIFY(p->sEdit1->hasFocus());
    QVERIFY(!p->sListBox2->isVisible());

    f.chooseAndType(u"трусц"_s, u"20"_s);
    QTest::keyClick(p->sSpinEdit8, Qt::Key_Return);
    QCOMPARE(f.gridRows().size(), 2);
    QVERIFY(p->sEdit1->hasFocus());
    QVERIFY(!p->sListBox2->isVisible());

    // Entering the name again offers the list.
    f.clickCell(0, 0);
    QVERIFY(!p->sEdit1->hasFocus());
    QTest::mouseClick(p->sEdit1, Qt::LeftButton);
    QVERIFY(p->sListBox2->isVisible());
    QVERIFY(p->sListBox2->count() > 250);
}

// A name of blanks in the add window adds nothing: "Добавить" stays off.
void TestBurnerPage::addWindowBlankName()
{
    BurnerFixture f;
    BurnerPage* p = f.page;
    QTest::mouseClick(p->sBitBtn16, Qt::LeftButton);
    TForm2* w = p->addWindow();
    typeText(w->sEdit1, u"   "_s);
    QVERIFY(!w->sButton1->isEnabled());
    typeText(w->sEdit1, u"Колка льда"_s);
    QVERIFY(w->sButton1->isEnabled());
    retype(w->sEdit1, u" "_s);
    QVERIFY(!w->sButton1->isEnabled());
    typeText(w->sEdit2, u"6,5"_s);
    QTest::mouseClick(w->sButton1, Qt::LeftButton);
    QCOMPARE(w->StringGrid3->model()->rowCount(), 0);
    QVERIFY(!w->isChanged());
}

// Closing the add window with changes and answering OK saves them as "Сохранить
// изменения" does, and says so.
void TestBurnerPage::addWindowClosingSaves()
{
    BurnerFixture f;
    BurnerPage* p = f.page;
    QTest::mouseClick(p->sBitBtn16, Qt::LeftButton);
    TForm2* w = p->addWindow();
    typeText(w->sEdit1, u"Колка льда"_s);
    typeText(w->sEdit2, u"6,5"_s);
    QTest::mouseClick(w->sButton1, Qt::LeftButton);

    f.prompts.answers = {true};
    QTest::keyClick(w, Qt::Key_Escape);
    QCOMPARE(f.prompts.texts(u"confirm"_s),
             QStringList{u"Вы не сохранили внесенные изменения в базу сжигателя калорий, сохранить?"_s});
    QCOMPARE(f.prompts.lastText(), u"База сохранена. Все последние изменения внесены."_s);
    QVERIFY(!w->isVisible());
    QCOMPARE(TryToLoadFile(f.dir.path(u"userburn.csv"_s)), QStringList{u"Колка льда;6,5"_s});
    // The saved activity is offered at once.
    f.chooseAndType(u"колка л"_s, u"60"_s);
    QCOMPARE(p->sEdit1->text(), u"Колка льда"_s);
    QCOMPARE(p->sEdit11->text(), u"520"_s);
}

void TestBurnerPage::gridKeysAndDayKeys()
{
    BurnerFixture f;
    BurnerPage* p = f.page;
    f.chooseAndType(u"трусц"_s, u"30"_s);
    QTest::mouseClick(p->sbutton4, Qt::LeftButton);
    const std::pair<QAction*, QKeySequence> shown[] = {
        {p->copyAction, QKeySequence(QKeySequence::Copy)},
        {p->pasteAction, QKeySequence(QKeySequence::Paste)},
        {p->deleteAction, QKeySequence(QKeySequence::Delete)},
        {p->deleteAllAction, QKeySequence(Qt::CTRL | Qt::Key_Delete)}};
    for (const auto& [action, keys] : shown) {
        QCOMPARE(action->shortcut(), keys);
        QVERIFY(action->isShortcutVisibleInContextMenu());
    }

    // The first row by keyboard; copy, paste below it, delete the pasted one.
    QTableView* g = p->StringGrid3;
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(g->currentIndex().row(), 0);
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(f.clipboard.content, u"Бег трусцой;30;280;;201"_s);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.gridRows(), QStringList({u"Бег трусцой | 30 | 280"_s, u"Бег трусцой | 30 | 280"_s}));
    QCOMPARE(f.activitySection().last(), u"560"_s);
    f.prompts.answers = {true};
    QTest::keyClick(g, Qt::Key_Delete);
    QCOMPARE(f.prompts.lastText(), u"Удалить - Бег трусцой?"_s);
    QCOMPARE(f.gridRows(), QStringList{u"Бег трусцой | 30 | 280"_s});
    QCOMPARE(f.activitySection().last(), u"280"_s);

    // Alt+Left and Alt+Right step the day the page shows.
    QTest::keyClick(g, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(p->sDateEdit4->date(), QDate(2026, 12, 11));
    QVERIFY(f.gridRows().isEmpty());
    QTest::keyClick(p->sEdit1, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(p->sDateEdit4->date(), QDate(2026, 12, 12));
    QCOMPARE(f.gridRows(), QStringList{u"Бег трусцой | 30 | 280"_s});
}

KK_TEST(TestBurnerPage)
#include "tst_burnerpage.moc"
