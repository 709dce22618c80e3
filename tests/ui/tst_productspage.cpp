// The Products tab as a user drives it in the whole program: type in a product of their
// own and save it, correct a built-in product and undo it, delete own products, import a
// base, and the question about unsaved products.
#include "core/files.h"
#include "mainfixture.h"
#include "session/workspace.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/login/TForm35.h"
#include "ui/meals/MealsPage.h"
#include "ui/meals/SearchPanel.h"
#include "ui/mixer/TForm10.h"
#include "ui/portions/TForm17.h"
#include "ui/products/ProductsPage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kUnsaved = u"Вы не сохранили внесенные изменения в базу продуктов, сохранить?"_s;

// "Оля" logged in with three own products (one with a recipe), one general measure and the
// Products tab open.
struct ProductsFixture : MainFixture {
    ProductsPage* page = nullptr;

    explicit ProductsFixture(const QStringList& userLines = {u"Омлет;10;12;2;160;;0;;;;;;"_s,
                                                             u"Борщ;2;3;6;60;;0;;;;;;"_s,
                                                             u"Салат;1;5;4;65;;0;;;;;;"_s})
    {
        dir.put(u"userbase.csv"_s, encodeLines(userLines));
        dir.put(u"recipes/Борщ.txt"_s, encodeLines({u"Свекла;100"_s}));
        dir.put(u"meri.csv"_s, encodeLines({u"стакан;200"_s}));
        compose();
        // Set after the start, so that the only request is the new product's report.
        store.setValue(QString::fromLatin1(kProductServerKey), u"https://prod.test"_s);
        form().show();
        login(u"Оля"_s);
        form().sPageControl1->setCurrentIndex(3);
        page = form().productsPage();
        QApplication::setActiveWindow(&form());
        if (!QTest::qWaitForWindowActive(&form()))
            qWarning("the main window did not become active");
    }

    QStringList userNames() const
    {
        QStringList names;
        QAbstractItemModel* m = page->StringGrid4->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (!page->StringGrid4->isRowHidden(r) && !m->index(r, 0).data().toString().isEmpty())
                names.append(m->index(r, 0).data().toString());
        return names;
    }
    int userModelRow(const QString& name) const
    {
        QAbstractItemModel* m = page->StringGrid4->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == name)
                return r;
        return -1;
    }
    void clickCell(QTableView* g, int row, int col, Qt::KeyboardModifiers mods = {},
                   Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(g->viewport(), button, mods, g->visualRect(g->model()->index(row, col)).center());
    }
    QStringList userFile() const { return TryToLoadFile(dir.path(u"userbase.csv"_s)); }
};

} // namespace

class TestProductsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typeInAndSave();
    void weightStaysForTheNextProduct();
    void correctBuiltinProductAndUndo();
    void deleteByIconAndBySelection();
    void clickWithSeveralRowsSelected();
    void importThroughDialog();
    void mainMenuImportsBeforeThePageIsBuilt();
    void unsavedQuestion();
    void discardingOwnProductsKeepsCorrections();
    void ownProductCellsStayReadable();
    void renameTakesTheRecipeAlong();
    void discardedRenameGivesTheRecipeBack();
    void discardedDeletionGivesTheRecipeBack();
    void recipeNamesWithYo_data();
    void recipeNamesWithYo();
    void longNumbersStayReadable();
    void headersSortBothGridsInTurn();
    void namesSortInTheAlphabet();
    void keysOfTheUserGrid();
    void exportSavesFirstAndOffersTheFile();
    void favouriteFromTheUserGrid();
    void typedNames_data();
    void typedNames();
    void pastedNameLosesForbiddenCharacters();
    void newProductFromSearchPanel();
    void mixerAndPortionsOpenFromThePage();
};

// Typed into a base-table cell: the editor is opened by F2 and closed by Enter.
static void typeIntoCell(QTableView* g, const QModelIndex& index, const QString& text)
{
    g->setCurrentIndex(index);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(index));
    QVERIFY(editor);
    editor->selectAll();
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

void TestProductsPage::typeInAndSave()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    QVERIFY(!p->button1->isEnabled());
    // ";" and the characters a file name cannot hold are not taken.
    typeText(p->Edit5, u"Мюс;ли*"_s);
    QCOMPARE(p->Edit5->text(), u"Мюсли"_s);
    QVERIFY(p->button1->isEnabled());
    retype(p->edt1, u"250"_s);
    retype(p->edit6, u"20"_s);
    retype(p->Edit7, u"5"_s);
    retype(p->Edit8, u"120"_s);
    // Kcal follow the nutrients until the user types their own.
    QCOMPARE(p->edit9->text(), u"605"_s);
    retype(p->edit9, u"650"_s);
    typeText(p->sedit9, u"5.5"_s); // the GI takes digits only
    QCOMPARE(p->sedit9->text(), u"55"_s);
    QTest::mouseClick(p->button1, Qt::LeftButton);

    QCOMPARE(f.http.requests.size(), 1);
    QVERIFY(f.http.requests.first().toString().contains(u"/add_prod.php?name="_s));
    QCOMPARE(f.userNames().last(), u"Мюсли"_s);
    const int row = f.userModelRow(u"Мюсли"_s);
    QAbstractItemModel* m = p->StringGrid4->model();
    QCOMPARE(m->index(row, 1).data().toString(), u"8"_s);
    QCOMPARE(m->index(row, 4).data().toString(), u"260"_s);
    // The row is ready for the next product; nothing is written yet.
    QCOMPARE(p->Edit5->text(), QString());
    QCOMPARE(p->edit6->text(), u"0"_s);
    QVERIFY(!p->button1->isEnabled());
    QCOMPARE(f.userFile().size(), 3);

    // The same name in other letters' case is refused.
    typeText(p->Edit5, u"МЮСЛИ"_s);
    retype(p->edit6, u"1"_s);
    QTest::mouseClick(p->button1, Qt::LeftButton);
    QVERIFY(f.prompts.lastText().startsWith(u"Такое название продукта уже используется"_s));
    QCOMPARE(p->Edit5->text(), u"МЮСЛИ"_s);

    QTest::mouseClick(p->sBitBtn6, Qt::LeftButton);
    QCOMPARE(f.userFile(), (QStringList{u"Омлет;10;12;2;160;;0;;;;;;"_s, u"Борщ;2;3;6;60;;1;;;;;;"_s,
                                        u"Салат;1;5;4;65;;0;;;;;;"_s, u"Мюсли;8;2;48;260;55;0;;;;;;"_s}));
    // Saved: leaving the page asks nothing.
    const int questions = f.prompts.texts(u"confirm"_s).size();
    f.form().sPageControl1->setCurrentIndex(1);
    QCOMPARE(f.prompts.texts(u"confirm"_s).size(), questions);
}

// Products given per 250 g, typed one after another: the weight is typed once.
void TestProductsPage::weightStaysForTheNextProduct()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    typeText(p->Edit5, u"Хлопья Утро"_s);
    retype(p->edt1, u"250"_s);
    retype(p->edit6, u"25"_s);
    QTest::mouseClick(p->button1, Qt::LeftButton);
    QCOMPARE(p->Edit5->text(), QString());
    QCOMPARE(p->edt1->text(), u"250"_s);
    typeText(p->Edit5, u"Мюсли"_s);
    retype(p->edit6, u"20"_s);
    QTest::mouseClick(p->button1, Qt::LeftButton);
    QAbstractItemModel* m = p->StringGrid4->model();
    QCOMPARE(m->index(f.userModelRow(u"Хлопья Утро"_s), 1).data().toString(), u"10"_s);
    QCOMPARE(m->index(f.userModelRow(u"Мюсли"_s), 1).data().toString(), u"8"_s);
}

void TestProductsPage::correctBuiltinProductAndUndo()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    QTableView* g = p->StringGrid1;
    QTest::mouseClick(p->sedit5, Qt::LeftButton);
    p->sedit5->setFocus();
    QCOMPARE(p->sedit5->text(), QString()); // "Найти..." goes with the cursor
    typeText(p->sedit5, u"гречка (ядрица)"_s);
    const int row = g->currentIndex().row();
    QCOMPARE(g->model()->index(row, 0).data().toString(), u"Гречка (ядрица) сухая"_s);

    // Typing into the kcal cell corrects the product; the name cell takes nothing.
    const QModelIndex kcal = g->model()->index(row, 4);
    g->setCurrentIndex(kcal);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(kcal));
    QVERIFY(editor);
    editor->selectAll();
    typeText(editor, u"3.0,0"_s); // a second comma is refused
    QCOMPARE(editor->text(), u"3,00"_s);
    editor->selectAll();
    typeText(editor, u"300"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(g->model()->index(row, 4).data().toString(), u"300"_s);
    QCOMPARE(f.ws().products().baseEdits, QStringList{u"Гречка (ядрица) сухая;12,6;3,3;57,1;300;55;;"_s});
    QVERIFY(!(g->model()->flags(g->model()->index(row, 0)) & Qt::ItemIsEditable));

    // The popup's undo restores the built-in value and writes the (now empty) corrections.
    f.clickCell(g, row, 1, {}, Qt::RightButton);
    QVERIFY(p->J4->isEnabled());
    p->J4->trigger();
    const int again = g->currentIndex().row();
    QCOMPARE(g->model()->index(again, 0).data().toString(), u"Гречка (ядрица) сухая"_s);
    QCOMPARE(g->model()->index(again, 4).data().toString(), u"308"_s);
    QVERIFY(!f.form().loadingWindow()->isVisible()); // the reload's progress is gone
    QVERIFY(QFileInfo::exists(f.dir.path(u"data/redact.csv"_s)));
    QCOMPARE(TryToLoadFile(f.dir.path(u"data/redact.csv"_s)), QStringList());
    f.clickCell(g, again, 1, {}, Qt::RightButton);
    QVERIFY(!p->J4->isEnabled());

    // Undoing a correction keeps the own products typed since the last save.
    typeIntoCell(g, g->model()->index(again, 4), u"301"_s);
    QTRY_COMPARE(g->model()->index(again, 4).data().toString(), u"301"_s);
    typeText(p->Edit5, u"Сырник"_s);
    retype(p->edit6, u"15"_s);
    QTest::mouseClick(p->button1, Qt::LeftButton);
    f.clickCell(g, again, 1, {}, Qt::RightButton);
    p->J4->trigger();
    QVERIFY(f.userNames().contains(u"Сырник"_s));
    f.prompts.answers = {true};
    f.form().sPageControl1->setCurrentIndex(1);
    QCOMPARE(f.prompts.texts(u"confirm"_s).count(kUnsaved), 1);
    QVERIFY(f.userFile().contains(u"Сырник;15;0;0;60;;0;;;;;;"_s));
    f.form().sPageControl1->setCurrentIndex(3);

    // "Добавить в избранное" writes the profile's favourites at once.
    f.clickCell(g, again, 1, {}, Qt::RightButton);
    p->N47->trigger();
    QCOMPARE(TryToLoadFile(f.dir.path(u"Оля/favorit.ini"_s)), QStringList{u"Гречка (ядрица) сухая"_s});
}

void TestProductsPage::deleteByIconAndBySelection()
{
    ProductsFixture f({u"Омлет;10;12;2;160;;0;;;;;;"_s, u"Борщ;2;3;6;60;;0;;;;;;"_s,
                       u"Салат;1;5;4;65;;0;;;;;;"_s, u"Каша;3;1;20;100;45;0;;;;;;"_s,
                       u"Кисель;0;0;14;55;;0;;;;;;"_s});
    ProductsPage* p = f.page;
    QTableView* g = p->StringGrid4;

    // The icon asks first; Cancel keeps the product and its recipe.
    f.prompts.answers = {false, true};
    f.clickCell(g, f.userModelRow(u"Борщ"_s), 6);
    QVERIFY(f.prompts.texts(u"confirm"_s).last().endsWith(u"Удалить продукт - Борщ?"_s));
    QVERIFY(f.userNames().contains(u"Борщ"_s));
    f.clickCell(g, f.userModelRow(u"Борщ"_s), 6);
    QVERIFY(!f.userNames().contains(u"Борщ"_s));
    QVERIFY(!QFileInfo::exists(f.dir.path(u"recipes/Борщ.txt"_s)));

    // Three rows chosen in the selection mode go together.
    p->D4->trigger();
    f.clickCell(g, f.userModelRow(u"Омлет"_s), 0);
    f.clickCell(g, f.userModelRow(u"Каша"_s), 0, Qt::ControlModifier);
    f.clickCell(g, f.userModelRow(u"Кисель"_s), 0, Qt::ControlModifier);
    f.prompts.answers = {true};
    p->MenuItem1->trigger();
    QCOMPARE(f.prompts.texts(u"confirm"_s).last(), u"Удалить выделенные строки?"_s);
    QCOMPARE(f.userNames(), QStringList{u"Салат"_s});

    QTest::mouseClick(p->sBitBtn6, Qt::LeftButton);
    QCOMPARE(f.userFile(), QStringList{u"Салат;1;5;4;65;;0;;;;;;"_s});
}

// While several rows are selected, a click on a delete icon deletes nothing and asks nothing.
void TestProductsPage::clickWithSeveralRowsSelected()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    QTableView* g = p->StringGrid4;
    p->D4->trigger();
    f.clickCell(g, f.userModelRow(u"Омлет"_s), 0);
    f.clickCell(g, f.userModelRow(u"Салат"_s), 0, Qt::ControlModifier);
    const int questions = f.prompts.texts(u"confirm"_s).size();
    f.prompts.answers = {true};
    f.clickCell(g, f.userModelRow(u"Салат"_s), 6);
    QCOMPARE(f.prompts.texts(u"confirm"_s).size(), questions);
    QCOMPARE(f.userNames(), (QStringList{u"Омлет"_s, u"Борщ"_s, u"Салат"_s}));
}

void TestProductsPage::mainMenuImportsBeforeThePageIsBuilt()
{
    MainFixture f;
    f.dir.put(u"userbase.csv"_s, encodeLines({u"Омлет;10;12;2;160;;0;;;;;;"_s}));
    f.dir.put(u"import.csv"_s, encodeLines({u"Кисель;0;0;14;55;;0;;;;;;"_s}));
    f.compose();
    f.form().show();
    f.login(u"Оля"_s);
    // "Меню" → "Импортировать базу" while the Products tab was never opened.
    auto* import = f.form().findChild<QAction*>(u"L1"_s);
    QVERIFY(import);
    f.prompts.dialogResults = {f.dir.path(u"import.csv"_s)};
    import->trigger();
    QCOMPARE(f.prompts.lastText(), u"База пополнена на 1 записей."_s);
    QCOMPARE(TryToLoadFile(f.dir.path(u"userbase.csv"_s)).size(), 2);
    // The tab opened afterwards shows the imported product.
    f.form().sPageControl1->setCurrentIndex(3);
    QAbstractItemModel* m = f.form().productsPage()->StringGrid4->model();
    QStringList names;
    for (int r = 0; r < m->rowCount(); ++r)
        names.append(m->index(r, 0).data().toString());
    QVERIFY2(names.contains(u"Кисель"_s), qPrintable(names.join(u", "_s)));

    // "Экспортировать базу" copies the file the import wrote.
    auto* exportAction = f.form().findChild<QAction*>(u"N13"_s);
    QVERIFY(exportAction);
    f.prompts.dialogResults = {f.dir.path(u"copy.csv"_s)};
    f.prompts.answers = {false};
    exportAction->trigger();
    QCOMPARE(f.dir.bytes(u"copy.csv"_s), f.dir.bytes(u"userbase.csv"_s));
}

void TestProductsPage::importThroughDialog()
{
    ProductsFixture f;
    f.dir.put(u"import.csv"_s,
              encodeLines({u"омлет;10;12;2;160;;0;;;;;;"_s, u"Кисель;0;0;14;55;;0;;;;;;"_s}));
    f.prompts.dialogResults = {f.dir.path(u"import.csv"_s)};
    QTest::mouseClick(f.page->sBitBtn24, Qt::LeftButton);
    QCOMPARE(f.prompts.lastText(), u"База пополнена на 1 записей."_s);
    QCOMPARE(f.userNames(), (QStringList{u"Борщ"_s, u"Кисель"_s, u"Омлет"_s, u"Салат"_s}));
    QCOMPARE(f.userFile().size(), 4);

    // Lines that are no products are left out, and the message says how many.
    f.dir.put(u"import.csv"_s, encodeLines({u"Кефир;3;2,5;4;53;;0;;;;;;"_s, u"просто текст"_s,
                                            u"Сок;много;0;10;40;;0;;;;;;"_s, QString()}));
    f.prompts.dialogResults = {f.dir.path(u"import.csv"_s)};
    QTest::mouseClick(f.page->sBitBtn24, Qt::LeftButton);
    QCOMPARE(f.prompts.lastText(),
             u"База пополнена на 1 записей. Пропущено строк, не похожих на продукт: 2."_s);
    QCOMPARE(f.userFile().size(), 5);
    static const char png[] = "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x01\n\xff\xfe;\x01";
    f.dir.put(u"binary.csv"_s, QByteArray(png, sizeof(png) - 1));
    f.prompts.dialogResults = {f.dir.path(u"binary.csv"_s)};
    QTest::mouseClick(f.page->sBitBtn24, Qt::LeftButton);
    QVERIFY2(f.prompts.lastText().startsWith(u"База пополнена на 0 записей. Пропущено строк"_s),
             qPrintable(f.prompts.lastText()));
    QCOMPARE(f.userFile().size(), 5);

    // A file that cannot be read is reported, not counted as nothing new.
    f.prompts.dialogResults = {f.dir.path(u"нет такого.csv"_s)};
    QTest::mouseClick(f.page->sBitBtn24, Qt::LeftButton);
    QVERIFY(f.prompts.lastText().startsWith(u"Не удалось открыть файл"_s));
    QCOMPARE(f.userFile().size(), 5);

    // The display filter shows the products with a recipe only.
    f.page->BaseDisplay->setCurrentIndex(1);
    QCOMPARE(f.userNames(), QStringList{u"Борщ"_s});
}

void TestProductsPage::unsavedQuestion()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    typeText(p->Edit5, u"Сырник"_s);
    retype(p->edit6, u"15"_s);
    QTest::mouseClick(p->button1, Qt::LeftButton);

    // Another page: Cancel drops the new product.
    f.prompts.answers = {false};
    f.form().sPageControl1->setCurrentIndex(1);
    QCOMPARE(f.prompts.texts(u"confirm"_s).count(kUnsaved), 1);
    f.form().sPageControl1->setCurrentIndex(3);
    QVERIFY(!f.userNames().contains(u"Сырник"_s));

    // Another profile: OK saves it.
    typeText(p->Edit5, u"Пудинг"_s);
    retype(p->edit6, u"4"_s);
    QTest::mouseClick(p->button1, Qt::LeftButton);
    f.prompts.answers = {true};
    f.form().D2Click();
    QCOMPARE(f.prompts.texts(u"confirm"_s).count(kUnsaved), 2);
    QVERIFY(f.userFile().contains(u"Пудинг;4;0;0;16;;0;;;;;;"_s));
    f.login(u"Оля"_s);
    f.form().sPageControl1->setCurrentIndex(3);

    // Closing the window: OK saves it.
    typeText(p->Edit5, u"Сырник"_s);
    retype(p->edit6, u"15"_s);
    QTest::mouseClick(p->button1, Qt::LeftButton);
    f.prompts.answers = {true};
    f.form().close();
    QCOMPARE(f.prompts.texts(u"confirm"_s).count(kUnsaved), 3);
    QVERIFY(f.userFile().contains(u"Сырник;15;0;0;60;;0;;;;;;"_s));
}

void TestProductsPage::discardingOwnProductsKeepsCorrections()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    QTableView* g = p->StringGrid1;
    p->sedit5->setFocus();
    typeText(p->sedit5, u"гречка (ядрица)"_s);
    const int row = g->currentIndex().row();
    typeIntoCell(g, g->model()->index(row, 4), u"300"_s);
    QTRY_COMPARE(g->model()->index(row, 4).data().toString(), u"300"_s);

    // "Отменить" drops the new own product, not the correction of the built-in one.
    typeText(p->Edit5, u"Сырник"_s);
    retype(p->edit6, u"15"_s);
    QTest::mouseClick(p->button1, Qt::LeftButton);
    QTest::mouseClick(p->sBitBtn32, Qt::LeftButton);
    QVERIFY(!f.userNames().contains(u"Сырник"_s));
    p->sedit5->setFocus();
    p->sedit5->selectAll();
    typeText(p->sedit5, u"гречка (ядрица)"_s);
    const int again = g->currentIndex().row();
    QCOMPARE(g->model()->index(again, 0).data().toString(), u"Гречка (ядрица) сухая"_s);
    QCOMPARE(g->model()->index(again, 4).data().toString(), u"300"_s);
    QCOMPARE(TryToLoadFile(f.dir.path(u"data/redact.csv"_s)),
             QStringList{u"Гречка (ядрица) сухая;12,6;3,3;57,1;300;55;;"_s});

    // Leaving the page and answering Cancel to the question: likewise.
    typeIntoCell(g, g->model()->index(again, 1), u"13"_s);
    QTRY_COMPARE(g->model()->index(again, 1).data().toString(), u"13"_s);
    typeText(p->Edit5, u"Пудинг"_s);
    retype(p->edit6, u"4"_s);
    QTest::mouseClick(p->button1, Qt::LeftButton);
    f.prompts.answers = {false};
    f.form().sPageControl1->setCurrentIndex(1);
    QCOMPARE(f.prompts.texts(u"confirm"_s).count(kUnsaved), 1);
    QCOMPARE(TryToLoadFile(f.dir.path(u"data/redact.csv"_s)),
             QStringList{u"Гречка (ядрица) сухая;13;3,3;57,1;300;55;;"_s});
}

void TestProductsPage::ownProductCellsStayReadable()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    QTableView* g = p->StringGrid4;
    const auto cell = [&](const QString& name, int col) {
        return g->model()->index(f.userModelRow(name), col);
    };
    // An emptied value, a lone comma, and an emptied name.
    typeIntoCell(g, cell(u"Омлет"_s, 1), QString());
    typeIntoCell(g, cell(u"Омлет"_s, 2), u","_s);
    typeIntoCell(g, cell(u"Салат"_s, 0), u"   "_s);
    QTRY_COMPARE(cell(u"Омлет"_s, 2).data().toString(), u"0"_s);
    QTest::mouseClick(p->sBitBtn6, Qt::LeftButton);

    // The saved products are all there after the tables load again.
    QTest::mouseClick(p->sBitBtn32, Qt::LeftButton);
    QCOMPARE(f.userNames(), (QStringList{u"Омлет"_s, u"Борщ"_s, u"Салат"_s}));
    QCOMPARE(cell(u"Омлет"_s, 1).data().toString(), u"0"_s);
    QCOMPARE(cell(u"Омлет"_s, 2).data().toString(), u"0"_s);
    QCOMPARE(cell(u"Омлет"_s, 4).data().toString(), u"160"_s);
}

// A renamed own product keeps its recipe; the name of another product is refused as for a
// new product.
void TestProductsPage::renameTakesTheRecipeAlong()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    QTableView* g = p->StringGrid4;
    const auto nameCell = [&](const QString& name) { return g->model()->index(f.userModelRow(name), 0); };
    typeIntoCell(g, nameCell(u"Борщ"_s), u"Борщ зеленый"_s);
    QTRY_VERIFY(f.userNames().contains(u"Борщ зеленый"_s));
    QVERIFY(QFileInfo::exists(f.dir.path(u"recipes/Борщ зеленый.txt"_s)));
    QVERIFY(!QFileInfo::exists(f.dir.path(u"recipes/Борщ.txt"_s)));
    QTest::mouseClick(p->sBitBtn6, Qt::LeftButton);
    QTest::mouseClick(p->sBitBtn32, Qt::LeftButton); // loaded again: still a product with a recipe
    QVERIFY(QFileInfo::exists(f.dir.path(u"recipes/Борщ зеленый.txt"_s)));
    QVERIFY(!QFileInfo::exists(f.dir.path(u"recipes/Борщ.txt"_s)));
    p->BaseDisplay->setCurrentIndex(1);
    QCOMPARE(f.userNames(), QStringList{u"Борщ зеленый"_s});
    p->BaseDisplay->setCurrentIndex(0);

    const QString taken = u"Такое название продукта уже используется в общей или пользовательской базе,\r"
                          u"измените название нового продукта и попробуйте снова."_s;
    for (const QString& other : {u"омлет"_s, u"Гречка (ядрица) сухая"_s}) {
        typeIntoCell(g, nameCell(u"Салат"_s), other);
        QTRY_COMPARE(f.prompts.lastText(), taken);
        f.prompts.calls.clear();
        QCOMPARE(f.userNames(), (QStringList{u"Омлет"_s, u"Борщ зеленый"_s, u"Салат"_s}));
    }
    // Its own name in other letters' case is no other product.
    typeIntoCell(g, nameCell(u"Салат"_s), u"САЛАТ"_s);
    QTRY_COMPARE(f.userNames(), (QStringList{u"Омлет"_s, u"Борщ зеленый"_s, u"САЛАТ"_s}));
}

// A rename given up by "Отменить" or by "no" to saving on closing takes the recipe back to
// the product's old name.
void TestProductsPage::discardedRenameGivesTheRecipeBack()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    QTableView* g = p->StringGrid4;
    f.dir.put(u"recipes/Борщ.txt"_s,
              encodeLines({u"Свекла;200;3;0,2;17,6;80;30;0;1,5;5;"_s, u"1%%"_s, u"на бульоне"_s, u"2%%"_s}));
    const auto nameCell = [&](const QString& name) { return g->model()->index(f.userModelRow(name), 0); };
    const auto recipeFiles = [&] { return QDir(f.dir.path(u"recipes"_s)).entryList(QDir::Files); };
    typeIntoCell(g, nameCell(u"Борщ"_s), u"Борщ зеленый"_s);
    QTRY_VERIFY(f.userNames().contains(u"Борщ зеленый"_s));
    typeIntoCell(g, nameCell(u"Борщ зеленый"_s), u"Щи"_s);
    QTRY_VERIFY(f.userNames().contains(u"Щи"_s));
    QCOMPARE(recipeFiles(), QStringList{u"Щи.txt"_s});

    QTest::mouseClick(p->sBitBtn32, Qt::LeftButton);
    QCOMPARE(f.userNames(), (QStringList{u"Омлет"_s, u"Борщ"_s, u"Салат"_s}));
    QCOMPARE(recipeFiles(), QStringList{u"Борщ.txt"_s});
    // Marked as a product with a recipe, and the recipe opens.
    p->BaseDisplay->setCurrentIndex(1);
    QCOMPARE(f.userNames(), QStringList{u"Борщ"_s});
    p->BaseDisplay->setCurrentIndex(0);
    f.clickCell(g, f.userModelRow(u"Борщ"_s), 0);
    TForm10* mixer = f.form().mixerWindow();
    QStringList seen;
    QTimer::singleShot(0, mixer, [&] {
        seen << mixer->sg->model()->index(0, 0).data().toString() << mixer->zametka->text();
        mixer->close();
    });
    QTest::mouseClick(p->sBitBtn77, Qt::LeftButton);
    QCOMPARE(seen, (QStringList{u"Свекла"_s, u"на бульоне"_s}));

    // Closing the window, "no" to saving.
    typeIntoCell(g, nameCell(u"Борщ"_s), u"Щи"_s);
    QTRY_VERIFY(f.userNames().contains(u"Щи"_s));
    QCOMPARE(recipeFiles(), QStringList{u"Щи.txt"_s});
    f.prompts.answers = {false};
    f.form().close();
    QCOMPARE(f.prompts.texts(u"confirm"_s).count(kUnsaved), 1);
    QCOMPARE(recipeFiles(), QStringList{u"Борщ.txt"_s});
    QVERIFY(f.userFile().contains(u"Борщ;2;3;6;60;;0;;;;;;"_s));
}

// A product deleted by its icon takes its recipe along only when the table is saved;
// "Отменить" brings both back.
void TestProductsPage::discardedDeletionGivesTheRecipeBack()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    QTableView* g = p->StringGrid4;
    f.dir.put(u"recipes/Борщ.txt"_s,
              encodeLines({u"Свекла;200;3;0,2;17,6;80;30;0;1,5;5;"_s, u"1%%"_s, u"на бульоне"_s, u"2%%"_s}));
    const auto recipeFiles = [&] {
        return QDir(f.dir.path(u"recipes"_s)).entryList(QDir::Files | QDir::Hidden);
    };
    const auto deleteBorscht = [&] {
        f.prompts.answers = {true};
        f.clickCell(g, f.userModelRow(u"Борщ"_s), 6);
        QCOMPARE(f.userNames(), (QStringList{u"Омлет"_s, u"Салат"_s}));
        QVERIFY(!QFileInfo::exists(f.dir.path(u"recipes/Борщ.txt"_s)));
    };

    deleteBorscht();
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(p->sBitBtn32, Qt::LeftButton);
    QCOMPARE(f.userNames(), (QStringList{u"Омлет"_s, u"Борщ"_s, u"Салат"_s}));
    QCOMPARE(recipeFiles(), QStringList{u"Борщ.txt"_s});
    p->BaseDisplay->setCurrentIndex(1);
    QCOMPARE(f.userNames(), QStringList{u"Борщ"_s});
    p->BaseDisplay->setCurrentIndex(0);
    f.clickCell(g, f.userModelRow(u"Борщ"_s), 0);
    TForm10* mixer = f.form().mixerWindow();
    QStringList seen;
    QTimer::singleShot(0, mixer, [&] {
        seen << mixer->sg->model()->index(0, 0).data().toString() << mixer->zametka->text();
        mixer->close();
    });
    QTest::mouseClick(p->sBitBtn77, Qt::LeftButton);
    QCOMPARE(seen, (QStringList{u"Свекла"_s, u"на бульоне"_s}));

    // "Сохранить": the recipe is gone, nothing of it left in the folder.
    deleteBorscht();
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(p->sBitBtn6, Qt::LeftButton);
    QCOMPARE(recipeFiles(), QStringList());
    QVERIFY(!f.userFile().contains(u"Борщ;2;3;6;60;;0;;;;;;"_s));
}

void TestProductsPage::recipeNamesWithYo_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("file");
    QTest::newRow("both with ё") << u"Ёжики"_s << u"Ёжики"_s;
    QTest::newRow("file with е") << u"Ёжики"_s << u"Ежики"_s;
    QTest::newRow("file with ё") << u"Ежики"_s << u"Ёжики"_s;
}

// "Ё" in a product name or a recipe file name: the recipe opens all the same.
void TestProductsPage::recipeNamesWithYo()
{
    QFETCH(QString, product);
    QFETCH(QString, file);
    ProductsFixture f({product + u";5;8;10;150;;0;;;;;;"_s});
    f.dir.put(u"recipes/"_s + file + u".txt"_s,
              encodeLines({u"Фарш;300;50;60;0;750;;0;0;0;"_s, u"1%%"_s, u"с рисом"_s, u"2%%"_s}));
    f.clickCell(f.page->StringGrid4, f.userModelRow(product), 0);
    TForm10* mixer = f.form().mixerWindow();
    QStringList seen;
    QTimer::singleShot(0, mixer, [&] {
        seen << mixer->sg->model()->index(0, 0).data().toString() << mixer->zametka->text();
        mixer->close();
    });
    QTest::mouseClick(f.page->sBitBtn77, Qt::LeftButton);
    QCOMPARE(seen, (QStringList{u"Фарш"_s, u"с рисом"_s}));
}

void TestProductsPage::longNumbersStayReadable()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    typeText(p->Edit5, u"Концентрат"_s);
    retype(p->edt1, u"1"_s);
    retype(p->edit6, u"1"_s);
    retype(p->edit9, u"99999999999999999999"_s);
    QTest::mouseClick(p->button1, Qt::LeftButton);
    const int row = f.userModelRow(u"Концентрат"_s);
    QVERIFY(row >= 0);
    QCOMPARE(p->StringGrid4->model()->index(row, 4).data().toString(), u"9999999900"_s);

    // A grid cell takes no more digits either.
    QTableView* g = p->StringGrid4;
    typeIntoCell(g, g->model()->index(row, 3), u"12345678901234567890"_s);
    QTRY_COMPARE(g->model()->index(row, 3).data().toString(), u"123456"_s);
}

void TestProductsPage::headersSortBothGridsInTurn()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    const auto clickHeader = [](QTableView* g, int col) {
        QHeaderView* h = g->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2));
    };
    // Names ascending, then one direction for all grids: the next click sorts descending.
    clickHeader(p->StringGrid4, 0);
    QCOMPARE(f.userNames(), (QStringList{u"Борщ"_s, u"Омлет"_s, u"Салат"_s}));
    clickHeader(p->StringGrid1, 4);
    QAbstractItemModel* m = p->StringGrid1->model();
    const double first = m->index(0, 4).data().toString().replace(u',', u'.').toDouble();
    const double second = m->index(1, 4).data().toString().replace(u',', u'.').toDouble();
    QVERIFY2(first >= second, qPrintable(u"%1 before %2"_s.arg(first).arg(second)));
    QVERIFY(first >= 800); // the fattest products first
    clickHeader(p->StringGrid4, 4);
    QCOMPARE(f.userNames(), (QStringList{u"Борщ"_s, u"Салат"_s, u"Омлет"_s}));
}

// "Ё" is a letter beside "Е", not after "Я": a name header click and an import both put it
// there.
void TestProductsPage::namesSortInTheAlphabet()
{
    ProductsFixture f({u"Яблоко;0,4;0,4;9,8;47;;0;;;;;;"_s, u"Ёжевика;1,5;0,5;4,4;34;;0;;;;;;"_s,
                       u"арбуз;0,6;0,1;5,8;27;;0;;;;;;"_s});
    ProductsPage* p = f.page;
    QHeaderView* h = p->StringGrid4->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(0) + h->sectionSize(0) / 2, h->height() / 2));
    QCOMPARE(f.userNames(), (QStringList{u"арбуз"_s, u"Ёжевика"_s, u"Яблоко"_s}));

    f.dir.put(u"import.csv"_s, encodeLines({u"Ель;0;0;0;0;;0;;;;;;"_s, u"Юкка;1;0;30;120;;0;;;;;;"_s}));
    f.prompts.dialogResults = {f.dir.path(u"import.csv"_s)};
    QTest::mouseClick(p->sBitBtn24, Qt::LeftButton);
    QCOMPARE(f.userNames(), (QStringList{u"арбуз"_s, u"Ёжевика"_s, u"Ель"_s, u"Юкка"_s, u"Яблоко"_s}));
}

void TestProductsPage::keysOfTheUserGrid()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    QTableView* g = p->StringGrid4;
    f.clickCell(g, f.userModelRow(u"Борщ"_s), 4);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(f.clipboard.content, u"60"_s);
    f.prompts.answers = {true};
    QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(f.prompts.texts(u"confirm"_s).last(), u"Удалить - Борщ?"_s);
    QCOMPARE(f.userNames(), (QStringList{u"Омлет"_s, u"Салат"_s}));
}

void TestProductsPage::exportSavesFirstAndOffersTheFile()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    typeText(p->Edit5, u"Сырник"_s);
    retype(p->edit6, u"15"_s);
    QTest::mouseClick(p->button1, Qt::LeftButton);
    const QString target = f.dir.path(u"out/мои.csv"_s);
    f.dir.put(u"out/мои.csv"_s, "old");
    f.prompts.dialogResults = {target};
    f.prompts.answers = {true};
    QTest::mouseClick(p->sBitBtn23, Qt::LeftButton);
    QVERIFY(TryToLoadFile(target).contains(u"Сырник;15;0;0;60;;0;;;;;;"_s));
    QCOMPARE(TryToLoadFile(target), f.userFile());
    QCOMPARE(f.prompts.texts(u"confirm"_s).last(), u"Экспорт завершен, открыть файл?"_s);
    QCOMPARE(f.opener.opened, QStringList{u"file:"_s + target});
}

void TestProductsPage::favouriteFromTheUserGrid()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    QTableView* g = p->StringGrid4;
    QVERIFY(!p->N56->isEnabled());
    f.clickCell(g, f.userModelRow(u"Салат"_s), 1, {}, Qt::RightButton);
    QVERIFY(p->N56->isEnabled());
    p->N56->trigger();
    p->N56->trigger(); // already there: kept once, the file written again
    QCOMPARE(TryToLoadFile(f.dir.path(u"Оля/favorit.ini"_s)), QStringList{u"Салат"_s});
    QCOMPARE(f.ws().products().favourites, QStringList{u"Салат"_s});
    // Below the rows the row actions are off.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(10, g->viewport()->height() - 5));
    QVERIFY(!p->N56->isEnabled());
    QVERIFY(!p->MenuItem1->isEnabled());
    QVERIFY(!p->sBitBtn77->isEnabled());
}

void TestProductsPage::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("added"); // empty: "Добавить" stays off
    const QString longName = u"Очень длинное название "_s.repeated(14).left(300);
    QTest::newRow("semicolon") << u"Сыр; плавленый"_s << u"Сыр плавленый"_s;
    QTest::newRow("file name characters") << u"a*b:c<d>e?f|g`h"_s << u"abcdefgh"_s;
    QTest::newRow("blank") << u"   "_s << QString();
    QTest::newRow("300 characters") << longName << longName.trimmed();
    QTest::newRow("quotes") << u"Сыр «Российский» \"45%\""_s << u"Сыр «Российский» \"45%\""_s;
}

void TestProductsPage::typedNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, added);
    ProductsFixture f;
    ProductsPage* p = f.page;
    p->Edit5->setFocus();
    typeText(p->Edit5, typed);
    retype(p->edit6, u"5"_s);
    QCOMPARE(p->button1->isEnabled(), !added.isEmpty());
    if (added.isEmpty())
        return;
    QTest::mouseClick(p->button1, Qt::LeftButton);
    QTest::mouseClick(p->sBitBtn6, Qt::LeftButton);
    QTest::mouseClick(p->sBitBtn32, Qt::LeftButton); // the tables load again from the file
    QVERIFY(f.userNames().contains(added));
    QVERIFY(f.userFile().contains(added + u";5;0;0;20;;0;;;;;;"_s));
}

// A name pasted with characters a name cannot hold keeps the rest, and is added.
void TestProductsPage::pastedNameLosesForbiddenCharacters()
{
    ProductsFixture f;
    ProductsPage* p = f.page;
    QApplication::clipboard()->setText(u"Сыр; плавленый*"_s);
    p->Edit5->setFocus();
    typeText(p->Edit5, u"Мой "_s);
    QTest::keyClick(p->Edit5, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(p->Edit5->text(), u"Мой Сыр плавленый"_s);
    typeText(p->Edit5, u"!"_s); // the cursor stays at the end of the text
    QCOMPARE(p->Edit5->text(), u"Мой Сыр плавленый!"_s);
    retype(p->edit6, u"5"_s);
    QTest::mouseClick(p->button1, Qt::LeftButton);
    QVERIFY(f.userNames().contains(u"Мой Сыр плавленый!"_s));
}

void TestProductsPage::newProductFromSearchPanel()
{
    ProductsFixture f;
    f.form().sPageControl1->setCurrentIndex(1);
    SearchPanel* panel = f.form().mealsPage()->pc2;
    // A search that finds nothing offers the button.
    QLineEdit* search = f.form().mealsPage()->findChild<QLineEdit*>(u"Edit2"_s);
    search->setFocus();
    search->insert(u"ъъъщщщ"_s);
    QVERIFY(panel->isVisible());
    QVERIFY(panel->sBitBtn7->isVisible());
    QTest::mouseClick(panel->sBitBtn7, Qt::LeftButton);
    QCOMPARE(f.form().sPageControl1->currentIndex(), 3);
    QCOMPARE(QApplication::focusWidget(), f.page->Edit5);

    // The category list's menu does the same.
    f.form().sPageControl1->setCurrentIndex(1);
    panel->ctgNewProduct->trigger();
    QCOMPARE(f.form().sPageControl1->currentIndex(), 3);
    QCOMPARE(QApplication::focusWidget(), f.page->Edit5);
}

// "Микшер продуктов" opens an empty mixer, whose "Добавить новую порцию" shows the general
// measures; the recipe button opens the selected product's recipe.
void TestProductsPage::mixerAndPortionsOpenFromThePage()
{
    ProductsFixture f;
    f.dir.put(u"recipes/Борщ.txt"_s,
              encodeLines({u"Свекла;200;3;0,2;17,6;80;30;0;1,5;5;"_s, u"1%%"_s, u"на бульоне"_s, u"2%%"_s}));
    QTest::mouseClick(f.page->sBitBtn10, Qt::LeftButton);
    TForm10* mixer = f.form().mixerWindow();
    QVERIFY(mixer->isVisible());
    QCOMPARE(mixer->sg->model()->rowCount(), 1); // the totals row only
    QCOMPARE(mixer->sComboBox1->currentText(), QString());

    QTest::mouseClick(mixer->sBitBtn13, Qt::LeftButton);
    TForm17* portions = f.form().mealsPage()->portionsWindow();
    QVERIFY(portions->isVisible());
    QCOMPARE(portions->sg->model()->index(0, 0).data().toString(), u"стакан"_s);
    // A measure added there is offered by the mixer once the window closes.
    typeText(portions->sEdit1, u"ложка"_s);
    typeText(portions->gram2, u"15"_s);
    QTest::mouseClick(portions->sButton1, Qt::LeftButton);
    QTest::keyClick(portions, Qt::Key_Escape);
    QVERIFY(!portions->isVisible());
    QVERIFY(mixer->sComboBox12->findText(u"ложка"_s) >= 0);
    mixer->close();

    f.clickCell(f.page->StringGrid4, f.userModelRow(u"Борщ"_s), 0);
    QVERIFY(f.page->sBitBtn77->isEnabled());
    QStringList seen;
    QTimer::singleShot(0, mixer, [&] {
        seen << mixer->sComboBox1->currentText() << mixer->sg->model()->index(0, 0).data().toString()
             << mixer->zametka->text();
        mixer->close();
    });
    QTest::mouseClick(f.page->sBitBtn77, Qt::LeftButton);
    QCOMPARE(seen, (QStringList{u"Борщ"_s, u"Свекла"_s, u"на бульоне"_s}));
}

KK_TEST(TestProductsPage)
#include "tst_productspage.moc"
