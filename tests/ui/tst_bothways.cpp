// One day of a user, done twice over the same fake clock and services: once by clicking and
// typing in the windows, once by calling the owners without any window. Both data folders
// must then hold the same files, byte for byte.
#include "core/files.h"
#include "core/platform/clock.h"
#include "core/platform/http.h"
#include "core/text.h"
#include "diary/diarycolumns.h"
#include "diary/productentry.h"
#include "features/burner.h"
#include "features/statistics.h"
#include "features/water.h"
#include "foods/poiskgrid.h"
#include "foods/productsearch.h"
#include "foods/producttables.h"
#include "health/profilenorms.h"
#include "health/watercounter.h"
#include "session/composition.h"
#include "session/workspace.h"
#include "support/fakeservices.h"
#include "support/filetree.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/burner/BurnerPage.h"
#include "ui/common/TForm19.h"
#include "ui/login/TForm3.h"
#include "ui/main/TForm1.h"
#include "ui/main/compositionroot.h"
#include "ui/meals/DiaryGrid.h"
#include "ui/meals/EntryPanel.h"
#include "ui/meals/MealsPage.h"
#include "ui/meals/SummaryPanel.h"
#include "ui/products/ProductsPage.h"
#include "ui/profile/ProfilePage.h"
#include "ui/settings/TForm21.h"
#include "ui/stats/StatsPage.h"
#include "ui/water/AmountSpinBox.h"
#include "ui/water/TForm5.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <functional>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kProfile = u"Проба"_s;
const QString kComment = u"Разгрузочный"_s;
const QString kGuests = u"Гости"_s;
const QString kActivity = u"Бег трусцой"_s;

// What the user eats: typed into the search, the first result whose name begins with
// `name`, and the grams typed.
struct Food {
    QString typed;
    QString name;
    QString grams;
};
const Food kBuckwheat{u"Гречк"_s, u"Гречка"_s, u"150"_s};
const Food kMuesli{u"Мюсл"_s, u"Мюсли"_s, u"200"_s};

// The own product added: its name, then grams, proteins, fats, carbohydrates, kcal and GI
// as typed (values per 250 g).
const QStringList kNewProduct{u"Мюсли"_s, u"250"_s, u"20"_s, u"5"_s, u"120"_s, u"650"_s, u"55"_s};

// The user base both data folders start with.
const QStringList kUserBase{u"Сырники;15;9;18;220;45;0;;;;;;"_s};
const QString kFavourite = u"Сырники"_s;
const QString kWeight = u"80"_s;
const QString kTypedWater = u"350"_s;

// The Profile page's age, height and weight as typed.
const QStringList kBody{u"35"_s, u"165"_s, u"62"_s};

// A server set once the program runs: the new product is reported to it.
void setServer(FakeStore& store)
{
    store.setValue(QString::fromLatin1(kProductServerKey), u"https://prod.test"_s);
}

// The services, the clock at 12.12.2026 09:30 and a data folder with the user base.
struct Run : FakeServices {
    TempData dir;

    Run()
    {
        clock.current = QDateTime(QDate(2026, 12, 12), QTime(9, 30));
        dir.put(u"nk/userbase.csv"_s, encodeLines(kUserBase));
    }
    ProgramFolders folders() const
    {
        return {dir.path(u"prog/"_s), dir.path(u"appdata/"_s), dir.path(u"nk/"_s)};
    }
};

// The program with its windows, driven by clicks and keys.
struct ThroughWindows : Run {
    MainComposition program;

    ThroughWindows()
    {
        program = composeProgram(services, folders());
        setServer(store);
        form().show();
    }
    TForm1& form() { return *program.window; }
    MealsPage& meals() { return *form().mealsPage(); }

    void activate()
    {
        QApplication::setActiveWindow(&form());
        if (!QTest::qWaitForWindowActive(&form()))
            qWarning("the main window did not become active");
    }
    void openPage(int index)
    {
        QTabBar* tabs = form().sPageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QCOMPARE(form().sPageControl1->currentIndex(), index);
        activate();
    }

    void login()
    {
        TForm3* w = form().profileWindow();
        w->show();
        retype(w->sComboBox1->lineEdit(), kProfile);
        QTest::mouseClick(w->sButton1, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(form().windowTitle(), u"Калькулятор калорий Маво - "_s + kProfile);
    }

    // The Profile page: age, height and weight typed over.
    void describeBody()
    {
        openPage(0);
        ProfilePage* p = form().profilePage();
        const QList<QLineEdit*> fields{p->sEdit2, p->rost, p->ves};
        for (int i = 0; i < fields.size(); ++i)
            retype(fields.at(i), kBody.at(i));
        QCOMPARE(meals().sEdit6->text(), kBody.at(2));
    }

    // The Products page: the new product's fields typed, "Добавить", then the table saved.
    void addProduct()
    {
        openPage(3);
        ProductsPage* p = form().productsPage();
        p->Edit5->setFocus();
        typeText(p->Edit5, kNewProduct.at(0));
        const QList<QLineEdit*> fields{p->edt1, p->edit6, p->Edit7, p->Edit8, p->edit9, p->sedit9};
        for (int i = 0; i < fields.size(); ++i)
            retype(fields.at(i), kNewProduct.at(i + 1));
        QTest::mouseClick(p->button1, Qt::LeftButton);
        QCOMPARE(p->Edit5->text(), QString());
        QTest::mouseClick(p->sBitBtn6, Qt::LeftButton);
    }

    // A right click on the own product's row, "Добавить в избранное" of its menu.
    void addFavourite(const QString& name)
    {
        openPage(3);
        ProductsPage* p = form().productsPage();
        QTableView* g = p->StringGrid4;
        QAbstractItemModel* m = g->model();
        int row = -1;
        for (int r = 0; r < m->rowCount() && row < 0; ++r)
            if (m->index(r, 0).data().toString() == name)
                row = r;
        QVERIFY2(row >= 0, qPrintable(name));
        const QPoint at = g->visualRect(m->index(row, 1)).center();
        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, at);
        // The window system follows a right click with a context menu request.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, g->viewport()->mapToGlobal(at));
        QApplication::sendEvent(g->viewport(), &request);
        QTRY_VERIFY(p->userMenu->isVisible());
        QTest::mouseClick(p->userMenu, Qt::LeftButton, {}, p->userMenu->actionGeometry(p->N56).center());
        QTRY_VERIFY(!p->userMenu->isVisible());
    }

    // "Сегодня мой Вес" typed over, Enter.
    void weighIn(const QString& weight)
    {
        openPage(1);
        retype(meals().sEdit6, weight);
        QTest::keyClick(meals().sEdit6, Qt::Key_Return);
    }

    // Types into the search, goes down to the food with the keys, takes it, types the grams
    // and clicks "Съесть".
    void eat(const Food& food)
    {
        openPage(1);
        EntryPanel* entry = meals().entry;
        entry->Edit2->setFocus();
        typeText(entry->Edit2, food.typed);
        auto* poisk = meals().findChild<QTableView*>(u"poisk"_s);
        QVERIFY(poisk);
        QTRY_VERIFY(poisk->model()->rowCount() > 0);
        int row = -1;
        for (int r = 0; r < poisk->model()->rowCount() && row < 0; ++r)
            if (poisk->model()->index(r, 0).data().toString().startsWith(food.name))
                row = r;
        QVERIFY2(row >= 0, qPrintable(food.name));
        const QString chosen = poisk->model()->index(row, 0).data().toString();
        for (int i = 0; i < row; ++i)
            QTest::keyClick(entry->Edit2, Qt::Key_Down);
        QTest::keyClick(entry->Edit2, Qt::Key_Return);
        QCOMPARE(entry->Edit2->text(), chosen);
        entry->gram1->setFocus();
        entry->gram1->selectAll();
        typeText(entry->gram1, food.grams);
        QTest::mouseClick(entry->add_item, Qt::LeftButton);
        QCOMPARE(entry->Edit2->text(), QString());
    }

    // The water gauge opens the counter: a glass, then Escape closes it.
    void drinkGlass()
    {
        openPage(1);
        QTest::mouseClick(meals().summary->waterGauge, Qt::LeftButton);
        TForm5* w = meals().waterWindow();
        QVERIFY(w->isVisible());
        QTest::mouseClick(w->sBitBtn3, Qt::LeftButton);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // The counter again: an amount typed into the last field, Enter, then Escape closes it.
    void drinkTyped(const QString& ml)
    {
        openPage(1);
        QTest::mouseClick(meals().summary->waterGauge, Qt::LeftButton);
        TForm5* w = meals().waterWindow();
        QVERIFY(w->isVisible());
        w->st4->setFocus();
        w->st4->selectAll();
        QTest::keyClicks(w->st4, ml);
        QTest::keyClick(w->st4, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // Part of the activity's name, Enter takes the chooser's first item, the minutes, "Сжечь!".
    void burn(const QString& typed, const QString& minutes)
    {
        openPage(4);
        BurnerPage* p = form().burnerPage();
        p->sEdit1->setFocus();
        typeText(p->sEdit1, typed);
        QVERIFY(p->sListBox2->isVisible());
        QTest::keyClick(p->sEdit1, Qt::Key_Return);
        QCOMPARE(p->sEdit1->text(), kActivity);
        p->sSpinEdit8->setFocus();
        p->sSpinEdit8->selectAll();
        typeText(p->sSpinEdit8, minutes);
        QTest::mouseClick(p->sbutton4, Qt::LeftButton);
        QCOMPARE(p->sEdit1->text(), QString());
    }

    // A click on the diary's first entry, then Ctrl+Z.
    void undo()
    {
        openPage(1);
        DiaryGrid& sg = *meals().sg;
        const QModelIndex first = sg.model()->index(0, colIndex(DiaryCol::Name));
        QTest::mouseClick(sg.viewport(), Qt::LeftButton, {}, sg.visualRect(first).center());
        QTest::keyClick(&sg, Qt::Key_Z, Qt::ControlModifier);
    }

    // A click on the entry's name, Delete, and the question answered OK.
    void deleteEntry(const QString& name)
    {
        openPage(1);
        DiaryGrid& sg = *meals().sg;
        QAbstractItemModel* m = sg.model();
        int row = -1;
        for (int r = 0; r < m->rowCount() && row < 0; ++r)
            if (m->index(r, colIndex(DiaryCol::Name)).data().toString().startsWith(name))
                row = r;
        QVERIFY2(row >= 0, qPrintable(name));
        const QModelIndex cell = m->index(row, colIndex(DiaryCol::Name));
        QTest::mouseClick(sg.viewport(), Qt::LeftButton, {}, sg.visualRect(cell).center());
        QTest::keyClick(&sg, Qt::Key_Delete);
    }

    // The next day's button, then the previous day's.
    void nextDayAndBack()
    {
        openPage(1);
        const QDate shown = meals().sDateEdit1->date();
        QTest::mouseClick(meals().sBitBtn45, Qt::LeftButton);
        QCOMPARE(meals().sDateEdit1->date(), shown.addDays(1));
        QTest::mouseClick(meals().sBitBtn30, Qt::LeftButton);
        QCOMPARE(meals().sDateEdit1->date(), shown);
    }

    void close()
    {
        form().close();
        QVERIFY(!form().isVisible());
    }

    // The Statistics page: once its scan is done, a click on the day's comment cell, the
    // text typed over, OK.
    void commentFromStatistics(const QString& text)
    {
        openPage(2);
        StatsPage* p = form().statsPage();
        QTRY_VERIFY(!p->isRebuilding());
        QAbstractItemModel* m = p->StringGrid2->model();
        int row = -1;
        for (int r = 0; r < m->rowCount() && row < 0; ++r)
            if (m->index(r, 0).data().toString() == formatDate(clock.today()))
                row = r;
        QVERIFY(row >= 0);
        const QModelIndex cell = m->index(row, int(StatCol::Comment));
        QTest::mouseClick(p->StringGrid2->viewport(), Qt::LeftButton, {},
                          p->StringGrid2->visualRect(cell).center());
        TForm19* w = p->form19();
        QTRY_VERIFY(w->isVisible());
        w->sEdit1->setFocus();
        w->sEdit1->selectAll();
        typeText(w->sEdit1, text);
        QTest::mouseClick(w->sBitBtn2, Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }

    // "Опции" → "Настройки", the option's page, a click on the option, Escape.
    void switchOption(const char* name)
    {
        chooseFromMenu("Y1");
        TForm21* w = form().settingsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* box = w->findChild<QAbstractButton*>(QLatin1String(name));
        QVERIFY2(box, name);
        for (int i = 0; i < w->pages->count(); ++i)
            if (w->pages->widget(i)->isAncestorOf(box))
                QTest::mouseClick(w->pageList->viewport(), Qt::LeftButton, {},
                                  w->pageList->visualItemRect(w->pageList->item(i)).center());
        const bool was = box->isChecked();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QCOMPARE(box->isChecked(), !was);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // "К", the text typed over the old one, OK.
    void comment(const QString& text)
    {
        openPage(1);
        QTest::mouseClick(meals().sBitBtn85, Qt::LeftButton);
        TForm19* w = meals().form19();
        QVERIFY(w->isVisible());
        w->sEdit1->setFocus();
        w->sEdit1->selectAll();
        typeText(w->sEdit1, text);
        QTest::mouseClick(w->sBitBtn2, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(meals().sBitBtn85->toolTip(), text);
    }

    // "Меню" → "Сохранить".
    void save() { chooseFromMenu("C1"); }

    // "Меню" → "Выбрать профиль", then the log-in again.
    void switchAndLogIn()
    {
        chooseFromMenu("D2");
        QVERIFY(!form().isVisible());
        login();
        QVERIFY(form().isVisible());
    }

    // A click on the menu bar's menu that holds the item, then on the item.
    void chooseFromMenu(const char* name)
    {
        auto* item = form().findChild<QAction*>(QLatin1String(name));
        QVERIFY2(item, name);
        QMenuBar* bar = form().menuBar();
        QMenu* menu = nullptr;
        for (QAction* a : bar->actions())
            if (a->menu() && a->menu()->actions().contains(item))
                menu = a->menu();
        QVERIFY2(menu, name);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QTRY_VERIFY(!menu->isVisible());
    }
};

// The same program without a window: the workspace and the operations of its owners.
struct WithoutWindows : Run {
    std::unique_ptr<Workspace> ws = composeWorkspace(services, folders());

    WithoutWindows() { setServer(store); }

    QString now() const { return formatTime(clock.now().time()); }

    void login() { QCOMPARE(ws->login(kProfile, QString(), clock.today()), LoginResult::LoggedIn); }

    void describeBody()
    {
        const ProfileField fields[] = {ProfileField::Age, ProfileField::Height, ProfileField::Weight};
        for (int i = 0; i < kBody.size(); ++i)
            QVERIFY(ws->profile().setField(fields[i], kBody.at(i)).ok);
        ws->setWeightFromProfile(kBody.at(2));
    }

    void addProduct()
    {
        NewProduct p;
        p.name = kNewProduct.at(0);
        p.grams = kNewProduct.at(1);
        p.protein = kNewProduct.at(2);
        p.fat = kNewProduct.at(3);
        p.carbs = kNewProduct.at(4);
        p.kcal = kNewProduct.at(5);
        p.gi = kNewProduct.at(6);
        const NewProductEnv env{ws->session().prompts, ws->services().http,
                                productServerAddress(ws->services().store),
                                ws->session().settings.personName};
        QVERIFY(ws->productTables().addProduct(p, env).ok);
        QVERIFY(ws->productTables().saveUserTable().ok);
    }

    void addFavourite(const QString& name) { QVERIFY(ws->productTables().addFavourite(name).ok); }

    void weighIn(const QString& weight) { ws->setDayWeight(weight); }

    // The search for the typed text, the first result beginning with the name chosen, its
    // values for the grams, eaten.
    void eat(const Food& food)
    {
        SearchRequest request{food.typed, QString(), ws->session().settings.noSharedBase};
        const SearchResult found = searchProducts(ws->productTables().rawBase(), request);
        int row = -1;
        for (int r = 1; r < found.poisk.rowCount() && row < 0; ++r)
            if (found.poisk.at(r, PoiskCol::Name).startsWith(food.name))
                row = r;
        QVERIFY2(row > 0, qPrintable(food.name));
        const std::optional<PoiskChoice> choice = choosePoiskRow(found.poisk, row);
        QVERIFY(choice);
        request.text = choice->text;
        request.chosenKey = choice->chosenKey;
        const SearchResult chosen = searchProducts(ws->productTables().rawBase(), request);
        QVERIFY(chosen.chosen);
        EntryProduct product;
        product.chosen = true;
        product.protein = chosen.chosen->protein;
        product.fat = chosen.chosen->fat;
        product.carbs = chosen.chosen->carbs;
        product.kcal = chosen.chosen->kcal;
        product.extra = chosen.chosen->extra;
        product.gi = chosen.chosen->gi;
        product.id = chosen.chosen->id;
        ProductEntry entry;
        entry.name = choice->text;
        entry.grams = food.grams;
        entryForWeight(entry, product, ws->session().settings.breadUnitGrams);
        QVERIFY(ws->dayDiary().eat(entry, product, ws->productTables().rawBase().used).ok);
    }

    // The glass button with what its field holds.
    void drinkGlass()
    {
        Water& water = ws->water();
        QVERIFY(
            water.drinkQuick(WaterAmount::Glass, parseNumber(water.quickAmounts().value(0).trimmed())).ok);
    }

    // The typed amount drunk, and kept with the quick amounts as closing the counter does.
    void drinkTyped(const QString& ml)
    {
        Water& water = ws->water();
        QVERIFY(water.drinkQuick(WaterAmount::Custom, parseNumber(ml)).ok);
        QStringList amounts = water.quickAmounts();
        amounts[3] = ml;
        water.setQuickAmounts(amounts);
    }

    // The activity chosen by its name, the minutes, its kcal as the field shows them, "Сжечь!".
    void burn(const QString& minutes)
    {
        Burner& burner = ws->burner();
        const ChooserResult chosen = burner.choose(kActivity, 0);
        const QString kcal = QString::number(burner.kcalFor(QString(), minutes, chosen.rate));
        const BurnReply r = burner.burn({kActivity, QString(), minutes, kcal, chosen.id});
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.status, BurnStatus::Logged);
    }

    void undo() { ws->dayDiary().undo(); }

    void comment(const QString& text) { QVERIFY(ws->dayDiary().setComment(text)); }

    void commentFromStatistics(const QString& text)
    {
        QVERIFY(ws->statistics().commentDay(clock.today(), text).ok);
    }

    // The option on, and the profile saved as closing the settings window does.
    void switchOption(bool ProfileSettings::*option)
    {
        ws->options().setFlag(option, !(ws->session().settings.*option));
        QVERIFY(ws->saveProfile(SaveReason::Explicit));
    }

    void deleteEntry(const QString& name)
    {
        const TextGrid& sg = ws->dayDiary().entries();
        int row = -1;
        for (int r = 1; r < sg.rowCount() && row < 0; ++r)
            if (sg.at(r, DiaryCol::Name).startsWith(name))
                row = r;
        QVERIFY2(row > 0, qPrintable(name));
        QVERIFY(ws->dayDiary().deleteSelected(row));
    }

    void nextDayAndBack()
    {
        for (const int step : {1, -1})
            QVERIFY(ws->openDate(ws->dayDiary().date().addDays(step)));
    }

    void save() { QVERIFY(ws->saveProfile(SaveReason::Explicit)); }

    void switchAndLogIn()
    {
        QVERIFY(ws->switchProfile());
        QVERIFY(!ws->isOpen());
        login();
    }
    void close() { QVERIFY(ws->saveProfile(SaveReason::Close)); }
};

// "settings.ini" lines only the windows fill, with what they showed when the profile was
// saved; without windows the profile keeps what it held, here a new profile's values.
constexpr int kOpenPageLine = 5;
struct WindowLine {
    int index;
    const char* what;
};
const WindowLine kWindowLines[] = {
    {kOpenPageLine, "<the open page>"},
    {33, "<the statistics grid's column widths>"},
    {34, "<the diary's column widths>"},
    {35, "<the days the Statistics page shows; empty reads as its default>"},
};

// Line `index` of a file (split at "\n", without "\r").
QByteArray lineOf(const QMap<QString, QByteArray>& files, const QString& name, int index)
{
    return files.value(name).split('\n').value(index).trimmed();
}

void setLine(QMap<QString, QByteArray>& files, const QString& name, int index, const QByteArray& text)
{
    QList<QByteArray> lines = files.value(name).split('\n');
    if (index < lines.size())
        lines[index] = text;
    files[name] = lines.join('\n');
}

// One user step, as the windows take it and as the owners take it.
struct Step {
    const char* what;
    std::function<void(ThroughWindows&)> windows;
    std::function<void(WithoutWindows&)> owners;
};

const std::vector<Step>& steps()
{
    static const std::vector<Step> table{
        {"log in to a new profile", [](ThroughWindows& w) { w.login(); },
         [](WithoutWindows& o) { o.login(); }},
        {"describe the body on the Profile page", [](ThroughWindows& w) { w.describeBody(); },
         [](WithoutWindows& o) { o.describeBody(); }},
        {"add an own product and save the table", [](ThroughWindows& w) { w.addProduct(); },
         [](WithoutWindows& o) { o.addProduct(); }},
        {"make the fixture's own product a favourite", [](ThroughWindows& w) { w.addFavourite(kFavourite); },
         [](WithoutWindows& o) { o.addFavourite(kFavourite); }},
        {"eat 150 g of buckwheat", [](ThroughWindows& w) { w.eat(kBuckwheat); },
         [](WithoutWindows& o) { o.eat(kBuckwheat); }},
        {"eat 200 g of an own product", [](ThroughWindows& w) { w.eat(kMuesli); },
         [](WithoutWindows& o) { o.eat(kMuesli); }},
        {"drink a glass of water", [](ThroughWindows& w) { w.drinkGlass(); },
         [](WithoutWindows& o) { o.drinkGlass(); }},
        {"drink an amount typed in the counter", [](ThroughWindows& w) { w.drinkTyped(kTypedWater); },
         [](WithoutWindows& o) { o.drinkTyped(kTypedWater); }},
        {"weigh in", [](ThroughWindows& w) { w.weighIn(kWeight); },
         [](WithoutWindows& o) { o.weighIn(kWeight); }},
        {"jog for 30 minutes", [](ThroughWindows& w) { w.burn(u"трусц"_s, u"30"_s); },
         [](WithoutWindows& o) { o.burn(u"30"_s); }},
        {"undo the last diary change", [](ThroughWindows& w) { w.undo(); },
         [](WithoutWindows& o) { o.undo(); }},
        {"comment the day on the Statistics page",
         [](ThroughWindows& w) { w.commentFromStatistics(kGuests); },
         [](WithoutWindows& o) { o.commentFromStatistics(kGuests); }},
        {"offer only the activities used before", [](ThroughWindows& w) { w.switchOption("C2"); },
         [](WithoutWindows& o) { o.switchOption(&ProfileSettings::onlyUsedItems); }},
        {"comment the day", [](ThroughWindows& w) { w.comment(kComment); },
         [](WithoutWindows& o) { o.comment(kComment); }},
        {"delete the buckwheat", [](ThroughWindows& w) { w.deleteEntry(kBuckwheat.name); },
         [](WithoutWindows& o) { o.deleteEntry(kBuckwheat.name); }},
        {"look at the next day and come back", [](ThroughWindows& w) { w.nextDayAndBack(); },
         [](WithoutWindows& o) { o.nextDayAndBack(); }},
        {"save", [](ThroughWindows& w) { w.save(); }, [](WithoutWindows& o) { o.save(); }},
        {"switch the profile and log in again", [](ThroughWindows& w) { w.switchAndLogIn(); },
         [](WithoutWindows& o) { o.switchAndLogIn(); }},
        {"close the program", [](ThroughWindows& w) { w.close(); }, [](WithoutWindows& o) { o.close(); }},
    };
    return table;
}

// Runs the steps one minute apart on the run's clock; false after the first failed step.
template <typename R, typename Take> bool walk(R& run, Take take, const char* way)
{
    for (const Step& step : steps()) {
        take(step)(run);
        if (QTest::currentTestFailed()) {
            qWarning("%s: failed at \"%s\"", way, step.what);
            return false;
        }
        run.clock.advanceSecs(60);
    }
    return true;
}

} // namespace

class TestBothWays : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowsAndOwnersWriteTheSameFiles();
};

void TestBothWays::windowsAndOwnersWriteTheSameFiles()
{
    ThroughWindows windows;
    if (!walk(
            windows, [](const Step& s) { return s.windows; }, "through the windows"))
        return;
    WithoutWindows owners;
    if (!walk(
            owners, [](const Step& s) { return s.owners; }, "without windows"))
        return;

    // The walk did what the steps say: the day holds the water, the weight, the activity
    // and the comment; the eaten food was taken back and deleted.
    const QString dayFile = kProfile + u"/12.12.2026.txt"_s;
    const QStringList day = TryToLoadFile(owners.dir.path(u"nk/"_s + dayFile));
    QCOMPARE(day.value(0), kComment);
    QVERIFY2(day.filter(kBuckwheat.name).isEmpty(), qPrintable(day.join(u'|')));
    QVERIFY2(day.filter(kActivity + u";30;"_s).size() == 1, qPrintable(day.join(u'|')));
    QVERIFY2(day.contains(kWeight), qPrintable(day.join(u'|')));
    QVERIFY2(day.contains(u"09:37;350;"_s), qPrintable(day.join(u'|')));
    // The undo took back the last diary change, the own product; water and activity stay.
    QVERIFY2(day.filter(kMuesli.name).isEmpty(), qPrintable(day.join(u'|')));
    QVERIFY2(day.contains(u"09:36;200;"_s), qPrintable(day.join(u'|')));
    QVERIFY2(!owners.prompts.texts(u"error"_s).size(),
             qPrintable(owners.prompts.texts(u"error"_s).join(u'|')));
    QVERIFY2(!windows.prompts.texts(u"error"_s).size(),
             qPrintable(windows.prompts.texts(u"error"_s).join(u'|')));

    // What left the process is the same too: the report of the new product to the server,
    // and the messages and questions.
    QCOMPARE(owners.http.requests, windows.http.requests);
    const auto said = [](const FakePrompts& p) {
        QStringList calls;
        for (const FakePrompts::Call& c : p.calls)
            calls << c.kind + u": "_s + c.text;
        return calls;
    };
    QCOMPARE(said(owners.prompts), said(windows.prompts));

    QMap<QString, QByteArray> byWindows = filesUnder(windows.dir.path(u"nk/"_s));
    QMap<QString, QByteArray> byOwners = filesUnder(owners.dir.path(u"nk/"_s));
    QVERIFY(byWindows.contains(dayFile));
    QVERIFY(byWindows.contains(kProfile + u"/favorit.ini"_s));
    QCOMPARE(byOwners.keys(), byWindows.keys());
    // The Meals page was open at the save; without windows a new profile's first page.
    const QString settings = kProfile + u"/settings.ini"_s;
    QCOMPARE(lineOf(byWindows, settings, kOpenPageLine), QByteArray("1"));
    QCOMPARE(lineOf(byOwners, settings, kOpenPageLine), QByteArray("0"));
    for (auto* files : {&byWindows, &byOwners}) {
        for (const WindowLine& line : kWindowLines)
            setLine(*files, settings, line.index, line.what);
        (*files)[kProfile + u"/ColWidths2.ini"_s] = "<the other grids' column widths>";
    }
    QStringList differences; // every differing file, by name, with its differing lines
    for (auto it = byWindows.cbegin(); it != byWindows.cend(); ++it)
        if (it.value() != byOwners.value(it.key()))
            differences << it.key() + u": "_s + lineDifferences(it.value(), byOwners.value(it.key()));
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u"\n"_s)));
}

KK_TEST(TestBothWays)
#include "tst_bothways.moc"
