/*
 * Builds the Products tab, split vertically. The upper part is the built-in base grid with its
 * search line above it; the lower part is the new-product row and the user's own product grid with
 * its filter and buttons. The tables belong to the workspace's productTables(): the GridModels
 * only view them, edits and commands go through its operations, and the page follows its changed
 * signal in tablesChanged. Table rows from 1 up are treated as products, and modelRow and gridRow
 * convert between them and view rows. Nothing is filled until a profile is open; then the settings
 * are applied first and the grids refilled after.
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

namespace kk {

namespace {

// Put into the search field as real text, not as a placeholder. sEdit5Change treats it as an empty
// search, and eventFilter removes it when the field gets focus.
const QString kFindPrompt = QStringLiteral("Найти...");
// Nutrients and kcal stay readable numbers (no exponent) even when given for many grams.
constexpr int kValueDigits = 6;
constexpr int kKcalDigits = 8; // room for 4/9/4 times the largest nutrients
constexpr int kGiDigits = 3;

QAction* menuAction(QMenu* menu, const char* name, const QString& text)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    return a;
}

} // namespace

ProductsPage::ProductsPage(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("ProductsPage"));

    // Neither part can be collapsed, and extra height is shared 3 to 2 in favour of the base part.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("productsSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(buildBasePart());
    auto* lower = new QWidget(splitter);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->setSpacing(4);
    lowerLayout->addWidget(buildNewProductRow());
    lowerLayout->addWidget(buildUserPart(), 1);
    splitter->addWidget(lower);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(splitter);

    buildMenus();
    resetNewProduct();

    // Settings come before refill, so hidden columns, widths and cell styles are in place when the
    // rows are read in.
    connect(&ws, &Workspace::profileOpened, this, [this] {
        applySettings();
        refill();
    });
    // The grids follow the product tables through tablesChanged.
    connect(&ws.productTables(), &ProductTables::changed, this, &ProductsPage::tablesChanged);
    connect(&ws, &Workspace::settingsChanged, this, &ProductsPage::applySettings);
    // When the profile closes, both models are refreshed and the new-product fields reset.
    connect(&ws, &Workspace::profileClosed, this, [this] {
        m_baseModel->refresh();
        m_userModel->refresh();
        resetNewProduct();
    });
    // Tab reads the page: the search and the bases, then the user's table with its fields.
    using namespace Qt::Literals::StringLiterals;
    setReadingOrder(this, {u"sedit5"_s, u"sBitBtn2"_s, u"sCheckBox1"_s, u"sBitBtn10"_s, u"StringGrid1"_s,
                           u"Edit5"_s, u"edt1"_s, u"edit6"_s, u"Edit7"_s, u"Edit8"_s, u"edit9"_s, u"sedit9"_s,
                           u"StringGrid4"_s, u"BaseDisplay"_s, u"sBitBtn23"_s, u"sBitBtn24"_s, u"sBitBtn32"_s,
                           u"sBitBtn6"_s});
    // A page made while a profile is open shows it at once.
    if (ws.isOpen()) {
        applySettings();
        refill();
    }
}

QWidget* ProductsPage::buildBasePart()
{
    auto* part = new QWidget(this);
    sedit5 = makeEdit(part, "sedit5", 16777215);
    sedit5->setMinimumWidth(240);
    // The filter lets eventFilter remove the search prompt when the field gets focus.
    sedit5->installEventFilter(this);
    sLabel1 = makeCaption(QStringLiteral("Поиск по базе продуктов"), sedit5, part);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    setTextQuietly(sedit5, kFindPrompt);
    // Each text change runs the search again; Enter and sBitBtn2 step to a further match by
    // raising m_findCounter.
    connect(sedit5, &QLineEdit::textChanged, this, &ProductsPage::sEdit5Change);
    connect(sedit5, &QLineEdit::returnPressed, this, &ProductsPage::sBitBtn2Click);
    sBitBtn2 =
        productIconButton("sBitBtn2", QStringLiteral("»"), QStringLiteral("Искать далее (Enter)"), part);
    connect(sBitBtn2, &QPushButton::clicked, this, &ProductsPage::sBitBtn2Click);
    sCheckBox1 = new QCheckBox(QStringLiteral("Искать по подстроке"), part);
    sCheckBox1->setObjectName(QStringLiteral("sCheckBox1"));
    // Toggling the substring option reruns the current search; Edit5Change reads the same box.
    connect(sCheckBox1, &QCheckBox::toggled, this, &ProductsPage::sEdit5Change);

    sBitBtn10 = new QPushButton(QStringLiteral("Микшер продуктов"), part);
    sBitBtn10->setObjectName(QStringLiteral("sBitBtn10"));
    sBitBtn10->setToolTip(QStringLiteral("Микшер продуктов (создай свое блюдо)"));
    sBitBtn10->setAutoDefault(false);
    connect(sBitBtn10, &QPushButton::clicked, this, [this] { Q_EMIT mixerRequested(QString()); });
    auto* mixerNote = makeLabel(
        part, "sLabel2", QStringLiteral("Вы можете воспользоваться Микшером, для расчета своих рецептов"));
    mixerNote->setWordWrap(true);

    StringGrid1 = new ProductGrid(part);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAccessibleName(QStringLiteral("База продуктов"));
    // Column 0 is not in the editable list, so it cannot be edited here. Every other edit goes to
    // correctBuiltin; its message is shown even on success, and its ok is handed back to the
    // model.
    m_baseModel = new GridModel(&tables().baseTable, true, this);
    m_baseModel->setEditable({1, 2, 3, 4, 5, int(BaseCol::Extra)},
                             [this](int row, int col, const QString& text) {
                                 const OpResult r = m_ws.productTables().correctBuiltin(row, col, text);
                                 if (!r.message.isEmpty())
                                     m_ws.services().prompts.message(r.message);
                                 return r.ok;
                             });
    StringGrid1->setModel(m_baseModel);
    StringGrid1->setupProductGrid();
    // A larger font widens the columns with their text.
    m_baseColumns = new ScaledColumns(StringGrid1, baseWidths());
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed starts editing an editable cell as soon as a key is typed on it.
    StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    auto* decimals = new NumberItemDelegate(NumberKind::Decimal, StringGrid1, kValueDigits);
    for (const int c : {1, 2, 3, 4, int(BaseCol::Extra)})
        StringGrid1->setItemDelegateForColumn(c, decimals);
    StringGrid1->setItemDelegateForColumn(int(BaseCol::GI),
                                          new NumberItemDelegate(NumberKind::Whole, StringGrid1, kGiDigits));
    // baseGridPressed always returns false, so every press still reaches the view.
    StringGrid1->pressed = [this](int row, int col, Qt::MouseButton b) {
        return baseGridPressed(row, col, b);
    };
    // A double click on any cell copies that row's name into the new-product field.
    connect(StringGrid1, &QAbstractItemView::doubleClicked, this, &ProductsPage::StringGrid1DblClick);
    connect(StringGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ProductsPage::baseHeaderClicked);

    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    top->addWidget(sLabel1);
    top->addWidget(sedit5, 1);
    top->addWidget(sBitBtn2);
    top->addWidget(sCheckBox1);
    top->addSpacing(20);
    top->addWidget(mixerNote, 1);
    top->addWidget(sBitBtn10);
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(StringGrid1, 1);
    return part;
}

QWidget* ProductsPage::buildNewProductRow()
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("sPanel3"));
    const QString perHundred = QStringLiteral("Указывается в расчете на 100 грамм продукта");

    Edit5 = makeEdit(row, "Edit5", 16777215);
    Edit5->setMinimumWidth(220);
    Edit5->setToolTip(QStringLiteral("Заполните название нового продукта"));
    // Names typed here lose the same characters as names typed in the user grid's name column.
    Edit5->setValidator(new NameValidator(Edit5));
    connect(Edit5, &QLineEdit::textChanged, this, &ProductsPage::Edit5Change);
    // Enter adds the product only while button1 is enabled, the same condition a click has.
    connect(Edit5, &QLineEdit::returnPressed, this, [this] {
        if (button1->isEnabled())
            button1Click();
    });
    edt1 = makeEdit(row, "edt1", NumberKind::Decimal, 70);
    // The weight field takes up to kWeightDigits, the same limit as the weight fields in the
    // portions dialog.
    edt1->setValidator(new NumberValidator(NumberKind::Decimal, edt1, kWeightDigits));
    edt1->setToolTip(
        QStringLiteral("Бывает производитель указывает значение не на 100 грамм. Вы можете добавлять "
                       "такие продукты в программу, указав Вес, для которого указано значение БЖУК."));
    edit6 = makeEdit(row, "edit6", NumberKind::Decimal, 70);
    Edit7 = makeEdit(row, "Edit7", NumberKind::Decimal, 70);
    Edit8 = makeEdit(row, "Edit8", NumberKind::Decimal, 70);
    edit9 = makeEdit(row, "edit9", NumberKind::Decimal, 70);
    for (QLineEdit* e : {edit6, Edit7, Edit8, edit9}) {
        e->setToolTip(perHundred);
        // Kcal gets kKcalDigits; protein, fat and carbs get kValueDigits.
        setNumberInput(e, NumberKind::Decimal, e == edit9 ? kKcalDigits : kValueDigits);
    }
    sedit9 = makeEdit(row, "sedit9", NumberKind::Whole, 50);
    setNumberInput(sedit9, NumberKind::Whole, kGiDigits);
    sedit9->setToolTip(QStringLiteral("Если не известно просто оставьте это поле пустым"));
    // Kcal follow the nutrients; the GI does not touch kcal the user typed.
    for (QLineEdit* e : {edit6, Edit7, Edit8})
        connect(e, &QLineEdit::textChanged, this, &ProductsPage::Edit6Change);

    button1 = new QPushButton(QStringLiteral("Добавить"), row);
    button1->setObjectName(QStringLiteral("button1"));
    button1->setAutoDefault(false);
    connect(button1, &QPushButton::clicked, this, &ProductsPage::button1Click);
    // Starts disabled; it opens the recipe through the same V1Click as the user menu.
    sBitBtn77 = productIconButton("sBitBtn77", QStyle::SP_FileDialogContentsView,
                                  QStringLiteral("Открыть рецепт выбранного продукта"), row);
    sBitBtn77->setEnabled(false);
    connect(sBitBtn77, &QPushButton::clicked, this, &ProductsPage::V1Click);

    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
    auto* title = makeLabel(row, "sLabel3", QStringLiteral("Добавить новый продукт"));
    title->setBuddy(Edit5);
    Edit5->setAccessibleName(QStringLiteral("Название нового продукта"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0);
    // Captions go on row 0 and fields on row 1, starting at column 1. After six fields col is 7,
    // so button1 lands in column 7 and sBitBtn77 in column 8. The title and Edit5 share column 0,
    // the only column that stretches.
    int col = 1;
    const QList<std::pair<QString, QLineEdit*>> fields = {
        {QStringLiteral("Грамм"), edt1}, {QStringLiteral("Белки"), edit6},
        {QStringLiteral("Жиры"), Edit7}, {QStringLiteral("Углеводы"), Edit8},
        {QStringLiteral("Ккал"), edit9}, {QStringLiteral("ГИ"), sedit9}};
    for (const auto& [caption, field] : fields) {
        grid->addWidget(makeCaption(caption, field, row), 0, col);
        grid->addWidget(field, 1, col++);
    }
    grid->addWidget(Edit5, 1, 0);
    grid->addWidget(button1, 1, col++);
    grid->addWidget(sBitBtn77, 1, col++);
    grid->setColumnStretch(0, 1);
    return row;
}

QWidget* ProductsPage::buildUserPart()
{
    auto* part = new QWidget(this);
    StringGrid4 = new ProductGrid(part);
    StringGrid4->setObjectName(QStringLiteral("StringGrid4"));
    StringGrid4->setAccessibleName(QStringLiteral("Мои продукты"));
    m_userModel = new GridModel(&tables().userTable, true, this);
    // Unlike the base grid, column 0 is editable here too. Each edit goes to changeUserCell, and
    // its ok is handed back to the model.
    m_userModel->setEditable({0, 1, 2, 3, 4, 5, int(UserCol::Extra), int(UserCol::Free)},
                             [this](int row, int col, const QString& text) {
                                 const OpResult r = m_ws.productTables().changeUserCell(row, col, text);
                                 // A taken name is a hint; a recipe that could not follow is a failure.
                                 if (r.message == productmsg::NameTaken)
                                     m_ws.services().prompts.message(r.message);
                                 else
                                     showFailure(r);
                                 return r.ok;
                             });
    StringGrid4->setModel(m_userModel);
    StringGrid4->setupProductGrid();
    m_userColumns = new ScaledColumns(StringGrid4, userWidths());
    // The name column's editor gets NameValidator, so renamed products follow the same character
    // rules as new ones.
    StringGrid4->guardNameColumn(int(UserCol::Name));
    auto* decimals = new NumberItemDelegate(NumberKind::Decimal, StringGrid4, kValueDigits);
    for (const int c : {1, 2, 3, 4, int(UserCol::Extra)})
        StringGrid4->setItemDelegateForColumn(c, decimals);
    StringGrid4->setItemDelegateForColumn(int(UserCol::GI),
                                          new NumberItemDelegate(NumberKind::Whole, StringGrid4, kGiDigits));
    StringGrid4->setItemDelegateForColumn(int(UserCol::Delete),
                                          new DeleteIconDelegate(int(UserCol::Name), StringGrid4));
    StringGrid4->pressed = [this](int row, int col, Qt::MouseButton b) {
        return userGridPressed(row, col, b);
    };
    connect(StringGrid4->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ProductsPage::userHeaderClicked);
    H1Click();

    BaseDisplay = new QComboBox(part);
    BaseDisplay->setObjectName(QStringLiteral("BaseDisplay"));
    BaseDisplay->addItems({QStringLiteral("Показать все"), QStringLiteral("Показать только с рецептом"),
                           QStringLiteral("Показать только без рецепта")});
    nameField(BaseDisplay, QStringLiteral("Показать продукты"));
    // The combo's index is the DisplayFilter that BaseDisplayChange applies.
    connect(BaseDisplay, &QComboBox::currentIndexChanged, this, &ProductsPage::BaseDisplayChange);

    sBitBtn23 = productIconButton("sBitBtn23", QStyle::SP_DialogSaveButton,
                                  QStringLiteral("Экспортировать базу продуктов"), part);
    connect(sBitBtn23, &QPushButton::clicked, this, &ProductsPage::N13Click);
    sBitBtn24 = productIconButton("sBitBtn24", QStyle::SP_DialogOpenButton,
                                  QStringLiteral("Импортировать базу продуктов"), part);
    connect(sBitBtn24, &QPushButton::clicked, this, &ProductsPage::L1Click);
    sBitBtn32 = new QPushButton(QStringLiteral("Отменить"), part);
    sBitBtn32->setObjectName(QStringLiteral("sBitBtn32"));
    sBitBtn32->setAutoDefault(false);
    connect(sBitBtn32, &QPushButton::clicked, this, &ProductsPage::sBitBtn32Click);
    sBitBtn6 = new QPushButton(QStringLiteral("Сохранить"), part);
    sBitBtn6->setObjectName(QStringLiteral("sBitBtn6"));
    sBitBtn6->setAutoDefault(false);
    connect(sBitBtn6, &QPushButton::clicked, this, &ProductsPage::sBitBtn6Click);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(BaseDisplay);
    buttons->addStretch(1);
    buttons->addWidget(sBitBtn23);
    buttons->addWidget(sBitBtn24);
    buttons->addSpacing(12);
    buttons->addWidget(sBitBtn32);
    buttons->addWidget(sBitBtn6);
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(StringGrid4, 1);
    layout->addLayout(buttons);
    return part;
}

void ProductsPage::buildMenus()
{
    baseMenu = new QMenu(StringGrid1);
    N47 = menuAction(baseMenu, "N47", QStringLiteral("Добавить в избранное"));
    J4 = menuAction(baseMenu, "J4", QStringLiteral("Отменить редактирование"));
    N47->setEnabled(false);
    J4->setEnabled(false);
    // The platform's Undo key works only while the base grid or its cell editor has focus, and
    // only after baseGridPressed has enabled J4.
    J4->setShortcut(QKeySequence::Undo);
    J4->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    J4->setShortcutVisibleInContextMenu(true);
    StringGrid1->addAction(J4);
    connect(N47, &QAction::triggered, this, &ProductsPage::N47Click);
    connect(J4, &QAction::triggered, this, &ProductsPage::J4Click);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { baseMenu->popup(StringGrid1->viewport()->mapToGlobal(pos)); });

    userMenu = new QMenu(StringGrid4);
    D4 = menuAction(userMenu, "D4", QStringLiteral("Режим выделения"));
    H1 = menuAction(userMenu, "H1", QStringLiteral("Режим редактирования"));
    N56 = menuAction(userMenu, "N56", QStringLiteral("Добавить в избранное"));
    R2 = menuAction(userMenu, "R2", QStringLiteral("Копировать"));
    R2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    MenuItem1 = menuAction(userMenu, "MenuItem1", QStringLiteral("Удалить"));
    MenuItem1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    J3 = menuAction(userMenu, "J3", QStringLiteral("Очистить все"));
    V1 = menuAction(userMenu, "V1", QStringLiteral("Редактировать рецепт"));
    // Ctrl+C and Ctrl+Delete are added to StringGrid4 and bound to it and its children, so they do
    // not fire from other widgets of the page.
    for (QAction* a : {R2, MenuItem1}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        a->setShortcutVisibleInContextMenu(true);
        StringGrid4->addAction(a);
    }
    // The row actions start disabled.
    enableUserRowActions(false);
    connect(D4, &QAction::triggered, this, &ProductsPage::D4Click);
    connect(H1, &QAction::triggered, this, &ProductsPage::H1Click);
    connect(N56, &QAction::triggered, this, &ProductsPage::N56Click);
    connect(R2, &QAction::triggered, this, &ProductsPage::R2Click);
    connect(MenuItem1, &QAction::triggered, this, &ProductsPage::MenuItem1Click);
    connect(J3, &QAction::triggered, this, &ProductsPage::J3Click);
    connect(V1, &QAction::triggered, this, &ProductsPage::V1Click);
    connect(StringGrid4, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { userMenu->popup(StringGrid4->viewport()->mapToGlobal(pos)); });
}

void ProductsPage::applySettings()
{
    const ProfileSettings& s = m_ws.settings();
    ProductGridLook look;
    // The low, middle and high GI colours come from the profile's first three colours, with
    // defaultDiaryColor as the fallback handed to colorFromText.
    look.giLow = colorFromText(s.colors[0], defaultDiaryColor(0));
    look.giMid = colorFromText(s.colors[1], defaultDiaryColor(1));
    look.giHigh = colorFromText(s.colors[2], defaultDiaryColor(2));
    // The grids' own palette: the skin's style sheet gives them their row colours, read at paint
    // time so a change of skin follows at once.
    const auto withGridColours = [](ProductGridLook look, const QWidget* grid) {
        look.base = grid->palette().color(QPalette::AlternateBase);
        look.text = grid->palette().color(QPalette::Text);
        return look;
    };
    // Each style function captures look by value but reads the grid's palette on every call. The
    // profile's GI colours therefore stay until applySettings runs again, while the skin's colours
    // follow at once.
    m_baseModel->setStyle([this, look, withGridColours](int row, int col) {
        return baseTableStyle(tables().baseTable, row, col, withGridColours(look, StringGrid1));
    });
    m_userModel->setStyle([this, look, withGridColours](int row, int col) {
        return userTableStyle(tables().userTable, row, col, withGridColours(look, StringGrid4));
    });

    // The additional column: shown with the name the options give it.
    m_ws.productTables().setExtraColumnName(s.extraColumnName);
    // Base columns from Category through Reserved are always hidden; Extra shows only when the
    // profile enables it.
    for (int c = 0; c < int(BaseCol::Count); ++c)
        StringGrid1->setColumnHidden(c, (c >= int(BaseCol::Category) && c <= int(BaseCol::Reserved)) ||
                                            (c == int(BaseCol::Extra) && !s.extraColumn));
    // User columns from SyncRow through Comment and the Deleted column are always hidden; Extra
    // follows the same setting as in the base grid.
    for (int c = 0; c < int(UserCol::Count); ++c) {
        const bool hidden = (c >= int(UserCol::SyncRow) && c <= int(UserCol::Comment)) ||
                            c == int(UserCol::Deleted) || (c == int(UserCol::Extra) && !s.extraColumn);
        StringGrid4->setColumnHidden(c, hidden);
    }
    m_baseColumns->setWidths(baseWidths());
    m_userColumns->setWidths(userWidths());
    // The last visible section of the user grid takes its spare width.
    StringGrid4->horizontalHeader()->setStretchLastSection(true);
    m_baseModel->refresh();
    m_userModel->refresh();
}

// The tables' widths at the program's font. Both tables' value columns stand one under the
// other; the columns that stay hidden keep the usual width.
QList<int> ProductsPage::baseWidths()
{
    // Every column starts at 100, then the first six take the values below and Extra takes 80; for
    // example, column 3 gets 70.
    QList<int> w(int(BaseCol::Count), 100);
    const int values[] = {420, 60, 60, 70, 60, 45};
    for (int c = 0; c < 6; ++c)
        w[c] = values[c];
    w[int(BaseCol::Extra)] = 80;
    return w;
}

QList<int> ProductsPage::userWidths()
{
    QList<int> w(int(UserCol::Count), 100);
    const QList<int> base = baseWidths();
    // Columns 0 to 5 copy the base widths, so column 3 is 70 in both grids and the value columns
    // line up.
    for (int c = 0; c < 6; ++c)
        w[c] = base.at(c);
    w[int(UserCol::Delete)] = 26;
    w[int(UserCol::Extra)] = 80;
    return w;
}

void ProductsPage::refill()
{
    m_baseModel->refresh();
    refillUser();
    // A refill resets the search count to 0 and disables J4 and N47 until a base row is pressed.
    m_findCounter = 0;
    J4->setEnabled(false);
    N47->setEnabled(false);
}

void ProductsPage::refillUser()
{
    m_userModel->refresh();
    // The display filter hides rows one by one, so it is applied again after every refresh of the
    // user grid.
    BaseDisplayChange();
    enableUserRowActions(false);
}

void ProductsPage::focusNewProduct()
{
    Edit5->setFocus(Qt::OtherFocusReason);
}

const ProductBase& ProductsPage::tables() const
{
    // All of the page's reads of the tables go through this.
    return m_ws.productTables().base();
}

// A single-row change refreshes just that row. UserRows goes through refillUser so the display
// filter is reapplied, and Saved refreshes the whole user grid. Prices and Measures are not shown
// on this page.
void ProductsPage::tablesChanged(ProductChange what, int row)
{
    switch (what) {
    case ProductChange::Tables:
        refill();
        break;
    case ProductChange::BaseRow:
        m_baseModel->refreshRow(row);
        break;
    case ProductChange::UserRow:
        m_userModel->refreshRow(row);
        break;
    case ProductChange::UserRows:
        refillUser();
        break;
    case ProductChange::Saved:
        m_userModel->refresh();
        break;
    case ProductChange::Prices:
    case ProductChange::Measures:
        break;
    }
}

void ProductsPage::showFailure(const OpResult& result)
{
    // Successes, and failures without a message, pass silently.
    if (!result.ok && !result.message.isEmpty())
        m_ws.services().prompts.error(result.message);
}

// --- The base table ---------------------------------------------------------------

void ProductsPage::selectGridRow(QTableView* grid, GridModel* model, int row)
{
    // The current column is kept when it is visible. With no current index (column -1), the column
    // is 0; with a hidden column, it is 0 as well.
    const int col = qMax(0, grid->currentIndex().column());
    // modelRow maps the table row to the view row; an invalid index leaves the selection as it is.
    const QModelIndex idx = model->index(model->modelRow(row), grid->isColumnHidden(col) ? 0 : col);
    if (!idx.isValid())
        return;
    grid->setCurrentIndex(idx);
    // PositionAtTop scrolls so that the found row is the grid's first visible line.
    grid->scrollTo(idx, QAbstractItemView::PositionAtTop);
}

int ProductsPage::currentBaseRow() const
{
    const QModelIndex cur = StringGrid1->currentIndex();
    // -1 when no cell is current.
    return cur.isValid() ? m_baseModel->gridRow(cur.row()) : -1;
}

void ProductsPage::sEdit5Change()
{
    // The prompt text counts as an empty search.
    const QString text = sedit5->text() == kFindPrompt ? QString() : sedit5->text();
    const int row =
        findInTable(tables().baseTable, int(BaseCol::Name), text, sCheckBox1->isChecked(), m_findCounter);
    // Rows below 1 are never selected.
    if (row >= 1)
        selectGridRow(StringGrid1, m_baseModel, row);
}

void ProductsPage::sBitBtn2Click()
{
    // The counter handed to findInTable goes up by one and the search reruns; only refill sets it
    // back to 0.
    ++m_findCounter;
    sEdit5Change();
}

bool ProductsPage::baseGridPressed(int row, int, Qt::MouseButton button)
{
    const TextGrid& t = tables().baseTable;
    // A press counts as on a product only over a row from 1 up that has a name; any other press
    // disables N47 and J4.
    const bool onRow = row >= 1 && row < t.rowCount() && !t.at(row, BaseCol::Name).isEmpty();
    N47->setEnabled(onRow);
    // J4 undoes a correction, so it is enabled only where the Edited column holds "1".
    J4->setEnabled(onRow && t.at(row, BaseCol::Edited) == QLatin1String("1"));
    // A right click first makes the pressed row current, so the menu's actions, which read
    // currentBaseRow, act on that row.
    if (button == Qt::RightButton && onRow)
        selectGridRow(StringGrid1, m_baseModel, row);
    return false;
}

void ProductsPage::baseHeaderClicked(int col)
{
    // The sort uses the workspace's direction flag and then flips it, so the next header click
    // sorts the other way.
    m_ws.productTables().sortBaseTable(col, m_ws.sortAscending());
    m_ws.setSortAscending(!m_ws.sortAscending());
}

void ProductsPage::StringGrid1DblClick()
{
    const int row = currentBaseRow();
    // Edit5Change then enables button1 and looks the name up among the user's products.
    if (row >= 1)
        Edit5->setText(tables().baseTable.at(row, BaseCol::Name));
}

void ProductsPage::J4Click()
{
    const int row = currentBaseRow();
    const TextGrid& t = tables().baseTable;
    // Only a corrected row can be undone.
    if (row < 1 || t.at(row, BaseCol::Edited) != QLatin1String("1"))
        return;
    // The name is read before the undo, which may change the row. The row is then looked up again
    // by that name so it can be selected.
    const QString name = t.at(row, BaseCol::Name);
    showFailure(m_ws.productTables().undoCorrection(name));
    // The restored product stays in view.
    const int again = tables().findBaseRow(name);
    if (again >= 1)
        selectGridRow(StringGrid1, m_baseModel, again);
}

void ProductsPage::N47Click()
{
    const int row = currentBaseRow();
    if (row >= 1)
        showFailure(m_ws.productTables().addFavourite(tables().baseTable.at(row, BaseCol::Name)));
}

// --- The new product ----------------------------------------------------------------

void ProductsPage::resetNewProduct(bool keepWeight)
{
    // The blocker keeps Edit5Change from searching the user table for the cleared name, so button1
    // is disabled directly instead.
    const QSignalBlocker block(Edit5);
    Edit5->clear();
    sedit9->clear();
    if (!keepWeight)
        edt1->setText(QStringLiteral("100"));
    // Setting protein, fat and carbs to "0" runs Edit6Change, which recomputes kcal; edit9 is set
    // to "0" last.
    for (QLineEdit* e : {edit6, Edit7, Edit8, edit9})
        e->setText(QStringLiteral("0"));
    button1->setEnabled(false);
}

void ProductsPage::Edit5Change()
{
    const QString text = Edit5->text();
    // A name made only of spaces does not enable adding.
    button1->setEnabled(!text.trimmed().isEmpty());
    const QList<int> rows =
        matchingRows(tables().userTable, int(UserCol::Name), text, sCheckBox1->isChecked());
    // Selects the last matching user row; with no match, the selection stays as it is.
    if (!rows.isEmpty())
        selectGridRow(StringGrid4, m_userModel, rows.last());
}

void ProductsPage::Edit6Change()
{
    // Kcal is recomputed from the three nutrient fields whenever one of them changes, replacing
    // anything typed into edit9.
    edit9->setText(kcalFromNutrients(edit6->text(), Edit7->text(), Edit8->text()));
}

void ProductsPage::button1Click()
{
    if (Edit5->text().trimmed().isEmpty())
        return;
    NewProduct p;
    p.name = Edit5->text();
    p.grams = edt1->text();
    p.protein = edit6->text();
    p.fat = Edit7->text();
    p.carbs = Edit8->text();
    p.kcal = edit9->text();
    p.gi = sedit9->text();
    // The environment carries the prompts, the HTTP service, the product server address read from
    // the store, and the profile's person name.
    const NewProductEnv env{m_ws.services().prompts, m_ws.services().http,
                            productServerAddress(m_ws.services().store), m_ws.settings().personName};
    // The report to the server may take a while: the button cannot be pressed twice.
    button1->setEnabled(false);
    // addProduct sets refusedField to the field it refused, so focus can move there.
    NewProductField refusedField = NewProductField::None;
    const OpResult r = m_ws.productTables().addProduct(p, env, &refusedField);
    button1->setEnabled(true);
    // Empty values read as "0" from now on, as they were taken.
    const QSignalBlocker blockKcal(edit9);
    // The nutrient and kcal fields are quietly given the values held in p after addProduct, with
    // edit9's signals blocked as well.
    for (const auto& [field, text] : {std::pair{edit6, p.protein}, std::pair{Edit7, p.fat},
                                      std::pair{Edit8, p.carbs}, std::pair{edit9, p.kcal}})
        setTextQuietly(field, text);
    if (!r.ok) {
        QLineEdit* focus = nullptr;
        switch (refusedField) {
        case NewProductField::Name:
            focus = Edit5;
            break;
        case NewProductField::Grams:
            focus = edt1;
            break;
        case NewProductField::Protein:
            focus = edit6;
            break;
        case NewProductField::Fat:
            focus = Edit7;
            break;
        case NewProductField::Carbs:
            focus = Edit8;
            break;
        // A refusal that names no field leaves focus where it is.
        case NewProductField::None:
            break;
        }
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The weight stays: products given for the same weight are often typed one after another.
    resetNewProduct(true);
    // Selects the last row of the user table.
    selectGridRow(StringGrid4, m_userModel, tables().userTable.rowCount() - 1);
    Edit5->setFocus(Qt::OtherFocusReason);
}

// --- The user table -------------------------------------------------------------------

void ProductsPage::BaseDisplayChange()
{
    // An index of -1 is read as filter 0.
    const auto filter = static_cast<DisplayFilter>(qMax(0, BaseDisplay->currentIndex()));
    const TextGrid& t = tables().userTable;
    // Row 0 is skipped; each product row is shown or hidden according to userRowHidden.
    for (int r = 1; r < t.rowCount(); ++r)
        StringGrid4->setRowHidden(m_userModel->modelRow(r), userRowHidden(t, r, filter));
}

void ProductsPage::sBitBtn6Click()
{
    // A failed save is shown as an error; a success stays silent here.
    showFailure(m_ws.productTables().saveUserTable());
}

void ProductsPage::sBitBtn32Click()
{
    // Отменить reloads the product tables through the workspace.
    m_ws.productTables().reload();
}

void ProductsPage::L1Click()
{
    importProductBase(m_ws);
}

void ProductsPage::N13Click()
{
    exportProductBase(m_ws);
}

bool ProductsPage::eventFilter(QObject* watched, QEvent* event)
{
    // The prompt "Найти..." goes when the field gets the cursor.
    if (watched == sedit5 && event->type() == QEvent::FocusIn && sedit5->text() == kFindPrompt)
        setTextQuietly(sedit5, QString());
    // The event is not consumed, so the field still takes focus in the usual way.
    return QWidget::eventFilter(watched, event);
}

} // namespace kk
