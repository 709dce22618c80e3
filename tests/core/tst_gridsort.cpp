/*
 * Checks sortRows, which reorders whole rows by one column, and sortBelowHeader, which does the
 * same on a TextGrid below its first row. Text keys compare without regard to case and in Russian
 * alphabet order. Number keys read a decimal comma and count anything unreadable as 0. Either kind
 * can run descending, and rows with equal keys keep their order. headerSort puts each row's
 * original index in column 0 and sorts on column 1, so a moved row can be checked against the cell
 * it started with.
 */
#include "core/gridsort.h"
#include "core/textgrid.h"
#include "support/testregistry.h"

#include <QTest>

using namespace kk;

class TestGridSort : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headerSort_data();
    void headerSort();
    void gridKeepsHeaderAndTrimsCells();
};

void TestGridSort::headerSort_data()
{
    QTest::addColumn<QStringList>("cells"); // the sorted column, one cell per row
    QTest::addColumn<SortKey>("key");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("sorted");
    const QString s = QStringLiteral("Банан"), a = QStringLiteral("апельсин"), y = QStringLiteral("Яблоко");
    QTest::newRow("text ignores case, cyrillic")
        << QStringList{y, s, a} << SortKey::Text << true << QStringList{a, s, y};
    // Ё sorts as Е, so "Ёжевика" comes before "Ель" because ж precedes л.
    QTest::newRow("text in the Russian alphabet, ё beside е")
        << QStringList{y, QStringLiteral("Ёжевика"), QStringLiteral("Ель"), a} << SortKey::Text << true
        << QStringList{a, QStringLiteral("Ёжевика"), QStringLiteral("Ель"), y};
    QTest::newRow("text ignores case, latin")
        << QStringList{QStringLiteral("b"), QStringLiteral("C"), QStringLiteral("a")} << SortKey::Text << true
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("C")};
    QTest::newRow("text descending") << QStringList{a, y, s} << SortKey::Text << false
                                     << QStringList{y, s, a};
    // The blank cell sorts first, ahead of "00" and "1".
    QTest::newRow("empty text counts as 0")
        << QStringList{QStringLiteral("1"), QStringLiteral(" "), QStringLiteral("00")} << SortKey::Text
        << true << QStringList{QStringLiteral(" "), QStringLiteral("00"), QStringLiteral("1")};
    // As text "100" would precede "9"; by value the order is 9, 10, 100.
    QTest::newRow("numbers by value, not as text")
        << QStringList{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("100")} << SortKey::Number
        << true << QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("100")};
    QTest::newRow("decimal comma") << QStringList{QStringLiteral("1,5"), QStringLiteral("1,25"),
                                                  QStringLiteral("1")}
                                   << SortKey::Number << true
                                   << QStringList{QStringLiteral("1"), QStringLiteral("1,25"),
                                                  QStringLiteral("1,5")};
    // "abc" counts as 0 and so lands before 0,5.
    QTest::newRow("not a number counts 0")
        << QStringList{QStringLiteral("2"), QStringLiteral("abc"), QStringLiteral("0,5")} << SortKey::Number
        << true << QStringList{QStringLiteral("abc"), QStringLiteral("0,5"), QStringLiteral("2")};
    QTest::newRow("numbers descending")
        << QStringList{QStringLiteral("3"), QStringLiteral("30"), QStringLiteral("4")} << SortKey::Number
        << false << QStringList{QStringLiteral("30"), QStringLiteral("4"), QStringLiteral("3")};
    // Values that differ only in the seventh decimal compare as equal and keep their input order,
    // while a difference in the sixth decimal still sorts them.
    QTest::newRow("seventh decimal ties and keeps order")
        << QStringList{QStringLiteral("1,0000002"), QStringLiteral("1,0000001")} << SortKey::Number << true
        << QStringList{QStringLiteral("1,0000002"), QStringLiteral("1,0000001")};
    QTest::newRow("sixth decimal counts")
        << QStringList{QStringLiteral("1,000002"), QStringLiteral("1,000001")} << SortKey::Number << true
        << QStringList{QStringLiteral("1,000001"), QStringLiteral("1,000002")};
    // Sorting descending on keys that differ only in case leaves the input order unchanged, so a
    // descending sort does not reverse equal keys.
    QTest::newRow("equal text keys keep order")
        << QStringList{QStringLiteral("ab"), QStringLiteral("AB"), QStringLiteral("Ab")} << SortKey::Text
        << false << QStringList{QStringLiteral("ab"), QStringLiteral("AB"), QStringLiteral("Ab")};
}

void TestGridSort::headerSort()
{
    QFETCH(QStringList, cells);
    QFETCH(SortKey, key);
    QFETCH(bool, ascending);
    QFETCH(QStringList, sorted);
    // The sorted column is the second; the first numbers the rows to show they move whole.
    QList<QStringList> rows;
    for (int i = 0; i < cells.size(); ++i)
        rows.append({QString::number(i), cells.at(i)});
    sortRows(rows, 1, key, ascending);
    QStringList got;
    for (const QStringList& row : rows) {
        got.append(row.at(1));
        QCOMPARE(row.at(1), cells.at(row.at(0).toInt()));
    }
    QCOMPARE(got, sorted);
}

void TestGridSort::gridKeepsHeaderAndTrimsCells()
{
    TextGrid grid(2);
    grid.appendRow({QStringLiteral("Название"), QStringLiteral("ккал")});
    grid.appendRow({QStringLiteral(" Хлеб "), QStringLiteral(" 250")});
    grid.appendRow({QStringLiteral("Чай"), QStringLiteral("2 ")});
    // Sorting by number on column 1 leaves the header at row 0, trims the spaces from " Хлеб ", "
    // 250" and "2 ", and puts 2 before 250.
    sortBelowHeader(grid, 1, SortKey::Number, true);
    QCOMPARE(grid.rowCount(), 3);
    QCOMPARE(grid.row(0), QStringList({QStringLiteral("Название"), QStringLiteral("ккал")}));
    QCOMPARE(grid.row(1), QStringList({QStringLiteral("Чай"), QStringLiteral("2")}));
    QCOMPARE(grid.row(2), QStringList({QStringLiteral("Хлеб"), QStringLiteral("250")}));
}

KK_TEST(TestGridSort)
#include "tst_gridsort.moc"
