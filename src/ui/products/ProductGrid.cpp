/*
 * Extends the product tables' view so that the page decides about each mouse press before
 * QTableView handles it, and so that Enter does nothing outside cell editing. NameValidator, and
 * the delegate that installs it, strip a name's forbidden characters as they are entered.
 * productIconButton makes the pages' small glyph or icon buttons.
 */
#include "ui/products/ProductGrid.h"

#include "foods/productsedit.h"
#include "ui/common/widgets.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>

namespace kk {

namespace {

class NameItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // A text cell's default editor is a QLineEdit, and the validator is set only in that case; any
    // other editor is returned unchanged.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->setValidator(new NameValidator(edit));
        return editor;
    }
};

} // namespace

QValidator::State NameValidator::validate(QString& input, int& pos) const
{
    QString kept;
    kept.reserve(input.size());
    // Forbidden characters are dropped instead of refused, and the cursor moves back once for each
    // one dropped before it. Example with X forbidden: "aXb" with pos 2 becomes "ab" with pos 1,
    // while with pos 0 the cursor stays at 0.
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (!isForbiddenNameChar(input.at(i)))
            kept.append(input.at(i));
        else if (i < pos)
            --pos;
    }
    input = kept;
    return Acceptable;
}

QPushButton* productIconButton(const char* name, const QString& glyph, const QString& hint, QWidget* parent)
{
    auto* b = new QPushButton(glyph, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    nameField(b, hint);
    // Nearly square: the width is the button's height hint plus 8 pixels.
    b->setFixedWidth(b->sizeHint().height() + 8);
    b->setAutoDefault(false);
    return b;
}

// The style's own picture: the small arrow glyphs of the fonts are hard to make out.
QPushButton* productIconButton(const char* name, QStyle::StandardPixmap icon, const QString& hint,
                               QWidget* parent)
{
    QPushButton* b = productIconButton(name, QString(), hint, parent);
    // The style is taken from parent, so parent must not be null here.
    b->setIcon(parent->style()->standardIcon(icon));
    return b;
}

ProductGrid::ProductGrid(QWidget* parent) : QTableView(parent) {}

bool ProductGrid::viewportEvent(QEvent* event)
{
    // Only presses on the viewport are checked, and only when a pressed callback is set. The row
    // is reported one higher than the view row (view row 4 is reported as 5), and row and column
    // are -1 over empty space. A true result ends the event before the view can select or edit.
    if (event->type() == QEvent::MouseButtonPress && pressed) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QModelIndex idx = indexAt(me->position().toPoint());
        if (pressed(idx.isValid() ? idx.row() + 1 : -1, idx.isValid() ? idx.column() : -1, me->button()))
            return true;
    }
    return QTableView::viewportEvent(event);
}

void ProductGrid::keyPressEvent(QKeyEvent* event)
{
    // Enter ends the editing of a cell and does not start another one.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ProductGrid::setupProductGrid()
{
    QTableView* grid = this;
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(gridRowHeight(grid->font()));
    grid->horizontalHeader()->setHighlightSections(false);
    // A zero minimum lets columns be set narrower than the style's default minimum.
    grid->horizontalHeader()->setMinimumSectionSize(0);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A header click sorts; it does not select the column.
    QObject::disconnect(grid->horizontalHeader(), &QHeaderView::sectionPressed, grid,
                        &QTableView::selectColumn);
}

void ProductGrid::guardNameColumn(int column)
{
    setItemDelegateForColumn(column, new NameItemDelegate(this));
}

} // namespace kk
