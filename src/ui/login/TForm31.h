#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kk {

class ProfileOwner;

// "Установить пароль": sets, changes or removes the password of the open profile.
class TForm31 : public QDialog {
    Q_OBJECT
public:
    explicit TForm31(ProfileOwner& profile, QWidget* parent = nullptr);

    // Clears the fields; the old password is asked only when the profile has one.
    void prepare();
    // OK: true when the password was changed and saved.
    bool sBitBtn2Click();

    QLabel* sLabel1 = nullptr;
    QLineEdit* sEdit1 = nullptr;
    QLabel* sLabel2 = nullptr;
    QLineEdit* sEdit2 = nullptr;
    QLabel* sLabel3 = nullptr;
    QPushButton* sBitBtn2 = nullptr;
    QPushButton* sBitBtn1 = nullptr;

private:
    ProfileOwner& m_profile;
};

} // namespace kk
