/*
 * Drives the login window TForm3 and its password dialog TForm31 against a temporary workspace,
 * and checks what each user action leaves in the session, the profile folders, the autostart entry
 * and the fake prompt log. Every test builds a Fixture first, so the workspace and the redirected
 * config folder exist before a window is built on f.ws; testModelsUnder then checks the models
 * under that window. Answers in f.prompts.answers must be set before the action that asks. Prompt
 * texts aimed at a field start with its object name and "||".
 */
#include "core/autostart.h"
#include "core/files.h"
#include "core/session.h"
#include "modeltesters.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"
#include "ui/login/TForm3.h"
#include "ui/login/TForm31.h"
#include "ui/main/TForm1.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kk;
using namespace kk::test;

namespace {

// Points XDG_CONFIG_HOME at a config folder inside the temporary directory for the fixture's
// lifetime, so code that finds the configuration folder through that variable works inside the
// test directory. The destructor removes the variable rather than restoring any earlier value.
struct Fixture : WorkspaceFixture {
    Fixture() { qputenv("XDG_CONFIG_HOME", dir.path(QStringLiteral("config")).toUtf8()); }
    ~Fixture() { qunsetenv("XDG_CONFIG_HOME"); }
};

} // namespace

class TestTForm3 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commandLineWithPasswordWaits();
    void newNameAsksAndCancelKeepsWindow();
    void refusedCharactersAndChosenDate();
    void autostartBoxes();
    void closingWhileLoginRequiredAsks();
    void passwordWindow();
    void removableDriveWarning_data();
    void removableDriveWarning();
};

// A profile named on the command line that has a password is not logged in on show. The window
// opens the password panel and a five-second balloon on the mask edit, and the session profile is
// set, with the window hidden, only after Return with the right password.
void TestTForm3::commandLineWithPasswordWaits()
{
    Fixture f;
    f.addProfile(QStringLiteral("Маша"), QStringLiteral("Пароль1"));
    TForm3 w(f.ws);
    testModelsUnder(&w);
    w.setCommandLineProfile(QStringLiteral("Маша"));
    w.show();
    // QTRY_VERIFY keeps running the event loop, so a balloon raised after show() has returned is
    // still caught.
    QTRY_VERIFY(f.prompts.texts(QStringLiteral("balloon")).size() == 1);
    QCOMPARE(f.prompts.texts(QStringLiteral("balloon")).first(),
             QStringLiteral("sMaskEdit1||Пароль не совпал"));
    QCOMPARE(f.prompts.calls.last().seconds, 5);
    QVERIFY(w.sPanel2->isVisible());
    QVERIFY(f.session.profile.isEmpty());

    w.sMaskEdit1->insert(QStringLiteral("Пароль1"));
    QTest::keyClick(w.sMaskEdit1, Qt::Key_Return);
    QCOMPARE(f.session.profile, QStringLiteral("Маша"));
    QVERIFY(!w.isVisible());
}

// An unknown name typed into the combo box is only created after a confirm. Answering no keeps the
// window, leaves the session without a profile, creates no folder and keeps the typed name in the
// box.
void TestTForm3::newNameAsksAndCancelKeepsWindow()
{
    Fixture f;
    f.addProfile(QStringLiteral("Маша"), QString());
    TForm3 w(f.ws);
    testModelsUnder(&w);
    w.show();
    QVERIFY(!w.sPanel2->isVisible());
    QCOMPARE(w.sComboBox1->count(), 1);
    // The edit text is cleared first so the inserted name replaces the text already in the box
    // instead of being appended to it.
    w.sComboBox1->setEditText(QString());
    w.sComboBox1->lineEdit()->insert(QStringLiteral("Новенький"));
    f.prompts.answers = {false};
    QTest::keyClick(w.sComboBox1->lineEdit(), Qt::Key_Return);
    QCOMPARE(f.prompts.lastText(), QStringLiteral("Профиля \"Новенький\" не существует, создать?"));
    QVERIFY(w.isVisible());
    QVERIFY(f.session.profile.isEmpty());
    QVERIFY(!QFileInfo::exists(f.dir.path(QStringLiteral("Новенький"))));
    QCOMPARE(w.sComboBox1->currentText(), QStringLiteral("Новенький"));
}

// Characters not allowed in a profile name are dropped as they are typed, so of "An:na?/" only
// "Anna" remains. The date picked in the calendar names the day file inside the profile folder as
// day.month.year, and 30 Nov 2026 becomes "30.11.2026.txt".
void TestTForm3::refusedCharactersAndChosenDate()
{
    Fixture f;
    TForm3 w(f.ws);
    testModelsUnder(&w);
    w.show();
    w.sComboBox1->setEditText(QString());
    QTest::keyClicks(w.sComboBox1->lineEdit(), QStringLiteral("An:na?/"));
    QCOMPARE(w.sComboBox1->currentText(), QStringLiteral("Anna"));
    w.sMonthCalendar1->setSelectedDate(QDate(2026, 11, 30));
    QTest::mouseClick(w.sButton1, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(f.session.dayPath, f.dir.path(QStringLiteral("Anna/30.11.2026.txt")));
}

// sCheckBox1 stays disabled until CheckBox1 is ticked. Ticking it writes an autostart file whose
// Exec line quotes the program path and then the profile name. Unticking CheckBox1 deletes the
// file and also disables and clears sCheckBox1.
void TestTForm3::autostartBoxes()
{
    Fixture f;
    TForm3 w(f.ws);
    testModelsUnder(&w);
    w.show();
    w.sComboBox1->setEditText(QStringLiteral("Маша"));
    QVERIFY(!w.sCheckBox1->isEnabled());
    w.CheckBox1->click();
    QVERIFY(w.sCheckBox1->isEnabled());
    w.sCheckBox1->click();
    // The Exec line is matched with contains, so other lines in the file do not affect the check.
    QVERIFY(TryToLoadFile(autostartFile())
                .contains(QStringLiteral("Exec=\"") + QCoreApplication::applicationFilePath() +
                          QStringLiteral("\" \"Маша\"")));
    w.CheckBox1->click();
    QVERIFY(!QFileInfo::exists(autostartFile()));
    QVERIFY(!w.sCheckBox1->isEnabled());
    QVERIFY(!w.sCheckBox1->isChecked());
}

// While a login is required, closing asks whether to quit with no profile chosen, and a no keeps
// the window shown. Once the requirement is off, close() hides it.
void TestTForm3::closingWhileLoginRequiredAsks()
{
    Fixture f;
    TForm3 w(f.ws);
    testModelsUnder(&w);
    w.setLoginRequired(true);
    w.show();
    f.prompts.answers = {false};
    w.close();
    QVERIFY(w.isVisible());
    QCOMPARE(f.prompts.lastText(), QStringLiteral("Не выбран не один профиль, закрыть программу?"));
    w.setLoginRequired(false);
    w.close();
    QVERIFY(!w.isVisible());
}

// TForm31 changes the logged-in profile's password. Before each attempt, fill calls prepare() and
// show(), types both passwords one key per character and presses sBitBtn2. A wrong old password
// keeps the dialog and the stored value, and the right one stores the new password. A failed write
// keeps the old value in the file and in memory. A password that cannot be stored is refused with
// a hint on sEdit2, and an empty new password removes the password.
void TestTForm3::passwordWindow()
{
    Fixture f;
    f.addProfile(QStringLiteral("Маша"), QStringLiteral("old"));
    QCOMPARE(f.ws.login(QStringLiteral("Маша"), QStringLiteral("old"), QDate(2026, 1, 1)),
             LoginResult::LoggedIn);
    // The dialog is built on the profile that login() made current, which is why the login result
    // is checked first.
    TForm31 w(f.ws.profile());
    const auto fill = [&w](const QString& old, const QString& fresh) {
        w.prepare();
        w.show();
        // One key event per character, Cyrillic included.
        for (const auto& [edit, text] : {std::pair{w.sEdit1, old}, std::pair{w.sEdit2, fresh}})
            for (const QChar c : text)
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), {});
        QTest::mouseClick(w.sBitBtn2, Qt::LeftButton);
    };
    fill(QStringLiteral("wrong"), QStringLiteral("new"));
    QVERIFY(w.isVisible());
    QCOMPARE(f.prompts.lastText(), QStringLiteral("sEdit1||Указан не верный старый пароль!"));
    QCOMPARE(f.prompts.calls.last().seconds, 5);
    QCOMPARE(storedPassword(f.session.dataFolder, QStringLiteral("Маша")), QStringLiteral("old"));

    fill(QStringLiteral("old"), QStringLiteral("new"));
    QVERIFY(!w.isVisible());
    QCOMPARE(f.prompts.lastText(), QStringLiteral("Установлен новый пароль на вход в профиль!"));
    QCOMPARE(storedPassword(f.session.dataFolder, QStringLiteral("Маша")), QStringLiteral("new"));

    // A failed save keeps the password the file holds, in memory too.
    const QString settings = f.session.profileFile(QStringLiteral("settings.ini"));
    // mkpath creates settings.ini as a directory, so writing it as a file fails. removeRecursively
    // afterwards frees the path for the last, successful save.
    QVERIFY(QFile::remove(settings));
    QVERIFY(QDir().mkpath(settings + QStringLiteral("/blocked")));
    fill(QStringLiteral("new"), QStringLiteral("newer"));
    QVERIFY(w.isVisible());
    QVERIFY(f.prompts.lastText().contains(QStringLiteral("Не удалось сохранить файл")));
    QCOMPARE(unscramblePassword(f.session.settings.password), QStringLiteral("new"));
    QVERIFY(QDir(settings).removeRecursively());

    // reject() closes the dialog that the previous attempt left open before fill prepares and
    // shows it again.
    w.reject();
    fill(QStringLiteral("new"), QStringLiteral("У")); // would scramble into a line break
    QVERIFY(w.isVisible());
    QCOMPARE(f.prompts.lastText(),
             QStringLiteral("sEdit2||Этот пароль нельзя сохранить: выберите другие символы."));

    w.reject();
    fill(QStringLiteral("new"), QString());
    QVERIFY(!w.isVisible());
    QCOMPARE(f.prompts.lastText(), QStringLiteral("Пароль на вход в профиль был снят."));
    QCOMPARE(storedPassword(f.session.dataFolder, QStringLiteral("Маша")), QString());
}

// The balloon appears only when the program runs from a removable drive that is not the drive of
// the data folder. Image2 shows for any removable drive.
void TestTForm3::removableDriveWarning_data()
{
    QTest::addColumn<bool>("removable");
    QTest::addColumn<bool>("sameDrive");
    QTest::addColumn<bool>("warned");
    QTest::newRow("program on a removable drive, profiles elsewhere") << true << false << true;
    QTest::newRow("program and profiles on one removable drive") << true << true << false;
    QTest::newRow("program on a fixed drive") << false << false << false;
}

void TestTForm3::removableDriveWarning()
{
    QFETCH(bool, removable);
    QFETCH(bool, sameDrive);
    QFETCH(bool, warned);
    Fixture f;
    f.drives.type = removable ? DriveType::Removable : DriveType::Fixed;
    // With sameDrive the prefix is the data folder itself, so the program folder sits inside the
    // profiles' folder. Otherwise it sits under a separate media path.
    f.drives.prefix = sameDrive ? f.session.dataFolder : QStringLiteral("/media/usb/");
    f.session.programFolder = f.drives.prefix + QStringLiteral("kk/");
    TForm3 w(f.ws);
    testModelsUnder(&w);
    w.show();
    QCOMPARE(!w.Image2->isHidden(), removable);
    const QStringList balloons = f.prompts.texts(QStringLiteral("balloon"));
    QCOMPARE(balloons.size(), warned ? 1 : 0);
    if (warned) {
        QVERIFY(balloons.first().startsWith(QStringLiteral("sedit1||Вы работает с съемного устройства")));
        // This warning stays for ten seconds, twice as long as the password balloons.
        QCOMPARE(f.prompts.calls.last().seconds, 10);
    }
}

KK_TEST(TestTForm3)
#include "tst_tform3.moc"
