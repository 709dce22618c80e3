// The price window opened from the mixer: prices typed for a weight are kept per kilogram,
// written to "data/prices.ini" and used by the mixer's cost at once.
#include "core/files.h"
#include "mainfixture.h"
#include "session/workspace.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/common/TForm15.h"
#include "ui/mixer/TForm10.h"
#include "ui/mixer/TForm30.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the main window through MainFixture, with a prices file already holding one entry, then
// logs in and opens the mixer. w stays null until openPrices() finds the price window as a child
// of the mixer.
struct PricesFixture : MainFixture {
    TForm10* mixer = nullptr;
    TForm30* w = nullptr;

    PricesFixture()
    {
        // The file is written before compose(), so it is in place when the windows are built.
        dir.put(u"data/prices.ini"_s, "\xEF\xBB\xBF\xD0\xA1\xD1\x8B\xD1\x80;800\r\n"); // Сыр;800
        compose();
        form().show();
        login(u"Оля"_s);
        form().openMixer(QString());
        mixer = form().mixerWindow();
    }

    void openPrices()
    {
        QTest::mouseClick(mixer->sButton1, Qt::LeftButton);
        // findChild returns null if the click opened no window, and the early return leaves w null
        // for the caller's QVERIFY.
        w = mixer->findChild<TForm30*>();
        if (!w)
            return;
        // Activating the window gives it keyboard focus for the typing tests. A failed wait only
        // warns, so the test's own checks report the problem.
        QApplication::setActiveWindow(w);
        if (!QTest::qWaitForWindowActive(w))
            qWarning("the price window did not become active");
    }

    // Joins the first two grid columns as "name | price" for each row, so a whole grid compares as
    // one list.
    QStringList rows() const
    {
        QStringList out;
        QAbstractItemModel* m = w->StringGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toString() + u" | "_s + m->index(r, 1).data().toString();
        return out;
    }

    // retype replaces each field's text, and the grams field is the combo box's editor. One click
    // on add_item commits the row.
    void addPrice(const QString& name, const QString& price, const QString& grams)
    {
        retype(w->Edit2, name);
        retype(w->sEdit1, price);
        retype(w->sComboBox1->lineEdit(), grams);
        QTest::mouseClick(w->add_item, Qt::LeftButton);
    }
};

} // namespace

class TestTForm30 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pricesPerKilogram();
    void closingWithoutSavingKeepsThePrices();
    void editAndDeleteRows();
};

// Prices typed for a weight are stored per 1000 g: 150 for 500 g gives 300, 99 for 300 g gives
// 330, "10,5" for 300 g gives 35 and 20 for 50 g gives 400.
void TestTForm30::pricesPerKilogram()
{
    PricesFixture f;
    f.openPrices();
    QVERIFY(f.w && f.w->isVisible());
    QCOMPARE(f.w->windowTitle(), u"Стоимость продуктов"_s);
    QCOMPARE(f.rows(), QStringList{u"Сыр | 800"_s});
    QCOMPARE(f.w->sComboBox1->currentText(), u"1000"_s);

    // The name picked from the suggestions with the keyboard.
    f.w->Edit2->setFocus();
    typeText(f.w->Edit2, u"гречн"_s);
    QVERIFY(f.w->ListBox1->isVisible());
    // The name is taken from the first suggestion. Return copies it into Edit2, closes the list
    // and moves focus to the price field.
    const QString buckwheat = f.w->ListBox1->item(0)->text();
    QTest::keyClick(f.w->Edit2, Qt::Key_Return);
    QCOMPARE(f.w->Edit2->text(), buckwheat);
    QVERIFY(!f.w->ListBox1->isVisible());
    QVERIFY(f.w->sEdit1->hasFocus());
    typeText(f.w->sEdit1, u"150"_s);
    retype(f.w->sComboBox1->lineEdit(), u"500"_s);
    QTest::mouseClick(f.w->add_item, Qt::LeftButton);
    f.addPrice(u"Молоко"_s, u"99"_s, u"300"_s);
    f.addPrice(u"Кефир"_s, u"10,5"_s, u"300"_s);
    f.addPrice(u"Изюм"_s, u"20"_s, u"50"_s);
    // A price takes seven digits before the comma.
    f.addPrice(u"Икра"_s, u"12345678901234"_s, u"1000"_s);
    // The field keeps only the first seven digits, and at 1000 g the stored price is 1234567
    // unchanged.
    QCOMPARE(f.w->sEdit1->text(), u"1234567"_s);
    // Nothing is added without a price.
    f.addPrice(u"Хлеб"_s, QString(), u"300"_s);
    QCOMPARE(f.rows(), (QStringList{u"Сыр | 800"_s, buckwheat + u" | 300"_s, u"Молоко | 330"_s,
                                    u"Кефир | 35"_s, u"Изюм | 400"_s, u"Икра | 1234567"_s}));

    // sBitBtn3 saves and closes the window, and the file holds one "name;price" line per grid row
    // in grid order.
    QTest::mouseClick(f.w->sBitBtn3, Qt::LeftButton);
    QVERIFY(!f.w->isVisible());
    QCOMPARE(TryToLoadFile(f.dir.path(u"data/prices.ini"_s)),
             (QStringList{u"Сыр;800"_s, buckwheat + u";300"_s, u"Молоко;330"_s, u"Кефир;35"_s, u"Изюм;400"_s,
                          u"Икра;1234567"_s}));

    // The mixer prices the ingredient at once, its name in another case too.
    TForm10* m = f.mixer;
    QApplication::setActiveWindow(m);
    QVERIFY(QTest::qWaitForWindowActive(m));
    m->Edit2->setFocus();
    // The name typed in upper case still finds the saved price, and 200 g at 300 per kg costs 60.
    typeText(m->Edit2, buckwheat.toUpper());
    QVERIFY(m->gram1->isEnabled());
    retype(m->gram1, u"200"_s);
    QTest::mouseClick(m->add_item, Qt::LeftButton);
    QCOMPARE(m->costLabel->text(), u"Стоимость блюда: 60"_s);
}

// Closing without the save button drops the added row. The in-memory prices still hold one entry,
// the file is unchanged, and reopening shows only the loaded row.
void TestTForm30::closingWithoutSavingKeepsThePrices()
{
    PricesFixture f;
    f.openPrices();
    QVERIFY(f.w);
    f.addPrice(u"Молоко"_s, u"99"_s, u"300"_s);
    f.w->close();
    QCOMPARE(f.ws().products().prices.size(), 1);
    QCOMPARE(TryToLoadFile(f.dir.path(u"data/prices.ini"_s)), QStringList{u"Сыр;800"_s});
    f.openPrices();
    QCOMPARE(f.rows(), QStringList{u"Сыр | 800"_s});
}

// A click on a price cell opens the number dialog TForm15 with that price, and a click in column 2
// asks before deleting the row. centre() gives the viewport point of a cell.
void TestTForm30::editAndDeleteRows()
{
    PricesFixture f;
    f.openPrices();
    QVERIFY(f.w);
    f.addPrice(u"Молоко"_s, u"99"_s, u"300"_s);
    QTableView* g = f.w->StringGrid1;
    auto centre = [g](int row, int col) { return g->visualRect(g->model()->index(row, col)).center(); };

    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(0, 1));
    auto* number = f.w->findChild<TForm15*>();
    QVERIFY(number && number->isVisible());
    QCOMPARE(number->sSpinEdit1->value(), 800);
    number->sSpinEdit1->setValue(750);
    QTest::mouseClick(number->sBitBtn2, Qt::LeftButton);

    f.prompts.answers = {true};
    // Column 2 is the delete column, and with the answer true the row is removed.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(1, 2));
    QCOMPARE(f.prompts.lastText(), u"Удалить - Молоко?"_s);
    QCOMPARE(f.rows(), QStringList{u"Сыр | 750"_s});

    // Prices the dialog cannot show, with decimals or above 99999, stay as they are when the
    // dialog is confirmed unchanged.
    f.addPrice(u"Мед"_s, u"330,5"_s, u"1000"_s);
    f.addPrice(u"Шафран"_s, u"500000"_s, u"1000"_s);
    // Rows 1 and 2 hold the prices the spin box cannot show, and confirming the dialog unchanged
    // leaves them as they were.
    for (int row : {1, 2}) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(row, 1));
        QVERIFY(number->isVisible());
        QTest::mouseClick(number->sBitBtn2, Qt::LeftButton);
    }
    QCOMPARE(f.rows(), (QStringList{u"Сыр | 750"_s, u"Мед | 330,5"_s, u"Шафран | 500000"_s}));
    QTest::mouseClick(f.w->sBitBtn3, Qt::LeftButton);
    QCOMPARE(TryToLoadFile(f.dir.path(u"data/prices.ini"_s)),
             (QStringList{u"Сыр;750"_s, u"Мед;330,5"_s, u"Шафран;500000"_s}));
}

KK_TEST(TestTForm30)
#include "tst_tform30.moc"
