/*
 * Handles the user table StringGrid4 of the Products page: presses in its cells and header, the
 * switch between selection and edit modes, and the actions of its context menu. View rows and
 * table rows can differ, so every handler maps a view row through m_userModel->gridRow before
 * reading tables().userTable. Handlers only read the table and ask m_ws.productTables() to change
 * it; they do not refill the grid themselves. Actions on a product need a table row of 1 or more.
 */
#include "ui/products/ProductsPage.h"

#include "core/colortext.h"
#include "core/datafolder.h"
#include "core/gridsort.h"
#include "core/platform/clipboard.h"
#include "core/platform/http.h"
#include "core/platform/opener.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "foods/favourites.h"
#include "foods/productsedit.h"
#include "session/workspace.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/widgets.h"
#include "ui/products/ProductTransfer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

// The user table of the Products page: its rows, menu and clicks.
namespace kk {

// Returns -1 when the view has no current index.
int ProductsPage::currentUserRow() const
{
    const QModelIndex cur = StringGrid4->currentIndex();
    return cur.isValid() ? m_userModel->gridRow(cur.row()) : -1;
}

// selectedIndexes yields one index per selected cell, so a row with several selected cells would
// appear several times; duplicates are skipped and hidden rows are left out.
QList<int> ProductsPage::selectedUserRows() const
{
    QList<int> rows;
    for (const QModelIndex& idx : StringGrid4->selectionModel()->selectedIndexes()) {
        const int row = m_userModel->gridRow(idx.row());
        if (!rows.contains(row) && !StringGrid4->isRowHidden(idx.row()))
            rows.append(row);
    }
    return rows;
}

// The delete, favourite, copy and recipe actions and the recipe button are enabled or disabled
// together.
void ProductsPage::enableUserRowActions(bool onRow)
{
    for (QAction* a : {MenuItem1, N56, R2, V1})
        a->setEnabled(onRow);
    sBitBtn77->setEnabled(onRow);
}

// The result tells the caller whether the press is taken here; false lets it go on to the view.
bool ProductsPage::userGridPressed(int row, int col, Qt::MouseButton button)
{
    // With several rows selected a click only selects: the menu acts on the rows already
    // selected, and no single row is deleted or taken by the icon.
    if (selectedUserRows().size() > 1)
        return button == Qt::RightButton;
    const TextGrid& t = tables().userTable;
    // Row 0 and any row past the end of the table count as no row, e.g. a press on the empty area
    // below the last product.
    const bool onRow = row >= 1 && row < t.rowCount();
    enableUserRowActions(onRow);
    if (!onRow)
        return false;
    if (button == Qt::RightButton) {
        // A right press first makes the row current, so the menu actions that read currentUserRow
        // act on the pressed row.
        selectGridRow(StringGrid4, m_userModel, row);
        return true;
    }
    // Only a left press in the Delete column of a row that has a name deletes; other presses go on
    // to the view.
    if (button != Qt::LeftButton || col != int(UserCol::Delete) || t.at(row, UserCol::Name).isEmpty())
        return false;
    const QString name = t.at(row, UserCol::Name);
    const QString question =
        QStringLiteral(
            "Если вы уже использовали этот продукт в приемах пищи или шаблонах,\rего удаление приведет к "
            "невозможности редактирования.\r\rУдалить продукт - ") +
        name + QLatin1Char('?');
    // A declined deletion still returns true, so the press does nothing more.
    if (!m_ws.services().prompts.confirm(question))
        return true;
    showFailure(m_ws.productTables().deleteUserProduct(row));
    return true;
}

void ProductsPage::userHeaderClicked(int col)
{
    // The shared sort direction flips only when sortUserTable reports a sort, so the next header
    // click sorts the other way, whichever column it is on.
    if (m_ws.productTables().sortUserTable(col, m_ws.sortAscending()))
        m_ws.setSortAscending(!m_ws.sortAscending());
}

void ProductsPage::D4Click()
{
    // Selection mode: no cell can be edited, and Ctrl or Shift clicks select whole rows for the
    // menu actions.
    m_editMode = false;
    StringGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid4->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void ProductsPage::H1Click()
{
    // Edit mode: a cell opens for editing on double click, the edit key or any typed key, and
    // selection goes by cell.
    m_editMode = true;
    StringGrid4->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    StringGrid4->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGrid4->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void ProductsPage::N56Click()
{
    const int row = currentUserRow();
    if (row >= 1)
        showFailure(m_ws.productTables().addFavourite(tables().userTable.at(row, UserCol::Name)));
}

void ProductsPage::R2Click()
{
    // Copies the text of the current cell, read from the table row that the view row maps to.
    const QModelIndex cur = StringGrid4->currentIndex();
    if (cur.isValid())
        m_ws.services().clipboard.setText(
            tables().userTable.cell(m_userModel->gridRow(cur.row()), cur.column()));
}

void ProductsPage::MenuItem1Click()
{
    const TextGrid& t = tables().userTable;
    const int row = currentUserRow();
    // Nothing happens unless the current row is a product row with a name.
    if (row < 1 || row >= t.rowCount() || t.at(row, UserCol::Name).isEmpty())
        return;
    QList<int> rows = selectedUserRows();
    // With more than one row selected all of them are deleted after one question; otherwise only
    // the current row is.
    if (rows.size() > 1) {
        if (!m_ws.services().prompts.confirm(QStringLiteral("Удалить выделенные строки?")))
            return;
    } else {
        if (!m_ws.services().prompts.confirm(QStringLiteral("Удалить - ") + t.at(row, UserCol::Name) +
                                             QLatin1Char('?')))
            return;
        rows = {row};
    }
    // The selection is dropped before the rows go, so the view keeps no selection on rows that
    // take their places.
    StringGrid4->clearSelection();
    m_ws.productTables().deleteUserRows(rows);
}

void ProductsPage::J3Click()
{
    // Every row of the user table goes only after this confirmation.
    if (!m_ws.services().prompts.confirm(QStringLiteral("Вы уверены что хотите удалить все?")))
        return;
    m_ws.productTables().clearUserTable();
}

void ProductsPage::V1Click()
{
    const int row = currentUserRow();
    const TextGrid& t = tables().userTable;
    if (row < 1 || row >= t.rowCount() || t.at(row, UserCol::Name).isEmpty())
        return;
    // The mixer is asked for with the recipe name made from the product's name.
    Q_EMIT mixerRequested(recipeNameOf(t.at(row, UserCol::Name)));
}

} // namespace kk
