#pragma once

#include "core/textgrid.h"

#include <QDialog>

class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace kk {

class GridModel;
class Workspace;

// "Новое лекарство или параметр": the user's own names of readings ("usermed.csv"). Names
// are added and removed here; closing the window hands the list to the readings' owner,
// which writes it and reads both name lists again.
class TForm22 : public QDialog {
    Q_OBJECT
public:
    explicit TForm22(Workspace& ws, QWidget* parent = nullptr);

    // Fills the grid with the user's names and shows the window.
    void showNames();
    // The names the grid holds now.
    QStringList names() const;

    QTableView* sg = nullptr;
    QLineEdit* sEdit1 = nullptr;     // "Название параметра или лекарства"
    QPushButton* sButton1 = nullptr; // "Добавить"
    QPushButton* sButton2 = nullptr; // "Закрыть"

    // "Добавить": the trimmed text becomes a new row.
    void sButton1Click();

    void done(int result) override;

private:
    void sgClick(const QModelIndex& index);

    Workspace& m_ws;
    TextGrid m_rows;
    GridModel* m_model = nullptr;
};

} // namespace kk
