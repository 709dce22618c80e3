// The window-wide keys of the main window and the login window's Tab order, pressed as a user
// presses them; what the window then shows and what the files then hold.
#include "core/files.h"
#include "core/platform/machinestore.h"
#include "mainfixture.h"
#include "mealsfixture.h"
#include "session/workspace.h"
#include "support/testregistry.h"
#include "ui/burner/BurnerPage.h"
#include "ui/burner/TForm2.h"
#include "ui/login/TForm3.h"
#include "ui/login/TForm31.h"
#include "ui/meals/DiaryGrid.h"
#include "ui/meals/EntryPanel.h"
#include "ui/meals/MealsPage.h"
#include "ui/mixer/TForm10.h"
#include "ui/portions/TForm17.h"
#include "ui/products/ProductsPage.h"
#include "ui/profile/ProfilePage.h"
#include "ui/profile/TForm7.h"
#include "ui/questionnaire/TForm28.h"
#include "ui/settings/TForm21.h"
#include "ui/sync/TForm18.h"
#include "ui/training/ProgramsPage.h"
#include "ui/training/TrainingPage.h"
#include "ui/water/TForm5.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds one food line of a day file: the name first, grams second, the fixed 1, 2 and 3 next,
// kcal sixth, then three empty fields, the time and eight empty fields. For example, food("08:00",
// "Сырник", "150", "285") gives "Сырник;150;1;2;3;285;;;;08:00;;;;;;;;". The name must stay first,
// because diaryRowKeysThroughTheWindow looks for "Сырник;150;" on the clipboard and counts lines
// by "name;".
QString food(const QString& time, const QString& name, const QString& grams, const QString& kcal)
{
    return name + u";"_s + grams + u";1;2;3;"_s + kcal + u";;;;"_s + time + u";;;;;;;;"_s;
}

// "Оля" logged in on 12.12.2026 (Сырник, Суп) with 11.12.2026 (Вчерашний суп) on disk,
// the main window active.
struct KeysFixture : MainFixture {
    // The order is: day files on disk, then compose, show and login, then activation. Window-wide
    // shortcuts in Qt reach only the active window, so if activation times out, the tests that
    // follow fail at their own checks; the constructor only warns.
    KeysFixture()
    {
        // This is the day before the login day, which Alt+Left reaches; no file is written for
        // 13.12.2026, so Alt+Right leads to an empty day.
        dir.put(u"Оля/11.12.2026.txt"_s,
                dayFile(u"вчера"_s, {food(u"09:00"_s, u"Вчерашний суп"_s, u"300"_s, u"150"_s)}));
        dir.put(u"Оля/12.12.2026.txt"_s,
                dayFile(u"сегодня"_s, {food(u"08:00"_s, u"Сырник"_s, u"150"_s, u"285"_s),
                                       food(u"13:00"_s, u"Суп"_s, u"300"_s, u"150"_s)}));
        compose();
        form().show();
        login(u"Оля"_s);
        QApplication::setActiveWindow(&form());
        if (!QTest::qWaitForWindowActive(&form()))
            qWarning("the main window did not become active");
    }
    // Every cell the diary grid of the Meals page shows.
    QString diaryText()
    {
        // Cells are joined with '|', so callers can match part of a cell with contains() or a
        // whole cell by splitting on '|'.
        QStringList cells;
        QAbstractItemModel* m = form().mealsPage()->sg->model();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->index(r, c).data().toString();
        return cells.join(u'|');
    }
    // Keys go to whatever holds the focus, or to the main window when nothing does, which is the
    // route a user's key press takes.
    void press(int key, Qt::KeyboardModifiers mods = {})
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form();
        QTest::keyClick(target, Qt::Key(key), mods);
    }
    // Looks the action up by object name; findChild gives null when no action has that name, and
    // keysShowInMenusAndHints checks for that.
    QAction* action(const char* name) { return form().findChild<QAction*>(QLatin1String(name)); }
};

} // namespace

// Each test builds its own fixture, so no window, file or setting carries over from one test to
// the next.
class TestShortcuts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void daysStepWithAltArrows_data();
    void daysStepWithAltArrows();
    void ctrlSSavesAndCtrlShiftSSynchronises();
    void findPutsTheCursorInThePageSearch_data();
    void findPutsTheCursorInThePageSearch();
    void fontZoomsAndIsKept_data();
    void fontZoomsAndIsKept();
    void printPrintsTheOpenPage_data();
    void printPrintsTheOpenPage();
    void f1ShowsInformation();
    void keysShowInMenusAndHints();
    void diaryRowKeysThroughTheWindow();
    void loginWindowTabsInReadingOrder();
    void dialogsTabInReadingOrder_data();
    void dialogsTabInReadingOrder();
};

// Each row starts on 12.12.2026. For example, one Alt+Left shows 11.12.2026 with Вчерашний суп and
// without Сырник, and Left then Right comes back to 12.12.2026 with both of that day's foods.
void TestShortcuts::daysStepWithAltArrows_data()
{
    QTest::addColumn<QList<int>>("arrows");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("back") << QList<int>{Qt::Key_Left} << QDate(2026, 12, 11)
                          << QStringList{u"Вчерашний суп"_s} << QStringList{u"Сырник"_s};
    QTest::newRow("forward to an empty day") << QList<int>{Qt::Key_Right} << QDate(2026, 12, 13)
                                             << QStringList{} << QStringList{u"Сырник"_s, u"Вчерашний суп"_s};
    QTest::newRow("back and forward")
        << QList<int>{Qt::Key_Left, Qt::Key_Right} << QDate(2026, 12, 12)
        << QStringList{u"Сырник"_s, u"Суп"_s} << QStringList{u"Вчерашний суп"_s};
}

void TestShortcuts::daysStepWithAltArrows()
{
    QFETCH(QList<int>, arrows);
    QFETCH(QDate, shown);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    KeysFixture f;
    f.openPage(1);
    MealsPage* page = f.form().mealsPage();
    page->entry->Edit2->setFocus(); // the keys work from a text field too
    for (int key : arrows)
        f.press(key, Qt::AltModifier);
    // The date edit must follow the keys, and so must the grid below it.
    QCOMPARE(page->sDateEdit1->date(), shown);
    const QString text = f.diaryText();
    for (const QString& name : present)
        QVERIFY2(text.contains(name), qPrintable(name));
    // Present names are matched as parts of cells, but absent names only as whole cells. A cell
    // such as "Вчерашний суп" therefore does not count as the absent "Суп".
    for (const QString& name : absent)
        QVERIFY2(!text.split(u'|').contains(name), qPrintable(name));
}

void TestShortcuts::ctrlSSavesAndCtrlShiftSSynchronises()
{
    KeysFixture f;
    const QString settings = f.dir.path(u"Оля/settings.ini"_s);
    // The file is removed first, so that its existence afterwards proves that Ctrl+S wrote it.
    QFile::remove(settings);
    QVERIFY(!QFile::exists(settings));
    f.press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(settings));
    QVERIFY(!f.form().findChild<TForm18*>()); // saving opens no synchronisation
    f.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Ctrl+Shift+S must open the synchronisation window that plain Ctrl+S did not.
    QVERIFY(f.form().syncWindow()->isVisible());
}

// The page numbers are indices of sPageControl1, and the field is the object name that must hold
// the focus after Ctrl+F.
void TestShortcuts::findPutsTheCursorInThePageSearch_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::newRow("meals: product search") << 1 << u"Edit2"_s;
    QTest::newRow("products: base filter") << 3 << u"sedit5"_s;
    QTest::newRow("burner: activity name") << 4 << u"sEdit1"_s;
    QTest::newRow("training: exercise to add") << 5 << u"exerciseEdit"_s;
}

void TestShortcuts::findPutsTheCursorInThePageSearch()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    KeysFixture f;
    f.openPage(page);
    f.form().sComboBox2->setFocus(); // somewhere outside the page
    f.press(Qt::Key_F, Qt::ControlModifier);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    // The field must also lie inside the open page, so a field of the same name on another page
    // does not pass.
    QCOMPARE(focused->objectName(), field);
    QVERIFY(f.form().sPageControl1->widget(page)->isAncestorOf(focused));
}

// The "Ctrl++, Ctrl+0" row expects a change of 0, so it holds only while the grid starts at the
// standard size; Plus, Plus, Minus nets +1.
void TestShortcuts::fontZoomsAndIsKept_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("change"); // from the size before; 100: the standard size
    QTest::newRow("Ctrl++") << QList<int>{Qt::Key_Plus} << 1;
    QTest::newRow("Ctrl+= (the plus key unshifted)") << QList<int>{Qt::Key_Equal} << 1;
    QTest::newRow("Ctrl++ twice, Ctrl+-") << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus} << 1;
    QTest::newRow("Ctrl+-") << QList<int>{Qt::Key_Minus} << -1;
    QTest::newRow("Ctrl++, Ctrl+0") << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_0} << 0;
}

void TestShortcuts::fontZoomsAndIsKept()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, change);
    KeysFixture f;
    f.openPage(1);
    // The size is read from the diary grid's font, which the zoom keys must change.
    const int before = f.form().mealsPage()->sg->font().pointSize();
    for (int key : keys)
        f.press(key, Qt::ControlModifier);
    const int after = f.form().mealsPage()->sg->font().pointSize();
    // The grid, the window's own record and the stored setting must all agree. The stored value is
    // read with a default of 0, so a missing key fails unless the size is 0.
    QCOMPARE(after, before + change);
    QCOMPARE(f.form().fontSize(), after);
    QCOMPARE(f.store.integer(QString::fromLatin1(store::FontSize), 0), after);
}

// Page 0, the profile, has nothing to print, so Ctrl+P there must leave the preview list empty.
void TestShortcuts::printPrintsTheOpenPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("printed");
    QTest::newRow("meals: the diary") << 1 << true;
    QTest::newRow("training: the program") << 5 << true;
    QTest::newRow("readings") << 8 << true;
    QTest::newRow("profile: nothing to print") << 0 << false;
}

void TestShortcuts::printPrintsTheOpenPage()
{
    QFETCH(int, page);
    QFETCH(bool, printed);
    KeysFixture f;
    f.openPage(page);
    f.press(Qt::Key_P, Qt::ControlModifier);
    // Each Ctrl+P that prints adds exactly one entry to previewed.
    QCOMPARE(f.printer.previewed.size(), printed ? 1 : 0);
    // For the meals page, every row is flattened into one list so that the diary's Сырник can be
    // found in any column.
    if (page == 1) {
        QStringList cells;
        for (const QStringList& row : f.printer.previewed.first().rows)
            cells += row;
        QVERIFY(cells.contains(u"Сырник"_s));
    }
}

void TestShortcuts::f1ShowsInformation()
{
    KeysFixture f;
    f.openPage(3);
    // F1 pressed on the products page must switch the page control to the information tab.
    f.press(Qt::Key_F1);
    QTabWidget* tabs = f.form().sPageControl1;
    QCOMPARE(tabs->tabText(tabs->currentIndex()), u"Информация"_s);
}

void TestShortcuts::keysShowInMenusAndHints()
{
    KeysFixture f;
    struct Shown {
        const char* action;
        QKeySequence keys;
    };
    // The standard sequences resolve to the platform's own keys, so the comparison holds on each
    // platform.
    const Shown shown[] = {{"C1", QKeySequence(QKeySequence::Save)},
                           {"N_sync", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                           {"N_print", QKeySequence(QKeySequence::Print)},
                           {"N26", QKeySequence(QKeySequence::ZoomIn)},
                           {"N70", QKeySequence(QKeySequence::ZoomOut)},
                           {"N_normalFont", QKeySequence(Qt::CTRL | Qt::Key_0)},
                           {"N_prevDay", QKeySequence(Qt::ALT | Qt::Key_Left)},
                           {"N_nextDay", QKeySequence(Qt::ALT | Qt::Key_Right)},
                           {"N_find", QKeySequence(QKeySequence::Find)},
                           {"N_info", QKeySequence(QKeySequence::HelpContents)}};
    for (const Shown& s : shown) {
        QAction* a = f.action(s.action);
        QVERIFY2(a, s.action);
        QCOMPARE(a->shortcut(), s.keys);
        // Each sits in a menu of the menu bar, where its keys are written beside it.
        bool inMenu = false;
        // findChildren searches recursively, so an action in a submenu of the menu bar also
        // counts.
        for (QMenu* menu : f.form().menuBar()->findChildren<QMenu*>())
            inMenu = inMenu || menu->actions().contains(a);
        QVERIFY2(inMenu, s.action);
    }
    f.openPage(1);
    MealsPage* meals = f.form().mealsPage();
    // The tooltips show the keys in native text, so the expected suffix is built the same way, for
    // example " (Ctrl+P)" where Print is Ctrl+P.
    const QString print = QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText);
    QVERIFY2(meals->sBitBtn12->toolTip().endsWith(u" ("_s + print + u")"_s),
             qPrintable(meals->sBitBtn12->toolTip()));
    const QString back = QKeySequence(Qt::ALT | Qt::Key_Left).toString(QKeySequence::NativeText);
    QVERIFY(meals->findChild<QPushButton*>(u"sBitBtn30"_s)->toolTip().contains(back));
    // Opening the page again does not repeat the keys.
    f.openPage(2);
    f.openPage(1);
    QCOMPARE(meals->sBitBtn12->toolTip().count(print), 1);
}

// Works on one day file: copy Сырник and paste it, which makes two lines; delete Суп, then undo,
// which brings it back. After each step the file on disk is read again and checked.
void TestShortcuts::diaryRowKeysThroughTheWindow()
{
    KeysFixture f;
    f.openPage(1);
    DiaryGrid* sg = f.form().mealsPage()->sg;
    // The file is loaded afresh on each call and counts the lines containing "name;". "Вчерашний
    // суп" is written only to the 11.12 file, so it never adds to the count for Суп.
    const auto dayFileCount = [&f](const QString& name) {
        return int(TryToLoadFile(f.dir.path(u"Оля/12.12.2026.txt"_s)).filter(name + u";"_s).size());
    };
    // Clicks the centre of the first cell whose text equals the name. It returns false when no
    // cell matches, so the QVERIFY stops the test before any key is sent to a wrong row.
    const auto clickRowOf = [sg](const QString& name) {
        QAbstractItemModel* m = sg->model();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->index(r, c).data().toString() == name) {
                    QTest::mouseClick(sg->viewport(), Qt::LeftButton, {},
                                      sg->visualRect(m->index(r, c)).center());
                    return true;
                }
        return false;
    };
    QVERIFY(clickRowOf(u"Сырник"_s));
    // The keys go straight to the grid, not through press(), so the grid's own row keys are what
    // is checked.
    QTest::keyClick(sg, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(f.clipboard.content.contains(u"Сырник;150;"_s));
    QTest::keyClick(sg, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dayFileCount(u"Сырник"_s), 2);
    QVERIFY(clickRowOf(u"Суп"_s));
    QTest::keyClick(sg, Qt::Key_Delete);
    QCOMPARE(dayFileCount(u"Суп"_s), 0);
    QVERIFY(!f.diaryText().split(u'|').contains(u"Суп"_s));
    QTest::keyClick(sg, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(dayFileCount(u"Суп"_s), 1);
    QVERIFY(f.diaryText().split(u'|').contains(u"Суп"_s));
}

void TestShortcuts::loginWindowTabsInReadingOrder()
{
    // No login happens here: the profile window is shown right after compose.
    MainFixture f;
    f.compose();
    TForm3* w = f.form().profileWindow();
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->sComboBox1->setFocus();
    // The named control a focused part belongs to.
    const auto owner = [w](QWidget* focused) {
        for (QWidget* p = focused; p && p != w; p = p->parentWidget())
            if (p->parentWidget() == w || p->parentWidget() == w->sPanel2)
                return p->objectName();
        return QString();
    };
    QStringList visited{owner(QApplication::focusWidget())};
    // Thirty Tabs are more than one round needs. Repeated stops on the same control, for example
    // inside the calendar, are merged into one.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString name = owner(QApplication::focusWidget());
        if (name != visited.last())
            visited << name;
    }
    // sPanel2's two controls are expected only while it is shown, and sCheckBox1 only while it is
    // enabled.
    QStringList expected{u"sComboBox1"_s, u"sBitBtn34"_s};
    if (w->sPanel2->isVisible())
        expected << u"sMaskEdit1"_s << u"sCheckBox2"_s;
    expected << u"sMonthCalendar1"_s << u"CheckBox1"_s;
    if (w->sCheckBox1->isEnabled()) // with the program started with the system
        expected << u"sCheckBox1"_s;
    expected << u"sCheckBox3"_s << u"sedit1"_s << u"sBitBtn5"_s << u"sBitBtn3"_s << u"sBitBtn4"_s
             << u"sButton1"_s << u"sComboBox1"_s; // and round again: no trap
    // Only the first steps are compared. The closing sComboBox1 proves that Tab leaves sButton1
    // and comes round to the start.
    QCOMPARE(visited.mid(0, expected.size()), expected);
}

namespace {

// The control a focused part belongs to: the widget itself, or the combo or spin box around
// an edit.
QWidget* focusOwner(QWidget* w)
{
    // For example, the line edit inside an editable combo or spin box gives the box, and a widget
    // that is its parent's focus proxy gives the parent; any other widget gives itself.
    QWidget* p = w ? w->parentWidget() : nullptr;
    return p && (p->focusProxy() == w || p->inherits("QAbstractSpinBox") || p->inherits("QComboBox")) ? p : w;
}

// Each stop of the Tab chain from the first focusable control of `window` until the chain
// comes back, at most twice as many stops as its window has widgets.
QList<QWidget*> tabChain(QWidget* window)
{
    // This uses the same filter that tabOrderFault uses to decide whether a control is ever
    // reached.
    QList<QWidget*> focusable;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            focusable << w;
    QList<QWidget*> chain;
    if (focusable.isEmpty())
        return chain;
    focusable.first()->setFocus(Qt::TabFocusReason);
    QWidget* start = focusOwner(QApplication::focusWidget());
    chain << start;
    // Tab can pass through widgets outside `window`, such as the tabs and menu bar of the main
    // window. Their count is added to the loop bound so that those stops do not cut the round
    // short.
    const qsizetype around = window->window()->findChildren<QWidget*>().size(); // stops outside `window` too
    for (qsizetype i = 0; i < 2 * focusable.size() + around; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = focusOwner(QApplication::focusWidget());
        // Coming back to the start ends the round only after at least one other stop, so a chain
        // that never leaves its first control falls through to the trap.
        if (now == start && chain.size() > 1)
            return chain;
        // A stop outside `window` still uses up one of the loop's steps, but it is not added to
        // the chain.
        if (!window->isAncestorOf(now))
            continue; // the menu bar's selectors and the tabs around a page
        if (now != chain.last())
            chain << now;
    }
    // The null entry marks a round that never came back, and tabOrderFault reports it as a trap.
    chain << nullptr; // never came back: a trap
    return chain;
}

QString describe(QWidget* w)
{
    if (!w)
        return u"(no way back)"_s;
    // The position is taken relative to the top-level window, so that a report can point at the
    // control on screen.
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return u"%1 %2 (%3,%4)"_s.arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
        .arg(at.x())
        .arg(at.y());
}

} // namespace

// What is wrong with the Tab order of `w`, or nothing: a control Tab never leaves or never
// reaches, or a step back up to the left other than the one from the last stop to the first.
static QString tabOrderFault(QWidget* w)
{
    const QList<QWidget*> chain = tabChain(w);
    QStringList seen;
    for (QWidget* c : chain)
        seen << describe(c);
    // For a trap, the last four stops are shown, which are the ones where Tab got stuck.
    if (chain.contains(nullptr))
        return seen.mid(qMax(0, int(seen.size()) - 4)).join(u"\n"_s);
    // The check goes through focusOwner, so the inner edit of a combo counts as reached when the
    // combo is in the chain.
    for (QWidget* c : w->findChildren<QWidget*>())
        if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && !c->focusProxy() &&
            !chain.contains(focusOwner(c)))
            return describe(c) + u" is never reached:\n"_s + seen.join(u"\n"_s);
    // Round the chain, each next stop lies lower, or on the same line further right, or starts
    // a column to the right.
    QStringList backwards;
    // The modulo pairs the last stop with the first, so the return step is checked together with
    // the others.
    for (qsizetype i = 0; i < chain.size(); ++i) {
        QWidget* from = chain[i];
        QWidget* to = chain[(i + 1) % chain.size()];
        const QRect a(from->mapTo(w, QPoint(0, 0)), from->size());
        const QRect b(to->mapTo(w, QPoint(0, 0)), to->size());
        // Two controls are on the same line when their vertical extents overlap.
        const bool sameLine = b.top() < a.bottom() && a.top() < b.bottom();
        // For example, take a at (10,10) of size 100×20. Then b at (10,40) is lower, so it reads
        // on. A b at (300,-50) is higher, but its left 300 is at least a's right 109, so it starts
        // a new column and also reads on.
        const bool readsOn = sameLine ? b.left() >= a.left() : b.top() >= a.top() || b.left() >= a.right();
        if (!readsOn)
            backwards << describe(from) + u" -> "_s + describe(to);
    }
    // At most one backward step passes, the one expected from the last stop back to the first.
    return backwards.size() <= 1 ? QString() : backwards.join(u"\n"_s) + u"\n"_s + seen.join(u", "_s);
}

// The rows are eight windows opened from the main window and each of the ten pages.
void TestShortcuts::dialogsTabInReadingOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("water") << u"water"_s;
    QTest::newRow("own activities") << u"activities"_s;
    QTest::newRow("password") << u"password"_s;
    QTest::newRow("settings") << u"settings"_s;
    QTest::newRow("questionnaire") << u"questionnaire"_s;
    QTest::newRow("mixer") << u"mixer"_s;
    QTest::newRow("portions") << u"portions"_s;
    QTest::newRow("own norms") << u"norms"_s;
    for (int page = 0; page < 10; ++page)
        QTest::addRow("page %d", page) << u"page %1"_s.arg(page);
}

void TestShortcuts::dialogsTabInReadingOrder()
{
    QFETCH(QString, window);
    KeysFixture f;
    QWidget* w = nullptr;
    if (window == u"water"_s) {
        f.openPage(1);
        TForm5* water = f.form().mealsPage()->waterWindow();
        water->showCounter();
        w = water;
    } else if (window == u"activities"_s) {
        f.openPage(4);
        TForm2* own = f.form().burnerPage()->addWindow();
        own->openBase();
        w = own;
    } else if (window.startsWith(u"page"_s)) {
        // A row such as "page 7" opens page 7 and checks the page widget itself.
        f.openPage(window.section(u' ', 1).toInt());
        w = f.form().sPageControl1->currentWidget();
    } else if (window == u"questionnaire"_s) {
        f.form().openQuestionnaire();
        w = f.form().questionnaireWindow();
    } else if (window == u"mixer"_s) {
        f.form().openMixer(QString());
        w = f.form().mixerWindow();
    } else if (window == u"portions"_s) {
        f.openPage(1);
        TForm17* portions = f.form().mealsPage()->portionsWindow();
        portions->openFromMeals(u"Сырник"_s);
        w = portions;
    } else if (window == u"norms"_s) {
        f.openPage(0);
        TForm7* norms = f.form().profilePage()->customNormsWindow();
        norms->show();
        w = norms;
    } else if (window == u"settings"_s) {
        // The settings window is opened the way a user opens it, through its action.
        f.action("Y1")->trigger();
        w = f.form().settingsWindow();
    } else {
        // Any name not matched above falls through to the password window.
        f.form().passwordWindow()->show();
        w = f.form().passwordWindow();
    }
    // The top-level window is activated, because a page lies inside the main window.
    QApplication::setActiveWindow(w->window());
    QVERIFY(QTest::qWaitForWindowActive(w->window()));
    const QString fault = tabOrderFault(w);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // A page's inner tabs, each in view in turn.
    if (window.startsWith(u"page"_s))
        for (QTabWidget* inner : w->findChildren<QTabWidget*>())
            for (int tab = 0; tab < inner->count(); ++tab) {
                // Each inner tab is brought into view before the check is run again, since hidden
                // controls are left out of the chain.
                inner->setCurrentIndex(tab);
                const QString tabFault = tabOrderFault(w);
                QVERIFY2(tabFault.isEmpty(), qPrintable(inner->tabText(tab) + u": "_s + tabFault));
            }
    // The settings window: each of its pages too.
    if (auto* settings = qobject_cast<TForm21*>(w))
        for (int page = 1; page < settings->pageList->count(); ++page) {
            settings->pageList->setCurrentRow(page);
            const QString pageFault = tabOrderFault(w);
            QVERIFY2(pageFault.isEmpty(),
                     qPrintable(settings->pageList->item(page)->text() + u": "_s + pageFault));
        }
}

KK_TEST(TestShortcuts)
#include "tst_shortcuts.moc"
