#pragma once

#include "health/watercounter.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

namespace kk {

class AmountSpinBox;
class GridModel;
class Workspace;

// "Счетчик чистой воды": the open day's water log watersg, the four quick amounts, reset,
// and the day's total against the water norm. Every change is saved at once.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(Workspace& ws, QWidget* parent = nullptr);
    ~TForm5() override;

    // Opens the counter, modal, over the open day's log.
    void showCounter();

    QTableView* watersg = nullptr;
    AmountSpinBox* st1 = nullptr; // "Выпить стакан"
    AmountSpinBox* st2 = nullptr; // "Выпить полстакана"
    AmountSpinBox* st3 = nullptr; // "Выпить четверть стакана"
    AmountSpinBox* st4 = nullptr; // "Произвольное количество"
    QPushButton* sBitBtn3 = nullptr;
    QPushButton* sBitBtn1 = nullptr;
    QPushButton* sBitBtn4 = nullptr;
    QPushButton* sBitBtn2 = nullptr;
    QPushButton* sBitBtn5 = nullptr; // "Обнулить"
    QProgressBar* sGauge3 = nullptr;
    QLabel* sPanel3 = nullptr; // the total; a click closes the window

Q_SIGNALS:
    // The counter changed the day's water (and perhaps its diary) and saved the day.
    void dayEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drink(WaterAmount which, AmountSpinBox* field);
    void watersgMouseDown(int row, int col);
    void sBitBtn5Click();
    void counterClosed();
    void refresh();
    void fillAmounts();
    void storeAmounts();
    void changed();

    Workspace& m_ws;
    GridModel* m_model = nullptr;
};

} // namespace kk
