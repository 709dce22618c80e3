#pragma once

#include "features/statistics.h"

#include <QTableView>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QProgressBar;
class QStackedWidget;
class QChartView;

namespace kk {

class GridModel;
class ScaledColumns;
class StatsCharts;
class Statistics;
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
// curves and the nutrient pie of the selected day. It shows the statistics owner's scan of
// the day files and calls its operations.
class StatsPage : public QWidget {
    Q_OBJECT
public:
    explicit StatsPage(Workspace& ws, QWidget* parent = nullptr);
    ~StatsPage() override;

    // Starts a rebuild; one that is running is cancelled and started again.
    void rebuild();
    bool isRebuilding() const;
    const StatsResult& result() const;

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
    QPushButton* sBitBtn14 = nullptr; // "Экспортировать статистику"
    QAction* E2 = nullptr;            // "Удалить"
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
    void buildPeriodControls();
    void buildGrid();
    void buildMenu();
    QLayout* topRow();
    void scanningChanged(bool scanning);
    void applyResult();
    void applyMainInfo();
    void fitComment();
    void deleteDay(int row);
    void editComment(int row, const QPoint& globalPos);
    // The date fields hold a whole date beside their clear button at any font.
    void fitDateField(QLineEdit* edit);
    int currentGridRow() const;
    QDate rowDate(int row) const;
    QDate dateField(const QLineEdit* edit) const;
    void profileOpened();
    void storeSettings();
    void profileClosed();

    Workspace& m_ws;
    Statistics& m_stats;
    TForm19* m_form19 = nullptr;
    StatsCharts* m_charts = nullptr;
    GridModel* m_model = nullptr;
    bool m_fittingComment = false;
    std::pair<QDate, QDate> m_dates; // the date filters of the last rebuild
    ScaledColumns* m_columns = nullptr;
    int m_period = kDefaultStatDays; // days the statistics load
};

} // namespace kk
