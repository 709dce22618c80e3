/*
 * Shows an owner's TextGrid through a GridModel and turns each user action into a call of the
 * owner's ExerciseOps, reporting failed results with a message as error prompts. Mouse presses and
 * releases on the viewport are caught in eventFilter(): a press on column 0 of an exercise row
 * starts a drag, a release on another row moves it, and any other release becomes cellClick(),
 * which by column deletes the row or opens the set window, the comment window or the technique
 * box. Model rows and grid rows are converted with gridRow() and modelRow(); the ops always take
 * grid rows. The menu actions double as keyboard shortcuts on the grid.
 */
#include "ui/training/ExerciseGrid.h"

#include "core/platform/clipboard.h"
#include "core/platform/prompts.h"
#include "session/workspace.h"
#include "training/program.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/TForm19.h"
#include "ui/common/widgets.h"
#include "ui/training/TForm29.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace kk {

namespace {

// Column numbers as ints, so they compare directly with QModelIndex::column().
constexpr int kExercise = static_cast<int>(DayWorkoutCol::Exercise);
constexpr int kFirstSet = static_cast<int>(DayWorkoutCol::FirstSet);
constexpr int kLastSet = static_cast<int>(DayWorkoutCol::LastSet);
constexpr int kDelete = static_cast<int>(DayWorkoutCol::Delete);
constexpr int kComment = static_cast<int>(DayWorkoutCol::Comment);
constexpr int kTechnique = static_cast<int>(DayWorkoutCol::Technique);

// Actions with keys are also added to the owner so their shortcuts work while the menu is closed,
// limited to focus within the owner and its children.
QAction* menuAction(QMenu* menu, QWidget* owner, const QString& text, const QKeySequence& keys)
{
    QAction* a = menu->addAction(text);
    if (!keys.isEmpty()) {
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        a->setShortcutVisibleInContextMenu(true);
        owner->addAction(a);
    }
    return a;
}

} // namespace

ExerciseGrid::ExerciseGrid(Workspace& ws, const char* name, const QString& caption, ExerciseOps ops,
                           const QList<int>& widths, bool diary, QWidget* parent)
    : QTableView(parent), m_ws(ws), m_ops(std::move(ops)), m_diary(diary)
{
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(caption);
    m_model = new GridModel(&m_ops.grid(), true, this);
    // Only the technique column is coloured, and only when techniqueColour() returns a colour for
    // the cell's text; every other cell keeps the default style.
    m_model->setStyle([this](int row, int col) {
        CellStyle s;
        if (col == kTechnique)
            if (const auto colour = techniqueColour(m_ops.grid().cell(row, col))) {
                s.background = QColor::fromRgb(*colour);
                s.foreground = Qt::black;
            }
        return s;
    });
    setModel(m_model);
    auto* bin = new DeleteIconDelegate(kExercise, this);
    setItemDelegateForColumn(kDelete, bin);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells are never edited in place: every change goes through a popup or a menu action and then
    // an op.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(gridRowHeight(font()));
    horizontalHeader()->setHighlightSections(false);
    m_columns = new ScaledColumns(this, widths, QStringLiteral("80x10"), 64);
    // Watching the viewport lets clicks be handled on release, with the cell under the mouse,
    // before the table's own handling.
    viewport()->installEventFilter(this);
    setContextMenuPolicy(Qt::CustomContextMenu);

    setWindow = new TForm29(ws.services().prompts, this);
    commentWindow = new TForm19(this);

    // A child of the viewport, so the visualRect() of a cell can be used directly as its geometry.
    techniqueBox = new QComboBox(viewport());
    techniqueBox->setObjectName(QLatin1String(diary ? "sComboBox10" : "sComboBox9"));
    nameField(techniqueBox, QStringLiteral("PRO тренинг"));
    // Item 0 is empty and stands for no technique; openTechniqueBox() falls back to it when the
    // cell's text is not in the list.
    techniqueBox->addItem(QString());
    techniqueBox->addItems(techniqueNames());
    techniqueBox->hide();
    connect(techniqueBox, &QComboBox::activated, this, [this](int index) {
        const int row = m_techniqueRow;
        techniqueBox->hide();
        // Focus returns to the grid so keyboard work goes on where it stopped.
        setFocus();
        // Row -1 means the box was never opened for a row; row 0 is skipped too, as in paste and
        // drag, which start at 1.
        if (row > 0)
            show(m_ops.setTechnique(row, techniqueBox->itemText(index)));
    });

    menu = new QMenu(this);
    menu->setObjectName(QLatin1String(diary ? "PopupMenu9" : "PopupMenu4"));
    copyAction = menuAction(menu, this, QStringLiteral("Копировать"), QKeySequence(Qt::CTRL | Qt::Key_C));
    pasteAction = menuAction(menu, this, QStringLiteral("Вставить"), QKeySequence(Qt::CTRL | Qt::Key_V));
    copyAllAction =
        menuAction(menu, this, QStringLiteral("Копировать все"), QKeySequence(Qt::CTRL | Qt::Key_A));
    cutAction = menuAction(menu, this, QStringLiteral("Вырезать"), QKeySequence(Qt::CTRL | Qt::Key_X));
    deleteAction = menuAction(menu, this, QStringLiteral("Удалить"), QKeySequence(Qt::Key_Delete));
    clearAction =
        menuAction(menu, this, QStringLiteral("Очистить все"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    duplicateAction =
        menuAction(menu, this, QStringLiteral("Дублировать"), QKeySequence(Qt::CTRL | Qt::Key_D));
    Clipboard& clipboard = ws.services().clipboard;
    connect(copyAction, &QAction::triggered, this, [this, &clipboard] {
        if (const QString t = m_ops.copyRow(currentGridRow()); !t.isEmpty())
            clipboard.setText(t);
    });
    connect(pasteAction, &QAction::triggered, this,
            [this, &clipboard] { m_ops.paste(clipboard.text(), std::max(1, currentGridRow())); });
    connect(copyAllAction, &QAction::triggered, this, [this, &clipboard] {
        if (const QString t = m_ops.copyAll(); !t.isEmpty())
            clipboard.setText(t);
    });
    connect(cutAction, &QAction::triggered, this, [this, &clipboard] {
        if (const QString t = m_ops.cutRow(currentGridRow()); !t.isEmpty())
            clipboard.setText(t);
    });
    connect(deleteAction, &QAction::triggered, this,
            [this] { show(m_ops.deleteRowFromMenu(currentGridRow())); });
    connect(clearAction, &QAction::triggered, this, [this] { show(m_ops.clearAll()); });
    // Duplicate copies the current row and pastes the copy at that same row; the paste's return
    // value is ignored.
    connect(duplicateAction, &QAction::triggered, this, [this] {
        const int row = currentGridRow();
        if (const QString t = m_ops.copyRow(row); !t.isEmpty())
            m_ops.paste(t, row);
    });
    connect(this, &QWidget::customContextMenuRequested, this, &ExerciseGrid::showMenu);
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // The model row is converted to a grid row before the grid is read.
        const int row = m_model->gridRow(index.row());
        if (index.column() == kExercise && hasExercise(m_ops.grid(), row))
            Q_EMIT exerciseDoubleClicked(m_ops.grid().cell(row, kExercise));
    });
    refresh();
}

void ExerciseGrid::refresh()
{
    // The current cell is saved first and restored after the model refresh if its row still
    // exists; a column of -1 becomes 0.
    const int row = currentIndex().row();
    const int col = currentIndex().column();
    m_model->refresh();
    // The comment column follows the workspace setting on every refresh.
    setColumnHidden(kComment, m_ws.settings().noExerciseComments);
    if (row >= 0 && row < m_model->rowCount())
        setCurrentIndex(m_model->index(row, std::max(0, col)));
}

int ExerciseGrid::currentGridRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? m_model->gridRow(i.row()) : -1;
}

void ExerciseGrid::show(const OpResult& r)
{
    // Failures without a message stay silent, as do successes.
    if (!r.ok && !r.message.isEmpty())
        m_ws.services().prompts.error(r.message);
}

void ExerciseGrid::closeTransient()
{
    techniqueBox->hide();
    setWindow->hide();
    commentWindow->hide();
}

void ExerciseGrid::cellClick(int row, int col, const QPoint& globalPos)
{
    // Any open popup is closed first, so at most one of them is open at a time.
    closeTransient();
    const TextGrid& g = m_ops.grid();
    // Rows without an exercise ignore clicks in every column.
    if (!hasExercise(g, row))
        return;
    if (col == kDelete)
        show(m_ops.deleteRow(row));
    else if (col >= kFirstSet && col <= kLastSet)
        openSetWindow(row, col, globalPos);
    else if (col == kComment)
        commentWindow->ask(globalPos, g.cell(row, kComment),
                           [this, row](const QString& text) { show(m_ops.setComment(row, text)); });
    else if (col == kTechnique)
        openTechniqueBox(row);
}

void ExerciseGrid::openSetWindow(int row, int col, const QPoint& globalPos)
{
    const TextGrid& g = m_ops.grid();
    // For example, clicking an empty cell in column 4 offers the text of column 3 as the start.
    QString start = g.cell(row, col);
    // An empty set starts from the one before it.
    if (start.trimmed().isEmpty() && col > kFirstSet)
        start = g.cell(row, col - 1);
    // Only the programs grid reports the touched exercise, so its chooser and card follow the
    // clicked row.
    if (!m_diary)
        Q_EMIT exerciseTouched(g.cell(row, kExercise));
    // The entered text is trimmed before it is stored through setSet.
    setWindow->ask(globalPos, setWindowStart(start),
                   [this, row, col](const QString& text) { show(m_ops.setSet(row, col, text.trimmed())); });
}

void ExerciseGrid::openTechniqueBox(int row)
{
    m_techniqueRow = row;
    // The grid row is converted back to a model row to find the cell on screen.
    const QRect cell = visualRect(m_model->index(m_model->modelRow(row), kTechnique));
    // The box covers the cell, 2 pixels narrower, but never under 40 pixels wide.
    techniqueBox->setGeometry(cell.x(), cell.y(), std::max(40, cell.width() - 2), cell.height());
    techniqueBox->setCurrentIndex(std::max(0, techniqueBox->findText(m_ops.grid().cell(row, kTechnique))));
    techniqueBox->show();
    techniqueBox->setFocus();
    // The list opens at once, so a single click chooses a technique, which the activated handler
    // then stores.
    techniqueBox->showPopup();
}

void ExerciseGrid::showMenu(const QPoint& pos)
{
    closeTransient();
    const QModelIndex index = indexAt(pos);
    // A right click on a cell makes it current so the actions apply to it; a click outside the
    // cells keeps the previous current cell.
    if (index.isValid())
        setCurrentIndex(index);
    const bool exercise = hasExercise(m_ops.grid(), currentGridRow());
    // Row actions need an exercise in the current row; paste, copy all and clear all stay enabled.
    for (QAction* a : {copyAction, cutAction, deleteAction, duplicateAction})
        a->setEnabled(exercise);
    menu->popup(viewport()->mapToGlobal(pos));
}

bool ExerciseGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != viewport())
        return QTableView::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        const QModelIndex index = indexAt(e->position().toPoint());
        // Each press cancels an earlier drag, and any press off column 0 starts none.
        m_dragFrom = -1;
        if (e->button() == Qt::LeftButton && index.isValid() && index.column() == 0 &&
            hasExercise(m_ops.grid(), m_model->gridRow(index.row())))
            m_dragFrom = m_model->gridRow(index.row());
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        const QModelIndex index = indexAt(e->position().toPoint());
        const int from = m_dragFrom;
        m_dragFrom = -1;
        if (e->button() == Qt::LeftButton && index.isValid()) {
            const int row = m_model->gridRow(index.row());
            // For example, press on column 0 of row 3 and release on row 5 gives moveRow(3, 5); a
            // release on row 3 itself falls through to cellClick().
            if (from > 0 && row != from) {
                // A row dragged by its number to another row's place.
                show(m_ops.moveRow(from, row));
                // The release is consumed, so the table does not also treat it as a click.
                setCurrentIndex(m_model->index(index.row(), 0));
                return true;
            }
            // Popups open at the bottom-left corner of the released cell, in screen coordinates.
            cellClick(row, index.column(), viewport()->mapToGlobal(visualRect(index).bottomLeft()));
        }
    }
    // Presses are always passed on, so the table still moves its current cell.
    return QTableView::eventFilter(watched, event);
}

void ExerciseGrid::keyPressEvent(QKeyEvent* event)
{
    const int row = currentGridRow();
    const int col = currentIndex().column();
    // On the programs grid, a printable key on a set cell opens the set window instead of moving
    // through the table; the key itself only opens the window. Ctrl combinations pass through so
    // the menu shortcuts still work.
    if (!m_diary && !event->text().trimmed().isEmpty() && !(event->modifiers() & Qt::ControlModifier) &&
        col >= kFirstSet && col <= kLastSet && hasExercise(m_ops.grid(), row)) {
        openSetWindow(row, col, viewport()->mapToGlobal(visualRect(currentIndex()).bottomLeft()));
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace kk
