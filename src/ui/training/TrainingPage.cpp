/*
 * Builds the training tab from three sub-pages and routes requests between them. The diary can
 * open the programs page with a new program, or open the statistics page on an exercise. The
 * statistics page can open the diary on a date. Both the programs page and the diary open the same
 * exercise window, which is created on first use and then reused.
 */
#include "ui/training/TrainingPage.h"

#include "session/workspace.h"
#include "ui/common/widgets.h"
#include "ui/training/ProgramsPage.h"
#include "ui/training/TForm14.h"
#include "ui/training/WorkoutDiaryPage.h"
#include "ui/training/WorkoutStatsPage.h"

#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kk {

TrainingPage::TrainingPage(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("TrainingPage"));
    sPageControl3 = new QTabWidget(this);
    sPageControl3->setObjectName(QStringLiteral("sPageControl3"));
    programs = new ProgramsPage(ws, sPageControl3);
    diary = new WorkoutDiaryPage(ws, sPageControl3);
    sPageControl3->addTab(programs, QStringLiteral("Программы тренировок"));
    sPageControl3->addTab(diary, QStringLiteral("Дневник тренировок"));
    stats = new WorkoutStatsPage(ws, sPageControl3);
    sPageControl3->addTab(stats, QStringLiteral("Графики и статистика"));
    // The programs page is shown first, so the name box that newProgram empties and focuses is
    // visible.
    connect(diary, &WorkoutDiaryPage::newProgramRequested, this, [this] {
        sPageControl3->setCurrentWidget(programs);
        programs->newProgram();
    });
    connect(diary, &WorkoutDiaryPage::exerciseChosen, this, &TrainingPage::showExercise);
    connect(stats, &WorkoutStatsPage::openWorkoutDate, this, &TrainingPage::showWorkoutOf);
    connect(programs, &ProgramsPage::newExerciseRequested, this, &TrainingPage::openExerciseWindow);
    // Both pages share one TForm14, so its form and grid state persist between openings.
    connect(diary, &WorkoutDiaryPage::newExerciseRequested, this, &TrainingPage::openExerciseWindow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sPageControl3);
    // Reading orders are set after all widgets exist and are laid out.
    programs->applyReadingOrder();
    diary->applyReadingOrder();
    placeBefore(sPageControl3->tabBar(), programs->sComboBox7); // the tabs above the pages
}

void TrainingPage::showExercise(const QString& name)
{
    sPageControl3->setCurrentWidget(stats);
    stats->chooseExercise(name);
}

TForm14* TrainingPage::exerciseWindow()
{
    // The window is created lazily as a child of this page and reused afterwards.
    if (!m_form14)
        m_form14 = new TForm14(m_ws, this);
    return m_form14;
}

void TrainingPage::openExerciseWindow()
{
    exerciseWindow()->openBase();
}

void TrainingPage::showWorkoutOf(const QDate& date)
{
    sPageControl3->setCurrentWidget(diary);
    // An invalid date only switches to the diary tab.
    if (date.isValid())
        m_ws.openDate(date);
}

} // namespace kk
