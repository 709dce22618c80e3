#pragma once

#include "diary/productentry.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QToolButton;

namespace kk {

class SearchPanel;
class TForm32;
struct ChosenProduct;
class Workspace;

// The entry fields above the diary: the search field `Edit2` that drives the search panel,
// the values for the weight (`bel1`, `jir1`, `ugl1`, `cal1`, `sEdit25`), the weight `gram1`,
// the time `sTimePicker1` and "Съесть".
class EntryPanel : public QWidget {
    Q_OBJECT
public:
    EntryPanel(Workspace& ws, SearchPanel* pc2, QWidget* parent = nullptr);

    // Options that show or hide fields (bread units, the old weight list).
    void applySettings();
    // Back to an empty entry (profile closed or opened).
    void clearEntry();

    const ProductEntry& entry() const { return m_entry; }
    const EntryProduct& product() const { return m_product; }
    const QString& chosenKey() const { return m_chosenKey; }

    // Edit2Change: the search for the text of `Edit2`.
    void Edit2Change();
    // Choosing a result row of the search panel; the focus moves to the weight.
    void choosePoiskRow(int gridRow);
    // Chooses the product `name` whose kcal integer part is `chosenKey` (a product just taken
    // from the online search); the focus moves to the weight.
    void chooseProduct(const QString& name, const QString& chosenKey);
    // gram1Change: the values for the weight of the chosen product.
    void gram1Change();
    // "Съесть": the day's owner adds the entry and announces it.
    bool add_itemClick();
    // The measure chooser lists the workspace's measures again (loadmeri ran).
    void fillMeasures();
    // Handler of the measure and its count: the grams for that many of the measure.
    void sComboBox12Change();

    QLineEdit* Edit2 = nullptr;
    QLabel* labelB = nullptr;
    QLabel* labelJ = nullptr;
    QLabel* labelU = nullptr;
    QLabel* labelKcal = nullptr;
    QLabel* labelXE = nullptr;
    QLineEdit* bel1 = nullptr;
    QLineEdit* jir1 = nullptr;
    QLineEdit* ugl1 = nullptr;
    QLineEdit* cal1 = nullptr;
    QLineEdit* sEdit25 = nullptr;
    QLabel* labelGram = nullptr;
    QLineEdit* gram1 = nullptr;
    QComboBox* sComboBox31 = nullptr; // weight list of the old way of choosing a weight
    QTimeEdit* sTimePicker1 = nullptr;
    QPushButton* add_item = nullptr;
    QToolButton* mealTimeButton = nullptr; // "Выбрать время приема пищи"
    // The meal-time window, made at its first opening.
    TForm32* mealTimeWindow() const { return m_form32; }
    // Opens the meal-time window at `globalPos`; its choice becomes the entry's time.
    void chooseMealTime(const QPoint& globalPos);
    QLabel* labelMeasure = nullptr;   // "Порция"
    QComboBox* sComboBox12 = nullptr; // measure or portion
    QLabel* labelCount = nullptr;     // "Кол-во"
    QComboBox* sComboBox11 = nullptr; // count of the measure
    QPushButton* sBitBtn13 = nullptr; // the portions window

Q_SIGNALS:
    // "Настроить порции / добавить новую порцию".
    void portionsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Edit2Click();
    void valueTyped();
    void applyChosen(const ChosenProduct& chosen);
    void showValueFields(bool show);
    void layoutFields(); // the search field and values, with the measure row below
    void readFields();
    void writeValueFields();
    void setGrams(const QString& grams);
    void focusWeight();

    Workspace& m_ws;
    SearchPanel* m_pc2;
    TForm32* m_form32 = nullptr;
    ProductEntry m_entry;
    EntryProduct m_product;
    QString m_chosenKey;
};

} // namespace kk
