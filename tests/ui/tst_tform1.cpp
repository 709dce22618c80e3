/*
 * Tests of the main window TForm1: its page tabs and font actions, how a stored window rectangle
 * is fitted to a screen, what closing writes to profile files and to the window store, minimising
 * to the tray, skins read from .qss files and the contrast they give grid cells, a weekday plan,
 * switching and deleting profiles, grid sizes after a larger font, tab layout with its
 * screen-reader view, and when pages are built and windows shown. Each test makes a MainFixture
 * with its own folder (f.dir), a fake value store and fake prompts, calls compose to build the
 * program, and then drives the widgets with QTest. Login goes through f.login, and most checks
 * read either widgets or the files written to f.dir.
 */
#include "core/files.h"
#include "core/profilesettings.h"
#include "core/session.h"
#include "core/skins.h"
#include "diary/diarycolumns.h"
#include "mainfixture.h"
#include "session/workspace.h"
#include "support/dayfiles.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"
#include "ui/burner/BurnerPage.h"
#include "ui/login/TForm3.h"
#include "ui/main/TForm1.h"
#include "ui/main/compositionroot.h"
#include "ui/meals/DiaryGrid.h"
#include "ui/meals/MealsPage.h"
#include "ui/products/ProductsPage.h"
#include "ui/profile/ProfilePage.h"
#include "ui/stats/StatsPage.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <cmath>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

class TestTForm1 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pagesAndMenus();
    void geometryCorrection_data();
    void geometryCorrection();
    void closeSavesProfileAndWindowValues();
    void closeWhileMaximisedKeepsGeometry();
    void closeWithoutProfileWritesNoProfileFile();
    void minimiseToTray();
    void skinsFromStyleSheets();
    void gridCellsReadableInBothSkins();
    void weekdayPlanHoldsOnEveryPage();
    void profileWindowAfterSwitchDeleteAndSelector();
    void largerFontKeepsRowsAndTheDayTotalWhole();
    void tabCaptionsWholeInBothPositions_data();
    void tabCaptionsWholeInBothPositions();
    void pagesBuiltWhenFirstShownShowTheOpenProfile();
    void profileWindowShowsBeforeTheMainWindow();
};

void TestTForm1::pagesAndMenus()
{
    MainFixture f;
    f.compose();
    TForm1& form = f.form();
    QCOMPARE(form.windowTitle(), QStringLiteral("Калькулятор калорий Маво"));
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("sPageControl1"));
    QVERIFY(pages);
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i)
        captions << pages->tabText(i);
    QCOMPARE(captions, (QStringList{u"Профиль"_s, u"Приемы пищи"_s, u"Статистика"_s, u"Продукты"_s,
                                    u"Сжигатель"_s, u"Тренировки"_s, u"Замеры"_s, u"Фотоотчеты"_s,
                                    u"Показания"_s, u"Форум"_s, u"Информация"_s}));
    // The window opens on index 1, the meals page.
    QCOMPARE(pages->currentIndex(), 1);

    const int size = form.fontSize();
    // N26 makes the font one step larger; N70 twice makes it two steps smaller, ending one below
    // the start.
    form.findChild<QAction*>(QStringLiteral("N26"))->trigger();
    QCOMPARE(form.fontSize(), size + 1);
    form.findChild<QAction*>(QStringLiteral("N70"))->trigger();
    form.findChild<QAction*>(QStringLiteral("N70"))->trigger();
    QCOMPARE(form.fontSize(), size - 1);
}

void TestTForm1::geometryCorrection_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("expected");
    const QRect screen(0, 0, 1280, 900);
    Q_UNUSED(screen);
    QTest::newRow("fits") << QRect(10, 20, 800, 600) << QRect(10, 20, 800, 600);
    // 900 + 800 = 1700 passes the 1280 width, so x becomes 1280 - 800 = 480 and the size is kept.
    QTest::newRow("beyond right edge") << QRect(900, 20, 800, 600) << QRect(480, 20, 800, 600);
    // 500 + 600 = 1100 passes 900, so y becomes 900 - 600 - 20 = 280, leaving 20 pixels under the
    // window.
    QTest::newRow("below bottom: 20 above it") << QRect(10, 500, 800, 600) << QRect(10, 280, 800, 600);
    // Negative coordinates are moved to 0 and the size is kept.
    QTest::newRow("negative") << QRect(-50, -10, 800, 600) << QRect(0, 0, 800, 600);
    // A window taller than the 900 screen is left as stored rather than being moved or shrunk.
    QTest::newRow("taller than screen") << QRect(0, 0, 800, 1000) << QRect(0, 0, 800, 1000);
}

void TestTForm1::geometryCorrection()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, expected);
    // The screen is passed in, so these rows do not depend on the display the test runs on.
    QCOMPARE(TForm1::correctedGeometry(stored, QRect(0, 0, 1280, 900)), expected);
}

void TestTForm1::closeSavesProfileAndWindowValues()
{
    MainFixture f;
    f.dir.put(QStringLiteral("data/fats.ini"), "\xEF\xBB\xBF\xD0\xA1\xD0\xB0\xD0\xBB\xD0\xBE\r\n"); // "Сало"
    f.compose();
    f.form().show();
    f.login(QStringLiteral("Вера"));
    QVERIFY(f.form().isVisible());
    QCOMPARE(f.form().windowTitle(), QStringLiteral("Калькулятор калорий Маво - Вера"));
    auto* name = f.form().profilePage()->findChild<QLineEdit*>(QStringLiteral("sEdit4"));
    name->setFocus();
    // The name field starts empty, so the typed "Vera" becomes the whole name.
    QTest::keyClicks(name, QStringLiteral("Vera"));
    f.form().setGeometry(30, 40, 1000, 650);
    f.form().close();
    f.program = MainComposition();

    QCOMPARE(TryToLoadFile(f.dir.path(QStringLiteral("Вера/settings.ini"))).value(0), QStringLiteral("Vera"));
    QCOMPARE(TryToLoadFile(f.dir.path(QStringLiteral("data/fats.ini"))), QStringList{QStringLiteral("Сало")});
    // The window was not maximised, so fullscreen is 0 and the width is the 1000 given by
    // setGeometry.
    QCOMPARE(f.store.integer(QStringLiteral("fullscreen"), -1), 0);
    QCOMPARE(f.store.integer(QStringLiteral("width"), -1), 1000);
    QVERIFY(f.store.contains(QStringLiteral("fontsize")));
    QVERIFY(f.prompts.texts(QStringLiteral("error")).isEmpty());
}

void TestTForm1::closeWhileMaximisedKeepsGeometry()
{
    TempData d;
    MainFixture f;
    FakeStore& store = f.store;
    // Preset values that a maximised close must leave untouched.
    store.setValue(QStringLiteral("width"), 777);
    store.setValue(QStringLiteral("fontsize"), 9);
    {
        f.compose();
        TForm1& form = f.form();
        form.showMaximized();
        // Maximising may finish only after later events, so the check waits.
        QTRY_VERIFY(form.isMaximized());
        form.setFontSize(14);
        form.close();
    }
    // Closing maximised records only fullscreen = 1; width and fontsize keep 777 and 9 even though
    // the font was set to 14.
    QCOMPARE(store.integer(QStringLiteral("fullscreen"), -1), 1);
    QCOMPARE(store.integer(QStringLiteral("width"), -1), 777);
    QCOMPARE(store.integer(QStringLiteral("fontsize"), -1), 9);
}

void TestTForm1::closeWithoutProfileWritesNoProfileFile()
{
    TempData d;
    MainFixture f;
    f.compose();
    // Fats are set in the session while no profile has logged in.
    f.ws().mutableSession().animalFats = {QStringLiteral("Сало")};
    f.form().show();
    f.form().close();
    // With no profile open, close writes nothing at all into the folder, not even the fats file.
    QVERIFY(QDir(f.dir.folder()).isEmpty());
}

void TestTForm1::minimiseToTray()
{
    MainFixture f;
    f.compose();
    TForm1& form = f.form();
    form.show();
    f.login(QStringLiteral("Вера"));
    Session& session = f.ws().mutableSession();
    form.showMinimized();
    // Gives the minimise time to take effect before checking that the window is still shown.
    QTest::qWait(50);
    QVERIFY(form.isVisible()); // without the option a plain minimise

    form.showNormal();
    // The tray option is read from the session at the moment of minimising, so setting it in
    // memory is enough.
    session.settings.tray = true;
    form.showMinimized();
    // With the option on, minimising hides the window and shows the tray icon; restoring reverses
    // both.
    QTRY_VERIFY(!form.isVisible());
    QVERIFY(form.TrayIcon1->isVisible());
    form.restoreFromTray();
    QVERIFY(form.isVisible());
    QVERIFY(!form.TrayIcon1->isVisible());
}

void TestTForm1::skinsFromStyleSheets()
{
    MainFixture f;
    f.dir.put(QStringLiteral("prog/skins/Светлая.qss"), "QWidget { color: #010203; }");
    f.dir.put(QStringLiteral("prog/skins/Тёмная.qss"), "QWidget { color: #040506; }");
    // A file that is not .qss must not be offered as a skin.
    f.dir.put(QStringLiteral("prog/skins/readme.txt"), "not a skin");
    f.compose();
    TForm1& form = f.form();
    FakeStore& store = f.store;
    Session& session = f.ws().mutableSession();
    QStringList items;
    for (int i = 0; i < form.sComboBox2->count(); ++i)
        items << form.sComboBox2->itemText(i);
    // Skins are listed by file name without the ".qss" suffix.
    QCOMPARE(items, (QStringList{QStringLiteral("Светлая"), QStringLiteral("Тёмная")}));
    // readSkin refuses a name with no .qss file and a name that climbs out of the skins folder
    // with "../".
    QCOMPARE(readSkin(session.programFolder, QStringLiteral("readme")), std::nullopt);
    QCOMPARE(readSkin(session.programFolder, QStringLiteral("../skins/Тёмная")), std::nullopt);
    // Choosing a skin applies its style sheet to the whole application and stores its name in both
    // the store and the session settings.
    form.sComboBox2->setCurrentText(QStringLiteral("Тёмная"));
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("#040506")));
    QCOMPARE(store.text(QStringLiteral("skin")), QStringLiteral("Тёмная"));
    QCOMPARE(session.settings.skin, QStringLiteral("Тёмная"));

    // With noSkins set, applySkinSettings disables the chooser and clears the style sheet.
    session.settings.noSkins = true;
    form.applySkinSettings();
    QVERIFY(!form.sComboBox2->isEnabled());
    QVERIFY(qApp->styleSheet().isEmpty());
}

// Every weekday planned at 1800 kcal, the profile's own limit 1500: the plan holds after
// the log-in, after moving a day away and back, and after a weight is typed.
namespace {

// Relative luminance as defined by WCAG 2: each sRGB channel is linearised, then weighted; white
// gives 1 and black 0.
double luminance(const QColor& c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The WCAG contrast ratio, from 1 for equal colours up to 21: white on black gives (1 + 0.05) / (0
// + 0.05) = 21.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A brush counts only when it has a style, a colour only when valid; otherwise the grid's own
// colour is used, as for a cell the model gives no colour.
QColor roleColor(const QModelIndex& index, int role, const QColor& fallback)
{
    const QVariant v = index.data(role);
    if (v.canConvert<QBrush>() && v.value<QBrush>().style() != Qt::NoBrush)
        return v.value<QBrush>().color();
    if (v.canConvert<QColor>() && v.value<QColor>().isValid())
        return v.value<QColor>();
    return fallback;
}

} // namespace

// Every cell of every grid on the pages, with the colours the model gives it or the grid's
// own, keeps its text readable on its background in both skins shipped with the program.
void TestTForm1::gridCellsReadableInBothSkins()
{
    MainFixture f;
    const QStringList skins{u"Светлая"_s, u"Тёмная"_s};
    for (const QString& skin : skins) {
        // Both skins are taken from the program's own data folder, so the test checks the style
        // sheets that ship rather than samples.
        QFile qss(fixturePath(u"../../data/skins/"_s + skin + u".qss"_s));
        QVERIFY(qss.open(QIODevice::ReadOnly));
        f.dir.put(u"prog/skins/"_s + skin + u".qss"_s, qss.readAll());
    }
    // Three products fill the products grid so its cells can be checked.
    f.dir.put(u"userbase.csv"_s,
              encodeLines({u"Сырники;15;9;18;220;45;0;;;;;;"_s, u"Борщ;4;3;5;67;;0;;;;;;"_s,
                           u"Кекс;5;22;52;434;70;0;;;;;;"_s}));
    // Six day files, 12.12.2026 and the five days before it.
    for (int d = 0; d < 6; ++d)
        QVERIFY(putDay(f.dir.path(u"Оля"_s), QDate(2026, 12, 12).addDays(-d), DaySpec{}));
    f.compose();
    TForm1& form = f.form();
    form.show();
    f.login(u"Оля"_s);

    QStringList unreadable;
    for (const QString& skin : skins) {
        form.sComboBox2->setCurrentText(skin);
        for (int page = 0; page < form.sPageControl1->count(); ++page) {
            form.sPageControl1->setCurrentIndex(page);
            // Lets the page be built and laid out before its grids are searched; pages appear only
            // when first shown.
            QApplication::processEvents();
            for (QTableView* grid : form.sPageControl1->widget(page)->findChildren<QTableView*>()) {
                if (!grid->isVisible())
                    continue;
                const QAbstractItemModel* m = grid->model();
                const QPalette pal = grid->palette();
                // At most 12 rows per grid are checked.
                for (int r = 0; r < qMin(m->rowCount(), 12); ++r) {
                    // With alternating colours odd rows sit on AlternateBase, so each row is
                    // checked against its own background.
                    const QColor rowBase = grid->alternatingRowColors() && r % 2
                                               ? pal.color(QPalette::AlternateBase)
                                               : pal.color(QPalette::Base);
                    for (int c = 0; c < m->columnCount(); ++c) {
                        const QModelIndex i = m->index(r, c);
                        // Hidden columns and blank cells show no text, so they cannot be
                        // unreadable.
                        if (grid->isColumnHidden(c) || i.data().toString().trimmed().isEmpty())
                            continue;
                        const QColor bg = roleColor(i, Qt::BackgroundRole, rowBase);
                        const QColor fg = roleColor(i, Qt::ForegroundRole, pal.color(QPalette::Text));
                        // A ratio under 3.0 is reported with skin, grid, cell and both colours.
                        if (contrast(fg, bg) < 3.0)
                            unreadable << u"%1 %2 (%3,%4) %5 on %6"_s.arg(skin, grid->objectName())
                                              .arg(r)
                                              .arg(c)
                                              .arg(fg.name(), bg.name());
                    }
                }
            }
        }
    }
    // Only the first 10 failures are printed, to keep the message short.
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.mid(0, 10).join(u"; "_s)));
}

void TestTForm1::weekdayPlanHoldsOnEveryPage()
{
    MainFixture f;
    ProfileSettings s;
    s.limitText = QStringLiteral("1500");
    s.weekdayNorms = true;
    // The profile's own limit is 1500, with weekday norms switched on.
    savesettings(f.dir.path(QStringLiteral("Оля")), s, ColumnWidths());
    QStringList plan;
    // Seven identical lines, one per weekday, so whichever weekday the open day falls on gets 1800
    // and 200 carbohydrates.
    for (int day = 0; day < 7; ++day)
        plan << QStringLiteral("90;50;200;1800");
    QVERIFY(writeTextFile(f.dir.path(QStringLiteral("Оля/chered.ini")), plan));
    f.compose();
    f.form().show();
    f.login(QStringLiteral("Оля"));
    QVERIFY(f.form().isVisible());

    MealsPage* meals = f.form().mealsPage();
    ProfilePage* profile = f.form().profilePage();
    auto* eaten = meals->findChild<QLabel*>(QStringLiteral("slabel13"));
    auto* limit = profile->findChild<QLineEdit*>(QStringLiteral("sEdit3"));
    auto* carbs = profile->findChild<QLineEdit*>(QStringLiteral("sEdit29"));
    // The label shows eaten over the day's limit, here nothing over the plan's 1800.
    QCOMPARE(eaten->text(), QStringLiteral("0/1800"));
    QCOMPARE(limit->text(), QStringLiteral("1800"));
    QCOMPARE(carbs->text(), QStringLiteral("200"));

    // Moves one day away and then back.
    QTest::mouseClick(meals->sBitBtn45, Qt::LeftButton);
    QTest::mouseClick(meals->sBitBtn30, Qt::LeftButton);
    QCOMPARE(eaten->text(), QStringLiteral("0/1800"));

    auto* weight = profile->findChild<QLineEdit*>(QStringLiteral("ves"));
    weight->setFocus();
    // Typing a weight recalculates the page, which must still show the plan's values.
    QTest::keyClicks(weight, QStringLiteral("70"));
    QCOMPARE(eaten->text(), QStringLiteral("0/1800"));
    QCOMPARE(limit->text(), QStringLiteral("1800"));

    // The profile's own limit stays in its settings.
    f.form().close();
    QCOMPARE(TryToLoadFile(f.dir.path(QStringLiteral("Оля/settings.ini"))).value(4), QStringLiteral("1500"));
}

void TestTForm1::profileWindowAfterSwitchDeleteAndSelector()
{
    MainFixture f;
    for (const QString& name : {QStringLiteral("Оля"), QStringLiteral("Маша")})
        savesettings(f.dir.path(name), ProfileSettings(), ColumnWidths());
    f.compose();
    TForm1& form = f.form();
    // The profile window is taken before the log-in, so later checks reach it after the main
    // window hides.
    TForm3* w = form.profileWindow();
    form.show();
    f.login(QStringLiteral("Оля"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Калькулятор калорий Маво - Оля"));

    // The main window's profile selector lists the profiles; choosing another one saves,
    // closes this one and opens the profile window on the chosen name.
    QCOMPARE(form.sComboBox30->currentText(), QStringLiteral("Оля"));
    QCOMPARE(form.sComboBox30->count(), 2);
    const int masha = form.sComboBox30->findText(QStringLiteral("Маша"));
    const int olya = form.sComboBox30->currentIndex();
    QVERIFY(masha >= 0);
    form.sComboBox30->setFocus();
    // With two entries one arrow step reaches Маша, Down or Up depending on which is listed first.
    QTest::keyClick(form.sComboBox30, masha > olya ? Qt::Key_Down : Qt::Key_Up);
    QVERIFY(!form.isVisible());
    QVERIFY(w->isVisible());
    QCOMPARE(w->sComboBox1->currentText(), QStringLiteral("Маша"));
    QVERIFY(QFileInfo::exists(f.dir.path(QStringLiteral("Оля/settings.ini"))));

    // Escape while a log-in is required asks before the program ends; Cancel keeps the window.
    f.prompts.answers = {false};
    // Escape asks because no profile is open now; the queued false keeps the profile window.
    QTest::keyClick(w, Qt::Key_Escape);
    QCOMPARE(f.prompts.lastText(), QStringLiteral("Не выбран не один профиль, закрыть программу?"));
    QVERIFY(w->isVisible());

    // After "Удалить профиль" the deleted name is gone from the profile window.
    QTest::mouseClick(w->sButton1, Qt::LeftButton);
    QCOMPARE(form.windowTitle(), QStringLiteral("Калькулятор калорий Маво - Маша"));
    // Accepts the delete question so N12 removes Маша's folder and goes back to the profile
    // window.
    f.prompts.answers = {true};
    form.findChild<QAction*>(QStringLiteral("N12"))->trigger();
    QVERIFY(w->isVisible());
    QVERIFY(!QFileInfo::exists(f.dir.path(QStringLiteral("Маша"))));
    QCOMPARE(w->sComboBox1->currentText(), QString());
    QCOMPARE(w->sComboBox1->findText(QStringLiteral("Маша")), -1);
}

void TestTForm1::largerFontKeepsRowsAndTheDayTotalWhole()
{
    MainFixture f;
    // One cake row whose kcal 12345 is wide enough to test the total column; the other lines are
    // the section markers and values of the day file.
    QVERIFY(writeTextFile(f.dir.path(QStringLiteral("Вера/12.12.2026.txt")),
                          {QString(), u"Торт;1000;60;300;500;12345;;41,66;;18:00;;;;;;;;"_s, u"1%%"_s, u"0"_s,
                           QString(), u"0"_s, u"0"_s, u"0"_s, u"2%%"_s, u"3%%"_s, u"0"_s, u"0"_s, u"4%%"_s,
                           u"5%%"_s, u"6%%"_s}));
    f.compose();
    f.form().show();
    f.login(u"Вера"_s);
    QVERIFY(f.form().isVisible());
    // Every grid's rows are 14 pixels taller than a line of its text, with no stored size too.
    auto rowsFollowTheFont = [&f] {
        // Checked on every grid of the window, including those with no stored row size.
        for (QTableView* grid : f.form().findChildren<QTableView*>())
            QVERIFY2(grid->verticalHeader()->defaultSectionSize() == 14 + QFontMetrics(grid->font()).height(),
                     qPrintable(grid->objectName()));
    };
    rowsFollowTheFont();

    QAction* bigger = f.form().findChild<QAction*>(u"N26"_s);
    // Six steps larger, so a fixed row height would no longer fit the text.
    for (int i = 0; i < 6; ++i)
        bigger->trigger();
    rowsFollowTheFont();

    // The day's total row shows its name and kcal whole.
    DiaryGrid* sg = f.form().mealsPage()->sg;
    const TextGrid& day = f.ws().dayDiary().day().sg;
    // The day's total is the last row of the grid.
    const int total = day.rowCount() - 1;
    QCOMPARE(day.at(total, DiaryCol::Kcal), u"12345"_s);
    QFont bold = sg->font();
    bold.setBold(true);
    // Room on both sides: twice the focus-frame margin plus one pixel.
    const int margins = 2 * (sg->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, sg) + 1);
    for (const DiaryCol col : {DiaryCol::Name, DiaryCol::Kcal}) {
        const QString text = day.at(total, col);
        // The total row is drawn bold, so its text is measured with a bold copy of the grid's
        // font.
        QVERIFY2(sg->columnWidth(colIndex(col)) >= QFontMetrics(bold).horizontalAdvance(text) + margins,
                 qPrintable(text));
    }
}

void TestTForm1::tabCaptionsWholeInBothPositions_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("onTop");
    QTest::addColumn<bool>("withoutCaptions");
    // No skin, light and dark, each with tabs on the left and on top, plus two pictures-only rows
    // in the light skin: 8 rows.
    for (const QString& skin : {QString(), u"Светлая"_s, u"Тёмная"_s}) {
        const QByteArray name = skin.isEmpty() ? QByteArray("no skin") : skin.toUtf8();
        QTest::newRow(QByteArray(name + ", left").constData()) << skin << false << false;
        QTest::newRow(QByteArray(name + ", top").constData()) << skin << true << false;
    }
    QTest::newRow("left, pictures only") << u"Светлая"_s << false << true;
    QTest::newRow("top, pictures only") << u"Светлая"_s << true << true;
}

// At the window's first size every page tab shows its caption whole, on the left as a
// column of horizontal captions; without captions each picture keeps the page's name for a
// screen reader, which also hears which page is open.
void TestTForm1::tabCaptionsWholeInBothPositions()
{
    QFETCH(QString, skin);
    QFETCH(bool, onTop);
    QFETCH(bool, withoutCaptions);
    MainFixture f;
    for (const QString& name : {u"Светлая"_s, u"Тёмная"_s}) {
        QFile qss(fixturePath(u"../../data/skins/"_s + name + u".qss"_s));
        QVERIFY(qss.open(QIODevice::ReadOnly));
        f.dir.put(u"prog/skins/"_s + name + u".qss"_s, qss.readAll());
    }
    ProfileSettings s;
    s.tabsOnTop = onTop;
    s.tabsWithoutCaptions = withoutCaptions;
    // An empty skin name means running with skins switched off.
    s.noSkins = skin.isEmpty();
    s.skin = skin;
    savesettings(f.dir.path(u"Оля"_s), s, ColumnWidths());
    f.compose();
    TForm1& form = f.form();
    form.show();
    f.login(u"Оля"_s);
    QVERIFY(form.isVisible());
    QCOMPARE(qApp->styleSheet().isEmpty(), skin.isEmpty());
    // Lets the tab bar lay out before its tab rectangles are measured.
    QApplication::processEvents();

    QTabBar* bar = form.sPageControl1->tabBar();
    QCOMPARE(form.sPageControl1->tabPosition(), onTop ? QTabWidget::North : QTabWidget::West);
    const QFontMetrics fm = bar->fontMetrics();
    for (int i = 0; i < bar->count(); ++i) {
        const QString caption = TForm1::pageCaptions().at(i);
        const QString text = bar->tabText(i);
        // With captions each tab shows its page's caption; without them the text is empty or
        // different.
        QCOMPARE(text.isEmpty() || text != caption, withoutCaptions);
        const QRect tab = bar->tabRect(i);
        // In view, and wide enough for the caption with room for the tab's edges.
        QVERIFY2(bar->rect().contains(tab), qPrintable(caption));
        // The tab's far corner must fall inside the main window, not only inside the bar.
        QVERIFY2(bar->mapTo(&form, tab.bottomRight()).x() < form.width() &&
                     bar->mapTo(&form, tab.bottomRight()).y() < form.height(),
                 qPrintable(caption));
        // 16 pixels beyond the text leave room for the tab's edges in every skin.
        QVERIFY2(
            tab.width() >= fm.horizontalAdvance(text) + 16,
            qPrintable(u"%1: %2 px for %3"_s.arg(caption).arg(tab.width()).arg(fm.horizontalAdvance(text))));
        QVERIFY2(tab.height() >= fm.height() + 4, qPrintable(caption));
        // Captions on the left are laid out in a column of tabs at least 150 wide and exactly 45
        // high.
        if (!onTop && !withoutCaptions) {
            QVERIFY2(tab.width() >= 150, qPrintable(caption));
            QCOMPARE(tab.height(), 45);
        }
    }
    if (withoutCaptions)
        QCOMPARE(bar->tabRect(0).size(), onTop ? QSize(45, bar->tabRect(0).height()) : QSize(45, 45));

    // The screen reader's view: every tab by its page's name, the open one selected, also
    // after a click on another tab.
    QAccessibleInterface* barInterface = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(barInterface);
    QList<QAccessibleInterface*> tabs;
    // Only children with the PageTab role are counted, and there must be one per tab.
    for (int i = 0; i < barInterface->childCount(); ++i)
        if (barInterface->child(i)->role() == QAccessible::PageTab)
            tabs << barInterface->child(i);
    QCOMPARE(tabs.size(), bar->count());
    // Returns the indices of the tabs the screen reader sees as selected; exactly one is expected.
    const auto selected = [&tabs] {
        QList<int> on;
        for (int i = 0; i < tabs.size(); ++i)
            if (tabs.at(i)->state().selected)
                on << i;

        return on;
    };
    for (int i = 0; i < tabs.size(); ++i)
        QCOMPARE(tabs.at(i)->text(QAccessible::Name), TForm1::pageCaptions().at(i));
    QCOMPARE(selected(), QList<int>{form.sPageControl1->currentIndex()});
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
    QCOMPARE(form.sPageControl1->currentIndex(), 3);
    QCOMPARE(selected(), QList<int>{3});
    // The application's style sheet is shared by every test, so it is cleared before the next data
    // row.
    qApp->setStyleSheet(QString());
}

// The start builds no page; each is built when its tab is first shown, after the log-in,
// and then shows the open profile as if it had been there all along. Saving keeps what the
// profile stored for a page built late.
void TestTForm1::pagesBuiltWhenFirstShownShowTheOpenProfile()
{
    MainFixture f;
    ProfileSettings s;
    s.personName = u"Ольга"_s;
    s.sexIndex = 1;
    s.age = u"30"_s;
    s.height = u"165"_s;
    s.weight = u"64"_s;
    s.statDays = u"14"_s;
    // mainTab 1 makes the log-in open the meals page.
    s.mainTab = 1;
    savesettings(f.dir.path(u"Оля"_s), s, ColumnWidths());
    DaySpec day;
    day.weight = u"63,5"_s;
    day.foods = {u"Сырники;150;22,5;13,5;27;330;;;;09:00;;;;;;;;"_s};
    day.activities = {u"Бег трусцой;30;280;;201"_s};
    QVERIFY(putDay(f.dir.path(u"Оля"_s), QDate(2026, 12, 12), day));
    f.dir.put(u"userbase.csv"_s, encodeLines({u"Сырники;15;9;18;220;45;0;;;;;;"_s}));
    f.compose();
    TForm1& form = f.form();
    // Pages are looked up by object name, so a page not yet built is simply not found.
    const auto built = [&form] {
        QStringList pages;
        for (const char* name : {"ProfilePage", "MealsPage", "StatsPage", "ProductsPage", "BurnerPage"})
            if (form.findChild<QWidget*>(QString::fromLatin1(name)))
                pages << QString::fromLatin1(name);
        return pages;
    };
    QCOMPARE(built(), QStringList());
    form.show();
    // Showing the main window still builds nothing before a profile is open.
    QCOMPARE(built(), QStringList());

    f.login(u"Оля"_s);
    QCOMPARE(form.sPageControl1->currentIndex(), 1);
    QCOMPARE(built(), (QStringList{u"ProfilePage"_s, u"MealsPage"_s}));
    // The meals page shows the day's weight 63,5 from the day file, not the profile's 64.
    QCOMPARE(form.mealsPage()->sEdit6->text(), u"63,5"_s);
    QCOMPARE(form.profilePage()->findChild<QLineEdit*>(u"sEdit4"_s)->text(), u"Ольга"_s);

    const auto names = [](QTableView* grid) {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << grid->model()->index(r, 0).data().toString();
        return out;
    };
    const auto open = [&](int index) {
        f.openPage(index);
        QCOMPARE(form.sPageControl1->currentIndex(), index);
    };
    open(2);
    StatsPage* stats = form.findChild<StatsPage*>();
    QVERIFY(stats && stats->isVisible());
    // The stats page, built now, shows the profile's 14 days.
    QCOMPARE(stats->sComboBox3->currentText(), u"14"_s);
    open(4);
    BurnerPage* burner = form.findChild<BurnerPage*>();
    QVERIFY(burner && burner->isVisible());
    QVERIFY2(names(burner->StringGrid3).contains(u"Бег трусцой"_s),
             qPrintable(names(burner->StringGrid3).join(u'|')));
    open(3);
    ProductsPage* products = form.findChild<ProductsPage*>();
    QVERIFY(products && products->isVisible());
    QVERIFY2(names(products->StringGrid4).contains(u"Сырники"_s),
             qPrintable(names(products->StringGrid4).join(u'|')));
    // A page built late follows the profile from then on.
    open(1);
    form.mealsPage()->sEdit6->setFocus();
    form.mealsPage()->sEdit6->selectAll();
    // Weight typed on the meals page reaches the profile page's weight field.
    QTest::keyClicks(form.mealsPage()->sEdit6, u"63"_s);
    QTest::keyClick(form.mealsPage()->sEdit6, Qt::Key_Return);
    QCOMPARE(form.profilePage()->findChild<QLineEdit*>(u"ves"_s)->text(), u"63"_s);

    form.close();
    const QStringList lines = TryToLoadFile(f.dir.path(u"Оля/settings.ini"_s));
    QCOMPARE(lines.value(0), u"Ольга"_s);
    QCOMPARE(lines.value(3), u"63"_s);
    QCOMPARE(lines.value(35), u"14"_s);
}

// At the start the profile window appears first and the main window follows in the next turn
// of the event loop; a main window closed before that never appears.
void TestTForm1::profileWindowShowsBeforeTheMainWindow()
{
    MainFixture f;
    f.compose();
    TForm1& form = f.form();
    form.show();
    // Showing the main window before a log-in leaves it hidden at first.
    QVERIFY(!form.isVisible());
    form.profileWindow()->show();
    QVERIFY(form.profileWindow()->isVisible());
    // The main window appears in a later turn of the event loop, so the check waits for it.
    QTRY_VERIFY(form.isVisible());
    f.login(u"Оля"_s);
    QVERIFY(form.isVisible());
    // After D2 hides the main window, a later show works at once because a profile was opened
    // before.
    form.findChild<QAction*>(u"D2"_s)->trigger();
    QVERIFY(!form.isVisible());
    form.show(); // with a profile opened before, at once
    QVERIFY(form.isVisible());

    MainFixture closed;
    closed.compose();
    closed.form().show();
    closed.form().close();
    // Gives the deferred show its chance to run; the window closed before it must stay hidden.
    QTest::qWait(20);
    QVERIFY(!closed.form().isVisible());
}

KK_TEST(TestTForm1)
#include "tst_tform1.moc"
