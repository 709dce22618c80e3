/*
 * Runs the login dialog, whose parts are: a profile name with an add button, a password row shown
 * only for profiles with a stored password, a calendar for the day to open, autostart and
 * column-reset options, and the profile folder row with choose, restore and open buttons. The
 * constructor reads today's date, the last profile and the autostart state. Each show reloads the
 * profile list and the folder, and once logs in with a name from the command line. Login goes
 * through Workspace::login, and while a login is still required, closing or escaping the dialog
 * asks whether to quit the program.
 */
#include "ui/login/TForm3.h"

#include "ui/common/widgets.h"

#include "session/workspace.h"
#include "ui/common/PaintedIcon.h"

#include "core/autostart.h"
#include "core/datafolder.h"
#include "core/platform/clock.h"
#include "core/platform/drives.h"
#include "core/platform/machinestore.h"
#include "core/platform/opener.h"
#include "core/platform/prompts.h"
#include "core/session.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kk {

namespace {

// The executable's path, passed to readAutostart and writeAutostart.
QString programPath()
{
    return QCoreApplication::applicationFilePath();
}

} // namespace

TForm3::TForm3(Workspace& ws, QWidget* parent)
    : QDialog(parent), m_ws(ws), m_opener(ws.services().opener), m_drives(ws.services().drives)
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Калькулятор калорий Маво"));
    // The widgets must exist before the lines below set and connect them.
    buildLayout();

    sMonthCalendar1->setSelectedDate(m_ws.services().clock.today());
    const QString lastProfile = m_ws.services().store.text(QString::fromLatin1(store::Profile));
    const AutostartState autostart = readAutostart(programPath(), lastProfile);
    CheckBox1->setChecked(autostart.enabled);
    // The default text "новый" stays when no last profile is stored.
    if (!lastProfile.isEmpty())
        sComboBox1->setEditText(lastProfile);
    sCheckBox1->setChecked(autostart.withProfile);
    // The profile box is usable only while autostart itself is on, the same rule autostartClick
    // keeps.
    sCheckBox1->setEnabled(CheckBox1->isChecked());
    // The drive icon shows only when the program folder is on a removable drive.
    Image2->setVisible(m_drives.driveType(m_ws.session().programFolder) == DriveType::Removable);

    // Each edit of the name re-reads whether that profile has a password.
    connect(sComboBox1, &QComboBox::editTextChanged, this, [this] { sComboBox1Change(); });
    connect(sButton1, &QPushButton::clicked, this, [this] { sButton1Click(); });
    connect(sCheckBox2, &QCheckBox::toggled, this,
            [this](bool on) { sMaskEdit1->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password); });
    connect(sBitBtn34, &QToolButton::clicked, this, [this] {
        sComboBox1->setEditText(QString());
        sComboBox1->setFocus();
        m_ws.services().prompts.balloon(
            sComboBox1, QString(),
            QStringLiteral("Введитие новое имя профиля и нажмите \"Вход\". Имя должно "
                           "отличаться от тех, что вы уже используете."),
            5);
    });
    // Either box rewrites the autostart entry from the current state of both.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { autostartClick(); });
    connect(sCheckBox1, &QCheckBox::clicked, this, [this] { autostartClick(); });
    connect(sBitBtn5, &QToolButton::clicked, this, [this] {
        const QString folder = m_ws.services().prompts.chooseFolder(
            QStringLiteral("Укажите путь к папке с профилями (nk)"), m_ws.session().dataFolder);
        if (folder.isEmpty())
            return;
        m_ws.chooseDataFolder(folder);
        // refresh reloads the profile list from the new folder and shows the folder.
        refresh();
    });
    connect(sBitBtn3, &QToolButton::clicked, this, [this] {
        // The list is reloaded only when the workspace reports the default folder restored.
        if (m_ws.restoreDataFolder())
            refresh();
    });
    // Opens whatever sedit1 shows; after showFolder its first item is the session's data folder.
    connect(sBitBtn4, &QToolButton::clicked, this, [this] { m_opener.openFolder(sedit1->currentText()); });
}

void TForm3::buildLayout()
{
    auto* grid = new QGridLayout(this);

    auto* nameLabel = new QLabel(QStringLiteral("Профиль:"), this);
    sComboBox1 = new QComboBox(this);
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    sComboBox1->setEditable(true);
    // Typed names are not added to the list; only refresh fills it.
    sComboBox1->setInsertPolicy(QComboBox::NoInsert);
    sComboBox1->setEditText(QStringLiteral("новый"));
    sComboBox1->setMinimumWidth(220);
    // The characters a folder name may not hold are refused as they are typed.
    sComboBox1->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\"*/:<>?\\\\`|]*")), sComboBox1));
    // The filter goes on the line edit, not the combo box, because that is where the key presses
    // arrive; see eventFilter.
    sComboBox1->lineEdit()->installEventFilter(this);
    sBitBtn34 = new QToolButton(this);
    sBitBtn34->setObjectName(QStringLiteral("sBitBtn34"));
    sBitBtn34->setText(QStringLiteral("+"));
    sBitBtn34->setToolTip(QStringLiteral("Добавить новый профиль"));
    sButton1 = new QPushButton(QStringLiteral("Вход"), this);
    sButton1->setObjectName(QStringLiteral("sButton1"));
    sButton1->setDefault(true);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(sComboBox1, 1);
    nameRow->addWidget(sBitBtn34);
    grid->addWidget(nameLabel, 0, 0);
    grid->addLayout(nameRow, 0, 1);

    sPanel2 = new QWidget(this);
    sPanel2->setObjectName(QStringLiteral("sPanel2"));
    auto* pw = new QHBoxLayout(sPanel2);
    pw->setContentsMargins(0, 0, 0, 0);
    auto* pwLabel = new QLabel(QStringLiteral("Пароль на профиль"), sPanel2);
    pwLabel->setObjectName(QStringLiteral("sLabel1"));
    sMaskEdit1 = new QLineEdit(sPanel2);
    sMaskEdit1->setObjectName(QStringLiteral("sMaskEdit1"));
    sMaskEdit1->setEchoMode(QLineEdit::Password);
    sMaskEdit1->installEventFilter(this);
    sCheckBox2 = new QCheckBox(QStringLiteral("Показать вводимый пароль"), sPanel2);
    sCheckBox2->setObjectName(QStringLiteral("sCheckBox2"));
    pw->addWidget(pwLabel);
    pw->addWidget(sMaskEdit1, 1);
    pw->addWidget(sCheckBox2);
    // Hidden until sComboBox1Change finds a stored password for the typed name.
    sPanel2->hide();
    grid->addWidget(sPanel2, 1, 0, 1, 2);

    sMonthCalendar1 = new QCalendarWidget(this);
    sMonthCalendar1->setObjectName(QStringLiteral("sMonthCalendar1"));
    sMonthCalendar1->setFirstDayOfWeek(Qt::Monday);
    sMonthCalendar1->setLocale(QLocale(QLocale::Russian));
    sMonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    grid->addWidget(sMonthCalendar1, 2, 0, 1, 2);

    CheckBox1 = new QCheckBox(QStringLiteral("Стартовать вместе с системой"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    sCheckBox1 = new QCheckBox(QStringLiteral("Автозагрузка выбранного профиля"), this);
    sCheckBox1->setObjectName(QStringLiteral("sCheckBox1"));
    sCheckBox3 = new QCheckBox(QStringLiteral("Сброс ширины столбцов"), this);
    sCheckBox3->setObjectName(QStringLiteral("sCheckBox3"));
    sCheckBox3->setToolTip(QStringLiteral("Включите, если нужно не загружать настройки ширины столбцов (если "
                                          "сбились столбцы в таблицах)"));
    grid->addWidget(CheckBox1, 3, 0, 1, 2);
    grid->addWidget(sCheckBox1, 4, 0, 1, 2);
    grid->addWidget(sCheckBox3, 5, 0, 1, 2);

    sedit1 = new QComboBox(this);
    sedit1->setObjectName(QStringLiteral("sedit1"));
    sedit1->setToolTip(QStringLiteral("Текущее место хранения ваших профилей"));
    sedit1->setAccessibleName(QStringLiteral("Папка с профилями"));
    sedit1->setMinimumWidth(260);
    sedit1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto makeButton = [this](const char* name, const QString& text, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(hint);
        b->setAccessibleName(hint); // the captions ".." and "!" say nothing by themselves
        return b;
    };
    sBitBtn5 = makeButton("sBitBtn5", QStringLiteral(".."), QStringLiteral("Указать папку"));
    sBitBtn3 = makeButton("sBitBtn3", QStringLiteral("!"),
                          QStringLiteral("Восстановить стандартный путь к папке с профилями"));
    sBitBtn4 = makeButton("sBitBtn4", QString(), QStringLiteral("Открыть папку"));
    sBitBtn4->setIcon(folderIcon());
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(
        style()->standardIcon(QStyle::SP_DriveFDIcon).pixmap(QSize(16, 16), devicePixelRatioF()));
    Image2->setToolTip(QStringLiteral("Данный значек означает что программа работает с съемного носителя"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(sedit1, 1);
    folderRow->addWidget(sBitBtn5);
    folderRow->addWidget(sBitBtn3);
    folderRow->addWidget(sBitBtn4);
    folderRow->addWidget(Image2);
    grid->addWidget(new QLabel(QStringLiteral("Папка:"), this), 6, 0);
    grid->addLayout(folderRow, 6, 1);

    grid->addWidget(sButton1, 7, 0, 1, 2);
    setLayout(grid);
    // Tab visits these widgets in this order, top to bottom.
    setReadingOrder({sComboBox1, sBitBtn34, sMaskEdit1, sCheckBox2, sMonthCalendar1, CheckBox1, sCheckBox1,
                     sCheckBox3, sedit1, sBitBtn5, sBitBtn3, sBitBtn4, sButton1});
}

void TForm3::refresh()
{
    const QStringList& profiles = m_ws.readProfileList();
    // Kept because clear also empties the edit text of an editable combo box.
    const QString text = sComboBox1->currentText();
    // Signals are blocked while the list is rebuilt, so clear and addItems do not run
    // sComboBox1Change at each step. The typed text is put back, and showFolder checks the
    // password once at the end.
    sComboBox1->blockSignals(true);
    sComboBox1->clear();
    sComboBox1->addItems(profiles);
    sComboBox1->setEditText(text);
    sComboBox1->blockSignals(false);
    setWindowTitle(QStringLiteral("Калькулятор калорий Маво - 4.60"));
    showFolder();
}

void TForm3::showFolder()
{
    sedit1->clear();
    // The session's data folder always comes first. The stored UserData folder is added second,
    // and only when it is set and different.
    sedit1->addItem(m_ws.session().dataFolder);
    const QString userData = m_ws.services().store.text(QString::fromLatin1(store::UserData));
    if (!userData.isEmpty() && userData != m_ws.session().dataFolder)
        sedit1->addItem(userData);
    // A balloon warns when the program runs from a removable drive but the profile folder is on
    // another drive.
    if (dataFolderOffRemovableDrive(m_drives, m_ws.session().programFolder, m_ws.session().dataFolder))
        m_ws.services().prompts.balloon(
            sedit1, QString(),
            QStringLiteral("Вы работает с съемного устройства, но выбранная папка с профилями находится на "
                           "другом диске. Это может привести к тому, что данные будут не доступны на другом "
                           "устройстве. Проверьте правильно ли выбрано место хранения профилей."),
            10);
    // The folder may have changed, so whether the typed profile has a password is checked again.
    sComboBox1Change();
}

void TForm3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    refresh();
    if (!m_commandLine.isEmpty()) {
        // Command-line log-in, once, after the window has appeared.
        const QString name = m_commandLine;
        // Cleared before scheduling, so a later show does not log in again.
        m_commandLine.clear();
        // The login runs from the event loop, outside this show event.
        QTimer::singleShot(0, this, [this, name] {
            sComboBox1->setEditText(name);
            sButton1Click();
        });
    }
}

void TForm3::sComboBox1Change()
{
    // The name is trimmed, so " Anna " looks up "Anna". The password found is kept in m_password,
    // and whether there is one decides the panel.
    m_password = storedPassword(m_ws.session().dataFolder, sComboBox1->currentText().trimmed());
    sPanel2->setVisible(!m_password.isEmpty());
}

void TForm3::autostartClick()
{
    QString error;
    // The untrimmed name is written, and a failure is reported with the autostart file's name. The
    // boxes below are updated after the write either way.
    if (!writeAutostart(programPath(), CheckBox1->isChecked(), sCheckBox1->isChecked(),
                        sComboBox1->currentText(), &error))
        reportWriteFailure(m_ws.services().prompts, autostartFile(), error);
    sCheckBox1->setEnabled(CheckBox1->isChecked());
    // Turning autostart off also clears the profile box.
    if (!CheckBox1->isChecked())
        sCheckBox1->setChecked(false);
}

bool TForm3::sButton1Click()
{
    const QDate date = sMonthCalendar1->selectedDate();
    const LoginResult r =
        m_ws.login(sComboBox1->currentText(), sMaskEdit1->text(), date, sCheckBox3->isChecked());
    // A wrong password keeps the dialog open, with focus and a balloon on the password field.
    // Every other result except LoggedIn just returns false here.
    if (r == LoginResult::WrongPassword) {
        sMaskEdit1->setFocus();
        m_ws.services().prompts.balloon(sMaskEdit1, QString(), QStringLiteral("Пароль не совпал"), 5);
        return false;
    }
    if (r != LoginResult::LoggedIn)
        return false;
    // Cleared before hide and accept, so nothing after this asks whether to quit; the password is
    // also wiped from the field.
    m_loginRequired = false;
    sMaskEdit1->clear();
    hide();
    accept();
    return true;
}

bool TForm3::quitWithoutProfile()
{
    if (!m_ws.services().prompts.confirm(QStringLiteral("Не выбран не один профиль, закрыть программу?")))
        return false;
    // QCoreApplication::exit(0) makes the running event loop return 0; it does not stop this
    // function.
    QCoreApplication::exit(0);
    return true;
}

void TForm3::closeEvent(QCloseEvent* event)
{
    // While no login has succeeded, closing the window asks whether to quit. A no ignores the
    // event and the dialog stays.
    if (m_loginRequired) {
        if (quitWithoutProfile())
            event->accept();
        else
            event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TForm3::reject()
{
    // Escape and other rejects ask the same question while a login is required, and a no keeps the
    // dialog open.
    if (m_loginRequired && !quitWithoutProfile())
        return;
    QDialog::reject();
}

void TForm3::dismiss()
{
    // Closes without the question by clearing the requirement first.
    m_loginRequired = false;
    QDialog::reject();
}

void TForm3::forgetProfile(const QString& name)
{
    refresh();
    // After the list is reloaded, a trimmed name still equal to the forgotten profile is cleared.
    if (sComboBox1->currentText().trimmed() == name)
        sComboBox1->setEditText(QString());
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Return or Enter in the name or password field logs in and is consumed, so the key
            // goes no further.
            if (watched == sComboBox1->lineEdit() || watched == sMaskEdit1) {
                sButton1Click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kk
