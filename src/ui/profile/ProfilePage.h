#pragma once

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

namespace kk {

class TForm7;
class WeekdayPlan;
struct Session;

// The main window's page "Профиль": the person's body data and the norms derived from it
// (daily calorie norm, recommended limit, body mass index, water norm, body-fat estimate).
// Every input change recalculates at once; the results live in the session's settings.
class ProfilePage : public QWidget {
    Q_OBJECT
public:
    ProfilePage(Session& session, WeekdayPlan& plan, QWidget* parent = nullptr);
    ~ProfilePage() override;

    // After a log-in, once the day is open: fills the controls from the settings, applies
    // the limit and recalculates. `newProfile`: the profile has just been created, so its
    // limit and water norm follow the recommendation until a key is typed in the limit.
    void loadFromSettings(bool newProfile = false);
    // Copies the controls into the settings (before they are saved).
    void storeToSettings();
    // The hidden button "Посчитать" (sButton1Click).
    void recalculate();
    // The open day's eaten kilocalories and water (ml), which the limit change and the
    // water hint report.
    void setDayTotals(double kcal, int water);

    ProfileNorms norms() const;
    QString goalText() const { return m_goalText; }
    bool isNewProfile() const { return m_newProfile; }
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
    QPushButton* sButton1 = nullptr; // hidden "Посчитать"
    QLabel* Image14 = nullptr;       // shown for a man
    QLabel* Image2 = nullptr;        // shown for a woman

Q_SIGNALS:
    // The limit, gram norms, weight or water norm changed (and once after every load).
    void normsChanged(kk::ProfileNorms norms);
    // The goal distance ("До цели: ... кг | ") for the main window's status label.
    void goalTextChanged(const QString& text);
    // A key was released in the weight field: the day's weight fields take the weight.
    void weightTyped(const QString& weight);
    // The norms window saved with the weekday plan on: today's weekday row applies again.
    void weekdayPlanApplyRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildInputs();
    QWidget* buildResults();
    QWidget* buildLimits();
    void connectInputs();

    ProfileContext context() const;
    void inputChanged();
    void sComboBox1Change();
    void sEdit10Change();
    void sEdit3Change();
    void waterLimitEditChange();
    void showProfile(const ProfileResult& r);
    void showNorms();
    void showSex(int sexIndex);
    void syncFromNormsWindow();
    void setGoalText(const QString& text);
    void publishNorms(bool force = false);

    Session& m_session;
    WeekdayPlan& m_plan;
    QButtonGroup* m_goal = nullptr;
    std::unique_ptr<TForm7> m_form7;
    bool m_newProfile = false;
    bool m_loading = false;
    double m_dayKcal = 0;
    int m_dayWater = 0;
    int m_waterMaximum = 1500;
    QString m_goalText;
    std::optional<ProfileNorms> m_published;
};

} // namespace kk
