// The profile's owner: a typed number is checked with its range, kept, counted into the
// norms the diary measures the day against, and written with the profile's settings.
#include "core/profilesettings.h"
#include "core/session.h"
#include "features/profileowner.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace kk;
using namespace kk::test;

namespace {

// Маша, 30 years, 165 cm, 60 kg, with a limit of 1800 and a water norm of 2000 ml of her own,
// logged in on 12.12.2026.
struct Fixture : WorkspaceFixture {
    // The owner is taken from the workspace rather than built alone, so every change a test makes
    // goes through the same workspace whose day diary and signals are checked afterwards.
    ProfileOwner& owner = ws.profile();

    // The settings are written to the profile folder before the log-in, so the log-in reads them
    // from disk. If the profile does not open, qFatal stops the whole run, since no test here can
    // run without an open profile.
    Fixture()
    {
        ProfileSettings s;
        s.personName = QStringLiteral("Маша");
        s.sexIndex = 1;
        s.age = QStringLiteral("30");
        s.height = QStringLiteral("165");
        s.weight = QStringLiteral("60");
        s.limitText = QStringLiteral("1800");
        // Both the typed text and the numeric water norm are set to 2000, so the two agree before
        // any test changes them.
        s.waterNormText = QStringLiteral("2000");
        s.waterNorm = 2000;
        savesettings(dir.path(QStringLiteral("Маша")), s, ColumnWidths());
        // The name is listed in the session's profiles before it is logged in with an empty second
        // argument on the fixed date.
        session.profiles.append(QStringLiteral("Маша"));
        const LoginResult r = ws.login(QStringLiteral("Маша"), QString(), QDate(2026, 12, 12));
        if (r != LoginResult::LoggedIn)
            qFatal("the profile did not open");
    }

    // The path is resolved inside the open profile's folder, so it follows whichever profile the
    // session holds.
    QString settingsFile() const { return session.profileFile(QStringLiteral("settings.ini")); }
    QByteArray settingsBytes() const
    {
        QFile f(settingsFile());
        // A missing or unreadable file gives an empty array, so a byte comparison still runs
        // instead of failing on open.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // What the settings file holds after the profile is saved, read as the next log-in reads it.
    ProfileSettings savedSettings()
    {
        // A failed save stops the run, because reading the file back would then compare stale
        // contents.
        if (!ws.saveProfile(SaveReason::Explicit))
            qFatal("the profile was not saved");
        FakePrompts quiet;
        // A second session shares the store and clock but has its own prompts. It reads the file
        // anew, so the values come from disk and not from the owner's memory.
        Session fresh{store, quiet, clock};
        // Copying the data folder and the profile points the fresh session at the same settings
        // file.
        fresh.dataFolder = session.dataFolder;
        fresh.profile = session.profile;
        readProfileSettings(fresh);
        return fresh.settings;
    }
};

// Each field is mapped to the text the settings keep for it. Grams has no single text and falls
// through to an empty string.
QString fieldText(const ProfileSettings& s, ProfileField field)
{
    switch (field) {
    case ProfileField::Age:
        return s.age;
    case ProfileField::Height:
        return s.height;
    case ProfileField::Weight:
        return s.weight;
    case ProfileField::GoalWeight:
        return s.goalWeight;
    case ProfileField::Waist:
        return s.waist;
    case ProfileField::Neck:
        return s.neck;
    case ProfileField::Hips:
        return s.hips;
    case ProfileField::Limit:
        return s.limitText;
    case ProfileField::WaterNorm:
        return s.waterNormText;
    case ProfileField::Grams:
        break;
    }
    return {};
}

} // namespace

// Each private slot is a Qt Test function. A slot ending in _data supplies the rows that the slot
// of the same name fetches with QFETCH.
class TestProfileOwner : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedNumberReachesNormsAndSettingsFile_data();
    void typedNumberReachesNormsAndSettingsFile();
    void numberOutOfRangeIsRefusedAndNothingKept_data();
    void numberOutOfRangeIsRefusedAndNothingKept();
    void ownLimitStopsFollowingTheRecommendation();
    void closedProfileLeavesNoGoalOrFlag();
    void savedHandNormsReachTheDay_data();
    void savedHandNormsReachTheDay();
};

void TestProfileOwner::typedNumberReachesNormsAndSettingsFile_data()
{
    QTest::addColumn<ProfileField>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("dayLimit");  // the limit the open day is measured against
    QTest::addColumn<double>("weight");    // the norms' weight
    QTest::addColumn<int>("waterNorm");    // the norms' water, ml
    QTest::addColumn<QString>("goalText"); // shown off the Profile page

    // Only the limit rows move the day limit; every other row expects the fixture's 1800, 60 kg
    // and 2000 ml unchanged.
    QTest::newRow("limit") << ProfileField::Limit << "2100" << 2100.0 << 60.0 << 2000 << "";
    QTest::newRow("limit, lowest") << ProfileField::Limit << "500" << 500.0 << 60.0 << 2000 << "";
    // The comma is taken as a decimal sign and the text is kept as typed. The day's limit comes
    // out as 1650.0, though, so the fraction does not reach the norms.
    QTest::newRow("limit with a comma") << ProfileField::Limit << "1650,4" << 1650.0 << 60.0 << 2000 << "";
    // Here the comma keeps its fraction: 64,5 becomes a weight of 64.5 in the norms.
    QTest::newRow("weight") << ProfileField::Weight << "64,5" << 1800.0 << 64.5 << 2000 << "";
    QTest::newRow("water norm") << ProfileField::WaterNorm << "2500" << 1800.0 << 60.0 << 2500 << "";
    // 11000 is the top of the range that the refusal rows below name for water, so it is still
    // accepted.
    QTest::newRow("water norm, highest")
        << ProfileField::WaterNorm << "11000" << 1800.0 << 60.0 << 11000 << "";
    // An empty water text is accepted and the owner's norms fall back to 1500 ml.
    QTest::newRow("water norm emptied: the default")
        << ProfileField::WaterNorm << "" << 1800.0 << 60.0 << 1500 << "";
    // The goal of 55 against the weight of 60 gives a 5 kg difference. Only the prefix is
    // compared, so whatever follows it in the goal text may change freely.
    QTest::newRow("goal weight") << ProfileField::GoalWeight << "55" << 1800.0 << 60.0 << 2000
                                 << "До цели: 5 кг | ";
    QTest::newRow("age") << ProfileField::Age << "45" << 1800.0 << 60.0 << 2000 << "";
    QTest::newRow("height") << ProfileField::Height << "170" << 1800.0 << 60.0 << 2000 << "";
    QTest::newRow("waist") << ProfileField::Waist << "70" << 1800.0 << 60.0 << 2000 << "";
}

void TestProfileOwner::typedNumberReachesNormsAndSettingsFile()
{
    QFETCH(ProfileField, field);
    QFETCH(QString, text);
    QFETCH(double, dayLimit);
    QFETCH(double, weight);
    QFETCH(int, waterNorm);
    QFETCH(QString, goalText);
    Fixture f;

    const OpResult r = f.owner.setField(field, text);
    QVERIFY2(r.ok, qPrintable(r.message));
    // The kept text must equal the typed text exactly, comma included.
    QCOMPARE(fieldText(f.owner.settings(), field), text);
    // The limit is read from the workspace's day diary, so a change must travel from the owner to
    // the open day and not only into the owner's own norms.
    QCOMPARE(f.ws.dayDiary().norms().limit, dayLimit);
    QCOMPARE(f.owner.norms().weight, weight);
    QCOMPARE(f.owner.norms().waterNorm, waterNorm);
    if (!goalText.isEmpty())
        QCOMPARE(f.owner.goalText().left(goalText.size()), goalText);

    // The values are saved and read back in a fresh session, so they are checked as the file holds
    // them.
    const ProfileSettings saved = f.savedSettings();
    QCOMPARE(fieldText(saved, field), text);
    if (!text.isEmpty()) // an emptied norm is read back as the reading's own default
        QCOMPARE(profileNorms(saved).waterNorm, waterNorm);
}

void TestProfileOwner::numberOutOfRangeIsRefusedAndNothingKept_data()
{
    QTest::addColumn<ProfileField>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // Each refusal message names the field's range. Age 3 and 121 fall just outside 5 to 120;
    // weight 19,9 falls just under 20.
    QTest::newRow("age, too young") << ProfileField::Age << "3"
                                    << "Возраст указывается целым числом лет, от 5 до 120";
    QTest::newRow("age, too old") << ProfileField::Age << "121"
                                  << "Возраст указывается целым числом лет, от 5 до 120";
    QTest::newRow("height, too low") << ProfileField::Height << "40"
                                     << "Рост указывается целым числом сантиметров, от 50 до 260";
    QTest::newRow("weight, too low") << ProfileField::Weight << "19,9"
                                     << "Вес указывается в килограммах, от 20 до 500";
    QTest::newRow("goal weight, too high") << ProfileField::GoalWeight << "501"
                                           << "Желаемый вес указывается в килограммах, от 20 до 500";
    QTest::newRow("neck, too wide") << ProfileField::Neck << "81"
                                    << "Обхват шеи указывается в сантиметрах, от 15 до 80";
    QTest::newRow("limit, too low") << ProfileField::Limit << "499"
                                    << "Лимит калорий указывается в килокалориях, от 500 до 20000";
    // A text that is not a number gets the same message as a number out of range.
    QTest::newRow("limit, not a number") << ProfileField::Limit << "1.5.0"
                                         << "Лимит калорий указывается в килокалориях, от 500 до 20000";
    QTest::newRow("water, too much") << ProfileField::WaterNorm << "12000"
                                     << "Норма воды указывается целым числом миллилитров, от 200 до 11000";
    QTest::newRow("water, too little") << ProfileField::WaterNorm << "150"
                                       << "Норма воды указывается целым числом миллилитров, от 200 до 11000";
    // 1500,5 lies within 200 to 11000 but is not whole, and it is refused with the range message
    // all the same.
    QTest::newRow("water, not whole") << ProfileField::WaterNorm << "1500,5"
                                      << "Норма воды указывается целым числом миллилитров, от 200 до 11000";
}

void TestProfileOwner::numberOutOfRangeIsRefusedAndNothingKept()
{
    QFETCH(ProfileField, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Fixture f;
    // The profile is saved first, so the file exists and its bytes can show that the refused call
    // wrote nothing.
    QVERIFY(f.ws.saveProfile(SaveReason::Explicit));
    const QByteArray before = f.settingsBytes();
    const ProfileSettings kept = f.owner.settings();
    const double dayLimit = f.ws.dayDiary().norms().limit;
    // The spy must stay at zero, because a refused value must not announce new norms.
    QSignalSpy norms(&f.ws, &Workspace::normsChanged);

    const OpResult r = f.owner.setField(field, text);
    QVERIFY(!r.ok);
    QCOMPARE(r.message, message);
    // The refused value is looked for in every place it could reach: the owner's settings and
    // norms, the day limit, the signal, the file bytes and the file as read back.
    QCOMPARE(fieldText(f.owner.settings(), field), fieldText(kept, field));
    QCOMPARE(f.owner.norms(), profileNorms(kept));
    QCOMPARE(f.ws.dayDiary().norms().limit, dayLimit);
    QCOMPARE(norms.count(), 0);
    QCOMPARE(f.settingsBytes(), before);
    QCOMPARE(fieldText(f.savedSettings(), field), fieldText(kept, field));
}

void TestProfileOwner::ownLimitStopsFollowingTheRecommendation()
{
    Fixture f;
    // start(true) sets the new-profile state; in this state the first recalculation replaced the
    // limit.
    f.owner.start(true); // as a profile created by this log-in
    ProfileForm form;
    form.sexIndex = 1;
    form.age = QStringLiteral("30");
    form.height = QStringLiteral("165");
    form.weight = QStringLiteral("60");
    form.activityIndex = 1;
    form.limitText = QStringLiteral("1800");
    form.waterNormText = QStringLiteral("2000");
    // With the fixture's measurements, the recommendation differs from 1800. ProfileUpdate.limit
    // reports whether the limit was replaced.
    const ProfileUpdate first = f.owner.recalculate(form);
    QVERIFY(first.limit); // the recommendation replaced the limit
    const QString recommended = f.owner.settings().limitText;
    QVERIFY(recommended != QStringLiteral("1800"));

    // After keepOwnLimit the limit is typed back to 1800, so any later change to it could only
    // come from recalculate.
    f.owner.keepOwnLimit();
    QVERIFY(f.owner.setField(ProfileField::Limit, QStringLiteral("1800")).ok);
    // The weight changes so that the second recalculation has a new input; the limit must still
    // stay 1800 in the settings, the day and the file.
    form.weight = QStringLiteral("70");
    const ProfileUpdate second = f.owner.recalculate(form);
    QVERIFY(!second.limit);
    QCOMPARE(f.owner.settings().limitText, QStringLiteral("1800"));
    QCOMPARE(f.ws.dayDiary().norms().limit, 1800.0);
    QCOMPARE(f.savedSettings().limitText, QStringLiteral("1800"));
}

void TestProfileOwner::closedProfileLeavesNoGoalOrFlag()
{
    Fixture f;
    // The goal is set on a new profile, then switchProfile closes it; both the goal text and the
    // new flag must be gone.
    f.owner.start(true);
    QVERIFY(f.owner.setField(ProfileField::GoalWeight, QStringLiteral("55")).ok);
    QVERIFY(!f.owner.goalText().isEmpty());
    // The spy is attached after the goal is set, so it counts only the emptying, which must happen
    // exactly once.
    QSignalSpy goal(&f.ws, &Workspace::goalTextChanged);
    QVERIFY(f.ws.switchProfile());
    QVERIFY(!f.owner.isNew());
    QVERIFY(f.owner.goalText().isEmpty());
    QCOMPARE(goal.count(), 1); // the main window's status line is emptied too
}

void TestProfileOwner::savedHandNormsReachTheDay_data()
{
    QTest::addColumn<QString>("protein");
    QTest::addColumn<QString>("fat");
    QTest::addColumn<QString>("carbs");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("every gram field") << "100"
                                      << "50"
                                      << "200" << true;
    // An empty fat field is refused. The check below lets this row be refused without a message.
    QTest::newRow("fat left empty") << "100"
                                    << ""
                                    << "200" << false;
    // 1001 g of protein is refused as out of range.
    QTest::newRow("protein out of range") << "1001"
                                          << "50"
                                          << "200" << false;
}

void TestProfileOwner::savedHandNormsReachTheDay()
{
    QFETCH(QString, protein);
    QFETCH(QString, fat);
    QFETCH(QString, carbs);
    QFETCH(bool, accepted);
    Fixture f;
    f.owner.start(true);
    QSignalSpy norms(&f.ws, &Workspace::normsChanged);
    // Opening the window with -1 fills the fields, and setManualNorms switches them to hand norms.
    // The norms before the save are taken only after that.
    CustomNormsFields fields = f.owner.openNormsWindow(-1);
    f.owner.setManualNorms(fields, true);
    const DayNorms before = f.ws.dayDiary().norms();
    // Any emission from the set-up steps is cleared, so the count covers saveNorms alone.
    norms.clear();
    fields.protein = protein;
    fields.fat = fat;
    fields.carbs = carbs;
    const CustomNormsSave r = f.owner.saveNorms(fields);
    QCOMPARE(r.accepted, accepted);
    // Saved norms are a limit of the user's own: it stops following the recommendation.
    QCOMPARE(f.owner.isNew(), !accepted);
    if (accepted) {
        QCOMPARE(norms.count(), 1);
        QCOMPARE(f.ws.dayDiary().norms().protein, 100.0);
        QCOMPARE(f.ws.dayDiary().norms().fat, 50.0);
        QCOMPARE(f.ws.dayDiary().norms().carbs, 200.0);
        const ProfileSettings saved = f.savedSettings();
        QVERIFY(saved.customNorms);
        // The protein is read back from the file by a fresh session, so 100 must have been written
        // and not only kept in memory.
        QCOMPARE(saved.customProtein, 100.0);
    } else {
        // A refusal carries a message, except that the empty-fat row may be refused without one.
        QVERIFY(!r.refusal.isEmpty() || fat.isEmpty());
        QCOMPARE(norms.count(), 0);
        QCOMPARE(f.ws.dayDiary().norms().protein, before.protein);
    }
}

// KK_TEST is given the test class. The moc include that follows is needed because a Q_OBJECT class
// is declared in this .cpp file.
KK_TEST(TestProfileOwner)
#include "tst_profileowner.moc"
