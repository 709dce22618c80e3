/*
 * Checks table printing at three levels. paginateRows splits row heights into pages of row
 * indices, PrintStringGrid draws a table onto a QPdfWriter and returns how many pages it used, and
 * a grid printer's savePdf writes a whole PDF file and reports failure. The splitting cases are
 * data-driven on a page 100 high. One test reads a printed PDF back with pdftotext, when that tool
 * is installed, to check the header row on every page, the title once and every row once in order.
 */
#include "support/testregistry.h"
#include "ui/common/PrintStringGrid.h"

#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kk;

class TestPrintGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paginate_data();
    void paginate();
    void pdfPages();
    void diaryOnSeveralPages();
    void headerTallerThanThePage();
};

using Pages = QList<QList<int>>;

void TestPrintGrid::paginate_data()
{
    // Each data row gives the row heights, the title and header heights, and the expected pages as
    // lists of row indices.
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("header");
    QTest::addColumn<Pages>("pages");
    // Page 100 high.
    QTest::newRow("all fit") << QList<int>{30, 30, 30} << 0 << 10 << Pages{{0, 1, 2}};
    // 5 + 10 + 60 = 75 fits two rows. A third would reach 105, so it starts page two, and by the
    // expected result that page carries no title height.
    QTest::newRow("title pushes the last row over")
        << QList<int>{30, 30, 30} << 5 << 10 << Pages{{0, 1}, {2}};
    // 10 + 40 + 40 = 90, and a third row would make 130; rows are never split.
    QTest::newRow("rows kept whole") << QList<int>{40, 40, 40, 40} << 0 << 10 << Pages{{0, 1}, {2, 3}};
    // A row of 150 fits no page, so it gets a page to itself and the row after it starts another.
    QTest::newRow("taller than a page alone") << QList<int>{20, 150, 20} << 0 << 10 << Pages{{0}, {1}, {2}};
    // With no rows, one empty page is still produced.
    QTest::newRow("no rows, one page") << QList<int>{} << 20 << 10 << Pages{{}};
    // 80 + 10 + 30 = 120 leaves the first page without rows. Both rows fit on page two, since 10 +
    // 60 = 70.
    QTest::newRow("title and header fill the first page")
        << QList<int>{30, 30} << 80 << 10 << Pages{{}, {0, 1}};
    // A header of 120 never fits, so one empty page is returned instead of a run of pages.
    QTest::newRow("header taller than the page ends the print")
        << QList<int>{30, 30, 30} << 0 << 120 << Pages{{}};
}

void TestPrintGrid::paginate()
{
    QFETCH(QList<int>, heights);
    QFETCH(int, title);
    QFETCH(int, header);
    QFETCH(Pages, pages);
    // paginateRows takes the header height before the title height, the reverse of the column
    // order above.
    QCOMPARE(paginateRows(heights, header, title, 100), pages);
}

void TestPrintGrid::pdfPages()
{
    PrintTable table;
    table.title = QStringLiteral("Показания за 12.12.2026");
    table.header = {QStringLiteral("Время"), QStringLiteral("Лекарство или измеряемый параметр")};
    table.widths = {55, 338};
    // Makes 200 rows whose second cell repeats its text 1 to 4 times, so the rows differ in
    // height.
    for (int i = 0; i < 200; ++i)
        table.rows.append({QStringLiteral("08:%1").arg(i % 60, 2, 10, QLatin1Char('0')),
                           QStringLiteral("Давление верхнее, длинный комментарий ").repeated(i % 4 + 1)});

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.pdf"));
    auto printer = makeGridPrinter();
    QVERIFY(printer->savePdf(table, path));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // A written PDF begins with the bytes %PDF.
    QVERIFY(pdf.read(4) == "%PDF");

    QPdfWriter writer(dir.filePath(QStringLiteral("count.pdf")));
    // The same table drawn straight onto a QPdfWriter needs more than three pages.
    QVERIFY(PrintStringGrid(writer, table) > 3);

    // A folder that does not exist: refused, nothing written.
    QVERIFY(!printer->savePdf(table, dir.filePath(QStringLiteral("missing/table.pdf"))));
}

// A week's diary of 120 rows printed to PDF: several pages, the header row on top of each,
// the print header once, every row once and in order (read back with pdftotext).
void TestPrintGrid::diaryOnSeveralPages()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    PrintTable table;
    table.title = QStringLiteral("Иванова Анна, рацион");
    table.header = {QStringLiteral("Время"), QStringLiteral("Продукт"), QStringLiteral("Грамм"),
                    QStringLiteral("Белки"), QStringLiteral("Жиры"),    QStringLiteral("Углеводы"),
                    QStringLiteral("Ккал")};
    table.widths = {50, 240, 50, 50, 50, 70, 50};
    for (int i = 0; i < 120; ++i)
        table.rows.append({QStringLiteral("%1:00").arg(8 + i % 12, 2, 10, QLatin1Char('0')),
                           QStringLiteral("Каша овсяная, строка %1").arg(i, 3, 10, QLatin1Char('0')),
                           QStringLiteral("200"), QStringLiteral("6,2"), QStringLiteral("3,1"),
                           QStringLiteral("27,4"), QStringLiteral("176")});

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.pdf"));
    QVERIFY(makeGridPrinter()->savePdf(table, path));
    QProcess run;
    // The "-" argument sends the text to standard output, and -enc UTF-8 keeps the Cyrillic text
    // intact.
    run.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitCode(), 0);
    // pdftotext ends each page with a form feed, so splitting on it gives one piece per page plus
    // an empty tail.
    QStringList pages = QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (pages.last().trimmed().isEmpty())
        pages.removeLast();
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));

    int next = 0;
    for (int n = 0; n < pages.size(); ++n) {
        const QString& page = pages.at(n);
        QVERIFY2(page.contains(QStringLiteral("Углеводы")) && page.contains(QStringLiteral("Продукт")),
                 qPrintable(QStringLiteral("page %1 has no header row").arg(n + 1)));
        QCOMPARE(page.count(table.title), n == 0 ? 1 : 0);
        // Each row carries a three-digit number, so matching them page by page shows that no row
        // is lost, repeated or moved out of order across a page break.
        const QRegularExpression rowMark(QStringLiteral("строка (\\d{3})"));
        for (auto it = rowMark.globalMatch(page); it.hasNext();)
            QCOMPARE(it.next().captured(1).toInt(), next++);
    }
    // Every one of the 120 rows was seen.
    QCOMPARE(next, 120);
}

// A header row that needs more than a page: one page, not an endless run of empty ones.
void TestPrintGrid::headerTallerThanThePage()
{
    PrintTable table;
    table.header = {QStringLiteral("Очень длинный заголовок ").repeated(4000)};
    table.rows = {{QStringLiteral("1")}, {QStringLiteral("2")}};
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("tall.pdf")));
    // With a header far taller than a page, exactly one page comes back.
    QCOMPARE(PrintStringGrid(writer, table), 1);
}

KK_TEST(TestPrintGrid)
#include "tst_printgrid.moc"
