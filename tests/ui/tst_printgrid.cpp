#include "support/testregistry.h"
#include "ui/common/PrintStringGrid.h"

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace kk;

class TestPrintGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paginate_data();
    void paginate();
    void pdfPages();
};

using Pages = QList<QList<int>>;

void TestPrintGrid::paginate_data()
{
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<int>("title");
    QTest::addColumn<Pages>("pages");
    // Page 100 high, header 10.
    QTest::newRow("all fit") << QList<int>{30, 30, 30} << 0 << Pages{{0, 1, 2}};
    QTest::newRow("title pushes the last row over") << QList<int>{30, 30, 30} << 5 << Pages{{0, 1}, {2}};
    QTest::newRow("rows kept whole") << QList<int>{40, 40, 40, 40} << 0 << Pages{{0, 1}, {2, 3}};
    QTest::newRow("taller than a page alone") << QList<int>{20, 150, 20} << 0 << Pages{{0}, {1}, {2}};
    QTest::newRow("no rows, one page") << QList<int>{} << 20 << Pages{{}};
}

void TestPrintGrid::paginate()
{
    QFETCH(QList<int>, heights);
    QFETCH(int, title);
    QFETCH(Pages, pages);
    QCOMPARE(paginateRows(heights, 10, title, 100), pages);
}

void TestPrintGrid::pdfPages()
{
    PrintTable table;
    table.title = QStringLiteral("Показания за 12.12.2026");
    table.header = {QStringLiteral("Время"), QStringLiteral("Лекарство или измеряемый параметр")};
    table.widths = {55, 338};
    for (int i = 0; i < 200; ++i)
        table.rows.append({QStringLiteral("08:%1").arg(i % 60, 2, 10, QLatin1Char('0')),
                           QStringLiteral("Давление верхнее, длинный комментарий ").repeated(i % 4 + 1)});

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.pdf"));
    auto printer = makeGridPrinter();
    QVERIFY(printer->savePdf(table, path));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(4) == "%PDF");

    QPdfWriter writer(dir.filePath(QStringLiteral("count.pdf")));
    QVERIFY(PrintStringGrid(writer, table) > 3);

    // A folder that does not exist: refused, nothing written.
    QVERIFY(!printer->savePdf(table, dir.filePath(QStringLiteral("missing/table.pdf"))));
}

KK_TEST(TestPrintGrid)
#include "tst_printgrid.moc"
