// The "Тренировки" tab as a user drives it: compose a program by typing its name and adding
// exercises, fill a set through the set window, load the program into the day's workout,
// type a set there, delete a row; and what the files in "training2/" then hold.
#include "core/files.h"
#include "core/text.h"
#include "mainfixture.h"
#include "session/workspace.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/training/ExerciseChooser.h"
#include "ui/training/ExerciseGrid.h"
#include "ui/training/ProgramsPage.h"
#include "ui/training/TForm14.h"
#include "ui/training/TForm29.h"
#include "ui/training/TrainingPage.h"
#include "ui/training/WorkoutDiaryPage.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// "Оля" logged in with the "Тренировки" tab open.
struct TrainingFixture : MainFixture {
    TrainingPage* page = nullptr;

    TrainingFixture()
    {
        compose();
        form().show();
        login(u"Оля"_s);
        openPage(5);
        page = form().trainingPage();
        QApplication::setActiveWindow(&form());
        if (!QTest::qWaitForWindowActive(&form()))
            qWarning("the main window did not become active");
        prompts.calls.clear();
    }

    QString folder() const { return dir.path(u"Оля/training2/"_s); }
    QStringList program(const QString& name) const { return TryToLoadFile(folder() + name + u".csv"_s); }
    QString workoutPath() { return folder() + formatDate(ws().dayDiary().date()) + u".txt"_s; }
    QStringList workout() { return TryToLoadFile(workoutPath()); }

    void clickCell(ExerciseGrid* grid, int row, int col)
    {
        const QPoint at = grid->visualRect(grid->model()->index(row, col)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    // Types part of a name, then double-clicks the exercise in the chooser's list.
    void chooseExercise(ExerciseChooser* chooser, QLineEdit* edit, const QString& typed, const QString& name)
    {
        retype(edit, typed);
        QListWidget* list = chooser->exercises;
        const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(name));
        list->doItemsLayout();
        list->scrollToItem(items.first());
        const QPoint at = list->visualItemRect(items.first()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(edit->text(), name);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    void addExercise(QLineEdit* edit, QPushButton* add, const QString& name)
    {
        retype(edit, name);
        QTest::mouseClick(add, Qt::LeftButton);
    }
    // Types into the open set window and presses OK.
    void typeSet(ExerciseGrid* grid, const QString& reps, const QString& weight)
    {
        TForm29* w = grid->setWindow;
        QVERIFY(w->isVisible());
        retype(w->sSpinEdit1, reps);
        retype(w->sSpinEdit2, weight);
        QTest::mouseClick(w->sBitBtn2, Qt::LeftButton);
    }
};

} // namespace

class TestTrainingPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void composeProgramAndLoadItIntoTheDay()
    {
        TrainingFixture f;
        ProgramsPage* p = f.page->programs;
        QCOMPARE(f.page->sPageControl3->currentWidget(), p);

        // The name box refuses what a file name cannot hold.
        retype(p->sComboBox7->lineEdit(), u"Мой/план:А"_s);
        QCOMPARE(p->sComboBox7->currentText(), u"МойпланА"_s);
        retype(p->sComboBox7->lineEdit(), u"Мой план"_s);

        f.chooseExercise(p->chooser, p->exerciseEdit, u"жим штанги"_s, u"Жим штанги лёжа"_s);
        f.addExercise(p->exerciseEdit, p->addButton, u"Тяга штанги"_s);
        QCOMPARE(p->exerciseEdit->text(), QString());
        QCOMPARE(f.program(u"Мой план"_s),
                 (QStringList{u"1;Жим штанги лёжа;;;;;;;;;"_s, u"2;Тяга штанги;;;;;;;;;"_s}));
        QCOMPARE(p->TrenPlan->model()->index(1, 0).data().toString(), u"2"_s);

        // The first set of the first row, then the second starts from it.
        f.clickCell(p->TrenPlan, 0, 2);
        f.typeSet(p->TrenPlan, u"10"_s, u"80"_s);
        QVERIFY(!p->TrenPlan->setWindow->isVisible());
        f.clickCell(p->TrenPlan, 0, 3);
        QCOMPARE(p->TrenPlan->setWindow->sSpinEdit1->text(), u"10"_s);
        QCOMPARE(p->TrenPlan->setWindow->sSpinEdit2->text(), u"80"_s);
        f.typeSet(p->TrenPlan, u"8"_s, u"22,5"_s);
        // A weight without repetitions keeps the window open with the message.
        f.clickCell(p->TrenPlan, 1, 2);
        f.typeSet(p->TrenPlan, QString(), u"50"_s);
        QCOMPARE(f.prompts.lastText(), u"Введите число повторений с указанным весом."_s);
        QVERIFY(p->TrenPlan->setWindow->isVisible());
        QTest::mouseClick(p->TrenPlan->setWindow->sBitBtn1, Qt::LeftButton);
        QCOMPARE(f.program(u"Мой план"_s),
                 (QStringList{u"1;Жим штанги лёжа;80x10;22,5x8;;;;;;;"_s, u"2;Тяга штанги;;;;;;;;;"_s}));
        QCOMPARE(p->TrenPlan->model()->index(0, 3).data().toString(), u"22,5x8"_s);
        QVERIFY(p->sComboBox7->findText(u"Мой план"_s) >= 0);

        // The workout diary loads the program into the day.
        WorkoutDiaryPage* d = f.page->diary;
        f.page->sPageControl3->setCurrentWidget(d);
        QTest::mouseClick(d->sBitBtn70, Qt::LeftButton);
        QCOMPARE(f.prompts.calls.last().kind, u"balloon"_s);
        QVERIFY(f.prompts.calls.last().text.endsWith(u"|Сперва выберите программу тренировок"_s));
        d->sComboBox33->hidePopup();
        QVERIFY(!QFileInfo::exists(f.workoutPath()));
        d->sComboBox33->setCurrentIndex(d->sComboBox33->findText(u"Мой план"_s));
        QTest::mouseClick(d->sBitBtn70, Qt::LeftButton);
        QCOMPARE(f.workout().mid(1),
                 (QStringList{u"1;Жим штанги лёжа;80x10;22,5x8;;;;;;;"_s, u"2;Тяга штанги;;;;;;;;;"_s}));
        QVERIFY(f.workout().at(0).startsWith(u"Мой план;"_s));

        // A set typed in the diary goes into the day's file only.
        f.clickCell(d->trenka, 1, 2);
        f.typeSet(d->trenka, u"12"_s, QString());
        QCOMPARE(f.workout().at(2), u"2;Тяга штанги;12;;;;;;;;"_s);
        QCOMPARE(f.program(u"Мой план"_s).at(1), u"2;Тяга штанги;;;;;;;;;"_s);
        QCOMPARE(d->trenka->model()->index(1, 2).data().toString(), u"12"_s);

        // The delete icon asks, then the row goes; the last one takes the file with it.
        f.prompts.answers = {true, true};
        f.clickCell(d->trenka, 0, 8);
        QCOMPARE(f.prompts.texts(u"confirm"_s).last(), u"Удалить \"Жим штанги лёжа\"?"_s);
        QCOMPARE(f.workout().mid(1), QStringList{u"1;Тяга штанги;12;;;;;;;;"_s});
        f.clickCell(d->trenka, 0, 8);
        QVERIFY(!QFileInfo::exists(f.workoutPath()));
    }

    void notesAndMoodReachTheWorkoutFile()
    {
        TrainingFixture f;
        WorkoutDiaryPage* d = f.page->diary;
        f.page->sPageControl3->setCurrentWidget(d);
        f.addExercise(d->exerciseEdit, d->addButton, u"Бег"_s);
        d->sMemo1->setFocus();
        typeText(d->sMemo1, u"легко"_s);
        QTest::keyClick(d->sMemo1, Qt::Key_Return);
        typeText(d->sMemo1, u"завтра больше"_s);
        d->exerciseEdit->setFocus(); // leaving the notes keeps them
        QCOMPARE(f.workout().at(0).section(u';', 4), u"легко<br>завтра больше;"_s);
        f.ws().reloadDay();
        QCOMPARE(d->sMemo1->toPlainText(), u"легко\nзавтра больше"_s);
    }

    // "Создать новое упражнение" on either page opens the add window; an exercise added there
    // is offered by both pages' lists.
    void newExerciseButtonOpensTheAddWindow()
    {
        TrainingFixture f;
        QTest::mouseClick(f.page->programs->sBitBtn57, Qt::LeftButton);
        TForm14* w = f.page->exerciseWindow();
        QVERIFY(w->isVisible());
        retype(w->sEdit1, u"Жим гантели над головой сидя на фитболе"_s);
        QTest::mouseClick(w->sSpeedButton3, Qt::LeftButton);
        QVERIFY(TryToLoadFile(f.dir.path(u"userex2.csv"_s)).join(u'\n').contains(u"на фитболе"_s));
        w->close();
        QVERIFY(!w->isVisible());

        f.page->sPageControl3->setCurrentWidget(f.page->diary);
        QTest::mouseClick(f.page->diary->sBitBtn59, Qt::LeftButton);
        QVERIFY(w->isVisible());
        w->close();
        QVERIFY(!f.page->diary->chooser->exercises
                     ->findItems(u"Жим гантели над головой сидя на фитболе"_s, Qt::MatchExactly)
                     .isEmpty());
    }
};

KK_TEST(TestTrainingPage)
#include "tst_trainingpage.moc"
