#pragma once

#include "core/textgrid.h"
#include "ui/mixer/SuggestionList.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

namespace kk {

class GridModel;
class TForm15;
class Workspace;

// "Стоимость продуктов": the price list of the mixer, each price typed for a weight and
// kept per kilogram.
class TForm30 : public QDialog {
    Q_OBJECT
public:
    explicit TForm30(Workspace& ws, QWidget* parent = nullptr);
    ~TForm30() override;

    // Fills the grid from the price list and shows the window modally (not blocking).
    void openPrices();

    QTableView* StringGrid1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    SuggestionList* ListBox1 = nullptr;
    QPushButton* sBitBtn1 = nullptr; // empties Edit2
    QLineEdit* sEdit1 = nullptr;     // price
    QComboBox* sComboBox1 = nullptr; // grams
    QPushButton* add_item = nullptr;
    QPushButton* sBitBtn3 = nullptr; // "Сохранить изменения"

    void Edit2Change();
    void add_itemClick();
    void sBitBtn3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void takeListName(bool focusPrice);
    void gridPressed(const QPoint& pos, Qt::MouseButton button);

    Workspace& m_ws;
    TextGrid m_rows;
    GridModel* m_model = nullptr;
    TForm15* m_number = nullptr;
};

} // namespace kk
