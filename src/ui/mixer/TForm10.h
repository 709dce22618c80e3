#pragma once

#include "core/printtable.h"
#include "foods/measures.h"
#include "foods/mixer.h"
#include "ui/mixer/SuggestionList.h"

#include <QDialog>

class QColor;
class QLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPushButton;
class QSlider;
class QTableView;

namespace kk {

class GridModel;
class TForm15;
class TForm17;
enum class ProductChange;

// Red for the user's own products and the rule, readable on the skin's background of `on`.
class TForm30;
class Workspace;

// "Микшер продуктов": composes a dish from products with their weights, accounts for the
// weight change in cooking, shows the values per 100 g, per portion and the cost, and
// saves the dish as a user product with its recipe file.
class TForm10 : public QDialog {
    Q_OBJECT
public:
    // `portions` is the portions window that "Добавить новую порцию" opens over the mixer.
    TForm10(Workspace& ws, TForm17* portions, QWidget* parent = nullptr);
    ~TForm10() override;

    // "Микшер продуктов" of the Products tab: an empty mixer, shown without blocking.
    void openNew();
    // "Редактировать рецепт": the mixer with the recipe of `name` loaded, shown modally.
    void openRecipe(const QString& name);

    // The measures files were saved: the measure chooser is filled again.
    void measuresChanged();

    const Mixer& mixer() const { return m_mixer; }

    QLabel* ruleLabel = nullptr;
    QComboBox* sComboBox1 = nullptr; // dish name
    QTableView* sg = nullptr;
    QLineEdit* Edit6 = nullptr; // per 100 g
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLineEdit* sEdit1 = nullptr;     // GI
    QComboBox* sComboBox2 = nullptr; // weight change
    QSlider* sTrackBar1 = nullptr;
    QLabel* trackLabel = nullptr;
    QLineEdit* MixWeightEdit = nullptr;
    QLineEdit* zametka = nullptr;
    QComboBox* sComboBox3 = nullptr; // portion count
    QLineEdit* gramm1 = nullptr;
    QLineEdit* sEdit3 = nullptr; // portion values
    QLineEdit* sEdit4 = nullptr;
    QLineEdit* sEdit5 = nullptr;
    QLineEdit* sEdit6 = nullptr;
    QLineEdit* sEdit7 = nullptr;
    QLabel* costLabel = nullptr;
    QLabel* portionCostLabel = nullptr;
    QLineEdit* Edit2 = nullptr; // ingredient search
    SuggestionList* ListBox1 = nullptr;
    QPushButton* sBitBtn1 = nullptr; // empties Edit2
    QLineEdit* gram1 = nullptr;
    QComboBox* sComboBox12 = nullptr; // measure
    QComboBox* sComboBox11 = nullptr; // measure count
    QPushButton* sBitBtn13 = nullptr; // new portion
    QLabel* measuresLink = nullptr;
    QLineEdit* bel1 = nullptr;
    QLineEdit* jir1 = nullptr;
    QLineEdit* ugl1 = nullptr;
    QLineEdit* cal1 = nullptr;
    QLineEdit* sEdit25 = nullptr;
    QLabel* breadUnitCaption = nullptr;
    QLabel* portionBreadUnitCaption = nullptr;
    QPushButton* add_item = nullptr;
    QPushButton* sBitBtn6 = nullptr;  // "Сохранить блюдо "
    QPushButton* sBitBtn2 = nullptr;  // "Очистить все"
    QPushButton* sButton1 = nullptr;  // "Стоимость продуктов"
    QPushButton* sBitBtn9 = nullptr;  // menu
    QPushButton* sBitBtn23 = nullptr; // export
    QPushButton* sBitBtn12 = nullptr; // print
    QPushButton* sBitBtn5 = nullptr;  // screenshot
    // "Сохранить в PDF": the printout into a PDF file.
    QPushButton* sBitBtnPdf = nullptr;

    void clearMixer();
    void sBitBtn2Click();
    void sComboBox1Change();
    void Edit2Change();
    void gram1Change();
    void sComboBox12Change();
    void add_itemClick();
    void peresch3();
    void sComboBox2Change();
    void sTrackBar1Change(int position);
    void MixWeightEditChange();
    void sComboBox3Change();
    void portionChange();
    void sBitBtn6Click();
    void sButton1Click();
    void R2Click(); // copy for the forum
    void r1Click(); // copy as text
    void sBitBtn23Click();
    void sBitBtn12Click();
    void savePdf();
    void screenshotClick();
    // "Добавить новую порцию": the portions window over the mixer, with the general measures.
    void sBitBtn13Click();

    // The printout: the dish's line, then the grid's columns up to the GI with their widths.
    PrintTable printTable() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's parts, built by the constructor.
    QWidget* buildInput();
    void buildGrid();
    QWidget* buildDish();
    QWidget* buildPortions();
    QLayout* buildButtons();
    void connectControls();
    void tablesChanged(ProductChange what);

    void refreshGrid();
    void takeListName();
    void hideList();
    void fillMeasures(const QString& productName);
    void gridPressed(const QPoint& pos, Qt::MouseButton button);
    void gridDoubleClicked(const QPoint& pos);
    void editGrams(int row, const QPoint& globalPos);
    void applySettings();
    double unitGrams() const;
    QList<QStringList> ingredientRows() const;
    void setPortionFields(const QString& p, const QString& f, const QString& c, const QString& k,
                          const QString& bu);

    Workspace& m_ws;
    Mixer m_mixer;
    GridModel* m_model = nullptr;
    TForm15* m_number = nullptr;
    TForm30* m_prices = nullptr;
    TForm17* m_portions = nullptr;
    Measures m_measures;
    std::optional<Per100> m_chosen;
    QString m_chosenGi;
    QList<QStringList> m_loadedRows;   // the ingredients of the recipe loaded last
    bool m_listWaitsForTyping = false; // after an added ingredient: no list until text is typed
};

} // namespace kk
