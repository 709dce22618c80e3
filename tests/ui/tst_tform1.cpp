#include "core/files.h"
#include "core/session.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"
#include "session/workspace.h"
#include "ui/main/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTest>

using namespace kk;
using namespace kk::test;

class TestTForm1 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pagesAndMenus();
    void geometryCorrection_data();
    void geometryCorrection();
    void closeSavesProfileAndWindowValues();
    void closeWhileMaximisedKeepsGeometry();
    void closeWithoutProfileWritesNoProfileFile();
    void minimiseToTray();
    void skinsFromStyleSheets();
};

void TestTForm1::pagesAndMenus()
{
    FakeStore store;
    FakePrompts prompts;
    FakeClock clock;
    Session session(store, prompts, clock);
    FakeOpener opener;
    FakeDrives drives;
    Workspace ws(session);
    FakeClipboard clipboard;
    TForm1 form(ws, opener, drives, clipboard);
    QCOMPARE(form.windowTitle(), QStringLiteral("Калькулятор калорий Маво"));
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("sPageControl1"));
    QVERIFY(pages);
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i)
        captions << pages->tabText(i);
    QCOMPARE(captions, (QStringList{"Профиль", "Приемы пищи", "Статистика", "Продукты", "Сжигатель", "Тренировки",
                                    "Замеры", "Фотоотчеты", "Показания", "Форум", "Информация"}));
    QCOMPARE(pages->currentIndex(), 1);

    const int size = form.fontSize();
    form.findChild<QAction*>(QStringLiteral("N26"))->trigger();
    QCOMPARE(form.fontSize(), size + 1);
    form.findChild<QAction*>(QStringLiteral("N70"))->trigger();
    form.findChild<QAction*>(QStringLiteral("N70"))->trigger();
    QCOMPARE(form.fontSize(), size - 1);
}

void TestTForm1::geometryCorrection_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("expected");
    const QRect screen(0, 0, 1280, 900);
    Q_UNUSED(screen);
    QTest::newRow("fits") << QRect(10, 20, 800, 600) << QRect(10, 20, 800, 600);
    QTest::newRow("beyond right edge") << QRect(900, 20, 800, 600) << QRect(480, 20, 800, 600);
    QTest::newRow("below bottom: 20 above it") << QRect(10, 500, 800, 600) << QRect(10, 280, 800, 600);
    QTest::newRow("negative") << QRect(-50, -10, 800, 600) << QRect(0, 0, 800, 600);
    QTest::newRow("taller than screen") << QRect(0, 0, 800, 1000) << QRect(0, 0, 800, 1000);
}

void TestTForm1::geometryCorrection()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, expected);
    QCOMPARE(TForm1::correctedGeometry(stored, QRect(0, 0, 1280, 900)), expected);
}

void TestTForm1::closeSavesProfileAndWindowValues()
{
    TempData d;
    FakeStore store;
    FakePrompts prompts;
    FakeClock clock;
    Session session(store, prompts, clock);
    session.dataFolder = d.folder();
    session.profile = QStringLiteral("Вера");
    session.settings.personName = QStringLiteral("Вера");
    session.animalFats = {QStringLiteral("Сало")};
    {
        FakeOpener opener;
    FakeDrives drives;
    Workspace ws(session);
    FakeClipboard clipboard;
    TForm1 form(ws, opener, drives, clipboard);
        form.profileOpened(); // as after a log-in: the page shows the profile
        form.show();
        form.setGeometry(30, 40, 900, 650);
        form.close();
    }
    QCOMPARE(TryToLoadFile(d.path(QStringLiteral("Вера/settings.ini"))).value(0), QStringLiteral("Вера"));
    QCOMPARE(TryToLoadFile(d.path(QStringLiteral("data/fats.ini"))), QStringList{QStringLiteral("Сало")});
    QCOMPARE(store.integer(QStringLiteral("fullscreen"), -1), 0);
    QCOMPARE(store.integer(QStringLiteral("width"), -1), 900);
    QVERIFY(store.contains(QStringLiteral("fontsize")));
    QVERIFY(prompts.calls.isEmpty());
}

void TestTForm1::closeWhileMaximisedKeepsGeometry()
{
    TempData d;
    FakeStore store;
    store.setValue(QStringLiteral("width"), 777);
    store.setValue(QStringLiteral("fontsize"), 9);
    FakePrompts prompts;
    FakeClock clock;
    Session session(store, prompts, clock);
    session.dataFolder = d.folder();
    {
        FakeOpener opener;
    FakeDrives drives;
    Workspace ws(session);
    FakeClipboard clipboard;
    TForm1 form(ws, opener, drives, clipboard);
        form.showMaximized();
        QTRY_VERIFY(form.isMaximized());
        form.setFontSize(14);
        form.close();
    }
    QCOMPARE(store.integer(QStringLiteral("fullscreen"), -1), 1);
    QCOMPARE(store.integer(QStringLiteral("width"), -1), 777);
    QCOMPARE(store.integer(QStringLiteral("fontsize"), -1), 9);
}

void TestTForm1::closeWithoutProfileWritesNoProfileFile()
{
    TempData d;
    FakeStore store;
    FakePrompts prompts;
    FakeClock clock;
    Session session(store, prompts, clock);
    session.dataFolder = d.folder();
    session.animalFats = {QStringLiteral("Сало")};
    {
        FakeOpener opener;
    FakeDrives drives;
    Workspace ws(session);
    FakeClipboard clipboard;
    TForm1 form(ws, opener, drives, clipboard);
        form.show();
        form.close();
    }
    QVERIFY(QDir(d.folder()).isEmpty());
}

void TestTForm1::minimiseToTray()
{
    FakeStore store;
    FakePrompts prompts;
    FakeClock clock;
    Session session(store, prompts, clock);
    session.profile = QStringLiteral("Вера");
    FakeOpener opener;
    FakeDrives drives;
    Workspace ws(session);
    FakeClipboard clipboard;
    TForm1 form(ws, opener, drives, clipboard);
    form.show();
    form.showMinimized();
    QTest::qWait(50);
    QVERIFY(form.isVisible()); // without the option a plain minimise

    form.showNormal();
    session.settings.tray = true;
    form.showMinimized();
    QTRY_VERIFY(!form.isVisible());
    QVERIFY(form.TrayIcon1->isVisible());
    form.restoreFromTray();
    QVERIFY(form.isVisible());
    QVERIFY(!form.TrayIcon1->isVisible());
}

void TestTForm1::skinsFromStyleSheets()
{
    TempData d;
    d.put(QStringLiteral("prog/skins/Светлая.qss"), "QWidget { color: #010203; }");
    d.put(QStringLiteral("prog/skins/Тёмная.qss"), "QWidget { color: #040506; }");
    d.put(QStringLiteral("prog/skins/readme.txt"), "not a skin");
    FakeStore store;
    FakePrompts prompts;
    FakeClock clock;
    Session session(store, prompts, clock);
    session.programFolder = d.path(QStringLiteral("prog/"));
    FakeOpener opener;
    FakeDrives drives;
    Workspace ws(session);
    FakeClipboard clipboard;
    TForm1 form(ws, opener, drives, clipboard);
    QCOMPARE(form.skinNames(), (QStringList{QStringLiteral("Светлая"), QStringLiteral("Тёмная")}));
    form.sComboBox2->setCurrentText(QStringLiteral("Тёмная"));
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("#040506")));
    QCOMPARE(store.text(QStringLiteral("skin")), QStringLiteral("Тёмная"));
    QCOMPARE(session.settings.skin, QStringLiteral("Тёмная"));

    session.settings.noSkins = true;
    form.applySkinSettings();
    QVERIFY(!form.sComboBox2->isEnabled());
    QVERIFY(qApp->styleSheet().isEmpty());
}

KK_TEST(TestTForm1)
#include "tst_tform1.moc"
