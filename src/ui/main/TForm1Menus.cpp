/*
 * Builds the main window's menu bar and the window-wide keys, and carries out what those keys do.
 * buildMenus fills "Меню" and "Опции", adds the Escape and sync actions and, when the desktop has
 * one, the calculator item, then calls buildKeys for "Переход". The key handlers (stepDay,
 * focusSearch, printPage, zoomFont) act on the shown tab or on the workspace. showKeysInHints adds
 * each key to the hint of the button or field it stands for.
 */
#include "ui/main/TForm1.h"

#include "ui/burner/BurnerPage.h"
#include "ui/forum/ShareActions.h"
#include "ui/login/TForm31.h"
#include "ui/main/PageTabs.h"
#include "ui/meals/EntryPanel.h"
#include "ui/meals/MealsPage.h"
#include "ui/products/ProductTransfer.h"
#include "ui/products/ProductsPage.h"
#include "ui/readings/ReadingsPage.h"
#include "ui/settings/TForm21.h"
#include "ui/training/ProgramsPage.h"
#include "ui/training/TrainingPage.h"
#include "ui/training/WorkoutDiaryPage.h"

#include "core/platform/machinestore.h"
#include "core/platform/opener.h"
#include "core/session.h"
#include "session/workspace.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

// The menu bar of the main window.
namespace kk {

void TForm1::buildMenus()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Меню"));
    menu->setObjectName(QStringLiteral("N2"));
    QAction* c1 = menu->addAction(QStringLiteral("Сохранить"));
    c1->setObjectName(QStringLiteral("C1"));
    c1->setShortcut(QKeySequence::Save);
    connect(c1, &QAction::triggered, this, [this] { m_ws.saveProfile(SaveReason::Explicit); });
    QAction* d2 = menu->addAction(QStringLiteral("Выбрать профиль"));
    d2->setObjectName(QStringLiteral("D2"));
    connect(d2, &QAction::triggered, this, &TForm1::D2Click);
    QAction* n12 = menu->addAction(QStringLiteral("Удалить профиль"));
    n12->setObjectName(QStringLiteral("N12"));
    connect(n12, &QAction::triggered, this, &TForm1::N12Click);
    QAction* n59 = menu->addAction(QStringLiteral("Установить пароль"));
    n59->setObjectName(QStringLiteral("N59"));
    connect(n59, &QAction::triggered, this, [this] {
        // Without an open profile there is nothing to protect. The password window is prepared
        // before each modal run.
        if (m_ws.session().profile.isEmpty())
            return;
        m_form31->prepare();
        m_form31->exec();
    });
    QAction* questionnaire = menu->addAction(QStringLiteral("Анкета клиента"));
    questionnaire->setObjectName(QStringLiteral("N_questionnaire"));
    connect(questionnaire, &QAction::triggered, this, &TForm1::openQuestionnaire);
    QAction* screenshot = menu->addAction(QStringLiteral("Сделать скриншот"));
    screenshot->setObjectName(QStringLiteral("N_screenshot"));
    connect(screenshot, &QAction::triggered, this, &TForm1::takeScreenshot);
    QAction* print = menu->addAction(QStringLiteral("Печать"));
    print->setObjectName(QStringLiteral("N_print"));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &TForm1::printPage);
    menu->addSeparator();
    QAction* n13 = menu->addAction(QStringLiteral("Экспортировать базу"));
    n13->setObjectName(QStringLiteral("N13"));
    connect(n13, &QAction::triggered, this, [this] { exportProductBase(m_ws); });
    QAction* l1 = menu->addAction(QStringLiteral("Импортировать базу"));
    l1->setObjectName(QStringLiteral("L1"));
    connect(l1, &QAction::triggered, this, [this] { importProductBase(m_ws); });
    menu->addSeparator();
    addShareMenuItems(menu);
    menu->addSeparator();
    QAction* n4 = menu->addAction(QStringLiteral("Закрыть"));
    n4->setObjectName(QStringLiteral("N4"));
    // close() sends a close event, so this item takes the same path through closeEvent as the
    // window's own close button.
    connect(n4, &QAction::triggered, this, &QWidget::close);

    // Escape hides the search panel and closes the small windows.
    QAction* n110 = new QAction(this);
    n110->setObjectName(QStringLiteral("N110"));
    n110->setShortcut(QKeySequence(Qt::Key_Escape));
    n110->setShortcutContext(Qt::WindowShortcut);
    connect(n110, &QAction::triggered, this, [this] {
        if (m_mealsPage)
            m_mealsPage->hideTransient();
    });
    // This action is in no menu, so its key works only because the action is added to the window.
    addAction(n110);

    // The same item sits in the menu bar and, with its key shown, in "Меню".
    QAction* sync = menuBar()->addAction(QStringLiteral("Синхронизация"));
    sync->setObjectName(QStringLiteral("N_sync"));
    sync->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    sync->setShortcutContext(Qt::WindowShortcut);
    connect(sync, &QAction::triggered, this, &TForm1::openSync);
    addAction(sync);
    // One action in two places: the menu-bar item and the one in "Меню" both run openSync.
    // Inserting it before "Экспортировать базу" puts it just after the separator below "Печать".
    menu->insertAction(n13, sync);

    QMenu* options = menuBar()->addMenu(QStringLiteral("Опции"));
    QAction* n26 = options->addAction(QStringLiteral("Размер шрифта +"));
    n26->setObjectName(QStringLiteral("N26"));
    // Ctrl+= too: the plus sits on the same key.
    n26->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(n26, &QAction::triggered, this, [this] { zoomFont(1); });
    QAction* n70 = options->addAction(QStringLiteral("Размер шрифта -"));
    n70->setObjectName(QStringLiteral("N70"));
    n70->setShortcut(QKeySequence::ZoomOut);
    connect(n70, &QAction::triggered, this, [this] { zoomFont(-1); });
    QAction* normalFont = options->addAction(QStringLiteral("Обычный размер шрифта"));
    normalFont->setObjectName(QStringLiteral("N_normalFont"));
    normalFont->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(normalFont, &QAction::triggered, this, [this] { zoomFont(0); });
    QAction* y1 = options->addAction(QStringLiteral("Настройки"));
    y1->setObjectName(QStringLiteral("Y1"));
    connect(y1, &QAction::triggered, this, [this] {
        if (!m_ws.isOpen())
            return;
        // settingsWindow() creates m_form21 on its first call, so m_form21 is set before the next
        // line uses it.
        settingsWindow()->prepare();
        m_form21->open();
    });

    // The desktop's calculator, when one is installed.
    if (m_ws.services().opener.hasCalculator()) {
        QAction* d1 = menuBar()->addAction(QStringLiteral("Калькулятор"));
        d1->setObjectName(QStringLiteral("D1"));
        connect(d1, &QAction::triggered, this, [this] { m_ws.services().opener.openCalculator(); });
    }
    // Called last, so "Переход" follows the other menus in the bar.
    buildKeys();
}

void TForm1::buildKeys()
{
    QMenu* go = menuBar()->addMenu(QStringLiteral("Переход"));
    go->setObjectName(QStringLiteral("N_go"));
    // Each item takes a window-wide key and is also added to the window, so the key works anywhere
    // in the main window.
    auto item = [this, go](const char* name, const QString& caption, const QKeySequence& keys, auto handler) {
        QAction* a = go->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, handler);
        addAction(a);
        return a;
    };
    item("N_prevDay", QStringLiteral("Предыдущий день"), QKeySequence(Qt::ALT | Qt::Key_Left),
         [this] { stepDay(-1); });
    item("N_nextDay", QStringLiteral("Следующий день"), QKeySequence(Qt::ALT | Qt::Key_Right),
         [this] { stepDay(1); });
    go->addSeparator();
    item("N_find", QStringLiteral("Найти"), QKeySequence(QKeySequence::Find), [this] { focusSearch(); });
    go->addSeparator();
    item("N_info", QStringLiteral("Информация"), QKeySequence(QKeySequence::HelpContents),
         [this] { sPageControl1->setCurrentIndex(sPageControl1->count() - 1); });
}

void TForm1::zoomFont(int step)
{
    // Worked values: at 31 points step +1 gives 32, and a further +1 stays at 32. Step 0 returns
    // to m_standardFontSize without clamping.
    const int points = step == 0 ? m_standardFontSize : qBound(kMinFontSize, fontSize() + step, kMaxFontSize);
    setFontSize(points);
    // fontSize() is read after setFontSize, so the store gets the size actually applied.
    m_ws.services().store.setValue(QString::fromLatin1(store::FontSize), fontSize());
}

void TForm1::stepDay(int days)
{
    if (!m_ws.isOpen())
        return;
    // The transient panel is closed before the day changes under it.
    if (m_mealsPage)
        m_mealsPage->hideTransient();
    // From the 10th, days = -1 opens the 9th. Month and year boundaries are handled by
    // QDate::addDays.
    m_ws.openDate(m_ws.dayDiary().date().addDays(days)); // the pages follow the workspace
}

QWidget* TForm1::searchField()
{
    if (!m_ws.isOpen())
        return nullptr;
    QList<QWidget*> fields; // the first one shown is taken
    // The cases are tab indices, so reordering the tabs means updating them. Each getter builds
    // its page if needed, but only the shown tab's page is asked for.
    switch (sPageControl1->currentIndex()) {
    case 1:
        fields = {mealsPage()->entry->Edit2};
        break;
    case 3:
        fields = {productsPage()->sedit5};
        break;
    case 4:
        fields = {burnerPage()->sEdit1};
        break;
    case 5:
        // The programs field comes before the diary field, so it wins when both are usable.
        fields = {trainingPage()->programs->exerciseEdit, trainingPage()->diary->exerciseEdit};
        break;
    case 8:
        fields = {readingsPage()->sComboBoxEx1, readingsPage()->lekar};
        break;
    default:
        break;
    }
    // A field that is null, hidden or disabled is skipped; the result is null when none is left.
    for (QWidget* field : fields)
        if (field && field->isVisible() && field->isEnabled())
            return field;
    return nullptr;
}

void TForm1::focusSearch()
{
    QWidget* field = searchField();
    if (!field)
        return;
    field->setFocus(Qt::ShortcutFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
        box->lineEdit()->selectAll();
}

namespace {

// The shown, enabled "Печать" buttons under `page`.
QList<QPushButton*> printButtons(QWidget* page)
{
    QList<QPushButton*> found;
    if (!page)
        return found;
    // Buttons are matched by exact caption, not by object name, so a renamed caption drops a
    // button. Visibility is not checked here: printPage checks it, and showKeysInHints also
    // reaches hidden buttons.
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Печать"))
            found << b;
    return found;
}

// "hint (keys)", once.
void addKeysToHint(QWidget* w, const QKeySequence& keys)
{
    // The suffix uses the platform's key text, for example " (Ctrl+P)".
    const QString suffix = QStringLiteral(" (%1)").arg(keys.toString(QKeySequence::NativeText));
    QString tip = w->toolTip();
    // A repeated call finds the suffix already there and does not add it twice.
    if (tip.endsWith(suffix))
        return;
    // With no tooltip the accessible name is used instead; with neither, the hint is just the
    // suffix.
    if (tip.isEmpty())
        tip = w->accessibleName();
    w->setToolTip(tip + suffix);
}

} // namespace

void TForm1::printPage()
{
    // Only the first visible, enabled "Печать" is clicked. When the shown tab has none, nothing
    // happens.
    for (QPushButton* b : printButtons(sPageControl1->currentWidget()))
        if (b->isVisible() && b->isEnabled()) {
            b->click();
            return;
        }
}

void TForm1::showKeysInHints()
{
    const QKeySequence print(QKeySequence::Print);
    // Only built pages hold buttons, so a call before a page is built adds nothing for that page.
    for (int i = 0; i < sPageControl1->count(); ++i)
        for (QPushButton* b : printButtons(sPageControl1->widget(i)))
            addKeysToHint(b, print);
    // The day arrows of the pages that show the open day.
    static const std::pair<const char*, int> dayButtons[] = {
        {"sBitBtn30", -1}, {"sBitBtn45", 1}, {"sBitBtn47", -1}, {"sBitBtn46", 1}};
    for (const auto& [name, step] : dayButtons)
        if (auto* b = sPageControl1->findChild<QPushButton*>(QLatin1String(name)))
            addKeysToHint(b, QKeySequence(Qt::ALT | (step < 0 ? Qt::Key_Left : Qt::Key_Right)));
    // The meals search field gets the Find key only once the meals page exists.
    if (QWidget* field = m_mealsPage ? m_mealsPage->entry->Edit2 : nullptr)
        addKeysToHint(field, QKeySequence(QKeySequence::Find));
}

void TForm1::addShareMenuItems(QMenu* menu)
{
    // `run` is a plain function taking the workspace. It is captured by value, so each item calls
    // its own function on m_ws when triggered.
    auto item = [this, menu](const char* name, const QString& caption, void (*run)(Workspace&)) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, run] { run(m_ws); });
    };
    item("N_forumRation", QStringLiteral("Копировать рацион для форума"), &copyForumTable);
    item("G3", QStringLiteral("Экспортировать приемы пищи в Excel"), &exportMeals);
    item("N21", QStringLiteral("Импортировать приемы пищи из Excel"), &importMeals);
    item("N_exportStatistics", QStringLiteral("Экспортировать статистику"), &exportStatistics);
}

} // namespace kk
