// The product mixer driven as a user does: ingredients found and weighed, the weight change,
// the dish saved into its recipe file and the user base, and the recipe opened again.
#include "core/files.h"
#include "core/text.h"
#include "mainfixture.h"
#include "session/workspace.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/common/TForm15.h"
#include "ui/mixer/TForm10.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// "Оля" logged in, the mixer opened empty from the main window.
struct MixerFixture : MainFixture {
    TForm10* w = nullptr;

    // `skins`: the skins shipped with the program are installed.
    explicit MixerFixture(const QByteArray& prices = {}, const QStringList& skins = {})
    {
        // With no prices given, no prices file is written, so ingredients carry no cost until a
        // test puts one and logs in again.
        if (!prices.isEmpty())
            dir.put(u"data/prices.ini"_s, prices);
        // Each named skin is copied from the program's data folder into the profile's
        // "prog/skins"; a skin whose file cannot be opened is skipped without failing the fixture.
        for (const QString& skin : skins) {
            QFile qss(fixturePath(u"../../data/skins/"_s + skin + u".qss"_s));
            if (qss.open(QIODevice::ReadOnly))
                dir.put(u"prog/skins/"_s + skin + u".qss"_s, qss.readAll());
        }
        // The order matters: the profile is composed and the main window shown before the log-in,
        // and the mixer is opened only once a user is logged in.
        compose();
        form().show();
        login(u"Оля"_s);
        open();
    }

    // "Микшер продуктов": the empty mixer, in front.
    void open()
    {
        // An empty name opens the mixer with no dish; `w` is read again afterwards, so calling
        // `open()` a second time leaves it pointing at the mixer window the main form now returns.
        form().openMixer(QString());
        w = form().mixerWindow();
        QApplication::setActiveWindow(w);
        // A window that never becomes active only logs a warning; the keyboard steps of the tests
        // then fail on their own checks.
        if (!QTest::qWaitForWindowActive(w))
            qWarning("the mixer did not become active");
    }

    // Reads the display text of a grid cell; the last row is always the "Итого:" totals row.
    QString cell(int row, int col) const { return w->sg->model()->index(row, col).data().toString(); }
    int rows() const { return w->sg->model()->rowCount(); }
    QPoint cellCentre(int row, int col) const
    {
        // The cell's centre in viewport coordinates, which is where the mouse clicks on
        // `sg->viewport()` must land.
        return w->sg->visualRect(w->sg->model()->index(row, col)).center();
    }

    // Types part of a name, moves down `down` entries of the list, takes it with Enter and
    // types the grams; returns the name taken.
    QString chooseWithKeys(const QString& part, int down, const QString& grams)
    {
        // Each step below returns an empty name as soon as the mixer does not react as expected,
        // so callers only check `isEmpty()`; for example `down` 1 presses Down once and takes
        // `item(1)`.
        w->Edit2->setFocus();
        typeText(w->Edit2, part);
        // The list must be open and hold at least `down + 1` suggestions, or there is nothing to
        // take.
        if (!w->ListBox1->isVisible() || w->ListBox1->count() <= down)
            return {};
        for (int i = 0; i < down; ++i)
            QTest::keyClick(w->Edit2, Qt::Key_Down);
        const QString name = w->ListBox1->item(down)->text();
        QTest::keyClick(w->Edit2, Qt::Key_Return);
        // Taking a suggestion must close the list, put its full name into the product field and
        // move the focus to the grams field.
        if (w->ListBox1->isVisible() || !w->gram1->hasFocus() || w->Edit2->text() != name)
            return {};
        typeText(w->gram1, grams); // the grams are selected: typing replaces them
        return name;
    }
};

} // namespace

// Each slot builds its own `MixerFixture`, so no test depends on files or state left by another.
class TestTForm10 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void composeSaveAndOpenAgain();
    void rowsAreDeletedEditedAndMovedBack();
    void refusedNames();
    void pricedIngredientsGiveTheCost();
    void measuresGiveTheGrams();
    void noMeasureMeansTheFirstPortion();
    void listStaysClosedAfterAnIngredient();
    void emptyPortionWeightEmptiesTheFinalWeight();
    void copiesExportAndPicture();
    void recipeOfADeletedProductKeepsTheWeightChange();
    void wheelMovesTheSuggestions();
    void breadUnitsFollowTheSettings();
    void typedNameKeepsTheComposedDish();
    void semicolonInTheDishNameKeepsItsRecipe();
    void longNumbersStayWeights();
    void weightChangeTakesTheNumberSyntax_data();
    void weightChangeTakesTheNumberSyntax();
    void readableInBothSkins();
};

void TestTForm10::composeSaveAndOpenAgain()
{
    MixerFixture f;
    TForm10* w = f.w;
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), u"Микшер продуктов"_s);
    // An empty mixer holds only the totals row, and "add" stays disabled until a product is
    // chosen.
    QCOMPARE(f.rows(), 1);
    QVERIFY(!w->add_item->isEnabled());

    // `down` 1 takes the second suggestion for "гречн", typed with 200 g.
    const QString first = f.chooseWithKeys(u"гречн"_s, 1, u"200"_s);
    QVERIFY(!first.isEmpty());
    QVERIFY(w->add_item->isEnabled());
    QVERIFY(!w->cal1->text().isEmpty());
    const QString kcal = w->cal1->text();
    QTest::mouseClick(w->add_item, Qt::LeftButton);
    QCOMPARE(f.rows(), 2);
    QCOMPARE(f.cell(0, 0), first);
    QCOMPARE(f.cell(0, 1), u"200"_s);
    // Column 5 of the new row repeats the value shown in `cal1` before adding, captured first
    // because adding empties the input fields.
    QCOMPARE(f.cell(0, 5), kcal);
    QCOMPARE(f.cell(1, 0), u"Итого:"_s);
    QVERIFY(w->Edit2->text().isEmpty());
    QVERIFY(!w->add_item->isEnabled());

    // The second one picked with the mouse and added with Enter in the grams field.
    w->Edit2->setFocus();
    typeText(w->Edit2, u"молок"_s);
    QVERIFY(w->ListBox1->isVisible());
    // A new search empties the values of the last product, its bread units too.
    QCOMPARE(w->cal1->text(), QString());
    QCOMPARE(w->sEdit25->text(), QString());
    const QString second = w->ListBox1->item(0)->text();
    QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, {},
                      w->ListBox1->visualItemRect(w->ListBox1->item(0)).center());
    QCOMPARE(w->Edit2->text(), second);
    QVERIFY(!w->ListBox1->isVisible());
    QVERIFY(w->gram1->hasFocus());
    retype(w->gram1, u"100"_s);
    QTest::keyClick(w->gram1, Qt::Key_Return);
    QCOMPARE(f.rows(), 3);
    QCOMPARE(f.cell(1, 0), second);
    // The totals row sums the grams, 200 + 100 = 300, and with no weight change the final weight
    // equals that sum.
    QCOMPARE(f.cell(2, 1), u"300"_s);
    QCOMPARE(w->MixWeightEdit->text(), u"300"_s);

    // 50 g lost in cooking.
    retype(w->sComboBox2->lineEdit(), u"50"_s);
    // The weight change is subtracted from the raw weight: 300 − 50 = 250.
    QCOMPARE(w->MixWeightEdit->text(), u"250"_s);
    // The per-100 g value is computed from the row values before any rounding and divided by the
    // final 250 g, not the raw 300 g, then truncated to one digit through `truncDigits`.
    const double protein =
        toNumber(f.cell(0, 2)) + toNumber(f.cell(1, 2)); // the rows' proteins, before rounding
    QCOMPARE(w->Edit6->text(), truncDigits(1, protein * 100 / 250));
    QCOMPARE(w->gramm1->text(), u"250"_s);
    // `sEdit6` is the portion value: the per-100 g value in `Edit9` scaled to the 250 g portion in
    // `gramm1` and rounded with `roundEven`.
    QCOMPARE(w->sEdit6->text(), QString::number(roundEven(toNumber(w->Edit9->text()) * 250 / 100)));

    retype(w->sEdit1, u"55"_s);
    retype(w->zametka, u"на воде"_s);
    w->sComboBox1->setFocus();
    typeText(w->sComboBox1->lineEdit(), u"Каша с молоком"_s);
    // The per-100 g values are saved before saving the dish, because saving closes the window.
    const QString per100[4] = {w->Edit6->text(), w->Edit7->text(), w->Edit8->text(), w->Edit9->text()};
    QTest::mouseClick(w->sBitBtn6, Qt::LeftButton);
    QVERIFY(!w->isVisible());

    const QStringList recipe = TryToLoadFile(f.dir.path(u"recipes/Каша с молоком.txt"_s));
    // The recipe file holds one line per ingredient, then "1%%", the note and "2%%": here 2 + 3 =
    // 5 lines.
    QCOMPARE(recipe.size(), 5);
    QVERIFY2(recipe.at(0).startsWith(first + u";200;"_s), qPrintable(recipe.at(0)));
    // Each ingredient line has 11 fields separated by ";", and field 7 carries the dish's weight
    // change of 50.
    QCOMPARE(recipe.at(0).split(u';').size(), 11);
    QCOMPARE(recipe.at(0).split(u';').at(7), u"50"_s);
    QVERIFY(recipe.at(1).startsWith(second + u";100;"_s));
    QCOMPARE(recipe.mid(2), (QStringList{u"1%%"_s, u"на воде"_s, u"2%%"_s}));

    const QStringList users = TryToLoadFile(f.dir.path(u"userbase.csv"_s));
    QCOMPARE(users.size(), 1);
    const QStringList u = users.first().split(u';');
    QCOMPARE(u.at(0), u"Каша с молоком"_s);
    // The user base line is the dish name, the four per-100 g values with the fourth passed
    // through `antiDrob`, and the 55 typed into `sEdit1`.
    QCOMPARE(u.mid(1, 5), (QStringList{per100[0], per100[1], per100[2], antiDrob(per100[3]), u"55"_s}));
    QVERIFY2(users.first().contains(u";1;50;на воде;"_s), qPrintable(users.first()));

    // Opened again from the Products tab with its recipe.
    QStringList seen;
    // The zero timer fires inside `openMixer`, which has to run the event loop until the window
    // closes; the snapshot is taken there and the close lets `openMixer` return before the
    // comparison below.
    QTimer::singleShot(0, w, [&] {
        for (int r = 0; r < f.rows(); ++r)
            seen << f.cell(r, 0) + u" "_s + f.cell(r, 1);
        seen << w->sComboBox2->currentText() << w->MixWeightEdit->text() << w->zametka->text();
        w->close();
    });
    f.form().openMixer(u"Каша с молоком"_s);
    // The reopened dish shows both rows, raw totals 300, weight change 50, final weight 250 and
    // the note.
    QCOMPARE(seen, (QStringList{first + u" 200"_s, second + u" 100"_s, u"Итого: 300"_s, u"50"_s, u"250"_s,
                                u"на воде"_s}));
}

void TestTForm10::rowsAreDeletedEditedAndMovedBack()
{
    MixerFixture f;
    TForm10* w = f.w;
    const QString first = f.chooseWithKeys(u"гречн"_s, 0, u"100"_s);
    QVERIFY(!first.isEmpty());
    QTest::mouseClick(w->add_item, Qt::LeftButton);
    const QString kcal100 = f.cell(0, 5);
    const QString second = f.chooseWithKeys(u"яблок"_s, 0, u"150"_s);
    QVERIFY(!second.isEmpty());
    QTest::mouseClick(w->add_item, Qt::LeftButton);
    QCOMPARE(f.rows(), 3);

    // The grams cell asks for a number: 300 g triples the values.
    QTest::mouseClick(w->sg->viewport(), Qt::LeftButton, {}, f.cellCentre(0, 1));
    auto* number = w->findChild<TForm15*>();
    QVERIFY(number && number->isVisible());
    QCOMPARE(number->sSpinEdit1->value(), 100);
    number->sSpinEdit1->setValue(300);
    QTest::mouseClick(number->sBitBtn2, Qt::LeftButton);
    QCOMPARE(f.cell(0, 1), u"300"_s);
    // Calories scale with the grams; a difference of 1 is allowed for rounding the values three
    // times.
    QVERIFY(qAbs(toNumber(f.cell(0, 5)) - 3 * toNumber(kcal100)) <= 1);
    // The totals row follows the edit at once: 300 + 150 = 450.
    QCOMPARE(f.cell(2, 1), u"450"_s);

    // Cancelled delete keeps the row; confirmed removes it.
    f.prompts.answers = {false, true};
    // Column 7 holds the delete mark, and the question names the product of the row.
    QTest::mouseClick(w->sg->viewport(), Qt::LeftButton, {}, f.cellCentre(1, 7));
    QCOMPARE(f.prompts.lastText(), u"Удалить - "_s + second + u"?"_s);
    QCOMPARE(f.rows(), 3);
    QTest::mouseClick(w->sg->viewport(), Qt::LeftButton, {}, f.cellCentre(1, 7));
    QCOMPARE(f.rows(), 2);
    // After the delete the totals row moves up to row 1 and sums only the remaining 300 g.
    QCOMPARE(f.cell(1, 1), u"300"_s);
    // The totals row has no delete mark and asks nothing.
    const int asked = int(f.prompts.calls.size());
    QTest::mouseClick(w->sg->viewport(), Qt::LeftButton, {}, f.cellCentre(1, 7));
    QCOMPARE(int(f.prompts.calls.size()), asked);

    // A double click moves the row back into the input fields.
    QTest::mouseDClick(w->sg->viewport(), Qt::LeftButton, {}, f.cellCentre(0, 0));
    // Moving the only ingredient out leaves just the totals row and an empty final weight, while
    // the product and its grams go back into the fields with "add" enabled.
    QCOMPARE(f.rows(), 1);
    QCOMPARE(w->Edit2->text(), first);
    QCOMPARE(w->gram1->text(), u"300"_s);
    QVERIFY(w->add_item->isEnabled());
    QVERIFY(w->MixWeightEdit->text().isEmpty());

    // The slider sets the weight change as a share of the raw weight.
    QTest::mouseClick(w->add_item, Qt::LeftButton);
    w->sTrackBar1->setFocus();
    // Each Right key moves the slider 1 %; at 20 % of 300 g the weight change is 60 and the final
    // weight is 300 − 60 = 240.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(w->sTrackBar1, Qt::Key_Right);
    QCOMPARE(w->trackLabel->text(), u"20%"_s);
    QCOMPARE(w->sComboBox2->currentText(), u"60"_s);
    QCOMPARE(w->MixWeightEdit->text(), u"240"_s);
    // Typing the final weight sets the weight change.
    retype(w->MixWeightEdit, u"400"_s);
    // A typed final weight is turned back into a weight change: 300 − 400 = −100, a weight gained.
    QCOMPARE(w->sComboBox2->currentText(), u"-100"_s);

    QVERIFY(!w->sEdit6->text().isEmpty());
    QVERIFY(w->sEdit6->text() != u"0"_s);

    // "Очистить все" leaves nothing of the dish: neither the slider nor the portion.
    QTest::mouseClick(w->sBitBtn2, Qt::LeftButton);
    // After clearing, the per-100 g value, slider, weight change and portion value read 0 rather
    // than empty.
    QCOMPARE(f.rows(), 1);
    QCOMPARE(w->Edit6->text(), u"0"_s);
    QCOMPARE(w->trackLabel->text(), u"0%"_s);
    QCOMPARE(w->sComboBox2->currentText(), u"0"_s);
    QCOMPARE(w->sEdit6->text(), u"0"_s);
}

void TestTForm10::refusedNames()
{
    MixerFixture f;
    TForm10* w = f.w;
    QVERIFY(!f.chooseWithKeys(u"гречн"_s, 0, u"100"_s).isEmpty());
    QTest::mouseClick(w->add_item, Qt::LeftButton);

    QTest::mouseClick(w->sBitBtn6, Qt::LeftButton);
    // Saving with no dish name only prompts, and the window stays open.
    QCOMPARE(f.prompts.lastText(), u"Введите название создаваемого блюда."_s);
    QVERIFY(w->isVisible());

    w->sComboBox1->setFocus();
    typeText(w->sComboBox1->lineEdit(), u"../Свёкла: \"x\""_s);
    // Characters a file name cannot hold are dropped as the name is typed: the slash, colon and
    // quotes go, "ё" becomes "е", and the dots and the space stay.
    QCOMPARE(w->sComboBox1->currentText(), u"..Свекла x"_s);
    QTest::mouseClick(w->sBitBtn6, Qt::LeftButton);
    QVERIFY(!w->isVisible());
    // The recipe file takes the name as shown in the field, not as it was typed.
    QVERIFY(QFileInfo::exists(f.dir.path(u"recipes/Свекла x.txt"_s)));

    // A name of the common base is refused, whatever its case.
    f.open();
    QCOMPARE(w->sComboBox1->currentText(), QString());
    QCOMPARE(f.rows(), 1);
    QVERIFY(!f.chooseWithKeys(u"гречн"_s, 0, u"100"_s).isEmpty());
    const QString baseName = w->Edit2->text();
    QTest::mouseClick(w->add_item, Qt::LeftButton);
    // The upper-cased name of a common-base product must still be refused, so the comparison
    // ignores case.
    retype(w->sComboBox1->lineEdit(), baseName.toUpper());
    QTest::mouseClick(w->sBitBtn6, Qt::LeftButton);
    QCOMPARE(f.prompts.lastText(),
             u"Название создаваемого блюда не должно совпадать с названиями продуктов из общей базы."_s);
    QVERIFY(w->isVisible());
    // The refused dish adds nothing, and the user base still holds only the line of the dish saved
    // before.
    QCOMPARE(TryToLoadFile(f.dir.path(u"userbase.csv"_s)).size(), 1);
}

void TestTForm10::pricedIngredientsGiveTheCost()
{
    // The prices file starts with a UTF-8 byte order mark and names no product of the dish, so no
    // cost is shown.
    MixerFixture f("\xEF\xBB\xBFno such product;1\r\n");
    TForm10* w = f.w;
    const QString name = f.chooseWithKeys(u"гречн"_s, 0, u"500"_s);
    QVERIFY(!name.isEmpty());
    QTest::mouseClick(w->add_item, Qt::LeftButton);
    QVERIFY(w->costLabel->text().isEmpty());

    // Prices read at the next log-in: the first line of the name counts, in any case.
    f.dir.put(u"data/prices.ini"_s, (name.toUpper() + u";300\r\n"_s + name + u";900\r\n"_s).toUtf8());
    // Prices are read only at log-in, so the profile is switched and the user logs in again before
    // the mixer is reopened.
    f.ws().switchProfile();
    f.login(u"Оля"_s);
    f.open();
    QVERIFY(!f.chooseWithKeys(u"гречн"_s, 0, u"500"_s).isEmpty());
    QTest::mouseClick(w->add_item, Qt::LeftButton);
    QCOMPARE(w->costLabel->text(), u"Стоимость блюда: 150"_s);
    w->sComboBox3->setFocus();
    QTest::keyClick(w->sComboBox3, Qt::Key_Down);
    QTest::keyClick(w->sComboBox3, Qt::Key_Down);
    // The numbers match the 500 g split in three: 500 / 3 truncated gives 166,6, and 166,6 × 300 /
    // 1000 truncated gives 49,9.
    QCOMPARE(w->gramm1->text(), u"166,6"_s);
    QCOMPARE(w->portionCostLabel->text(), u"Стоимость порции: 49,9"_s);
}

void TestTForm10::measuresGiveTheGrams()
{
    MixerFixture f;
    // The measures file is written after the mixer opened; the measures only show up once a
    // product is chosen.
    f.dir.put(u"meri.csv"_s, u"\uFEFFстакан;250\r\nложка;15\r\n"_s.toUtf8());
    TForm10* w = f.w;
    QVERIFY(!w->sComboBox12->isEnabled());
    QVERIFY(!f.chooseWithKeys(u"гречн"_s, 0, u"100"_s).isEmpty());
    QVERIFY(w->sComboBox12->isEnabled());
    // The measure list has an empty entry first, then one entry per line of the file.
    QCOMPARE(w->sComboBox12->count(), 3); // no measure, then the two
    w->sComboBox11->setFocus();
    w->sComboBox11->lineEdit()->selectAll();
    typeText(w->sComboBox11->lineEdit(), u"2"_s);
    w->sComboBox12->setFocus();
    QTest::keyClick(w->sComboBox12, Qt::Key_Down);
    QCOMPARE(w->sComboBox12->currentText(), u"стакан"_s);
    // The grams follow the count times the measure: 2 × 250 = 500.
    QCOMPARE(w->gram1->text(), u"500"_s);
    QTest::keyClick(w->sComboBox12, Qt::Key_Return);
    QCOMPARE(f.cell(0, 1), u"500"_s);
    // Enter in the measure box adds the ingredient, and the count goes back to 0 for the next one.
    QCOMPARE(w->sComboBox11->currentText(), u"0"_s);

    // A count of 0 counts one measure, and the count shows it.
    QVERIFY(!f.chooseWithKeys(u"гречн"_s, 0, u"100"_s).isEmpty());
    w->sComboBox12->setFocus();
    QTest::keyClick(w->sComboBox12, Qt::Key_Down);
    QTest::keyClick(w->sComboBox12, Qt::Key_Down);
    QCOMPARE(w->sComboBox12->currentText(), u"ложка"_s);
    QCOMPARE(w->gram1->text(), u"15"_s);
    // With a count of 0 a chosen measure counts once: 1 × 15 = 15, and the count field is set to
    // 1.
    QCOMPARE(w->sComboBox11->currentText(), u"1"_s);

    // The help on measures opens in the browser.
    QTest::mouseClick(w->measuresLink, Qt::LeftButton, {}, w->measuresLink->rect().center());
    QCOMPARE(f.opener.opened, QStringList{u"url:"_s + QLatin1String(kMeasuresHelpPage)});
}

// No measure chosen and a count typed: the product's first portion that many times.
void TestTForm10::noMeasureMeansTheFirstPortion()
{
    MixerFixture f;
    const QString product = u"Гречка (ядрица) сухая"_s;
    // The product's own portions file lists "тарелка" 30 g first, before "ложка" 10 g.
    f.dir.put(u"porcii/"_s + product + u".csv"_s, encodeLines({u"тарелка;30"_s, u"ложка;10"_s}));
    TForm10* w = f.w;
    QCOMPARE(f.chooseWithKeys(product, 0, u"100"_s), product);
    QCOMPARE(w->sComboBox12->currentText(), QString());
    w->sComboBox11->setFocus();
    w->sComboBox11->lineEdit()->selectAll();
    typeText(w->sComboBox11->lineEdit(), u"3"_s);
    // With no measure the first portion is taken: 3 × 30 = 90.
    QCOMPARE(w->gram1->text(), u"90"_s);
    QTest::keyClick(w->sComboBox11, Qt::Key_Return);
    QCOMPARE(f.cell(0, 1), u"90"_s);
}

// After "Добавить" the cursor is back in the empty "Продукт" field and the list stays away
// from the fields below until a name is typed.
void TestTForm10::listStaysClosedAfterAnIngredient()
{
    MixerFixture f;
    TForm10* w = f.w;
    QVERIFY(!f.chooseWithKeys(u"гречн"_s, 0, u"100"_s).isEmpty());
    QTest::mouseClick(w->add_item, Qt::LeftButton);
    QCOMPARE(f.rows(), 2);
    // After adding, the focus returns to the product field with the suggestion list closed, even
    // though the field is focused.
    QVERIFY(w->Edit2->hasFocus());
    QVERIFY(!w->ListBox1->isVisible());
    QVERIFY(!f.chooseWithKeys(u"молок"_s, 0, u"100"_s).isEmpty());
    // Enter in the grams field adds the row the same way as the button.
    QTest::keyClick(w->gram1, Qt::Key_Return);
    QCOMPARE(f.rows(), 3);
    QVERIFY(w->Edit2->hasFocus());
    QVERIFY(!w->ListBox1->isVisible());
    typeText(w->Edit2, u"сыр"_s);
    QVERIFY(w->ListBox1->isVisible());
}

void TestTForm10::emptyPortionWeightEmptiesTheFinalWeight()
{
    MixerFixture f;
    TForm10* w = f.w;
    QVERIFY(!f.chooseWithKeys(u"гречн"_s, 0, u"300"_s).isEmpty());
    QTest::mouseClick(w->add_item, Qt::LeftButton);
    QCOMPARE(w->MixWeightEdit->text(), u"300"_s);
    // The portion weight starts equal to the final weight.
    QCOMPARE(w->gramm1->text(), u"300"_s);
    retype(w->gramm1, u"150"_s);
    // Changing the portion weight leaves the final weight alone; only the portion values follow
    // it.
    QCOMPARE(w->MixWeightEdit->text(), u"300"_s);
    QVERIFY(!w->sEdit6->text().isEmpty());
    retype(w->gramm1, QString());
    // An empty portion weight empties the portion value and the final weight instead of leaving
    // zero.
    QCOMPARE(w->sEdit6->text(), QString());
    QCOMPARE(w->MixWeightEdit->text(), QString());
}

void TestTForm10::copiesExportAndPicture()
{
    MixerFixture f;
    TForm10* w = f.w;
    const QString first = f.chooseWithKeys(u"гречн"_s, 0, u"150"_s);
    QVERIFY(!first.isEmpty());
    QTest::mouseClick(w->add_item, Qt::LeftButton);
    retype(w->sComboBox1->lineEdit(), u"Каша"_s);
    retype(w->zametka, u"без соли"_s);

    // The menu's two copies, chosen with the keyboard.
    auto chooseFromMenu = [w](int downs) {
        QTimer::singleShot(0, w, [downs] {
            QWidget* menu = QApplication::activePopupWidget();
            if (!menu)
                return;
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(w->sBitBtn9, Qt::LeftButton);
    };
    chooseFromMenu(1);
    // The first menu entry copies the dish as forum markup with its name in bold blue.
    QVERIFY2(f.clipboard.content.startsWith(u"[b][color=blue]Каша[/color][/b] /  Белки [b]"_s),
             qPrintable(f.clipboard.content));
    QCOMPARE(f.prompts.lastText(),
             u"Микс скопирован в буфер обмена, теперь его можно вставить в сообщение на форуме."_s);
    chooseFromMenu(2);
    // The second entry copies plain text: name, empty line, heading and one line per ingredient
    // with its grams, lines separated by CRLF, and the note last.
    QCOMPARE(f.clipboard.content.split(u"\r\n"_s).mid(0, 4),
             (QStringList{u"Каша"_s, QString(), u"грамм   Ингредиенты"_s, u"150   "_s + first}));
    QVERIFY(f.clipboard.content.endsWith(u"\r\n\r\nбез соли"_s));

    // Export in the single-byte code page of a new profile, then opened.
    const QString csv = f.dir.path(u"out/каша.csv"_s);
    // The fake file dialog returns the path and the single "yes" answer makes the program open the
    // exported file.
    f.prompts.dialogResults = {csv};
    f.prompts.answers = {true};
    QTest::mouseClick(w->sBitBtn23, Qt::LeftButton);
    QCOMPARE(f.prompts.lastText(), u"Экспорт завершен, открыть файл?"_s);
    const QStringList lines = TryToLoadFile(csv);
    QCOMPARE(lines.value(0), u"Название;Грамм;Белки;Жиры;Углеводы;Калории;ГИ"_s);
    // The second line is the dish per 100 g: its name, 100 and the four per-100 g values in header
    // order, with an empty GI field at the end.
    QCOMPARE(lines.value(1), u"Каша;100;"_s + w->Edit6->text() + u";"_s + w->Edit7->text() + u";"_s +
                                 w->Edit8->text() + u";"_s + w->Edit9->text() + u";"_s);
    // The ingredient rows start on the fifth line, with the name and grams first.
    QCOMPARE(lines.value(4).section(u';', 0, 1), first + u";150"_s);
    QCOMPARE(f.opener.opened, QStringList{u"file:"_s + csv});

    // The picture: the window with a caption line below, as JPEG and on the clipboard.
    f.prompts.dialogResults = {f.dir.path(u"shot"_s)};
    QTest::mouseClick(w->sBitBtn5, Qt::LeftButton);
    QCOMPARE(f.prompts.lastText(), u"Скриншот сохранен и скопирован в буфер обмена. (Ctrl+V для вставки)"_s);
    QFile jpeg(f.dir.path(u"shot.jpg"_s));
    QVERIFY(jpeg.open(QIODevice::ReadOnly));
    // The file starts with the JPEG start-of-image marker, so a JPEG was written and not merely a
    // file of that name.
    QVERIFY(jpeg.read(3) == QByteArray("\xFF\xD8\xFF"));
    // The clipboard picture is the window plus a 20-pixel caption line below it.
    QCOMPARE(f.clipboard.image.size(), QSize(w->width(), w->height() + 20));

    // "Печать": the preview gets the dish's line and the grid up to the GI, totals included.
    QTest::mouseClick(w->sBitBtn12, Qt::LeftButton);
    QCOMPARE(f.printer.previewed.size(), 1);
    const PrintTable& printed = f.printer.previewed.first();
    QVERIFY2(printed.title.startsWith(u"Каша | Белки: "_s), qPrintable(printed.title));
    // The printed header runs from the first column up to GI, so it has `MixCol::GI + 1` columns.
    QCOMPARE(printed.header.size(), int(MixCol::GI) + 1);
    QCOMPARE(printed.rows.value(0).value(0), first);
    QCOMPARE(printed.rows.last().value(0), u"Итого:"_s);

    // "Сохранить в PDF": the same table into the chosen file; a refused file is reported.
    f.prompts.dialogResults = {f.dir.path(u"каша.pdf"_s)};
    QTest::mouseClick(w->sBitBtnPdf, Qt::LeftButton);
    QCOMPARE(f.printer.pdfs, QStringList{f.dir.path(u"каша.pdf"_s)});
    // The PDF gets the same title as the preview.
    QCOMPARE(f.printer.saved.value(0).title, printed.title);
    // A printer fake that refuses the file makes the program report the failure instead of saving.
    f.printer.pdfWritable = false;
    f.prompts.dialogResults = {f.dir.path(u"каша.pdf"_s)};
    QTest::mouseClick(w->sBitBtnPdf, Qt::LeftButton);
    QVERIFY(f.prompts.lastText().startsWith(u"Не удалось сохранить файл"_s));
}

void TestTForm10::recipeOfADeletedProductKeepsTheWeightChange()
{
    MixerFixture f;
    // The recipe has weight change 80 in field 7 of each line and glycaemic load 2 in field 9 of
    // the second line.
    f.dir.put(u"recipes/Суп.txt"_s,
              u"\uFEFFВода;500;0;0;0;0;;80;0;;\r\nМорковь;100;1,3;0,1;6,9;32;35;80;0,5;2;\r\n"
              u"1%%\r\nварить\r\n2%%\r\n"_s.toUtf8());
    TForm10* w = f.w;
    // The weight change is typed before the name; loading the recipe keeps the typed 30 over the
    // 80 of the file.
    retype(w->sComboBox2->lineEdit(), u"30"_s);
    retype(w->sComboBox1->lineEdit(), u"Суп"_s);
    QCOMPARE(f.rows(), 3);
    QCOMPARE(f.cell(1, 9), u"2"_s); // hidden glycaemic load column kept from the file
    QCOMPARE(w->sComboBox2->currentText(), u"30"_s);
    // The final weight is the raw weight minus the typed change: 500 + 100 − 30 = 570.
    QCOMPARE(w->MixWeightEdit->text(), u"570"_s);
    QCOMPARE(w->zametka->text(), u"варить"_s);
}

void TestTForm10::wheelMovesTheSuggestions()
{
    MixerFixture f;
    TForm10* w = f.w;
    w->Edit2->setFocus();
    typeText(w->Edit2, u"гречн"_s);
    QVERIFY(w->ListBox1->count() > 2);
    QCOMPARE(w->ListBox1->currentRow(), 0);
    auto wheel = [w](int dy) {
        QWidget* target = w->ListBox1->viewport();
        const QPointF at = target->rect().center();
        // A delta of −120 is one wheel notch down and 120 one notch up.
        QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &e);
    };
    wheel(-120);
    wheel(-120);
    // Each notch moves the current suggestion by one row: two notches down from row 0 reach row 2.
    QCOMPARE(w->ListBox1->currentRow(), 2);
    wheel(120);
    QCOMPARE(w->ListBox1->currentRow(), 1);
    QTest::keyClick(w->Edit2, Qt::Key_Up);
    // The Up key in the product field moves the same current row as the wheel.
    QCOMPARE(w->ListBox1->currentRow(), 0);
}

void TestTForm10::breadUnitsFollowTheSettings()
{
    MixerFixture f;
    TForm10* w = f.w;
    f.ws().mutableSession().settings.breadUnitGrams = u"10"_s;
    // Changed settings only reach the mixer once `settingsWereChanged()` is called.
    f.ws().settingsWereChanged();
    QVERIFY(!f.chooseWithKeys(u"гречн"_s, 0, u"100"_s).isEmpty());
    const double carbs = toNumber(w->ugl1->text());
    QVERIFY(carbs > 10);
    // Bread units are the carbohydrates divided by the 10 g set as one unit, truncated to one
    // digit through `truncDigits`.
    QCOMPARE(w->sEdit25->text(), truncDigits(1, carbs / 10));
    QVERIFY(w->sEdit25->isVisible());

    f.ws().mutableSession().settings.noBreadUnits = true;
    f.ws().settingsWereChanged();
    QVERIFY(!w->sEdit25->isVisible());
    // Turning bread units off hides both the product's and the portion's bread-unit fields.
    QVERIFY(!w->sEdit7->isVisible());
}

// A dish composed first and named after: a name passing through the name of another recipe
// keeps the ingredients; picking a recipe from the list loads it.
void TestTForm10::typedNameKeepsTheComposedDish()
{
    MixerFixture f;
    f.dir.put(u"recipes/Суп.txt"_s, u"\uFEFFВода;500;0;0;0;0;;0;0;;\r\n1%%\r\n\r\n2%%\r\n"_s.toUtf8());
    // The recipe file is put after log-in, so the profile is switched and the user logs in again
    // to have it read.
    f.ws().switchProfile();
    f.login(u"Оля"_s);
    f.open();
    TForm10* w = f.w;
    const QString name = f.chooseWithKeys(u"гречн"_s, 0, u"200"_s);
    QVERIFY(!name.isEmpty());
    QTest::mouseClick(w->add_item, Qt::LeftButton);
    w->sComboBox1->setFocus();
    typeText(w->sComboBox1->lineEdit(), u"Суп гороховый"_s);
    // Typing passes the prefix "Суп", the name of a stored recipe, yet the composed row stays.
    QCOMPARE(f.rows(), 2);
    QCOMPARE(f.cell(0, 0), name);
    QTest::mouseClick(w->sBitBtn6, Qt::LeftButton);
    const QStringList saved = TryToLoadFile(f.dir.path(u"recipes/Суп гороховый.txt"_s));
    QVERIFY(!saved.isEmpty());
    QVERIFY(saved.first().startsWith(name + u";200;"_s));

    f.open();
    const int soup = w->sComboBox1->findText(u"Суп"_s);
    QVERIFY(soup >= 0);
    QVERIFY(!f.chooseWithKeys(u"гречн"_s, 0, u"100"_s).isEmpty());
    QTest::mouseClick(w->add_item, Qt::LeftButton);
    w->sComboBox1->setFocus();
    QTest::keyClick(w->sComboBox1, Qt::Key_Down);
    // If the Down key stepped past "Суп" in the list, Up steps back to it.
    if (w->sComboBox1->currentIndex() != soup)
        QTest::keyClick(w->sComboBox1, Qt::Key_Up);
    QCOMPARE(w->sComboBox1->currentText(), u"Суп"_s);
    // Picking a recipe replaces the composed dish: one "Вода" row plus totals.
    QCOMPARE(f.rows(), 2);
    QCOMPARE(f.cell(0, 0), u"Вода"_s);

    // Typing a name passes "Суп" on the way: the recipe of the whole name follows it.
    f.open();
    w->sComboBox1->setFocus();
    typeText(w->sComboBox1->lineEdit(), u"Суп гороховый"_s);
    QCOMPARE(f.rows(), 2);
    QCOMPARE(f.cell(0, 0), name);
}

// The user base keeps no ";" in a name: the dish is stored as "," there and its recipe file
// bears the same name, so the product keeps its recipe.
void TestTForm10::semicolonInTheDishNameKeepsItsRecipe()
{
    MixerFixture f;
    TForm10* w = f.w;
    QVERIFY(!f.chooseWithKeys(u"гречн"_s, 0, u"100"_s).isEmpty());
    QTest::mouseClick(w->add_item, Qt::LeftButton);
    w->sComboBox1->setFocus();
    // The name is typed with a ";", the field separator of the user base.
    typeText(w->sComboBox1->lineEdit(), u"Каша; с маслом"_s);
    QTest::mouseClick(w->sBitBtn6, Qt::LeftButton);
    QVERIFY(!w->isVisible());
    const QStringList users = TryToLoadFile(f.dir.path(u"userbase.csv"_s));
    QCOMPARE(users.size(), 1);
    // Both the user base line and the recipe file name use "," in place of the ";".
    QVERIFY(users.first().startsWith(u"Каша, с маслом;"_s));
    QVERIFY(QFileInfo::exists(f.dir.path(u"recipes/Каша, с маслом.txt"_s)));

    f.ws().switchProfile();
    f.login(u"Оля"_s);
    // After a new log-in the product still finds its recipe under the stored name.
    QVERIFY(f.ws().products().hasRecipe(u"Каша, с маслом"_s));
    f.open();
    retype(w->sComboBox1->lineEdit(), u"Каша, с маслом"_s);
    // Loading the recipe gives the one ingredient row plus totals.
    QCOMPARE(f.rows(), 2);
}

// Typed weights stay weights: the grams take five digits, so the weight change of the slider
// and the final weight stay whole numbers the mixer can count with.
void TestTForm10::longNumbersStayWeights()
{
    MixerFixture f;
    TForm10* w = f.w;
    QVERIFY(!f.chooseWithKeys(u"гречн"_s, 0, u"12345678901234"_s).isEmpty());
    // The grams field keeps only the first five digits of the fourteen typed.
    QCOMPARE(w->gram1->text(), u"12345"_s);
    QTest::mouseClick(w->add_item, Qt::LeftButton);
    QCOMPARE(f.cell(0, 1), u"12345"_s);
    w->sTrackBar1->setFocus();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(w->sTrackBar1, Qt::Key_Right);
    QCOMPARE(w->trackLabel->text(), u"20%"_s);
    // 20 % of 12345 g is 2469 and the final weight 12345 − 2469 = 9876, both whole numbers.
    QCOMPARE(w->sComboBox2->currentText(), u"2469"_s);
    QCOMPARE(w->MixWeightEdit->text(), u"9876"_s);

    retype(w->sEdit1, u"12345"_s);
    // The field saved as the last field of the user base line takes three digits.
    QCOMPARE(w->sEdit1->text(), u"123"_s);
    retype(w->gramm1, u"12345678901234"_s);
    QCOMPARE(w->gramm1->text(), u"1234567"_s);
    // A seven-digit portion weight still gives a portion value written without an exponent.
    QVERIFY(!w->sEdit6->text().contains(u'e'));
}

void TestTForm10::weightChangeTakesTheNumberSyntax_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Every row starts from 200 g of ingredients.
    QTest::addColumn<QString>("finalWeight"); // of 200 g of ingredients

    QTest::newRow("grams lost") << u"50"_s << u"50"_s << u"150"_s;
    QTest::newRow("grams gained") << u"-50"_s << u"-50"_s << u"250"_s;
    QTest::newRow("letters are refused") << u"5аб0x"_s << u"50"_s << u"150"_s;
    QTest::newRow("a semicolon is refused") << u"5;0"_s << u"50"_s << u"150"_s;
    // Both decimal signs are dropped, not only one: "1,5.5" becomes 155 and 200 − 155 = 45.
    QTest::newRow("no decimals") << u"1,5.5"_s << u"155"_s << u"45"_s;
    QTest::newRow("a minus only in front") << u"5-0"_s << u"50"_s << u"150"_s;
    // A lone minus is kept for the number still being typed, and the final weight stays 200.
    QTest::newRow("a minus alone changes nothing yet") << u"-"_s << u"-"_s << u"200"_s;
    QTest::newRow("no blanks or plus") << u" +7"_s << u"7"_s << u"193"_s;
    // The weight change keeps seven digits, 1234567, larger than the 200 g, and the final weight
    // stops at 0 rather than going below.
    QTest::newRow("fourteen digits keep seven")
        << u"12345678901234"_s << u"1234567"_s << u"0"_s; // never below nothing
    // A negative change adds: 200 + 1234567 = 1234767.
    QTest::newRow("fourteen digits below zero") << u"-12345678901234"_s << u"-1234567"_s << u"1234767"_s;
}

// The weight change is typed in the program's number syntax; what the field shows is what
// the mixer counts with.
void TestTForm10::weightChangeTakesTheNumberSyntax()
{
    QFETCH(QString, typed);
    MixerFixture f;
    TForm10* w = f.w;
    QVERIFY(!f.chooseWithKeys(u"гречн"_s, 0, u"200"_s).isEmpty());
    QTest::mouseClick(w->add_item, Qt::LeftButton);
    QCOMPARE(w->MixWeightEdit->text(), u"200"_s);

    retype(w->sComboBox2->lineEdit(), typed);
    QTEST(w->sComboBox2->currentText(), "shown");
    QTEST(w->MixWeightEdit->text(), "finalWeight");
}

// The totals row, the user's products in the suggestions and the rule above stay readable
// in both skins shipped with the program.
void TestTForm10::readableInBothSkins()
{
    const QStringList skins{u"Светлая"_s, u"Тёмная"_s};
    MixerFixture f({}, skins);
    // The user product is read at log-in, so the profile is switched and the user logs in again.
    f.dir.put(u"userbase.csv"_s, encodeLines({u"Гречневые оладьи;6;5;30;190;50;0;;;;;;"_s}));
    f.ws().switchProfile();
    f.login(u"Оля"_s);
    // Relative luminance and contrast ratio follow the WCAG formulas; 4.5 is the level asked for
    // normal text and 3.0 the lower one used for the other checks here.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const auto contrast = [&](const QColor& a, const QColor& b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    for (const QString& skin : skins) {
        // The skin is chosen in the main window, and the mixer is reopened for each skin so it
        // takes the new skin.
        f.form().sComboBox2->setCurrentText(skin);
        QCOMPARE(f.form().sComboBox2->currentText(), skin);
        f.open();
        TForm10* w = f.w;
        QVERIFY(!f.chooseWithKeys(u"гречн"_s, 0, u"100"_s).isEmpty());
        QTest::mouseClick(w->add_item, Qt::LeftButton);
        const QModelIndex total = w->sg->model()->index(f.rows() - 1, 1);
        QCOMPARE(total.data().toString(), u"100"_s);
        const QVariant ownText = total.data(Qt::ForegroundRole);
        // A cell with no foreground of its own is drawn in the grid palette's text colour, so that
        // is the colour compared.
        const QColor fg =
            ownText.isValid() ? ownText.value<QBrush>().color() : w->sg->palette().color(QPalette::Text);
        const QColor bg = total.data(Qt::BackgroundRole).value<QBrush>().color();
        QVERIFY2(contrast(fg, bg) >= 4.5, qPrintable(skin));

        w->Edit2->setFocus();
        typeText(w->Edit2, u"оладь"_s);
        const QList<QListWidgetItem*> found = w->ListBox1->findItems(u"Гречневые оладьи"_s, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        const QColor user = found.first()->foreground().color();
        // The list base is whatever colour the viewport fills its background role with.
        const QColor listBase =
            w->ListBox1->viewport()->palette().color(w->ListBox1->viewport()->backgroundRole());
        QVERIFY2(contrast(user, listBase) >= 3.0, qPrintable(skin + u" list"_s));
        const QColor rule = w->ruleLabel->palette().color(QPalette::WindowText);
        const QColor window = w->palette().color(QPalette::Window);
        QVERIFY2(contrast(rule, window) >= 3.0, qPrintable(skin + u" rule"_s));
        // The link shows the colour its text asks for, or the palette's link colour.
        const QRegularExpressionMatch asked =
            QRegularExpression(u"color: *(#[0-9a-f]{6})"_s).match(w->measuresLink->text());
        // A hex colour found in the link's text, written in lower case, wins over the palette's
        // link colour.
        const QColor link =
            asked.hasMatch() ? QColor(asked.captured(1)) : w->measuresLink->palette().color(QPalette::Link);
        QVERIFY2(contrast(link, window) >= 3.0, qPrintable(skin + u" link"_s));
        // The mixer is closed so the next skin opens it fresh.
        w->close();
    }
}

KK_TEST(TestTForm10)
#include "tst_tform10.moc"
