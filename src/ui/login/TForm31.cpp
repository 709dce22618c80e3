/*
 * Builds the dialog for setting the open profile's password: an old and a new password field, a
 * warning and OK and Cancel buttons. Call prepare() before each showing so the fields start empty
 * and the old field matches whether a password exists. OK hands both texts to the profile owner's
 * changePassword and closes the dialog only when that reports a change; otherwise the dialog stays
 * open with what was typed.
 */
#include "ui/login/TForm31.h"

#include "core/passwordchange.h"
#include "core/platform/prompts.h"
#include "core/profilesettings.h"
#include "features/profileowner.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kk {

TForm31::TForm31(ProfileOwner& profile, QWidget* parent) : QDialog(parent), m_profile(profile)
{
    setObjectName(QStringLiteral("TForm31"));
    setWindowTitle(QStringLiteral("Установить пароль"));
    auto* grid = new QGridLayout(this);
    sLabel1 = new QLabel(QStringLiteral("Старый пароль:"), this);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    sEdit1 = new QLineEdit(this);
    sEdit1->setObjectName(QStringLiteral("sEdit1"));
    sLabel2 = new QLabel(QStringLiteral("Новый пароль:"), this);
    sLabel2->setObjectName(QStringLiteral("sLabel2"));
    sEdit2 = new QLineEdit(this);
    sEdit2->setObjectName(QStringLiteral("sEdit2"));
    sLabel3 =
        new QLabel(QStringLiteral("Будьте внимательны при выборе пароля, вы не сможете \nвойти в профиль "
                                  "пока не введете верный пароль."),
                   this);
    sLabel3->setObjectName(QStringLiteral("sLabel3"));
    sBitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    sBitBtn2->setObjectName(QStringLiteral("sBitBtn2"));
    sBitBtn2->setDefault(true);
    sBitBtn1 = new QPushButton(QStringLiteral("Отмена"), this);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sLabel1->setBuddy(sEdit1);
    sLabel2->setBuddy(sEdit2);
    // Screen readers name each field by its label's caption.
    sEdit1->setAccessibleName(sLabel1->text());
    sEdit2->setAccessibleName(sLabel2->text());
    grid->addWidget(sLabel1, 0, 0);
    grid->addWidget(sEdit1, 0, 1);
    grid->addWidget(sLabel2, 1, 0);
    grid->addWidget(sEdit2, 1, 1);
    grid->addWidget(sLabel3, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sBitBtn2);
    buttons->addWidget(sBitBtn1);
    grid->addLayout(buttons, 3, 0, 1, 2);
    // A refused change keeps the dialog open, so the user can correct the field the balloon points
    // at.
    connect(sBitBtn2, &QPushButton::clicked, this, [this] {
        if (sBitBtn2Click())
            accept();
    });
    connect(sBitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm31::prepare()
{
    sEdit1->clear();
    sEdit2->clear();
    // An empty stored password means the profile has none, so the old field and its label are
    // greyed and there is nothing to confirm.
    const bool has = !m_profile.settings().password.isEmpty();
    sEdit1->setEnabled(has);
    sLabel1->setEnabled(has);
}

bool TForm31::sBitBtn2Click()
{
    const PasswordChange r = m_profile.changePassword(sEdit1->text(), sEdit2->text());
    // A rejection names its field: Old puts the balloon on sEdit1, any other field on sEdit2. With
    // no field named, a message appears only when the password actually changed.
    if (r.field != PasswordField::None)
        m_profile.prompts().balloon(r.field == PasswordField::Old ? sEdit1 : sEdit2, QString(), r.message, 5);
    else if (r.changed)
        m_profile.prompts().message(r.message);
    return r.changed;
}

} // namespace kk
