/*
 * Builds the product mixer's window and wires its controls. The constructor makes the rule label,
 * then the ingredient input group, the grid, the dish and portions groups and the button row,
 * stacks them in one column, and only then calls connectControls and clearMixer. Each build method
 * fills the public widget pointers declared in the class, so connectControls must run after all of
 * them. The grid shows m_mixer.grid through a GridModel whose style callback reads the mixer on
 * every paint. Several inputs and the grid's viewport send their events to the dialog's
 * eventFilter.
 */
#include "ui/mixer/TForm10.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/clipboard.h"
#include "core/platform/opener.h"
#include "core/platform/prompts.h"
#include "core/text.h"
#include "foods/foldednames.h"
#include "session/workspace.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/Screenshot.h"
#include "ui/common/TForm15.h"
#include "ui/common/widgets.h"
#include "ui/mixer/TForm30.h"

#include <QBuffer>
#include <QComboBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace kk {

namespace {

// The weight change typed in grams: seven digits, as the final weight of the dish.
constexpr double kMaxBoilGrams = 9999999;

// Minimum column widths in pixels, one per MixCol column in enum order; buildGrid widens any
// column whose header caption needs more. The array size is MixCol::Count, so a new column needs
// its width added here.
const int kWidths[int(MixCol::Count)] = {266, 53, 51, 50, 64, 49, 34, 31, 32, 35, 128};

// A read-only edit for a computed value: its text can be selected and copied but not typed over.
QLineEdit* valueField(QWidget* parent, const char* name, int width = 60)
{
    QLineEdit* e = makeEdit(parent, name, width);
    e->setReadOnly(true);
    return e;
}

// Auto-default is off so that pressing Enter in a field of this dialog does not click a focused
// push button.
QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// The button has no text, so the hint is both its tooltip and its accessible name. The icon comes
// from the parent's style.
QPushButton* iconButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& hint)
{
    auto* b = button(parent, name, QString());
    b->setIcon(parent->style()->standardIcon(icon));
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    return b;
}

// The captions of the computed values: proteins, fats, carbohydrates, kcal, bread units.
QStringList valueCaptions()
{
    // Used by both the ingredient row and the portions row; index 4 is the bread-unit caption,
    // which both builders keep a pointer to.
    return {QStringLiteral("Белки"), QStringLiteral("Жиры"), QStringLiteral("Углеводы"),
            QStringLiteral("ккал"), QStringLiteral("ХЕ")};
}

} // namespace

// The build order matters: every build method assigns member pointers that the layout below and
// connectControls use.
TForm10::TForm10(Workspace& ws, TForm17* portions, QWidget* parent)
    : QDialog(parent), m_ws(ws), m_portions(portions)
{
    setObjectName(QStringLiteral("TForm10"));
    setWindowTitle(QStringLiteral("Микшер продуктов"));
    m_number = new TForm15(this);

    ruleLabel =
        makeLabel(this, "ruleLabel",
                  QStringLiteral("Жаришь? Не забудь учесть масло!  Варишь? Не забудь записать воду!"));
    ruleLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));

    // buildGrid returns nothing; it sets sg, which is added to the layout directly.
    QWidget* input = buildInput();
    buildGrid();
    QWidget* dish = buildDish();
    QWidget* portionBox = buildPortions();
    QLayout* buttons = buildButtons();

    auto* lower = new QHBoxLayout;
    // The dish group gets three parts of the spare width and the portions group two.
    lower->addWidget(dish, 3);
    lower->addWidget(portionBox, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ruleLabel);
    layout->addWidget(input);
    // Stretch factor 1 gives the grid all extra height when the window grows.
    layout->addWidget(sg, 1);
    layout->addLayout(lower);
    layout->addLayout(buttons);
    resize(900, 720);

    connectControls();
    // Runs last, once every widget exists and its signals are connected.
    clearMixer();
}

// The ingredient's search, weight, measure and computed values.
QWidget* TForm10::buildInput()
{
    Edit2 = makeEdit(this, "Edit2", 460);
    Edit2->setToolTip(QStringLiteral("Ввести часть названия и выбрать из списка (обратить внимание на способ "
                                     "приготовления, некоторые продукты указаны в сыром виде)"));
    sBitBtn1 = iconButton(this, "sBitBtn1", QStyle::SP_LineEditClearButton, QStringLiteral("Очистить"));
    ListBox1 = new SuggestionList(this);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // gram1, the measure chooser, its count and add_item all start disabled; gram1 starts at 100.
    gram1 = makeEdit(this, "gram1", NumberKind::Whole, 70);
    setNumberInput(gram1, NumberKind::Whole, kWeightDigits);
    gram1->setText(QStringLiteral("100"));
    gram1->setToolTip(
        QStringLiteral("Вес еды в граммах. Используйте колесико мыши чтобы быстро менять значение"));
    gram1->setEnabled(false);
    sComboBox12 = new QComboBox(this);
    sComboBox12->setObjectName(QStringLiteral("sComboBox12"));
    sComboBox12->setToolTip(
        QStringLiteral("Порции, к примеру тарелка или стакан (заранее взвесить и добавить)"));
    sComboBox12->setMinimumWidth(150);
    sComboBox12->setEnabled(false);
    sComboBox11 = new QComboBox(this);
    sComboBox11->setObjectName(QStringLiteral("sComboBox11"));
    sComboBox11->setEditable(true);
    // The count list offers 0 to 10; the validator below lets up to three digits be typed.
    for (int i = 0; i <= 10; ++i)
        sComboBox11->addItem(QString::number(i));
    sComboBox11->setToolTip(QStringLiteral("Сколько порций (к примеру 2 стакана)"));
    sComboBox11->lineEdit()->setValidator(new NumberValidator(NumberKind::Whole, sComboBox11, 3));
    sComboBox11->setCompleter(nullptr); // inline completion would turn a typed "1" into "10"
    sComboBox11->setEnabled(false);
    nameField(sComboBox11, QStringLiteral("Сколько порций"));
    sBitBtn13 = iconButton(this, "sBitBtn13", QStyle::SP_FileDialogNewFolder,
                           QStringLiteral("Добавить новую порцию"));
    measuresLink =
        makeLabel(this, "measuresLink", QStringLiteral("<a href=\"measures\">Меры веса продуктов</a>"));
    // The link's target text is not read: connectControls opens kMeasuresHelpPage for any
    // activation.
    measuresLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    bel1 = valueField(this, "bel1");
    jir1 = valueField(this, "jir1");
    ugl1 = valueField(this, "ugl1");
    cal1 = valueField(this, "cal1");
    sEdit25 = valueField(this, "sEdit25");
    add_item = button(this, "add_item", QStringLiteral("Добавить"));
    add_item->setEnabled(false);

    auto* input = new QGroupBox(QStringLiteral("Ингредиент"), this);
    auto* inputLayout = new QVBoxLayout(input);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(makeCaption(QStringLiteral("Продукт"), Edit2, this));
    searchRow->addWidget(Edit2, 3);
    searchRow->addWidget(sBitBtn1);
    searchRow->addSpacing(12);
    searchRow->addWidget(measuresLink);
    searchRow->addStretch(1);
    inputLayout->addLayout(searchRow);
    auto* gramsRow = new QHBoxLayout;
    gramsRow->addWidget(makeCaption(QStringLiteral("грамм"), gram1, this));
    gramsRow->addWidget(gram1);
    gramsRow->addSpacing(12);
    gramsRow->addWidget(makeCaption(QStringLiteral("Мера"), sComboBox12, this));
    gramsRow->addWidget(sComboBox12);
    gramsRow->addWidget(sComboBox11);
    gramsRow->addWidget(sBitBtn13);
    gramsRow->addSpacing(12);
    const QList<QLineEdit*> computed = {bel1, jir1, ugl1, cal1, sEdit25};
    const QStringList computedCaptions = valueCaptions();
    auto* computedGrid = new QGridLayout;
    computedGrid->setVerticalSpacing(1);
    // Each computed field goes under its caption of the same index: captions in grid row 0, fields
    // in row 1, so the two lists must stay in the same order.
    for (int i = 0; i < computed.size(); ++i) {
        computed.at(i)->setMaximumWidth(64);
        QLabel* caption = makeCaption(computedCaptions.at(i), computed.at(i), this);
        if (i == 4)
            breadUnitCaption = caption;
        computedGrid->addWidget(caption, 0, i);
        computedGrid->addWidget(computed.at(i), 1, i);
    }
    gramsRow->addLayout(computedGrid);
    gramsRow->addStretch(1);
    gramsRow->addWidget(add_item, 0, Qt::AlignBottom);
    inputLayout->addLayout(gramsRow);

    return input;
}

// The dish's ingredients with the totals row.
void TForm10::buildGrid()
{
    sg = new QTableView(this);
    sg->setObjectName(QStringLiteral("sg"));
    sg->setAccessibleName(QStringLiteral("Ингредиенты блюда"));
    // The model views m_mixer.grid in place, so changes made to the mixer show after the model is
    // refreshed.
    m_model = new GridModel(&m_mixer.grid, true, this);
    // Called per cell. The totals row is yellow and bold; a GI cell is green, yellow or red by
    // giLevel of its text; any other cell keeps the default style.
    m_model->setStyle([this](int row, int col) {
        CellStyle s;
        if (row == m_mixer.totalsRow()) {
            s.background = QColor(255, 255, 160);
            s.foreground = Qt::black; // the dark skin's light text would vanish on the yellow
            s.bold = true;
        } else if (col == int(MixCol::GI)) {
            switch (giLevel(m_mixer.grid.cell(row, col))) {
            case GiLevel::Low:
                s.background = QColor(140, 220, 140);
                break;
            case GiLevel::Middle:
                s.background = QColor(250, 235, 120);
                break;
            case GiLevel::High:
                s.background = QColor(240, 130, 120);
                break;
            case GiLevel::None:
                break;
            }
            // Black text is set only when a GI colour was chosen, so an empty or unrated GI cell
            // keeps the skin's own text colour.
            if (s.background.isValid())
                s.foreground = Qt::black;
        }
        return s;
    });
    sg->setModel(m_model);
    // The delegate draws in the Delete column; setShownFor maps the view row to the grid row
    // first, so the header and totals rows get no delete icon.
    auto* deleteIcon = new DeleteIconDelegate(int(MixCol::Name), sg);
    deleteIcon->setShownFor(
        [this](int modelRow) { return m_mixer.isIngredientRow(m_model->gridRow(modelRow)); });
    sg->setItemDelegateForColumn(int(MixCol::Delete), deleteIcon);
    sg->verticalHeader()->hide();
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    // At least as wide as the header text at the program's font; a larger font widens them.
    QList<int> widths;
    // Each width is the larger of kWidths and the header caption plus 18 pixels; a 60-pixel
    // caption over a 49-pixel column gives 78, while the 266-pixel name column stays 266 under a
    // short caption.
    const QFontMetrics header = sg->horizontalHeader()->fontMetrics();
    for (int c = 0; c < int(MixCol::Count); ++c)
        widths.append(qMax(kWidths[c], header.horizontalAdvance(m_mixer.grid.cell(0, c)) + 18));
    new ScaledColumns(sg, widths);
    followProgramFont(this, {sg});
    // These three columns stay in the model and are only hidden from view.
    for (MixCol c : {MixCol::BreadUnits, MixCol::GlycLoad, MixCol::Comment})
        sg->setColumnHidden(int(c), true);
    // Mouse events land on the viewport, not the view, so the filter goes there to reach
    // eventFilter.
    sg->viewport()->installEventFilter(this);
}

// The dish's name, values per 100 g, weight change, final weight and note.
QWidget* TForm10::buildDish()
{
    sComboBox1 = new QComboBox(this);
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    sComboBox1->setEditable(true);
    sComboBox1->setInsertPolicy(QComboBox::NoInsert);
    sComboBox1->setMinimumWidth(300);
    // Names are offered in a list below; completing inline would save a dish under another name.
    sComboBox1->completer()->setCompletionMode(QCompleter::PopupCompletion);
    // The name may contain any text except quotes, asterisks, slashes, colons, angle brackets,
    // question marks, backslashes, bars, backticks and control characters; input containing one is
    // refused.
    sComboBox1->lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\"*/:<>?\\\\|`\\x00-\\x1f]*")), sComboBox1));
    Edit6 = valueField(this, "Edit6");
    Edit7 = valueField(this, "Edit7");
    Edit8 = valueField(this, "Edit8");
    Edit9 = valueField(this, "Edit9");
    sEdit1 = makeEdit(this, "sEdit1", NumberKind::Whole, 50);
    setNumberInput(sEdit1, NumberKind::Whole, 3);
    sEdit1->setToolTip(QStringLiteral("На самом деле ГИ составного продукта очень сильно зависит от способа "
                                      "приготовления, и рассчитать его не представляется возможным"));
    sComboBox2 = new QComboBox(this);
    sComboBox2->setObjectName(QStringLiteral("sComboBox2"));
    sComboBox2->setEditable(true);
    sComboBox2->setInsertPolicy(QComboBox::NoInsert);
    // These are only offered values; any whole number in range can be typed.
    for (int v : {0, 25, 50, 75, 100, 200, 300, 400, 500})
        sComboBox2->addItem(QString::number(v));
    sComboBox2->setCompleter(nullptr); // inline completion would turn a typed "30" into "300"
    // Grams lost (or, below zero, gained) in cooking: no more than the mixer can weigh.
    auto* boilValidator = new NumberValidator(NumberKind::Whole, sComboBox2, kWeightDigits + 2);
    // With kMaxBoilGrams at 9999999, the change can be from -9999999 to 9999999 grams.
    boilValidator->setRange(-kMaxBoilGrams, kMaxBoilGrams);
    sComboBox2->lineEdit()->setValidator(boilValidator);
    sComboBox2->setToolTip(
        QStringLiteral("На сколько изменился вес в процессе готовки (уварка/ужарка)\nЦелое "
                       "число (положительное если вес уменьшился, отрицательное если "
                       "увеличился) "));
    sTrackBar1 = new QSlider(Qt::Horizontal, this);
    sTrackBar1->setObjectName(QStringLiteral("sTrackBar1"));
    // The slider is a percentage from 0 to 100; trackLabel starts at 0% to match its initial
    // position.
    sTrackBar1->setRange(0, 100);
    sTrackBar1->setAccessibleName(QStringLiteral("Изменение веса в процентах"));
    trackLabel = makeLabel(this, "trackLabel", QStringLiteral("0%"));
    MixWeightEdit = makeEdit(this, "MixWeightEdit", NumberKind::Whole, 70);
    // Up to 50 ingredients of at most 99999 g each.
    setNumberInput(MixWeightEdit, NumberKind::Whole, kWeightDigits + 2);
    zametka = makeEdit(this, "zametka", 2000);
    zametka->setToolTip(QStringLiteral("Поле для заметок"));
    costLabel = makeLabel(this, "costLabel");

    auto* dish = new QGroupBox(QStringLiteral("Блюдо"), this);
    auto* dishGrid = new QGridLayout(dish);
    dishGrid->addWidget(makeCaption(QStringLiteral("Название блюда"), sComboBox1, this), 0, 0);
    dishGrid->addWidget(sComboBox1, 0, 1, 1, 5);
    dishGrid->addWidget(new QLabel(QStringLiteral("На 100 грамм:"), this), 2, 0);
    const QList<QLineEdit*> per100 = {Edit6, Edit7, Edit8, Edit9, sEdit1};
    const QStringList per100Captions = {QStringLiteral("Белки"), QStringLiteral("Жиры"),
                                        QStringLiteral("Углеводы"), QStringLiteral("ккал"),
                                        QStringLiteral("ГИ")};
    for (int i = 0; i < per100.size(); ++i) {
        dishGrid->addWidget(makeCaption(per100Captions.at(i), per100.at(i), this), 1, i + 1);
        dishGrid->addWidget(per100.at(i), 2, i + 1);
    }
    dishGrid->addWidget(makeCaption(QStringLiteral("Измение веса (при готовке)"), sComboBox2, this), 3, 0);
    auto* boilRow = new QHBoxLayout;
    boilRow->addWidget(sComboBox2);
    boilRow->addWidget(new QLabel(QStringLiteral("грамм"), this));
    boilRow->addWidget(sTrackBar1, 1);
    boilRow->addWidget(trackLabel);
    dishGrid->addLayout(boilRow, 3, 1, 1, 5);
    dishGrid->addWidget(makeCaption(QStringLiteral("Итоговый вес блюда"), MixWeightEdit, this), 4, 0);
    auto* weightRow = new QHBoxLayout;
    weightRow->addWidget(MixWeightEdit);
    weightRow->addWidget(costLabel, 1);
    dishGrid->addLayout(weightRow, 4, 1, 1, 5);
    dishGrid->addWidget(makeCaption(QStringLiteral("Заметка"), zametka, this), 5, 0);
    dishGrid->addWidget(zametka, 5, 1, 1, 5);

    return dish;
}

// The dish split into portions.
QWidget* TForm10::buildPortions()
{
    sComboBox3 = new QComboBox(this);
    sComboBox3->setObjectName(QStringLiteral("sComboBox3"));
    // sComboBox3 is not editable, so the portion count is always one of 1 to 10 and never zero.
    for (int i = 1; i <= 10; ++i)
        sComboBox3->addItem(QString::number(i));
    gramm1 = makeEdit(this, "gramm1", NumberKind::Whole, 70);
    setNumberInput(gramm1, NumberKind::Whole, kWeightDigits + 2);
    sEdit3 = valueField(this, "sEdit3");
    sEdit4 = valueField(this, "sEdit4");
    sEdit5 = valueField(this, "sEdit5");
    sEdit6 = valueField(this, "sEdit6");
    sEdit7 = valueField(this, "sEdit7");
    portionCostLabel = makeLabel(this, "portionCostLabel");
    auto* portions = new QGroupBox(QStringLiteral("Порции"), this);
    auto* portionGrid = new QGridLayout(portions);
    portionGrid->addWidget(makeCaption(QStringLiteral("Разбить на порции"), sComboBox3, this), 0, 0);
    portionGrid->addWidget(sComboBox3, 1, 0);
    portionGrid->addWidget(makeCaption(QStringLiteral("В 1й порции (грамм)"), gramm1, this), 0, 1);
    portionGrid->addWidget(gramm1, 1, 1);
    const QList<QLineEdit*> portionFields = {sEdit3, sEdit4, sEdit5, sEdit6, sEdit7};
    for (int i = 0; i < portionFields.size(); ++i) {
        portionFields.at(i)->setMinimumWidth(56);
        // The same captions as the ingredient row, index 4 being bread units kept in
        // portionBreadUnitCaption.
        QLabel* caption = makeCaption(valueCaptions().at(i), portionFields.at(i), this);
        if (i == 4)
            portionBreadUnitCaption = caption;
        portionGrid->addWidget(caption, 0, i + 2);
        portionGrid->addWidget(portionFields.at(i), 1, i + 2);
    }
    // The portion cost spans all seven columns under the values.
    portionGrid->addWidget(portionCostLabel, 2, 0, 1, 7);

    return portions;
}

// Save, clear and cost sit on the left; after the stretch come menu, export, print, PDF and
// screenshot.
QLayout* TForm10::buildButtons()
{
    sBitBtn6 = button(this, "sBitBtn6", QStringLiteral("Сохранить блюдо "));
    sBitBtn6->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    sBitBtn2 = button(this, "sBitBtn2", QStringLiteral("Очистить все"));
    sButton1 = button(this, "sButton1", QStringLiteral("Стоимость продуктов"));
    sBitBtn9 = button(this, "sBitBtn9", QStringLiteral("Меню"));
    sBitBtn23 = button(this, "sBitBtn23", QStringLiteral("Экспортировать"));
    sBitBtn12 = button(this, "sBitBtn12", QStringLiteral("Печать"));
    sBitBtnPdf = button(this, "sBitBtnPdf", QStringLiteral("Сохранить в PDF"));
    sBitBtn5 = iconButton(this, "sBitBtn5", QStyle::SP_DesktopIcon, QStringLiteral("Сделать скриншот окна"));
    // The standard desktop icon set by iconButton is replaced here by screenshotIcon.
    sBitBtn5->setIcon(screenshotIcon());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sBitBtn6);
    buttons->addWidget(sBitBtn2);
    buttons->addWidget(sButton1);
    buttons->addStretch(1);
    buttons->addWidget(sBitBtn9);
    buttons->addWidget(sBitBtn23);
    buttons->addWidget(sBitBtn12);
    buttons->addWidget(sBitBtnPdf);
    buttons->addWidget(sBitBtn5);

    return buttons;
}

// Connects every control to its handler and installs the dialog as event filter on the search,
// list, weight and measure widgets.
void TForm10::connectControls()
{
    connect(Edit2, &QLineEdit::textChanged, this, &TForm10::Edit2Change);
    // Edit2, ListBox1 and its viewport, gram1 and both measure combos all send their events to
    // eventFilter.
    Edit2->installEventFilter(this);
    ListBox1->installEventFilter(this);
    ListBox1->viewport()->installEventFilter(this);
    gram1->installEventFilter(this);
    sComboBox11->installEventFilter(this);
    sComboBox12->installEventFilter(this);
    // A click on a suggestion takes its name into the ingredient, as takeListName does.
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { takeListName(); });
    connect(sBitBtn1, &QPushButton::clicked, this, [this] {
        Edit2->clear();
        Edit2->setFocus();
    });
    // textChanged, unlike textEdited, also fires when code sets gram1's text, so gram1Change runs
    // for those changes too.
    connect(gram1, &QLineEdit::textChanged, this, &TForm10::gram1Change);
    connect(sComboBox12, &QComboBox::currentIndexChanged, this, &TForm10::sComboBox12Change);
    // The measure and its count share one handler; the count is editable, so each typed character
    // triggers it.
    connect(sComboBox11, &QComboBox::currentTextChanged, this, &TForm10::sComboBox12Change);
    connect(sBitBtn13, &QPushButton::clicked, this, &TForm10::sBitBtn13Click);
    connect(measuresLink, &QLabel::linkActivated, this,
            [this] { m_ws.services().opener.openUrl(QLatin1String(kMeasuresHelpPage)); });
    connect(add_item, &QPushButton::clicked, this, &TForm10::add_itemClick);
    // A typed name loads its recipe while the mixer is empty or still shows the recipe loaded
    // last; typing over a composed or changed dish never replaces its ingredients. A name
    // picked from the list always loads.
    connect(sComboBox1, &QComboBox::currentTextChanged, this, [this] {
        if (m_mixer.ingredientCount() <= 0 || ingredientRows() == m_loadedRows)
            sComboBox1Change();
    });
    // Picking a different item emits currentTextChanged as well as textActivated, so
    // sComboBox1Change may run twice for one pick.
    connect(sComboBox1, &QComboBox::textActivated, this, &TForm10::sComboBox1Change);
    // textEdited fires only for the user's typing, so the setEditText below does not re-enter this
    // handler. When foldYo changes the text, it replaces what was typed and the cursor is put
    // back, because setEditText moves it to the end.
    connect(sComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString folded = foldYo(text);
        if (folded != text) {
            const int pos = sComboBox1->lineEdit()->cursorPosition();
            sComboBox1->setEditText(folded);
            sComboBox1->lineEdit()->setCursorPosition(pos);
        }
    });
    connect(sComboBox2, &QComboBox::currentTextChanged, this, &TForm10::sComboBox2Change);
    connect(sTrackBar1, &QSlider::valueChanged, this, &TForm10::sTrackBar1Change);
    // textEdited, not textChanged: values written into these fields by recalculation do not call
    // their handlers again.
    connect(MixWeightEdit, &QLineEdit::textEdited, this, &TForm10::MixWeightEditChange);
    connect(sComboBox3, &QComboBox::currentIndexChanged, this, &TForm10::sComboBox3Change);
    connect(gramm1, &QLineEdit::textEdited, this, &TForm10::portionChange);
    connect(sBitBtn6, &QPushButton::clicked, this, &TForm10::sBitBtn6Click);
    connect(sBitBtn2, &QPushButton::clicked, this, &TForm10::sBitBtn2Click);
    connect(sButton1, &QPushButton::clicked, this, &TForm10::sButton1Click);
    connect(sBitBtn9, &QPushButton::clicked, this, [this] {
        // The menu lives on the stack; exec blocks until an item is chosen or the menu closes, and
        // the chosen action calls R2Click or r1Click.
        QMenu menu(this);
        connect(menu.addAction(QStringLiteral("Копировать рецепт для форума")), &QAction::triggered, this,
                &TForm10::R2Click);
        connect(menu.addAction(QStringLiteral("Копировать в буфер обмена")), &QAction::triggered, this,
                &TForm10::r1Click);
        menu.exec(QCursor::pos());
    });
    connect(sBitBtn23, &QPushButton::clicked, this, &TForm10::sBitBtn23Click);
    connect(sBitBtn12, &QPushButton::clicked, this, &TForm10::sBitBtn12Click);
    connect(sBitBtnPdf, &QPushButton::clicked, this, &TForm10::savePdf);
    connect(sBitBtn5, &QPushButton::clicked, this, &TForm10::screenshotClick);
    connect(sg, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { gridDoubleClicked(sg->visualRect(index).center()); });
    connect(&m_ws, &Workspace::settingsChanged, this, &TForm10::applySettings);

    connect(&m_ws.productTables(), &ProductTables::changed, this,
            [this](ProductChange what, int) { tablesChanged(what); });
}

} // namespace kk
