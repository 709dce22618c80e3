#pragma once

#include "foods/portioneditor.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace kk {

class GridModel;
class Workspace;

// "Порции": the general measures of "meri.csv" and the portions of one product
// ("porcii/<product>.csv"). Every closing saves both; the measure choosers then reload.
class TForm17 : public QDialog {
    Q_OBJECT
public:
    // `searchText` gives the text of the Meals page's search field: the product whose
    // measures the choosers list after a save.
    TForm17(Workspace& ws, std::function<QString()> searchText, QWidget* parent = nullptr);

    // From the Meals page: the general measures of "meri.csv" and the portions of `product`.
    // The window shows modally above the window of `over`.
    void openFromMeals(const QString& product, QWidget* over = nullptr);
    // From the mixer: the general measures in memory; no product is chosen. Closing saves
    // "meri.csv", reloads the workspace's measures and emits measuresSaved().
    void openFromMixer(QWidget* over = nullptr);

    QTableView* sg = nullptr; // general measures
    QLineEdit* sEdit1 = nullptr;
    QLineEdit* gram2 = nullptr;
    QPushButton* sButton1 = nullptr;      // "Добавить"
    QPushButton* typicalButton = nullptr; // "Добавить типовые меры"
    QComboBox* sComboBox1 = nullptr;      // product
    QTableView* sg2 = nullptr;            // portions of the product
    QLineEdit* sEdit3 = nullptr;
    QLineEdit* gram1 = nullptr;
    QPushButton* sButton2 = nullptr; // "Добавить"
    QPushButton* Button1 = nullptr;  // "Сохранить"
    QLabel* savedLabel = nullptr;    // "Сохранено в ..." after the files were written

    const PortionEditor& editor() const { return m_editor; }

    void sButton1Click();
    void sButton2Click();
    void typicalClick();
    // Writes both files and reloads the measures; false when a file could not be written.
    bool Button1Click();
    void sComboBox1Change();

Q_SIGNALS:
    // The files were written and the workspace's measures reloaded.
    void measuresSaved();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void present(QWidget* over);
    void fillProductList();
    void sgPressed(const QModelIndex& index);
    void sg2Pressed(const QModelIndex& index);

    Workspace& m_ws;
    std::function<QString()> m_searchText;
    PortionEditor m_editor;
    GridModel* m_generalModel = nullptr;
    GridModel* m_portionModel = nullptr;
};

} // namespace kk
