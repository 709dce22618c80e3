#pragma once

#include <QPoint>
#include <QWidget>

class QComboBox;
class QCompleter;
class QDateEdit;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QSplitter;
class QStringListModel;
class QTabWidget;
class QTableView;
class QTimeEdit;

namespace kk {

class GridModel;
class ReadingChart;
class TForm16;
class TForm19;
class TForm22;
class Workspace;

// The main window's page "Показания": the day's readings (medicines taken, parameters
// measured) of the day open in the diary, and their statistics over a period with a chart.
// The readings, their name lists and the statistics belong to the workspace's readings
// owner; the page calls its operations and follows its changes.
class ReadingsPage : public QWidget {
    Q_OBJECT
public:
    explicit ReadingsPage(Workspace& ws, QWidget* parent = nullptr);

    // Places `panel` below the readings of the first sub-page, the two parted by a splitter.
    void addLowerPanel(QWidget* panel);

    QTabWidget* sPageControl6 = nullptr; // "Дневник показаний" and "Статистика"
    QWidget* sTabSheet15 = nullptr;
    QWidget* sTabSheet19 = nullptr;
    QSplitter* splitter = nullptr;

    QLabel* dayLabel = nullptr;        // the date of the readings
    QPushButton* sBitBtn48 = nullptr;  // previous day
    QPushButton* sBitBtn49 = nullptr;  // next day
    QTimeEdit* sTimePicker2 = nullptr; // 00:00 records at the current time
    QLineEdit* lekar = nullptr;        // name
    QLineEdit* znach = nullptr;        // value
    QLineEdit* sedit31 = nullptr;      // comment
    QPushButton* sBitBtn35 = nullptr;  // "Записать"
    QPushButton* sBitBtn17 = nullptr;  // "Новое лекарство или параметр"
    QPushButton* sBitBtn53 = nullptr;  // "Печать"
    QPushButton* sBitBtnPdf = nullptr; // "Сохранить в PDF"
    QPushButton* sBitBtn38 = nullptr;  // CSV export
    QTableView* med = nullptr;
    QCompleter* names = nullptr;

    QDateEdit* sDateEdit9 = nullptr;   // "С"
    QDateEdit* sDateEdit10 = nullptr;  // "по"
    QComboBox* sComboBoxEx1 = nullptr; // the name filter
    QPushButton* sBitBtn88 = nullptr;  // "Очистить"
    QPushButton* sBitBtn87 = nullptr;  // "Экспортировать статистику"
    QTableView* statMed = nullptr;
    ReadingChart* chart = nullptr;

    TForm16* form16() const { return m_form16; }
    TForm19* form19() const { return m_form19; }
    TForm22* form22() const { return m_form22; }

    // "Записать" (also Enter in the value and comment fields).
    void sBitBtn35Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildDiary();
    void buildDayGrid(QWidget* page); // the day's readings with their delete column
    QWidget* buildStatistics();
    void medClick(const QModelIndex& index);
    void refreshDay();
    void refreshNames();
    void refreshStatistics();
    void collect();
    void exportTo(const QString& title, bool statistics);
    void savePdf();
    void closeSmallWindows();
    void resetPeriod();

    Workspace& m_ws;
    GridModel* m_medModel = nullptr;
    GridModel* m_statModel = nullptr;
    QStringListModel* m_nameList = nullptr;
    TForm16* m_form16 = nullptr;
    TForm19* m_form19 = nullptr;
    TForm22* m_form22 = nullptr;
    QPoint m_pressAt; // where the last press on the grid was, on the screen
};

} // namespace kk
