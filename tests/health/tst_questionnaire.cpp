// The client questionnaire "anketa.ini": the memo's "~" line, old thirteen-line files and
// the bounds of its numbers.
#include "health/questionnaire.h"

#include "core/files.h"
#include "core/session.h"
#include "support/sessionfixture.h"
#include "support/testregistry.h"

#include <QDir>
#include <QTest>

using namespace kk;
using kk::test::SessionFixture;
using namespace Qt::Literals::StringLiterals;

namespace {

// `q` is built on `session` before the constructor body names the profile. So the body first sets
// the profile, creates its folder and optionally writes "anketa.ini", and only then calls `load`.
struct CardProfile : SessionFixture {
    Questionnaire q{session};
    explicit CardProfile(const QStringList& lines = {})
    {
        session.profile = u"p"_s;
        QDir().mkpath(session.profileFolder());
        if (!lines.isEmpty())
            dir.put(u"p/anketa.ini"_s, encodeLines(lines));
        q.load();
    }
    // Reads the saved "anketa.ini" back as lines, so tests can inspect exactly what `save` wrote.
    QStringList file() const { return TryToLoadFile(dir.path(u"p/anketa.ini"_s)); }
};

QStringList cardFile(const QString& memo, const std::optional<QString>& header)
{
    // Thirteen field lines, indexes 0 to 12. The tests read them as: 7 start weight "82,5", 8
    // weight "75", 9 age "34", 10 and 11 the two dates, 12 the memo. The optional header becomes a
    // fourteenth line.
    QStringList lines{u"Иванова Анна"_s, u"Москва"_s,     u"123"_s,  u"a@b.ru"_s, QString(),
                      u"бег"_s,          u"456"_s,        u"82,5"_s, u"75"_s,     u"34"_s,
                      u"01.02.2026"_s,   u"12.12.2026"_s, memo};
    if (header)
        lines.append(*header);
    return lines;
}

} // namespace

class TestQuestionnaire : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void memoRoundTrip()
    {
        CardProfile f;
        ClientCard card;
        // The empty middle entry shows how memo gaps behave. The save writes every entry with a
        // leading "~", giving "~A~~B", and the load drops the empty one.
        card.memo = {u"A"_s, QString(), u"B"_s};
        card.printHeader = u"Рацион"_s;
        QVERIFY(f.q.save(card).ok);
        QCOMPARE(f.file().value(12), u"~A~~B"_s);
        // With a print header set, the file holds the full `kCardLines`, and it starts with the
        // UTF-8 byte order mark EF BB BF.
        QCOMPARE(f.file().size(), kCardLines);
        QCOMPARE(f.dir.bytes(u"p/anketa.ini"_s).left(3), QByteArray("\xEF\xBB\xBF"));
        f.q.load();
        QCOMPARE(f.q.card().memo, (QStringList{u"A"_s, u"B"_s}));
        QCOMPARE(f.q.printHeader(), u"Рацион"_s);
    }

    void readingFiles_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("memo");
        QTest::addColumn<QString>("header");
        QTest::newRow("fourteen lines")
            << cardFile(u"~a~b"_s, u"Шапка"_s) << QStringList{u"a"_s, u"b"_s} << u"Шапка"_s;
        // A file of only thirteen lines, as older files are, still loads, and its header reads as
        // empty.
        QTest::newRow("thirteen lines, no header")
            << cardFile(u"~a"_s, std::nullopt) << QStringList{u"a"_s} << QString();
        // An empty memo line reads as no memo entries, not as one empty entry.
        QTest::newRow("empty memo") << cardFile(QString(), QString()) << QStringList() << QString();
    }
    void readingFiles()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, memo);
        QFETCH(QString, header);
        CardProfile f(lines);
        QCOMPARE(f.q.card().field(CardLine::Name), u"Иванова Анна"_s);
        QCOMPARE(f.q.card().field(CardLine::StartWeight), u"82,5"_s);
        QCOMPARE(f.q.card().field(CardLine::Date2), u"12.12.2026"_s);
        QCOMPARE(f.q.card().memo, memo);
        QCOMPARE(f.q.printHeader(), header);
        // Well-formed files raise no prompt.
        QVERIFY(f.prompts.calls.isEmpty());
    }

    void numbersOutOfBoundsAreNotRead()
    {
        QStringList lines = cardFile(QString(), QString());
        // Index 7 (start weight) gets 9999, too big, and index 9 (age) gets -3, below zero. Both
        // are dropped to empty on load, while index 8, the weight, loads untouched.
        lines[7] = u"9999"_s;
        lines[9] = u"-3"_s;
        CardProfile f(lines);
        QCOMPARE(f.q.card().field(CardLine::StartWeight), QString());
        QCOMPARE(f.q.card().field(CardLine::Age), QString());
        QCOMPARE(f.q.card().field(CardLine::Weight), u"75"_s);
        // The file is kept beside before a save would drop the values.
        QCOMPARE(f.prompts.calls.size(), 1);
    }

    void typedValuesAreChecked_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty with `ok` false: refused
        QTest::addColumn<bool>("ok");
        // Weights accept a point or a comma and are stored with a comma. At most one decimal is
        // allowed, and 500 is the top, so "500,1" is refused.
        QTest::newRow("weight") << 7 << u"72,5"_s << u"72,5"_s << true;
        QTest::newRow("weight with a point") << 8 << u"72.5"_s << u"72,5"_s << true;
        QTest::newRow("weight 500") << 8 << u"500"_s << u"500"_s << true;
        QTest::newRow("weight above") << 8 << u"500,1"_s << QString() << false;
        QTest::newRow("weight two decimals") << 7 << u"72,55"_s << QString() << false;
        QTest::newRow("weight letters") << 7 << u"много"_s << QString() << false;
        // Age accepts whole numbers up to 150.
        QTest::newRow("age") << 9 << u"150"_s << u"150"_s << true;
        QTest::newRow("age above") << 9 << u"151"_s << QString() << false;
        QTest::newRow("age decimal") << 9 << u"30,5"_s << QString() << false;
        // Dates are stored zero-padded as dd.MM.yyyy. An impossible day such as 31 February is
        // refused.
        QTest::newRow("date") << 10 << u"1.2.2026"_s << u"01.02.2026"_s << true;
        QTest::newRow("no date") << 11 << u"31.02.2026"_s << QString() << false;
    }
    void typedValuesAreChecked()
    {
        QFETCH(int, line);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, ok);
        // Starting from a valid card with memo and header means only the typed field can make the
        // save fail or differ.
        CardProfile f(cardFile(u"~m"_s, u"h"_s));
        const QStringList before = f.file();
        ClientCard card = f.q.card();
        card.fields[line] = typed;
        const OpResult r = f.q.save(card);
        QCOMPARE(r.ok, ok);
        if (ok) {
            QCOMPARE(f.file().value(line), stored);
        } else {
            // A refused save names the field's caption in its message and leaves the file byte for
            // byte as it was.
            QVERIFY(r.message.contains(cardCaption(static_cast<CardLine>(line))));
            QCOMPARE(f.file(), before);
        }
    }
};

KK_TEST(TestQuestionnaire)

#include "tst_questionnaire.moc"
