#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

class QCategoryAxis;
class QChart;
class QChartView;
class QCheckBox;
class QLineEdit;
class QLineSeries;
class QListWidget;
class QModelIndex;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QValueAxis;
class QXYSeries;

namespace kk {

class GridModel;
class Workspace;

// The page "Графики и статистика" of the "Тренировки" tab: the workouts of the profile
// (`stat`, or `filtr` with those of the chosen exercise), the exercises (`sListBox4`), the
// chosen exercise's history (`trentable`), its totals and its chart (`Chart1`). Everything
// comes from the workspace's workout statistics, built again whenever the page is shown.
class WorkoutStatsPage : public QWidget {
    Q_OBJECT
public:
    explicit WorkoutStatsPage(Workspace& ws, QWidget* parent = nullptr);

    QCheckBox* sCheckBox3 = nullptr; // "Показать дни в которых было выбранное упражнение"
    QStackedWidget* workoutLists = nullptr;
    QTableView* stat = nullptr;
    QTableView* filtr = nullptr;
    QListWidget* sListBox4 = nullptr;
    QTabWidget* historyTabs = nullptr; // "История" and "График"
    QTableView* trentable = nullptr;
    QPushButton* printButton = nullptr; // "Печать"
    QPushButton* pdfButton = nullptr;   // "Сохранить в PDF"
    QLineEdit* sEdit37 = nullptr;       // "М. вес"
    QLineEdit* sEdit38 = nullptr;       // "Повторений"
    QLineEdit* sEdit39 = nullptr;       // "Время"
    QLineEdit* sEdit40 = nullptr;       // "Подходов"
    QLineEdit* sEdit41 = nullptr;       // "Тренировок"
    QLineEdit* sEdit42 = nullptr;       // "М. повторений"
    QChartView* Chart1 = nullptr;

    // The series "Повторений", "Макс. вес" and "Минут".
    QList<QLineSeries*> chartSeries() const { return m_series; }
    // The exercise becomes the chosen one, as a click in the exercise list does (a double
    // click on an exercise of the workout diary).
    void chooseExercise(const QString& exercise);

Q_SIGNALS:
    // A double click on a workout: the workout diary opens that date.
    void openWorkoutDate(const QDate& date);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildLists();
    QWidget* buildHistory();
    QWidget* buildTotals();
    void buildChart();
    QTableView* workoutList(const char* name, const QString& accessible, GridModel*& model, bool filtered);
    // Draws what the owner holds.
    void refresh();
    void drawChart();
    void fitAxes();
    void legendClicked(QXYSeries* series);
    void markLegend();
    void showHint(int series, const QPointF& point, bool state);
    void colourChart();
    void workoutClicked(const QModelIndex& index, bool filtered);
    void print();
    void savePdf();

    Workspace& m_ws;
    GridModel* m_statModel = nullptr;
    GridModel* m_filtrModel = nullptr;
    GridModel* m_historyModel = nullptr;
    QChart* m_chart = nullptr;
    QCategoryAxis* m_x = nullptr;
    QValueAxis* m_left = nullptr;
    QValueAxis* m_right = nullptr;
    QList<QLineSeries*> m_series;
    QString m_lastHint;
};

} // namespace kk
