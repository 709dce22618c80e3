#pragma once

#include "core/login.h"

#include <QDialog>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace kk {

class DriveProbe;
class Opener;
class Workspace;

// Profile selection "Калькулятор калорий Маво - 4.60": pick or type a profile, enter its
// password, pick the day to open, move the data folder, start with the desktop session.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(Workspace& ws, QWidget* parent = nullptr);

    // A profile name from the command line, logged into once the window is shown.
    void setCommandLineProfile(const QString& name) { m_commandLine = name; }
    // Set while switching profiles: closing the window then ends the program.
    void setLoginRequired(bool on) { m_loginRequired = on; }
    bool loginRequired() const { return m_loginRequired; }

    // "Вход"; true when the profile is open.
    bool sButton1Click();
    // Re-reads the profile list and the data folder.
    void refresh();
    // Escape and "Отмена": while a log-in is required, asks whether to end the program.
    void reject() override;
    // Closes without any question (the program is ending).
    void dismiss();
    // The profile `name` is gone: its name leaves the selector.
    void forgetProfile(const QString& name);

    QComboBox* sComboBox1 = nullptr;
    QPushButton* sButton1 = nullptr;
    QToolButton* sBitBtn34 = nullptr;
    QWidget* sPanel2 = nullptr;
    QLineEdit* sMaskEdit1 = nullptr;
    QCheckBox* sCheckBox2 = nullptr;
    QCalendarWidget* sMonthCalendar1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* sCheckBox1 = nullptr;
    QCheckBox* sCheckBox3 = nullptr;
    QComboBox* sedit1 = nullptr;
    QToolButton* sBitBtn5 = nullptr;
    QToolButton* sBitBtn3 = nullptr;
    QToolButton* sBitBtn4 = nullptr;
    QLabel* Image2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The question of a required log-in; true when the program ends.
    bool quitWithoutProfile();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void sComboBox1Change();
    void autostartClick();
    void showFolder();

    Workspace& m_ws;
    Opener& m_opener;
    const DriveProbe& m_drives;
    QString m_password;
    QString m_commandLine;
    bool m_loginRequired = false;
};

} // namespace kk
