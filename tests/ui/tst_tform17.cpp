// Portions and measures as a user drives them: the window "Порции" opened from the Meals
// page, the measure chooser and its count turning a measure into grams, and the general
// measures read at the log-in.
#include "core/files.h"
#include "diary/diarycolumns.h"
#include "mainfixture.h"
#include "mealsfixture.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/meals/EntryPanel.h"
#include "ui/meals/MealsPage.h"
#include "ui/portions/TForm17.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Clicks the centre of the cell's visual rectangle. visualRect is in viewport coordinates, so the
// click goes to the viewport rather than to the grid, and the cell must be laid out for the point
// to land inside it.
void clickCell(QTableView* grid, int modelRow, int col)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(modelRow, col)).center());
}

// Reads the display text of every model row in one column, in model order. It reports what the
// model holds, not what is scrolled into view, and gives an empty list for an empty model.
QStringList column(QTableView* grid, int col)
{
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out.append(grid->model()->index(r, col).data().toString());
    return out;
}

// The Meals page of "Анна" with portions and measures switched on.
struct PortionsFixture : MealsFixture {
    // The option is set before any test calls openPage, so the page is built with the portion
    // controls on. Switching it after the page exists also needs settingsWereChanged, as
    // controlsFollowTheOption shows.
    PortionsFixture() { session.settings.portions = true; }
    // Dereferences page->entry, so it is only valid after openPage.
    EntryPanel& entry() const { return *page->entry; }
    // Inserts the whole string at once and confirms with Return. The search then completes the
    // product name, so "гре" ends as "Гречка отварная" in portionOfTheSearchedProduct.
    void choose(const QString& text) const
    {
        entry().Edit2->setFocus();
        entry().Edit2->insert(text);
        QTest::keyClick(entry().Edit2, Qt::Key_Return);
    }
    // Opens the window through the Meals page button and returns the page's own portions window. A
    // window that fails to show only logs a warning, so the calling test's isVisible checks decide
    // the result.
    TForm17* openPortions() const
    {
        QTest::mouseClick(entry().sBitBtn13, Qt::LeftButton);
        TForm17* w = page->portionsWindow();
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("the portions window was not shown");
        return w;
    }
    // Lists the Meals page measure chooser in item order with duplicates kept. measureToGrams
    // relies on this to see "Стакан" twice, once as a general measure and once as a product
    // portion.
    QStringList chooserItems() const
    {
        QStringList out;
        for (int i = 0; i < entry().sComboBox12->count(); ++i)
            out.append(entry().sComboBox12->itemText(i));
        return out;
    }
};

} // namespace

// Each slot builds its own fixture, so no window, file or setting is shared between test
// functions.
class TestTForm17 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addMeasureAndCloseWritesMeri();
    void portionOfTheSearchedProduct();
    void portionOfAProductWithYo();
    void missingWeightAndTypicalMeasures();
    void openedFromTheMixer();
    void measureToGrams_data();
    void measureToGrams();
    void controlsFollowTheOption();
    void generalMeasuresAtLogin();
};

void TestTForm17::addMeasureAndCloseWritesMeri()
{
    PortionsFixture fx;
    // meri.csv is seeded before openPage so the single measure is already read when the window
    // opens.
    fx.data.put(u"meri.csv"_s, encodeLines({u"Ложка;15"_s}));
    fx.openPage();
    TForm17* w = fx.openPortions();
    QVERIFY(w->isVisible());
    QCOMPARE(column(w->sg, 0), QStringList{u"Ложка"_s});
    QCOMPARE(w->sg->model()->headerData(0, Qt::Horizontal).toString(), u"Мера"_s);
    // The add button stays disabled while the measure name is empty. It is enabled once a name is
    // typed and disabled again after a successful add clears the name.
    QVERIFY(!w->sButton1->isEnabled());

    w->sEdit1->setFocus();
    typeText(w->sEdit1, u"Стакан"_s);
    QVERIFY(w->sButton1->isEnabled());
    typeText(w->gram2, u"200"_s);
    QTest::mouseClick(w->sButton1, Qt::LeftButton);
    QCOMPARE(column(w->sg, 0), (QStringList{u"Ложка"_s, u"Стакан"_s}));
    QCOMPARE(w->sEdit1->text(), QString());
    QVERIFY(!w->sButton1->isEnabled());
    // A general measure only goes to meri.csv. Adding one must not create a per-product file under
    // porcii.
    QVERIFY(!QFileInfo::exists(fx.data.path(u"porcii/Стакан.csv"_s)));

    // Deleting asks; Cancel keeps the row.
    fx.prompts.answers = {false};
    // The queued false answers the delete confirmation with Cancel, so the row count stays 2.
    clickCell(w->sg, 0, PortionEditor::Delete);
    QCOMPARE(fx.prompts.lastText(), u"Удалить меру \"Ложка\"?"_s);
    QCOMPARE(column(w->sg, 0).size(), 2);
    clickCell(w->sg, 0, PortionEditor::Name); // a click elsewhere asks nothing
    // Only one confirm prompt was recorded, which proves that the click on the Name column raised
    // no second question.
    QCOMPARE(fx.prompts.texts(u"confirm"_s).size(), 1);

    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    // Escape both hides the window and writes meri.csv. The new measure is appended after the
    // seeded one as "name;grams", so "Стакан" typed with 200 becomes "Стакан;200".
    QCOMPARE(TryToLoadFile(fx.data.path(u"meri.csv"_s)), (QStringList{u"Ложка;15"_s, u"Стакан;200"_s}));
    // Closing the window also refreshes the Meals page chooser, which now offers both measures in
    // file order.
    QCOMPARE(fx.chooserItems(), (QStringList{u"Ложка"_s, u"Стакан"_s}));
}

void TestTForm17::portionOfTheSearchedProduct()
{
    PortionsFixture fx;
    fx.openPage();
    fx.choose(u"гре"_s);
    QCOMPARE(fx.entry().Edit2->text(), u"Гречка отварная"_s);
    TForm17* w = fx.openPortions();
    // The window opens with the product already chosen on the Meals page and a default portion
    // name "1 шт.".
    QCOMPARE(w->sComboBox1->currentText(), u"Гречка отварная"_s);
    QCOMPARE(w->sEdit3->text(), u"1 шт."_s);
    typeText(w->gram1, u"30"_s);
    QTest::mouseClick(w->sButton2, Qt::LeftButton);
    // A portion is saved at once and the chooser of the Meals page offers it.
    const QString file = fx.data.path(u"porcii/Гречка отварная.csv"_s);
    // Adding a portion writes the file at once, named after the product under porcii. Each line is
    // "name;grams", so 30 typed in gram1 gives "1 шт.;30".
    QCOMPARE(TryToLoadFile(file), QStringList{u"1 шт.;30"_s});
    QCOMPARE(fx.chooserItems(), QStringList{u"1 шт."_s});
    QCOMPARE(column(w->sg2, 0), QStringList{u"1 шт."_s});

    // The product chooser lists the products with portions and refuses file-name characters.
    QCOMPARE(w->sComboBox1->findText(u"Гречка отварная"_s), 0);
    w->sComboBox1->lineEdit()->setFocus();
    w->sComboBox1->lineEdit()->selectAll();
    typeText(w->sComboBox1->lineEdit(), u"Мёд/*"_s);
    QCOMPARE(w->sComboBox1->currentText(), u"Мед"_s);
    // A product with no portion file shows an empty portion grid.
    QCOMPARE(column(w->sg2, 0), QStringList());
    w->sComboBox1->lineEdit()->selectAll();
    typeText(w->sComboBox1->lineEdit(), u"Гречка отварная"_s);
    // Typing the name back reloads that product's portions from its file.
    QCOMPARE(column(w->sg2, 0), QStringList{u"1 шт."_s});

    // Deleting the last portion removes the file.
    clickCell(w->sg2, 0, PortionEditor::Delete);
    // No answer is queued here, yet the file is gone afterwards, so the test expects the deletion
    // to go ahead after the question.
    QCOMPARE(fx.prompts.lastText(), u"Удалить порцию \"1 шт.\"?"_s);
    QVERIFY(!QFileInfo::exists(file));
    // Once the last portion is deleted, the product is no longer listed among the products with
    // portions.
    QCOMPARE(w->sComboBox1->findText(u"Гречка отварная"_s), -1);
    w->close();
}

// The window writes "ё" as "е" in the file name; the Meals page finds the portion all the same.
void TestTForm17::portionOfAProductWithYo()
{
    PortionsFixture fx;
    fx.openPage();
    // "свёкла" is matched with its "ё" intact. Only the file name written by the window swaps it
    // for "е".
    fx.choose(u"свёкла"_s);
    QCOMPARE(fx.entry().Edit2->text(), u"Свёкла отварная"_s);
    TForm17* w = fx.openPortions();
    typeText(w->gram1, u"80"_s);
    QTest::mouseClick(w->sButton2, Qt::LeftButton);
    QCOMPARE(TryToLoadFile(fx.data.path(u"porcii/Свекла отварная.csv"_s)), QStringList{u"1 шт.;80"_s});
    // The Meals page still finds the portion from the "е" file name even though the product name
    // keeps "ё".
    QCOMPARE(fx.chooserItems(), QStringList{u"1 шт."_s});
    w->close();
}

void TestTForm17::missingWeightAndTypicalMeasures()
{
    PortionsFixture fx;
    fx.openPage();
    TForm17* w = fx.openPortions();
    typeText(w->sEdit1, u"Стакан"_s);
    QTest::mouseClick(w->sButton1, Qt::LeftButton);
    QCOMPARE(fx.prompts.lastText(), u"Сперва нужно заполнить вес."_s);
    // A missing weight is reported and focus moves to the weight field, so the user can type it at
    // once. No row is added.
    QVERIFY(w->gram2->hasFocus());
    QCOMPARE(column(w->sg, 0), QStringList());

    // No product chosen: a portion has nowhere to go.
    retype(w->gram1, u"5"_s);
    QTest::mouseClick(w->sButton2, Qt::LeftButton);
    // Without a chosen product, adding a portion is refused with a message and no file is written.
    QCOMPARE(fx.prompts.lastText(), u"Не выбран продукт для которого добавляется порция."_s);

    // The typical button fills the measure grid with a set of common measures, among them "Стакан"
    // and "Чайная ложка".
    QTest::mouseClick(w->typicalButton, Qt::LeftButton);
    QVERIFY(column(w->sg, 0).contains(u"Стакан"_s));
    QVERIFY(column(w->sg, 0).contains(u"Чайная ложка"_s));
    // The saved label is empty until "Сохранить" writes the measures.
    QCOMPARE(w->savedLabel->text(), QString());
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    QVERIFY(w->isVisible()); // "Сохранить" keeps the window open and says it saved
    QVERIFY(w->savedLabel->isVisible());
    QVERIFY2(w->savedLabel->text().startsWith(u"Сохранено"_s), qPrintable(w->savedLabel->text()));
    // Saving writes every row of the grid, including the typical measures, to meri.csv.
    QVERIFY(TryToLoadFile(fx.data.path(u"meri.csv"_s)).contains(u"Чайная ложка;5"_s));

    // Weights take five digits before the comma.
    retype(w->sEdit1, u"Ведро"_s);
    // The weight fields keep at most five digits before the comma. Of the 14 digits typed, only
    // the first five stay, so "12345678901234" becomes "12345".
    retype(w->gram2, u"12345678901234"_s);
    QCOMPARE(w->gram2->text(), u"12345"_s);
    retype(w->gram1, u"98765432109876"_s);
    QCOMPARE(w->gram1->text(), u"98765"_s);
    QTest::mouseClick(w->sButton1, Qt::LeftButton);
    // Adding a row after a save clears the saved label, which marks the grid as changed but not
    // yet written.
    QCOMPARE(w->savedLabel->text(), QString()); // a change not yet written
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    QVERIFY(w->savedLabel->text().startsWith(u"Сохранено"_s));
    QVERIFY(TryToLoadFile(fx.data.path(u"meri.csv"_s)).contains(u"Ведро;12345"_s));
    w->close();
}

void TestTForm17::openedFromTheMixer()
{
    PortionsFixture fx;
    // Only "Сыр" has a portion file, which the product chooser check below depends on.
    fx.data.put(u"porcii/Сыр.csv"_s, encodeLines({u"ломтик;20"_s}));
    fx.openPage();
    // The general measures are replaced in memory after the page opened. The window shows the
    // in-memory list, and meri.csv is written from it even though no such file existed.
    fx.ws.products().measures.general = {{u"Кружка"_s, u"300"_s}};
    TForm17* w = fx.page->portionsWindow();
    // Opening from the mixer presets no product, unlike the Meals page button.
    w->openFromMixer(fx.page.get());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(column(w->sg, 0), QStringList{u"Кружка"_s});
    QCOMPARE(w->sComboBox1->currentText(), QString());
    // A count of 1 means only "Сыр", the one product with a portion file, is offered.
    QCOMPARE(w->sComboBox1->count(), 1); // the products with portions are offered
    QCOMPARE(column(w->sg2, 0), QStringList());
    typeText(w->sEdit1, u"Блюдце"_s);
    typeText(w->gram2, u"120"_s);
    QTest::mouseClick(w->sButton1, Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_Escape);
    // Escape writes the in-memory list with the new measure appended after "Кружка".
    QCOMPARE(TryToLoadFile(fx.data.path(u"meri.csv"_s)), (QStringList{u"Кружка;300"_s, u"Блюдце;120"_s}));
    // The in-memory list grows too, so the Meals page chooser sees both measures without a reload.
    QCOMPARE(fx.ws.products().measures.general.size(), 2);
    QCOMPARE(fx.chooserItems(), (QStringList{u"Кружка"_s, u"Блюдце"_s}));
    // No product was chosen: its portions stay as they were.
    QCOMPARE(TryToLoadFile(fx.data.path(u"porcii/Сыр.csv"_s)), QStringList{u"ломтик;20"_s});
}

void TestTForm17::measureToGrams_data()
{
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("grams");
    QTest::addColumn<QString>("shownCount");
    // "Стакан" exists both in meri.csv (250) and as a product portion (200). Typing it selects the
    // product's one, so a count of 2 gives 2 × 200 = 400.
    QTest::newRow("product's glass over the general one") << u"Стакан"_s << u"2"_s << u"400"_s << u"2"_s;
    // "Кружка" exists only as a general measure: 2 × 300 = 600.
    QTest::newRow("general measure") << u"Кружка"_s << u"2"_s << u"600"_s << u"2"_s;
    // A count of 0 is shown as 1 and weighs one measure, 1 × 200 = 200.
    QTest::newRow("count 0 becomes 1") << u"Стакан"_s << u"0"_s << u"200"_s << u"1"_s;
    QTest::newRow("ten") << u"Кружка"_s << u"10"_s << u"3000"_s << u"10"_s;
    // "1,5" is shown as 15, with the comma dropped, so the grams are 15 × 300 = 4500.
    QTest::newRow("count of whole ones") << u"Кружка"_s << u"1,5"_s << u"4500"_s << u"15"_s;
    // Without a typed measure the product's first portion is used, "Ложка" at 30, so 3 × 30 = 90.
    QTest::newRow("no measure: first portion") << QString() << u"3"_s << u"90"_s << u"3"_s;
}

void TestTForm17::measureToGrams()
{
    QFETCH(QString, measure);
    QFETCH(QString, count);
    QFETCH(QString, grams);
    QFETCH(QString, shownCount);
    PortionsFixture fx;
    // General measures come from meri.csv and per-product portions from the product's file under
    // porcii. Both are seeded before the page opens.
    fx.data.put(u"meri.csv"_s, encodeLines({u"Стакан;250"_s, u"Кружка;300"_s}));
    fx.data.put(u"porcii/Гречка отварная.csv"_s, encodeLines({u"Ложка;30"_s, u"Стакан;200"_s}));
    fx.openPage();
    fx.choose(u"гре"_s);
    EntryPanel& e = fx.entry();
    // The chooser lists the general measures first, then the product's portions, with the
    // duplicate "Стакан" kept.
    QCOMPARE(fx.chooserItems(), (QStringList{u"Стакан"_s, u"Кружка"_s, u"Ложка"_s, u"Стакан"_s}));
    if (!measure.isEmpty()) {
        e.sComboBox12->lineEdit()->setFocus();
        typeText(e.sComboBox12->lineEdit(), measure);
    }
    // The grams follow the count. Both gram1 and the weight combo sComboBox31 show the computed
    // value.
    retype(e.sComboBox11->lineEdit(), count);
    QCOMPARE(e.gram1->text(), grams);
    QCOMPARE(e.sComboBox31->currentText(), grams);
    QCOMPARE(e.sComboBox11->currentText(), shownCount);
    // The values follow the weight: buckwheat has 110 kcal in 100 g.
    QCOMPARE(e.cal1->text(), QString::number(qRound(grams.toDouble() * 1.1)));

    // Enter in the measure chooser eats.
    QTest::keyClick(e.sComboBox12->lineEdit(), Qt::Key_Return);
    // Return in the measure chooser adds the food to the day. The weight of the row at index 1 of
    // the day grid must equal the computed grams.
    QCOMPARE(fx.ws.dayDiary().day().sg.at(1, DiaryCol::Grams), grams);
}

void TestTForm17::controlsFollowTheOption()
{
    // A plain MealsFixture leaves the portion option off, so all five controls start hidden.
    MealsFixture fx;
    fx.openPage();
    EntryPanel& e = *fx.page->entry;
    const QList<QWidget*> controls{e.sComboBox12, e.sComboBox11, e.sBitBtn13, e.labelMeasure, e.labelCount};
    for (QWidget* w : controls)
        QVERIFY(!w->isVisible());
    fx.session.settings.portions = true;
    // Changing the setting alone is not enough. settingsWereChanged makes the page re-read it and
    // show the controls.
    fx.ws.settingsWereChanged();
    for (QWidget* w : controls)
        QVERIFY(w->isVisible());
    QCOMPARE(e.labelMeasure->text(), u"Порция"_s);
    QCOMPARE(e.labelCount->text(), u"Кол-во"_s);
    QCOMPARE(e.sComboBox12->toolTip(), u"Мера (заранее взвесить и добавить)"_s);
    QCOMPARE(e.sBitBtn13->toolTip(), u"Настроить порции / добавить новую порцию"_s);
}

void TestTForm17::generalMeasuresAtLogin()
{
    MainFixture f;
    // meri.csv is placed in the data folder before compose, so the general measures are read
    // during log-in rather than when a page opens.
    f.dir.put(u"meri.csv"_s, encodeLines({u"Стакан;200"_s, u"Тарелка;250"_s}));
    f.compose();
    f.form().show();
    f.login(u"Оля"_s);
    QComboBox* chooser = f.form().mealsPage()->entry->sComboBox12;
    QCOMPARE(chooser->count(), 2);
    QCOMPARE(chooser->itemText(1), u"Тарелка"_s);
    // The chooser lists both measures in file order, but no measure is preselected.
    QCOMPARE(chooser->currentText(), QString());
}

// Registers the test class with the shared test runner.
KK_TEST(TestTForm17)
#include "tst_tform17.moc"
