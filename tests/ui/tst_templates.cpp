// Meal templates on the Meals page and activity templates on the Burner page, as a user
// saves, loads, renames and deletes them.
#include "core/files.h"
#include "diary/diarycolumns.h"
#include "mainfixture.h"
#include "mealsfixture.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/burner/BurnerPage.h"
#include "ui/common/TForm19.h"
#include "ui/common/TemplateBar.h"
#include "ui/main/TForm1.h"
#include "ui/meals/MealsPage.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Selects the whole editable text and deletes it before typing, so the new name replaces what the
// box showed instead of being appended to it.
void typeName(QComboBox* box, const QString& text)
{
    box->lineEdit()->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    typeText(box->lineEdit(), text);
}

// Returns the combo's list entries in order; the tests compare this with the template names they
// expect, so an empty list means no template is listed.
QStringList items(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out.append(box->itemText(i));
    return out;
}

// "Анна" on 12.12.2026 with breakfast in the diary.
struct MealTemplates : MealsFixture {
    // The day is put before openPage, so the page opens on a diary that already holds the two
    // breakfast rows.
    MealTemplates()
    {
        putDay(QDate(2026, 12, 12),
               dayFile(QString(), {u"Овсянка;200;6;3;30;170;;2,5;55;08:00;с ягодами;;;;;;;"_s,
                                   u"Чай;250;0;0;0;2;;0;;08:10;;;;;;;;"_s}));
        openPage();
    }
    TemplateBar& bar() const { return *page->templates; }
    // Reads names from row 1 onwards and keeps only rows with a non-empty time; sorting makes the
    // comparison independent of where loaded rows land in the grid.
    QStringList names() const
    {
        QStringList out;
        for (int r = 1; r < ws.dayDiary().entries().rowCount(); ++r)
            if (!ws.dayDiary().entries().at(r, DiaryCol::Time).isEmpty())
                out.append(ws.dayDiary().entries().at(r, DiaryCol::Name));
        out.sort();
        return out;
    }
    // Template files live in the profile's "template" folder as "<name>.csv"; the activity
    // templates in the last test use "template2" instead.
    QString file(const QString& name) const { return data.path(u"Анна/template/"_s + name + u".csv"_s); }
};

} // namespace

class TestTemplateBars : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveAndLoadMealTemplate();
    void waterOfATemplateIsCounted();
    void emptyNameShowsHints();
    void renameAndDelete();
    void nameFieldRefusesCharactersAndEnter();
    void sharedFolderOption();
    void activityTemplateOnTheBurnerPage();
};

// Each test builds its own MealTemplates fixture, so templates saved by one test are never seen by
// the next.
void TestTemplateBars::saveAndLoadMealTemplate()
{
    MealTemplates fx;
    TemplateBar& b = fx.bar();
    QCOMPARE(b.nameBox->objectName(), u"sComboBox8"_s);
    QCOMPARE(b.saveButton->toolTip(), u"Сохранить текущие приемы пищи как новый шаблон"_s);
    // Typing a name and clicking save is the only way a template gets written here; an empty name
    // is refused (see emptyNameShowsHints).
    typeName(b.nameBox, u"Завтрак"_s);
    QTest::mouseClick(b.saveButton, Qt::LeftButton);
    QCOMPARE(fx.prompts.lastText(), u"Список продуктов сохранен в шаблоны."_s);
    const QStringList lines = TryToLoadFile(fx.file(u"Завтрак"_s));
    QCOMPARE(lines.size(), 2);
    // The saved line reorders the diary row: "Овсянка;200;6;3;30;170;;2,5;55;08:00;с ягодами"
    // becomes "08:00;Овсянка;200;6;3;30;170;55;2,5;16,5;1;с ягодами", with the time moved first,
    // 55 and 2,5 swapped, and the fields 16,5 and 1 added.
    QVERIFY(lines.contains(u"08:00;Овсянка;200;6;3;30;170;55;2,5;16,5;1;с ягодами;;;;;;"_s));
    QCOMPARE(items(b.nameBox), QStringList{u"Завтрак"_s});

    // Loading asks and adds the rows to the day, which is saved.
    QTest::mouseClick(b.loadButton, Qt::LeftButton);
    // No answer was queued, so the fake prompt accepts this question and the rows are added.
    QCOMPARE(fx.prompts.lastText(), u"Добавить продукты из шаблона в текущий день?"_s);
    // Each of the two rows is added once more, giving two of each.
    QCOMPARE(fx.names(), (QStringList{u"Овсянка"_s, u"Овсянка"_s, u"Чай"_s, u"Чай"_s}));
    QCOMPARE(decodeLines(fx.dayBytes(QDate(2026, 12, 12))).filter(u"Овсянка"_s).size(), 2);

    // Cancel adds nothing.
    fx.prompts.answers = {false};
    QTest::mouseClick(b.loadButton, Qt::LeftButton);
    QCOMPARE(fx.names().size(), 4);
}

// "Вода" loaded from a template enters the water counter, as water eaten from the search does.
void TestTemplateBars::waterOfATemplateIsCounted()
{
    MealTemplates fx;
    // The template is written straight to disk after the page has opened, with 300 of "Вода" at
    // 07:30.
    fx.data.put(u"Анна/template/Утро.csv"_s, encodeLines({u"07:30;Вода;300;0;0;0;0;;0;;1;;;;;;;"_s,
                                                          u"07:40;Чай;250;0;0;0;2;;0;;1;;;;;;;"_s}));
    TemplateBar& b = fx.bar();
    b.loadTemplate();
    typeName(b.nameBox, u"Утро"_s);
    QTest::mouseClick(b.loadButton, Qt::LeftButton);
    // Only Вода and Чай are added; Овсянка is the row already in the day.
    QCOMPARE(fx.names(), (QStringList{u"Вода"_s, u"Овсянка"_s, u"Чай"_s, u"Чай"_s}));
    // The water total comes only from the loaded 300 of "Вода"; the loaded Чай adds nothing to it.
    QCOMPARE(fx.ws.dayWater(), 300);
    QCOMPARE(fx.page->findChild<QProgressBar*>(u"waterGauge"_s)->value(), 300);
    // The day file records the water as "07:30;300;" between the 5%% and 6%% section markers.
    QVERIFY(fx.dayBytes(QDate(2026, 12, 12)).contains("5%%\r\n07:30;300;\r\n6%%"));
}

void TestTemplateBars::emptyNameShowsHints()
{
    MealTemplates fx;
    TemplateBar& b = fx.bar();
    QTest::mouseClick(b.loadButton, Qt::LeftButton);
    // An empty name gives a balloon, not a dialog; its text is "<widget object name>||<message>"
    // and it stays 5 seconds.
    QCOMPARE(fx.prompts.calls.last().kind, u"balloon"_s);
    QCOMPARE(fx.prompts.lastText(), u"sComboBox8||Сперва выберите шаблон для загрузки"_s);
    QCOMPARE(fx.prompts.calls.last().seconds, 5);
    b.nameBox->hidePopup();
    QTest::mouseClick(b.saveButton, Qt::LeftButton);
    QCOMPARE(fx.prompts.lastText(), u"sComboBox8||Сперва введите название будущего шаблона"_s);
    // Saving with no name creates not even the template folder.
    QVERIFY(!QFileInfo::exists(fx.data.path(u"Анна/template"_s)));
}

void TestTemplateBars::renameAndDelete()
{
    MealTemplates fx;
    TemplateBar& b = fx.bar();
    typeName(b.nameBox, u"Завтрак"_s);
    QTest::mouseClick(b.saveButton, Qt::LeftButton);

    QTest::mouseClick(b.renameButton, Qt::LeftButton);
    TForm19* f19 = fx.page->form19();
    QVERIFY(f19->isVisible());
    QCOMPARE(f19->sEdit1->text(), u"Завтрак"_s);
    f19->sEdit1->selectAll();
    // Replaces the selected old name with one that contains a path step and a colon.
    typeText(f19->sEdit1, u"../Завтрак: лёгкий"_s);
    QTest::keyClick(f19->sEdit1, Qt::Key_Return);
    QVERIFY(!QFileInfo::exists(fx.file(u"Завтрак"_s)));
    // "/" and ":" are dropped while the dots stay, so "../Завтрак: лёгкий" becomes "..Завтрак
    // лёгкий" and the file stays inside the template folder.
    QVERIFY(QFileInfo::exists(fx.file(u"..Завтрак лёгкий"_s)));
    QCOMPARE(items(b.nameBox), QStringList{u"..Завтрак лёгкий"_s});
    QCOMPARE(b.nameBox->currentText(), u"..Завтрак лёгкий"_s);

    // The first delete is cancelled, so the file must still exist; the second uses the default
    // answer and deletes it.
    fx.prompts.answers = {false};
    QTest::mouseClick(b.deleteButton, Qt::LeftButton);
    QCOMPARE(fx.prompts.lastText(), u"Удалить выбранный шаблон?"_s);
    QVERIFY(QFileInfo::exists(fx.file(u"..Завтрак лёгкий"_s)));
    QTest::mouseClick(b.deleteButton, Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(fx.file(u"..Завтрак лёгкий"_s)));
    QCOMPARE(items(b.nameBox), QStringList());
    QCOMPARE(b.nameBox->currentText(), QString());
}

void TestTemplateBars::nameFieldRefusesCharactersAndEnter()
{
    MealTemplates fx;
    TemplateBar& b = fx.bar();
    typeName(b.nameBox, u"Обед*/?\"<>:|`\\ 1"_s);
    QCOMPARE(b.nameBox->currentText(), u"Обед 1"_s);
    QTest::keyClick(b.nameBox->lineEdit(), Qt::Key_Return);
    QCOMPARE(items(b.nameBox), QStringList()); // Enter adds nothing to the list
    // Neither the refused characters nor Enter produce any prompt.
    QCOMPARE(fx.prompts.calls.size(), 0);
}

void TestTemplateBars::sharedFolderOption()
{
    MainFixture f;
    // One template sits in the shared data folder and one in Оля's own folder, so the list shows
    // which folder is in use.
    f.dir.put(u"data/template/Общий.csv"_s, encodeLines({u"08:00;Каша;100;1;1;1;100;;;;1;;;;;;;"_s}));
    f.dir.put(u"Оля/template/Свой.csv"_s, encodeLines({u"08:00;Каша;100;1;1;1;100;;;;1;;;;;;;"_s}));
    f.compose();
    f.form().show();
    f.login(u"Оля"_s);
    QComboBox* box = f.form().mealsPage()->templates->nameBox;
    QCOMPARE(items(box), QStringList{u"Свой"_s});
    f.ws().mutableSession().settings.sharedTemplates = true;
    f.ws().settingsWereChanged();
    // Once sharedTemplates is set and the change announced, the list shows only the shared
    // folder's template.
    QCOMPARE(items(box), QStringList{u"Общий"_s});
    // The burner bar stays empty because neither folder holds activity templates.
    QCOMPARE(items(f.form().burnerPage()->templates->nameBox), QStringList());
}

void TestTemplateBars::activityTemplateOnTheBurnerPage()
{
    MainFixture f;
    f.dir.put(u"Оля/12.12.2026.txt"_s, dayFile(QString(), {}));
    f.compose();
    f.form().show();
    f.login(u"Оля"_s);
    Workspace& ws = f.ws();
    // Keeps only the first activity row and appends one "Бег" row of 30 and 300.
    ws.dayDiary().apply([](OpenDay& day, DiaryEnv&) {
        day.activities.truncate(1);
        day.activities.appendRow({u"Бег"_s, u"30"_s, u"300"_s, QString(), QString(), QString(), u"5"_s});
        return false;
    });
    TemplateBar& b = *f.form().burnerPage()->templates;
    QCOMPARE(b.nameBox->objectName(), u"sComboBox32"_s);
    QCOMPARE(b.loadButton->text(), u"Загрузить"_s);
    typeName(b.nameBox, u"Утро"_s);
    QTest::mouseClick(b.saveButton, Qt::LeftButton);
    // The seven cells of the row are written as five fields in the "template2" folder.
    QCOMPARE(TryToLoadFile(f.dir.path(u"Оля/template2/Утро.csv"_s)), QStringList{u"Бег;30;300;;5"_s});
    QVERIFY(f.prompts.calls.isEmpty()); // saved without a message

    // The same name again asks before replacing.
    f.prompts.answers = {false};
    // The name already exists, so saving asks before replacing; the queued false keeps the old
    // file.
    QTest::mouseClick(b.saveButton, Qt::LeftButton);
    QCOMPARE(f.prompts.lastText(), u"Шаблон с таким именем уже существует, заменить?\""_s);

    // Load uses the default answer, so the template's row is added: 1 kept row + Бег + Бег gives 3
    // rows and 300 + 300 = 600 burned.
    QTest::mouseClick(b.loadButton, Qt::LeftButton);
    QCOMPARE(ws.dayDiary().day().activities.rowCount(), 3);
    QCOMPARE(ws.dayDiary().day().burned, 600.0);
    const QStringList saved = TryToLoadFile(f.dir.path(u"Оля/12.12.2026.txt"_s));
    QCOMPARE(saved.filter(u"Бег;30;300"_s).size(), 2);
}

KK_TEST(TestTemplateBars)
#include "tst_templates.moc"
