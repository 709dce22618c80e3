#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLayout;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTableView;

namespace kk {

class GridModel;
class MeasureChart;
class ScaledColumns;
class Workspace;

// The main window's page "Замеры": the sixteen captions and values of a new measurement,
// the table of measurements StringGrid6 and their chart. The table and the captions belong
// to the workspace's measurements; the page calls its operations and follows its changes.
class MeasurementsPage : public QWidget {
    Q_OBJECT
public:
    explicit MeasurementsPage(Workspace& ws, QWidget* parent = nullptr);

    QTabWidget* sPageControl4 = nullptr; // "Внести замер" and "Графики"
    QWidget* sTabSheet20 = nullptr;
    QWidget* sTabSheet21 = nullptr;
    QList<QComboBox*> captionBoxes; // the caption of value column 1..16 (sComboBox13 ...)
    QList<QLineEdit*> valueFields;  // the value of column 1..16 (sEdit14 ...)
    QDateEdit* sDateEdit2 = nullptr;
    QCheckBox* sCheckBox4 = nullptr;  // "Добавлять в начало списка"
    QPushButton* sBitBtn50 = nullptr; // "Сохранить замер"
    QPushButton* sBitBtn26 = nullptr; // export to CSV
    QPushButton* sBitBtn31 = nullptr; // import from CSV
    QTableView* StringGrid6 = nullptr;
    MeasureChart* chart = nullptr;

    // "Сохранить замер".
    void sBitBtn50Click();
    // A click on a cell of the table: the delete column deletes, any other fills the fields.
    void StringGrid6Click(const QModelIndex& index);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildInput();
    void buildGrid();
    QLayout* transferButtons(QWidget* page);
    // The table, captions, headers and chart as the owner holds them.
    void refresh();
    void applyCaption(int column, const QString& caption);
    void redrawChart();
    void saveEdits();
    void showResult(bool ok, const QString& message);

    Workspace& m_ws;
    GridModel* m_model = nullptr;
    ScaledColumns* m_columns = nullptr;
    bool m_inEdit = false;
    QStringList m_shownCaptions = QStringList(18, QStringLiteral("\n")); // by grid column; none yet
};

} // namespace kk
