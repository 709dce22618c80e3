#include "ui/main/TForm1.h"

#include "ui/forum/ShareActions.h"
#include "ui/login/TForm31.h"
#include "ui/main/PageTabs.h"
#include "ui/meals/MealsPage.h"
#include "ui/products/ProductTransfer.h"
#include "ui/settings/TForm21.h"

#include "core/platform/opener.h"
#include "core/session.h"
#include "session/workspace.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// The menu bar of the main window.
namespace kk {

void TForm1::buildMenus()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Меню"));
    menu->setObjectName(QStringLiteral("N2"));
    QAction* c1 = menu->addAction(QStringLiteral("Сохранить"));
    c1->setObjectName(QStringLiteral("C1"));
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
    addAction(n110);

    QAction* sync = menuBar()->addAction(QStringLiteral("Синхронизация"));
    sync->setObjectName(QStringLiteral("N_sync"));
    sync->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    sync->setShortcutContext(Qt::WindowShortcut);
    connect(sync, &QAction::triggered, this, &TForm1::openSync);
    addAction(sync);

    QMenu* options = menuBar()->addMenu(QStringLiteral("Опции"));
    QAction* n26 = options->addAction(QStringLiteral("Размер шрифта +"));
    n26->setObjectName(QStringLiteral("N26"));
    connect(n26, &QAction::triggered, this, [this] { setFontSize(fontSize() + 1); });
    QAction* n70 = options->addAction(QStringLiteral("Размер шрифта -"));
    n70->setObjectName(QStringLiteral("N70"));
    connect(n70, &QAction::triggered, this, [this] { setFontSize(fontSize() - 1); });
    QAction* y1 = options->addAction(QStringLiteral("Настройки"));
    y1->setObjectName(QStringLiteral("Y1"));
    connect(y1, &QAction::triggered, this, [this] {
        if (!m_ws.isOpen())
            return;
        settingsWindow()->prepare();
        m_form21->open();
    });

    // The desktop's calculator, when one is installed.
    if (m_ws.services().opener.hasCalculator()) {
        QAction* d1 = menuBar()->addAction(QStringLiteral("Калькулятор"));
        d1->setObjectName(QStringLiteral("D1"));
        connect(d1, &QAction::triggered, this, [this] { m_ws.services().opener.openCalculator(); });
    }
}

void TForm1::addShareMenuItems(QMenu* menu)
{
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
