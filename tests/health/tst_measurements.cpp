/*
 * Checks Measurements, the table of dated body measurements that a profile keeps in zamer.ini,
 * along with the free functions around it: parsing typed values, reading and writing semicolon
 * separated lines, saving, deleting, sorting, in-place edits, curves and captions. The Profile
 * fixture points a SessionFixture session at profile folder p, optionally writes the file, sets
 * whether new rows go on top, and then loads, so each test starts from a known file. fileBytes and
 * line produce the exact bytes Measurements is expected to write. Confirmation answers are queued
 * in the fixture's prompts before the asking call, and the recorded texts are compared afterwards.
 */
#include "health/measurements.h"

#include "core/session.h"
#include "core/text.h"
#include "support/sessionfixture.h"
#include "support/testregistry.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace kk;
using kk::test::SessionFixture;

namespace {

// The two str overloads let L mix narrow UTF-8 literals and QStrings in one call, turning each
// item into a QString entry.
QString str(const char* s)
{
    return QString::fromUtf8(s);
}
QString str(const QString& s)
{
    return s;
}
template <typename... T> QStringList L(const T&... items)
{
    return QStringList{str(items)...};
}

// UTF-8 byte order mark; every file written here is expected to start with it.
const QByteArray kBom("\xEF\xBB\xBF");

// Expected file bytes: the mark, then each line in UTF-8 ended by CR LF, the last line included.
QByteArray fileBytes(const QStringList& lines)
{
    QByteArray out = kBom;
    for (const QString& line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

// A date and values 1..n, the rest empty: one line of the file.
QString line(const char* date, std::initializer_list<const char*> values = {})
{
    QStringList fields{QString::fromUtf8(date)};
    for (const char* v : values)
        fields.append(QString::fromUtf8(v));
    // Pads the row to kMeasureFields fields, so a line with only a date still carries all its
    // empty separators.
    while (fields.size() < kMeasureFields)
        fields.append(QString());
    return fields.join(QLatin1Char(';'));
}

struct Profile : SessionFixture {
    // m is built from session before the constructor body runs; load is called only after the
    // profile folder, the file and the placement setting are in place.
    Measurements m{session};
    explicit Profile(const QStringList& fileLines = {}, bool top = true)
    {
        session.profile = QStringLiteral("p");
        QDir().mkpath(session.profileFolder());
        if (!fileLines.isEmpty())
            dir.put(QStringLiteral("p/zamer.ini"), fileBytes(fileLines));
        session.settings.addAtTop = top;
        m.load();
    }
    QByteArray file() const { return dir.bytes(QStringLiteral("p/zamer.ini")); }
    // Column 0 of each loaded row is its date.
    QStringList dates() const
    {
        QStringList out;
        for (const QStringList& row : m.rows())
            out.append(row.at(0));
        return out;
    }
};

// Pads the given values with empty strings up to kMeasureValues, the number of values
// saveMeasurement takes.
QStringList sixteen(std::initializer_list<const char*> first)
{
    QStringList out;
    for (const char* v : first)
        out.append(QString::fromUtf8(v));
    while (out.size() < kMeasureValues)
        out.append(QString());
    return out;
}

QStringList sixteen(QStringList typed)
{
    while (typed.size() < kMeasureValues)
        typed.append(QString());
    return typed;
}

} // namespace

class TestMeasurements : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "" << true << "";
        // A typed zero, with or without decimals, is stored as an empty cell.
        QTest::newRow("zero is saved empty") << "0" << true << "";
        QTest::newRow("zero with a decimal") << "0,0" << true << "";
        QTest::newRow("one decimal") << "80,5" << true << "80,5";
        QTest::newRow("trailing comma") << "72," << true << "72";
        QTest::newRow("blanks around") << " 64 " << true << "64";
        // Accepted values are non-negative, at most 999,9, with at most one digit after a comma.
        // Anything else is refused, including a point as decimal mark or a field separator.
        QTest::newRow("largest") << "999,9" << true << "999,9";
        QTest::newRow("above the largest") << "1000" << false << "";
        QTest::newRow("twenty digits") << "99999999999999999999" << false << "";
        QTest::newRow("negative") << "-1" << false << "";
        QTest::newRow("two decimals") << "1,25" << false << "";
        QTest::newRow("decimal point") << "1.5" << false << "";
        QTest::newRow("letters") << "abc" << false << "";
        QTest::newRow("separator") << "5;6" << false << "";
    }
    void typedValues()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, stored);
        const std::optional<QString> v = measureValue(typed);
        QCOMPARE(v.has_value(), accepted);
        if (accepted)
            QCOMPARE(*v, stored);
    }

    void readAndWriteLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<int>("leftOut");
        // Values sit in columns 1, 3 and 16 with empty fields between them, and must come back
        // unchanged.
        const QString full =
            line("01.02.2026", {"80,5", "", "90", "", "", "", "", "", "", "", "", "", "", "", "", "7"});
        QTest::newRow("empty values stay between separators") << L(full) << L(full) << 0;
        QTest::newRow("short line gets its empty fields")
            << L("01.02.2026;80") << L(line("01.02.2026", {"80"})) << 0;
        QTest::newRow("text that is not a number is kept")
            << L(line("01.02.2026", {"abc"})) << L(line("01.02.2026", {"abc"})) << 0;
        // Blank lines are dropped without being counted. A line whose date is empty or blank, or
        // that has more than kMeasureFields fields, is dropped and counted in leftOut.
        QTest::newRow("blank lines are nothing")
            << L("", "  ", line("01.02.2026")) << L(line("01.02.2026")) << 0;
        QTest::newRow("empty date with values is left out")
            << L(";80;90", line("02.02.2026")) << L(line("02.02.2026")) << 1;
        QTest::newRow("single blank date is left out") << L(" ;80") << L() << 1;
        QTest::newRow("blanks for a date are left out") << L("   ;80") << L() << 1;
        QTest::newRow("more fields than a row holds is left out")
            << L(line("01.02.2026") + QStringLiteral(";extra"), line("03.02.2026")) << L(line("03.02.2026"))
            << 1;
        // Reading keeps the file's row order; nothing is sorted here.
        QTest::newRow("table order kept")
            << L(line("05.02.2026"), line("01.02.2026")) << L(line("05.02.2026"), line("01.02.2026")) << 0;
    }
    void readAndWriteLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, written);
        QFETCH(int, leftOut);
        const MeasureRead read = readMeasureLines(lines);
        QCOMPARE(read.leftOut, leftOut);
        // Every row read holds exactly kMeasureFields cells, whatever the length of its line.
        for (const QStringList& row : read.rows)
            QCOMPARE(row.size(), kMeasureFields);
        QCOMPARE(measureLines(read.rows), written);
    }

    void blankDateRowsAreNotWritten()
    {
        QList<QStringList> rows{QStringList(kMeasureFields), QStringList(kMeasureFields)};
        rows[0][0] = QStringLiteral("01.02.2026");
        rows[1][0] = QStringLiteral(" ");
        rows[1][1] = QStringLiteral("80");
        // measureLines skips the second row, whose date is a single blank, even though its value
        // cell is filled.
        QCOMPARE(measureLines(rows), L(line("01.02.2026")));
    }

    void fileRoundTripWithBom()
    {
        const QStringList lines{line("03.02.2026", {"80", "", "95,5"}),
                                line("01.02.2026", {"", "", "", "40"})};
        Profile p(lines);
        QCOMPARE(p.m.rowCount(), 2);
        // Column 0 is the date, so column 3 holds the third value of the first line.
        QCOMPARE(p.m.cell(0, 3), QStringLiteral("95,5"));
        QVERIFY(p.m.editCell(1, 1, QStringLiteral("81")).ok);
        QVERIFY(p.m.isEdited());
        QCOMPARE(p.file(), fileBytes(lines)); // nothing written before the edit is saved
        // A false result from saveIfEdited goes with a successful write: the edited flag clears
        // and the file now holds the new value.
        QVERIFY(!p.m.saveIfEdited());
        QVERIFY(!p.m.isEdited());
        QCOMPARE(p.file(), fileBytes({lines.at(0), line("01.02.2026", {"81", "", "", "40"})}));
        QVERIFY(p.file().startsWith(kBom));

        // A file without the mark, written by an older program, reads the same.
        SessionFixture plain;
        plain.session.profile = QStringLiteral("p");
        // This copy has no mark and plain LF line ends, and must still load to the same rows.
        plain.dir.put(QStringLiteral("p/zamer.ini"), lines.join(QStringLiteral("\n")).toUtf8());
        Measurements again(plain.session);
        again.load();
        QCOMPARE(again.rows().at(0), p.m.rows().at(0));
        QCOMPARE(again.cell(1, 4), QStringLiteral("40"));
    }

    void saveMeasurement_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("top");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("after"); // the file's lines
        QTest::addColumn<QStringList>("questions");
        const QString a = line("01.02.2026", {"80"});
        const QString b = line("02.02.2026", {"81"});
        const QStringList none{};
        // New dates go above or below the existing rows, as addAtTop says, and zero values are
        // saved empty.
        QTest::newRow("new date at the top")
            << L(a) << true << "02.02.2026" << L("81") << QList<bool>{} << L(b, a) << none;
        QTest::newRow("new date at the bottom")
            << L(a) << false << "02.02.2026" << L("81") << QList<bool>{} << L(a, b) << none;
        QTest::newRow("first measurement")
            << L() << true << "01.02.2026" << L("80") << QList<bool>{} << L(a) << none;
        QTest::newRow("zero saved empty")
            << L() << true << "01.02.2026" << L("80", "0", "0,0", "5") << QList<bool>{}
            << L(line("01.02.2026", {"80", "", "", "5"})) << none;
        // An existing date brings up this confirmation. OK replaces that date's last row in place;
        // Cancel leaves everything as it was.
        const QStringList replace{QStringLiteral("Замер за 01.02.2026 уже добавлен, заменить?")};
        QTest::newRow("same date replaced on OK")
            << L(b, a) << true << "01.02.2026" << L("79", "60") << QList<bool>{true}
            << L(b, line("01.02.2026", {"79", "60"})) << replace;
        QTest::newRow("same date kept on Cancel")
            << L(b, a) << true << "01.02.2026" << L("79") << QList<bool>{false} << L(b, a) << replace;
        QTest::newRow("the last row of a date is replaced")
            << L(a, b, a) << true << "01.02.2026" << L("70") << QList<bool>{true}
            << L(a, b, line("01.02.2026", {"70"})) << replace;
        // A value outside the accepted range makes the whole save fail before anything is asked or
        // written.
        QTest::newRow("value out of range changes nothing")
            << L(a) << true << "02.02.2026" << L("81", "1000") << QList<bool>{} << L(a) << none;
        QTest::newRow("twenty digits change nothing")
            << L(a) << true << "02.02.2026" << L("99999999999999999999") << QList<bool>{} << L(a) << none;
    }
    void saveMeasurement()
    {
        QFETCH(QStringList, before);
        QFETCH(bool, top);
        QFETCH(QString, date);
        QFETCH(QStringList, typed);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, after);
        QFETCH(QStringList, questions);
        Profile p(before, top);
        p.prompts.answers = answers;
        QSignalSpy changed(&p.m, &Measurements::changed);
        // A save counts as a change exactly when the expected lines differ from the starting ones;
        // the result, the file and the changed signal must all agree with that.
        const bool changes = after != before;
        const OpResult r = p.m.saveMeasurement(*parseDate(date), sixteen(typed));
        QCOMPARE(r.ok, changes);
        QCOMPARE(p.prompts.texts(QStringLiteral("confirm")), questions);
        // When the table starts empty and stays empty, no file is written at all, so its bytes are
        // empty.
        QCOMPARE(p.file(), after.isEmpty() && before.isEmpty() ? QByteArray() : fileBytes(after));
        QCOMPARE(measureLines(p.m.rows()), after);
        QCOMPARE(changed.count(), changes ? 1 : 0);
    }

    void deleteAsks_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("OK removes the row") << true << L(line("01.02.2026"));
        QTest::newRow("Cancel keeps it") << false << L(line("02.02.2026"), line("01.02.2026"));
    }
    void deleteAsks()
    {
        QFETCH(bool, ok);
        QFETCH(QStringList, after);
        Profile p({line("02.02.2026"), line("01.02.2026")});
        p.prompts.answers = {ok};
        QCOMPARE(p.m.deleteRow(0).ok, ok);
        // The confirmation quotes the date of the row.
        QCOMPARE(p.prompts.texts(QStringLiteral("confirm")),
                 L(QStringLiteral("Удалить замер от \"02.02.2026\"?")));
        QCOMPARE(p.file(), fileBytes(after));
        QVERIFY(!p.m.deleteRow(5).ok); // no such row: nothing asked
        QCOMPARE(p.prompts.texts(QStringLiteral("confirm")).size(), 1);
    }

    void sortAlternates()
    {
        // The dates are out of order; one is padded with blanks and one is not a date, which shows
        // both the trimming and where non-dates go.
        Profile p({line("10.01.2026"), line(" 05.03.2025 ", {" 80 "}), line("abc"), line("01.02.2026")});
        QVERIFY(p.m.sortByDate().ok);
        // Dates compare as dates, not as text; what is not a date comes first; cells trimmed.
        QCOMPARE(p.dates(), (L("abc", "05.03.2025", "10.01.2026", "01.02.2026")));
        QCOMPARE(p.m.cell(1, 1), QStringLiteral("80"));
        QCOMPARE(p.file(), fileBytes(measureLines(p.m.rows())));
        // A second sort reverses the order: newest first, non-dates last, and the file is
        // rewritten again.
        QVERIFY(p.m.sortByDate().ok);
        QCOMPARE(p.dates(), (L("01.02.2026", "10.01.2026", "05.03.2025", "abc")));
        QCOMPARE(p.file(), fileBytes(measureLines(p.m.rows())));
    }

    void inPlaceEdits_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("cell");
        QTest::newRow("value") << 1 << "81,5" << true << "81,5";
        QTest::newRow("zero value empties") << 2 << "0" << true << "";
        QTest::newRow("value too big") << 1 << "12345" << false << "80";
        // A date typed without leading zeros is stored as dd.MM.yyyy; a date that does not exist,
        // such as 31.02, is refused.
        QTest::newRow("date") << 0 << "3.2.2026" << true << "03.02.2026";
        QTest::newRow("empty date would lose the row") << 0 << "" << false << "01.02.2026";
        QTest::newRow("not a date") << 0 << "31.02.2026" << false << "01.02.2026";
    }
    void inPlaceEdits()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, cell);
        Profile p({line("01.02.2026", {"80", "5"})});
        QCOMPARE(p.m.editCell(0, col, typed).ok, accepted);
        QCOMPARE(p.m.cell(0, col), cell);
        // Only an accepted edit marks the table as edited; a refused one leaves the cell as it
        // was.
        QCOMPARE(p.m.isEdited(), accepted);
        QVERIFY(!p.m.saveIfEdited());
        // Skipping the three mark bytes and parsing the saved file must give back the in-memory
        // rows, so a refused edit leaves the file as loaded.
        QCOMPARE(p.m.rows(), readMeasureLines(L(QString::fromUtf8(p.file().mid(3)).trimmed())).rows);
    }

    void badLinesAreKeptAside()
    {
        const QStringList lines = L(line("01.02.2026"), ";80;90");
        Profile p(lines);
        QCOMPARE(p.m.rowCount(), 1);
        // The whole file waits beside the profile's before a save drops the line.
        const QStringList copies = QDir(p.session.profileFolder())
                                       .entryList({QStringLiteral("zamer.ini.unreadable-*")}, QDir::Files);
        // The copy's name is zamer.ini.unreadable- plus a suffix, and it holds the file's bytes
        // unchanged; the load must also have shown the user a prompt.
        QCOMPARE(copies.size(), 1);
        QCOMPARE(p.dir.bytes(QStringLiteral("p/") + copies.first()), fileBytes(lines));
        QVERIFY(!p.prompts.calls.isEmpty());
        // The next save writes only the good row and the new date, on top because Profile sets
        // addAtTop to true by default.
        QVERIFY(p.m.saveMeasurement(QDate(2026, 2, 2), sixteen({})).ok);
        QCOMPARE(p.file(), fileBytes({line("02.02.2026"), line("01.02.2026")}));
    }

    void writeFailureIsReported()
    {
        Profile p;
        p.session.profile = QStringLiteral("blocked");
        // A plain file takes the place of the profile folder, so neither the folder nor zamer.ini
        // inside it can be created.
        p.dir.put(QStringLiteral("blocked"), "a file where the profile folder should be");
        const OpResult r = p.m.saveMeasurement(QDate(2026, 2, 1), sixteen({"80"}));
        QVERIFY(!r.ok);
        QVERIFY(r.message.contains(QStringLiteral("zamer.ini")));
        QVERIFY(p.m.isEdited()); // the profile's next save tries again
    }

    void curvesStartWithTheNewest_data()
    {
        QTest::addColumn<bool>("top");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("added at the top")
            << true << L(line("03.02.2026", {"82"}), line("02.02.2026", {"abc"}), line("01.02.2026", {"80"}));
        QTest::newRow("added at the bottom")
            << false
            << L(line("01.02.2026", {"80"}), line("02.02.2026", {"99999999999999999999"}),
                 line("03.02.2026", {"82"}));
    }
    void curvesStartWithTheNewest()
    {
        QFETCH(bool, top);
        QFETCH(QStringList, lines);
        Profile p(lines, top);
        const QList<MeasureCurve> curves = p.m.curves();
        // There is one curve per value column, and curve 0 carries the first default caption.
        QCOMPARE(curves.size(), kMeasureValues);
        QCOMPARE(curves.at(0).caption, QStringLiteral("Талия"));
        // What is not a number, or beyond any measure, draws no point.
        QCOMPARE(curves.at(0).values, (QList<double>{82, 80}));
        // In either file order the points run newest date first; no line has a second value, so
        // curve 1 is empty.
        QCOMPARE(curves.at(0).dates, (L("03.02.2026", "01.02.2026")));
        QVERIFY(curves.at(1).values.isEmpty());
    }

    void captions()
    {
        Profile p;
        QCOMPARE(p.m.captions(), defaultMeasureCaptions());
        QCOMPARE(p.m.captions().at(13), QString());
        // A semicolon in a caption becomes a comma, because the settings keep all captions on one
        // semicolon separated line, the one at index 31.
        p.m.setCaption(13, QStringLiteral("Бедра;x"));
        QCOMPARE(p.session.settings.measureSelectors.at(13), QStringLiteral("Бедра,x"));
        // An empty caption is allowed and replaces the default.
        p.m.setCaption(0, QString());
        QCOMPARE(p.m.captions().at(0), QString());
        QCOMPARE(p.session.settings.toLines().at(31).split(QLatin1Char(';')).at(13),
                 QStringLiteral("Бедра,x"));

        // Captions of the profile's settings are kept, whatever they are.
        SessionFixture other;
        other.session.profile = QStringLiteral("q");
        // With selectors already in the settings, load keeps them instead of the defaults,
        // including the empty first one.
        other.session.settings.measureSelectors = QStringList(16);
        other.session.settings.measureSelectors[2] = QStringLiteral("Пульс");
        Measurements m(other.session);
        m.load();
        QCOMPARE(m.captions().at(0), QString());
        QCOMPARE(m.captions().at(2), QStringLiteral("Пульс"));
    }
};

KK_TEST(TestMeasurements)

#include "tst_measurements.moc"
