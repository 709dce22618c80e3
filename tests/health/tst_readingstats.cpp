// The readings' pure rules: the regroup and the drawn times, the name lists, the
// statistics' period, filter and chart, and the two CSV exports.
#include "core/files.h"
#include "core/textgrid.h"
#include "health/readingnames.h"
#include "health/readings.h"
#include "health/readingstats.h"
#include "support/testregistry.h"

#include <QSet>
#include <QTest>

using namespace kk;
using namespace Qt::Literals::StringLiterals;

namespace {

// A readings grid of rows "time;name;value;comment" in the given order.
TextGrid readingsGrid(const QStringList& rows)
{
    // The header row names the four written columns. A fifth, read as column 4 by the tests,
    // receives the group number from `peresch3`.
    TextGrid g(5, 0);
    g.appendRow({u"Время"_s, u"Лекарство или измеряемый параметр"_s, u"Значение"_s, u"Комментарий"_s});
    for (const QString& r : rows)
        g.appendRow(r.split(u';'));
    // With no rows given, one empty data row is added, so the grid never holds only its header.
    if (g.rowCount() == 1)
        g.appendRow();
    return g;
}

// Starts at row 1 to skip the header row.
QStringList column(const TextGrid& g, int col)
{
    QStringList out;
    for (int r = 1; r < g.rowCount(); ++r)
        out.append(g.cell(r, col));
    return out;
}

// Puts the time where `readingTimeShown` says it is drawn and an empty string where it is not, so
// the result can be compared with the test's lists.
QStringList shownTimes(const TextGrid& g, bool everyRow)
{
    QStringList out;
    for (int r = 1; r < g.rowCount(); ++r)
        out.append(readingTimeShown(g, r, everyRow) ? g.cell(r, 0) : QString());
    return out;
}

// Three days of readings: 10.12 (pressure, pulse), 11.12 (pressure twice), 12.12 (glucose).
QList<ReadingsDayLines> threeDays()
{
    // The second day holds an empty line between two readings, a lowercase "давление верхнее" and
    // a pressure pair "120/80". These feed the period, filter and name tests below.
    return {{QDate(2026, 12, 10), {u"09:00;Давление верхнее;130;утро;"_s, u"08:00;Пульс;72;;"_s}},
            {QDate(2026, 12, 11),
             {u"21:00;давление верхнее;125;;"_s, u""_s, u"07:00;Давление верхнее;120/80;;"_s}},
            {QDate(2026, 12, 12), {u"08:30;Глюкоза крови;5,4;натощак;"_s}}};
}

} // namespace

class TestReadingStats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void regroupAndShownTimes_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QStringList>("shownByGroup");
        // `peresch3` orders rows newest time first and numbers the groups upward from the
        // earliest. Readings within an hour of each other share a group. Here 08:00 and 08:30 form
        // group 1 and 10:00 forms group 2. Without `everyRow`, only each group's top row shows its
        // time: 10:00 and 08:30 are drawn, 08:00 is left blank.
        QTest::newRow("08:00, 08:30, 10:00")
            << QStringList{u"08:00;Пульс;70;"_s, u"08:30;Давление верхнее;120;"_s, u"10:00;Парацетамол;1;"_s}
            << QStringList{u"10:00"_s, u"08:30"_s, u"08:00"_s} << QStringList{u"2"_s, u"1"_s, u"1"_s}
            << QStringList{u"10:00"_s, u"08:30"_s, QString()};
        QTest::newRow("exactly an hour apart share a group")
            << QStringList{u"08:00;A;;"_s, u"09:00;B;;"_s} << QStringList{u"09:00"_s, u"08:00"_s}
            << QStringList{u"1"_s, u"1"_s} << QStringList{u"09:00"_s, QString()};
        QTest::newRow("one reading") << QStringList{u"23:59;A;;"_s} << QStringList{u"23:59"_s}
                                     << QStringList{u"1"_s} << QStringList{u"23:59"_s};
        QTest::newRow("three groups")
            << QStringList{u"06:00;A;;"_s, u"12:00;B;;"_s, u"18:00;C;;"_s}
            << QStringList{u"18:00"_s, u"12:00"_s, u"06:00"_s} << QStringList{u"3"_s, u"2"_s, u"1"_s}
            << QStringList{u"18:00"_s, u"12:00"_s, u"06:00"_s};
    }
    void regroupAndShownTimes()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, times);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, shownByGroup);
        TextGrid g = readingsGrid(rows);
        peresch3(g);
        QCOMPARE(column(g, 0), times);
        QCOMPARE(column(g, 4), groups);
        QCOMPARE(shownTimes(g, false), shownByGroup);
        QCOMPARE(shownTimes(g, true), times);
    }

    void nameLists()
    {
        // The built-in list takes the trimmed text before ";" and skips lines with an empty name.
        // User names are trimmed, blank ones are dropped and a ";" is kept.
        QCOMPARE(
            builtinReadingNames({u"Пульс;уд./мин"_s, u" Вес ;кг"_s, u";без имени"_s, u""_s, u"Ибупрофен"_s}),
            (QStringList{u"Пульс"_s, u"Вес"_s, u"Ибупрофен"_s}));
        QCOMPARE(userReadingNames({u"  Мой сироп "_s, u""_s, u"   "_s, u"Капли; вечером"_s}),
                 (QStringList{u"Мой сироп"_s, u"Капли; вечером"_s}));
        // What the window writes is read back as it was shown, a ";" kept as ",".
        QCOMPARE(userReadingLines({u" Мой сироп"_s, QString(), u"Капли; вечером"_s, u"a\nb"_s}),
                 (QStringList{u"Мой сироп"_s, u"Капли, вечером"_s, u"a b"_s}));
        // Suggestions list the built-in names first, then user names not yet seen, each once:
        // "Вес" and the repeated "Сироп" appear a single time.
        QCOMPARE(readingSuggestions({u"Пульс"_s, u"Вес"_s}, {u"Вес"_s, u"Сироп"_s, u"Сироп"_s}),
                 (QStringList{u"Пульс"_s, u"Вес"_s, u"Сироп"_s}));
        QCOMPARE(deleteReadingQuestion(u"Пульс"_s), u"Удалить \"Пульс\"?"_s);
    }

    // The list shipped beside the program: "name;" or "name;unit" a line, every name once.
    void shippedListHasItsForm()
    {
        bool ok = false;
        // The file is found relative to `KK_FIXTURES` and read with Windows-1251 as the fallback
        // codepage.
        const QStringList lines = TryToLoadFile(QStringLiteral(KK_FIXTURES "/../../data/program/med.csv"),
                                                FallbackCodepage::Windows1251, &ok);
        QVERIFY(ok);
        const QStringList names = builtinReadingNames(lines);
        // Equal sizes mean no shipped line was dropped for an empty name, and the set size equal
        // to the list size means no name repeats.
        QCOMPARE(names.size(), lines.size());
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
        QVERIFY(names.size() >= 75);
        for (const QString& line : lines)
            QVERIFY2(line.count(u';') == 1, qPrintable(line));
        for (const QString& name : {u"Пульс"_s, u"Давление верхнее"_s, u"Сатурация (SpO2)"_s,
                                    u"Парацетамол"_s, u"Левотироксин натрия"_s})
            QVERIFY2(names.contains(name), qPrintable(name));
    }

    void collectOverThePeriod_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("dates");
        const QDate d10(2026, 12, 10), d11(2026, 12, 11), d12(2026, 12, 12);
        // Each collected line starts with its date. With both sides open, the newest day comes
        // first. The empty line on 11.12 yields nothing, so that day gives two entries, not three.
        QTest::newRow("open period, newest day first")
            << QDate() << QDate()
            << QStringList{u"12.12.2026"_s, u"11.12.2026"_s, u"11.12.2026"_s, u"10.12.2026"_s,
                           u"10.12.2026"_s};
        QTest::newRow("from and to inclusive") << d11 << d11 << QStringList{u"11.12.2026"_s, u"11.12.2026"_s};
        QTest::newRow("only from") << d12 << QDate() << QStringList{u"12.12.2026"_s};
        QTest::newRow("only to") << QDate() << d10 << QStringList{u"10.12.2026"_s, u"10.12.2026"_s};
        // A start later than the end is not swapped; it simply matches no day.
        QTest::newRow("from later than to lists nothing") << d12 << d10 << QStringList{};
    }
    void collectOverThePeriod()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, dates);
        // An invalid, default-built date stands for an open side of the period.
        const auto side = [](const QDate& d) { return d.isValid() ? std::optional<QDate>(d) : std::nullopt; };
        const QStringList collected = collectReadingLines(threeDays(), side(from), side(to));
        QStringList got;
        for (const QString& line : collected)
            got.append(line.section(u';', 0, 0));
        QCOMPARE(got, dates);
        // The grid lists them the other way round: the oldest day first.
        const TextGrid stat = readingStatistics(collected, QString());
        // The statistics grid holds a header and at least one data row, even when nothing was
        // collected.
        QCOMPARE(stat.rowCount(), 1 + qMax(1, int(dates.size())));
        if (!dates.isEmpty())
            QCOMPARE(stat.cell(1, 0), dates.last());
    }

    void filterAndChart_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("points");
        QTest::newRow("empty filter lists all, draws nothing")
            << QString() << QStringList{u"72"_s, u"130"_s, u"120/80"_s, u"125"_s, u"5,4"_s} << QStringList{};
        // The filter matches any part of a name, ignoring case, so "ДАВЛ" catches both spellings
        // of pressure. The chart then takes only plain numbers, leaving out "120/80".
        QTest::newRow("давл in any case, numbers only")
            << u"ДАВЛ"_s << QStringList{u"130"_s, u"120/80"_s, u"125"_s}
            << QStringList{u"130 10.12.2026"_s, u"125 11.12.2026"_s};
        QTest::newRow("middle of a name")
            << u"кров"_s << QStringList{u"5,4"_s} << QStringList{u"5,4 12.12.2026"_s};
        // No match still leaves one empty data row in the grid.
        QTest::newRow("no such name") << u"сахар"_s << QStringList{QString()} << QStringList{};
    }
    void filterAndChart()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, values);
        QFETCH(QStringList, points);
        const QStringList collected = collectReadingLines(threeDays(), std::nullopt, std::nullopt);
        const TextGrid stat = readingStatistics(collected, filter);
        QCOMPARE(column(stat, int(StatReadingCol::Value)), values);
        QStringList got;
        for (const ReadingPoint& p : readingChartPoints(stat, filter))
            got.append(QString::number(p.value).replace(u'.', u',') + u' ' + p.date);
        QCOMPARE(got, points);
    }

    void distinctNamesInOrderOfFirstAppearance()
    {
        const QStringList collected = collectReadingLines(threeDays(), std::nullopt, std::nullopt);
        // Names are kept distinct by exact text, so "давление верхнее" and "Давление верхнее" both
        // stay. The order follows the collected lines, newest day first.
        QCOMPARE(collectedReadingNames(collected),
                 (QStringList{u"Глюкоза крови"_s, u"давление верхнее"_s, u"Давление верхнее"_s, u"Пульс"_s}));
    }

    void readingNumbers_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("expected");
        // Readings accept a comma or point decimal, surrounding spaces and a minus sign. Pairs,
        // words, empty text and 10000000000 give no number.
        QTest::newRow("comma") << u"36,6"_s << true << 36.6;
        QTest::newRow("dot") << u" 36.6 "_s << true << 36.6;
        QTest::newRow("negative") << u"-2"_s << true << -2.0;
        QTest::newRow("pressure pair") << u"120/80"_s << false << 0.0;
        QTest::newRow("words") << u"1 таб."_s << false << 0.0;
        QTest::newRow("empty") << QString() << false << 0.0;
        QTest::newRow("beyond the chart") << u"10000000000"_s << false << 0.0;
    }
    void readingNumbers()
    {
        QFETCH(QString, value);
        QFETCH(bool, number);
        QFETCH(double, expected);
        const std::optional<double> n = readingNumber(value);
        QCOMPARE(n.has_value(), number);
        if (number)
            QCOMPARE(*n, expected);
    }

    void exportsKeepTheirForms()
    {
        TextGrid g = readingsGrid({u"08:00;Пульс;72;утро"_s, u"10:00;Парацетамол;500 мг;"_s});
        peresch3(g);
        // The readings export writes the four named columns in the grid's order after `peresch3`,
        // latest first. The group column is left out.
        QCOMPARE(readingsExportLines(g),
                 (QStringList{u"Время;Лекарство или измеряемый параметр;Значение;Комментарий"_s,
                              u"10:00;Парацетамол;500 мг;"_s, u"08:00;Пульс;72;утро"_s}));
        const TextGrid stat = readingStatistics({u"12.12.2026;08:00;Пульс;72;утро;"_s}, QString());
        // The statistics export keeps a trailing ";" after the header and after each row.
        QCOMPARE(statisticsExportLines(stat),
                 (QStringList{u"Дата;Время;Лекарство или измеряемый параметр;Значение;Комментарий;"_s,
                              u"12.12.2026;08:00;Пульс;72;утро;"_s}));
    }
};

// Registers the class with the test runner, and the moc include follows for the `Q_OBJECT` class
// declared in this file.
KK_TEST(TestReadingStats)
#include "tst_readingstats.moc"
