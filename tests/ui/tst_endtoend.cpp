// One walk through the program as a person uses it: create a profile, fill in the Profile
// tab, find buckwheat, eat 150 g, edit, switch days and profiles, close; the files follow.
#include "core/files.h"
#include "core/session.h"
#include "diary/diarycolumns.h"
#include "session/workspace.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"
#include "ui/login/TForm3.h"
#include "ui/login/TForm35.h"
#include "ui/main/TForm1.h"
#include "ui/main/compositionroot.h"
#include "ui/meals/EntryPanel.h"
#include "ui/meals/MealsPage.h"
#include "ui/profile/ProfilePage.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace kk;
using namespace kk::test;

class TestEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createEatEditSwitchAndClose();
};

void TestEndToEnd::createEatEditSwitchAndClose()
{
    TempData d;
    FakeStore store;
    FakePrompts prompts;
    FakeClock clock(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    FakeOpener opener;
    FakeDrives drives;
    FakeClipboard clipboard;
    FakeHttp http;
    FakePrinter printer;
    FakeSound sound;
    const AppServices services{store, prompts, clock, clipboard, opener, drives, http, printer, sound};
    ProgramFolders folders{d.path(QStringLiteral("prog/")), d.path(QStringLiteral("appdata/")),
                           d.path(QStringLiteral("nk/"))};
    MainComposition program = composeProgram(services, folders);
    Workspace& ws = *program.workspace;
    Session& session = ws.mutableSession();
    TForm1& form = *program.window;
    auto* progressBar = form.loadingWindow()->findChild<QProgressBar*>();
    QVERIFY(progressBar);
    form.show();

    // A new profile: the question, then the log-in with both bases loading.
    TForm3* w = form.profileWindow();
    w->show();
    w->sComboBox1->setEditText(QStringLiteral("Проверка"));
    QTest::mouseClick(w->sButton1, Qt::LeftButton);
    QCOMPARE(prompts.texts(QStringLiteral("confirm")),
             QStringList{QStringLiteral("Профиля \"Проверка\" не существует, создать?")});
    QVERIFY(progressBar->value() > 2500); // the Russian base of a new profile
    QCOMPARE(form.windowTitle(), QStringLiteral("Калькулятор калорий Маво - Проверка"));

    // The Profile tab: a woman of 35, 165 cm, 62 kg; the norms appear.
    ProfilePage* profile = form.profilePage();
    profile->findChild<QComboBox*>(QStringLiteral("sComboBox1"))->setCurrentIndex(1);
    for (const auto& [name, text] : {std::pair{"sEdit2", "35"}, {"rost", "165"}, {"ves", "62"}}) {
        auto* edit = profile->findChild<QLineEdit*>(QString::fromLatin1(name));
        QVERIFY2(edit, name);
        edit->setFocus();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    auto* label24 = profile->findChild<QLabel*>(QStringLiteral("Label24"));
    QVERIFY(label24);
    QVERIFY2(label24->text().contains(QRegularExpression(QStringLiteral("\\d{3,4}"))),
             qPrintable(label24->text()));

    // The weight typed on the Profile tab is today's weight on the Meals page and in the day file.
    MealsPage* meals = form.mealsPage();
    QCOMPARE(meals->sEdit6->text(), QStringLiteral("62"));
    QVERIFY(d.bytes(QStringLiteral("nk/Проверка/12.12.2026.txt")).contains("1%%\r\n0\r\n62\r\n"));

    // The Meals page: "гре", the first buckwheat with the keyboard, 150 g, "Съесть".
    QTest::mouseClick(form.sPageControl1->tabBar(), Qt::LeftButton, {},
                      form.sPageControl1->tabBar()->tabRect(1).center());
    QCOMPARE(form.sPageControl1->currentIndex(), 1);
    EntryPanel* entry = meals->entry;
    entry->Edit2->setFocus();
    entry->Edit2->insert(QStringLiteral("гре"));
    auto* poisk = meals->findChild<QTableView*>(QStringLiteral("poisk"));
    QVERIFY(poisk);
    QTRY_VERIFY(poisk->model()->rowCount() > 0);
    int buckwheat = -1;
    for (int r = 0; r < poisk->model()->rowCount() && buckwheat < 0; ++r)
        if (poisk->model()->index(r, 0).data().toString().startsWith(QStringLiteral("Гречк")))
            buckwheat = r;
    QVERIFY(buckwheat >= 0);
    const QString expected = poisk->model()->index(buckwheat, 0).data().toString();
    for (int i = 0; i < buckwheat; ++i)
        QTest::keyClick(entry->Edit2, Qt::Key_Down);
    QTest::keyClick(entry->Edit2, Qt::Key_Return);
    const QString chosen = entry->Edit2->text();
    QCOMPARE(chosen, expected);
    entry->gram1->selectAll();
    QTest::keyClicks(entry->gram1, QStringLiteral("150"));
    QTest::mouseClick(entry->add_item, Qt::LeftButton);

    const TextGrid& sg = ws.dayDiary().day().sg;
    int row = -1;
    for (int r = 1; r < sg.rowCount(); ++r)
        if (sg.at(r, DiaryCol::Name) == chosen)
            row = r;
    QVERIFY(row > 0);
    QCOMPARE(sg.at(row, DiaryCol::Grams), QStringLiteral("150"));
    QCOMPARE(sg.at(row, DiaryCol::Time), QStringLiteral("09:30"));
    QVERIFY(ws.dayDiary().day().summary.sums.kcal > 400 &&
            ws.dayDiary().day().summary.sums.kcal < 520); // 150 g of dry buckwheat
    QCOMPARE(meals->findChild<QLabel*>(QStringLiteral("Label300"))->text(),
             ws.dayDiary().day().summary.limitStateText);
    QStringList texts;
    for (int r = 1; r < sg.rowCount(); ++r)
        texts << sg.at(r, DiaryCol::Name);
    QVERIFY2(texts.filter(QStringLiteral("Итого за день")).size() == 1,
             qPrintable(texts.join(QLatin1Char('|'))));
    // A new profile separates the meals and hides the glycaemic columns.
    QVERIFY2(texts.filter(QStringLiteral("Итого за 1-й прием пищи")).size() == 1,
             qPrintable(texts.join(QLatin1Char('|'))));
    auto* diary = meals->findChild<QTableView*>(QStringLiteral("sg"));
    QVERIFY(diary);
    QVERIFY(diary->isColumnHidden(colIndex(DiaryCol::GI)));
    QVERIFY(diary->isColumnHidden(colIndex(DiaryCol::GlycLoad)));
    QVERIFY(!diary->isColumnHidden(colIndex(DiaryCol::Kcal)));

    // The day file is on disk at once.
    const QString dayFile = d.path(QStringLiteral("nk/Проверка/12.12.2026.txt"));
    QCOMPARE(session.dayPath, dayFile);
    QVERIFY(TryToLoadFile(dayFile).join(QLatin1Char('\n')).contains(chosen + QStringLiteral(";150;")));

    // The next day is empty; back again shows the entry.
    auto* next = meals->findChild<QPushButton*>(QStringLiteral("sBitBtn45"));
    auto* prev = meals->findChild<QPushButton*>(QStringLiteral("sBitBtn30"));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(ws.dayDiary().day().date, QDate(2026, 12, 13));
    QVERIFY(!ws.dayDiary().day().summary.hasEntries);
    QTest::mouseClick(prev, Qt::LeftButton);
    QCOMPARE(ws.dayDiary().day().date, QDate(2026, 12, 12));
    QVERIFY(ws.dayDiary().day().summary.hasEntries);

    // Switching the profile saves everything and shows the profile window again.
    form.findChild<QAction*>(QStringLiteral("D2"))->trigger();
    QVERIFY(!form.isVisible());
    QVERIFY(w->isVisible());
    const QStringList settings = TryToLoadFile(d.path(QStringLiteral("nk/Проверка/settings.ini")));
    QCOMPARE(settings.size(), 98);
    QCOMPARE(settings.at(1), QStringLiteral("1"));
    QCOMPARE(settings.at(2), QStringLiteral("165"));
    QCOMPARE(settings.at(3), QStringLiteral("62"));

    // Back in, the entry is there; closing writes the window values.
    w->sComboBox1->setEditText(QStringLiteral("Проверка"));
    QTest::mouseClick(w->sButton1, Qt::LeftButton);
    QVERIFY(form.isVisible());
    QVERIFY(ws.dayDiary().day().summary.hasEntries);
    form.close();
    QVERIFY(store.contains(QStringLiteral("fullscreen")));
    QVERIFY(prompts.texts(QStringLiteral("error")).isEmpty());
}

KK_TEST(TestEndToEnd)
#include "tst_endtoend.moc"
