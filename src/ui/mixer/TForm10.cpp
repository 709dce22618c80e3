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
#include "ui/common/TForm15.h"
#include "ui/common/widgets.h"
#include "ui/mixer/TForm30.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QCompleter>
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

const int kWidths[int(MixCol::Count)] = {266, 53, 51, 50, 64, 49, 34, 31, 32, 35, 128};

QLineEdit* valueField(QWidget* parent, const char* name, int width = 60)
{
    QLineEdit* e = makeEdit(parent, name, width);
    e->setReadOnly(true);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QPushButton* iconButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& hint)
{
    auto* b = button(parent, name, QString());
    b->setIcon(parent->style()->standardIcon(icon));
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    return b;
}

// A small camera for the picture button.
QIcon cameraIcon()
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 70), 1.5));
    p.setBrush(QColor(120, 130, 150));
    p.drawRoundedRect(QRectF(2, 6, 16, 11), 2, 2);
    p.drawRect(QRectF(7, 3.5, 6, 3));
    p.setBrush(QColor(220, 230, 245));
    p.drawEllipse(QPointF(10, 11.5), 3.5, 3.5);
    return QIcon(pm);
}

// A combo's text set without running its handlers.
void setComboText(QComboBox* box, const QString& text)
{
    const QSignalBlocker block(box);
    if (box->isEditable())
        box->setEditText(text);
    else
        box->setCurrentIndex(box->findText(text));
}

} // namespace

TForm10::TForm10(Workspace& ws, QWidget* parent) : QDialog(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("TForm10"));
    setWindowTitle(QStringLiteral("Микшер продуктов"));
    m_number = new TForm15(this);

    ruleLabel =
        makeLabel(this, "ruleLabel",
                  QStringLiteral("Жаришь? Не забудь учесть масло!  Варишь? Не забудь записать воду!"));
    ruleLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));

    // Ingredient input.
    Edit2 = makeEdit(this, "Edit2", 460);
    Edit2->setToolTip(QStringLiteral("Ввести часть названия и выбрать из списка (обратить внимание на способ "
                                     "приготовления, некоторые продукты указаны в сыром виде)"));
    sBitBtn1 = iconButton(this, "sBitBtn1", QStyle::SP_LineEditClearButton, QStringLiteral("Очистить"));
    ListBox1 = new SuggestionList(this);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    const QStringList computedCaptions = {QStringLiteral("Белки"), QStringLiteral("Жиры"),
                                          QStringLiteral("Углеводы"), QStringLiteral("ккал"),
                                          QStringLiteral("ХЕ")};
    auto* computedGrid = new QGridLayout;
    computedGrid->setVerticalSpacing(1);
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

    // The grid.
    sg = new QTableView(this);
    sg->setObjectName(QStringLiteral("sg"));
    sg->setAccessibleName(QStringLiteral("Ингредиенты блюда"));
    m_model = new GridModel(&m_mixer.grid, true, this);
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
            if (s.background.isValid())
                s.foreground = Qt::black;
        }
        return s;
    });
    sg->setModel(m_model);
    auto* deleteIcon = new DeleteIconDelegate(int(MixCol::Name), sg);
    deleteIcon->setShownFor(
        [this](int modelRow) { return m_mixer.isIngredientRow(m_model->gridRow(modelRow)); });
    sg->setItemDelegateForColumn(int(MixCol::Delete), deleteIcon);
    sg->verticalHeader()->hide();
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    // At least as wide as the header text.
    for (int c = 0; c < int(MixCol::Count); ++c)
        sg->setColumnWidth(
            c, qMax(kWidths[c],
                    sg->horizontalHeader()->fontMetrics().horizontalAdvance(m_mixer.grid.cell(0, c)) + 18));
    for (MixCol c : {MixCol::BreadUnits, MixCol::GlycLoad, MixCol::Comment})
        sg->setColumnHidden(int(c), true);
    sg->viewport()->installEventFilter(this);

    // The dish.
    sComboBox1 = new QComboBox(this);
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    sComboBox1->setEditable(true);
    sComboBox1->setInsertPolicy(QComboBox::NoInsert);
    sComboBox1->setMinimumWidth(300);
    // Names are offered in a list below; completing inline would save a dish under another name.
    sComboBox1->completer()->setCompletionMode(QCompleter::PopupCompletion);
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
    for (int v : {0, 25, 50, 75, 100, 200, 300, 400, 500})
        sComboBox2->addItem(QString::number(v));
    sComboBox2->setCompleter(nullptr); // inline completion would turn a typed "30" into "300"
    sComboBox2->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,6}")), sComboBox2));
    sComboBox2->setToolTip(
        QStringLiteral("На сколько изменился вес в процессе готовки (уварка/ужарка)\nЦелое "
                       "число (положительное если вес уменьшился, отрицательное если "
                       "увеличился) "));
    sTrackBar1 = new QSlider(Qt::Horizontal, this);
    sTrackBar1->setObjectName(QStringLiteral("sTrackBar1"));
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

    // Portions.
    sComboBox3 = new QComboBox(this);
    sComboBox3->setObjectName(QStringLiteral("sComboBox3"));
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
        QLabel* caption = makeCaption(computedCaptions.at(i), portionFields.at(i), this);
        if (i == 4)
            portionBreadUnitCaption = caption;
        portionGrid->addWidget(caption, 0, i + 2);
        portionGrid->addWidget(portionFields.at(i), 1, i + 2);
    }
    portionGrid->addWidget(portionCostLabel, 2, 0, 1, 7);

    // Buttons.
    sBitBtn6 = button(this, "sBitBtn6", QStringLiteral("Сохранить блюдо "));
    sBitBtn6->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    sBitBtn2 = button(this, "sBitBtn2", QStringLiteral("Очистить все"));
    sButton1 = button(this, "sButton1", QStringLiteral("Стоимость продуктов"));
    sBitBtn9 = button(this, "sBitBtn9", QStringLiteral("Меню"));
    sBitBtn23 = button(this, "sBitBtn23", QStringLiteral("Экспортировать"));
    sBitBtn12 = button(this, "sBitBtn12", QStringLiteral("Печать"));
    sBitBtn5 = iconButton(this, "sBitBtn5", QStyle::SP_DesktopIcon, QStringLiteral("Сделать скриншот окна"));
    sBitBtn5->setIcon(cameraIcon());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sBitBtn6);
    buttons->addWidget(sBitBtn2);
    buttons->addWidget(sButton1);
    buttons->addStretch(1);
    buttons->addWidget(sBitBtn9);
    buttons->addWidget(sBitBtn23);
    buttons->addWidget(sBitBtn12);
    buttons->addWidget(sBitBtn5);

    auto* lower = new QHBoxLayout;
    lower->addWidget(dish, 3);
    lower->addWidget(portions, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ruleLabel);
    layout->addWidget(input);
    layout->addWidget(sg, 1);
    layout->addLayout(lower);
    layout->addLayout(buttons);
    resize(900, 720);

    connect(Edit2, &QLineEdit::textChanged, this, &TForm10::Edit2Change);
    Edit2->installEventFilter(this);
    ListBox1->installEventFilter(this);
    ListBox1->viewport()->installEventFilter(this);
    gram1->installEventFilter(this);
    sComboBox11->installEventFilter(this);
    sComboBox12->installEventFilter(this);
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { takeListName(); });
    connect(sBitBtn1, &QPushButton::clicked, this, [this] {
        Edit2->clear();
        Edit2->setFocus();
    });
    connect(gram1, &QLineEdit::textChanged, this, &TForm10::gram1Change);
    connect(sComboBox12, &QComboBox::currentIndexChanged, this, &TForm10::sComboBox12Change);
    connect(sComboBox11, &QComboBox::currentTextChanged, this, &TForm10::sComboBox12Change);
    connect(sBitBtn13, &QPushButton::clicked, this, &TForm10::sBitBtn13Click);
    connect(measuresLink, &QLabel::linkActivated, this,
            [this] { m_ws.services.opener.openUrl(QLatin1String(kMeasuresHelpPage)); });
    connect(add_item, &QPushButton::clicked, this, &TForm10::add_itemClick);
    // A typed name loads its recipe while the mixer is empty or still shows the recipe loaded
    // last; typing over a composed or changed dish never replaces its ingredients. A name
    // picked from the list always loads.
    connect(sComboBox1, &QComboBox::currentTextChanged, this, [this] {
        if (m_mixer.ingredientCount() <= 0 || ingredientRows() == m_loadedRows)
            sComboBox1Change();
    });
    connect(sComboBox1, &QComboBox::textActivated, this, &TForm10::sComboBox1Change);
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
    connect(MixWeightEdit, &QLineEdit::textEdited, this, &TForm10::MixWeightEditChange);
    connect(sComboBox3, &QComboBox::currentIndexChanged, this, &TForm10::sComboBox3Change);
    connect(gramm1, &QLineEdit::textEdited, this, &TForm10::portionChange);
    connect(sBitBtn6, &QPushButton::clicked, this, &TForm10::sBitBtn6Click);
    connect(sBitBtn2, &QPushButton::clicked, this, &TForm10::sBitBtn2Click);
    connect(sButton1, &QPushButton::clicked, this, &TForm10::sButton1Click);
    connect(sBitBtn9, &QPushButton::clicked, this, [this] {
        QMenu menu(this);
        connect(menu.addAction(QStringLiteral("Копировать рецепт для форума")), &QAction::triggered, this,
                &TForm10::R2Click);
        connect(menu.addAction(QStringLiteral("Копировать в буфер обмена")), &QAction::triggered, this,
                &TForm10::r1Click);
        menu.exec(QCursor::pos());
    });
    connect(sBitBtn23, &QPushButton::clicked, this, &TForm10::sBitBtn23Click);
    connect(sBitBtn12, &QPushButton::clicked, this, &TForm10::sBitBtn12Click);
    connect(sBitBtn5, &QPushButton::clicked, this, &TForm10::screenshotClick);
    connect(sg, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { gridDoubleClicked(sg->visualRect(index).center()); });
    connect(&m_ws, &Workspace::settingsChanged, this, &TForm10::applySettings);

    clearMixer();
}

// The grid's model reads a member: hide while it is still there, not in ~QDialog.
TForm10::~TForm10()
{
    hide();
}

void TForm10::applySettings()
{
    // The rule stands out in red that stays readable on the skin's background.
    ensurePolished();
    ruleLabel->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold;").arg(userNameColour(this).name()));
    // The link's blue is lightened on a dark background.
    const bool dark = palette().color(backgroundRole()).lightness() < 128;
    const QColor link = dark ? QColor(140, 180, 255) : palette().color(QPalette::Link);
    measuresLink->setText(
        QStringLiteral("<a href=\"measures\" style=\"color: %1\">Меры веса продуктов</a>").arg(link.name()));
    const bool hide = m_ws.session.settings.noBreadUnits;
    for (QWidget* w :
         std::initializer_list<QWidget*>{sEdit25, sEdit7, breadUnitCaption, portionBreadUnitCaption})
        w->setVisible(!hide);
}

double TForm10::unitGrams() const
{
    return breadUnitGrams(m_ws.session.settings.breadUnitGrams);
}

void TForm10::openNew()
{
    sBitBtn2Click();
    // A new dish: the name of the last one would load its recipe again.
    setComboText(sComboBox1, QString());
    clearMixer();
    sComboBox1Change();
    show();
    raise();
    activateWindow();
    sComboBox1->setFocus();
}

void TForm10::openRecipe(const QString& name)
{
    {
        const QSignalBlocker block(sComboBox1);
        sComboBox1->setEditText(name);
    }
    clearMixer();
    sComboBox1Change();
    exec();
}

void TForm10::clearMixer()
{
    applySettings();
    const QString name = sComboBox1->currentText();
    {
        const QSignalBlocker block(sComboBox1);
        sComboBox1->clear();
        sComboBox1->addItems(m_ws.products.recipeNames);
        sComboBox1->setEditText(name);
    }
    fillMeasures(QString());
    m_mixer.clear();
    refreshGrid();
    for (QLineEdit* e : {Edit6, Edit7, Edit8, Edit9})
        e->setText(QStringLiteral("0"));
    sEdit1->clear();
    setComboText(sComboBox2, QStringLiteral("0"));
    {
        const QSignalBlocker block(sTrackBar1);
        sTrackBar1->setValue(0);
        trackLabel->setText(QStringLiteral("0%"));
    }
    setComboText(sComboBox3, QStringLiteral("1"));
    gramm1->clear();
    setPortionFields({}, {}, {}, {}, {});
    portionCostLabel->clear();
    costLabel->clear();
    MixWeightEdit->clear();
    zametka->clear();
}

void TForm10::sBitBtn2Click()
{
    m_mixer.clear();
    refreshGrid();
    setComboText(sComboBox2, QStringLiteral("0"));
    for (QLineEdit* e : {Edit6, Edit7, Edit8, Edit9})
        e->setText(QStringLiteral("0"));
    zametka->clear();
    costLabel->clear();
    MixWeightEdit->clear();
    {
        const QSignalBlocker block(sTrackBar1);
        sTrackBar1->setValue(0);
        trackLabel->setText(QStringLiteral("0%"));
    }
    // The portion shown belonged to the dish just cleared.
    peresch3();
}

void TForm10::sComboBox1Change()
{
    const QString name = sComboBox1->currentText();
    // Typed names are folded, file names may not be: both are matched folded.
    const QString path = findRecipeFile(m_ws.session.dataFolder, name);
    if (path.isEmpty())
        return;
    bool ok = false;
    const Recipe recipe = readRecipe(path, &ok);
    if (!ok)
        return;
    zametka->setText(recipe.note);
    zametka->setCursorPosition(0);
    m_mixer.loadRecipe(recipe);
    const int row = m_ws.products.findUserRow(name);
    if (row > 0)
        setComboText(sComboBox2, m_ws.products.userTable.at(row, UserCol::Boil));
    peresch3();
    m_loadedRows = ingredientRows();
}

QList<QStringList> TForm10::ingredientRows() const
{
    QList<QStringList> rows;
    for (int r = 1; r < m_mixer.totalsRow(); ++r)
        rows.append(m_mixer.grid.row(r));
    return rows;
}

void TForm10::Edit2Change()
{
    const QString text = Edit2->text();
    const Suggestions s = ingredientSuggestions(m_ws.products, text, m_ws.session.settings.noSharedBase);
    if (!s.ran)
        return;
    gram1->setEnabled(false);
    add_item->setEnabled(false);
    for (QLineEdit* e : {bel1, jir1, ugl1, cal1, sEdit25})
        e->clear();
    m_chosen.reset();
    m_chosenGi.clear();
    ListBox1->fill(s);
    if (!text.isEmpty())
        m_listWaitsForTyping = false;
    if (s.chosen) {
        m_chosen = s.chosen;
        m_chosenGi = s.chosen->gi;
        gram1->setEnabled(true);
        sComboBox12->setEnabled(true);
        sComboBox11->setEnabled(true);
        gram1Change();
        fillMeasures(s.chosenName);
    }
    if ((Edit2->hasFocus() && !m_listWaitsForTyping) || !text.isEmpty())
        ListBox1->showBelow(Edit2, 220);
}

void TForm10::fillMeasures(const QString& productName)
{
    m_measures.load(m_ws.session.dataFolder, productName);
    const QSignalBlocker block(sComboBox12);
    sComboBox12->clear();
    sComboBox12->addItem(QString());
    sComboBox12->addItems(m_measures.names());
}

void TForm10::hideList()
{
    ListBox1->hide();
}

void TForm10::takeListName()
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item)
        return;
    Edit2->setText(item->text());
    hideList();
    gram1->setFocus();
    gram1->selectAll();
}

void TForm10::gram1Change()
{
    const std::optional<double> g = parseNumber(gram1->text().trimmed());
    if (!g || !m_chosen) {
        add_item->setEnabled(false);
        for (QLineEdit* e : {bel1, jir1, ugl1, cal1, sEdit25})
            e->clear();
        return;
    }
    add_item->setEnabled(true);
    const IngredientValues v = ingredientForWeight(*m_chosen, *g, unitGrams());
    bel1->setText(v.protein);
    jir1->setText(v.fat);
    ugl1->setText(v.carbs);
    cal1->setText(v.kcal);
    sEdit25->setText(v.breadUnits);
}

void TForm10::sComboBox12Change()
{
    // Without a measure name the product's first portion is meant, as on the Meals page.
    const QString name = sComboBox12->currentText().trimmed();
    const QString count = measureCount(sComboBox11->currentText());
    // The count used is the count shown: "0" or nothing means one.
    if (count != sComboBox11->currentText())
        setComboText(sComboBox11, count);
    const std::optional<double> grams = m_measures.grams(name, toNumber(count, 1));
    if (!grams)
        return;
    gram1->setText(truncDigits(2, *grams));
    gram1Change();
}

void TForm10::add_itemClick()
{
    if (!add_item->isEnabled() || Edit2->text().trimmed().isEmpty())
        return;
    IngredientValues v{bel1->text(), jir1->text(), ugl1->text(), cal1->text(), sEdit25->text()};
    m_mixer.addIngredient(Edit2->text().trimmed(), gram1->text(), v, m_chosenGi);
    m_chosenGi.clear();
    m_chosen.reset();
    hideList();
    setTextQuietly(Edit2, QString());
    for (QLineEdit* e : {bel1, jir1, ugl1, cal1, sEdit25})
        e->setText(QStringLiteral("0"));
    add_item->setEnabled(false);
    gram1->setEnabled(false);
    sComboBox12->setEnabled(false);
    sComboBox11->setEnabled(false);
    setComboText(sComboBox12, QString());
    setComboText(sComboBox11, QStringLiteral("0"));
    peresch3();
    // The cursor goes back for the next product; the list would cover the fields below.
    m_listWaitsForTyping = true;
    Edit2->setFocus();
}

void TForm10::refreshGrid()
{
    m_model->refresh();
}

void TForm10::peresch3()
{
    m_mixer.boil = sComboBox2->currentText();
    m_mixer.recalc(m_ws.products.prices);
    if (m_mixer.boil != sComboBox2->currentText())
        setComboText(sComboBox2, m_mixer.boil);
    refreshGrid();
    Edit6->setText(m_mixer.per100[0]);
    Edit7->setText(m_mixer.per100[1]);
    Edit8->setText(m_mixer.per100[2]);
    Edit9->setText(m_mixer.per100[3]);
    if (!MixWeightEdit->hasFocus())
        MixWeightEdit->setText(m_mixer.finalWeightText);
    costLabel->setText(m_mixer.costText);
    sComboBox3Change();
}

void TForm10::sComboBox2Change()
{
    if (parseInt(sComboBox2->currentText().trimmed()))
        peresch3();
}

void TForm10::sTrackBar1Change(int position)
{
    trackLabel->setText(QString::number(position) + QLatin1Char('%'));
    setComboText(sComboBox2, m_mixer.boilFromSlider(position));
    peresch3();
}

void TForm10::MixWeightEditChange()
{
    const QString boil = m_mixer.boilFromFinalWeight(MixWeightEdit->text());
    if (boil.isEmpty())
        return;
    setComboText(sComboBox2, boil);
    peresch3();
}

void TForm10::sComboBox3Change()
{
    const QString grams = m_mixer.portionGrams(sComboBox3->currentText());
    if (grams.isEmpty())
        return;
    gramm1->setText(grams);
    portionChange();
}

void TForm10::setPortionFields(const QString& p, const QString& f, const QString& c, const QString& k,
                               const QString& bu)
{
    sEdit3->setText(p);
    sEdit4->setText(f);
    sEdit5->setText(c);
    sEdit6->setText(k);
    sEdit7->setText(bu);
}

void TForm10::portionChange()
{
    const std::optional<PortionValues> v = m_mixer.portion(gramm1->text(), unitGrams());
    if (!v) {
        setPortionFields({}, {}, {}, {}, {});
        portionCostLabel->clear();
        // An emptied portion weight takes the final weight with it.
        if (gramm1->text().trimmed().isEmpty())
            MixWeightEdit->clear();
        return;
    }
    setPortionFields(v->protein, v->fat, v->carbs, v->kcal, v->breadUnits);
    portionCostLabel->setText(v->costText);
}

void TForm10::sBitBtn6Click()
{
    DishInput dish{sComboBox1->currentText(), sEdit1->text(), zametka->text()};
    m_mixer.boil = sComboBox2->currentText();
    m_mixer.recalc(m_ws.products.prices);
    const DishSaveResult r = saveDish(m_ws.products, m_ws.session.dataFolder, m_mixer, dish);
    switch (r.status) {
    case DishSaveStatus::EmptyName:
    case DishSaveStatus::BaseName:
        m_ws.services.prompts.message(r.message);
        sComboBox1->setFocus();
        return;
    case DishSaveStatus::FolderFailed:
        m_ws.services.prompts.error(r.message);
        close();
        return;
    case DishSaveStatus::RecipeWriteFailed:
    case DishSaveStatus::UserBaseFailed:
        reportWriteFailure(m_ws.services.prompts, r.path, r.error);
        if (r.status == DishSaveStatus::UserBaseFailed && dishSaved)
            dishSaved(r.name);
        return;
    case DishSaveStatus::Saved:
        break;
    }
    {
        const QSignalBlocker block(sComboBox1);
        if (sComboBox1->findText(r.name) < 0)
            sComboBox1->addItem(r.name);
        sComboBox1->setEditText(r.name);
    }
    if (dishSaved)
        dishSaved(r.name);
    sBitBtn2Click();
    close();
}

void TForm10::sButton1Click()
{
    if (!m_prices) {
        m_prices = new TForm30(m_ws, this);
        connect(m_prices, &QDialog::finished, this, &TForm10::peresch3);
    }
    m_prices->openPrices();
}

void TForm10::R2Click()
{
    m_ws.services.clipboard.setText(forumText(m_mixer, sComboBox1->currentText()));
    m_ws.services.prompts.message(
        QStringLiteral("Микс скопирован в буфер обмена, теперь его можно вставить в сообщение на форуме."));
}

void TForm10::r1Click()
{
    m_ws.services.clipboard.setText(plainText(m_mixer, sComboBox1->currentText(), zametka->text()));
}

void TForm10::sBitBtn23Click()
{
    const QStringList lines = exportLines(m_mixer, sComboBox1->currentText(), sEdit1->text());
    if (lines.isEmpty())
        return;
    const QString path = m_ws.services.prompts.saveFile(
        QStringLiteral("Экспортировать"), cleanRecipeName(sComboBox1->currentText()) + QStringLiteral(".csv"),
        QStringLiteral("Excel CSV (*.csv);;TXT (*.txt)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!writeExport(path, lines, m_ws.session.settings.csvEncoding == 1, &error)) {
        reportWriteFailure(m_ws.services.prompts, path, error);
        return;
    }
    if (m_ws.services.prompts.confirm(QStringLiteral("Экспорт завершен, открыть файл?")))
        m_ws.services.opener.openFile(path);
}

void TForm10::printGrid(QPainter& painter, const TextGrid& grid, const QList<int>& columns,
                        const QList<int>& widths, int left, int top, double scale)
{
    const int rowHeight = qRound(painter.fontMetrics().height() * 1.4);
    const int pageBottom = painter.device()->height() - 200; // bottom margin
    int y = top;
    for (int r = 0; r < grid.rowCount(); ++r) {
        if (y + rowHeight > pageBottom) {
            if (auto* printer = dynamic_cast<QPrinter*>(painter.device()))
                printer->newPage();
            y = top;
        }
        int x = left;
        QFont font = painter.font();
        font.setBold(r == 0 || r == grid.rowCount() - 1);
        painter.setFont(font);
        for (int i = 0; i < columns.size(); ++i) {
            const int w = qRound(widths.value(i) * scale);
            const QRect cell(x, y, w, rowHeight);
            painter.drawRect(cell);
            painter.drawText(cell.adjusted(qRound(3 * scale), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                             grid.cell(r, columns.at(i)));
            x += w;
        }
        y += rowHeight;
    }
}

void TForm10::sBitBtn12Click()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_ws.services.prompts.error(QStringLiteral("Не удалось начать печать."));
        return;
    }
    QFont title = painter.font();
    title.setPointSizeF(title.pointSizeF() + 2);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(200, 100 + painter.fontMetrics().ascent(),
                     printTitle(m_mixer, sComboBox1->currentText()));
    QFont body = painter.font();
    body.setPointSizeF(body.pointSizeF() - 2);
    body.setBold(false);
    painter.setFont(body);
    const double scale = printer.resolution() / double(logicalDpiX()) * 1.2;
    QList<int> columns;
    QList<int> widths;
    for (int c = 0; c <= int(MixCol::GI); ++c) {
        columns.append(c);
        widths.append(sg->columnWidth(c));
    }
    printGrid(painter, m_mixer.grid, columns, widths, 200, 300, scale);
    painter.end();
}

void TForm10::screenshotClick()
{
    const QPixmap shot = grab();
    QImage picture(shot.width(), shot.height() + 20, QImage::Format_RGB888);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.drawPixmap(0, 0, shot);
        QFont font(QStringLiteral("Verdana"), 12);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::blue);
        p.drawText(QRect(10, shot.height(), picture.width() - 10, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   pictureCaption());
    }
    QString path =
        m_ws.services.prompts.saveFile(QStringLiteral("Сохранить скриншот"),
                                       cleanRecipeName(sComboBox1->currentText()) + QStringLiteral(".jpg"),
                                       QStringLiteral("Jpeg (*.jpg);;All Files (*.*)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
        path += QStringLiteral(".jpg");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 95);
    QString error;
    if (!writeBinaryFile(path, bytes, &error)) {
        reportWriteFailure(m_ws.services.prompts, path, error);
        return;
    }
    m_ws.services.clipboard.setImage(picture);
    m_ws.services.prompts.message(
        QStringLiteral("Скриншот сохранен и скопирован в буфер обмена. (Ctrl+V для вставки)"));
}

void TForm10::sBitBtn13Click()
{
    if (openPortions)
        openPortions(Edit2->text().trimmed());
}

void TForm10::measuresChanged()
{
    fillMeasures(m_chosen ? Edit2->text().trimmed() : QString());
}

void TForm10::editGrams(int row, const QPoint& globalPos)
{
    const int grams = int(roundEven(toNumber(m_mixer.grid.at(row, MixCol::Grams))));
    const QString name = m_mixer.grid.at(row, MixCol::Name);
    m_number->ask(globalPos, grams, [this, row, name](int value) {
        if (!m_mixer.isIngredientRow(row) || m_mixer.grid.at(row, MixCol::Name) != name)
            return;
        m_mixer.setIngredientGrams(row, value, productValues(m_ws.products, name), unitGrams());
        peresch3();
    });
}

void TForm10::gridPressed(const QPoint& pos, Qt::MouseButton button)
{
    hideList();
    const QModelIndex index = sg->indexAt(pos);
    if (!index.isValid())
        return;
    const int row = m_model->gridRow(index.row());
    if (button == Qt::RightButton) {
        sg->selectRow(index.row());
        return;
    }
    if (button != Qt::LeftButton || !m_mixer.isIngredientRow(row))
        return;
    if (index.column() == int(MixCol::Delete)) {
        if (!m_ws.services.prompts.confirm(QStringLiteral("Удалить - ") + m_mixer.grid.at(row, MixCol::Name) +
                                           QLatin1Char('?')))
            return;
        m_mixer.removeIngredient(row);
        peresch3();
    } else if (index.column() == int(MixCol::Grams)) {
        editGrams(row, sg->viewport()->mapToGlobal(pos));
    }
}

void TForm10::gridDoubleClicked(const QPoint& pos)
{
    const QModelIndex index = sg->indexAt(pos);
    if (!index.isValid())
        return;
    const int row = m_model->gridRow(index.row());
    if (!m_mixer.isIngredientRow(row))
        return;
    m_number->hide();
    const QString name = m_mixer.grid.at(row, MixCol::Name);
    const QString grams = m_mixer.grid.at(row, MixCol::Grams);
    m_mixer.removeIngredient(row);
    Edit2->setText(name);
    hideList();
    gram1->setText(grams);
    gram1Change();
    peresch3();
}

bool TForm10::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        const int dy = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (watched == gram1 && gram1->isEnabled() && dy != 0) {
            const double g = toNumber(gram1->text(), 0) + (dy > 0 ? 10 : -10);
            gram1->setText(formatNumber(qMax(0.0, g)));
            return true;
        }
        if ((watched == ListBox1->viewport() || watched == Edit2) && ListBox1->isVisible() && dy != 0) {
            ListBox1->step(dy < 0 ? 1 : -1);
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == sg->viewport()) {
        gridDoubleClicked(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched == sg->viewport()) {
        auto* me = static_cast<QMouseEvent*>(event);
        gridPressed(me->position().toPoint(), me->button());
        return false;
    }
    if (event->type() == QEvent::FocusIn && watched == Edit2 && Edit2->text().isEmpty()) {
        Edit2Change();
        return false;
    }
    // Leaving the search field for anything but the list puts the list away.
    if (event->type() == QEvent::FocusOut && watched == Edit2) {
        QTimer::singleShot(0, this, [this] {
            QWidget* focus = QApplication::focusWidget();
            if (focus != ListBox1 && focus != Edit2)
                hideList();
        });
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == Edit2) {
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            ListBox1->step(key == Qt::Key_Down ? 1 : -1);
            return true;
        }
        if (enter) {
            if (ListBox1->isVisible() && ListBox1->currentItem()) {
                Edit2->setText(ListBox1->currentItem()->text());
                Edit2->selectAll();
                hideList();
                gram1->setFocus();
                gram1->selectAll();
            }
            return true;
        }
        if (key == Qt::Key_Escape && ListBox1->isVisible()) {
            hideList();
            return true;
        }
    } else if (watched == ListBox1 && enter) {
        takeListName();
        return true;
    } else if ((watched == gram1 || watched == sComboBox11 || watched == sComboBox12) && enter) {
        add_itemClick();
        return true;
    }
    return false;
}

} // namespace kk
