#pragma once

#include "diary/diarycellrules.h"

#include <QDate>
#include <QTableView>
#include <QTime>

#include <functional>

class QAction;
class QMenu;

namespace kk {

class Clipboard;
class GridModel;
class TForm15;
class TForm16;
class TForm19;
class Workspace;

// The diary grid `sg` of the Meals page over the open day's rows: clicks into cells open
// the number, time and comment windows, Ctrl or Shift clicks mark rows, the header sorts,
// and the context menu copies, pastes, deletes and undoes. Every change goes through the
// day's owner, which recalculates, saves and announces it; the page then redraws the grid.
class DiaryGrid : public QTableView {
    Q_OBJECT
public:
    DiaryGrid(Workspace& ws, Clipboard& clipboard, TForm15* form15, TForm16* form16, TForm19* form19,
              QWidget* parent = nullptr);

    // The time picker of the entry fields ("Вставить выбранным временем").
    void setPickerTime(std::function<QTime()> picker) { m_picker = std::move(picker); }

    // The rows of the open day changed: redraw, keeping the current cell where possible.
    void refresh();
    // Column widths, hidden columns and colours from the profile's settings.
    void applySettings();
    // The widths as "settings.ini" keeps them (columns 0-11, 14, 15, 16, 13; -1 hidden).
    void storeColumnWidths();

    int currentGridRow() const;
    void setCurrentCell(int gridRow, int col);
    GridModel* gridModel() const { return m_model; }
    const DiaryLook& look() const { return m_look; }

    // A press on a cell (grid row, column); -1 for a press outside the rows.
    void sgMouseDown(int row, int col, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                     const QPoint& globalPos);
    // A click on a header cell.
    void headerClicked(int col);
    void closeSmallWindows();

    // The statistics name the last filled day for "Копировать последний заполненный день".
    void setLastFilledDay(const QDate& date);

    QMenu* PopupMenu = nullptr;
    QAction* R1 = nullptr;  // "Копировать"
    QAction* R4 = nullptr;  // "Копировать все"
    QAction* N60 = nullptr; // "Копировать прием пищи"
    QAction* D3 = nullptr;  // "Вставить"
    QAction* N61 = nullptr; // "Вставить в прием пищи"
    QAction* N62 = nullptr; // "Вставить выбранным временем"
    QAction* D5 = nullptr;  // "Вырезать"
    QAction* E1 = nullptr;  // "Удалить"
    QAction* J2 = nullptr;  // "Удалить все"
    QAction* N16 = nullptr; // "Очистить всё"
    QAction* N63 = nullptr; // "Отменить"
    QAction* N11 = nullptr; // "Копировать последний заполненный день"

    // "Сохранить как картинку": the grid with the caption line below, as a PNG file and on
    // the clipboard.
    QAction* N_picture = nullptr;
    void saveAsPicture();

Q_SIGNALS:
    // A press in the diary hides the search panel.
    void searchHideRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A new skin brings new row colours, a new font wider columns.
    void changeEvent(QEvent* event) override;

private:
    void buildMenu();
    void updateMenu(bool rowHasTime);
    void pasteAs(int mode);
    // The cell a small window was opened for.
    struct EditTarget {
        int row = -1;
        int col = -1;
        QString name;
    };
    // The target's row when it still shows the same product, else -1.
    int editedRow(const EditTarget& target) const;

    Workspace& m_ws;
    Clipboard& m_clipboard;
    TForm15* m_form15;
    TForm16* m_form16;
    TForm19* m_form19;
    GridModel* m_model = nullptr;
    DiaryLook m_look;
    std::function<QTime()> m_picker;
    QString m_lastFilledPath;
    // Shown widths are the stored ones times this: the font's character width against the
    // application's font, so a larger font widens the columns.
    double m_widthScale = 1;
    double fontScale() const;
};

} // namespace kk
