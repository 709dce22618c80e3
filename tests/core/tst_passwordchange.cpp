/*
 * Tests changePassword, which checks the typed old password against the scrambled one in a
 * ProfileSettings, sets or clears the new one and calls a save callback. One data-driven test runs
 * each row through a callback that counts its calls, records the password in the settings at that
 * moment and returns the row's save result. The rows fix the message and the field to mark, and
 * the password the settings hold afterwards. They also show that a failed save puts the previous
 * password back.
 */
#include "core/passwordchange.h"
#include "core/profilesettings.h"
#include "support/testregistry.h"

#include <QTest>

using namespace kk;

class TestPasswordChange : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void change_data();
    void change();
};

void TestPasswordChange::change_data()
{
    QTest::addColumn<QString>("current"); // plain, empty for none
    QTest::addColumn<QString>("oldTyped");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<bool>("saves");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<PasswordField>("field");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("after"); // plain password held afterwards
    QTest::addColumn<int>("saveCalls");
    const QString wrongOld = QStringLiteral("Указан не верный старый пароль!");
    const QString unstorable = QStringLiteral("Этот пароль нельзя сохранить: выберите другие символы.");
    const QString set = QStringLiteral("Установлен новый пароль на вход в профиль!");
    const QString removed = QStringLiteral("Пароль на вход в профиль был снят.");
    // With no current password, the old password field is not checked at all.
    QTest::newRow("first password, old field ignored")
        << ""
        << "whatever"
        << "new" << true << true << PasswordField::None << set << "new" << 1;
    QTest::newRow("right old password") << "old"
                                        << "old"
                                        << "new" << true << true << PasswordField::None << set << "new" << 1;
    QTest::newRow("wrong old password refused")
        << "old"
        << "Old"
        << "new" << true << false << PasswordField::Old << wrongOld << "old" << 0;
    QTest::newRow("empty old password refused")
        << "old"
        << ""
        << "new" << true << false << PasswordField::Old << wrongOld << "old" << 0;
    // This password is refused before any save because its scrambled form contains a line break
    // (see the settings tests).
    QTest::newRow("unstorable new password refused")
        << "old"
        << "old" << QStringLiteral("У") << true << false << PasswordField::New << unstorable << "old" << 0;
    QTest::newRow("empty new password removes it")
        << "old"
        << "old"
        << "" << true << true << PasswordField::None << removed << "" << 1;
    // A save that returns false is still called once, but changed stays false, the message is
    // empty and the old password is restored.
    QTest::newRow("failed save rolls back") << "old"
                                            << "old"
                                            << "new" << false << false << PasswordField::None << ""
                                            << "old" << 1;
    QTest::newRow("failed save of a first password rolls back")
        << ""
        << ""
        << "new" << false << false << PasswordField::None << ""
        << "" << 1;
}

void TestPasswordChange::change()
{
    QFETCH(QString, current);
    QFETCH(QString, oldTyped);
    QFETCH(QString, fresh);
    QFETCH(bool, saves);
    QFETCH(bool, changed);
    QFETCH(PasswordField, field);
    QFETCH(QString, message);
    QFETCH(QString, after);
    QFETCH(int, saveCalls);
    ProfileSettings s;
    // A row's empty plain password stands for no password and is stored as an empty value.
    s.password = current.isEmpty() ? QString() : scramblePassword(current);
    int calls = 0;
    QString passwordWhenSaved;
    // The callback reads s.password when it is called, so it sees what changePassword wrote before
    // saving.
    const PasswordChange r = changePassword(s, oldTyped, fresh, [&] {
        ++calls;
        passwordWhenSaved = unscramblePassword(s.password);
        return saves;
    });
    QCOMPARE(r.changed, changed);
    QCOMPARE(r.field, field);
    QCOMPARE(r.message, message);
    QCOMPARE(unscramblePassword(s.password), after);
    // An empty stored value must mean no password, and a set password must never be stored empty.
    QCOMPARE(s.password.isEmpty(), after.isEmpty());
    QCOMPARE(calls, saveCalls);
    if (calls > 0)
        QCOMPARE(passwordWhenSaved, fresh); // the save writes the new password
}

KK_TEST(TestPasswordChange)
#include "tst_passwordchange.moc"
