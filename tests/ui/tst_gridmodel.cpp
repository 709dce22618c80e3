/*
 * Tests GridModel, a Qt item model shown over a TextGrid. With its flag true, grid row 0 becomes
 * the horizontal header and model rows sit one below grid rows, so model row r is grid row r+1.
 * The style and edit callbacks receive these grid coordinates. QAbstractItemModelTester watches
 * each model for consistency while the checks run.
 */
#include "support/testregistry.h"
#include "ui/common/GridModel.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QTest>

using namespace kk;

class TestGridModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headerRowAndCells();
    void stylesAndEdits();
};

void TestGridModel::headerRowAndCells()
{
    // The arguments are columns then rows, as the later checks show: one grid row here, which
    // becomes the header.
    TextGrid g(3, 1);
    g.setRow(0, {QStringLiteral("Время"), QStringLiteral("Название"), QStringLiteral("Граммы")});
    g.appendRow({QStringLiteral("08:00"), QStringLiteral("Каша"), QStringLiteral("150")});
    GridModel m(&g, true);
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(m.rowCount(), 1);
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Название"));
    QCOMPARE(m.data(m.index(0, 1)).toString(), QStringLiteral("Каша"));
    g.appendRow({QStringLiteral("09:00")});
    // The model does not see rows added straight to the grid until refresh is called.
    m.refresh();
    QCOMPARE(m.rowCount(), 2);
    // Model row 1 maps to grid row 2 because of the header offset.
    QCOMPARE(m.gridRow(1), 2);

    TextGrid plain(2, 0);
    GridModel p(&plain, false);
    p.setHeaders({QStringLiteral("A"), QStringLiteral("B")});
    QCOMPARE(p.rowCount(), 0);
    QCOMPARE(p.headerData(1, Qt::Horizontal).toString(), QStringLiteral("B"));
}

void TestGridModel::stylesAndEdits()
{
    TextGrid g(2, 3);
    GridModel m(&g, true);
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The callback gets grid rows, so grid row 2 shows up bold at model row 1.
    m.setStyle([](int row, int col) {
        CellStyle s;
        if (row == 2)
            s.bold = true;
        if (col == 1)
            s.background = Qt::red;
        return s;
    });
    QVERIFY(m.data(m.index(1, 0), Qt::FontRole).value<QFont>().bold());
    // A default CellStyle yields no font, so the role returns an invalid variant.
    QVERIFY(!m.data(m.index(0, 0), Qt::FontRole).isValid());
    QCOMPARE(m.data(m.index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));

    // Only column 1 is editable. Model index (0,1) reaches the callback as grid cell (1,1).
    m.setEditable({1}, [&g](int row, int col, const QString& text) {
        if (text.isEmpty())
            return false;
        g.setCell(row, col, text);
        return true;
    });
    QVERIFY(!(m.flags(m.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(m.setData(m.index(0, 1), QStringLiteral("x")));
    QCOMPARE(g.cell(1, 1), QStringLiteral("x"));
    // The callback refuses empty text, so setData reports false and the cell stays "x".
    QVERIFY(!m.setData(m.index(0, 1), QString()));
    // Column 0 is not editable, so setData fails before any callback.
    QVERIFY(!m.setData(m.index(0, 0), QStringLiteral("y")));
}

KK_TEST(TestGridModel)
#include "tst_gridmodel.moc"
