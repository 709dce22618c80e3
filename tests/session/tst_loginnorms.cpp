// The norms a log-in gives the open day from the stored settings, with no page open.
#include "core/profilesettings.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"

#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

// Test class: one table-driven slot stores the settings, logs in and reads the norms of the open
// day.
class TestLoginNorms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedLimitGivesTheNutrientNorms_data();
    void storedLimitGivesTheNutrientNorms();
};

void TestLoginNorms::storedLimitGivesTheNutrientNorms_data()
{
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QStringList>("shares"); // protein, fat, carbohydrates in %; empty: none stored
    QTest::addColumn<bool>("customNorms");   // own grams of 90 / 60 / 200 g, kept
    QTest::addColumn<QString>("expected");

    // Without stored shares the limit splits as 20/30/50: 1500×20%/4 = 75 g protein, 1500×30%/9 =
    // 50 g fat, 1500×50%/4 = 187.5, rounded to 188 g carbohydrates.
    QTest::newRow("limit, no shares yet") << u"1500"_s << QStringList() << false << u"1500 kcal 75/50/188"_s;
    QTest::newRow("limit and own shares")
        << u"1800"_s << QStringList{u"30"_s, u"30"_s, u"40"_s} << false << u"1800 kcal 135/60/180"_s;
    // With own norms set, the stored grams are used unchanged and the shares are ignored.
    QTest::newRow("own grams") << u"1800"_s << QStringList{u"30"_s, u"30"_s, u"40"_s} << true
                               << u"1800 kcal 90/60/200"_s;
}

void TestLoginNorms::storedLimitGivesTheNutrientNorms()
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
    // The settings file is written before log-in, so the norms can come only from it; no page is
    // opened.
    savesettings(f.dir.path(u"Оля"_s), s, ColumnWidths());
    f.session.profiles = {u"Оля"_s};

    // Log-in has to succeed for the fixed day before its norms are read.
    QCOMPARE(f.ws.login(u"Оля"_s, QString(), QDate(2026, 12, 12)), LoginResult::LoggedIn);
    const DayNorms& n = f.ws.dayDiary().norms();
    QCOMPARE(u"%1 kcal %2/%3/%4"_s.arg(n.limit).arg(n.protein).arg(n.fat).arg(n.carbs), expected);
}

KK_TEST(TestLoginNorms)
#include "tst_loginnorms.moc"
