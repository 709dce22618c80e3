// The owner of the profile state: the log-in loads its parts, saves write them in order,
// switching forgets the profile.
#include "core/files.h"
#include "core/profilesettings.h"
#include "diary/dayfile.h"
#include "diary/diarycolumns.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"

#include <QFileInfo>
#include <QTest>

#include <functional>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Writes down what the workspace asks of it.
class RecordingPart final : public ProfilePart {
public:
    RecordingPart(QString name, LoginStage stage, QStringList& log, std::optional<QString> saveError = {})
        : m_name(std::move(name)), m_stage(stage), m_log(log), m_saveError(std::move(saveError))
    {
    }
    LoginStage stage() const override { return m_stage; }
    void load(const LoginContext& ctx) override
    {
        m_log << m_name + QStringLiteral(" load ") + ctx.profile + QLatin1Char(' ') + formatDate(ctx.date);
    }
    std::optional<QString> save(SaveReason) override
    {
        m_log << m_name + QStringLiteral(" save");
        return m_saveError;
    }
    void close() override { m_log << m_name + QStringLiteral(" close"); }

private:
    QString m_name;
    LoginStage m_stage;
    QStringList& m_log;
    std::optional<QString> m_saveError;
};

QStringList dayNames(const OpenDay& day)
{
    QStringList names;
    for (int r = 0; r < day.sg.rowCount(); ++r)
        names << day.sg.at(r, DiaryCol::Name);
    return names;
}

} // namespace

class TestWorkspace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void partsLoadByStageAndSaveInOrder();
    void readingLoginLoadsEarlyStagesAndSavesNothing_data();
    void readingLoginLoadsEarlyStagesAndSavesNothing();
    void failedSavesAreReported();
    void loginLoadsProductsAndDay();
    void dayChangesReachThePagesOnce();
    void closingSavesDayAndCorrections();
    void switchingProfilesCarriesNothingOver();
    void newProfileStartsFromDefaults();
    void weightTravelsBetweenProfileAndDay();
    void weekdayPlanHoldsAfterLoginAndProfileChanges();
};

void TestWorkspace::partsLoadByStageAndSaveInOrder()
{
    WorkspaceFixture f(false);
    f.addProfile(QStringLiteral("Оля"));
    QStringList log;
    f.ws.addPart(std::make_unique<RecordingPart>(QStringLiteral("day"), LoginStage::Day, log));
    f.ws.addPart(std::make_unique<RecordingPart>(QStringLiteral("settings"), LoginStage::Settings, log));
    f.ws.addPart(std::make_unique<RecordingPart>(QStringLiteral("products"), LoginStage::Products, log));
    f.ws.addPart(std::make_unique<RecordingPart>(QStringLiteral("plan"), LoginStage::WeekdayPlan, log));
    f.ws.addPart(std::make_unique<RecordingPart>(QStringLiteral("lists"), LoginStage::ProfileLists, log));
    int opened = 0;
    QObject::connect(&f.ws, &Workspace::profileOpened, [&] {
        log << QStringLiteral("opened");
        ++opened;
    });

    QCOMPARE(f.ws.login(QStringLiteral(" Оля "), QString(), QDate(2026, 3, 5)), LoginResult::LoggedIn);
    QCOMPARE(log, (QStringList{u"plan load Оля 05.03.2026"_s, u"settings load Оля 05.03.2026"_s,
                               u"day load Оля 05.03.2026"_s, u"lists load Оля 05.03.2026"_s,
                               u"products load Оля 05.03.2026"_s, u"opened"_s}));
    QCOMPARE(f.session.profile, QStringLiteral("Оля"));
    QCOMPARE(f.session.dayPath, f.dir.path(QStringLiteral("Оля/05.03.2026.txt")));

    log.clear();
    QVERIFY(f.ws.saveProfile(SaveReason::Close));
    QCOMPARE(log, (QStringList{u"day save"_s, u"settings save"_s, u"products save"_s, u"plan save"_s,
                               u"lists save"_s}));

    log.clear();
    QVERIFY(f.ws.switchProfile());
    QCOMPARE(log, (QStringList{u"day save"_s, u"settings save"_s, u"products save"_s, u"plan save"_s,
                               u"lists save"_s, u"day close"_s, u"settings close"_s, u"products close"_s,
                               u"plan close"_s, u"lists close"_s}));
    QVERIFY(!f.ws.isOpen());
    QVERIFY(f.session.dayPath.isEmpty());

    // Nothing is saved while no profile is open.
    log.clear();
    QVERIFY(f.ws.saveProfile(SaveReason::Close));
    QVERIFY(log.isEmpty());
    QCOMPARE(opened, 1);
}

void TestWorkspace::readingLoginLoadsEarlyStagesAndSavesNothing_data()
{
    QTest::addColumn<int>("lastStage");
    QTest::addColumn<QStringList>("loaded");
    QTest::newRow("up to the day") << int(LoginStage::Day)
                                   << QStringList{u"plan load"_s, u"settings load"_s, u"day load"_s};
    QTest::newRow("every stage") << int(LoginStage::Activities)
                                 << QStringList{u"plan load"_s, u"settings load"_s, u"day load"_s,
                                                u"products load"_s};
}

// A program without a display reads one day without the product bases, and a save of the
// half-loaded profile would write the empty parts over their files.
void TestWorkspace::readingLoginLoadsEarlyStagesAndSavesNothing()
{
    QFETCH(int, lastStage);
    QFETCH(QStringList, loaded);
    WorkspaceFixture f(false);
    f.addProfile(QStringLiteral("Оля"));
    QStringList log;
    f.ws.addPart(std::make_unique<RecordingPart>(QStringLiteral("day"), LoginStage::Day, log));
    f.ws.addPart(std::make_unique<RecordingPart>(QStringLiteral("settings"), LoginStage::Settings, log));
    f.ws.addPart(std::make_unique<RecordingPart>(QStringLiteral("products"), LoginStage::Products, log));
    f.ws.addPart(std::make_unique<RecordingPart>(QStringLiteral("plan"), LoginStage::WeekdayPlan, log));

    QCOMPARE(f.ws.loginForReading(QStringLiteral("Оля"), QString(), QDate(2026, 3, 5), LoginStage(lastStage)),
             LoginResult::LoggedIn);
    for (QString& line : log)
        line.chop(QStringLiteral(" Оля 05.03.2026").size());
    QCOMPARE(log, loaded);

    log.clear();
    QVERIFY(!f.ws.saveProfile(SaveReason::Explicit));
    QVERIFY(log.isEmpty());
    QVERIFY(f.prompts.texts(QStringLiteral("error")).isEmpty());

    // A full log-in afterwards saves again.
    QCOMPARE(f.ws.login(QStringLiteral("Оля"), QString(), QDate(2026, 3, 5)), LoginResult::LoggedIn);
    log.clear();
    QVERIFY(f.ws.saveProfile(SaveReason::Explicit));
    QCOMPARE(log.size(), 4);
}

void TestWorkspace::failedSavesAreReported()
{
    WorkspaceFixture f(false);
    f.addProfile(QStringLiteral("Оля"));
    QStringList log;
    f.ws.addPart(std::make_unique<RecordingPart>(QStringLiteral("a"), LoginStage::Day, log,
                                                 QStringLiteral("нет места")));
    f.ws.addPart(std::make_unique<RecordingPart>(QStringLiteral("b"), LoginStage::Day, log));
    QCOMPARE(f.ws.login(QStringLiteral("Оля"), QString(), QDate(2026, 3, 5)), LoginResult::LoggedIn);
    log.clear();
    QVERIFY(!f.ws.saveProfile(SaveReason::Explicit));
    // The other parts are saved all the same.
    QCOMPARE(log, (QStringList{u"a save"_s, u"b save"_s}));
    QCOMPARE(f.prompts.texts(QStringLiteral("error")), QStringList{QStringLiteral("нет места")});

    // A real write failure: the settings file is a folder.
    WorkspaceFixture g;
    g.addProfile(QStringLiteral("Лена"));
    QCOMPARE(g.ws.login(QStringLiteral("Лена"), QString(), QDate(2026, 3, 5)), LoginResult::LoggedIn);
    QVERIFY(QFile::remove(g.dir.path(QStringLiteral("Лена/settings.ini"))));
    QVERIFY(QDir().mkpath(g.dir.path(QStringLiteral("Лена/settings.ini"))));
    QVERIFY(!g.ws.saveProfile(SaveReason::Close));
    const QStringList errors = g.prompts.texts(QStringLiteral("error"));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(QStringLiteral("Не удалось сохранить файл")),
             qPrintable(errors.first()));
}

void TestWorkspace::loginLoadsProductsAndDay()
{
    WorkspaceFixture f;
    f.dir.copyFixture(QStringLiteral("diary/full_day.txt"), QStringLiteral("Лена/05.12.2026.txt"));
    f.dir.put(QStringLiteral("Лена/favorit.ini"),
              QByteArray("\xEF\xBB\xBF") + QStringLiteral("Гречка (ядрица) сухая\r\n").toUtf8());
    f.session.profiles = {QStringLiteral("Лена")};
    int calls = 0;
    int lastTotal = 0;
    QObject::connect(&f.ws, &Workspace::loadProgress, [&](int, int total) {
        ++calls;
        lastTotal = total;
    });

    QCOMPARE(f.ws.login(QStringLiteral("Лена"), QString(), QDate(2026, 12, 5)), LoginResult::LoggedIn);
    // A profile without settings takes a new profile's choice: the Russian base alone.
    QVERIFY(f.ws.products().baseNames.size() > 2500 && f.ws.products().baseNames.size() < 7000);
    QVERIFY(lastTotal > 2500);
    QVERIFY(calls >= lastTotal); // once a line, and once at the start
    QCOMPARE(f.ws.products().favourites, QStringList{QStringLiteral("Гречка (ядрица) сухая")});
    QCOMPARE(f.ws.dayDiary().date(), QDate(2026, 12, 5));
    QCOMPARE(f.ws.dayDiary().day().comment, QStringLiteral("Хороший день"));
    QVERIFY(dayNames(f.ws.dayDiary().day()).contains(QStringLiteral("Овсянка")));
    QVERIFY(dayNames(f.ws.dayDiary().day()).contains(QStringLiteral("Котлета")));

    // A second log-in of the run does not load the bases again ...
    calls = 0;
    f.ws.login(QStringLiteral("Лена"), QString(), QDate(2026, 12, 6));
    QCOMPARE(calls, 0);
    // ... unless the profile was switched, which may change the chosen bases.
    f.ws.products().used.remember(QStringLiteral("гречка"), QStringLiteral("150"));
    f.ws.switchProfile();
    QVERIFY(!f.ws.products().used.contains(QStringLiteral("гречка")));
    QVERIFY(f.ws.products().favourites.isEmpty());
    f.ws.login(QStringLiteral("Лена"), QString(), QDate(2026, 12, 6));
    QVERIFY(calls > 2500);
    QVERIFY(f.prompts.texts(QStringLiteral("error")).isEmpty());
}

void TestWorkspace::closingSavesDayAndCorrections()
{
    WorkspaceFixture f;
    f.dir.copyFixture(QStringLiteral("diary/full_day.txt"), QStringLiteral("Лена/05.12.2026.txt"));
    const QByteArray before = f.dir.bytes(QStringLiteral("Лена/05.12.2026.txt"));
    f.session.profiles = {QStringLiteral("Лена")};
    f.session.animalFats = {QStringLiteral("Сало")};
    QCOMPARE(f.ws.login(QStringLiteral("Лена"), QString(), QDate(2026, 12, 5)), LoginResult::LoggedIn);
    // A change not saved yet: the profile's save must write it.
    f.ws.dayDiary().apply([](OpenDay& day, DiaryEnv&) {
        day.comment = QStringLiteral("Изменено");
        return false;
    });
    f.ws.products().baseEdits = {QStringLiteral("Гречка (ядрица) сухая;13;3;60;330;50;;")};
    QVERIFY(f.ws.saveProfile(SaveReason::Close));
    const QStringList lines = TryToLoadFile(f.dir.path(QStringLiteral("Лена/05.12.2026.txt")));
    QCOMPARE(lines.value(0), QStringLiteral("Изменено"));
    QVERIFY(f.dir.bytes(QStringLiteral("Лена/05.12.2026.txt")) != before);
    QCOMPARE(TryToLoadFile(f.dir.path(QStringLiteral("data/redact.csv"))), f.ws.products().baseEdits);
    QCOMPARE(TryToLoadFile(f.dir.path(QStringLiteral("data/fats.ini"))), QStringList{QStringLiteral("Сало")});
    QVERIFY(QFileInfo::exists(f.dir.path(QStringLiteral("Лена/settings.ini"))));
}

void TestWorkspace::switchingProfilesCarriesNothingOver()
{
    WorkspaceFixture f;
    f.addProfile(QStringLiteral("A"), QStringLiteral("secret"));
    f.dir.put(QStringLiteral("B/settings.ini"), "B\r\n0\r\n170\r\n"); // too short to be read
    f.session.profiles.append(QStringLiteral("B"));
    QCOMPARE(f.ws.login(QStringLiteral("A"), QStringLiteral("wrong"), QDate(2026, 1, 1)),
             LoginResult::WrongPassword);
    QVERIFY(!f.ws.isOpen());
    QCOMPARE(f.ws.login(QStringLiteral("A"), QStringLiteral("secret"), QDate(2026, 1, 1)),
             LoginResult::LoggedIn);
    QVERIFY(!f.session.settings.password.isEmpty());
    QCOMPARE(f.session.settings.limit, 1800);
    f.ws.switchProfile();
    QCOMPARE(f.ws.login(QStringLiteral("B"), QString(), QDate(2026, 1, 1)), LoginResult::LoggedIn);
    QVERIFY(f.session.settings.password.isEmpty());
    QVERIFY(f.session.settings.personName.isEmpty());
    QVERIFY(f.ws.saveProfile(SaveReason::Explicit));
    QCOMPARE(TryToLoadFile(f.dir.path(QStringLiteral("B/settings.ini"))).value(57), QString());
}

void TestWorkspace::newProfileStartsFromDefaults()
{
    WorkspaceFixture f;
    QCOMPARE(f.ws.login(QStringLiteral("Новенький"), QString(), QDate(2026, 1, 1)), LoginResult::LoggedIn);
    QCOMPARE(f.prompts.lastText(), QStringLiteral("Профиля \"Новенький\" не существует, создать?"));
    QVERIFY(f.ws.profile().isNew());
    QCOMPARE(f.session.settings.waterNorm, 1499);
    QCOMPARE(f.session.settings.activityIndex, 1);

    // A cancelled creation opens nothing.
    f.ws.switchProfile();
    f.prompts.answers = {false};
    QCOMPARE(f.ws.login(QStringLiteral("Другой"), QString(), QDate(2026, 1, 1)), LoginResult::Cancelled);
    QVERIFY(!f.ws.isOpen());
}

void TestWorkspace::weightTravelsBetweenProfileAndDay()
{
    WorkspaceFixture f;
    f.addProfile(QStringLiteral("Оля"));
    QCOMPARE(f.ws.login(QStringLiteral("Оля"), QString(), QDate(2026, 12, 12)), LoginResult::LoggedIn);
    QStringList seen;
    QObject::connect(&f.ws, &Workspace::dayWeightChanged,
                     [&](const QString& w) { seen << QStringLiteral("day ") + w; });
    QObject::connect(&f.ws, &Workspace::profileWeightChanged,
                     [&](const QString& w) { seen << QStringLiteral("profile ") + w; });

    // Typed on the Profile page: the day's weight, in the day file at once.
    f.ws.setWeightFromProfile(QStringLiteral("64,5"));
    QCOMPARE(f.ws.dayDiary().day().weight, QStringLiteral("64,5"));
    OpenDay reread;
    loaddata(reread, f.session.dayPath, DayLoadInput());
    QCOMPARE(reread.weight, QStringLiteral("64,5"));

    // Typed as today's weight on the Meals page: the profile's weight follows.
    f.ws.setDayWeight(QStringLiteral("64"));
    QCOMPARE(seen, (QStringList{u"day 64,5"_s, u"profile 64"_s}));

    // Another day's weight stays with that day.
    QVERIFY(f.ws.openDate(QDate(2026, 12, 1)));
    f.ws.setDayWeight(QStringLiteral("70"));
    QCOMPARE(seen.size(), 2);
}

void TestWorkspace::weekdayPlanHoldsAfterLoginAndProfileChanges()
{
    WorkspaceFixture f;
    ProfileSettings s;
    s.limitText = QStringLiteral("1500");
    s.weekdayNorms = true;
    savesettings(f.dir.path(QStringLiteral("Оля")), s, ColumnWidths());
    f.session.profiles = {QStringLiteral("Оля")};
    QStringList plan;
    for (int day = 0; day < 7; ++day)
        plan << QStringLiteral("100;50;200;1800");
    QVERIFY(writeTextFile(f.dir.path(QStringLiteral("Оля/chered.ini")), plan));

    QCOMPARE(f.ws.login(QStringLiteral("Оля"), QString(), QDate(2026, 12, 14)), LoginResult::LoggedIn);
    const auto norms = [&f] {
        const DayNorms& n = f.ws.dayDiary().norms();
        return QStringLiteral("%1 kcal %2/%3/%4").arg(n.limit).arg(n.protein).arg(n.fat).arg(n.carbs);
    };
    QCOMPARE(norms(), QStringLiteral("1800 kcal 100/50/200"));
    // The Profile page recalculated (a weight was typed): the plan still holds.
    f.ws.profileNormsChanged();
    QCOMPARE(norms(), QStringLiteral("1800 kcal 100/50/200"));
    const DayNorms other = f.ws.dayNormsFor(QDate(2026, 12, 17));
    QCOMPARE(other.limit, 1800.0);
    QCOMPARE(other.carbs, 200.0);
    // Without the plan the profile's own limit holds.
    f.session.settings.weekdayNorms = false;
    f.ws.profileNormsChanged();
    QCOMPARE(f.ws.dayDiary().norms().limit, 1500.0);
}

void TestWorkspace::dayChangesReachThePagesOnce()
{
    WorkspaceFixture f;
    f.addProfile(u"Оля"_s);
    QCOMPARE(f.ws.login(u"Оля"_s, QString(), QDate(2026, 12, 12)), LoginResult::LoggedIn);
    QStringList heard;
    QObject::connect(&f.ws, &Workspace::dayEdited, [&] { heard << u"edited"_s; });
    QObject::connect(&f.ws, &Workspace::dayChanged, [&] { heard << u"changed"_s; });
    QObject::connect(&f.ws, &Workspace::settingsChanged, [&] { heard << u"settings"_s; });

    struct Step {
        const char* what;
        std::function<void()> run;
        QStringList heard;
    };
    const Step steps[] = {
        {"an operation of the day's owner", [&] { f.ws.dayDiary().setComment(u"Дома"_s); }, {u"edited"_s}},
        {"another date", [&] { f.ws.openDate(QDate(2026, 12, 11)); }, {u"changed"_s}},
        {"the same date again", [&] { f.ws.openDate(QDate(2026, 12, 11)); }, {}},
        {"the day read again", [&] { f.ws.reloadDay(); }, {u"changed"_s}},
        {"the settings", [&] { f.ws.settingsWereChanged(); }, {u"settings"_s, u"edited"_s}},
        {"the day's weight", [&] { f.ws.setDayWeight(u"61"_s); }, {u"edited"_s}},
        {"the same weight again", [&] { f.ws.setDayWeight(u"61"_s); }, {}},
    };
    for (const Step& step : steps) {
        heard.clear();
        step.run();
        QVERIFY2(heard == step.heard, step.what);
    }
    // The changes went into the day opened last.
    const QStringList lines = TryToLoadFile(f.session.profileFile(u"11.12.2026.txt"_s));
    QCOMPARE(lines.value(lines.indexOf(u"1%%"_s) + 2), u"61"_s);
    QCOMPARE(TryToLoadFile(f.session.profileFile(u"12.12.2026.txt"_s)).value(0), u"Дома"_s);
}

KK_TEST(TestWorkspace)
#include "tst_workspace.moc"
