#pragma once

#include "features/profileowner.h"
#include "health/profilenorms.h"

#include <QWidget>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kk {

class TForm7;
class Workspace;

// The main window's page "Профиль": the person's body data and the norms derived from it
// (daily calorie norm, recommended limit, body mass index, water norm, body-fat estimate).
// Every input change calls the profile's owner, which keeps the numbers, recalculates and
// announces the norms; the page shows what it returns.
class ProfilePage : public QWidget {
    Q_OBJECT
public:
    explicit ProfilePage(Workspace& ws, QWidget* parent = nullptr);
    ~ProfilePage() override;

    // After a log-in, once the day is open: fills the controls from the settings, applies
    // the limit and recalculates. A new profile's limit and water norm follow the
    // recommendation until a key is typed in the limit.
    void loadFromSettings();
    // Copies the controls into the settings (before they are saved).
    void storeToSettings();
    // The hidden button "Посчитать" (sButton1Click).
    void recalculate();

    ProfileNorms norms() const;
    // "Установить свою норму БЖУ", created on first use.
    TForm7* customNormsWindow();
    // "Задать лимит БЖУ" (sBitBtn41Click): opens the norms window modally.
    void sBitBtn41Click();

    QLineEdit* sEdit4 = nullptr;     // name
    QComboBox* sComboBox1 = nullptr; // sex
    QLineEdit* sEdit2 = nullptr;     // age
    QLineEdit* rost = nullptr;
    QLineEdit* ves = nullptr;
    QComboBox* sComboBox4 = nullptr; // activity
    QRadioButton* sRadioButton1 = nullptr;
    QRadioButton* sRadioButton2 = nullptr;
    QRadioButton* sRadioButton3 = nullptr;
    QLineEdit* sEdit10 = nullptr; // goal weight
    QLineEdit* tal1 = nullptr;
    QLineEdit* she1 = nullptr;
    QLineEdit* bed1 = nullptr;
    QLabel* bedLabel = nullptr;
    QLineEdit* sEdit3 = nullptr; // calorie limit
    QLineEdit* waterLimitEdit = nullptr;
    QCheckBox* sCheckBox6 = nullptr; // recommended limit automatically
    QCheckBox* sCheckBox7 = nullptr; // recommended water norm automatically
    QLabel* Label24 = nullptr;
    QLabel* sLabel49 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* sLabel48 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* sLabel51 = nullptr;
    QLabel* Label43 = nullptr;
    QLabel* sLabel50 = nullptr;
    QLabel* Label68 = nullptr;
    QLineEdit* sEdit27 = nullptr; // current gram norms
    QLineEdit* sEdit28 = nullptr;
    QLineEdit* sEdit29 = nullptr;
    QPushButton* sBitBtn41 = nullptr;
    QPushButton* sButton1 = nullptr;      // hidden "Посчитать"
    QLabel* Image14 = nullptr;            // shown for a man
    QLabel* Image2 = nullptr;             // shown for a woman
    QToolButton* sSpeedButton2 = nullptr; // "Анкета клиента"

Q_SIGNALS:
    // "Анкета клиента": the main window opens the client questionnaire.
    void questionnaireRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildInputs();
    QWidget* buildResults();
    QWidget* buildLimits();
    void connectInputs();

    // What the inputs hold, as typed.
    ProfileForm form() const;
    void showUpdate(const ProfileUpdate& u);
    void inputChanged();
    void sComboBox1Change();
    void sEdit10Change();
    void sEdit3Change();
    void waterLimitEditChange();
    void showProfile(const ProfileResult& r);
    void showNorms();
    // The limit and gram fields for the open day: its weekday plan row when one holds.
    void showDayNorms();
    void showSex(int sexIndex);
    void syncFromNormsWindow();

    Workspace& m_ws;
    ProfileOwner& m_profile;
    QButtonGroup* m_goal = nullptr;
    std::unique_ptr<TForm7> m_form7;
    bool m_loading = false;
    bool m_planShown = false; // sEdit3 shows the weekday plan's limit, not the profile's
};

} // namespace kk
