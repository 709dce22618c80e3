/*
 * Builds the fixed table of save operations that the crash tests drive, one entry per way the
 * program writes its files. Each entry gives a name, the files the operation writes relative to a
 * data folder, a save lambda that writes version 0 or 1 of its data into a folder, and a rewrite
 * lambda that reads whatever a folder holds and writes it again into a scratch folder. The version
 * builders make data in which version 1 differs from version 0, and many save lambdas cache both
 * versions in function-local statics so repeated calls write prebuilt data. savePaths builds the
 * table once, and findSavePath hands out pointers into it by name.
 */
#include "reliability/savepaths.h"

#include "core/files.h"
#include "core/profilesettings.h"
#include "core/session.h"
#include "core/text.h"
#include "diary/dayfile.h"
#include "diary/daystore.h"
#include "diary/recalculation.h"
#include "diary/templates.h"
#include "features/csvexchange.h"
#include "features/mealreports.h"
#include "features/statistics.h"
#include "features/workouts.h"
#include "foods/baseloader.h"
#include "foods/onlinesearch.h"
#include "foods/portioneditor.h"
#include "foods/prices.h"
#include "foods/productfiles.h"
#include "foods/productsedit.h"
#include "foods/recipes.h"
#include "foods/userbase.h"
#include "health/calorielimit.h"
#include "health/mealtimes.h"
#include "health/measurements.h"
#include "health/photos.h"
#include "health/questionnaire.h"
#include "health/readingnames.h"
#include "health/readings.h"
#include "health/reminders.h"
#include "health/weekdayplan.h"
#include "session/productsession.h"
#include "session/workspace.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "sync/syncdoc.h"
#include "sync/transferfile.h"
#include "training/activitybase.h"
#include "training/exercisebase.h"
#include "training/program.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <memory>

namespace kk::test {

namespace {

// Profile folder of profile "p", relative to the data folder; every path here is built as folder +
// kProfile + file, so the folders handed to the lambdas must end with '/'.
const QString kProfile = QStringLiteral("p/");
// Day file of 12.12.2026, the same date the fake clocks, the log-in and dayOf use.
const QString kDay = QStringLiteral("p/12.12.2026.txt");

// Product name that carries both the version and the index, e.g. version 1, index 3 gives "Продукт
// 1-3", so every line built from it differs between the two versions.
QString name(int version, int i)
{
    return QStringLiteral("Продукт %1-%2").arg(version).arg(i);
}

// Version 1 changes every line, so a file that is neither version shows at once.
ProfileSettings settingsOf(int version)
{
    ProfileSettings s;
    s.personName = version ? QStringLiteral("Анна") : QStringLiteral("Иван");
    // sexIndex is 0 or 1, taken directly from the version.
    s.sexIndex = version;
    s.height = version ? QStringLiteral("165") : QStringLiteral("180");
    s.weight = version ? QStringLiteral("58,5") : QStringLiteral("81");
    s.limitText = version ? QStringLiteral("1700") : QStringLiteral("2300");
    s.limit = version ? 1700 : 2300;
    // Goal index 0 for version 0 and 2 for version 1.
    s.goal = version ? 2 : 0;
    s.statDays = version ? QStringLiteral("14") : QStringLiteral("30");
    s.hiddenNews = QStringLiteral("новость %1").arg(version);
    // Column i gets 40 + i, plus 7 in version 1, so column 2 is 42 in version 0 and 49 in version
    // 1.
    for (int i = 0; i < s.diaryColumnWidths.size(); ++i)
        s.diaryColumnWidths[i] = 40 + i + version * 7;
    // The nutrient norms follow the limit, as every log-in makes them.
    changeCalorieLimit(s, 0);
    return s;
}

// Window and product column widths that differ by version: the search width is 300 or 355, product
// column i is 50 + i or 53 + i.
ColumnWidths widthsOf(int version)
{
    ColumnWidths w;
    w.poiskWidth = 300 + version * 55;
    for (int i = 0; i < w.products.size(); ++i)
        w.products[i] = 50 + i + version * 3;
    return w;
}

// Builds a day the way the program holds it after loading: the file's lines are made first, parsed
// by readDayFileLines, then the readings, burned total and summary are derived from the parsed
// day.
OpenDay dayOf(int version)
{
    // First line of the day file; its text carries the version.
    QStringList lines{QStringLiteral("день %1").arg(version)};
    // Sixty food lines; the time is hour 6 + i / 6 and minute (i % 6) * 10, both zero-padded, so i
    // = 13 gives "08:10" and i = 59 gives "15:50".
    for (int i = 0; i < 60; ++i)
        lines.append(QStringLiteral("%1;%2;1,5;2,25;%3;45;;0;30;%4:%5;комментарий;;;;;%6;;")
                         .arg(name(version, i))
                         .arg(100 + i)
                         .arg(10 + version)
                         .arg(6 + i / 6, 2, 10, QLatin1Char('0'))
                         .arg(i % 6 * 10, 2, 10, QLatin1Char('0'))
                         .arg(i));
    // The remaining sections, each closed by a marker from "1%%" to "6%%"; the activity line
    // carries the version, and the file ends with "6%%", the same last line the syncday rewrite
    // checks for.
    lines << QStringLiteral("1%%") << QStringLiteral("0") << QStringLiteral("70,5") << QStringLiteral("0")
          << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("2%%")
          << QStringLiteral("Бег;30;280;утром;%1").arg(version) << QStringLiteral("3%%")
          << QStringLiteral("280") << QStringLiteral("500") << QStringLiteral("4%%") << QStringLiteral("5%%")
          << QStringLiteral("08:15;250;") << QStringLiteral("6%%");
    OpenDay day;
    // The date is set before parsing, so readDayFileLines works on a day that already has its
    // date.
    day.date = QDate(2026, 12, 12);
    readDayFileLines(lines, day);
    // Two readings; the pulse value is 70 or 71, so the readings also differ by version.
    readReadingsLines({QStringLiteral("08:00;Пульс;%1;;").arg(70 + version),
                       QStringLiteral("09:00;Давление;120/80;после зарядки;")},
                      day.readings);
    // The derived values are filled in order: readings through peresch3, the burned total from the
    // parsed activities, then the summary from peresch1 over the food grid with default options
    // and norms, the burned total and the water.
    peresch3(day.readings);
    day.burned = burnedTotal(day.activities);
    day.summary = peresch1(day.sg, TotalsOptions(), DayNorms(), day.burned, day.waterMl);
    return day;
}

// Five hundred user product lines; the second field cycles through 0..29 and the fifth is 100 or
// 101, so version 1 changes every line.
QStringList userLinesOf(int version)
{
    QStringList lines;
    for (int i = 0; i < 500; ++i)
        lines.append(QStringLiteral("%1;%2;3,5;12;%3;50;0;мой;;;;;")
                         .arg(name(version, i))
                         .arg(i % 30)
                         .arg(100 + version));
    return lines;
}

// Load options for loadbase pointing at a data folder; the source callback answers every request
// with an empty byte array.
LoadBaseOptions baseOptions(const QString& folder)
{
    LoadBaseOptions o;
    o.dataFolder = folder;
    o.source = [](const QString&) { return QByteArray(); };
    return o;
}

// The user table as the program holds it after loading the version's file.
const ProductBase& userBaseOf(int version)
{
    // Both versions are built once per process: each is written as userbase.csv into a temporary
    // folder and loaded from there, so the base is what loadbase makes of the file. The temporary
    // folder is removed as each loop pass ends; '/' is appended because QTemporaryDir::path has no
    // trailing slash.
    static const std::array<ProductBase, 2> bases = [] {
        std::array<ProductBase, 2> loaded;
        for (int v = 0; v < 2; ++v) {
            QTemporaryDir prep;
            writeTextFile(prep.filePath(QStringLiteral("userbase.csv")), userLinesOf(v));
            loadbase(loaded[v], baseOptions(prep.path() + QLatin1Char('/')));
        }
        return loaded;
    }();
    // The version must be 0 or 1; std::array's operator[] does no range check.
    return bases[version];
}

// Three hundred corrections of built-in products; the fifth field is 40 or 41.
QStringList editsOf(int version)
{
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines.append(QStringLiteral("%1;1;2;3;%2;50;свой;").arg(name(version, i)).arg(40 + version));
    return lines;
}

// The first count names of a version, in index order.
QStringList namesOf(int version, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(name(version, i));
    return names;
}

// A dish of 40 ingredients with a note; version 1 changes every line.
Recipe recipeOf(int version)
{
    // Each ingredient has eleven fields; version 0 leaves the seventh and tenth empty while
    // version 1 fills them, so ingredient 0 of version 1 has "101", "3,1", "50" and "25" where
    // version 0 has "100", "3,0", "" and "0".
    Recipe r;
    for (int i = 0; i < 40; ++i)
        r.ingredients.append({name(version, i), QString::number(100 + i + version), QStringLiteral("1,5"),
                              QStringLiteral("2"), QStringLiteral("3,%1").arg(version),
                              QString::number(40 + i), version ? QStringLiteral("50") : QString(),
                              QString::number(25 * version), QStringLiteral("0,3"),
                              version ? QStringLiteral("2") : QString(), QString()});
    r.note = QStringLiteral("заметка %1").arg(version);
    return r;
}

// A year of measurements, every value changed by the version.
QList<QStringList> measurementsOf(int version)
{
    // One row per day from 1 January 2026: the date, then kMeasureValues values. Every fifth value
    // (k % 5 == 4) is empty, the others are "50 + k + version, d % 10", e.g. k = 0, version 1, day
    // 12 gives "51,2".
    QList<QStringList> rows;
    for (int d = 0; d < 365; ++d) {
        QStringList row{formatDate(QDate(2026, 1, 1).addDays(d))};
        for (int k = 0; k < kMeasureValues; ++k)
            row.append(k % 5 == 4 ? QString() : QStringLiteral("%1,%2").arg(50 + k + version).arg(d % 10));
        rows.append(row);
    }
    return rows;
}

// A day of twenty entries as the diary shows it, every name changed by the version.
TextGrid rationOf(int version)
{
    // The food grid of dayOf cut to its first 21 rows, then passed through peresch1 with fixed
    // norms 2000, 100, 70, 250 and zero burned and water; the value peresch1 returns is not kept.
    OpenDay day = dayOf(version);
    TextGrid sg = day.sg;
    sg.truncate(21);
    peresch1(sg, TotalsOptions(), DayNorms{2000, 100, 70, 250}, 0, 0);
    return sg;
}

// The measurements as the value fields keep them ("50,0" is "50").
QList<QStringList> typedMeasurementsOf(int version)
{
    // Only columns from 1 on are converted, so the date in column 0 stays as written; a value
    // measureValue rejects becomes an empty string.
    QList<QStringList> rows = measurementsOf(version);
    for (QStringList& row : rows)
        for (int k = 1; k < row.size(); ++k)
            row[k] = measureValue(row.at(k)).value_or(QString());
    return rows;
}

// Returns an empty array when the file cannot be opened, so the readers fed by it get empty input
// rather than an error.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two hundred reminders in groups of three, every text changed by the version.
TextGrid remindersOf(int version)
{
    // Rows start after whatever makeReminderGrid already holds. The hour is 6 + i / 12 and the
    // minute ((i / 3) % 4) * 15, so each group of three shares a time: i = 7 gives "06:30". The
    // fourth field alternates "1"/"0" and is shifted by the version.
    TextGrid g = makeReminderGrid();
    for (int i = 0; i < 200; ++i)
        g.appendRow({QStringLiteral("%1:%2")
                         .arg(6 + i / 12, 2, 10, QLatin1Char('0'))
                         .arg((i / 3) % 4 * 15, 2, 10, QLatin1Char('0')),
                     QStringLiteral("Напоминание %1-%2").arg(version).arg(i),
                     QStringLiteral("комментарий %1").arg(i),
                     (i + version) % 2 ? QStringLiteral("1") : QStringLiteral("0"), QString()});
    // peresch4 runs after all rows are appended, on the finished grid.
    peresch4(g);
    return g;
}

// The default meal times, each moved 7 minutes (420 seconds) later in version 1.
QList<QTime> mealTimesOf(int version)
{
    QList<QTime> times;
    for (const QTime& t : defaultMealTimes())
        times.append(t.addSecs(version * 60 * 7));
    return times;
}

// Two hundred photos with comments, every comment changed by the version.
QList<PhotoEntry> photosOf(int version)
{
    // Photo names come from dates 1 January 2026 onward with a number cycling 1..3; only the
    // comment text carries the version.
    QList<PhotoEntry> list;
    for (int i = 0; i < 200; ++i)
        list.append({photoName(QDate(2026, 1, 1).addDays(i), 1 + i % 3, QStringLiteral(".jpg")),
                     QStringLiteral("фото %1, версия %2").arg(i).arg(version)});
    return list;
}

// A filled client card, every field changed by the version.
ClientCard cardOf(int version)
{
    // Every field is first filled with "поле i version", then five of them are overwritten through
    // setField: the start weight becomes "80,5" or "81,5", the weight "70" or "71", the age 30 or
    // 31, the date "01.02.2026" or "02.02.2026".
    ClientCard card;
    for (int i = 0; i < kCardFields; ++i)
        card.fields[i] = QStringLiteral("поле %1 %2").arg(i).arg(version);
    card.setField(CardLine::StartWeight, QStringLiteral("8%1,5").arg(version));
    card.setField(CardLine::Weight, QStringLiteral("7%1").arg(version));
    card.setField(CardLine::Age, QString::number(30 + version));
    card.setField(CardLine::Date, QStringLiteral("0%1.02.2026").arg(version + 1));
    card.setField(CardLine::Date2, QStringLiteral("12.12.2026"));
    for (int i = 0; i < 40; ++i)
        card.memo.append(QStringLiteral("строка %1 версии %2").arg(i).arg(version));
    card.printHeader = QStringLiteral("Рацион %1").arg(version);
    return card;
}

// Forty exercise rows with sets, comments and techniques changed by the version.
TextGrid exercisesOf(int version)
{
    // Only the first row of makeExerciseGrid is kept before forty rows are appended.
    TextGrid g = makeExerciseGrid();
    g.truncate(1);
    for (int i = 0; i < 40; ++i) {
        // Set cells cycle in threes: "weight x reps" (i = 0, version 0, set 0 gives "40x8"), then
        // "10" or "11", then "s + version мин".
        QStringList row{QString::number(i + 1), QStringLiteral("Упражнение %1-%2").arg(i).arg(version)};
        for (int s = 0; s < kSetCount; ++s)
            row.append(s % 3 == 0   ? QStringLiteral("%1x%2").arg(40 + i + version).arg(8 + s)
                       : s % 3 == 1 ? QString::number(10 + version)
                                    : QStringLiteral("%1 мин").arg(s + version));
        // After the sets come an empty cell, a comment and a technique name picked at (i +
        // version) % 10, which requires techniqueNames to hold at least ten entries.
        row << QString() << QStringLiteral("комментарий %1").arg(version)
            << techniqueNames().at((i + version) % 10);
        g.appendRow(row);
    }
    return g;
}

// Three hundred prices, "100,25" in version 0 and "101,25" in version 1.
PriceList pricesOf(int version)
{
    PriceList prices;
    for (const QString& n : namesOf(version, 300))
        prices.append({n, QStringLiteral("%1,25").arg(100 + version)});
    return prices;
}

// Days 1 to 7, four cells each; protein and limit depend on the version, e.g. day 3 of version 1
// has protein 84 and limit 1831, while fat and carbs are the same in both.
WeekdayPlan planOf(int version)
{
    WeekdayPlan plan;
    for (int d = 1; d <= 7; ++d) {
        plan.setCell(d, PlanCol::Protein, QString::number(80 + d + version));
        plan.setCell(d, PlanCol::Fat, QString::number(60 + d));
        plan.setCell(d, PlanCol::Carbs, QString::number(200 + d));
        plan.setCell(d, PlanCol::Limit, QString::number(1800 + d * 10 + version));
    }
    return plan;
}

// Profile "p" opened by the program's log-in, with every part of the profile.
struct OpenProfile {
    // The fakes are declared before services and ws, so C++ constructs them first and they already
    // exist when handed to services and then ws; moving services or ws above them would hand over
    // unconstructed members.
    FakeStore store;
    FakePrompts prompts;
    // Fixed at noon on 12.12.2026, the same date the log-in below uses.
    FakeClock clock{QDateTime(QDate(2026, 12, 12), QTime(12, 0))};
    FakeClipboard clipboard;
    FakeOpener opener;
    FakeDrives drives;
    FakeHttp http;
    FakePrinter printer;
    FakeSound sound;
    AppServices services{store, prompts, clock, clipboard, opener, drives, http, printer, sound};
    Workspace ws{services};

    // The order is required: the data folder and profile list are set, the profile folder is
    // created and the profile parts added before login runs on that folder.
    explicit OpenProfile(const QString& folder)
    {
        ws.mutableSession().dataFolder = folder;
        ws.mutableSession().profiles = {QStringLiteral("p")};
        // mkpath succeeds if the folder already exists, so a folder reused from an earlier run is
        // accepted.
        QDir().mkpath(folder + kProfile);
        addProfileParts(ws);
        ws.login(QStringLiteral("p"), QString(), QDate(2026, 12, 12));
    }
};

// Profile "p" of a data folder, for the operations that take a session.
struct ProfileSession {
    // Session pieces only, without a workspace or log-in; the template operations need no more
    // than a data folder and profile name.
    FakeStore store;
    FakePrompts prompts; // a template of that name is replaced: the question answers OK
    FakeClock clock;
    Session session{store, prompts, clock};

    // The folder must end with '/', as with every folder in this file.
    explicit ProfileSession(const QString& folder)
    {
        session.dataFolder = folder;
        session.profile = QStringLiteral("p");
    }
};

// Product name with quote marks; the file the measures path lists for its portions,
// "porcii/Шоколад Вечер.csv", has none.
const QString kPortionProduct = QStringLiteral("Шоколад \"Вечер\"");

// Two hundred general measures, then the product is set and a hundred portions are added for it;
// values grow with the index and the version, e.g. general measure 0 is "10,5" or "11,5".
PortionEditor measuresOf(int version)
{
    PortionEditor e;
    for (int i = 0; i < 200; ++i)
        e.addGeneral(name(version, i), QStringLiteral("%1,5").arg(10 + i + version));
    e.product = kPortionProduct;
    for (int i = 0; i < 100; ++i)
        e.addPortion(name(version, i), QString::number(5 + i + version));
    return e;
}

// The activity grid is cut to its first row, then a hundred rows are appended whose third field is
// 100 + i + version.
OpenDay activitiesOf(int version)
{
    OpenDay day;
    day.activities.truncate(1);
    for (int i = 0; i < 100; ++i)
        day.activities.appendRow({name(version, i), QString::number(10 + i),
                                  QString::number(100 + i + version), QStringLiteral("комментарий"),
                                  QString(), QString(), QString::number(i)});
    return day;
}

// Copies every file under from, keeping relative paths and creating folders on the way; to must
// end with '/'. QFile::copy does not overwrite a file that already exists, and failures are
// ignored.
void copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QDir(from).relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(path, target);
    }
}

// Entries are appended in a fixed order; findSavePath returns the first entry with a given name.
QList<SavePath> makeSavePaths()
{
    QList<SavePath> paths;

    // Writes both settings files through savesettings; the rewrite reads them through a session
    // and saves that session's settings and widths into scratch.
    paths.append(
        {QStringLiteral("settings"),
         {{kProfile + QStringLiteral("settings.ini"), {}}, {kProfile + QStringLiteral("ColWidths2.ini"), {}}},
         [](const QString& folder, int v) {
             return savesettings(folder + kProfile, settingsOf(v), widthsOf(v)).ok;
         },
         [](const QString& folder, const QString& scratch) {
             FakeStore store;
             FakePrompts prompts;
             FakeClock clock;
             Session session(store, prompts, clock);
             session.dataFolder = folder;
             session.profile = QStringLiteral("p");
             readProfileSettings(session);
             return savesettings(scratch + kProfile, session.settings, session.widths).ok;
         }});

    // The day file and the medical file of the same date are both checked.
    paths.append({QStringLiteral("day"),
                  {{kDay, {}}, {QStringLiteral("p/med/12.12.2026.txt"), {}}},
                  [](const QString& folder, int v) {
                      // Both days are built once; each call copies its version into a fresh local,
                      // so whatever savedata does to its day never reaches the cached versions.
                      static const OpenDay days[2] = {dayOf(0), dayOf(1)};
                      OpenDay day = days[v];
                      return savedata(day, folder + kDay, folder, QStringLiteral("p")).ok();
                  },
                  [](const QString& folder, const QString& scratch) {
                      OpenDay day;
                      loaddata(day, folder + kDay, DayLoadInput());
                      return savedata(day, scratch + kDay, scratch, QStringLiteral("p")).ok();
                  }});

    // The statistics rewrite the comment line of a recorded day in place.
    paths.append({QStringLiteral("daycomment"),
                  {{QStringLiteral("p/11.12.2026.txt"), {}}},
                  [](const QString& folder, int v) {
                      // The 11 December file is created from dayOf(0) on the first call only;
                      // later calls rewrite just its comment line, alternating "комментарий 0" and
                      // "комментарий 1".
                      const QDate date(2026, 12, 11);
                      const QString path = folder + kProfile + QStringLiteral("11.12.2026.txt");
                      if (!QFileInfo::exists(path)) {
                          OpenDay day = dayOf(0);
                          if (!savedata(day, path, folder, QStringLiteral("p")).ok())
                              return false;
                      }
                      return writeDayComment(folder + kProfile, date, QStringLiteral("комментарий %1").arg(v),
                                             FallbackCodepage::Windows1251);
                  },
                  [](const QString& folder, const QString& scratch) {
                      const QString file = kProfile + QStringLiteral("11.12.2026.txt");
                      OpenDay day;
                      loaddata(day, folder + file, DayLoadInput());
                      return savedata(day, scratch + file, scratch, QStringLiteral("p")).ok();
                  }});

    // The cached base is copied before saveUserBase; copy_userbase.csv is listed with userbase.csv
    // as its second element.
    paths.append({QStringLiteral("userbase"),
                  {{QStringLiteral("userbase.csv"), {}},
                   {QStringLiteral("copy_userbase.csv"), QStringLiteral("userbase.csv")}},
                  [](const QString& folder, int v) {
                      ProductBase base = userBaseOf(v);
                      return saveUserBase(base, folder);
                  },
                  [](const QString& folder, const QString& scratch) {
                      ProductBase base;
                      loadbase(base, baseOptions(folder));
                      return saveUserBase(base, scratch);
                  }});

    // A product taken from the online search is appended and the user base written at once.
    paths.append({QStringLiteral("onlineproduct"),
                  {{QStringLiteral("userbase.csv"), {}},
                   {QStringLiteral("copy_userbase.csv"), QStringLiteral("userbase.csv")}},
                  [](const QString& folder, int v) {
                      // The product is parsed from a fixed line and the first parsed product
                      // appended to a copy of the cached base, so both versions add the same
                      // product to different bases.
                      ProductBase base = userBaseOf(v);
                      const OnlineLines taken =
                          parseOnlineLines(QStringLiteral("Сырники;12.3;9;20.5;220.7;501;70"));
                      return appendOnlineProduct(base, taken.products.first(), folder);
                  },
                  [](const QString& folder, const QString& scratch) {
                      ProductBase base;
                      loadbase(base, baseOptions(folder));
                      return saveUserBase(base, scratch);
                  }});

    // The import merges a file into the user table and writes the result like a save.
    paths.append({QStringLiteral("import"),
                  {{QStringLiteral("userbase.csv"), {}},
                   {QStringLiteral("copy_userbase.csv"), QStringLiteral("userbase.csv")}},
                  [](const QString& folder, int v) {
                      // The import sources live in one temporary folder for the whole run; each
                      // version's file is written once, on the first call that needs it.
                      static QTemporaryDir files;
                      const QString file = files.filePath(QStringLiteral("import%1.csv").arg(v));
                      if (!QFileInfo::exists(file))
                          writeTextFile(file, userLinesOf(v));
                      ProductBase base = userBaseOf(v);
                      // Success is the written flag of the import result, not any other part of
                      // it.
                      return importUserBase(base, file, folder, FallbackCodepage::Windows1251).written;
                  },
                  [](const QString& folder, const QString& scratch) {
                      ProductBase base;
                      loadbase(base, baseOptions(folder));
                      return saveUserBase(base, scratch);
                  }});

    // Undoing a correction of a built-in product writes the remaining corrections.
    paths.append({QStringLiteral("undoedit"),
                  {{QStringLiteral("data/redact.csv"), {}}},
                  [](const QString& folder, int v) {
                      // The correction to undo is inserted at index 7 among the 300 corrections,
                      // then undone by name, so the file written holds the other 300.
                      ProductBase base;
                      base.baseEdits = editsOf(v);
                      base.baseEdits.insert(7, QStringLiteral("Отменяемый;1;1;1;10;;;"));
                      return undoBaseEdit(base, QStringLiteral("Отменяемый"), folder);
                  },
                  [](const QString& folder, const QString& scratch) {
                      ProductBase base;
                      loadbase(base, baseOptions(folder));
                      // The rewrite undoes the same name again on the loaded corrections.
                      return undoBaseEdit(base, QStringLiteral("Отменяемый"), scratch);
                  }});

    // Discarding the user table's changes writes the corrections of built-in products before
    // the tables load again.
    paths.append({QStringLiteral("reload"),
                  {{QStringLiteral("data/redact.csv"), {}}},
                  [](const QString& folder, int v) {
                      // The opened profile is kept between calls and reopened only when the data
                      // folder changes, so the loop does not log in on every save.
                      static std::unique_ptr<OpenProfile> open;
                      if (!open || open->ws.session().dataFolder != folder)
                          open = std::make_unique<OpenProfile>(folder);
                      open->ws.products().baseEdits = editsOf(v);
                      reloadProducts(open->ws);
                      // Succeeds only when reloading leaves the corrections exactly as they were
                      // set.
                      return open->ws.products().baseEdits == editsOf(v);
                  },
                  [](const QString& folder, const QString& scratch) {
                      // The folder is copied first so that the log-in in scratch finds every file;
                      // the check then compares the corrections before and after the reload.
                      copyFolder(folder, scratch);
                      OpenProfile open(scratch);
                      const QStringList edits = open.ws.products().baseEdits;
                      reloadProducts(open.ws);
                      return open.ws.products().baseEdits == edits;
                  }});

    // Closing a profile writes all of its files; the two versions differ in the settings and
    // the base edits, the rest is the same in both.
    paths.append({QStringLiteral("close"),
                  {{QStringLiteral("data/redact.csv"), {}},
                   {kProfile + QStringLiteral("settings.ini"), {}},
                   {kProfile + QStringLiteral("ColWidths2.ini"), {}},
                   {kDay, {}}},
                  [](const QString& folder, int v) {
                      // The profile is reused as in reload; settings, widths and corrections are
                      // replaced before every save, so each call writes a whole version.
                      static std::unique_ptr<OpenProfile> open;
                      if (!open || open->ws.session().dataFolder != folder)
                          open = std::make_unique<OpenProfile>(folder);
                      open->ws.mutableSession().settings = settingsOf(v);
                      open->ws.mutableSession().widths = widthsOf(v);
                      open->ws.products().baseEdits = editsOf(v);
                      return open->ws.saveProfile(SaveReason::Close);
                  },
                  [](const QString& folder, const QString& scratch) {
                      copyFolder(folder, scratch);
                      OpenProfile open(scratch);
                      // The rewrite opens a copy of the folder and closes it again, writing what
                      // it loaded.
                      return open.ws.saveProfile(SaveReason::Close);
                  }});

    paths.append(
        {QStringLiteral("favourites"),
         {{kProfile + QStringLiteral("favorit.ini"), {}}},
         [](const QString& folder, int v) { return saveFavourites(folder + kProfile, namesOf(v, 500)); },
         [](const QString& folder, const QString& scratch) {
             // Five hundred favourite names; the rewrite reads the list and writes it unchanged
             // into scratch.
             return saveFavourites(scratch + kProfile, readFavourites(folder + kProfile));
         }});

    paths.append({QStringLiteral("fats"),
                  {{QStringLiteral("data/fats.ini"), {}}},
                  [](const QString& folder, int v) { return saveAnimalFats(folder, namesOf(v, 300)); },
                  [](const QString& folder, const QString& scratch) {
                      // Three hundred names; the rewrite writes the list read from folder.
                      return saveAnimalFats(scratch, readAnimalFats(folder));
                  }});

    paths.append({QStringLiteral("recipe"),
                  {{QStringLiteral("recipes/Омлет.txt"), {}}},
                  [](const QString& folder, int v) {
                      // Both recipes are built once; the file name is derived by recipeFilePath
                      // from the dish name.
                      static const Recipe recipes[2] = {recipeOf(0), recipeOf(1)};
                      return writeRecipe(recipeFilePath(folder, QStringLiteral("Омлет")), recipes[v]);
                  },
                  [](const QString& folder, const QString& scratch) {
                      bool ok = false;
                      const Recipe r = readRecipe(recipeFilePath(folder, QStringLiteral("Омлет")), &ok);
                      // The rewrite fails when the reader reports failure, before anything is
                      // written.
                      return ok && writeRecipe(recipeFilePath(scratch, QStringLiteral("Омлет")), r);
                  }});

    paths.append({QStringLiteral("prices"),
                  {{QStringLiteral("data/prices.ini"), {}}},
                  [](const QString& folder, int v) {
                      static const PriceList prices[2] = {pricesOf(0), pricesOf(1)};
                      return savePrices(folder, prices[v]);
                  },
                  [](const QString& folder, const QString& scratch) {
                      return savePrices(scratch, readPrices(folder));
                  }});

    paths.append({QStringLiteral("measurements"),
                  {{kProfile + QStringLiteral("zamer.ini"), {}}},
                  [](const QString& folder, int v) {
                      // Both tables are built once; the rewrite fails if loading fails or the
                      // reader leaves out any line.
                      static const QList<QStringList> tables[2] = {measurementsOf(0), measurementsOf(1)};
                      return writeMeasureFile(folder + kProfile, tables[v]);
                  },
                  [](const QString& folder, const QString& scratch) {
                      bool ok = false;
                      const QStringList lines = TryToLoadFile(Measurements::path(folder + kProfile),
                                                              FallbackCodepage::Windows1251, &ok);
                      const MeasureRead read = readMeasureLines(lines);
                      return ok && read.leftOut == 0 && writeMeasureFile(scratch + kProfile, read.rows);
                  }});

    paths.append({QStringLiteral("rationcsv"),
                  {{QStringLiteral("ration.csv"), {}}},
                  [](const QString& folder, int v) {
                      static const TextGrid grids[2] = {rationOf(0), rationOf(1)};
                      // The version doubles as the last argument of writeRation, so the two
                      // versions differ in that setting as well as in the names.
                      return writeRation(grids[v], folder + QStringLiteral("ration.csv"), v).ok;
                  },
                  [](const QString& folder, const QString& scratch) {
                      const QByteArray bytes = fileBytes(folder + QStringLiteral("ration.csv"));
                      const RationRead read = readRation(bytes);
                      // The rewrite passes 1 when the file starts with the UTF-8 byte order mark
                      // and 0 otherwise, so the scratch copy is written with the argument inferred
                      // from the file.
                      const int encoding = bytes.startsWith("\xEF\xBB\xBF") ? 1 : 0;
                      return read.ok() &&
                             writeRation(read.grid, scratch + QStringLiteral("ration.csv"), encoding).ok;
                  }});

    paths.append(
        {QStringLiteral("measurementscsv"),
         {{QStringLiteral("zamer.csv"), {}}},
         [](const QString& folder, int v) {
             // The values are those the value fields keep, so the file holds each value as it is
             // typed.
             static const QList<QStringList> tables[2] = {typedMeasurementsOf(0), typedMeasurementsOf(1)};
             return writeMeasurementsCsv(defaultMeasureCaptions(), tables[v],
                                         folder + QStringLiteral("zamer.csv"))
                 .ok;
         },
         [](const QString& folder, const QString& scratch) {
             const MeasureCsvRead read = readMeasurementsCsv(fileBytes(folder + QStringLiteral("zamer.csv")));
             return read.ok() &&
                    writeMeasurementsCsv(read.captions, read.rows, scratch + QStringLiteral("zamer.csv")).ok;
         }});

    // The statistics export has no reader: its lines are written again as read.
    paths.append({QStringLiteral("statisticscsv"),
                  {{QStringLiteral("stat.csv"), {}}},
                  [](const QString& folder, int v) {
                      // A grid of StatCol::Count columns: a header row, then 365 days with only
                      // columns 0, 2 and 8 filled; column 2 is "80 + version + d % 7|100", e.g.
                      // day 0 of version 1 gives "81|100".
                      TextGrid grid(static_cast<int>(StatCol::Count));
                      grid.appendRow(statisticsHeaders());
                      for (int d = 0; d < 365; ++d) {
                          QStringList row(static_cast<int>(StatCol::Count));
                          row[0] = formatDate(QDate(2026, 1, 1).addDays(d));
                          row[2] = QStringLiteral("%1|100").arg(80 + v + d % 7);
                          row[8] = QString::number(1800 + d);
                          grid.appendRow(row);
                      }
                      return writeStatistics(grid, folder + QStringLiteral("stat.csv")).ok;
                  },
                  [](const QString& folder, const QString& scratch) {
                      bool ok = false;
                      const QStringList lines = TryToLoadFile(folder + QStringLiteral("stat.csv"),
                                                              FallbackCodepage::Windows1251, &ok);
                      return ok && writeTextFile(scratch + QStringLiteral("stat.csv"), lines);
                  }});

    // "Выложить рацион": the report page (no reader: its lines are written again) and the ration.
    paths.append({QStringLiteral("share"),
                  {{QStringLiteral("data/share.htm"), {}}, {QStringLiteral("data/share.csv"), {}}},
                  [](const QString& folder, int v) {
                      ReportDay day;
                      day.sg = rationOf(v);
                      // The date moves one day and the water goes from 0 to 500 in version 1; the
                      // ration comes from rationOf.
                      day.date = QDate(2026, 12, 12).addDays(v);
                      day.waterMl = 500 * v;
                      day.waterNormText = QStringLiteral("2000");
                      day.site = QStringLiteral("https://mavo-kk.example/");
                      return writeShareFiles(day, folder, 1, nullptr).ok;
                  },
                  [](const QString& folder, const QString& scratch) {
                      bool ok = false;
                      const QStringList page = TryToLoadFile(folder + QStringLiteral("data/share.htm"),
                                                             FallbackCodepage::Windows1251, &ok);
                      const RationRead read =
                          readRation(fileBytes(folder + QStringLiteral("data/share.csv")));
                      // The page is written back as its lines with TextWriteOptions{false, true},
                      // the ration with argument 1; both reads must succeed before either file is
                      // written.
                      return ok && read.ok() &&
                             writeTextFile(scratch + QStringLiteral("data/share.htm"), page, nullptr,
                                           TextWriteOptions{false, true}) &&
                             writeRation(read.grid, scratch + QStringLiteral("data/share.csv"), 1).ok;
                  }});

    paths.append({QStringLiteral("reminders"),
                  {{kProfile + QStringLiteral("memo.ini"), {}}},
                  [](const QString& folder, int v) {
                      // Both grids are built once; the rewrite fails if loading fails or any line
                      // is left out.
                      static const TextGrid grids[2] = {remindersOf(0), remindersOf(1)};
                      return writeReminderFile(folder + kProfile, grids[v]);
                  },
                  [](const QString& folder, const QString& scratch) {
                      bool ok = false;
                      const QStringList lines = TryToLoadFile(Reminders::path(folder + kProfile),
                                                              FallbackCodepage::Windows1251, &ok);
                      const ReminderRead read = readReminderLines(lines);
                      return ok && read.leftOut == 0 && writeReminderFile(scratch + kProfile, read.grid);
                  }});

    paths.append(
        {QStringLiteral("mealtimes"),
         {{kProfile + QStringLiteral("times.ini"), {}}},
         [](const QString& folder, int v) { return writeMealTimesFile(folder + kProfile, mealTimesOf(v)); },
         [](const QString& folder, const QString& scratch) {
             // parseMealTimes gives no value for lines it cannot take; the rewrite then fails
             // without writing.
             bool ok = false;
             const std::optional<QList<QTime>> times = parseMealTimes(
                 TryToLoadFile(MealTimes::path(folder + kProfile), FallbackCodepage::Windows1251, &ok));
             return ok && times && writeMealTimesFile(scratch + kProfile, *times);
         }});

    paths.append({QStringLiteral("photolist"),
                  {{kProfile + QStringLiteral("photo/list.txt"), {}}},
                  [](const QString& folder, int v) {
                      // Both lists are built once; the rewrite requires every line to be read.
                      static const QList<PhotoEntry> lists[2] = {photosOf(0), photosOf(1)};
                      return writePhotoList(folder + kProfile, lists[v]);
                  },
                  [](const QString& folder, const QString& scratch) {
                      bool ok = false;
                      const QStringList lines = TryToLoadFile(Photos::listPath(folder + kProfile),
                                                              FallbackCodepage::Windows1251, &ok);
                      const PhotoListRead read = readPhotoList(lines);
                      return ok && read.leftOut == 0 && writePhotoList(scratch + kProfile, read.entries);
                  }});

    paths.append({QStringLiteral("questionnaire"),
                  {{kProfile + QStringLiteral("anketa.ini"), {}}},
                  [](const QString& folder, int v) {
                      // Both cards are built once; the rewrite requires every line to be read.
                      static const ClientCard cards[2] = {cardOf(0), cardOf(1)};
                      return writeClientCard(folder + kProfile, cards[v]);
                  },
                  [](const QString& folder, const QString& scratch) {
                      bool ok = false;
                      const QStringList lines = TryToLoadFile(Questionnaire::path(folder + kProfile),
                                                              FallbackCodepage::Windows1251, &ok);
                      const CardRead read = readClientCard(lines);
                      return ok && read.leftOut == 0 && writeClientCard(scratch + kProfile, read.card);
                  }});
    paths.append(
        {QStringLiteral("program"),
         {{kProfile + QStringLiteral("training2/Сплит.csv"), {}}},
         [](const QString& folder, int v) {
             // Both plans are built once; readProgramLines must return 0 on the loaded lines
             // before the plan is written to scratch.
             static const TextGrid plans[2] = {exercisesOf(0), exercisesOf(1)};
             return writeProgramFile(folder + kProfile + QStringLiteral("training2/Сплит.csv"), plans[v]);
         },
         [](const QString& folder, const QString& scratch) {
             bool ok = false;
             const QStringList lines =
                 TryToLoadFile(folder + kProfile + QStringLiteral("training2/Сплит.csv"),
                               FallbackCodepage::Windows1251, &ok);
             TextGrid plan = makeExerciseGrid();
             return ok && readProgramLines(lines, plan, false) == 0 &&
                    writeProgramFile(scratch + kProfile + QStringLiteral("training2/Сплит.csv"), plan);
         }});

    paths.append(
        {QStringLiteral("workout"),
         {{kProfile + QStringLiteral("training2/12.12.2026.txt"), {}}},
         [](const QString& folder, int v) {
             // The header note contains a line break and a semicolon. writeWorkoutFile's result is
             // negated: a false result counts as success here.
             static const TextGrid days[2] = {exercisesOf(0), exercisesOf(1)};
             const WorkoutHeader h{QStringLiteral("Сплит %1").arg(v), QStringLiteral("09:0%1").arg(v),
                                   QStringLiteral("10:30"), QString::number(5 + v),
                                   QStringLiteral("заметка %1\nвторая; строка").arg(v)};
             return !writeWorkoutFile(folder + kProfile + QStringLiteral("training2/12.12.2026.txt"), h,
                                      days[v]);
         },
         [](const QString& folder, const QString& scratch) {
             bool ok = false;
             const QStringList lines =
                 TryToLoadFile(folder + kProfile + QStringLiteral("training2/12.12.2026.txt"),
                               FallbackCodepage::Windows1251, &ok);
             WorkoutHeader h;
             TextGrid day = makeExerciseGrid();
             // The read counts as whole only when loading succeeds and readWorkoutLines returns 0.
             const bool whole = ok && readWorkoutLines(lines, h, day) == 0;
             peresch6(day); // the numbers are not read but counted, as the day's load does
             return whole && !writeWorkoutFile(
                                 scratch + kProfile + QStringLiteral("training2/12.12.2026.txt"), h, day);
         }});

    paths.append({QStringLiteral("userburn"),
                  {{QStringLiteral("userburn.csv"), {}}},
                  [](const QString& folder, int v) {
                      // Three hundred rows of name and value, the value "3,5" or "4,5".
                      QList<UserActivity> rows;
                      for (const QString& n : namesOf(v, 300))
                          rows.append({n, QStringLiteral("%1,5").arg(3 + v)});
                      return saveUserActivities(folder, rows);
                  },
                  [](const QString& folder, const QString& scratch) {
                      return saveUserActivities(scratch,
                                                readUserActivities(folder, FallbackCodepage::Windows1251));
                  }});

    paths.append({QStringLiteral("usermed"),
                  {{QStringLiteral("usermed.csv"), {}}},
                  [](const QString& folder, int v) { return writeUserReadingNames(folder, namesOf(v, 300)); },
                  [](const QString& folder, const QString& scratch) {
                      // The names are taken from the loaded lines by userReadingNames and written
                      // to scratch.
                      bool ok = false;
                      const QStringList lines =
                          TryToLoadFile(userReadingNamesPath(folder), FallbackCodepage::Windows1251, &ok);
                      return ok && writeUserReadingNames(scratch, userReadingNames(lines));
                  }});

    paths.append({QStringLiteral("userex2"),
                  {{QStringLiteral("userex2.csv"), {}}},
                  [](const QString& folder, int v) {
                      // Each record's second field is "1.Грудь,2.Трицепс" or "…,3.Трицепс", and
                      // the description carries a "<br>" between its lines.
                      QList<Exercise> records;
                      for (const QString& n : namesOf(v, 300))
                          records.append({n, QStringLiteral("1.Грудь,%1.Трицепс").arg(2 + v), QString(),
                                          QStringLiteral("Описание %1<br>вторая строка").arg(v), QString()});
                      return writeUserExercises(folder, records);
                  },
                  [](const QString& folder, const QString& scratch) {
                      bool ok = false;
                      const UserExerciseRead read = readUserExerciseLines(
                          TryToLoadFile(userExercisesPath(folder), FallbackCodepage::Windows1251, &ok));
                      return ok && read.leftOut == 0 && writeUserExercises(scratch, read.records);
                  }});

    paths.append({QStringLiteral("weekdayplan"),
                  {{kProfile + WeekdayPlan::kFileName, {}}},
                  [](const QString& folder, int v) {
                      // Both plans are built once and saved by their own save method.
                      static const WeekdayPlan plans[2] = {planOf(0), planOf(1)};
                      return plans[v].save(folder + kProfile);
                  },
                  [](const QString& folder, const QString& scratch) {
                      // The plan's load result is not checked; the rewrite writes whatever load
                      // leaves in it.
                      WeekdayPlan plan;
                      plan.load(folder + kProfile);
                      return plan.save(scratch + kProfile);
                  }});

    paths.append({QStringLiteral("measures"),
                  {{QStringLiteral("meri.csv"), {}}, {QStringLiteral("porcii/Шоколад Вечер.csv"), {}}},
                  [](const QString& folder, int v) {
                      // Both editors are built once; save writes the general measures and the
                      // portions of kPortionProduct.
                      static const PortionEditor editors[2] = {measuresOf(0), measuresOf(1)};
                      return editors[v].save(folder, nullptr, nullptr);
                  },
                  [](const QString& folder, const QString& scratch) {
                      PortionEditor e;
                      // The file is opened and the product chosen before saving, so the scratch
                      // copy holds both the general measures and that product's portions.
                      e.openFromFile(folder);
                      e.chooseProduct(folder, kPortionProduct);
                      return e.save(scratch, nullptr, nullptr);
                  }});

    paths.append(
        {QStringLiteral("mealtemplate"),
         {{kProfile + QStringLiteral("template/Завтрак.csv"), {}}},
         [](const QString& folder, int v) {
             // A new session on the folder for each call; the template counts as saved only on
             // TemplateStatus::Done.
             static const OpenDay days[2] = {dayOf(0), dayOf(1)};
             ProfileSession p(folder);
             return saveMealTemplate(days[v], p.session, QStringLiteral("Завтрак")) == TemplateStatus::Done;
         },
         [](const QString& folder, const QString& scratch) {
             ProfileSession from(folder);
             OpenDay day;
             // The grid is cut to its first row before the template's lines are appended, so the
             // day holds only the loaded entries.
             day.sg.truncate(1);
             appendMealTemplate(
                 day.sg, TryToLoadFile(mealTemplatesFolder(from.session) + QStringLiteral("Завтрак.csv")),
                 QString());
             ProfileSession to(scratch);
             return saveMealTemplate(day, to.session, QStringLiteral("Завтрак")) == TemplateStatus::Done;
         }});

    paths.append(
        {QStringLiteral("activitytemplate"),
         {{kProfile + QStringLiteral("template2/Утро.csv"), {}}},
         [](const QString& folder, int v) {
             // Both days are built once; a new session on the folder is made for each call.
             static const OpenDay days[2] = {activitiesOf(0), activitiesOf(1)};
             ProfileSession p(folder);
             return saveActivityTemplate(days[v], p.session, QStringLiteral("Утро")) == TemplateStatus::Done;
         },
         [](const QString& folder, const QString& scratch) {
             ProfileSession from(folder);
             OpenDay day;
             // The grid is cut to its first row before the template's lines are appended, as in
             // the meal template.
             day.activities.truncate(1);
             appendActivityTemplate(day.activities, TryToLoadFile(activityTemplatesFolder(from.session) +
                                                                  QStringLiteral("Утро.csv")));
             ProfileSession to(scratch);
             return saveActivityTemplate(day, to.session, QStringLiteral("Утро")) == TemplateStatus::Done;
         }});

    // The synchronisation document, written whole after it was built in memory.
    paths.append({QStringLiteral("syncdocument"),
                  {{QStringLiteral("data/sync.xml"), {}}},
                  [](const QString& folder, int v) {
                      // The sources point at the cached user base, which lives for the whole
                      // process, so the pointer stays valid.
                      SyncSources src;
                      src.profileName = QStringLiteral("p");
                      src.settings = settingsOf(v);
                      src.products = &userBaseOf(v);
                      src.dataFolder = folder;
                      src.profileFolder = folder + kProfile;
                      src.templatesFolder = folder + kProfile + QStringLiteral("template/");
                      QByteArray bytes;
                      // The document is built in memory first; the file is written only when
                      // building succeeds.
                      return buildSyncDocument(src, 0, bytes) &&
                             writeBinaryFile(folder + QStringLiteral("data/sync.xml"), bytes);
                  },
                  [](const QString& folder, const QString& scratch) {
                      QFile f(folder + QStringLiteral("data/sync.xml"));
                      SyncNode root;
                      const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                      // The rewrite only checks that the bytes read as a document, then writes the
                      // same bytes unchanged.
                      return readSyncDocument(bytes, root) == SyncReadStatus::Read &&
                             writeBinaryFile(scratch + QStringLiteral("data/sync.xml"), bytes);
                  }});

    // A day the merge of a document rebuilds.
    paths.append({QStringLiteral("syncday"),
                  {{QStringLiteral("p/01.11.2026.txt"), {}}},
                  [](const QString& folder, int v) {
                      // A day node with the version in its c0 attribute and 200 eating_item
                      // children, each with a name, a weight of 100 + i and the time 09:00.
                      SyncNode day;
                      day.name = QStringLiteral("day");
                      day.attributes = {{QStringLiteral("c0"), QStringLiteral("день %1").arg(v)}};
                      for (int i = 0; i < 200; ++i)
                          day.children.append({QStringLiteral("eating_item"),
                                               {{QStringLiteral("n"), name(v, i)},
                                                {QStringLiteral("w"), QString::number(100 + i)},
                                                {QStringLiteral("t"), QStringLiteral("09:00")}},
                                               {},
                                               {}});
                      return writeTextFile(folder + QStringLiteral("p/01.11.2026.txt"), syncDayLines(day));
                  },
                  [](const QString& folder, const QString& scratch) {
                      bool ok = false;
                      const QStringList lines = TryToLoadFile(folder + QStringLiteral("p/01.11.2026.txt"),
                                                              FallbackCodepage::Windows1251, &ok);
                      // The rewrite requires the last line to be "6%%", so a file whose ending is
                      // missing fails.
                      return ok && lines.endsWith(QStringLiteral("6%%")) &&
                             writeTextFile(scratch + QStringLiteral("p/01.11.2026.txt"), lines);
                  }});

    // The profile transfer file (also the backup before a download or an import), here
    // packing the user base saved just before it.
    paths.append({QStringLiteral("transfer"),
                  {{QStringLiteral("userbase.csv"), {}},
                   {QStringLiteral("copy_userbase.csv"), QStringLiteral("userbase.csv")},
                   {QStringLiteral("data/p.bak"), {}}},
                  [](const QString& folder, int v) {
                      // The user base is saved first and the transfer file written only when that
                      // save succeeds, since && stops at the first false.
                      ProductBase base = userBaseOf(v);
                      TransferSources src;
                      src.profileName = QStringLiteral("p");
                      src.today = QDate(2026, 12, 12);
                      src.dataFolder = folder;
                      src.profileFolder = folder + kProfile;
                      src.templatesFolder = folder + kProfile + QStringLiteral("template/");
                      return saveUserBase(base, folder) &&
                             writeTextFile(folder + QStringLiteral("data/p.bak"), transferFileLines(src));
                  },
                  [](const QString& folder, const QString& scratch) {
                      ProductBase base;
                      loadbase(base, baseOptions(folder));
                      bool ok = false;
                      const QStringList lines = TryToLoadFile(folder + QStringLiteral("data/p.bak"),
                                                              FallbackCodepage::Windows1251, &ok);
                      TransferFile file;
                      // The rewrite stops before writing the transfer file if loading, parsing or
                      // saving the base fails.
                      if (!ok || !parseTransferFile(lines, file) || !saveUserBase(base, scratch))
                          return false;
                      // The file is rebuilt from its first line, then each section's marker
                      // followed by its lines passed through escapeTransferLine.
                      QStringList again{lines.first()};
                      for (const TransferSection& section : file.sections) {
                          again.append(transferMarker(section.kind, section.name));
                          for (const QString& line : section.lines)
                              again.append(escapeTransferLine(line));
                      }
                      return writeTextFile(scratch + QStringLiteral("data/p.bak"), again);
                  }});
    return paths;
}

} // namespace

// The table is built on the first call only; C++ runs the initialisation of a function-local
// static once, even with concurrent first calls.
const QList<SavePath>& savePaths()
{
    static const QList<SavePath> paths = makeSavePaths();
    return paths;
}

// Linear search by name; returns nullptr for an unknown name. The pointer is into the static
// table, which is never changed, so it stays valid until the program ends.
const SavePath* findSavePath(const QString& name)
{
    for (const SavePath& p : savePaths())
        if (p.name == name)
            return &p;
    return nullptr;
}

} // namespace kk::test
