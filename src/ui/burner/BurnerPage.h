#pragma once

#include <QTableView>
#include <QWidget>

class QAction;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QProgressBar;
class QPushButton;

namespace kk {

class GridModel;
class TForm15;
class TForm19;
class TForm2;
class TemplateBar;
class Workspace;

// The activity grid StringGrid3 of the Burner tab; presses go to the page.
class ActivityGrid : public QTableView {
    Q_OBJECT
public:
    explicit ActivityGrid(QWidget* parent = nullptr);

Q_SIGNALS:
    // A press on a cell (grid row and column, -1 outside the rows).
    void cellPressed(int row, int col, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                     const QPoint& globalPos);

protected:
    bool viewportEvent(QEvent* event) override;
};

// The main window's page "Сжигатель": the activities of the open day with their minutes
// and kcal, the chooser of the activity bases, the burned summary and the day's balance
// of eaten less burned kcal against the limit. Every change is saved with the day.
class BurnerPage : public QWidget {
    Q_OBJECT
public:
    explicit BurnerPage(Workspace& ws, QWidget* parent = nullptr);

    TForm2* addWindow() const { return m_form2; }
    TForm15* form15() const { return m_form15; }
    TForm19* form19() const { return m_form19; }

    QPushButton* sBitBtn47 = nullptr; // previous day
    QDateEdit* sDateEdit4 = nullptr;
    QPushButton* sBitBtn46 = nullptr; // next day
    QLineEdit* sEdit1 = nullptr;      // activity name
    QPushButton* sBitBtn5 = nullptr;  // "Очистить"
    QPushButton* sBitBtn16 = nullptr; // "Добавить новый вид деятельности"
    QLineEdit* sSpinEdit7 = nullptr;  // hours
    QLineEdit* sSpinEdit8 = nullptr;  // minutes
    QLineEdit* sEdit11 = nullptr;     // kcal
    QPushButton* sbutton4 = nullptr;  // "Сжечь!"
    QListWidget* sListBox2 = nullptr; // chooser
    QLabel* Label38 = nullptr;        // burned summary
    QLabel* Label15 = nullptr;        // weight of the calculation
    QLabel* Label58 = nullptr;        // "Калории"
    QProgressBar* Gauge10 = nullptr;
    QLabel* Label59 = nullptr;
    ActivityGrid* StringGrid3 = nullptr;
    QMenu* PopupMenu12 = nullptr;
    QAction* copyAction = nullptr;
    QAction* copyAllAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* deleteAllAction = nullptr;
    TemplateBar* templates = nullptr; // sComboBox32 and its buttons

    void sEdit1Change();
    // Hours or minutes typed: the kcal follow.
    void minutesChange();
    void sbutton4Click();
    void sBitBtn5Click();
    void sBitBtn16Click();
    void sDateEdit4Change();
    // The chooser's item taken: "показать весь список.." lists every activity, any other
    // becomes the name.
    void takeChooserItem(QListWidgetItem* item);
    void StringGrid3MouseDown(int row, int col, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                              const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildEntryRow();
    QWidget* buildBalanceRow();
    void buildMenu();
    void profileOpened();
    void profileClosed();
    // The open day's date and rows.
    void showDay();
    // The rows, the burned labels and the day's balance as the owners hold them.
    void showLabels();
    // The grid drawn again from the owners, the cursor kept.
    void refreshGrid();
    void resetEntry();
    void placeChooser();
    void showChooser(bool selectFirst = true);
    void moveChooser(int step);
    bool enterKey(QObject* field);
    int currentGridRow() const;

    Workspace& m_ws;
    GridModel* m_model = nullptr;
    TForm2* m_form2 = nullptr;
    TForm15* m_form15 = nullptr;
    TForm19* m_form19 = nullptr;
    double m_rate = 0;
    QString m_id;
    bool m_filling = false;
    bool m_quietName = false; // the name is emptied after logging: no chooser
};

} // namespace kk
