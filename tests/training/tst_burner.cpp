// The activity burner without windows: the built-in base, loading with "userburn.csv", the
// chooser, kcal, logging into the day and the burned total with its labels.
#include "core/cp1251.h"
#include "core/files.h"
#include "core/scramble.h"
#include "core/text.h"
#include "diary/daygrids.h"
#include "diary/openday.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"
#include "training/activities.h"
#include "training/activitybase.h"
#include "training/activitygrid.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

using Col = DayActivityCol;

// A small built-in base, unsorted on purpose: loading sorts it.
QByteArray smallBuiltin()
{
    // The lines are name;rate;identifier with a decimal comma. Yoga's rate is not a number and the
    // dance line has an empty identifier; the chooser and burnIds cases rely on both. All eight
    // lines survive loading, which loadsBothBases counts.
    return scrambleBase({u"Плавание кролем, медленно;5,8;401"_s, u"Бег 8 км/ч;8,3;203"_s,
                         u"Бег трусцой;7;201"_s, u"Велосипед прогулочный;4;301"_s,
                         u"Бег вверх по ступенькам;12,9;219"_s, u"Йога;нет;817"_s, u"Ходьба 5 км/ч;8;105"_s,
                         u"Танцы без номера;5;"_s});
}

// A temporary data folder plus the bases loaded from it. Tests read and change the bases directly
// between calls, for example by setting used.
struct BurnFixture {
    TempData data;
    ActivityBases bases;

    explicit BurnFixture(const QStringList& userLines = {})
    {
        // The user file is written only when lines are given, so a default fixture has no
        // "userburn.csv" at all, which burnLogsRow checks afterwards.
        if (!userLines.isEmpty())
            data.put(u"userburn.csv"_s, encodeLines(userLines));
        // Loading runs after the file is written, so the user lines are in the bases from the
        // start.
        load();
    }
    // Can be called again after the folder changes. Passing smallBuiltin in place of the program's
    // resource keeps the expected names small; tests that call loadburn without it get the full
    // resource base.
    void load() { loadburn(bases, data.folder(), FallbackCodepage::Windows1251, smallBuiltin()); }
    // Reads the file back as lines, so tests can see exactly what burnActivity wrote or left
    // alone.
    QStringList userFile() const { return TryToLoadFile(data.path(u"userburn.csv"_s)); }
};

// Builds a day grid from short rows: the header row stays, everything below it is replaced.
TextGrid gridWith(const QList<QStringList>& rows)
{
    TextGrid g = makeActivityGrid();
    // Keeps only row 0, the header; names() and the row indexes in the tests start at 1.
    g.truncate(1);
    for (const QStringList& r : rows) {
        // Each row is padded to Col::Count cells, so a row given as name, minutes and kcal gets
        // empty remaining columns.
        QStringList cells(int(Col::Count));
        for (int i = 0; i < r.size(); ++i)
            cells[i] = r.at(i);
        g.appendRow(cells);
    }
    // With no rows the grid gets one empty row, the same shape a new OpenDay has: names() then
    // gives one empty name.
    if (g.rowCount() == 1)
        g.appendRow();
    return g;
}

// Collects the Name column from row 1 on, so the header never shows up and an empty day yields a
// single empty string.
QStringList names(const TextGrid& g)
{
    QStringList out;
    for (int r = 1; r < g.rowCount(); ++r)
        out.append(g.at(r, Col::Name));
    return out;
}

QString dataPath(const QString& file)
{
    // Goes two folders up from the fixture path and cleans the result, so paths such as
    // "data/burn.csv" resolve from there.
    return QDir::cleanPath(fixturePath(u"../../"_s) + file);
}

} // namespace

// Each private slot is a QTest case; a slot with a _data twin runs once for every row its twin
// adds, and QFETCH or QTEST read that row's columns.
class TestBurner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builtinBaseLines();
    void builtinBaseCoversKinds_data();
    void builtinBaseCoversKinds();
    void loadsBothBases();
    void burnIds_data();
    void burnIds();
    void kcal_data();
    void kcal();
    void burnWeightUsed_data();
    void burnWeightUsed();
    void userRatesBounded_data();
    void userRatesBounded();
    void daySectionBounded();
    void chooser_data();
    void chooser();
    void chooserUsedFirst();
    void chooserLongListShownAgain();
    void burnChecksFields_data();
    void burnChecksFields();
    void burnLogsRow();
    void burnKeepsUserRate();
    void peresch2Labels_data();
    void peresch2Labels();
    void changeMinutes_data();
    void changeMinutes();
    void copyPasteDelete();
    void pasteBounded_data();
    void pasteBounded();
    void addWindowNumbers_data();
    void addWindowNumbers();
    void addWindowLinesSorted();
};

// Checks the shipped base line by line: three fields; a trimmed, non-empty name; a rate with
// decimal comma between 0,9 and 23; a positive whole identifier without blanks; unique
// identifiers; names unique ignoring case; every character encodable in Windows-1251.
void TestBurner::builtinBaseLines()
{
    QFile file(dataPath(u"data/burn.csv"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = decodeLines(file.readAll());
    QStringList errors;
    QSet<QString> ids;
    QSet<QString> folded;
    QHash<QString, QString> byId;
    for (const QString& line : lines) {
        const QStringList f = line.split(u';');
        QString error;
        // value(1) gives an empty string when a line is short, so the rate can be parsed before
        // the field count is checked.
        const std::optional<double> rate = parseNumber(f.value(1));
        bool cp = false;
        // cp is the encoder's report on the whole line; only the last check reads it.
        cp1251::encode(line, &cp);
        // The checks form one else-if chain, so each bad line reports only its first failure.
        if (f.size() != 3)
            error = u"not three fields"_s;
        else if (f.at(0).isEmpty() || f.at(0) != f.at(0).trimmed())
            error = u"name empty or with blanks around"_s;
        else if (!rate || f.at(1).contains(u'.'))
            error = u"rate not a number with decimal comma"_s;
        else if (*rate < 0.9 || *rate > 23.0)
            error = u"rate outside 0,9..23 kcal per kg and hour"_s;
        else if (!parseInt(f.at(2)) || *parseInt(f.at(2)) <= 0 || f.at(2) != f.at(2).trimmed())
            error = u"identifier not a positive whole number"_s;
        else if (ids.contains(f.at(2)))
            error = u"identifier used twice"_s;
        else if (folded.contains(f.at(0).toLower()))
            error = u"name used twice"_s;
        else if (!cp)
            error = u"a character without a Windows-1251 byte"_s;
        // A failing line is not recorded, so a later line sharing its identifier or name is not
        // reported as a duplicate of it.
        if (!error.isEmpty()) {
            errors.append(error + u": "_s + line);
            continue;
        }
        ids.insert(f.at(2));
        // Names are stored lowercased, so two names differing only in case count as used twice.
        folded.insert(f.at(0).toLower());
        byId.insert(f.at(2), f.at(0));
    }
    // Only the first ten errors go into the message, to keep a failing run readable.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.mid(0, 10).join(u" | "_s)));
    QVERIFY2(lines.size() >= 250, qPrintable(QString::number(lines.size())));

    // Identifiers once given keep their activity.
    QFile published(dataPath(u"tools/burn/published_ids.csv"_s));
    QVERIFY(published.open(QIODevice::ReadOnly));
    QStringList changed;
    int count = 0;
    // Each published line is identifier;name. section(u';', 1) takes everything after the first
    // semicolon, and an identifier missing from the base looks up an empty name, so it is reported
    // as changed.
    for (const QString& line : decodeLines(published.readAll())) {
        ++count;
        const QString id = line.section(u';', 0, 0);
        if (byId.value(id) != line.section(u';', 1))
            changed.append(line + u" now "_s + byId.value(id));
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.mid(0, 10).join(u" | "_s)));
    // Together with the check above, the published list must be exactly as long as the base.
    QCOMPARE(count, lines.size());

    // The program's resource holds the same lines.
    TempData data;
    ActivityBases bases;
    // Without the fourth argument loadburn uses the program's resource, so this compares it with
    // the file.
    loadburn(bases, data.folder(), FallbackCodepage::Windows1251);
    QCOMPARE(bases.builtin.size(), lines.size());
    // Compared as sets because loading sorts the lines, while the file's order is free.
    QCOMPARE(QSet<QString>(bases.builtin.begin(), bases.builtin.end()),
             QSet<QString>(lines.begin(), lines.end()));
}

void TestBurner::builtinBaseCoversKinds_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("atLeast");
    QTest::newRow("walking by speed") << u"ходьба"_s << 15;
    // The trailing blank means only names with "бег" followed by a space are counted.
    QTest::newRow("running by speed") << u"бег "_s << 15;
    QTest::newRow("cycling") << u"велос"_s << 8;
    QTest::newRow("swimming") << u"плавание"_s << 8;
    QTest::newRow("housework") << u"уборк"_s << 5;
    QTest::newRow("gardening") << u"газон"_s << 3;
    QTest::newRow("sports") << u"теннис"_s << 3;
}

void TestBurner::builtinBaseCoversKinds()
{
    QFETCH(QString, word);
    QFETCH(int, atLeast);
    TempData data;
    ActivityBases bases;
    loadburn(bases, data.folder(), FallbackCodepage::Windows1251);
    const ChooserResult r = chooseActivities(bases, word, false, 0);
    // The result always ends with the show-all item (see chooser_data), hence the minus one.
    QVERIFY2(r.items.size() - 1 >= atLeast, qPrintable(r.items.join(u" | "_s)));
}

void TestBurner::loadsBothBases()
{
    // Lines of the add window (two fields) and of the Burner tab (empty third field).
    BurnFixture fx({u"Колка льда;6,5"_s, u"Аквабайк;4;"_s, u"Перенос мебели;7;99"_s});
    // User identifiers are line numbers in the file: the two-field line, the empty third field and
    // the written 99 all become 1, 2 and 3.
    QCOMPARE(fx.bases.user, QStringList({u"Колка льда;6,5;1"_s, u"Аквабайк;4;2"_s, u"Перенос мебели;7;3"_s}));
    // The built-in names are sorted: "Бег 8 км/ч" was second in smallBuiltin and is now first.
    QCOMPARE(fx.bases.names.first(), u"Бег 8 км/ч"_s);
    QCOMPARE(fx.bases.names.mid(fx.bases.builtin.size()),
             QStringList({u"Колка льда"_s, u"Аквабайк"_s, u"Перенос мебели"_s}));
    // Names hold the eight built-in lines, then the three user lines in file order: 11.
    QCOMPARE(fx.bases.names.size(), 11);

    // Without the file there are no user activities; the used names stay.
    fx.bases.used = {u"Бег трусцой"_s};
    QFile::remove(fx.data.path(u"userburn.csv"_s));
    fx.load();
    QVERIFY(fx.bases.user.isEmpty());
    QCOMPARE(fx.bases.used, QStringList{u"Бег трусцой"_s});
}

void TestBurner::burnIds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("user");
    QTest::newRow("built-in") << u"Бег трусцой"_s << u"201"_s << false;
    // Lookup is exact in case. A lower-case built-in name finds nothing, and, like a name in
    // neither base, reports user as true with no identifier.
    QTest::newRow("exact case only") << u"бег трусцой"_s << QString() << true;
    QTest::newRow("user line number") << u"Аквабайк"_s << u"2"_s << true;
    // A built-in line with an empty identifier is still built-in: user is false and the id empty.
    QTest::newRow("built-in without id") << u"Танцы без номера"_s << QString() << false;
    QTest::newRow("neither") << u"Гребля на плоту"_s << QString() << true;
}

void TestBurner::burnIds()
{
    QFETCH(QString, name);
    BurnFixture fx({u"Колка льда;6,5"_s, u"Аквабайк;4;"_s});
    const BurnId r = getBurnId(fx.bases, name);
    // Each user line gets its position in the file as id, so "Аквабайк", the second line, is "2".
    QTEST(r.id, "id");
    QTEST(r.user, "user");
}

void TestBurner::kcal_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("kcal");
    // kcal = minutes / 60 × rate × weight: 30 / 60 × 8 × 70 = 280, and 90 minutes give 1,5 × 8 ×
    // 70 = 840.
    QTest::newRow("30 min, rate 8, 70 kg") << QString() << u"30"_s << 8.0 << 70.0 << 280;
    QTest::newRow("hours count 60") << u"1"_s << u"30"_s << 8.0 << 70.0 << 840;
    QTest::newRow("empty minutes") << u"2"_s << QString() << 7.0 << 60.0 << 840;
    // 1 minute at rate 3 and 50 kg is 2,5 kcal and 3 minutes are 7,5. Halves go to the even
    // neighbour, giving 2 and 8.
    QTest::newRow("half to even down") << QString() << u"1"_s << 3.0 << 50.0 << 2;
    QTest::newRow("half to even up") << QString() << u"3"_s << 3.0 << 50.0 << 8;
    QTest::newRow("no rate") << QString() << u"45"_s << 0.0 << 70.0 << 0;
    // Beyond what the kcal field takes: the widest it takes, never a wrapped negative.
    QTest::newRow("huge rate") << QString() << u"10"_s << 1e20 << 80.0 << kMaxActivityKcal;
    QTest::newRow("huge hours") << u"99999999"_s << u"0"_s << 8.0 << 70.0 << kMaxActivityKcal;
    // A negative rate yields 0, not a negative kcal.
    QTest::newRow("negative rate") << QString() << u"10"_s << -8.0 << 70.0 << 0;
}

// The weight the burner calculates with: the profile's, 70 kg when the profile has none
// it can use. The kcal of 30 minutes at 8 kcal per kg and hour follow it.
void TestBurner::burnWeightUsed_data()
{
    QTest::addColumn<QString>("profileWeight");
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("kcal");
    QTest::newRow("normal") << u"80"_s << 80.0 << 320;
    QTest::newRow("decimal") << u"72,5"_s << 72.5 << 290;
    // The weight is used only from above 0 up to 500 inclusive; zero, blank, negative, non-numeric
    // and oversized text all fall back to 70.
    QTest::newRow("zero") << u"0"_s << 70.0 << 280;
    QTest::newRow("zero with decimals") << u"0,0"_s << 70.0 << 280;
    QTest::newRow("empty") << QString() << 70.0 << 280;
    QTest::newRow("negative") << u"-80"_s << 70.0 << 280;
    QTest::newRow("not a number") << u"восемьдесят"_s << 70.0 << 280;
    // 500 kg × 8 × 0,5 h = 2000; 80 kg gives 320 and 72,5 kg gives 290, always weight × 4 here.
    QTest::newRow("largest") << u"500"_s << 500.0 << 2000;
    QTest::newRow("above the largest") << u"501"_s << 70.0 << 280;
    QTest::newRow("20 digits") << u"99999999999999999999"_s << 70.0 << 280;
}

void TestBurner::burnWeightUsed()
{
    QFETCH(QString, profileWeight);
    QTEST(burnWeight(profileWeight), "weight");
    // The kcal are computed from burnWeight's own result, so each row's kcal column is that weight
    // × 8 × 30 / 60.
    QTEST(burnKcal(30, 8, burnWeight(profileWeight)), "kcal");
}

// A rate in "userburn.csv" out of bounds or not a number is read as none: the burner
// gives no kcal of its own and the add window shows and writes an empty rate.
void TestBurner::userRatesBounded_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("rate");
    QTest::newRow("within") << u"Колка льда;6,5"_s << u"6,5"_s;
    // The bounds are 0,1 and 50 inclusive; blanks around the number are dropped, so " 50 " is kept
    // as "50".
    QTest::newRow("lowest") << u"Колка льда;0,1;"_s << u"0,1"_s;
    QTest::newRow("highest") << u"Колка льда; 50 ;"_s << u"50"_s;
    QTest::newRow("below") << u"Колка льда;0,05"_s << QString();
    QTest::newRow("zero") << u"Колка льда;0"_s << QString();
    QTest::newRow("above") << u"Колка льда;50,1"_s << QString();
    QTest::newRow("negative") << u"Колка льда;-6,5"_s << QString();
    QTest::newRow("20 digits") << u"Колка льда;99999999999999999999"_s << QString();
    // Exponent notation is refused even though the text is a number to a general parser.
    QTest::newRow("exponent") << u"Колка льда;1e300"_s << QString();
    QTest::newRow("not a number") << u"Колка льда;много"_s << QString();
}

void TestBurner::userRatesBounded()
{
    QFETCH(QString, line);
    QFETCH(QString, rate);
    BurnFixture fx({line});
    // The loaded user line is rebuilt from name, bounded rate (empty when refused) and line
    // number.
    QCOMPARE(fx.bases.user, QStringList{u"Колка льда;"_s + rate + u";1"_s});
    const ChooserResult r = chooseActivities(fx.bases, u"колка льда"_s, false, 0);
    // The chooser's exact match gives the rate as a number, 0 when the rate is empty.
    QCOMPARE(r.rate, toNumber(rate, 0));
    QCOMPARE(r.id, u"1"_s);
    // activityRate gives an empty optional where the chooser gives 0, so "no rate" and 0 stay
    // apart.
    QCOMPARE(activityRate(fx.bases, u"Колка льда"_s), parseNumber(rate));
    // The add window reads the file itself and must apply the same bounds as loadburn.
    const QList<UserActivity> rows = readUserActivities(fx.data.folder(), FallbackCodepage::Windows1251);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).rate, rate);
    // The raw rate field goes through the bounds again when lines are written back, and written
    // lines carry only name and rate.
    QCOMPARE(userActivityLines({{u"Колка льда"_s, line.section(u';', 1, 1)}}),
             QStringList{u"Колка льда;"_s + rate});
}

// The day file's activities: a row whose minutes or kcal are negative, beyond the bounds
// or not whole numbers is left out, and a row without a name does not count.
void TestBurner::daySectionBounded()
{
    // The section starts at the "2%%" marker and ends at the next marker, so "3%%" and "0" are not
    // read as activities.
    const QStringList lines{u"2%%"_s,
                            u"Бег трусцой;30;280;утром;201"_s,
                            u"Минус;10;-1;;"_s,
                            u"Минус минуты;-10;50;;"_s,
                            u"Больше суток;1441;50;;"_s,
                            u"Огромные ккал;10;100000;;"_s,
                            u"20 цифр;10;99999999999999999999;;"_s,
                            u"Сутки;1440;99999;;"_s,
                            u"Пусто; ; ;;"_s,
                            u" ;30;-500;;"_s,
                            u"3%%"_s,
                            u"0"_s};
    TextGrid g = makeActivityGrid();
    // Reads from index 0, the position of the "2%%" line.
    readActivitySection(lines, 0, g);
    // Minutes above 1440, negative values and kcal above 99999 drop their rows. "Сутки" sits
    // exactly on both bounds and stays; "Пусто" stays with blank numbers.
    QCOMPARE(names(g), QStringList({u"Бег трусцой"_s, u"Сутки"_s, u"Пусто"_s, QString()}));
    // Row 3 is "Пусто": its blank minutes are stored as 0.
    QCOMPARE(g.at(3, Col::Minutes), u"0"_s);
    const BurnerLabels l = peresch2(g, 70);
    // 280 + 99999 = 100279; "Пусто" adds 0.
    QCOMPARE(l.burned, 280.0 + 99999);
    // 30 + 1440 = 1470 minutes, shown as 24 hours and 30 minutes.
    QCOMPARE(l.summary, u"Вы примерно сожгли: 100279 ккал | 24 часов, 30 минут."_s);
    QStringList section;
    // The written section starts with the "2%%" marker; "Пусто" is written with zeros and the
    // nameless row is not written.
    writeActivitySection(g, section);
    QCOMPARE(section, QStringList({u"2%%"_s, u"Бег трусцой;30;280;утром;201"_s, u"Сутки;1440;99999;;"_s,
                                   u"Пусто;0;0;;"_s}));
}

void TestBurner::kcal()
{
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(double, rate);
    QFETCH(double, weight);
    // totalMinutes turns the hours and minutes text into one count, an empty field counting as
    // zero.
    QTEST(burnKcal(totalMinutes(hours, minutes), rate, weight), "kcal");
}

void TestBurner::chooser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("id");
    // Every list the chooser builds ends with this item.
    const QString all = showAllActivitiesItem();
    // Fewer than three letters leave the list as it is (Keep) with no items.
    QTest::newRow("one letter") << u"Б"_s << int(ChooserAction::Keep) << QStringList() << 0.0 << QString();
    QTest::newRow("two letters") << u"бе"_s << int(ChooserAction::Keep) << QStringList() << 0.0 << QString();
    // From three letters on, the search ignores case and keeps base order, which is sorted: "8",
    // then "вверх", then "трусцой".
    QTest::newRow("third letter searches")
        << u"бег"_s << int(ChooserAction::Rebuild)
        << QStringList{u"Бег 8 км/ч"_s, u"Бег вверх по ступенькам"_s, u"Бег трусцой"_s, all} << 0.0
        << QString();
    // The text matches inside a name; without an exact name match there is no rate or id.
    QTest::newRow("inside the line") << u"трусц"_s << int(ChooserAction::Rebuild)
                                     << QStringList{u"Бег трусцой"_s, all} << 0.0 << QString();
    // An exact name, ignoring case, also gives that activity's rate and identifier: 7 and 201.
    QTest::newRow("exact name, any case") << u"БЕГ ТРУСЦОЙ"_s << int(ChooserAction::Rebuild)
                                          << QStringList{u"Бег трусцой"_s, all} << 7.0 << u"201"_s;
    // A rate that is not a number gives 0 while the identifier still comes through.
    QTest::newRow("built-in rate not a number")
        << u"йога"_s << int(ChooserAction::Rebuild) << QStringList{u"Йога"_s, all} << 0.0 << u"817"_s;
    // A user activity gives its rate from the file and its line number as id.
    QTest::newRow("user activity") << u"аквабайк"_s << int(ChooserAction::Rebuild)
                                   << QStringList{u"Аквабайк"_s, all} << 4.0 << u"2"_s;
    QTest::newRow("empty: everything")
        << QString() << int(ChooserAction::Rebuild) << QStringList() << 0.0 << QString();
}

void TestBurner::chooser()
{
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    BurnFixture fx({u"Колка льда;6,5"_s, u"Аквабайк;4;"_s});
    const ChooserResult r = chooseActivities(fx.bases, text, false, 0);
    QTEST(int(r.action), "action");
    // Empty text lists every name, so the expected list is built from the loaded bases.
    if (text.isEmpty())
        items = fx.bases.names + QStringList{showAllActivitiesItem()};
    QCOMPARE(r.items, items);
    QTEST(r.rate, "rate");
    QTEST(r.id, "id");
}

void TestBurner::chooserUsedFirst()
{
    BurnFixture fx;
    fx.bases.used = {u"Бег трусцой"_s, u"Ходьба 5 км/ч"_s};
    // Used activities that match come first, the rest in base order.
    const ChooserResult r = chooseActivities(fx.bases, u"бег"_s, false, 0);
    QCOMPARE(r.items, QStringList({u"Бег трусцой"_s, u"Бег 8 км/ч"_s, u"Бег вверх по ступенькам"_s,
                                   showAllActivitiesItem()}));
    // With the option on, an empty name offers only what was used.
    const ChooserResult used = chooseActivities(fx.bases, QString(), true, 0);
    QCOMPARE(used.action, ChooserAction::ShowUsed);
    QCOMPARE(used.items, QStringList({u"Бег трусцой"_s, u"Ходьба 5 км/ч"_s, showAllActivitiesItem()}));
    // Nothing used yet: the whole list.
    fx.bases.used.clear();
    // With nothing used, the mode falls back to every name plus the show-all item.
    QCOMPARE(chooseActivities(fx.bases, QString(), true, 0).items.size(), fx.bases.names.size() + 1);
}

void TestBurner::chooserLongListShownAgain()
{
    BurnFixture fx;
    // The action switches between 200 and 201 passed as the last argument: 201 gives ShowOnly, 200
    // gives Rebuild.
    QCOMPARE(chooseActivities(fx.bases, QString(), false, 201).action, ChooserAction::ShowOnly);
    QCOMPARE(chooseActivities(fx.bases, QString(), false, 200).action, ChooserAction::Rebuild);
}

void TestBurner::burnChecksFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("kcal");
    QTest::addColumn<int>("status");
    const QString jog = u"Аквабайк"_s;
    // Each row breaks one rule; the statuses show which check catches it.
    QTest::newRow("no name") << QString() << QString() << u"10"_s << u"50"_s << int(BurnStatus::Ignored);
    // Blanks alone name nothing: such a row would be read back without a name and lost.
    QTest::newRow("blank name") << u"   "_s << QString() << u"10"_s << u"50"_s << int(BurnStatus::Ignored);
    QTest::newRow("no minutes") << jog << QString() << QString() << u"50"_s << int(BurnStatus::NeedMinutes);
    // A kcal of blanks alone counts as missing.
    QTest::newRow("no kcal") << jog << QString() << u"10"_s << u" "_s << int(BurnStatus::NeedKcal);
    // Nothing negative or beyond the bounds reaches the day or "userburn.csv".
    QTest::newRow("more than a day") << jog << QString() << u"1441"_s << u"50"_s
                                     << int(BurnStatus::TooManyMinutes);
    QTest::newRow("a day and a minute")
        << jog << u"24"_s << u"1"_s << u"50"_s << int(BurnStatus::TooManyMinutes);
    QTest::newRow("20-digit minutes")
        << jog << QString() << u"99999999999999999999"_s << u"50"_s << int(BurnStatus::TooManyMinutes);
    QTest::newRow("20-digit hours") << jog << u"99999999999999999999"_s << u"10"_s << u"50"_s
                                    << int(BurnStatus::TooManyMinutes);
    QTest::newRow("negative minutes")
        << jog << QString() << u"-10"_s << u"50"_s << int(BurnStatus::TooManyMinutes);
    QTest::newRow("negative kcal") << jog << QString() << u"10"_s << u"-1"_s
                                   << int(BurnStatus::KcalOutOfRange);
    QTest::newRow("too many kcal") << jog << QString() << u"10"_s << u"100000"_s
                                   << int(BurnStatus::KcalOutOfRange);
    QTest::newRow("20-digit kcal") << jog << QString() << u"10"_s << u"99999999999999999999"_s
                                   << int(BurnStatus::KcalOutOfRange);
    QTest::newRow("kcal not a number")
        << jog << QString() << u"10"_s << u"много"_s << int(BurnStatus::KcalOutOfRange);
}

void TestBurner::burnChecksFields()
{
    QFETCH(QString, name);
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(QString, kcal);
    BurnFixture fx({u"Аквабайк;4"_s});
    OpenDay day;
    // The fields are name, hours, minutes, kcal and identifier, as burnLogsRow shows, and 70 is
    // the weight in kg.
    const BurnResult r = burnActivity(day.activities, fx.bases, {name, hours, minutes, kcal, QString()},
                                      fx.data.folder(), FallbackCodepage::Windows1251, 70);
    QTEST(int(r.status), "status");
    // Whatever the status, nothing reaches the day: it keeps its single empty row.
    QCOMPARE(names(day.activities), QStringList{QString()});
    QVERIFY(fx.bases.used.isEmpty());
    // The user file is byte for byte as written, so a refused burn also leaves the rate alone.
    QCOMPARE(fx.userFile(), QStringList{u"Аквабайк;4"_s});
}

void TestBurner::burnLogsRow()
{
    BurnFixture fx;
    OpenDay day;
    // The empty row of a new day is used first, then rows are appended.
    burnActivity(day.activities, fx.bases, {u"Бег трусцой"_s, QString(), u"30"_s, u"245"_s, u"201"_s},
                 fx.data.folder(), FallbackCodepage::Windows1251, 70);
    // 1 hour and 5 minutes are stored as 65 minutes, and 150,7 kcal as 150: the fraction is
    // dropped, not rounded.
    const BurnResult r =
        burnActivity(day.activities, fx.bases, {u"Гребля на плоту"_s, u"1"_s, u"5"_s, u"150,7"_s, QString()},
                     fx.data.folder(), FallbackCodepage::Windows1251, 70);
    QCOMPARE(r.status, BurnStatus::Logged);
    // A header and two rows: the first burn filled the new day's empty row instead of adding one.
    QCOMPARE(day.activities.rowCount(), 3);
    QCOMPARE(day.activities.row(1),
             QStringList({u"Бег трусцой"_s, u"30"_s, u"245"_s, QString(), QString(), QString(), u"201"_s}));
    QCOMPARE(day.activities.row(2), QStringList({u"Гребля на плоту"_s, u"65"_s, u"150"_s, QString(),
                                                 QString(), QString(), QString()}));
    // Each logged name is appended to used in the order burned.
    QCOMPARE(fx.bases.used, QStringList({u"Бег трусцой"_s, u"Гребля на плоту"_s}));
    // Activities of the built-in base or of neither base leave "userburn.csv" alone.
    QVERIFY(!r.userBaseChanged);
    QVERIFY(!QFile::exists(fx.data.path(u"userburn.csv"_s)));

    QStringList section;
    writeActivitySection(day.activities, section);
    // Section lines carry name, minutes, kcal, the fourth grid column and the identifier; columns
    // five and six are not written.
    QCOMPARE(section, QStringList({u"2%%"_s, u"Бег трусцой;30;245;;201"_s, u"Гребля на плоту;65;150;;"_s}));
}

void TestBurner::burnKeepsUserRate()
{
    BurnFixture fx({u"Колка льда;6,5"_s, u"Аквабайк;4;"_s});
    OpenDay day;
    // 280 kcal in 30 minutes at 70 kg: 8 kcal per kg and hour.
    const BurnResult r =
        burnActivity(day.activities, fx.bases, {u"Аквабайк"_s, QString(), u"30"_s, u"280"_s, u"2"_s},
                     fx.data.folder(), FallbackCodepage::Windows1251, 70);
    QVERIFY(r.userBaseChanged);
    // The rate is worked back from the burn: 280 / (0,5 h × 70 kg) = 8. It replaces 4 in the file,
    // and the line keeps its empty third field.
    QCOMPARE(fx.userFile(), QStringList({u"Колка льда;6,5"_s, u"Аквабайк;8;"_s}));
    // The in-memory user line changes too and keeps id 2, its line number.
    QCOMPARE(fx.bases.user.at(1), u"Аквабайк;8;2"_s);
    QCOMPARE(day.activities.at(1, Col::Id), u"2"_s);

    // A built-in activity without identifier is added to the user base.
    burnActivity(day.activities, fx.bases, {u"Танцы без номера"_s, QString(), u"60"_s, u"350"_s, QString()},
                 fx.data.folder(), FallbackCodepage::Windows1251, 70);
    QCOMPARE(fx.userFile().last(), u"Танцы без номера;5;"_s);

    // Zero minutes give no rate: the file stays as it is.
    const QStringList before = fx.userFile();
    // With zero minutes the rate would divide by zero, so none is computed.
    burnActivity(day.activities, fx.bases, {u"Колка льда"_s, QString(), u"0"_s, u"100"_s, u"1"_s},
                 fx.data.folder(), FallbackCodepage::Windows1251, 70);
    QCOMPARE(fx.userFile(), before);

    // A rate beyond the bounds is not kept either: 99999 kcal in a minute, or 1 kcal in a day.
    QCOMPARE(burnActivity(day.activities, fx.bases, {u"Колка льда"_s, QString(), u"1"_s, u"99999"_s, u"1"_s},
                          fx.data.folder(), FallbackCodepage::Windows1251, 70)
                 .status,
             BurnStatus::Logged);
    burnActivity(day.activities, fx.bases, {u"Аквабайк"_s, u"24"_s, u"0"_s, u"1"_s, u"2"_s}, fx.data.folder(),
                 FallbackCodepage::Windows1251, 70);
    QCOMPARE(fx.userFile(), before);
}

void TestBurner::peresch2Labels_data()
{
    QTest::addColumn<QStringList>("minutes");
    QTest::addColumn<QStringList>("kcal");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<int>("rows");
    // Up to 60 minutes only minutes are shown; from 61 on, hours and minutes, even when the
    // minutes are 0.
    QTest::newRow("60 minutes") << QStringList{u"20"_s, u"40"_s} << QStringList{u"100"_s, u"180"_s}
                                << u"Вы примерно сожгли: 280 ккал | 60 минут."_s << 2;
    QTest::newRow("61 minutes") << QStringList{u"61"_s} << QStringList{u"300"_s}
                                << u"Вы примерно сожгли: 300 ккал | 1 часов, 1 минут."_s << 1;
    QTest::newRow("90 minutes") << QStringList{u"90"_s} << QStringList{u"500"_s}
                                << u"Вы примерно сожгли: 500 ккал | 1 часов, 30 минут."_s << 1;
    QTest::newRow("120 minutes") << QStringList{u"120"_s} << QStringList{u"700"_s}
                                 << u"Вы примерно сожгли: 700 ккал | 2 часов, 0 минут."_s << 1;
    // A row with minutes "abc" or kcal "12,5" is removed from the grid, not only skipped in the
    // total.
    QTest::newRow("broken rows dropped")
        << QStringList{u"30"_s, u"abc"_s, u"10"_s} << QStringList{u"200"_s, u"50"_s, u"12,5"_s}
        << u"Вы примерно сожгли: 200 ккал | 30 минут."_s << 1;
    // gridWith gives one empty row, which stays and counts for nothing.
    QTest::newRow("nothing") << QStringList() << QStringList() << u"Вы примерно сожгли: 0 ккал | 0 минут."_s
                             << 1;
    // Rows out of bounds are dropped too: nothing lowers the burned total.
    QTest::newRow("negative kcal") << QStringList{u"30"_s, u"10"_s} << QStringList{u"200"_s, u"-1"_s}
                                   << u"Вы примерно сожгли: 200 ккал | 30 минут."_s << 1;
    QTest::newRow("negative minutes") << QStringList{u"30"_s, u"-100"_s} << QStringList{u"200"_s, u"50"_s}
                                      << u"Вы примерно сожгли: 200 ккал | 30 минут."_s << 1;
    QTest::newRow("beyond the bounds")
        << QStringList{u"30"_s, u"1441"_s, u"10"_s} << QStringList{u"200"_s, u"50"_s, u"100000"_s}
        << u"Вы примерно сожгли: 200 ккал | 30 минут."_s << 1;
    // 1440 minutes and 99999 kcal are the bounds and stay; a row of zeros stays as well.
    QTest::newRow("the bounds") << QStringList{u"1440"_s, u"0"_s} << QStringList{u"99999"_s, u"0"_s}
                                << u"Вы примерно сожгли: 99999 ккал | 24 часов, 0 минут."_s << 2;
}

void TestBurner::peresch2Labels()
{
    QFETCH(QStringList, minutes);
    QFETCH(QStringList, kcal);
    QList<QStringList> rows;
    for (int i = 0; i < minutes.size(); ++i)
        rows.append({u"Бег %1"_s.arg(i), minutes.at(i), kcal.at(i)});
    TextGrid g = gridWith(rows);
    // peresch2 removes bad rows from g in place, which the rows column then counts.
    const BurnerLabels l = peresch2(g, 72.5);
    QTEST(l.summary, "summary");
    QTEST(g.rowCount() - 1, "rows");
    // The weight 72,5 appears as 72 in the note: the fraction is dropped.
    QCOMPARE(l.weightNote, u"Расчет для указаного веса (72 кг)"_s);
}

void TestBurner::changeMinutes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("oldMinutes");
    QTest::addColumn<QString>("oldKcal");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("kcal");
    QTest::addColumn<bool>("changed");
    QTest::newRow("built-in rate, any case")
        << u"БЕГ ТРУСЦОЙ"_s << u"10"_s << u"1"_s << 30 << u"245"_s << true;
    // The user rate 6,5 for 60 minutes at 70 kg gives 455.
    QTest::newRow("user rate") << u"Колка льда"_s << u"10"_s << u"1"_s << 60 << u"455"_s << true;
    // Without a rate the old row's kcal per minute are carried over: 150 kcal in 20 minutes
    // becomes 320 in 40.
    QTest::newRow("neither: own kcal a minute")
        << u"Гребля на плоту"_s << u"20"_s << u"150"_s << 40 << u"320"_s << true;
    // With no earlier minutes there is nothing to scale, so the kcal stay.
    QTest::newRow("neither, no minutes before")
        << u"Гребля на плоту"_s << u"0"_s << u"150"_s << 40 << u"150"_s << true;
    // 99999 kcal in a minute scaled to 1440 minutes stop at the 99999 limit.
    QTest::newRow("neither: at most the widest kcal")
        << u"Гребля на плоту"_s << u"1"_s << u"99999"_s << 1440 << u"99999"_s << true;
    QTest::newRow("more than a day") << u"Бег трусцой"_s << u"10"_s << u"70"_s << 1441 << u"70"_s << false;
    QTest::newRow("negative") << u"Бег трусцой"_s << u"10"_s << u"70"_s << -10 << u"70"_s << false;
}

void TestBurner::changeMinutes()
{
    QFETCH(QString, name);
    QFETCH(QString, oldMinutes);
    QFETCH(QString, oldKcal);
    QFETCH(int, minutes);
    QFETCH(bool, changed);
    BurnFixture fx({u"Колка льда;6,5"_s});
    TextGrid g = gridWith({{name, oldMinutes, oldKcal}});
    // The function returns whether it changed the row; a refused count leaves both cells
    // untouched.
    QCOMPARE(changeActivityMinutes(g, 1, minutes, fx.bases, 70), changed);
    QCOMPARE(g.at(1, Col::Minutes), changed ? QString::number(minutes) : oldMinutes);
    QTEST(g.at(1, Col::Kcal), "kcal");
}

void TestBurner::copyPasteDelete()
{
    TextGrid g = gridWith({{u"Бег трусцой"_s, u"30"_s, u"245"_s, u"утром"_s, QString(), QString(), u"201"_s},
                           {u"Йога"_s, u"20"_s, u"50"_s},
                           {u"Аквабайк"_s, u"10"_s, u"40"_s, QString(), QString(), QString(), u"2"_s}});
    // Without marks the current row is copied.
    QCOMPARE(copyActivities(g, 2), u"Йога;20;50;;"_s);
    toggleActivityMark(g, 1);
    toggleActivityMark(g, 3);
    QVERIFY(hasMarkedActivities(g));
    // Marked rows are copied in grid order, one per line, and copying clears the marks.
    const QString marked = copyActivities(g, 2);
    QCOMPARE(marked, u"Бег трусцой;30;245;утром;201\nАквабайк;10;40;;2"_s);
    QVERIFY(!hasMarkedActivities(g));

    // Pasted lines go in at the current row; an empty minutes field becomes 0.
    QCOMPARE(pasteActivities(g, marked + u"\r\n;5;5\nТанцы;;30"_s, 2), 3);
    QCOMPARE(names(g), QStringList({u"Бег трусцой"_s, u"Бег трусцой"_s, u"Аквабайк"_s, u"Танцы"_s, u"Йога"_s,
                                    u"Аквабайк"_s}));
    // Row 4 is the pasted "Танцы", whose empty minutes became 0.
    QCOMPARE(g.at(4, Col::Minutes), u"0"_s);
    // The pasted "Аквабайк" keeps its identifier from the copied line.
    QCOMPARE(g.at(3, Col::Id), u"2"_s);

    // Marks the second "Бег трусцой" and "Танцы" for deletion.
    toggleActivityMark(g, 2);
    toggleActivityMark(g, 4);
    deleteMarkedActivities(g);
    QCOMPARE(names(g), QStringList({u"Бег трусцой"_s, u"Аквабайк"_s, u"Йога"_s, u"Аквабайк"_s}));
    deleteActivityRow(g, 1);
    QCOMPARE(names(g).first(), u"Аквабайк"_s);
    deleteAllActivities(g);
    // Deleting everything leaves the single empty row of a new day.
    QCOMPARE(names(g), QStringList{QString()});
    // Pasting into an empty day fills it from the top.
    QCOMPARE(pasteActivities(g, u"Йога;20;50;;"_s, 1), 1);
    QCOMPARE(names(g), QStringList{u"Йога"_s});
}

// Pasted lines whose minutes or kcal are out of bounds are left out.
void TestBurner::pasteBounded_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("within") << u"Йога;20;50;;"_s << true;
    QTest::newRow("no minutes") << u"Йога;;50"_s << true;
    // Blanks around the numbers are dropped, and 1440 and 99999 are still inside.
    QTest::newRow("the bounds") << u"Йога; 1440 ; 99999 ;;"_s << true;
    QTest::newRow("negative kcal") << u"Йога;20;-50;;"_s << false;
    QTest::newRow("negative minutes") << u"Йога;-20;50;;"_s << false;
    QTest::newRow("more than a day") << u"Йога;1441;50;;"_s << false;
    QTest::newRow("too many kcal") << u"Йога;20;100000;;"_s << false;
    QTest::newRow("20 digits") << u"Йога;20;99999999999999999999;;"_s << false;
    // Kcal must be whole; "12,5" is refused here, unlike in burnActivity, which drops the
    // fraction.
    QTest::newRow("kcal not whole") << u"Йога;20;12,5;;"_s << false;
}

void TestBurner::pasteBounded()
{
    QFETCH(QString, line);
    QFETCH(bool, pasted);
    TextGrid g = gridWith({{u"Бег трусцой"_s, u"30"_s, u"245"_s}});
    // The return value is the count of lines actually pasted.
    QCOMPARE(pasteActivities(g, line, 1), pasted ? 1 : 0);
    QCOMPARE(names(g).size(), pasted ? 2 : 1);
    peresch2(g, 70);
    QCOMPARE(names(g).size(), pasted ? 2 : 1); // the recalculation keeps what was pasted
}

void TestBurner::addWindowNumbers_data()
{
    QTest::addColumn<QString>("kcalPerHour");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("rate");
    // Rate = kcal per hour / weight, cut to one decimal: 907,2 / 70 = 12,96, giving 12,9, not
    // 13,0.
    QTest::newRow("cut, not rounded") << u"907,2"_s << u"70"_s << u"12,9"_s;
    // 912,8 / 70 = 13,04, cut to 13,0 and written "13".
    QTest::newRow("zero decimal dropped") << u"912,8"_s << u"70"_s << u"13"_s;
    // 861 / 70 is 12,3, which a binary double may hold just below; the cut must still give 12,3.
    QTest::newRow("binary fraction") << u"861"_s << u"70"_s << u"12,3"_s;
    QTest::newRow("no weight") << u"900"_s << QString() << QString();
    QTest::newRow("zero weight") << u"900"_s << u"0"_s << QString();
    QTest::newRow("negative weight") << u"900"_s << u"-70"_s << QString();
    QTest::newRow("20-digit weight") << u"900"_s << u"99999999999999999999"_s << QString();
    // No rate comes out for a missing, non-positive or oversized weight, or for negative kcal.
    QTest::newRow("negative kcal") << u"-900"_s << u"70"_s << QString();
}

void TestBurner::addWindowNumbers()
{
    QFETCH(QString, kcalPerHour);
    QFETCH(QString, weight);
    QTEST(rateFromKcalPerHour(kcalPerHour, weight), "rate");
    // The reverse direction: 12,9 × 70 = 903 kcal per hour.
    QCOMPARE(kcalPerHourText(u"12,9"_s, u"70"_s), u"903"_s);
    QCOMPARE(kcalPerHourText(u"12,9"_s, QString()), QString());
    // Neither a 20-digit rate nor weight reaches the kcal per hour.
    QCOMPARE(kcalPerHourText(u"99999999999999999999"_s, u"80"_s), QString());
    QCOMPARE(kcalPerHourText(u"12,9"_s, u"99999999999999999999"_s), QString());
    QCOMPARE(kcalPerHourText(u"-12,9"_s, u"80"_s), QString());
    // The largest rate, 50, times the largest weight, 500, gives 25000.
    QCOMPARE(kcalPerHourText(u"50"_s, u"500"_s), u"25000"_s);
}

void TestBurner::addWindowLinesSorted()
{
    // Parsing keeps file order and the name's case: "аквабайк" stays second and lower-case.
    const QList<UserActivity> rows = userActivities({u"Юла;3"_s, u"аквабайк;4;"_s, u"Бильярд; 2,5 ;7"_s});
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(1).name, u"аквабайк"_s);
    // Writing sorts names ignoring case, trims name and rate, and turns the semicolon inside a
    // name into a comma. The blank-named row is dropped and the third field is not written.
    QCOMPARE(
        userActivityLines(rows + QList<UserActivity>{{u" Гребля; с веслом "_s, u"5"_s}, {u" "_s, u"1"_s}}),
        QStringList({u"аквабайк;4"_s, u"Бильярд;2,5"_s, u"Гребля, с веслом;5"_s, u"Юла;3"_s}));
}

// The class is declared in this .cpp, so its moc output is included at the end of the file.
KK_TEST(TestBurner)
#include "tst_burner.moc"
