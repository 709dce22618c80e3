#pragma once

#include "health/customnorms.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace kk {

class GridModel;
class ProfileOwner;
class WeekdayPlan;

// "Установить свою норму БЖУ": how the calorie limit splits into protein, fat and
// carbohydrate grams — by shares, by grams typed by hand, or by a plan per weekday.
class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(ProfileOwner& profile, QWidget* parent = nullptr);
    ~TForm7() override;

    // Fills the window from the profile as "Задать лимит БЖУ" opens it.
    void prepare();
    // Forgets the chosen preset, so that opening the window keeps the profile's own shares.
    void resetPreset();
    // "Сохранить!"; true when the norms were kept and the window closed.
    bool sButton1Click();

    const CustomNormsFields& fields() const { return m_fields; }

    QLineEdit* sEdit1 = nullptr; // shares
    QLineEdit* sEdit2 = nullptr;
    QLineEdit* sEdit3 = nullptr;
    QLineEdit* sEdit5 = nullptr; // limit
    QComboBox* sComboBox1 = nullptr;
    QLineEdit* bel2 = nullptr;
    QLineEdit* jir2 = nullptr;
    QLineEdit* ugl2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label4 = nullptr;    // balance, hidden
    QLineEdit* sEdit4 = nullptr; // total kcal, hidden
    QCheckBox* sCheckBox2 = nullptr;
    QCheckBox* sCheckBox1 = nullptr;
    QTableView* sg = nullptr;
    QPushButton* sBitBtn3 = nullptr;
    QToolButton* sBitBtn23 = nullptr;
    QToolButton* sBitBtn24 = nullptr;
    QPushButton* sButton1 = nullptr;

Q_SIGNALS:
    // The window changed the profile's norms, limit or the auto-limit box.
    void settingsChanged();
    // Saved with the weekday plan on: the diary applies today's row again.
    void weekdayPlanApplyRequested();

private:
    QWidget* buildShares();
    QWidget* buildGrams();
    QWidget* buildPlan();

    void sEdit1Change();
    void sEdit5Change();
    void sComboBox1Change(int index);
    void gramChange(Nutrient changed);
    void sCheckBox2Click(bool checked);
    void sCheckBox1Click(bool checked);
    void showBoxState(const ManualBoxState& state);
    void showShares(const std::optional<ShareResult>& r);
    bool sgEdit(int row, int col, const QString& text);

    ProfileOwner& m_profile;
    WeekdayPlan& m_plan;
    GridModel* m_model = nullptr;
    CustomNormsFields m_fields;
};

} // namespace kk
