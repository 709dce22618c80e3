#pragma once

#include "core/opresult.h"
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
// and the day's total against the water norm. The water's owner changes and saves the day;
// the window shows the day again after every change of it.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drink(WaterAmount which, AmountSpinBox* field);
    void watersgMouseDown(int row, int col);
    void sBitBtn5Click();
    void refresh();
    void fillAmounts();
    void storeAmounts();
    // A refusal with words is shown; the window stays as it is.
    void tell(const OpResult& result);

    Workspace& m_ws;
    GridModel* m_model = nullptr;
};

} // namespace kk
