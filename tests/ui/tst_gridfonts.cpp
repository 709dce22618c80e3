// "Размер шрифта +" in the grids of the Products page, the mixer, its prices and the portions:
// the columns widen with their text, whether the window is opened before or after.
#include "mainfixture.h"
#include "support/testregistry.h"
#include "ui/meals/MealsPage.h"
#include "ui/mixer/TForm10.h"
#include "ui/portions/TForm17.h"
#include "ui/products/ProductsPage.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// "Оля" logged in; the grids are reached through the buttons a user clicks.
struct GridFontFixture : MainFixture {
    GridFontFixture()
    {
        compose();
        form().show();
        login(u"Оля"_s);
    }

    void enlargeFont(int points)
    {
        QAction* larger = form().findChild<QAction*>(u"N26"_s);
        for (int i = 0; i < points; ++i)
            larger->trigger();
    }

    // Opens the window of `grid` and returns the grid.
    QTableView* open(const QString& grid)
    {
        openPage(3);
        ProductsPage* products = form().productsPage();
        if (grid == u"база продуктов")
            return products->StringGrid1;
        if (grid == u"мои продукты")
            return products->StringGrid4;
        QTest::mouseClick(products->sBitBtn10, Qt::LeftButton);
        TForm10* mixer = form().mixerWindow();
        if (!QTest::qWaitForWindowExposed(mixer))
            return nullptr;
        if (grid == u"микшер")
            return mixer->sg;
        if (grid == u"цены") {
            QTest::mouseClick(mixer->sButton1, Qt::LeftButton);
            QWidget* prices = mixer->findChild<QDialog*>(u"TForm30"_s);
            if (!prices || !QTest::qWaitForWindowExposed(prices))
                return nullptr;
            return prices->findChild<QTableView*>(u"StringGrid1"_s);
        }
        QTest::mouseClick(mixer->sBitBtn13, Qt::LeftButton);
        TForm17* portions = form().mealsPage()->portionsWindow();
        if (!QTest::qWaitForWindowExposed(portions))
            return nullptr;
        return grid == u"общие меры" ? portions->sg : portions->sg2;
    }
};

} // namespace

class TestGridFonts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnsFollowTheFont_data();
    void columnsFollowTheFont();
};

void TestGridFonts::columnsFollowTheFont_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("usualWidth"); // at the program's font; the mixer's at least
    QTest::addColumn<int>("larger");     // points added to the font
    QTest::addColumn<bool>("fontFirst"); // the font is set before the window is opened

    struct Grid {
        const char* name;
        int column;
        int width;
        bool opensLater; // a modal window: the font cannot change while it is open
    };
    const Grid grids[] = {
        {"база продуктов", 3, 70, false}, {"база продуктов", 5, 45, false}, {"мои продукты", 3, 70, false},
        {"мои продукты", 6, 26, false},   {"микшер", 4, 64, false},         {"микшер", 1, 53, false},
        {"общие меры", 1, 70, true},      {"порции продукта", 1, 70, true}, {"цены", 1, 86, true},
    };
    for (const Grid& g : grids) {
        const QString name = QString::fromUtf8(g.name);
        const auto tag = [&](const char* font) {
            return QStringLiteral("%1, column %2, %3")
                .arg(name)
                .arg(g.column)
                .arg(QLatin1String(font))
                .toUtf8();
        };
        QTest::newRow(tag("usual font").constData()) << name << g.column << g.width << 0 << true;
        QTest::newRow(tag("8 points larger").constData()) << name << g.column << g.width << 8 << true;
        if (!g.opensLater)
            QTest::newRow(tag("8 points larger when open").constData())
                << name << g.column << g.width << 8 << false;
    }
}

void TestGridFonts::columnsFollowTheFont()
{
    QFETCH(QString, grid);
    QFETCH(int, column);
    QFETCH(int, usualWidth);
    QFETCH(int, larger);
    QFETCH(bool, fontFirst);
    GridFontFixture f;
    const int points = f.form().fontSize();
    if (fontFirst)
        f.enlargeFont(larger);
    QTableView* view = f.open(grid);
    QVERIFY(view);
    if (!fontFirst)
        f.enlargeFont(larger);

    QCOMPARE(view->font().pointSize(), points + larger);
    QCOMPARE(QFontMetrics(view->font()).height() + 14, view->verticalHeader()->defaultSectionSize());
    const QString header = view->model()->headerData(column, Qt::Horizontal).toString();
    QVERIFY(!header.isEmpty() || column == 6);
    // The mixer's columns are at least as wide as their header at the program's font.
    if (grid == u"микшер")
        usualWidth = qMax(usualWidth, QFontMetrics(QApplication::font()).horizontalAdvance(header) + 18);

    const int width = view->columnWidth(column);
    const QFontMetrics shown(view->horizontalHeader()->font());
    QVERIFY2(width >= shown.horizontalAdvance(header) + 6,
             qPrintable(QStringLiteral("%1 for «%2»").arg(width).arg(header)));
    const double scale = QFontMetricsF(view->font()).averageCharWidth() /
                         QFontMetricsF(QApplication::font()).averageCharWidth();
    QVERIFY2(qAbs(width - qRound(usualWidth * scale)) <= 1,
             qPrintable(QStringLiteral("%1 for %2 at %3").arg(width).arg(usualWidth).arg(scale)));
    if (larger == 0)
        QCOMPARE(width, usualWidth);
    else
        QVERIFY(width > usualWidth);
}

KK_TEST(TestGridFonts)
#include "tst_gridfonts.moc"
