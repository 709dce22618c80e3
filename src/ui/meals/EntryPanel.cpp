/*
 * Builds the Meals page's entry fields and keeps them in step with one another. Typing in the
 * search field runs the product search and fills the search panel; choosing a result sets the
 * product, loads its portions and recomputes protein, fat, carbs, kcal and bread units for the
 * weight. The fields are read into `m_entry` before each calculation and written back after it, so
 * the struct and the widgets mirror each other. Signal blockers guard the programmatic text
 * changes that would otherwise rerun the search or the measure handler. Enter in a weight or
 * measure field eats the entry.
 */
#include "ui/meals/EntryPanel.h"

#include "core/session.h"
#include "core/text.h"
#include "foods/measures.h"
#include "foods/productsearch.h"
#include "session/workspace.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/widgets.h"
#include "ui/meals/SearchPanel.h"
#include "ui/reminders/TForm32.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kk {

namespace {

// Makes a decimal-number field just wide enough for a value like "0000,00" in the parent's font,
// plus 12 pixels for the frame.
QLineEdit* valueField(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(parent->fontMetrics().horizontalAdvance(QStringLiteral("0000,00")) + 12);
    setNumberInput(edit, NumberKind::Decimal);
    return edit;
}

// A right-aligned caption paired with its field through makeCaption.
QLabel* caption(const QString& text, QWidget* field, QWidget* parent)
{
    QLabel* label = makeCaption(text, field, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Both the main Return key and the keypad Enter count as Enter.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Every field is created before layoutFields places them and before the connections refer to them.
// The panel then starts with its value fields hidden and the profile's visibility options applied.
EntryPanel::EntryPanel(Workspace& ws, SearchPanel* pc2, QWidget* parent)
    : QWidget(parent), m_ws(ws), m_pc2(pc2)
{
    setObjectName(QStringLiteral("EntryPanel"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setPlaceholderText(QStringLiteral("Поиск продукта"));
    Edit2->setToolTip(QStringLiteral(
        "Ввести часть названия и выбрать из списка, можно использовать до 2х слов или частей слов в поиске "
        "(обратить внимание на способ приготовления, некоторые продукты указаны в сыром виде)"));
    Edit2->setMinimumWidth(180);
    // The filter turns a press into opening the search panel, and turns Escape, the arrow keys and
    // Enter into moves within the result list.
    Edit2->installEventFilter(this);

    nameField(Edit2, QStringLiteral("Поиск продукта"));

    bel1 = valueField("bel1", this);
    labelB = caption(QStringLiteral("Б"), bel1, this);
    jir1 = valueField("jir1", this);
    labelJ = caption(QStringLiteral("Ж"), jir1, this);
    ugl1 = valueField("ugl1", this);
    labelU = caption(QStringLiteral("У"), ugl1, this);
    cal1 = valueField("cal1", this);
    labelKcal = caption(QStringLiteral("ККал"), cal1, this);
    sEdit25 = valueField("sEdit25", this);
    labelXE = caption(QStringLiteral("ХЕ"), sEdit25, this);

    gram1 = valueField("gram1", this);
    labelGram = caption(QStringLiteral("Грамм"), gram1, this);
    // The weight starts with the grams of an empty ProductEntry.
    gram1->setText(m_entry.grams);
    gram1->setToolTip(QStringLiteral("Вес еды в граммах"));
    // Replaces valueField's plain decimal setup so the weight is limited to kWeightDigits digits.
    setNumberInput(gram1, NumberKind::Decimal, kWeightDigits);
    gram1->installEventFilter(this);
    sComboBox31 = new QComboBox(this);
    sComboBox31->setObjectName(QStringLiteral("sComboBox31"));
    sComboBox31->setEditable(true);
    sComboBox31->addItems({QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("150"),
                           QStringLiteral("200"), QStringLiteral("250"), QStringLiteral("300")});
    // The old-way weight list starts on the same grams as gram1.
    sComboBox31->setEditText(m_entry.grams);
    sComboBox31->setFixedWidth(gram1->width() + 24);
    // The list takes whole grams only, unlike gram1, which also takes decimals.
    setNumberInput(sComboBox31->lineEdit(), NumberKind::Whole, kWeightDigits);
    nameField(sComboBox31, QStringLiteral("Грамм"));
    // Filtered so that Enter in the list's text eats the entry, just as it does in gram1.
    sComboBox31->lineEdit()->installEventFilter(this);

    // The time starts at 00:00, which the tooltip presents as "the current time".
    sTimePicker1 = new QTimeEdit(QTime(0, 0), this);
    sTimePicker1->setObjectName(QStringLiteral("sTimePicker1"));
    sTimePicker1->setDisplayFormat(QStringLiteral("HH:mm"));
    sTimePicker1->setToolTip(QStringLiteral("Время приема пищи (00:00 - текущее время)"));
    nameField(sTimePicker1, QStringLiteral("Время приема пищи"));
    mealTimeButton = new QToolButton(this);
    mealTimeButton->setObjectName(QStringLiteral("mealTimeButton"));
    mealTimeButton->setIcon(clockIcon(palette(), 16));
    mealTimeButton->setAutoRaise(true);
    mealTimeButton->setToolTip(QStringLiteral("Выбрать время приема пищи"));
    nameField(mealTimeButton, mealTimeButton->toolTip());
    // The meal-time window opens where the mouse cursor is when the button is clicked.
    connect(mealTimeButton, &QToolButton::clicked, this, [this] { chooseMealTime(QCursor::pos()); });
    add_item = new QPushButton(QStringLiteral("Съесть"), this);
    add_item->setObjectName(QStringLiteral("add_item"));

    sComboBox12 = new QComboBox(this);
    sComboBox12->setObjectName(QStringLiteral("sComboBox12"));
    sComboBox12->setEditable(true);
    sComboBox12->setInsertPolicy(QComboBox::NoInsert);
    sComboBox12->setToolTip(QStringLiteral("Мера (заранее взвесить и добавить)"));
    sComboBox12->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Столовая ложка")) + 30);
    sComboBox12->lineEdit()->installEventFilter(this);
    labelMeasure = caption(QStringLiteral("Порция"), sComboBox12, this);
    sComboBox11 = new QComboBox(this);
    sComboBox11->setObjectName(QStringLiteral("sComboBox11"));
    sComboBox11->setEditable(true);
    sComboBox11->setInsertPolicy(QComboBox::NoInsert);
    // Counts 1 to 10 are offered; the editable text accepts up to three whole digits.
    for (int n = 1; n <= 10; ++n)
        sComboBox11->addItem(QString::number(n));
    sComboBox11->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")) + 36);
    setNumberInput(sComboBox11->lineEdit(), NumberKind::Whole, 3);
    labelCount = caption(QStringLiteral("Кол-во"), sComboBox11, this);
    sBitBtn13 = new QPushButton(QStringLiteral("…"), this);
    sBitBtn13->setObjectName(QStringLiteral("sBitBtn13"));
    sBitBtn13->setToolTip(QStringLiteral("Настроить порции / добавить новую порцию"));
    nameField(sBitBtn13, sBitBtn13->toolTip());
    sBitBtn13->setFixedWidth(sBitBtn13->sizeHint().height() + 6);
    sBitBtn13->setStyleSheet(QStringLiteral("padding: 2px 0px;")); // a skin's padding would hide the glyph
    sBitBtn13->setAutoDefault(false);

    layoutFields();

    // Only user typing (textEdited) forgets the chosen key. choosePoiskRow and chooseProduct set
    // the text with signals blocked, so the key they choose survives into the search.
    connect(Edit2, &QLineEdit::textEdited, this, [this] { m_chosenKey.clear(); });
    connect(Edit2, &QLineEdit::textChanged, this, &EntryPanel::Edit2Change);
    connect(gram1, &QLineEdit::textChanged, this, &EntryPanel::gram1Change);
    // The old-way list writes into gram1, and gram1's textChanged then recomputes the values.
    connect(sComboBox31, &QComboBox::editTextChanged, this,
            [this](const QString& text) { gram1->setText(text); });
    // A typed protein, fat or carb value recalculates kcal and bread units. cal1 and sEdit25 have
    // no such connection.
    for (QLineEdit* typed : {bel1, jir1, ugl1})
        connect(typed, &QLineEdit::textEdited, this, &EntryPanel::valueTyped);
    connect(add_item, &QPushButton::clicked, this, &EntryPanel::add_itemClick);
    connect(m_pc2, &SearchPanel::rowChosen, this, &EntryPanel::choosePoiskRow);
    connect(m_pc2, &SearchPanel::onlineProductTaken, this, &EntryPanel::chooseProduct);
    // The online tab searches what the search field holds.
    connect(m_pc2, &QTabWidget::currentChanged, this, [this](int index) {
        // Tab index 1 is the online tab, which is given the current search text.
        if (index == 1)
            m_pc2->enterOnlineTab(Edit2->text());
    });
    // The measure and its count share one handler, so a change to either recomputes the grams.
    connect(sComboBox12, &QComboBox::currentTextChanged, this, &EntryPanel::sComboBox12Change);
    connect(sComboBox11, &QComboBox::currentTextChanged, this, &EntryPanel::sComboBox12Change);
    connect(sBitBtn13, &QPushButton::clicked, this, &EntryPanel::portionsRequested);

    // The value fields stay hidden until the search finds something to show.
    showValueFields(false);
    applySettings();
}

void EntryPanel::layoutFields()
{
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(Edit2, 1);
    for (auto [label, field] : {std::pair{labelB, bel1}, std::pair{labelJ, jir1}, std::pair{labelU, ugl1},
                                std::pair{labelKcal, cal1}, std::pair{labelXE, sEdit25}}) {
        row->addWidget(label);
        row->addWidget(field);
    }
    row->addSpacing(8);
    row->addWidget(labelGram);
    row->addWidget(gram1);
    row->addWidget(sComboBox31);
    row->addWidget(sTimePicker1);
    row->addWidget(mealTimeButton);
    row->addWidget(add_item);
    rows->addLayout(row);
    // The measure and its count below the weight: the first row has no room left once the
    // values of a product show.
    auto* measureRow = new QHBoxLayout;
    measureRow->setSpacing(4);
    measureRow->addStretch(1);
    measureRow->addWidget(labelMeasure);
    measureRow->addWidget(sComboBox12);
    measureRow->addWidget(labelCount);
    measureRow->addWidget(sComboBox11);
    measureRow->addWidget(sBitBtn13);
    // The trailing space matches the width of the time picker, its button and "Съесть" plus the
    // spacing, so the measure controls end under the weight fields.
    measureRow->addSpacing(sTimePicker1->sizeHint().width() + mealTimeButton->sizeHint().width() +
                           add_item->sizeHint().width() + 12);
    rows->addLayout(measureRow);
}

void EntryPanel::applySettings()
{
    // Exactly one of gram1 and sComboBox31 is shown, depending on the old-weight option.
    const bool oldWay = m_ws.settings().oldWeightChoice;
    gram1->setVisible(!oldWay);
    sComboBox31->setVisible(oldWay);
    const bool portions = m_ws.settings().portions;
    for (QWidget* w :
         std::initializer_list<QWidget*>{labelMeasure, sComboBox12, labelCount, sComboBox11, sBitBtn13})
        w->setVisible(portions);
    // The value fields show only while the search field holds text.
    showValueFields(!Edit2->text().isEmpty());
}

// Edit2 is cleared with signals blocked so no search runs. setGrams then restores the default
// weight. The count goes back to "1" blocked, so the measure handler does not recompute.
void EntryPanel::clearEntry()
{
    m_chosenKey.clear();
    m_product = EntryProduct();
    m_entry = ProductEntry();
    {
        const QSignalBlocker block(Edit2);
        Edit2->clear();
    }
    setGrams(m_entry.grams);
    sTimePicker1->setTime(QTime(0, 0));
    writeValueFields();
    showValueFields(false);
    m_pc2->hide();
    fillMeasures();
    const QSignalBlocker blockCount(sComboBox11);
    sComboBox11->setEditText(QStringLiteral("1"));
}

void EntryPanel::fillMeasures()
{
    // Blocked so clearing and refilling the list do not run sComboBox12Change. Index -1 with empty
    // text leaves no measure chosen.
    const QSignalBlocker block(sComboBox12);
    sComboBox12->clear();
    sComboBox12->addItems(m_ws.products().measures.names());
    sComboBox12->setCurrentIndex(-1);
    sComboBox12->setEditText(QString());
}

void EntryPanel::sComboBox12Change()
{
    // measureCount normalizes the count text. The normalized text is written back with signals
    // blocked so this handler does not run again.
    const QString measure = sComboBox12->currentText().trimmed();
    const QString count = measureCount(sComboBox11->currentText());
    if (count != sComboBox11->currentText()) {
        const QSignalBlocker block(sComboBox11);
        sComboBox11->setEditText(count);
    }
    if (!measure.isEmpty())
        sComboBox11->setEnabled(true);
    const std::optional<double> times = parseNumber(count);
    // A count that does not parse leaves the weight unchanged.
    if (!times)
        return;
    if (const std::optional<double> grams = m_ws.products().measures.grams(measure, *times)) {
        // The grams are truncated to two digits. gram1Change is called explicitly because setGrams
        // only triggers it when the text actually differs.
        setGrams(truncDigits(2, *grams));
        gram1Change();
    }
}

void EntryPanel::showValueFields(bool show)
{
    // The bread-unit field needs both a visible entry and the bread-unit option left on.
    const bool breadUnits = show && !m_ws.settings().noBreadUnits;
    for (QWidget* w :
         std::initializer_list<QWidget*>{labelB, bel1, labelJ, jir1, labelU, ugl1, labelKcal, cal1})
        w->setVisible(show);
    labelXE->setVisible(breadUnits);
    sEdit25->setVisible(breadUnits);
}

// Copies every field into m_entry. The calculators work on m_entry only, so this has to run before
// each of them.
void EntryPanel::readFields()
{
    m_entry.name = Edit2->text();
    m_entry.grams = gram1->text();
    m_entry.protein = bel1->text();
    m_entry.fat = jir1->text();
    m_entry.carbs = ugl1->text();
    m_entry.kcal = cal1->text();
    m_entry.breadUnits = sEdit25->text();
    m_entry.picker = sTimePicker1->time();
}

void EntryPanel::writeValueFields()
{
    bel1->setText(m_entry.protein);
    jir1->setText(m_entry.fat);
    ugl1->setText(m_entry.carbs);
    cal1->setText(m_entry.kcal);
    sEdit25->setText(m_entry.breadUnits);
}

void EntryPanel::setGrams(const QString& grams)
{
    // Blocked so the list's editTextChanged does not write gram1 a second time.
    const QSignalBlocker blockList(sComboBox31);
    sComboBox31->setEditText(grams);
    gram1->setText(grams); // runs gram1Change when it differs
}

void EntryPanel::Edit2Change()
{
    // searchProducts decides whether the value fields show even when it runs no search; `ran`
    // tells whether the results and the product must be reset.
    SearchRequest request;
    request.text = Edit2->text();
    request.chosenKey = m_chosenKey;
    request.noSharedBase = m_ws.settings().noSharedBase;
    const SearchResult result = searchProducts(m_ws.products(), request);
    showValueFields(result.showValueFields);
    if (!result.ran)
        return;
    if (m_pc2->isVisible())
        m_pc2->setCurrentIndex(0);
    // The previous product and its values are cleared before the new results appear, so old
    // numbers do not stay beside a new search text.
    m_product = EntryProduct();
    m_entry.protein.clear();
    m_entry.fat.clear();
    m_entry.carbs.clear();
    m_entry.kcal.clear();
    m_entry.breadUnits.clear();
    m_entry.extra.clear();
    writeValueFields();
    m_pc2->showResults(result.poisk, result.found);
    if (result.chosen)
        applyChosen(*result.chosen);
    // The panel pops up only for a non-empty text typed while the field has focus. Programmatic
    // changes made elsewhere leave it as it is.
    if (!Edit2->text().isEmpty() && Edit2->hasFocus()) {
        m_pc2->show();
        m_pc2->raise();
    }
}

void EntryPanel::applyChosen(const ChosenProduct& chosen)
{
    // entryProductOf is told whether a key picked the product, as opposed to the text alone.
    m_product = entryProductOf(chosen, !m_chosenKey.isEmpty());
    gram1->setEnabled(true);
    sComboBox31->setEnabled(true);
    // loadmeri: the product's own portions join the general measures.
    m_ws.products().measures.load(m_ws.session().dataFolder, Edit2->text());
    fillMeasures();
    // The last weight used is prefilled only while prefillWeight is on and the product has been
    // used before with a recorded weight.
    if (m_ws.products().used.prefillWeight && chosen.used && !chosen.lastWeight.isEmpty())
        setGrams(chosen.lastWeight);
    gram1Change();
    // Once a product is chosen, the panel stays open only while the user is still in the search
    // field.
    if (!Edit2->hasFocus())
        m_pc2->hide();
}

void EntryPanel::choosePoiskRow(int gridRow)
{
    // Qualified with the namespace to call the free function rather than this member. The text is
    // set blocked so the search runs once, explicitly, after the key is stored.
    if (const auto choice = kk::choosePoiskRow(m_pc2->results(), gridRow)) {
        m_chosenKey = choice->chosenKey;
        {
            const QSignalBlocker block(Edit2);
            Edit2->setText(choice->text);
        }
        Edit2Change();
    }
    // Even when no row is chosen, the text is selected, the panel closes and the focus moves to
    // the weight.
    Edit2->selectAll();
    m_pc2->hide();
    focusWeight();
}

// The same path as choosePoiskRow, but for a product taken from the online search. The weight and
// measure inputs are enabled explicitly and the values recomputed.
void EntryPanel::chooseProduct(const QString& name, const QString& chosenKey)
{
    m_chosenKey = chosenKey;
    {
        const QSignalBlocker block(Edit2);
        Edit2->setText(name);
    }
    Edit2Change();
    gram1->setEnabled(true);
    sComboBox12->setEnabled(true);
    gram1Change();
    Edit2->selectAll();
    m_pc2->hide();
    focusWeight();
}

void EntryPanel::focusWeight()
{
    // The focus goes to whichever weight input applySettings left visible.
    if (gram1->isVisible())
        gram1->setFocus();
    else
        sComboBox31->setFocus();
}

void EntryPanel::gram1Change()
{
    // Without a chosen product there is nothing to compute, so the typed weight stays as it is.
    if (!m_product.chosen)
        return;
    readFields();
    entryForWeight(m_entry, m_product, m_ws.settings().breadUnitGrams);
    writeValueFields();
}

void EntryPanel::valueTyped()
{
    // Only kcal and bread units are written back. The typed protein, fat and carb texts stay as
    // the user left them.
    readFields();
    entryTyped(m_entry, m_product, m_ws.settings().roundEnergyFactors, m_ws.settings().breadUnitGrams);
    cal1->setText(m_entry.kcal);
    sEdit25->setText(m_entry.breadUnits);
}

bool EntryPanel::add_itemClick()
{
    readFields();
    // If the day's owner refuses the entry, the fields stay untouched and false is returned.
    if (!m_ws.dayDiary().eat(m_entry, m_product, m_ws.products().used))
        return false;
    m_chosenKey.clear();
    writeValueFields();
    // Clearing without a blocker runs Edit2Change on the empty text.
    Edit2->clear(); // the search lists the used products for the next entry
    Edit2->setFocus();
    return true;
}

void EntryPanel::Edit2Click()
{
    // An empty field runs the search first so that the panel has content when it shows.
    if (Edit2->text().isEmpty())
        Edit2Change();
    m_pc2->show();
    m_pc2->raise();
}

bool EntryPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit2 && event->type() == QEvent::MouseButtonPress) {
        Edit2Click();
        // Returning false lets the line edit still receive the press, for example to place the
        // cursor.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Keys in the search field steer the panel. The keys handled here are consumed; any other key
    // reaches the line edit.
    if (watched == Edit2) {
        switch (key) {
        case Qt::Key_Escape:
            m_pc2->hide();
            return true;
        case Qt::Key_Down:
            m_pc2->moveSelection(1);
            return true;
        case Qt::Key_Up:
            m_pc2->moveSelection(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choosePoiskRow(m_pc2->currentRow());
            return true;
        default:
            return false;
        }
    }
    if ((watched == gram1 || watched == sComboBox31->lineEdit() || watched == sComboBox12->lineEdit()) &&
        isEnter(key)) {
        // Enter in a weight or measure field eats the entry. prefillWeight is then switched off
        // whether or not the entry was added.
        add_itemClick();
        m_ws.products().used.prefillWeight = false;
        return true;
    }
    return false;
}

void EntryPanel::chooseMealTime(const QPoint& globalPos)
{
    // The window is made once, at its first opening. Its single connection sends the chosen time
    // to the picker and puts the focus there.
    if (!m_form32) {
        m_form32 = new TForm32(m_ws, this);
        connect(m_form32, &TForm32::timeChosen, this, [this](const QTime& time) {
            sTimePicker1->setTime(time);
            sTimePicker1->setFocus();
        });
    }
    m_form32->popup(globalPos);
}

} // namespace kk
