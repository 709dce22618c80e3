#pragma once

#include "core/textgrid.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kk {

class GridModel;
class Workspace;

// "Добавить новый вид деятельности": the user's own activities of "userburn.csv", with the
// rate typed per kg and hour or as kcal per hour at the profile's weight.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(Workspace& ws, QWidget* parent = nullptr);

    // Fills the grid from "userburn.csv" and shows the window modally.
    void openBase();
    bool isChanged() const { return m_changed; }

    QLineEdit* sEdit1 = nullptr; // name
    QLineEdit* sEdit2 = nullptr; // kcal per kg and hour
    QLineEdit* sEdit3 = nullptr; // kcal per hour at the profile's weight
    QLabel* Label3 = nullptr;
    QPushButton* sButton1 = nullptr; // "Добавить"
    QTableView* StringGrid3 = nullptr;
    QPushButton* sButton2 = nullptr; // "Сохранить изменения"

    void sEdit2Change();
    void sEdit3Change();
    void sButton1Click();
    // Writes the grid to "userburn.csv", sorted; false when the file could not be written.
    bool sButton2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void gridPressed(const QModelIndex& index);
    bool save();
    // Saves and says so, as "Сохранить изменения" and closing with OK both do.
    bool saveAndTell();
    // Closing (Esc, the title bar) with changes asks whether to save them; false keeps the
    // window open.
    bool confirmClose();

    Workspace& m_ws;
    TextGrid m_rows;
    GridModel* m_model = nullptr;
    bool m_changed = false;
    bool m_closing = false;
};

} // namespace kk
