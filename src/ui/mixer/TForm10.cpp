/*
 * A dialog for composing a dish from products. Text typed in Edit2 runs a product search shown in
 * ListBox1. The chosen product and the weight in gram1 give the ingredient's values, and
 * add_itemClick appends them to m_mixer. peresch3 is the central recalculation: it syncs the boil
 * value with sComboBox2, recalculates the mixer, shows the per-100 values, final weight and cost,
 * then recomputes the portion through sComboBox3Change and portionChange. Most programmatic
 * changes to the combos are made with their signals blocked, so the change handlers do not start
 * further recalculations. eventFilter routes keys, wheel and mouse events from the fields, list
 * and grid.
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
#include "ui/common/TForm15.h"
#include "ui/common/widgets.h"
#include "ui/mixer/TForm30.h"
#include "ui/portions/TForm17.h"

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

// A combo's text set without running its handlers.
void setComboText(QComboBox* box, const QString& text)
{
    // The signals stay blocked so handlers such as sComboBox2Change do not recalculate. On a
    // non-editable box, a text not in the list makes findText return -1, which clears the
    // selection.
    const QSignalBlocker block(box);
    if (box->isEditable())
        box->setEditText(text);
    else
        box->setCurrentIndex(box->findText(text));
}

} // namespace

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
    // With the noBreadUnits setting, the bread-unit fields and captions are hidden.
    const bool hide = m_ws.settings().noBreadUnits;
    for (QWidget* w :
         std::initializer_list<QWidget*>{sEdit25, sEdit7, breadUnitCaption, portionBreadUnitCaption})
        w->setVisible(!hide);
}

double TForm10::unitGrams() const
{
    return breadUnitGrams(m_ws.settings().breadUnitGrams);
}

void TForm10::openNew()
{
    // The ingredients are cleared first. Only then is the name blanked, so sComboBox1Change finds
    // no recipe to load.
    sBitBtn2Click();
    // A new dish: the name of the last one would load its recipe again.
    setComboText(sComboBox1, QString());
    clearMixer();
    sComboBox1Change();
    // The dialog is shown without a modal loop, unlike openRecipe, which uses exec.
    show();
    raise();
    activateWindow();
    sComboBox1->setFocus();
}

// The name is set quietly and survives clearMixer, which reads it back. The recipe is then loaded
// and the dialog runs modally.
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
    // The name is kept aside because clear() on the editable combo also wipes its edit text.
    const QString name = sComboBox1->currentText();
    {
        const QSignalBlocker block(sComboBox1);
        sComboBox1->clear();
        sComboBox1->addItems(m_ws.productTables().base().recipeNames);
        sComboBox1->setEditText(name);
    }
    fillMeasures(QString());
    m_mixer.clear();
    refreshGrid();
    for (QLineEdit* e : {Edit6, Edit7, Edit8, Edit9})
        e->setText(QStringLiteral("0"));
    sEdit1->clear();
    // The boil value and the portion count return to their starting texts, "0" and "1".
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

// The ingredients, results and note are cleared. The dish name, sEdit1 and the portion count in
// sComboBox3 are kept.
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
    const QString path = findRecipeFile(m_ws.session().dataFolder, name);
    // With no matching file, or a file that cannot be read, the form is left as it was.
    if (path.isEmpty())
        return;
    bool ok = false;
    const Recipe recipe = readRecipe(path, &ok);
    if (!ok)
        return;
    zametka->setText(recipe.note);
    zametka->setCursorPosition(0);
    m_mixer.loadRecipe(recipe);
    const int row = m_ws.productTables().base().findUserRow(name);
    // The boil value comes from the user table's Boil column only when findUserRow returns a row
    // above 0.
    if (row > 0)
        setComboText(sComboBox2, m_ws.productTables().base().userTable.at(row, UserCol::Boil));
    peresch3();
    // A snapshot of the ingredient rows exactly as loaded from the recipe.
    m_loadedRows = ingredientRows();
}

QList<QStringList> TForm10::ingredientRows() const
{
    QList<QStringList> rows;
    // Row 0 and the totals row are skipped. If totalsRow() is 4, rows 1, 2 and 3 are copied.
    for (int r = 1; r < m_mixer.totalsRow(); ++r)
        rows.append(m_mixer.grid.row(r));
    return rows;
}

void TForm10::Edit2Change()
{
    const QString text = Edit2->text();
    const Suggestions s = m_ws.productTables().suggestions(text, m_ws.settings().noSharedBase);
    // When the search did not run, the previous list and choice are kept.
    if (!s.ran)
        return;
    // Each new search drops the chosen product and disables weight entry and adding until a
    // product is matched.
    gram1->setEnabled(false);
    add_item->setEnabled(false);
    for (QLineEdit* e : {bel1, jir1, ugl1, cal1, sEdit25})
        e->clear();
    m_chosen.reset();
    m_chosenGi.clear();
    ListBox1->fill(s);
    // Typing clears the wait that add_itemClick sets, so the list may show again.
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
    // The list appears when the field has focus and is not waiting for typing, or whenever the
    // search text is not empty.
    if ((Edit2->hasFocus() && !m_listWaitsForTyping) || !text.isEmpty())
        ListBox1->showBelow(Edit2, 220);
}

void TForm10::fillMeasures(const QString& productName)
{
    m_measures.load(m_ws.session().dataFolder, productName);
    const QSignalBlocker block(sComboBox12);
    sComboBox12->clear();
    // The blank first entry stands for no measure. The handlers stay blocked while the list is
    // rebuilt.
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
    // Values are shown only when the weight parses as a number and a product is chosen. Otherwise
    // the value fields are emptied and adding is disabled.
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
    // An unknown measure, or one with no weight, leaves gram1 unchanged.
    const std::optional<double> grams = m_measures.grams(name, toNumber(count, 1));
    if (!grams)
        return;
    // The weight is truncated to two decimals, then the ingredient values are recomputed from it.
    gram1->setText(truncDigits(2, *grams));
    gram1Change();
}

void TForm10::add_itemClick()
{
    // The check is needed because Enter in the weight, measure and count fields calls this method
    // directly, even while the button is disabled.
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
    m_mixer.recalc(m_ws.productTables().base().prices);
    // recalc may change the boil text. The combo is then updated quietly to show the value
    // actually used.
    if (m_mixer.boil != sComboBox2->currentText())
        setComboText(sComboBox2, m_mixer.boil);
    refreshGrid();
    Edit6->setText(m_mixer.per100[0]);
    Edit7->setText(m_mixer.per100[1]);
    Edit8->setText(m_mixer.per100[2]);
    Edit9->setText(m_mixer.per100[3]);
    // The final weight is not overwritten while it is being typed, because MixWeightEditChange
    // sets the boil from that text.
    if (!MixWeightEdit->hasFocus())
        MixWeightEdit->setText(m_mixer.finalWeightText);
    costLabel->setText(m_mixer.costText);
    // The portion is recomputed last, since it depends on the new totals.
    sComboBox3Change();
}

void TForm10::sComboBox2Change()
{
    // Only text that parses as a whole number recalculates, so a half-typed value is ignored.
    if (parseInt(sComboBox2->currentText().trimmed()))
        peresch3();
}

void TForm10::sTrackBar1Change(int position)
{
    trackLabel->setText(QString::number(position) + QLatin1Char('%'));
    // The slider position becomes a boil text. The combo is set quietly and the recalculation is
    // run explicitly on the next line.
    setComboText(sComboBox2, m_mixer.boilFromSlider(position));
    peresch3();
}

void TForm10::MixWeightEditChange()
{
    const QString boil = m_mixer.boilFromFinalWeight(MixWeightEdit->text());
    // An empty result, when the weight cannot give a boil value, changes nothing.
    if (boil.isEmpty())
        return;
    setComboText(sComboBox2, boil);
    peresch3();
}

void TForm10::sComboBox3Change()
{
    // The portion count is turned into grams. An empty result leaves the portion weight as it is.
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
    // The mixer is recalculated with the boil value currently shown, so the saved dish matches the
    // form.
    DishInput dish{sComboBox1->currentText(), sEdit1->text(), zametka->text()};
    m_mixer.boil = sComboBox2->currentText();
    m_mixer.recalc(m_ws.productTables().base().prices);
    const DishSaveResult r = m_ws.productTables().saveDish(m_mixer, dish);
    switch (r.status) {
    case DishSaveStatus::EmptyName:
    case DishSaveStatus::BaseName:
        m_ws.services().prompts.message(r.message);
        sComboBox1->setFocus();
        return;
    // A folder failure closes the dialog. Write failures keep it open with the dish intact.
    case DishSaveStatus::FolderFailed:
        m_ws.services().prompts.error(r.message);
        close();
        return;
    case DishSaveStatus::RecipeWriteFailed:
    case DishSaveStatus::UserBaseFailed:
        reportWriteFailure(m_ws.services().prompts, r.path, r.error);
        return;
    case DishSaveStatus::Saved:
        break;
    }
    {
        const QSignalBlocker block(sComboBox1);
        // A newly saved name is added to the recipe list once and shown. After that the mixer is
        // cleared and the dialog closed.
        if (sComboBox1->findText(r.name) < 0)
            sComboBox1->addItem(r.name);
        sComboBox1->setEditText(r.name);
    }
    sBitBtn2Click();
    close();
}

void TForm10::sButton1Click()
{
    // The price dialog is created once, as a child of this dialog. When it finishes, peresch3
    // recalculates the costs with the new prices.
    if (!m_prices) {
        m_prices = new TForm30(m_ws, this);
        connect(m_prices, &QDialog::finished, this, &TForm10::peresch3);
    }
    m_prices->openPrices();
}

void TForm10::sBitBtn13Click()
{
    // When no portions form is set, nothing happens.
    if (m_portions)
        m_portions->openFromMixer(this);
}

void TForm10::tablesChanged(ProductChange what)
{
    if (what == ProductChange::Measures)
        measuresChanged();
}

void TForm10::measuresChanged()
{
    // The measures are reloaded for the chosen product, or for none when no product is chosen.
    fillMeasures(m_chosen ? Edit2->text().trimmed() : QString());
}

void TForm10::editGrams(int row, const QPoint& globalPos)
{
    const int grams = int(roundEven(toNumber(m_mixer.grid.at(row, MixCol::Grams))));
    const QString name = m_mixer.grid.at(row, MixCol::Name);
    // The number is asked for asynchronously. By the time the answer comes the mixer may have
    // changed, so the callback first checks that the row still holds the same ingredient.
    m_number->ask(globalPos, grams, [this, row, name](int value) {
        if (!m_mixer.isIngredientRow(row) || m_mixer.grid.at(row, MixCol::Name) != name)
            return;
        m_mixer.setIngredientGrams(row, value, m_ws.productTables().valuesOf(name), unitGrams());
        peresch3();
    });
}

void TForm10::gridPressed(const QPoint& pos, Qt::MouseButton button)
{
    // The list is hidden on every press in the grid. Rows that are not ingredient rows are ignored
    // for left clicks.
    hideList();
    const QModelIndex index = sg->indexAt(pos);
    if (!index.isValid())
        return;
    const int row = m_model->gridRow(index.row());
    // A right press only selects the row.
    if (button == Qt::RightButton) {
        sg->selectRow(index.row());
        return;
    }
    if (button != Qt::LeftButton || !m_mixer.isIngredientRow(row))
        return;
    if (index.column() == int(MixCol::Delete)) {
        if (!m_ws.services().prompts.confirm(QStringLiteral("Удалить - ") +
                                             m_mixer.grid.at(row, MixCol::Name) + QLatin1Char('?')))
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
    // A double click is preceded by a press, which may already have opened the grams editor on
    // this row, so it is hidden first.
    m_number->hide();
    const QString name = m_mixer.grid.at(row, MixCol::Name);
    const QString grams = m_mixer.grid.at(row, MixCol::Grams);
    // The ingredient leaves the mixer and its name and grams go back into the input fields, so it
    // can be changed and added again.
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
            // The wheel changes the weight by 10 grams per notch and never goes below 0. From 5,
            // one notch down gives -5, which is shown as 0.
            const double g = toNumber(gram1->text(), 0) + (dy > 0 ? 10 : -10);
            gram1->setText(formatNumber(qMax(0.0, g)));
            return true;
        }
        if ((watched == ListBox1->viewport() || watched == Edit2) && ListBox1->isVisible() && dy != 0) {
            // Wheel down moves the selection down the list.
            ListBox1->step(dy < 0 ? 1 : -1);
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == sg->viewport()) {
        gridDoubleClicked(static_cast<QMouseEvent*>(event)->position().toPoint());
        // A double click on the grid is consumed here. A single press is passed on after handling,
        // so the view still selects the cell.
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched == sg->viewport()) {
        auto* me = static_cast<QMouseEvent*>(event);
        gridPressed(me->position().toPoint(), me->button());
        return false;
    }
    // Focusing an empty search field runs the search at once.
    if (event->type() == QEvent::FocusIn && watched == Edit2 && Edit2->text().isEmpty()) {
        Edit2Change();
        return false;
    }
    // Leaving the search field for anything but the list puts the list away.
    if (event->type() == QEvent::FocusOut && watched == Edit2) {
        // The check runs on the next turn of the event loop, and the list is hidden only when
        // focus is on neither the list nor the field.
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
        // Enter in the search field is always consumed. It takes the highlighted name only while
        // the list is visible.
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
