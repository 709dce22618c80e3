#pragma once

#include "core/textgrid.h"

#include <QTabWidget>

class QLabel;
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
struct OnlineSearchResult;
class Workspace;

// The search panel `pc2` that opens over the diary: the result grid `poisk` with the
// category list `ctg` on its first tab, and the online tab with `poisk2`. It shows what
// the product search found and reports the row the user chooses; the search field that
// drives it belongs to the entry fields.
class SearchPanel : public QTabWidget {
    Q_OBJECT
public:
    SearchPanel(Workspace& ws, QWidget* parent = nullptr);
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
    QLabel* onlineInfo = nullptr;     // the hint icon of the online search
    QLabel* onlineWords = nullptr; // "Вы можете использовать несколько слов ..."
    QLineEdit* sEdit32 = nullptr;
    QPushButton* sBitBtn51 = nullptr; // "Поиск"
    QPushButton* sBitBtn9 = nullptr;  // "Google"
    QLabel* onlineStatus = nullptr;   // "Поиск…", or that no server is set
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

    // The online tab: its grid, the search and the taking of a found product.
    const TextGrid& onlineResults() const { return m_online; }
    void sEdit32Change();
    void sBitBtn51Click();
    void sBitBtn9Click();
    // The online tab became current: the diary's search text is searched online too.
    void enterOnlineTab(const QString& searchText);
    // A click on a row of `poisk2` (grid row) takes that product.
    void poisk2Click(int gridRow);
    void poisk2HeaderClicked(int col);

Q_SIGNALS:
    // The user chose a result row (click, or Enter in the grid).
    void rowChosen(int gridRow);
    // "Добавить новый продукт": the user wants to type in a product of their own.
    void newProductRequested();
    // A product of the online search became a user product: the diary chooses it.
    void onlineProductTaken(const QString& name, const QString& chosenKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildSearchTab();
    QWidget* buildOnlineTab();
    void wheelMoved(int delta);
    void reportFavourites(const FavouritesSaved& saved);
    void showOnlineState();
    void onlineSearchFinished(const OnlineSearchResult& result);
    void moveOnlineSelection(int delta);

    Workspace& m_ws;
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
