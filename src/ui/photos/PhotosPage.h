#pragma once

#include <QWidget>

class QAction;
class QDateEdit;
class QLabel;
class QMenu;
class QModelIndex;
class QPushButton;
class QTableView;

namespace kk {

class GridModel;
class PhotoView;
class ScaledColumns;
class TForm19;
class Workspace;

// The main window's page "Фотоотчеты": the photo list StringGrid7 and the current picture
// Image7, beside it on demand the previous one Image3 for comparison. The list belongs to
// the workspace's photos; the page calls its operations and follows its changes.
class PhotosPage : public QWidget {
    Q_OBJECT
public:
    explicit PhotosPage(Workspace& ws, QWidget* parent = nullptr);

    QDateEdit* sDateEdit3 = nullptr;  // the date new photos are named after
    QPushButton* sBitBtn15 = nullptr; // "Добавить фото"
    QPushButton* sBitBtn25 = nullptr; // "Экран 1/2"
    QTableView* StringGrid7 = nullptr;
    QWidget* sPanel15 = nullptr;
    PhotoView* Image7 = nullptr; // the current photo
    PhotoView* Image3 = nullptr; // the previous one, in the split view
    QLabel* Label7 = nullptr;
    QLabel* Label14 = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* addItem = nullptr;    // "Добавить фото"
    QAction* deleteItem = nullptr; // "Удалить"
    QAction* saveAsItem = nullptr; // "Сохранить как"
    QAction* folderItem = nullptr; // "Открыть папку"
    TForm19* form19 = nullptr;     // renames and comments

    // "Добавить фото": the open dialog, then the copy.
    void addPhoto();
    // "Экран 1/2": the comparison view on or off.
    void toggleSplit();
    bool isSplit() const { return m_split; }

private:
    void buildGrid();
    void buildMenu();
    void refresh();
    void cellClicked(const QModelIndex& index);
    void cellDoubleClicked(const QModelIndex& index);
    void deleteRow(int row);
    void saveAs(int row);
    void openFolder();
    int currentRow() const;
    QPoint cellEdge(const QModelIndex& index) const;
    void showResult(bool ok, const QString& message);

    Workspace& m_ws;
    GridModel* m_model = nullptr;
    ScaledColumns* m_columns = nullptr;
    QWidget* m_compare = nullptr; // Label14 and Image3
    bool m_split = false;
};

} // namespace kk
