// The synchronisation document and the profile transfer file through their owner: what the
// writers put in, what the readers write back, and that hostile or damaged files write
// nothing outside the profile.
#include "core/files.h"
#include "core/text.h"
#include "diary/dayfile.h"
#include "diary/openday.h"
#include "foods/recipes.h"
#include "support/filetree.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"
#include "sync/synchronisation.h"
#include "sync/transferfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The profile every test opens; the merge names its backup after this name transliterated.
const QString kProfile = u"Оля"_s;
const QDate kToday(2026, 12, 12); // the fake clock's day

// Builds a food row in the day-file layout with fixed fields around the given values; e.g.
// ("09:00", "Каша", "200", "180") gives "Каша;200;1;2;3;180;4;0,5;50;09:00;комм;0;;;;;;".
QString foodLine(const QString& time, const QString& name, const QString& grams, const QString& kcal,
                 const QString& marks = u";0;;;;;;"_s)
{
    return name + u";"_s + grams + u";1;2;3;"_s + kcal + u";4;0,5;50;"_s + time + u";комм"_s + marks;
}

// Builds a whole day file: the comment line, the food rows, then sections opened by the 1%% to 6%%
// markers in order, with activities after 2%%, readings after 4%% and water rows after 5%%.
QStringList dayLines(const QString& comment, const QStringList& food, const QStringList& activities = {},
                     const QStringList& readings = {}, const QStringList& water = {})
{
    // The water total written after 3%% is the sum of the second field of each water row, so
    // {"09:00;250", "12:00;300"} gives 550.
    int waterMl = 0;
    for (const QString& line : water)
        waterMl += getnum(line, 1).toInt();
    QStringList lines{comment};
    lines << food << u"1%%"_s << u"300"_s << u"70"_s << u"10"_s << u"20"_s << u"30"_s << u"2%%"_s
          << activities << u"3%%"_s << u"0"_s << QString::number(waterMl) << u"4%%"_s << readings << u"5%%"_s
          << water << u"6%%"_s;
    return lines;
}

// A data folder inside a temporary folder, so that a write beside it is seen too.
struct Profile : FakeServices {
    QTemporaryDir outer;
    Workspace ws{services};
    Synchronisation& sync = ws.sync();

    Profile()
    {
        ws.mutableSession().dataFolder = outer.path() + u"/data folder/"_s;
        // The shared data subfolder is made up front because documents and exports are written
        // there with QFile, which creates no folders.
        QDir().mkpath(ws.session().dataFolder + u"data"_s);
        addProfileParts(ws);
    }
    QString folder() const { return ws.session().dataFolder; }
    QString profileFile(const QString& relative) const { return folder() + kProfile + u"/"_s + relative; }
    void put(const QString& relative, const QStringList& lines) const
    {
        QVERIFY(writeTextFile(folder() + relative, lines));
    }
    void putDay(const QDate& date, const QStringList& lines) const
    {
        put(kProfile + u"/"_s + formatDate(date) + u".txt"_s, lines);
    }
    void open()
    {
        ProfileSettings s;
        s.personName = u"Ольга"_s;
        s.limitText = u"1800"_s;
        savesettings(folder() + kProfile, s, ColumnWidths());
        ws.mutableSession().profiles = {kProfile};
        QCOMPARE(ws.login(kProfile, QString(), kToday), LoginResult::LoggedIn);
    }
    // Exports the newest days (0 for all) to data/out.xml and returns the file's text, or
    // "refused: " plus the reason, so a failed export shows up in comparisons.
    QString exportText(int days = 0)
    {
        const QString path = folder() + u"data/out.xml"_s;
        const OpResult r = sync.writeDocument(path, days);
        if (!r.ok)
            return u"refused: "_s + r.message;
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
    // Writes the body as UTF-8 to data/sync.xml and returns that path; an empty body leaves an
    // empty file, which the damaged-document cases rely on.
    QString writeDoc(const QString& body) const
    {
        const QString path = folder() + u"data/sync.xml"_s;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(body.toUtf8());
        return path;
    }
    QByteArray bytesOf(const QString& relative) const
    {
        QFile f(folder() + relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every file of the temporary folder.
    QMap<QString, QByteArray> tree() const { return filesUnder(outer.path() + u"/"_s); }
};

// Wraps a profile body in the declaration, a package element and a profile element for the test
// profile, the shape mergeDocument is fed in these tests.
QString document(const QString& profileBody)
{
    return u"<?xml version=\"1.0\"?>\n<package version=\"460\"><profile name=\"Оля\">"_s + profileBody +
           u"</profile></package>\n"_s;
}

// The day file as the diary reads it and would write it again.
QStringList asTheDiaryReadsIt(const QString& path)
{
    // Reading and writing back through OpenDay normalises the file, so two files compare equal
    // when the diary sees the same day even if their bytes differ.
    OpenDay day;
    readDayFileLines(TryToLoadFile(path), day);
    return dayFileLines(day);
}

QStringList attributeValues(const QString& xml, const QString& element, const QString& attribute)
{
    QStringList out;
    // The \b after the element name keeps "<burn" from matching "<burner_item" and "<day" from
    // matching "<days", and the one before the attribute keeps "id" from matching inside "mid" or
    // "pid"; values come back in document order.
    const QRegularExpression re(u"<"_s + element + u"\\b[^>]*\\b"_s + attribute + u"=\"([^\"]*)\""_s);
    for (auto it = re.globalMatch(xml); it.hasNext();)
        out.append(it.next().captured(1));
    return out;
}

// Paths of the tree that are new or changed and lie outside `inside` (relative folder).
QStringList changedOutside(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after,
                           const QString& inside)
{
    QStringList out;
    // Only the after-tree is walked, so files removed by the operation are not reported; a file
    // counts as changed when its bytes differ or it was absent before.
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!it.key().startsWith(inside) && before.value(it.key()) != it.value())
            out.append(it.key());
    return out;
}

} // namespace

// Checks of single fields and lines that need no profile folder.
class TestSyncChecks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row names the check, the input and the expected message, an empty one meaning accepted;
    // the boundaries are an '@' in the account, five characters for the key and fourteen to
    // sixteen for the account key.
    void fieldChecks_data()
    {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString fill = u"Заполните аккаунт."_s;
        const QString key = u"Нужно ввести ключ \"синхронизации\"."_s;
        QTest::newRow("account without @") << u"account"_s << u"olga.mail.ru"_s << fill;
        QTest::newRow("account with @") << u"account"_s << u"olga@mail.ru"_s << QString();
        QTest::newRow("key of 4") << u"key"_s << u"1234"_s << key;
        QTest::newRow("key of 5") << u"key"_s << u"12345"_s << QString();
        QTest::newRow("account key of 13") << u"accountKey"_s << QString(13, u'a') << fill;
        QTest::newRow("account key of 14") << u"accountKey"_s << QString(14, u'a') << QString();
        QTest::newRow("account key of 16") << u"accountKey"_s << QString(16, u'a') << QString();
        QTest::newRow("account key of 17") << u"accountKey"_s << QString(17, u'a') << fill;
        QTest::newRow("empty account key") << u"present"_s << QString() << u"Не заполнен аккаунт!"_s;
        // For the strip check the expected column holds the cleaned text rather than a message:
        // quotes, '*', '/', ':', angle brackets, '?', backslash, '`', '|' and CR/LF are removed.
        QTest::newRow("forbidden characters")
            << u"strip"_s << u"a\"b*c/d:e<f>g?h\\i`j|k\r\nl"_s << u"abcdefghijkl"_s;
    }
    void fieldChecks()
    {
        QFETCH(QString, check);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // Any check name not listed falls through to the strip.
        const QString got = check == u"account"_s      ? checkPhoneAccount(text)
                            : check == u"key"_s        ? checkSyncKey(text)
                            : check == u"accountKey"_s ? checkAccountKey(text)
                            : check == u"present"_s    ? checkAccountKeyPresent(text)
                                                       : withoutForbiddenSyncCharacters(text);
        QCOMPARE(got, message);
    }

    void transliteration_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("latin");
        QTest::newRow("two words") << u"Иван Петров"_s << u"ivan petrov"_s;
        // Covers the alphabet in order: ё gives yo, ц ts, щ shch, ы y, and the hard and soft signs
        // give nothing, which is why the expected text ends in yeyuya for ъыьэюя.
        QTest::newRow("every letter")
            << u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"_s << u"abvgdeyozhziyklmnoprstufhtschshshchyeyuya"_s;
        // Letters are lowered before mapping; digits, hyphens, spaces and Latin letters are kept.
        QTest::newRow("other characters stay") << u"Ёлка-2 x"_s << u"yolka-2 x"_s;
    }
    void transliteration()
    {
        QFETCH(QString, name);
        QFETCH(QString, latin);
        QCOMPARE(Synchronisation::translit(name), latin);
    }

    // Lines that look like section markers, or were escaped once already, must be escaped so that
    // reading a transfer file sees them as data of the current section.
    void markerLikeLinesAreEscaped_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << u"Хлеб;50;"_s;
        QTest::newRow("file marker") << u"[FILE=x.txt]"_s;
        QTest::newRow("escaped already") << u"[[DATA=userbase.csv]"_s;
        QTest::newRow("other bracket") << u"[DATE=01.01.2026]"_s;
    }
    void markerLikeLinesAreEscaped()
    {
        QFETCH(QString, line);
        const QString written = escapeTransferLine(line);
        QCOMPARE(unescapeTransferLine(written), line);
        TransferFile file;
        // The escaped line sits inside a FILE section after the header; the parse must find just
        // that one section, with the original line as its content.
        QVERIFY(parseTransferFile({u"[DATE=01.01.2026. Профиль: Оля]"_s, u"[FILE=a.txt]"_s, written}, file));
        QCOMPARE(file.sections.size(), 1);
        QCOMPARE(file.sections.first().lines, QStringList{line});
    }
};

// Writing and merging the synchronisation document against a real profile folder.
class TestSyncDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A day with a dish that is in no product list and two activities, one of them missing from
    // the burn list, exported with a user burn list but no user products.
    void edgeCasesOfTheExport()
    {
        Profile p;
        p.put(u"userburn.csv"_s, {u"Йога;12,9"_s});
        p.putDay(QDate(2026, 12, 1),
                 dayLines(u"день"_s, {foodLine(u"09:00"_s, u"Блюдо из ниоткуда"_s, u"2,5"_s, u"120"_s)},
                          {u"Йога;30;100;утро"_s, u"Полет на луну;10;50;"_s}));
        p.open();
        const QString xml = p.exportText();
        // With no user products, the products element is left out altogether.
        QVERIFY2(!xml.contains(u"<products"_s), qPrintable(xml));
        // The decimal comma of the burn list becomes a point in the document.
        QCOMPARE(attributeValues(xml, u"burn"_s, u"kgchas"_s), QStringList{u"12.9"_s});
        QCOMPARE(attributeValues(xml, u"burn"_s, u"id"_s), QStringList{u"0"_s});
        // An unknown dish is written with id -1 and remembered in unknownProducts for the caller
        // to report.
        QCOMPARE(attributeValues(xml, u"eating_item"_s, u"id"_s), QStringList{u"-1"_s});
        QCOMPARE(p.sync.unknownProducts(), QStringList{u"Блюдо из ниоткуда"_s});
        // R() of 2,5 g: halves go to the even neighbour.
        QCOMPARE(attributeValues(xml, u"eating_item"_s, u"w"_s), QStringList{u"2"_s});
        // Only the activity found in the burn list is written as a burner_item.
        QCOMPARE(attributeValues(xml, u"burner_item"_s, u"n"_s), QStringList{u"Йога"_s});
        QCOMPARE(attributeValues(xml, u"burner_item"_s, u"id"_s), QStringList{u"0"_s});
        QCOMPARE(attributeValues(xml, u"day"_s, u"c0"_s), QStringList{u"день"_s});
        // The burner's own list keeps its identifiers.
        QCOMPARE(getparam(p.ws.burner().bases().user.value(0), 2), u"1"_s);
    }

    // User products are exported in file order numbered from 1, deleted ones included with del
    // true, and a diary row naming a user product carries that number as its id.
    void userProductsTravelWithTheirRowNumbers()
    {
        Profile p;
        // The second row is marked deleted in its twelfth field.
        p.put(u"userbase.csv"_s,
              {u"Сырник;10;8,5;20;190;;0;;мой;;;;"_s, u"Старое;1;1;1;10;;0;;;;;deleted;"_s});
        p.putDay(QDate(2026, 12, 1),
                 dayLines(QString(), {foodLine(u"09:00"_s, u"Сырник"_s, u"150"_s, u"285"_s)}));
        p.open();
        const QString xml = p.exportText();
        QCOMPARE(attributeValues(xml, u"product"_s, u"n"_s), (QStringList{u"Сырник"_s, u"Старое"_s}));
        QCOMPARE(attributeValues(xml, u"product"_s, u"id"_s), (QStringList{u"1"_s, u"2"_s}));
        QCOMPARE(attributeValues(xml, u"product"_s, u"f"_s), (QStringList{u"8.5"_s, u"1"_s}));
        QCOMPARE(attributeValues(xml, u"product"_s, u"del"_s), (QStringList{u"false"_s, u"true"_s}));
        QCOMPARE(attributeValues(xml, u"eating_item"_s, u"id"_s), QStringList{u"1"_s});
        QCOMPARE(attributeValues(xml, u"eating_item"_s, u"cb"_s), QStringList{u"true"_s});
    }

    // Asking for three of ten days gives the three newest, newest first; 0 gives every day in the
    // same order.
    void newestDaysFirst_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("dates");
        QTest::newRow("three of ten") << 3 << QStringList{u"10.11.2026"_s, u"09.11.2026"_s, u"08.11.2026"_s};
        QTest::newRow("all") << 0 << QStringList{u"10.11.2026"_s, u"09.11.2026"_s, u"08.11.2026"_s,
                                                 u"07.11.2026"_s, u"06.11.2026"_s, u"05.11.2026"_s,
                                                 u"04.11.2026"_s, u"03.11.2026"_s, u"02.11.2026"_s,
                                                 u"01.11.2026"_s};
    }
    void newestDaysFirst()
    {
        QFETCH(int, count);
        QFETCH(QStringList, dates);
        Profile p;
        for (int d = 1; d <= 10; ++d)
            p.putDay(QDate(2026, 11, d),
                     dayLines(QString(), {foodLine(u"09:00"_s, u"Каша"_s, u"200"_s, u"180"_s)}));
        // A file whose name is not a date is skipped rather than read as a day.
        p.put(kProfile + u"/заметки.txt"_s, {u"не день"_s});
        p.open();
        QCOMPARE(attributeValues(p.exportText(count), u"day"_s, u"date"_s), dates);
    }

    // A day with a comment but no food is left out only when empty days are ignored; a fresh
    // profile is built for each setting, so the two runs share no files.
    void emptyDaysFollowTheOption()
    {
        for (const bool ignore : {true, false}) {
            Profile p;
            p.putDay(QDate(2026, 11, 1), dayLines(u"пусто"_s, {}));
            p.putDay(QDate(2026, 11, 2),
                     dayLines(QString(), {foodLine(u"09:00"_s, u"Каша"_s, u"200"_s, u"180"_s)}));
            p.open();
            p.sync.setIgnoreEmptyDays(ignore);
            const QStringList expected =
                ignore ? QStringList{u"02.11.2026"_s} : QStringList{u"02.11.2026"_s, u"01.11.2026"_s};
            QCOMPARE(attributeValues(p.exportText(), u"day"_s, u"date"_s), expected);
        }
    }

    // Exporting also writes the readings of each exported day to the profile's med folder, under
    // the day's file name.
    void readingsOfExportedDaysGoToTheirFiles()
    {
        Profile p;
        p.putDay(QDate(2026, 11, 1),
                 dayLines(QString(), {foodLine(u"09:00"_s, u"Каша"_s, u"200"_s, u"180"_s)}, {},
                          {u"08:00;Давление;120/80;"_s}));
        p.open();
        QVERIFY(!p.exportText().startsWith(u"refused"_s));
        QCOMPARE(TryToLoadFile(p.profileFile(u"med/01.11.2026.txt"_s)),
                 QStringList{u"08:00;Давление;120/80;"_s});
    }

    // The progress callback returns false to stop: with three days it is called with 0, 1 and 2,
    // and at 2 it returns false because done < total - 1 fails; the export then fails and leaves
    // no file at the target.
    void cancelledExportLeavesNoFile()
    {
        Profile p;
        for (int d = 1; d <= 3; ++d)
            p.putDay(QDate(2026, 11, d),
                     dayLines(QString(), {foodLine(u"09:00"_s, u"Каша"_s, u"200"_s, u"180"_s)}));
        p.open();
        const QString path = p.folder() + u"data/out.xml"_s;
        QList<int> steps;
        const OpResult r = p.sync.writeDocument(path, 0, [&](int done, int total) {
            steps.append(done);
            return done < total - 1;
        });
        QVERIFY(!r.ok);
        QCOMPARE(steps, (QList<int>{0, 1, 2}));
        QVERIFY(!QFile::exists(path));
    }

    // A merged day replaces the whole day file: the old food, reading and water rows are gone,
    // decimals come back with commas, and a backup is kept in the data subfolder.
    void importedDayReplacesTheFile()
    {
        Profile p;
        p.putDay(kToday, dayLines(u"старый"_s, {foodLine(u"07:00"_s, u"Каша"_s, u"200"_s, u"180"_s)}, {},
                                  {u"08:00;Давление;120/80;"_s}, {u"07:00;250;"_s}));
        p.open();
        // The spy is set before the merge, so the single profileDataReplaced emission is counted.
        QSignalSpy replaced(&p.sync, &Synchronisation::profileDataReplaced);
        const QString doc = document(
            u"<days><day date=\"12.12.2026\" c0=\"новый\" casum=\"120.5\" w=\"70.2\" psum=\"1\" fsum=\"2\" "
            "csum=\"3\" burn=\"50\" wasum=\"300\">"
            "<eating_item t=\"10:00\" n=\"Сыр\" id=\"-1\" cb=\"true\" w=\"30\" p=\"7.2\" f=\"8.9\" c=\"0\" "
            "ca=\"110\" "
            "xe=\"0\" gn=\"0\" gi=\"\" c0=\"к\" c1=\"\" c2=\"\" c3=\"\" r=\"true\" a=\"\"/>"
            "<burner_item n=\"Бег\" id=\"5\" cb=\"false\" d=\"20\" ca=\"50\" c0=\"\"/>"
            "<water_unit t=\"11:00\" v=\"300\"/></day></days>"_s);
        const OpResult r = p.sync.mergeDocument(p.writeDoc(doc));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(TryToLoadFile(p.profileFile(u"12.12.2026.txt"_s)),
                 (QStringList{u"новый"_s, u"Сыр;30;7,2;8,9;0;110;0;0;;10:00;к;1;;;;;1;"_s, u"1%%"_s,
                              u"120,5"_s, u"70,2"_s, u"1"_s, u"2"_s, u"3"_s, u"2%%"_s, u"Бег;20;50;"_s,
                              u"3%%"_s, u"50"_s, u"300"_s, u"4%%"_s, u"5%%"_s, u"11:00;300"_s, u"6%%"_s}));
        QVERIFY(QFile::exists(p.sync.backupPath()));
        // The backup is named after the transliterated profile name.
        QVERIFY(p.sync.backupPath().endsWith(u"/data/olya.bak"_s));
        QCOMPARE(replaced.count(), 1);
        // The open day shows what the merge wrote.
        QCOMPARE(p.ws.dayDiary().day().comment, u"новый"_s);
    }

    // One document with every section but days: the person's details, meal times, user products
    // with a recipe, burns, portions, measures and a meal template, each checked in the file it is
    // merged into.
    void sectionsOfTheMerge()
    {
        Profile p;
        p.put(u"userbase.csv"_s, {u"Сырник;10;8,5;20;190;;0;;мой;;;;"_s});
        p.put(u"meri.csv"_s, {u"Ложка;15"_s, u"Стакан;200"_s});
        p.open();
        const QString doc = document(
            u"<profile_info><name>Ольга П.</name><age>31</age><sex>female</sex><weight>65.5</weight>"
            "<activity>high</activity><targetType>toGainWeight</targetType><height>9999</height>"
            "</profile_info><time_template time1=\"07:30\" time2=\"10:00\" time3=\"13:00\" time4=\"16:00\" "
            "time5=\"19:00\" time6=\"21:00\"/>"
            "<products><product id=\"1\" n=\"Сырник\" p=\"11\" f=\"9.5\" c=\"21\" ca=\"200\" gi=\"\" "
            "c0=\"ещё\" "
            "del=\"false\"/><product id=\"2\" n=\"Пирог\" p=\"5\" f=\"6\" c=\"40\" ca=\"240\" gi=\"60\" "
            "mix=\"true\" "
            "c0=\"бабушкин\"/></products>"
            "<mixs><mix_item mid=\"2\" pid=\"-1\" cb=\"true\" n=\"Мука\" w=\"100\" p=\"10\" f=\"1\" c=\"70\" "
            "ca=\"340\" gi=\"70\" xe=\"5.8\" gn=\"49\" c0=\"\"/></mixs>"
            "<user_burns><burn id=\"0\" n=\"Йога\" kgchas=\"3.5\"/></user_burns>"
            "<portions><portprod n=\"Пирог\" id=\"2\" cb=\"true\"><portion n=\"Кусок\" w=\"120\"/></portprod>"
            "</portions><measuries><measure n=\"Стакан\" w=\"250\"/><measure n=\"Кружка\" "
            "w=\"300\"/></measuries>"
            "<templates><template n=\"Завтрак\"><row t=\"08:00\" n=\"Сырник\" id=\"1\" cb=\"true\" w=\"150\" "
            "p=\"16.5\" f=\"14.3\" c=\"31.5\" ca=\"300\" xe=\"2.6\" gn=\"0\" gi=\"\" c0=\"\" c1=\"\" c2=\"\" "
            "c3=\"\" r=\"false\"/></template></templates>"_s);
        const OpResult r = p.sync.mergeDocument(p.writeDoc(doc));
        QVERIFY2(r.ok, qPrintable(r.message));
        const ProfileSettings& s = p.ws.session().settings;
        QCOMPARE(s.personName, u"Ольга П."_s);
        // Document words become the settings' indexes: female gives sex index 1, high activity 4
        // and the weight-gain target 2, and the weight gets a decimal comma.
        QCOMPARE(s.sexIndex, 1);
        QCOMPARE(s.weight, u"65,5"_s);
        QCOMPARE(s.activityIndex, 4);
        QCOMPARE(s.goal, 2);
        QVERIFY(s.height != u"9999"_s); // out of range: the old height stays
        QCOMPARE(TryToLoadFile(p.profileFile(u"times.ini"_s)).mid(0, 2),
                 (QStringList{u"07:30"_s, u"10:00"_s}));
        // The existing product is updated in place and the new one appended, with gi 60 and the
        // mix flag set.
        const QStringList users = TryToLoadFile(p.folder() + u"userbase.csv"_s);
        QCOMPARE(users.size(), 2);
        QVERIFY2(users.at(0).startsWith(u"Сырник;11;9,5;21;200;;"_s), qPrintable(users.at(0)));
        QVERIFY2(users.at(1).startsWith(u"Пирог;5;6;40;240;60;1;"_s), qPrintable(users.at(1)));
        // mid="2" ties the mix to product 2, so its ingredient and that product's c0 note become
        // its recipe file.
        QCOMPARE(TryToLoadFile(p.folder() + u"recipes/Пирог.txt"_s),
                 (QStringList{u"Мука;100;10;1;70;340;70;;5,8;49;;2"_s, u"1%%"_s, u"бабушкин"_s, u"2%%"_s}));
        QCOMPARE(TryToLoadFile(p.folder() + u"userburn.csv"_s), QStringList{u"Йога;3,5"_s});
        QCOMPARE(TryToLoadFile(p.folder() + u"porcii/Пирог.csv"_s), QStringList{u"Кусок;120"_s});
        // Measures merge by name: a known one takes the new weight, a new one is appended, and one
        // absent from the document stays.
        QCOMPARE(TryToLoadFile(p.folder() + u"meri.csv"_s),
                 (QStringList{u"Ложка;15"_s, u"Стакан;250"_s, u"Кружка;300"_s}));
        QCOMPARE(TryToLoadFile(p.profileFile(u"template/Завтрак.csv"_s)),
                 QStringList{u"08:00;Сырник;150;16,5;14,3;31,5;300;;2,6;0;;;0;;;;"_s});
        // The product tables are reloaded, so the new row is found without reopening the profile.
        QVERIFY(p.ws.productTables().base().findUserRow(u"Пирог"_s) > 0);
    }

    // An empty file, a declaration alone and a package without a profile count as empty; a
    // document cut 30 characters short counts as damaged.
    void emptyOrDamagedDocumentChangesNothing_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("message");
        const QString empty = u"Документ пуст. Действие отменено."_s;
        const QString whole = document(
            u"<days><day date=\"01.11.2026\" c0=\"новый\"><eating_item t=\"10:00\" n=\"Сыр\" w=\"30\" "
            "p=\"1\" f=\"1\" c=\"1\" ca=\"10\"/></day></days>"_s);
        QTest::newRow("empty file") << QString() << empty;
        QTest::newRow("declaration only") << u"<?xml version=\"1.0\"?>\n"_s << empty;
        QTest::newRow("no profile") << u"<package version=\"460\"/>"_s << empty;
        QTest::newRow("truncated") << whole.left(whole.size() - 30)
                                   << u"Документ поврежден. Действие отменено."_s;
    }
    void emptyOrDamagedDocumentChangesNothing()
    {
        QFETCH(QString, body);
        QFETCH(QString, message);
        Profile p;
        p.putDay(QDate(2026, 11, 1),
                 dayLines(u"старый"_s, {foodLine(u"07:00"_s, u"Каша"_s, u"200"_s, u"180"_s)}));
        p.open();
        const QString path = p.writeDoc(body);
        // The whole temporary folder is captured, so any file written by the failed merge, a
        // backup or temporary one included, breaks the comparison.
        const auto before = p.tree();
        const OpResult r = p.sync.mergeDocument(path);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, message);
        QCOMPARE(p.tree(), before);
    }

    // Names that would climb out of the folder with / or \, and dates that are not real days, are
    // refused one by one, while the well-formed template and day are still merged.
    void hostileNamesAreRefusedAndTheRestIsMerged()
    {
        Profile p;
        p.open();
        const QString doc = document(
            u"<products><product id=\"1\" n=\"../../../evil\" p=\"1\" f=\"1\" c=\"1\" ca=\"1\" gi=\"\" "
            u"mix=\"true\"/>"
            "</products><mixs><mix_item mid=\"1\" n=\"Мука\" w=\"1\"/></mixs>"
            "<portions><portprod n=\"..\\..\\evil\"><portion n=\"a\" w=\"1\"/></portprod>"
            "<portprod n=\"../../evil2\"><portion n=\"a\" w=\"1\"/></portprod></portions>"
            "<templates><template n=\"../../../evil3\"><row t=\"08:00\" n=\"x\" w=\"1\"/></template>"
            "<template n=\"Ужин\"><row t=\"19:00\" n=\"Рыба\" w=\"200\"/></template></templates>"
            "<days><day date=\"../../../evil4\"><eating_item n=\"x\" w=\"1\"/></day>"
            "<day date=\"31.02.2026\"><eating_item n=\"x\" w=\"1\"/></day>"
            "<day date=\"02.11.2026\" c0=\"хороший\"><eating_item t=\"10:00\" n=\"Рыба\" w=\"200\"/></day>"
            "</days>"_s);
        const QString path = p.writeDoc(doc);
        const auto before = p.tree();
        p.sync.mergeDocument(path);
        // Nothing outside the data folder may change, and no file anywhere may carry the refused
        // names.
        const QStringList outside = changedOutside(before, p.tree(), u"data folder/"_s);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u", "_s)));
        for (const auto& file : p.tree().keys())
            QVERIFY2(!file.contains(u"evil"_s), qPrintable(file));
        // refusedSections lists each refused name once, in document order, from the products
        // through to the two day dates; the mix of the refused product adds no entry of its own.
        QCOMPARE(p.sync.refusedSections(),
                 (QStringList{u"../../../evil"_s, u"..\\..\\evil"_s, u"../../evil2"_s, u"../../../evil3"_s,
                              u"../../../evil4"_s, u"31.02.2026"_s}));
        QVERIFY(QFile::exists(p.profileFile(u"template/Ужин.csv"_s)));
        QCOMPARE(TryToLoadFile(p.profileFile(u"02.11.2026.txt"_s)).value(0), u"хороший"_s);
    }

    // Exports one profile with user products, a recipe, portions, measures, a template and three
    // days, merges the document into a second folder, and expects the same days and files there.
    void exportMergedIntoAnotherFolderGivesTheSameDays()
    {
        Profile a;
        a.put(u"userbase.csv"_s,
              {u"Сырник;10;8,5;20;190;;0;;;;;;"_s, u"Пирог;5;6;40;240;60;1;;бабушкин;;;;"_s});
        a.put(u"userburn.csv"_s, {u"Йога;3,5"_s});
        a.put(u"recipes/Пирог.txt"_s,
              {u"Сырник;100;10;8,5;20;190;;;0;0;;"_s, u"1%%"_s, u"бабушкин"_s, u"2%%"_s});
        a.put(u"porcii/Сырник.csv"_s, {u"Штука;60"_s, u"Две;120"_s});
        a.put(u"meri.csv"_s, {u"Ложка;15"_s, u"Стакан;200"_s});
        a.put(kProfile + u"/template/Завтрак.csv"_s,
              {u"08:00;Сырник;150;16,5;14,3;31,5;300;;2,6;0;;;0;;;;"_s});
        const QList<QDate> dates{QDate(2026, 11, 1), QDate(2026, 11, 2), kToday};
        for (const QDate& d : dates)
            a.putDay(d, dayLines(u"комментарий "_s + formatDate(d),
                                 {foodLine(u"08:00"_s, u"Сырник"_s, u"150"_s, u"285"_s, u";1;;;;;1;"_s),
                                  foodLine(u"13:00"_s, u"Суп"_s, u"300"_s, u"150"_s)},
                                 {u"Йога;30;105;вечер"_s}, {}, {u"09:00;250"_s, u"12:00;300"_s}));
        a.open();
        const QString path = a.folder() + u"data/sync.xml"_s;
        QVERIFY(a.sync.writeDocument(path, 0).ok);

        Profile b;
        b.put(u"userburn.csv"_s, {u"Йога;3,5"_s});
        b.open();
        // The document is copied into the second folder's data subfolder, where mergeDocument
        // reads it.
        QFile::copy(path, b.folder() + u"data/sync.xml"_s);
        const OpResult r = b.sync.mergeDocument(b.folder() + u"data/sync.xml"_s);
        QVERIFY2(r.ok, qPrintable(r.message));
        for (const QDate& d : dates) {
            const QString name = formatDate(d) + u".txt"_s;
            QCOMPARE(asTheDiaryReadsIt(b.profileFile(name)), asTheDiaryReadsIt(a.profileFile(name)));
        }
        const QStringList users = TryToLoadFile(b.folder() + u"userbase.csv"_s);
        QCOMPARE(users.size(), 2);
        QVERIFY2(users.value(0).startsWith(u"Сырник;10;8,5;20;190;"_s), qPrintable(users.value(0)));
        QVERIFY2(users.value(1).startsWith(u"Пирог;5;6;40;240;60;1;;бабушкин;"_s),
                 qPrintable(users.value(1)));
        QCOMPARE(readRecipe(b.folder() + u"recipes/Пирог.txt"_s).ingredients,
                 readRecipe(a.folder() + u"recipes/Пирог.txt"_s).ingredients);
        QCOMPARE(readRecipe(b.folder() + u"recipes/Пирог.txt"_s).note, u"бабушкин"_s);
        // Portions, measures and the template must come back byte for byte.
        for (const QString& file :
             QStringList{u"porcii/Сырник.csv"_s, u"meri.csv"_s, kProfile + u"/template/Завтрак.csv"_s})
            QVERIFY2(b.bytesOf(file) == a.bytesOf(file), qPrintable(file));
    }
};

// The transfer file's round trip, and the names it refuses.
class TestTransferFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Writes a transfer file from one profile, reads it into a second folder whose profile
    // differs, and checks that every file of the profile comes back byte for byte.
    void everyFileComesBackUnchanged()
    {
        Profile a;
        // The day's comment looks like a FILE marker; it must be escaped on writing, or the reader
        // would start a section x.txt, which the check near the end rules out.
        a.putDay(QDate(2026, 11, 1),
                 dayLines(u"[FILE=x.txt]"_s, {foodLine(u"08:00"_s, u"Каша"_s, u"200"_s, u"180"_s)}));
        a.put(kProfile + u"/med/01.11.2026.txt"_s, {u"08:00;Давление;120/80;"_s});
        a.put(kProfile + u"/training2/01.11.2026.txt"_s,
              {u"Спина;10:00;11:00;8;;"_s, u"1;Тяга;60x10;;;;;;;;"_s});
        a.put(kProfile + u"/training2/Спина.csv"_s, {u"1;Тяга;60x10;;;;;;;;"_s});
        a.put(kProfile + u"/zamer.ini"_s, {u"01.11.2026;70;;;;;;;;;;;;;;;"_s});
        a.put(kProfile + u"/template/Завтрак.csv"_s, {u"08:00;Каша;200;6;2;30;180;;2,5;0;;;0;;;;"_s});
        a.put(u"userbase.csv"_s, {u"Сырник;10;8,5;20;190;;0;;;;;;"_s});
        // This line starts like a DATA marker too, so the last marker found below is userex2.csv
        // only when the line was escaped.
        a.put(u"userex2.csv"_s, {u"[DATA=userbase.csv];Спина"_s});
        a.open();
        // Saves on close first, so the files on disk hold the profile's current state before they
        // are packed.
        QVERIFY(a.ws.saveProfile(SaveReason::Close));
        const QString path = a.folder() + u"data/перенос.txt"_s;
        QVERIFY(a.sync.writeTransferFile(path).ok);
        const QStringList lines = TryToLoadFile(path);
        QCOMPARE(lines.value(0), u"[DATE=12.12.2026. Профиль: Оля]"_s);
        // Marker lines start with '[', capital letters or digits and '='; the training day section
        // must follow settings.ini, and the shared userex2.csv must come last.
        const QStringList markers = lines.filter(QRegularExpression(u"^\\[[A-Z0-9]+="_s));
        QVERIFY2(markers.indexOf(u"[TRN2TXT=01.11.2026.txt]"_s) > markers.indexOf(u"[FILE=settings.ini]"_s),
                 qPrintable(markers.join(u" "_s)));
        QCOMPARE(markers.last(), u"[DATA=userex2.csv]"_s);

        Profile b;
        b.put(kProfile + u"/zamer.ini"_s, {u"05.11.2026;90;;;;;;;;;;;;;;;"_s});
        b.open();
        // The open profile's name is changed in memory only; settings.ini is among the compared
        // files, so the imported file must win over this change when the profile is saved on
        // leaving.
        b.ws.profile().setPersonName(u"Другая"_s);
        QFile::copy(path, b.folder() + u"перенос.txt"_s);
        QSignalSpy replaced(&b.sync, &Synchronisation::profileDataReplaced);
        const OpResult r = b.sync.readTransferFile(b.folder() + u"перенос.txt"_s, true);
        QVERIFY2(r.ok, qPrintable(r.message));
        // The confirmation quotes the header's date and profile, and it is the only one asked.
        QCOMPARE(b.prompts.texts(u"confirm"_s),
                 QStringList{u"[ Дата: 12.12.2026. Профиль: Оля ]  Синхронизировать?"_s});
        // The header names the open profile, so the import is reported as landing in it.
        QVERIFY(b.sync.transferWasOpenProfile());
        QCOMPARE(replaced.count(), 1);
        // Leaving the profile saves it: what was imported stays.
        QVERIFY(b.ws.switchProfile());
        const auto theirs = filesUnder(a.folder() + kProfile + u"/"_s);
        const auto ours = filesUnder(b.folder() + kProfile + u"/"_s);
        for (auto it = theirs.begin(); it != theirs.end(); ++it)
            QVERIFY2(ours.value(it.key()) == it.value(),
                     qPrintable(it.key() + u": "_s + lineDifferences(it.value(), ours.value(it.key()))));
        // The shared files outside the profile folder, userex2.csv and userbase.csv, are restored
        // as well.
        QCOMPARE(b.bytesOf(u"userex2.csv"_s), a.bytesOf(u"userex2.csv"_s));
        QCOMPARE(b.bytesOf(u"userbase.csv"_s), a.bytesOf(u"userbase.csv"_s));
        QVERIFY(!QFile::exists(b.profileFile(u"x.txt"_s)));
        // Reading into the open profile keeps a backup under the transliterated name.
        QVERIFY(QFile::exists(b.folder() + u"data/olya.bak"_s));
    }

    // A declined confirmation fails with an empty message; a file with no header, an unreadable
    // one and a header whose profile name leaves the folder fail with the messages given, and none
    // of them writes anything.
    void cancelledOrUnreadableWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("message");
        const QByteArray good = "[DATE=01.12.2026. Профиль: Оля]\r\n[FILE=01.11.2026.txt]\r\nновый\r\n";
        QTest::newRow("cancelled") << good << false << QString();
        QTest::newRow("no header") << QByteArray("[FILE=01.11.2026.txt]\r\nновый\r\n") << true
                                   << u"Что-то пошло не так!"_s;
        QTest::newRow("binary") << QByteArray("[DATE=01.12.2026. Профиль: Оля]\r\n\0\0\0", 40) << true
                                << u"Что-то пошло не так!"_s;
        QTest::newRow("profile name leaves the folder")
            << QByteArray("[DATE=01.12.2026. Профиль: ../Оля]\r\n[FILE=01.11.2026.txt]\r\nновый\r\n") << true
            << u"Недопустимое имя профиля в файле: ../Оля"_s;
    }
    void cancelledOrUnreadableWritesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, answer);
        QFETCH(QString, message);
        Profile p;
        p.putDay(QDate(2026, 11, 1), dayLines(u"старый"_s, {}));
        p.open();
        QFile f(p.folder() + u"in.txt"_s);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // The scripted answer is what the confirmation receives; the refused cases must fail with
        // no change whatever the answer.
        p.prompts.answers = {answer};
        const auto before = p.tree();
        const OpResult r = p.sync.readTransferFile(f.fileName(), true);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, message);
        QCOMPARE(p.tree(), before);
        // A file that does not exist gets the same general message.
        QCOMPARE(p.sync.readTransferFile(p.folder() + u"нет.txt"_s, true).message, u"Что-то пошло не так!"_s);
    }

    // Sections whose names climb out with .. or \, name a drive, put a subfolder in a TRN2TXT
    // name, carry a control character or are not accepted DATA names are refused, while the
    // well-formed day and training sections are written.
    void hostileSectionsAreRefusedByName()
    {
        Profile p;
        p.open();
        const QStringList lines{u"[DATE=01.12.2026. Профиль: Маша]"_s,
                                u"[FILE=../../evil.txt]"_s,
                                u"x"_s,
                                u"[FILE=..\\evil.txt]"_s,
                                u"x"_s,
                                u"[FILE=C:evil.txt]"_s,
                                u"x"_s,
                                u"[TRN2TXT=a/evil.txt]"_s,
                                u"x"_s,
                                u"[TEMPCSV=evil\u0007.csv]"_s,
                                u"x"_s,
                                u"[DATA=evil.csv]"_s,
                                u"x"_s,
                                u"[TRN2CSV=..]"_s,
                                u"x"_s,
                                u"[FILE=01.11.2026.txt]"_s,
                                u"новый"_s,
                                u"[TRN2CSV=Спина.csv]"_s,
                                u"1;Тяга"_s};
        QVERIFY(writeTextFile(p.folder() + u"in.txt"_s, lines));
        const auto before = p.tree();
        const OpResult r = p.sync.readTransferFile(p.folder() + u"in.txt"_s, false);
        QVERIFY2(r.ok, qPrintable(r.message));
        const QStringList outside = changedOutside(before, p.tree(), u"data folder/"_s);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u", "_s)));
        for (const auto& file : p.tree().keys())
            QVERIFY2(!file.contains(u"evil"_s), qPrintable(file));
        // The seven refused names come back in file order.
        QCOMPARE(p.sync.refusedSections(),
                 (QStringList{u"../../evil.txt"_s, u"..\\evil.txt"_s, u"C:evil.txt"_s, u"a/evil.txt"_s,
                              u"evil\u0007.csv"_s, u"evil.csv"_s, u".."_s}));
        // The header names another profile: its folder receives the files.
        QCOMPARE(p.sync.transferProfile(), u"Маша"_s);
        QVERIFY(!p.sync.transferWasOpenProfile());
        QCOMPARE(TryToLoadFile(p.folder() + u"Маша/01.11.2026.txt"_s), QStringList{u"новый"_s});
        // TRN2CSV sections land in the named profile's training2 folder.
        QCOMPARE(TryToLoadFile(p.folder() + u"Маша/training2/Спина.csv"_s), QStringList{u"1;Тяга"_s});
    }
};

// Registers the three test classes with the test executable; the .moc include is needed for the
// Q_OBJECT classes declared in this file.
KK_TEST(TestSyncChecks)
KK_TEST(TestSyncDocument)
KK_TEST(TestTransferFile)

#include "tst_sync.moc"
