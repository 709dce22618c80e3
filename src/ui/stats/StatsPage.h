#pragma once

#include "health/statistics.h"

#include <QFutureWatcher>
#include <QTableView>
#include <QWidget>

#include <atomic>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QStackedWidget;

class QDateTimeAxis;
class QChart;
class QChartView;
class QLineSeries;
class QPieSeries;
class QValueAxis;
class QXYSeries;

namespace kk {

class GridModel;
class ScaledColumns;
class TForm19;
class Workspace;

// The statistics grid: a press reports the grid row (row 0 is the header), the column,
// the button and the place of the press.
class StatsGrid : public QTableView {
    Q_OBJECT
public:
    explicit StatsGrid(QWidget* parent = nullptr);

Q_SIGNALS:
    void cellPressed(int row, int col, Qt::MouseButton button, const QPoint& globalPos);
    void cellDoubleClicked(int row);

protected:
    bool viewportEvent(QEvent* event) override;
};

// The "Статистика" page: the recorded days of the profile with their averages, the day
// curves and the nutrient pie of the selected day. Everything shown is rebuilt from the
// day files by a scan off the GUI thread.
class StatsPage : public QWidget {
    Q_OBJECT
public:
    explicit StatsPage(Workspace& ws, QWidget* parent = nullptr);
    ~StatsPage() override;

    // Starts a rebuild; one that is running is cancelled and started again.
    void rebuild();
    bool isRebuilding() const { return m_scanning || m_pending; }
    const StatsResult& result() const { return m_result; }

    // The grid's mouse press (grid row and column; -1 outside the rows).
    void StringGrid2MouseDown(int row, int col, Qt::MouseButton button, const QPoint& globalPos);
    // The pie of a day row.
    void StringGrid2SelectCell(int row);

    QComboBox* sComboBox3 = nullptr; // "Загружать последние:" ... "дней"
    QLineEdit* sDateEdit6 = nullptr; // "С"
    QLineEdit* sDateEdit7 = nullptr; // "по"
    QCheckBox* statShowOnlyMainInfo = nullptr;
    QCheckBox* sCheckBox5 = nullptr; // weight and nutrients chart in front
    QProgressBar* progressBar = nullptr;
    StatsGrid* StringGrid2 = nullptr;
    QStackedWidget* chartStack = nullptr;
    QChartView* Chart2 = nullptr;
    QChartView* Chart4 = nullptr;
    QChartView* Chart3 = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* E2 = nullptr;  // "Удалить"
    QAction* p1 = nullptr;  // "Заполнить приемы пищи из выбранного дня"
    QAction* N51 = nullptr; // "Перейти на выбранный день"
    TForm19* form19() const { return m_form19; }

Q_SIGNALS:
    // A day row asks for the diary of its date on the Meals page.
    void goToDayRequested(const QDate& date);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildCharts();
    void buildMenu();
    void startScan();
    void scanFinished();
    void applyResult();
    void fillCharts();
    void applyMainInfo();
    void fitComment();
    void deleteDay(int row);
    void editComment(int row, const QPoint& globalPos);
    void legendClicked(QXYSeries* series);
    void followActivity();
    void showHint(QChartView* view, const QPointF& point, bool state);
    void fitAxes(QChart* chart);
    // The date fields hold a whole date beside their clear button at any font.
    void fitDateField(QLineEdit* edit);
    // A chart in the background and text colours of the skin; the curves keep theirs.
    void colourChart(QChartView* view);
    int currentGridRow() const;
    QDate rowDate(int row) const;
    int period() const;
    QDate dateField(const QLineEdit* edit) const;
    void profileOpened();
    void storeSettings();
    void profileClosed();

    Workspace& m_ws;
    TForm19* m_form19 = nullptr;
    GridModel* m_model = nullptr;
    StatsResult m_result;
    QFutureWatcher<StatsResult> m_watcher;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    bool m_pending = false;
    bool m_fittingComment = false;
    bool m_scanning = false; // until the scan's result is taken
    int m_generation = 0;    // a closed profile drops the scans started for it
    int m_scanGeneration = 0;
    std::pair<QDate, QDate> m_dates; // the date filters of the last rebuild
    QString m_lastHint;
    ScaledColumns* m_columns = nullptr;
    int m_period = kDefaultStatDays; // days the statistics load

    QChart* m_chart2 = nullptr;
    QChart* m_chart4 = nullptr;
    QPieSeries* m_pie = nullptr;
    QDateTimeAxis* m_x2 = nullptr;
    QDateTimeAxis* m_x4 = nullptr;
    QValueAxis* m_left2 = nullptr;
    QValueAxis* m_right2 = nullptr;
    QValueAxis* m_left4 = nullptr;
    QValueAxis* m_right4 = nullptr;
    QList<QLineSeries*> m_series2; // the ten lines of Chart2
    QList<QLineSeries*> m_series4; // the seven lines of Chart4
};

} // namespace kk
