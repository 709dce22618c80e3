/*
 * Modal dialog for editing the product price list, where each price is typed for a weight in grams
 * and kept per kilogram. openPrices copies the workspace's base price list into m_rows below a
 * header row and opens the dialog. Edit2 feeds a suggestion list of product names, and
 * add_itemClick appends a row. Presses on the grid either delete a row or reprice it through
 * TForm15. sBitBtn3Click writes the rows back with setPrices and closes the dialog only if that
 * succeeds. An event filter routes grid presses and the keys of Edit2 and ListBox1.
 */
#include "ui/mixer/TForm30.h"

#include "core/datafolder.h"
#include "core/platform/prompts.h"
#include "core/text.h"
#include "foods/mixer.h"
#include "foods/prices.h"
#include "session/workspace.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/TForm15.h"
#include "ui/common/widgets.h"
#include "ui/mixer/TForm10.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace kk {

namespace {

// Column indices into m_rows. Count is the number of columns given to the TextGrid.
enum PriceCol { Name = 0, Price = 1, Delete = 2, Count = 3 };

} // namespace

// m_rows starts with three columns and a single row, which becomes the header.
TForm30::TForm30(Workspace& ws, QWidget* parent) : QDialog(parent), m_ws(ws), m_rows(PriceCol::Count, 1)
{
    setObjectName(QStringLiteral("TForm30"));
    setWindowTitle(QStringLiteral("Стоимость продуктов"));
    setModal(true);
    m_number = new TForm15(this);
    // The delete column has no caption.
    m_rows.setRow(0, {QStringLiteral("Название продукта"), QStringLiteral("Цена за 1кг"), QString()});

    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAccessibleName(QStringLiteral("Цены продуктов"));
    m_model = new GridModel(&m_rows, true, this);
    StringGrid1->setModel(m_model);
    StringGrid1->setItemDelegateForColumn(PriceCol::Delete,
                                          new DeleteIconDelegate(PriceCol::Name, StringGrid1));
    StringGrid1->verticalHeader()->hide();
    // Cells are never edited in place: repricing and deleting go through gridPressed.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Widths at the program's font; a larger font widens them.
    new ScaledColumns(StringGrid1, {417, 86, 24});
    followProgramFont(this, {StringGrid1});
    // Presses on the viewport reach eventFilter, which passes them to gridPressed.
    StringGrid1->viewport()->installEventFilter(this);

    Edit2 = makeEdit(this, "Edit2", 420);
    Edit2->setToolTip(QStringLiteral("Ввести часть названия и выбрать из списка (обратить внимание на способ "
                                     "приготовления, некоторые продукты указаны в сыром виде)"));
    // Edit2's filter handles arrow keys and Enter for the suggestion list, and shows suggestions
    // when an empty field gains focus.
    Edit2->installEventFilter(this);
    sBitBtn1 = new QPushButton(this);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    sBitBtn1->setToolTip(QStringLiteral("Очистить"));
    sBitBtn1->setAccessibleName(QStringLiteral("Очистить"));
    sBitBtn1->setAutoDefault(false);
    ListBox1 = new SuggestionList(this);
    ListBox1->installEventFilter(this);
    sEdit1 = makeEdit(this, "sEdit1", NumberKind::Decimal, 80);
    setNumberInput(sEdit1, NumberKind::Decimal, 7);
    sComboBox1 = new QComboBox(this);
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    sComboBox1->setEditable(true);
    // A typed weight is used as it stands and is not added to the list.
    sComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // The list offers ten weights from 100 to 1000 g, and 1000 is preselected.
    for (int g = 100; g <= 1000; g += 100)
        sComboBox1->addItem(QString::number(g));
    sComboBox1->setCurrentText(QStringLiteral("1000"));
    sComboBox1->lineEdit()->setValidator(new NumberValidator(NumberKind::Whole, sComboBox1, kWeightDigits));
    sComboBox1->setCompleter(nullptr); // inline completion would turn a typed "50" into "500"
    add_item = new QPushButton(QStringLiteral("Добавить"), this);
    add_item->setObjectName(QStringLiteral("add_item"));
    // Buttons are not auto-default, so Enter in a field is left to eventFilter instead of pressing
    // a button.
    add_item->setAutoDefault(false);
    sBitBtn3 = new QPushButton(QStringLiteral("Сохранить изменения"), this);
    sBitBtn3->setObjectName(QStringLiteral("sBitBtn3"));
    sBitBtn3->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(makeCaption(QStringLiteral("Название продукта"), Edit2, this), 0, 0);
    fields->addWidget(makeCaption(QStringLiteral("Цена"), sEdit1, this), 0, 2);
    fields->addWidget(makeCaption(QStringLiteral("Грамм"), sComboBox1, this), 0, 3);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(Edit2, 1);
    nameRow->addWidget(sBitBtn1);
    fields->addLayout(nameRow, 1, 0, 1, 2);
    fields->addWidget(sEdit1, 1, 2);
    fields->addWidget(sComboBox1, 1, 3);
    fields->addWidget(add_item, 1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(sBitBtn3, 0, Qt::AlignRight);
    resize(600, 460);

    connect(Edit2, &QLineEdit::textChanged, this, &TForm30::Edit2Change);
    connect(sBitBtn1, &QPushButton::clicked, this, [this] {
        Edit2->clear();
        Edit2->setFocus();
    });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { takeListName(true); });
    connect(add_item, &QPushButton::clicked, this, &TForm30::add_itemClick);
    connect(sBitBtn3, &QPushButton::clicked, this, &TForm30::sBitBtn3Click);
}

// The grid's model reads a member: hide while it is still there, not in ~QDialog.
TForm30::~TForm30()
{
    hide();
}

void TForm30::openPrices()
{
    // Truncating to the header row drops rows and unsaved edits left from an earlier opening.
    m_rows.truncate(1);
    for (const PriceEntry& p : std::as_const(m_ws.productTables().base().prices))
        m_rows.appendRow({p.name, p.perKg, QString()});
    m_model->refresh();
    // open() returns at once, and the result arrives later through sBitBtn3Click and accept.
    open();
    Edit2->setFocus();
}

void TForm30::Edit2Change()
{
    const QString text = Edit2->text();
    const Suggestions s = m_ws.productTables().suggestions(text, m_ws.settings().noSharedBase);
    // When the search did not run, the list keeps its current contents and stays as it is.
    if (!s.ran)
        return;
    ListBox1->fill(s);
    ListBox1->showBelow(Edit2, 200);
}

void TForm30::takeListName(bool focusPrice)
{
    // Nothing is taken when no item is current.
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item)
        return;
    Edit2->setText(item->text());
    ListBox1->hide();
    // A mouse pick moves focus to the price field. Enter inside the list passes false, so focus
    // stays where it is.
    if (focusPrice)
        sEdit1->setFocus();
}

void TForm30::add_itemClick()
{
    const QString name = storableField(Edit2->text().trimmed());
    // If the name, price or weight is empty, nothing happens and no message is shown.
    if (name.isEmpty() || sEdit1->text().trimmed().isEmpty() || sComboBox1->currentText().trimmed().isEmpty())
        return;
    // The typed price for the chosen weight is converted to a per-kilogram value. An empty result
    // means it could not be converted, so the row is not added and the price field gets focus.
    const QString perKg = pricePerKg(sEdit1->text(), sComboBox1->currentText());
    ListBox1->hide();
    if (perKg.isEmpty()) {
        sEdit1->setFocus();
        return;
    }
    // Rows are not checked against existing names, so the same product can be added twice.
    m_rows.appendRow({name, perKg, QString()});
    m_model->refresh();
}

void TForm30::sBitBtn3Click()
{
    PriceList prices;
    // Row 0 is the header and is skipped, and so are rows with an empty name.
    for (int r = 1; r < m_rows.rowCount(); ++r)
        if (!m_rows.cell(r, PriceCol::Name).isEmpty())
            prices.append({m_rows.cell(r, PriceCol::Name), m_rows.cell(r, PriceCol::Price)});
    // On failure the error is shown and the dialog stays open with the edits intact.
    if (const OpResult r = m_ws.productTables().setPrices(prices); !r) {
        m_ws.services().prompts.error(r.message);
        return;
    }
    accept();
}

void TForm30::gridPressed(const QPoint& pos, Qt::MouseButton button)
{
    // Any press in the grid closes the suggestion list.
    ListBox1->hide();
    const QModelIndex index = StringGrid1->indexAt(pos);
    if (!index.isValid())
        return;
    // The view row is mapped to the m_rows row through the model.
    const int row = m_model->gridRow(index.row());
    // The right button only selects the row.
    if (button == Qt::RightButton) {
        StringGrid1->selectRow(index.row());
        return;
    }
    const QString name = m_rows.cell(row, PriceCol::Name);
    // Presses with other buttons, and presses on rows without a name, such as the header row, are
    // ignored.
    if (button != Qt::LeftButton || name.isEmpty())
        return;
    if (index.column() == PriceCol::Delete) {
        if (!m_ws.services().prompts.confirm(QStringLiteral("Удалить - ") + name + QLatin1Char('?')))
            return;
        // A row is removed only after the user confirms.
        m_rows.removeRow(row);
        m_model->refresh();
    } else if (index.column() == PriceCol::Price) {
        // The dialog takes whole numbers up to 99999: a price it cannot show is kept unless
        // the user types another number.
        const double stored = toNumber(m_rows.cell(row, PriceCol::Price));
        // The value is rounded half to even, then clamped: 123.5 becomes 124, 124.5 becomes 124,
        // and 150000 becomes 99999.
        const int price = int(qBound(0.0, double(roundEven(stored)), 99999.0));
        m_number->ask(StringGrid1->viewport()->mapToGlobal(pos), price, [this, row, name, price](int value) {
            // An unchanged value writes nothing, so a stored fraction such as 123.5 survives
            // closing the prompt.
            if (value == price)
                return;
            // The answer comes back later, so it is applied only if the same product is still at
            // that row.
            if (row < m_rows.rowCount() && m_rows.cell(row, PriceCol::Name) == name) {
                m_rows.setCell(row, PriceCol::Price, QString::number(value));
                m_model->refreshRow(row);
            }
        });
    }
}

void TForm30::mousePressEvent(QMouseEvent* event)
{
    // A click elsewhere on the dialog closes the suggestion list.
    ListBox1->hide();
    QDialog::mousePressEvent(event);
}

bool TForm30::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == StringGrid1->viewport()) {
        auto* me = static_cast<QMouseEvent*>(event);
        gridPressed(me->position().toPoint(), me->button());
        // Returning false lets the table still handle the press and select the row.
        return false;
    }
    if (event->type() == QEvent::FocusIn && watched == Edit2 && Edit2->text().isEmpty()) {
        // Focusing an empty name field shows suggestions for empty text at once.
        Edit2Change();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // While suggestions are shown, arrow keys move the highlight and Enter takes the name, with
    // focus staying in Edit2. The keys are consumed.
    if (watched == Edit2 && ListBox1->isVisible() && ListBox1->count() > 0) {
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            ListBox1->step(key == Qt::Key_Down ? 1 : -1);
            return true;
        }
        if (enter) {
            takeListName(true);
            return true;
        }
    }
    // Enter in the list is consumed, so it does not reach the dialog as an accept key.
    if (watched == ListBox1 && enter) {
        takeListName(false);
        return true;
    }
    return false;
}

} // namespace kk
