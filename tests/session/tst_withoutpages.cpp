// The owners with no window at all: the workspace composed alone, the norms a log-in gives
// the open day from the stored settings, and the profile's weight following today's.
#include "core/files.h"
#include "core/profilesettings.h"
#include "foods/productfiles.h"
#include "session/composition.h"
#include "support/fakeservices.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"

#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

class TestWithoutPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void composedWorkspaceOpensAProfile();
    void storedLimitGivesTheNutrientNorms_data();
    void storedLimitGivesTheNutrientNorms();
    void profileWeightFollowsToday_data();
    void profileWeightFollowsToday();
};

void TestWithoutPages::composedWorkspaceOpensAProfile()
{
    FakeServices fx;
    TempData dir;
    ProfileSettings s;
    s.limitText = u"1800"_s;
    savesettings(dir.path(u"nk/Оля"_s), s, ColumnWidths());
    QVERIFY(saveAnimalFats(dir.path(u"nk/"_s), {u"Сало"_s}));

    const std::unique_ptr<Workspace> ws =
        composeWorkspace(fx.services, {dir.path(u"prog/"_s), dir.path(u"appdata/"_s), dir.path(u"nk/"_s)});
    QCOMPARE(ws->session().dataFolder, dir.path(u"nk/"_s));
    QCOMPARE(ws->session().profiles, QStringList{u"Оля"_s});
    QCOMPARE(ws->session().animalFats, QStringList{u"Сало"_s});

    // The parts are there: the log-in loads the bases and the day, closing writes the files.
    QCOMPARE(ws->login(u"Оля"_s, QString(), QDate(2026, 12, 12)), LoginResult::LoggedIn);
    QVERIFY(fx.prompts.texts(u"confirm"_s).isEmpty());
    QVERIFY(ws->productsLoaded());
    QCOMPARE(ws->dayDiary().date(), QDate(2026, 12, 12));
    QCOMPARE(ws->dayDiary().norms().limit, 1800.0);
    QVERIFY(ws->dayDiary().setComment(u"Без окон"_s));
    QVERIFY(ws->saveProfile(SaveReason::Close));
    QCOMPARE(TryToLoadFile(dir.path(u"nk/Оля/12.12.2026.txt"_s)).value(0), u"Без окон"_s);
    QCOMPARE(TryToLoadFile(dir.path(u"nk/Оля/settings.ini"_s)).value(4), u"1800"_s);
}

void TestWithoutPages::storedLimitGivesTheNutrientNorms_data()
{
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QStringList>("shares"); // protein, fat, carbohydrates in %; empty: none stored
    QTest::addColumn<bool>("customNorms");   // own grams of 90 / 60 / 200 g, kept
    QTest::addColumn<QString>("expected");

    QTest::newRow("limit, no shares yet") << u"1500"_s << QStringList() << false << u"1500 kcal 75/50/188"_s;
    QTest::newRow("limit and own shares")
        << u"1800"_s << QStringList{u"30"_s, u"30"_s, u"40"_s} << false << u"1800 kcal 135/60/180"_s;
    QTest::newRow("own grams") << u"1800"_s << QStringList{u"30"_s, u"30"_s, u"40"_s} << true
                               << u"1800 kcal 90/60/200"_s;
}

void TestWithoutPages::storedLimitGivesTheNutrientNorms()
{
    QFETCH(QString, limit);
    QFETCH(QStringList, shares);
    QFETCH(bool, customNorms);
    QFETCH(QString, expected);

    WorkspaceFixture f;
    ProfileSettings s;
    s.limitText = limit;
    if (!shares.isEmpty()) {
        s.shareProtein = shares.at(0);
        s.shareFat = shares.at(1);
        s.shareCarbs = shares.at(2);
    }
    if (customNorms) {
        s.customNorms = true;
        s.customProtein = 90;
        s.customFat = 60;
        s.customCarbs = 200;
    }
    savesettings(f.dir.path(u"Оля"_s), s, ColumnWidths());
    f.session.profiles = {u"Оля"_s};

    QCOMPARE(f.ws.login(u"Оля"_s, QString(), QDate(2026, 12, 12)), LoginResult::LoggedIn);
    const DayNorms& n = f.ws.dayDiary().norms();
    QCOMPARE(u"%1 kcal %2/%3/%4"_s.arg(n.limit).arg(n.protein).arg(n.fat).arg(n.carbs), expected);
}

void TestWithoutPages::profileWeightFollowsToday_data()
{
    QTest::addColumn<int>("dayOffset"); // the open day, from today
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("expected"); // the profile's weight, also in "settings.ini"

    QTest::newRow("today") << 0 << u"80"_s << u"80"_s;
    QTest::newRow("today, decimal comma") << 0 << u"71,5"_s << u"71,5"_s;
    QTest::newRow("another day") << -1 << u"80"_s << u"60"_s;
    QTest::newRow("today, out of range") << 0 << u"9000"_s << u"60"_s;
}

void TestWithoutPages::profileWeightFollowsToday()
{
    QFETCH(int, dayOffset);
    QFETCH(QString, weight);
    QFETCH(QString, expected);

    WorkspaceFixture f;
    ProfileSettings s;
    s.limitText = u"1800"_s;
    s.weight = u"60"_s;
    savesettings(f.dir.path(u"Оля"_s), s, ColumnWidths());
    f.session.profiles = {u"Оля"_s};
    const QDate today = f.clock.today();
    QCOMPARE(f.ws.login(u"Оля"_s, QString(), today.addDays(dayOffset)), LoginResult::LoggedIn);

    f.ws.setDayWeight(weight);
    QCOMPARE(f.session.settings.weight, expected);
    QVERIFY(f.ws.saveProfile(SaveReason::Explicit));
    QCOMPARE(TryToLoadFile(f.dir.path(u"Оля/settings.ini"_s)).value(3), expected);
}

KK_TEST(TestWithoutPages)
#include "tst_withoutpages.moc"
