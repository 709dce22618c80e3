#pragma once

#include "ui/products/ProductGrid.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace kk {

class GridModel;
class ProductBase;
class ScaledColumns;
class Workspace;
enum class ProductChange;
struct OpResult;

// The main window's page "Продукты": the built-in base StringGrid1 with its search and
// corrections, the new-product row, the user base StringGrid4 with its display filter,
// saving, import and export, and the way to the product mixer.
class ProductsPage : public QWidget {
    Q_OBJECT
public:
    explicit ProductsPage(Workspace& ws, QWidget* parent = nullptr);

    // The tables were loaded or changed as a whole: both grids show them again.
    void refill();
    // Options that colour the grids and show the additional column.
    void applySettings();
    // "Добавить новый продукт" elsewhere: the cursor goes to the name of a new product.
    void focusNewProduct();

    QLabel* sLabel1 = nullptr; // "Поиск по базе продуктов"
    QLineEdit* sedit5 = nullptr;
    QPushButton* sBitBtn2 = nullptr; // find next
    QCheckBox* sCheckBox1 = nullptr; // "Искать по подстроке"
    ProductGrid* StringGrid1 = nullptr;
    QMenu* baseMenu = nullptr;
    QAction* N47 = nullptr;           // "Добавить в избранное"
    QAction* J4 = nullptr;            // "Отменить редактирование"
    QPushButton* sBitBtn10 = nullptr; // "Микшер продуктов"
    QLineEdit* Edit5 = nullptr;       // name
    QLineEdit* edt1 = nullptr;        // grams
    QLineEdit* edit6 = nullptr;       // proteins
    QLineEdit* Edit7 = nullptr;       // fats
    QLineEdit* Edit8 = nullptr;       // carbohydrates
    QLineEdit* edit9 = nullptr;       // kcal
    QLineEdit* sedit9 = nullptr;      // GI
    QPushButton* button1 = nullptr;   // "Добавить"
    QPushButton* sBitBtn77 = nullptr; // open the recipe
    QPushButton* sBitBtn23 = nullptr; // export
    QPushButton* sBitBtn24 = nullptr; // import
    ProductGrid* StringGrid4 = nullptr;
    QMenu* userMenu = nullptr;
    QAction* D4 = nullptr;        // "Режим выделения"
    QAction* H1 = nullptr;        // "Режим редактирования"
    QAction* N56 = nullptr;       // "Добавить в избранное"
    QAction* R2 = nullptr;        // "Копировать"
    QAction* MenuItem1 = nullptr; // "Удалить"
    QAction* J3 = nullptr;        // "Очистить все"
    QAction* V1 = nullptr;        // "Редактировать рецепт"
    QComboBox* BaseDisplay = nullptr;
    QPushButton* sBitBtn32 = nullptr; // "Отменить"
    QPushButton* sBitBtn6 = nullptr;  // "Сохранить"

    void sEdit5Change();
    void sBitBtn2Click();
    void Edit5Change();
    void Edit6Change();
    void button1Click();
    void StringGrid1DblClick();
    void J4Click();
    void N47Click();
    void N56Click();
    void D4Click();
    void H1Click();
    void R2Click();
    void MenuItem1Click();
    void J3Click();
    void V1Click();
    void BaseDisplayChange();
    void sBitBtn6Click();
    void sBitBtn32Click();
    // "Импортировать базу" and "Экспортировать базу" (also in the main menu).
    void L1Click();
    void N13Click();

Q_SIGNALS:
    // The product mixer is asked for: an empty name for a new dish, else the recipe to edit.
    void mixerRequested(const QString& recipeName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildBasePart();
    QWidget* buildNewProductRow();
    QWidget* buildUserPart();
    void buildMenus();
    bool baseGridPressed(int row, int col, Qt::MouseButton button);
    bool userGridPressed(int row, int col, Qt::MouseButton button);
    void userHeaderClicked(int col);
    void baseHeaderClicked(int col);
    void selectGridRow(QTableView* grid, GridModel* model, int row);
    void enableUserRowActions(bool onRow);
    int currentBaseRow() const;
    int currentUserRow() const;
    QList<int> selectedUserRows() const;
    // The inputs back to their defaults; `keepWeight` leaves the weight as typed.
    void resetNewProduct(bool keepWeight = false);
    void refillUser();
    // Follows the owner of the tables: what changed is shown again.
    void tablesChanged(ProductChange what, int row);
    // A refusal with words is shown as a failure.
    void showFailure(const OpResult& result);
    const ProductBase& tables() const;
    static QList<int> baseWidths();
    static QList<int> userWidths();

    Workspace& m_ws;
    GridModel* m_baseModel = nullptr;
    GridModel* m_userModel = nullptr;
    ScaledColumns* m_baseColumns = nullptr;
    ScaledColumns* m_userColumns = nullptr;
    int m_findCounter = 0;
    bool m_editMode = true;
};

} // namespace kk
