#include "ui/training/TrainingPage.h"

#include "session/workspace.h"
#include "ui/training/ProgramsPage.h"
#include "ui/training/WorkoutDiaryPage.h"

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
    connect(diary, &WorkoutDiaryPage::newProgramRequested, this, [this] {
        sPageControl3->setCurrentWidget(programs);
        programs->newProgram();
    });
    connect(diary, &WorkoutDiaryPage::exerciseChosen, this, &TrainingPage::showExercise);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sPageControl3);
}

void TrainingPage::addPage(QWidget* page, const QString& caption)
{
    sPageControl3->addTab(page, caption);
    if (page->metaObject()->indexOfMethod("showExercise(QString)") >= 0)
        m_statsPage = page;
}

void TrainingPage::showExercise(const QString& name)
{
    if (!m_statsPage)
        return;
    sPageControl3->setCurrentWidget(m_statsPage);
    QMetaObject::invokeMethod(m_statsPage, "showExercise", Q_ARG(QString, name));
}

void TrainingPage::showWorkoutOf(const QDate& date)
{
    sPageControl3->setCurrentWidget(diary);
    if (date.isValid())
        m_ws.openDate(date);
}

} // namespace kk
