// The log-in fills the workspace: products, the weekday plan, the day; closing saves it.
#include "core/files.h"
#include "core/login.h"
#include "core/session.h"
#include "diary/diarycolumns.h"
#include "session/workspace.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QFileInfo>
#include <QTest>

using namespace kk;
using namespace kk::test;

class TestWorkspace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loginLoadsProductsAndDay();
    void closingSavesDayAndCorrections();
};

void TestWorkspace::loginLoadsProductsAndDay()
{
    TempData d;
    d.copyFixture(QStringLiteral("diary/full_day.txt"), QStringLiteral("Лена/05.12.2026.txt"));
    d.put(QStringLiteral("Лена/favorit.ini"), QByteArray("\xEF\xBB\xBF") + QStringLiteral("Гречка (ядрица) сухая\r\n").toUtf8());
    FakeStore store;
    FakePrompts prompts;
    FakeClock clock;
    Session session(store, prompts, clock);
    session.dataFolder = d.folder();
    session.profiles = {QStringLiteral("Лена")};
    Workspace ws(session);

    int calls = 0;
    int lastTotal = 0;
    const LoginSteps steps = workspaceLoginSteps(ws, [&](int, int total) {
        ++calls;
        lastTotal = total;
    });
    QCOMPARE(login(session, QStringLiteral("Лена"), QString(), QDate(2026, 12, 5), steps), LoginResult::LoggedIn);
    QVERIFY(ws.productsLoaded());
    QVERIFY(ws.products.baseNames.size() > 9000);
    QVERIFY(lastTotal > 9000);
    QVERIFY(calls >= lastTotal); // once a line, and once at the start
    QCOMPARE(ws.products.favourites, QStringList{QStringLiteral("Гречка (ядрица) сухая")});
    QCOMPARE(ws.day.date, QDate(2026, 12, 5));
    QCOMPARE(ws.day.comment, QStringLiteral("Хороший день"));
    QStringList names;
    for (int r = 0; r < ws.day.sg.rowCount(); ++r)
        names << ws.day.sg.at(r, DiaryCol::Name);
    QVERIFY(names.contains(QStringLiteral("Овсянка")));
    QVERIFY(names.contains(QStringLiteral("Котлета")));

    // A second log-in of the run does not load the bases again ...
    calls = 0;
    login(session, QStringLiteral("Лена"), QString(), QDate(2026, 12, 6), steps);
    QCOMPARE(calls, 0);
    // ... unless the profile was switched, which may change the chosen bases.
    ws.products.used.remember(QStringLiteral("гречка"), QStringLiteral("150"));
    ws.closeProfile();
    QVERIFY(!ws.products.used.contains(QStringLiteral("гречка")));
    login(session, QStringLiteral("Лена"), QString(), QDate(2026, 12, 6), steps);
    QVERIFY(calls > 9000);
    QVERIFY(prompts.texts(QStringLiteral("error")).isEmpty());
}

void TestWorkspace::closingSavesDayAndCorrections()
{
    TempData d;
    d.copyFixture(QStringLiteral("diary/full_day.txt"), QStringLiteral("Лена/05.12.2026.txt"));
    const QByteArray before = d.bytes(QStringLiteral("Лена/05.12.2026.txt"));
    FakeStore store;
    FakePrompts prompts;
    FakeClock clock;
    Session session(store, prompts, clock);
    session.dataFolder = d.folder();
    session.profiles = {QStringLiteral("Лена")};
    Workspace ws(session);
    QCOMPARE(login(session, QStringLiteral("Лена"), QString(), QDate(2026, 12, 5), workspaceLoginSteps(ws, {})),
             LoginResult::LoggedIn);
    ws.day.comment = QStringLiteral("Изменено");
    ws.products.baseEdits = {QStringLiteral("Гречка (ядрица) сухая;13;3;60;330;50;;")};
    QVERIFY(saveOpenProfile(session));
    const QStringList lines = TryToLoadFile(d.path(QStringLiteral("Лена/05.12.2026.txt")));
    QCOMPARE(lines.value(0), QStringLiteral("Изменено"));
    QVERIFY(d.bytes(QStringLiteral("Лена/05.12.2026.txt")) != before);
    QCOMPARE(TryToLoadFile(d.path(QStringLiteral("data/redact.csv"))), ws.products.baseEdits);
    QVERIFY(QFileInfo::exists(d.path(QStringLiteral("Лена/settings.ini"))));
}

KK_TEST(TestWorkspace)
#include "tst_workspace.moc"
