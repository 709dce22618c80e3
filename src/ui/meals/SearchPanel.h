#pragma once

#include "core/textgrid.h"

#include <QTabWidget>

class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QSplitter;
class QTableView;

namespace kk {

class GridModel;
class ScaledColumns;
struct FavouritesSaved;
class Workspace;

// The search panel `pc2` that opens over the diary: the result grid `poisk` with the
// category list `ctg` on its first tab, and the online tab with `poisk2`. It shows what
// the product search found and reports the row the user chooses; the search field that
// drives it belongs to the entry fields.
class SearchPanel : public QTabWidget {
    Q_OBJECT
public:
    // `sortAscending` is the header-sort direction shared by the page's grids.
    SearchPanel(Workspace& ws, bool& sortAscending, QWidget* parent = nullptr);
    ~SearchPanel() override;

    // A new result grid; `found` hides the buttons for a search that found nothing.
    void showResults(TextGrid poisk, bool found);
    const TextGrid& results() const { return m_results; }
    // The entries of `ctg` from the product base.
    void fillCategories();

    // Result row under the selection (grid row, 1 and up), -1 when none.
    int currentRow() const;
    void setCurrentRow(int gridRow);
    // Down and Up: one row, not past the last row and not above row 1.
    void moveSelection(int delta);

    // Column widths from ColWidths2.ini and back.
    void applySettings();
    void storeColumnWidths();

    QWidget* sTabSheet8 = nullptr; // "Поиск по базе"
    QTableView* poisk = nullptr;
    QSplitter* sSplitter1 = nullptr;
    QTableView* ctg = nullptr;
    QPushButton* sBitBtn7 = nullptr;  // "Добавить новый продукт"
    QPushButton* sBitBtn18 = nullptr; // "Поиск онлайн"
    QMenu* ctgMenu = nullptr;
    QAction* ctgNewProduct = nullptr; // "Добавить новый продукт"
    QWidget* sTabSheet10 = nullptr;   // "Найти продукты Онлайн"
    QLineEdit* sEdit32 = nullptr;
    QPushButton* sBitBtn51 = nullptr; // "Поиск"
    QTableView* poisk2 = nullptr;
    QMenu* poiskMenu = nullptr;
    QAction* L2 = nullptr;  // "Добавить в избранное"
    QAction* N55 = nullptr; // "Удалить из избранного"

    // A press on the result grid (grid row, -1 outside the rows).
    void poiskMouseDown(int row, Qt::MouseButton button);
    // A click on a result header: sorts the rows.
    void poiskHeaderClicked(int col);
    // Selecting an entry of `ctg` lists its products.
    void ctgClick();
    void L2Click();
    void N55Click();

Q_SIGNALS:
    // The user chose a result row (click, or Enter in the grid).
    void rowChosen(int gridRow);
    // "Добавить новый продукт": the user wants to type in a product of their own.
    void newProductRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildSearchTab();
    QWidget* buildOnlineTab();
    void wheelMoved(int delta);
    void reportFavourites(const FavouritesSaved& saved);

    Workspace& m_ws;
    bool& m_sortAscending;
    TextGrid m_results;
    TextGrid m_categories{1, 0};
    TextGrid m_online;
    GridModel* m_poiskModel = nullptr;
    ScaledColumns* m_poiskColumns = nullptr;
    GridModel* m_ctgModel = nullptr;
    GridModel* m_onlineModel = nullptr;
    qint64 m_lastWheel = -1;
};

} // namespace kk
