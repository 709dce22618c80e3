/*
 * Builds and runs the modal "Порции" dialog. The left grid edits the general measures and the
 * right grid edits the portions of the product typed in the combo box; both grids belong to
 * m_editor and are shown through two GridModels. openFromMeals or openFromMixer loads the editor
 * and fills the product list, then calls present, which ties the window to the caller's window and
 * opens it. Added or deleted portions are written at once through Button1Click. General measures
 * are written only by Сохранить or when the dialog is rejected. Each write refills the product
 * list and emits measuresSaved.
 */
#include "ui/portions/TForm17.h"

#include "core/datafolder.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/setaside.h"
#include "foods/foldednames.h"
#include "session/workspace.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>
#include <QValidator>
#include <QWindow>

namespace kk {

namespace {

using Col = PortionEditor::Col;

// Product names as portion file names: the characters a file name may not hold are
// refused, "ё" is written "е".
class ProductNameValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Returning Invalid makes the line edit refuse the whole edit, so a typed or pasted text
    // holding one forbidden character is not taken at all. foldYo runs first, so the text that is
    // kept is the folded one.
    State validate(QString& input, int&) const override
    {
        static const QString forbidden = QStringLiteral("*/:<>?\\|`");
        input = foldYo(input);
        for (const QChar c : input)
            if (forbidden.contains(c))
                return Invalid;
        return Acceptable;
    }
};

// Builds one of the two measure grids over `model`: read-only cells and single whole-row
// selection, with the delete column drawn by DeleteIconDelegate, which is given the name column.
// Rows are deleted by a click handled in sgPressed or sg2Pressed, not by editing.
QTableView* measureGrid(const char* name, const QString& accessible, GridModel* model, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setAccessibleName(accessible);
    grid->setModel(model);
    grid->setItemDelegateForColumn(Col::Delete, new DeleteIconDelegate(Col::Name, grid));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(gridRowHeight(grid->font()));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setSectionResizeMode(Col::Name, QHeaderView::Stretch);
    // The name stretches; the weight and the icon widen with a larger font.
    new ScaledColumns(grid, {100, 70, 26});
    grid->setMinimumHeight(200);
    return grid;
}

QPushButton* pushButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // With auto-default off, the button does not become the dialog's default when it gets focus,
    // so Enter in a field does not press it.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TForm17::TForm17(Workspace& ws, std::function<QString()> searchText, QWidget* parent)
    : QDialog(parent), m_ws(ws), m_searchText(std::move(searchText))
{
    setObjectName(QStringLiteral("TForm17"));
    setWindowTitle(QStringLiteral("Порции"));
    setModal(true);

    auto* intro = new QLabel(
        QStringLiteral("Здесь Вы можете настроить порции для каждого продукта или общие меры веса.\n\n"
                       "Вы можете воспользоваться ими при выборе нужного продукта в приемах пищи выбрав "
                       "кол-во и меру/порцию. Вес продукта пересчитается автоматически. \n\n"
                       "Если не выбрать название порции - по умолчанию будет использована первая порция "
                       "продукта."),
        this);
    intro->setWordWrap(true);

    // General measures.
    auto* generalBox = new QGroupBox(QStringLiteral("Общие меры"), this);
    // Both models get a pointer to a grid inside m_editor. Every handler below that changes the
    // editor calls the matching refresh() afterwards so the view shows the change.
    m_generalModel = new GridModel(&m_editor.general, true, this);
    sg = measureGrid("sg", QStringLiteral("Общие меры"), m_generalModel, generalBox);
    sEdit1 = makeEdit(generalBox, "sEdit1", 16777215);
    sEdit1->setToolTip(QStringLiteral("Например стакан 200 гр."));
    sEdit1->setPlaceholderText(sEdit1->toolTip());
    gram2 = makeEdit(generalBox, "gram2", NumberKind::Decimal, 80);
    setNumberInput(gram2, NumberKind::Decimal, kWeightDigits);
    sButton1 = pushButton("sButton1", QStringLiteral("Добавить"), generalBox);
    // Both Добавить buttons start disabled. The textChanged lambdas below enable each one only
    // while its name field holds text; an empty weight is left for addGeneral or addPortion to
    // report.
    sButton1->setEnabled(false);
    typicalButton = pushButton("typicalMeasures", QStringLiteral("Добавить типовые меры"), generalBox);
    typicalButton->setToolTip(
        QStringLiteral("Стакан, кружка, тарелка, ложки с их обычным весом. Вес лучше проверить на весах."));
    auto* generalFields = new QGridLayout;
    generalFields->addWidget(makeCaption(QStringLiteral("Мера"), sEdit1, generalBox), 0, 0);
    generalFields->addWidget(sEdit1, 0, 1, 1, 3);
    generalFields->addWidget(makeCaption(QStringLiteral("Вес (грамм)"), gram2, generalBox), 1, 0);
    generalFields->addWidget(gram2, 1, 1);
    generalFields->setColumnStretch(2, 1);
    generalFields->addWidget(sButton1, 1, 3);
    auto* generalLayout = new QVBoxLayout(generalBox);
    generalLayout->addWidget(sg, 1);
    generalLayout->addLayout(generalFields);
    generalLayout->addWidget(typicalButton, 0, Qt::AlignLeft);

    // Portions of one product.
    auto* productBox = new QGroupBox(QStringLiteral("Продукт или блюдо"), this);
    sComboBox1 = new QComboBox(productBox);
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    sComboBox1->setEditable(true);
    sComboBox1->setInsertPolicy(QComboBox::NoInsert);
    sComboBox1->setMinimumWidth(220);
    sComboBox1->setMaxVisibleItems(20);
    // NoInsert keeps typed names out of the list, so only fillProductList fills it.
    sComboBox1->setValidator(new ProductNameValidator(sComboBox1));
    nameField(sComboBox1, QStringLiteral("Продукт или блюдо"));
    m_portionModel = new GridModel(&m_editor.portions, true, this);
    sg2 = measureGrid("sg2", QStringLiteral("Порции продукта"), m_portionModel, productBox);
    sEdit3 = makeEdit(productBox, "sEdit3", 16777215);
    sEdit3->setToolTip(QStringLiteral("Например квадратик шоколадки 5 гр."));
    sEdit3->setPlaceholderText(sEdit3->toolTip());
    gram1 = makeEdit(productBox, "gram1", NumberKind::Decimal, 80);
    setNumberInput(gram1, NumberKind::Decimal, kWeightDigits);
    sButton2 = pushButton("sButton2", QStringLiteral("Добавить"), productBox);
    sButton2->setEnabled(false);
    auto* productFields = new QGridLayout;
    productFields->addWidget(makeCaption(QStringLiteral("Название порции"), sEdit3, productBox), 0, 0);
    productFields->addWidget(sEdit3, 0, 1, 1, 3);
    productFields->addWidget(makeCaption(QStringLiteral("Вес (грамм)"), gram1, productBox), 1, 0);
    productFields->addWidget(gram1, 1, 1);
    productFields->setColumnStretch(2, 1);
    productFields->addWidget(sButton2, 1, 3);
    auto* productLayout = new QVBoxLayout(productBox);
    productLayout->addWidget(sComboBox1);
    productLayout->addWidget(sg2, 1);
    productLayout->addLayout(productFields);

    Button1 = pushButton("Button1", QStringLiteral("Сохранить"), this);
    savedLabel = new QLabel(this);
    savedLabel->setObjectName(QStringLiteral("savedLabel"));

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(generalBox, 1);
    boxes->addWidget(productBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(boxes, 1);
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    saveRow->addWidget(savedLabel);
    saveRow->addWidget(Button1);
    layout->addLayout(saveRow);
    resize(760, 560);

    connect(sEdit1, &QLineEdit::textChanged, this,
            [this](const QString& text) { sButton1->setEnabled(!text.isEmpty()); });
    connect(sEdit3, &QLineEdit::textChanged, this,
            [this](const QString& text) { sButton2->setEnabled(!text.isEmpty()); });
    connect(sButton1, &QPushButton::clicked, this, &TForm17::sButton1Click);
    connect(sButton2, &QPushButton::clicked, this, &TForm17::sButton2Click);
    connect(typicalButton, &QPushButton::clicked, this, &TForm17::typicalClick);
    connect(Button1, &QPushButton::clicked, this, &TForm17::Button1Click);
    // editTextChanged fires on each keystroke, so the product's portions are reloaded as the name
    // is typed.
    connect(sComboBox1, &QComboBox::editTextChanged, this, &TForm17::sComboBox1Change);
    connect(sg, &QTableView::clicked, this, &TForm17::sgPressed);
    connect(sg2, &QTableView::clicked, this, &TForm17::sg2Pressed);
}

void TForm17::openFromMeals(const QString& product, QWidget* over)
{
    // Reads the general measures from the data folder, unlike openFromMixer, which takes them from
    // the workspace's loaded base.
    m_editor.openFromFile(m_ws.session().dataFolder);
    m_generalModel->refresh();
    fillProductList();
    {
        // The blocker stops setEditText from calling sComboBox1Change. It is then called once by
        // hand, so the product's portions load even when the text did not change.
        const QSignalBlocker block(sComboBox1);
        sComboBox1->setEditText(product);
    }
    sComboBox1Change();
    // Pre-filled portion name for the product chosen on the Meals page.
    sEdit3->setText(QStringLiteral("1 шт."));
    present(over);
}

void TForm17::openFromMixer(QWidget* over)
{
    m_editor.openFrom(m_ws.productTables().base().measures.general);
    m_generalModel->refresh();
    fillProductList();
    {
        const QSignalBlocker block(sComboBox1);
        // Any product text left from an earlier opening is emptied before sComboBox1Change passes
        // the text to chooseProduct.
        sComboBox1->setEditText(QString());
    }
    sComboBox1Change();
    present(over);
}

void TForm17::present(QWidget* over)
{
    if (over && over->window()) {
        // Kept above that window although it is not its child.
        QWidget* top = over->window();
        // winId() creates the native window, so windowHandle() below is non-null and the transient
        // parent can be set before the dialog is shown.
        winId();
        if (windowHandle() && top->windowHandle())
            windowHandle()->setTransientParent(top->windowHandle());
        // Centres the dialog over the caller's top-level window. Example: a window at (100,100)
        // sized 800x600 has its centre at (500,400); a 760x560 dialog has rect centre (379,279),
        // so it moves to (121,121).
        move(top->geometry().center() - rect().center());
        followProgramFont(over, {sg, sg2});
    }
    // An earlier save time is cleared, so the label shows only saves made during this opening.
    savedLabel->clear();
    // open() shows the dialog window-modal and returns at once; the caller does not wait for it to
    // close.
    open();
    sEdit1->setFocus();
}

void TForm17::showEvent(QShowEvent* event)
{
    // Refills the product list at every show, so product files written since the last opening
    // appear.
    fillProductList();
    QDialog::showEvent(event);
}

void TForm17::fillProductList()
{
    // The typed text is kept across clear(), which would otherwise empty it. setCurrentIndex(-1)
    // leaves no list item chosen, so the restored text stays in the field instead of the first
    // name. The blocker keeps all these steps from calling sComboBox1Change.
    const QString typed = sComboBox1->currentText();
    const QSignalBlocker block(sComboBox1);
    sComboBox1->clear();
    sComboBox1->addItems(portionProductNames(m_ws.session().dataFolder));
    sComboBox1->setCurrentIndex(-1);
    sComboBox1->setEditText(typed);
}

void TForm17::sComboBox1Change()
{
    // Each time the text changes, chooseProduct gets the prompts and the current time along with
    // the data folder and the typed name.
    const SetAsideTo aside{&m_ws.services().prompts, m_ws.services().clock.now()};
    m_editor.chooseProduct(m_ws.session().dataFolder, sComboBox1->currentText(), &aside);
    m_portionModel->refresh();
}

void TForm17::sButton1Click()
{
    const PortionEditor::AddStatus status = m_editor.addGeneral(sEdit1->text(), gram2->text());
    // For a general measure only a missing weight is reported. Any other refusal returns silently
    // and leaves the fields as typed.
    if (status == PortionEditor::AddStatus::NeedWeight) {
        m_ws.services().prompts.message(PortionEditor::addStatusText(status));
        gram2->setFocus();
        return;
    }
    if (status != PortionEditor::AddStatus::Added)
        return;
    // The new measure exists only in memory until Button1Click runs, so the old save time is
    // cleared.
    m_generalModel->refresh();
    savedLabel->clear();
    sButton1->setEnabled(false);
    sEdit1->clear();
    gram2->clear();
}

void TForm17::sButton2Click()
{
    const PortionEditor::AddStatus status = m_editor.addPortion(sEdit3->text(), gram1->text());
    // addStatusText may be empty for some statuses; then no message is shown, but focus still
    // moves to the field that caused the refusal.
    if (status != PortionEditor::AddStatus::Added) {
        const QString text = PortionEditor::addStatusText(status);
        if (!text.isEmpty())
            m_ws.services().prompts.message(text);
        if (status == PortionEditor::AddStatus::NeedName)
            sEdit3->setFocus();
        else if (status == PortionEditor::AddStatus::NeedProduct ||
                 status == PortionEditor::AddStatus::BadProduct)
            sComboBox1->setFocus();
        else if (status == PortionEditor::AddStatus::NeedWeight)
            gram1->setFocus();
        return;
    }
    m_portionModel->refresh();
    sEdit3->clear();
    gram1->clear();
    // Unlike a general measure, a new portion is written at once.
    Button1Click();
}

void TForm17::typicalClick()
{
    // addTypicalMeasures returns how many measures it added; when it adds none, the grid and the
    // save line stay as they are.
    if (m_editor.addTypicalMeasures() > 0) {
        m_generalModel->refresh();
        savedLabel->clear();
    }
}

bool TForm17::Button1Click()
{
    // Without a searchText callback, savePortions gets an empty search text.
    const OpResult r = m_ws.productTables().savePortions(m_editor, m_searchText ? m_searchText() : QString());
    // The files are written quietly: the line beside the button tells it happened.
    savedLabel->setText(r.ok ? QStringLiteral("Сохранено в ") + QTime::currentTime().toString(u"HH:mm:ss")
                             : QString());
    if (!r.ok)
        m_ws.services().prompts.error(r.message);
    // The list is refilled because the save may have created a product's portion file.
    fillProductList();
    // Emitted after every attempt, whatever r.ok is; the return value carries the outcome.
    Q_EMIT measuresSaved();
    return r.ok;
}

void TForm17::sgPressed(const QModelIndex& index)
{
    // gridRow turns the view's row into the editor grid's row. The click acts only on the delete
    // column of a row that has a name, so an empty row or any other column does nothing.
    const int row = m_generalModel->gridRow(index.row());
    const QString name = m_editor.general.cell(row, Col::Name);
    if (index.column() != Col::Delete || name.isEmpty())
        return;
    if (!m_ws.services().prompts.confirm(PortionEditor::removeGeneralQuestion(name)))
        return;
    // Removing a general measure waits for a save, just as adding one does.
    m_editor.removeGeneral(row);
    m_generalModel->refresh();
    savedLabel->clear();
}

void TForm17::sg2Pressed(const QModelIndex& index)
{
    const int row = m_portionModel->gridRow(index.row());
    const QString name = m_editor.portions.cell(row, Col::Name);
    if (index.column() != Col::Delete || name.isEmpty())
        return;
    if (!m_ws.services().prompts.confirm(PortionEditor::removePortionQuestion(name)))
        return;
    m_editor.removePortion(row);
    m_portionModel->refresh();
    // A deleted portion is written at once.
    Button1Click();
}

void TForm17::reject()
{
    // Escape and the window's close button both end in reject(), so every way out of the dialog
    // writes both files first. A failed write still closes the dialog after the error prompt.
    Button1Click();
    QDialog::reject();
}

} // namespace kk
