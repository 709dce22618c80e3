#pragma once

#include "core/opresult.h"
#include "core/textgrid.h"

#include <QList>
#include <QTableView>

#include <functional>

class QAction;
class QComboBox;
class QMenu;

namespace kk {

class GridModel;
class ScaledColumns;
class TForm19;
class TForm29;
class Workspace;

// The operations of the owner whose rows a grid shows (the programs or the day's workout).
struct ExerciseOps {
    std::function<const TextGrid&()> grid;
    std::function<OpResult(int row, int col, const QString&)> setSet;
    std::function<OpResult(int row, const QString&)> setComment;
    std::function<OpResult(int row, const QString&)> setTechnique;
    std::function<OpResult(int row)> deleteRow;
    std::function<OpResult(int row)> deleteRowFromMenu;
    std::function<OpResult(int from, int to)> moveRow;
    std::function<QString(int row)> copyRow;
    std::function<QString()> copyAll;
    std::function<QString(int row)> cutRow;
    std::function<int(const QString&, int row)> paste;
    std::function<OpResult()> clearAll;
};

// The exercise grid of both training pages (TrenPlan, trenka): the delete icon of column 8,
// the set window on columns 2-7, the comment window on 9, the technique box on 10 with the
// technique colours, rows dragged by column 0, and the grid menu. Every change is an
// operation of the owner; the grid redraws on refresh().
class ExerciseGrid : public QTableView {
    Q_OBJECT
public:
    ExerciseGrid(Workspace& ws, const char* name, const QString& caption, ExerciseOps ops,
                 const QList<int>& widths, bool diary, QWidget* parent);

    void refresh();
    // The grid row of the current cell, or -1.
    int currentGridRow() const;
    // A left click on a cell, as the mouse gives it.
    void cellClick(int gridRow, int col, const QPoint& globalPos);

    QComboBox* techniqueBox = nullptr; // sComboBox9 / sComboBox10
    TForm29* setWindow = nullptr;
    TForm19* commentWindow = nullptr;
    QMenu* menu = nullptr; // PopupMenu4 / PopupMenu9
    QAction* copyAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* copyAllAction = nullptr;
    QAction* cutAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* clearAction = nullptr;
    QAction* duplicateAction = nullptr;

Q_SIGNALS:
    // The row's exercise was touched (a set cell clicked): the chooser shows it.
    void exerciseTouched(const QString& name);
    // A double-click on the exercise of a row.
    void exerciseDoubleClicked(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void show(const OpResult& r);
    void openSetWindow(int gridRow, int col, const QPoint& globalPos);
    void openTechniqueBox(int gridRow);
    void showMenu(const QPoint& pos);
    void closeTransient();

    Workspace& m_ws;
    ExerciseOps m_ops;
    bool m_diary;
    GridModel* m_model = nullptr;
    ScaledColumns* m_columns = nullptr;
    int m_dragFrom = -1;
    int m_techniqueRow = -1;
};

} // namespace kk
