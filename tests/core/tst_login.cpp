#include "core/autostart.h"
#include "core/files.h"
#include "core/login.h"
#include "core/session.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/tempprofile.h"
#include "support/sessionfixture.h"
#include "support/testregistry.h"

#include <QFileInfo>
#include <QTest>

using namespace kk;
using namespace kk::test;

namespace {

struct Fixture : SessionFixture {
    Fixture()
    {
        session.dataFolder = dir.folder();
        session.profiles = {};
    }
    void addProfile(const QString& name, const QString& password)
    {
        ProfileSettings s;
        s.personName = name;
        s.password = scramblePassword(password);
        s.limitText = QStringLiteral("1800");
        savesettings(dir.path(name), s, ColumnWidths());
        session.profiles.append(name);
    }
};

} // namespace

class TestLogin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void passwordIsComparedExactly_data();
    void passwordIsComparedExactly();
    void stepsRunInOrderAndOpenTheChosenDay();
    void newProfileAsksAndCancelStops();
    void switchingProfilesCarriesNothingOver();
    void autostartEntry();
};

void TestLogin::passwordIsComparedExactly_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::newRow("match") << "Тайна" << "Тайна" << true;
    QTest::newRow("case differs") << "Тайна" << "тайна" << false;
    QTest::newRow("empty typed") << "abc" << "" << false;
    QTest::newRow("no password") << "" << "anything" << true;
}

void TestLogin::passwordIsComparedExactly()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    Fixture f;
    f.addProfile(QStringLiteral("Оля"), stored);
    QCOMPARE(storedPassword(f.session.dataFolder, QStringLiteral("Оля")), stored);
    const LoginResult r = login(f.session, QStringLiteral("Оля"), typed, QDate(2026, 12, 1), {});
    QCOMPARE(r == LoginResult::LoggedIn, ok);
    QCOMPARE(f.session.profile.isEmpty(), !ok);
}

void TestLogin::stepsRunInOrderAndOpenTheChosenDay()
{
    Fixture f;
    f.addProfile(QStringLiteral("Оля"), QString());
    QStringList order;
    LoginSteps steps;
    steps.loadNameLists = [&] { order << QStringLiteral("names"); };
    steps.loadWeekdayPlan = [&] { order << QStringLiteral("plan"); };
    steps.measurementSelectors = [&] { order << QStringLiteral("measures"); };
    steps.settingsRead = [&](const SettingsReadResult& r) {
        order << (r.read ? QStringLiteral("settings") : QStringLiteral("defaults"));
    };
    steps.openDay = [&](const QString& path) { order << QFileInfo(path).fileName(); };
    steps.loadProfileLists = [&] { order << QStringLiteral("lists"); };
    bool loaded = false;
    steps.productsLoaded = [&] { return loaded; };
    steps.loadProducts = [&] {
        order << QStringLiteral("products");
        loaded = true;
    };
    steps.loadTemplatesAndPages = [&] { order << QStringLiteral("templates"); };
    steps.loadActivities = [&] { order << QStringLiteral("activities"); };

    QCOMPARE(login(f.session, QStringLiteral(" Оля "), QString(), QDate(2026, 3, 5), steps), LoginResult::LoggedIn);
    QCOMPARE(order, (QStringList{"names", "plan", "measures", "settings", "05.03.2026.txt", "lists", "products",
                                 "templates", "activities"}));
    QCOMPARE(f.session.profile, QStringLiteral("Оля"));
    QCOMPARE(f.session.dayPath, f.dir.path(QStringLiteral("Оля/05.03.2026.txt")));
    QCOMPARE(f.session.settings.limit, 1800);
    QCOMPARE(f.store.text(QStringLiteral("profile")), QStringLiteral(" Оля "));

    // The product bases load once per run.
    order.clear();
    login(f.session, QStringLiteral("Оля"), QString(), QDate(2026, 3, 6), steps);
    QVERIFY(!order.contains(QStringLiteral("products")));
}

void TestLogin::newProfileAsksAndCancelStops()
{
    Fixture f;
    f.prompts.answers = {false};
    QCOMPARE(login(f.session, QStringLiteral("Коля"), QString(), QDate(2026, 1, 1), {}), LoginResult::Cancelled);
    QCOMPARE(f.prompts.lastText(), QStringLiteral("Профиля \"Коля\" не существует, создать?"));
    QVERIFY(f.session.profile.isEmpty());
    QVERIFY(!QFileInfo::exists(f.dir.path(QStringLiteral("Коля"))));

    QCOMPARE(login(f.session, QString(), QString(), QDate(2026, 1, 1), {}), LoginResult::LoggedIn);
    QCOMPARE(f.session.profile, QStringLiteral("Новый"));
    QCOMPARE(f.session.profiles.first(), QStringLiteral("Новый"));
    QCOMPARE(f.session.settings.waterNorm, 1499);
    QVERIFY(QFileInfo(f.dir.path(QStringLiteral("Новый"))).isDir());
}

void TestLogin::switchingProfilesCarriesNothingOver()
{
    Fixture f;
    f.addProfile(QStringLiteral("A"), QStringLiteral("secret"));
    f.dir.put(QStringLiteral("B/settings.ini"), "B\r\n0\r\n170\r\n"); // too short to be read
    f.session.profiles.append(QStringLiteral("B"));
    QCOMPARE(login(f.session, QStringLiteral("A"), QStringLiteral("secret"), QDate(2026, 1, 1), {}),
             LoginResult::LoggedIn);
    QVERIFY(!f.session.settings.password.isEmpty());
    QCOMPARE(login(f.session, QStringLiteral("B"), QString(), QDate(2026, 1, 1), {}), LoginResult::LoggedIn);
    QVERIFY(f.session.settings.password.isEmpty());
    QVERIFY(f.session.settings.personName.isEmpty());
    QVERIFY(saveProfileSettings(f.session));
    QCOMPARE(TryToLoadFile(f.dir.path(QStringLiteral("B/settings.ini"))).value(57), QString());
}

void TestLogin::autostartEntry()
{
    TempData d;
    qputenv("XDG_CONFIG_HOME", d.path(QStringLiteral("config")).toUtf8());
    const QString program = QStringLiteral("/home/u/kk/mavo-kk");
    QVERIFY(!readAutostart(program, QStringLiteral("Оля")).enabled);
    QVERIFY(writeAutostart(program, true, true, QStringLiteral("Оля")));
    AutostartState st = readAutostart(program, QStringLiteral("оля"));
    QVERIFY(st.enabled);
    QVERIFY(st.withProfile);
    QCOMPARE(st.command, QStringLiteral("\"/home/u/kk/mavo-kk\" \"Оля\""));
    QVERIFY(writeAutostart(program, true, false, QStringLiteral("Оля")));
    QVERIFY(!readAutostart(program, QStringLiteral("Оля")).withProfile);
    QVERIFY(writeAutostart(program, false, false, QString()));
    QVERIFY(!QFileInfo::exists(autostartFile()));
    qunsetenv("XDG_CONFIG_HOME");
}

KK_TEST(TestLogin)
#include "tst_login.moc"
