/*
 * Tests the login path, where chooseProfile resolves a typed profile name and password against the
 * profiles held in a Session. It asks its questions through fake prompts and remembers the typed
 * name in a fake store. Each test builds a Fixture, whose session points at a temporary data
 * folder with an empty profile list, and adds profiles by writing their settings file with
 * savesettings. The cases cover exact password comparison and settings files that cannot be read:
 * those are set aside before the password check, or block login when they cannot be moved. Further
 * cases cover new profiles created after a confirmation, names refused because they cannot be
 * folder names, and the autostart entry.
 */
#include "core/autostart.h"
#include "core/files.h"
#include "core/login.h"
#include "core/session.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/pinnedfile.h"
#include "support/sessionfixture.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace kk;
using namespace kk::test;

namespace {

// Gives each test its own session, data folder, prompts and store through SessionFixture. The
// constructor empties the profile list, so the only profiles that exist are the ones addProfile
// adds.
struct Fixture : SessionFixture {
    Fixture()
    {
        session.dataFolder = dir.folder();
        session.profiles = {};
    }
    // Writes a profile folder with a settings file holding the scrambled password, then lists the
    // name in the session, so chooseProfile meets it the same way it meets a profile the program
    // saved. scramblePassword keeps the length, so an empty password is stored empty.
    void addProfile(const QString& name, const QString& password)
    {
        ProfileSettings s;
        s.personName = name;
        s.password = scramblePassword(password);
        s.limitText = QStringLiteral("1800");
        savesettings(dir.path(name), s, ColumnWidths());
        session.profiles.append(name);
    }
};

} // namespace

class TestLogin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void passwordIsComparedExactly_data();
    void passwordIsComparedExactly();
    void unreadableSettingsAreSetAsideBeforeThePassword_data();
    void unreadableSettingsAreSetAsideBeforeThePassword();
    void unreadableSettingsThatStayKeepTheProfileClosed();
    void newProfileAsksAndCancelStops();
    void autostartEntry();
    void namesThatCannotBeFoldersAreRefused_data();
    void namesThatCannotBeFoldersAreRefused();
};

void TestLogin::passwordIsComparedExactly_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    // The rows are an exact match, a difference only in letter case, an empty typed password
    // against a set one, and a profile with no password, which opens whatever is typed.
    QTest::newRow("match") << "Тайна"
                           << "Тайна" << true;
    QTest::newRow("case differs") << "Тайна"
                                  << "тайна" << false;
    QTest::newRow("empty typed") << "abc"
                                 << "" << false;
    QTest::newRow("no password") << ""
                                 << "anything" << true;
}

void TestLogin::passwordIsComparedExactly()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    Fixture f;
    f.addProfile(QStringLiteral("Оля"), stored);
    // Checks first that the password reads back from disk as stored. A later failure then points
    // at the comparison, not at writing or reading the file.
    QCOMPARE(storedPassword(f.session.dataFolder, QStringLiteral("Оля")), stored);
    const LoginChoice c = chooseProfile(f.session, QStringLiteral("Оля"), typed);
    // A refused login leaves the name empty, and created stays false because the profile already
    // existed.
    QCOMPARE(c.result == LoginResult::LoggedIn, ok);
    QCOMPARE(c.name, ok ? QStringLiteral("Оля") : QString());
    QVERIFY(!c.created);
}

namespace {

// The settings of "Оля" with the password "Тайна", damaged as the row says.
QByteArray damagedSettings(Fixture& f, const QString& damage)
{
    f.addProfile(QStringLiteral("Оля"), QStringLiteral("Тайна"));
    QByteArray bytes = f.dir.bytes(QStringLiteral("Оля/settings.ini"));
    // Each damage keeps the file under the same name. "nul" inserts four NUL bytes a third of the
    // way in. "utf8" puts bytes that break the UTF-8 into the first line, just before its CRLF.
    // "short" replaces the whole file with three lines.
    if (damage == QLatin1String("nul"))
        bytes.insert(bytes.size() / 3, QByteArray(4, '\0')); // the password line stays whole
    else if (damage == QLatin1String("utf8"))
        bytes.insert(bytes.indexOf("\r\n"), "\xD0\xD0\xFF");
    else if (damage == QLatin1String("short"))
        bytes = QByteArray("\xEF\xBB\xBFОля\r\n1\r\n170\r\n");
    // The damaged bytes are returned so the caller can compare the set-aside copy with them byte
    // for byte.
    f.dir.put(QStringLiteral("Оля/settings.ini"), bytes);
    return bytes;
}

QStringList setAsideCopies(const Fixture& f)
{
    // Lists the copies made when an unreadable settings file was moved aside; the tests count them
    // and look for their names in the error text.
    return QDir(f.dir.path(QStringLiteral("Оля"))).entryList({QStringLiteral("settings.ini.unreadable-*")});
}

} // namespace

void TestLogin::unreadableSettingsAreSetAsideBeforeThePassword_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("typed");

    // Read as they are, the first two lock the owner out (the password line of a file with
    // NUL bytes still reads, a damaged UTF-8 file turns into other letters), the third
    // opens without asking while its settings are lost at the next save.
    QTest::newRow("NUL bytes, nothing typed") << "nul"
                                              << "";
    QTest::newRow("NUL bytes, another password typed") << "nul"
                                                       << "другой";
    QTest::newRow("damaged UTF-8, the password typed") << "utf8"
                                                       << "Тайна";
    QTest::newRow("too short to read") << "short"
                                       << "";
}

void TestLogin::unreadableSettingsAreSetAsideBeforeThePassword()
{
    QFETCH(QString, damage);
    QFETCH(QString, typed);
    Fixture f;
    const QByteArray bytes = damagedSettings(f, damage);

    // The file is moved aside and reported before the password is asked for; the profile
    // opens as one without settings, as it would with the file deleted.
    QCOMPARE(storedPassword(f.session.dataFolder, QStringLiteral("Оля")), QString());
    // Login succeeds whatever is typed, because the damaged file was moved away first and no
    // password is left to check.
    const LoginChoice c = chooseProfile(f.session, QStringLiteral("Оля"), typed);
    QCOMPARE(c.result, LoginResult::LoggedIn);
    // The original name must be gone, and exactly one copy must hold the damaged bytes unchanged,
    // so nothing was lost or rewritten.
    QVERIFY(!QFileInfo::exists(f.dir.path(QStringLiteral("Оля/settings.ini"))));
    const QStringList copies = setAsideCopies(f);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(f.dir.bytes(QStringLiteral("Оля/") + copies.first()), bytes);
    // A single error prompt is shown, and it names the copy so the user can find it.
    QCOMPARE(f.prompts.texts(QStringLiteral("error")).size(), 1);
    QVERIFY(f.prompts.texts(QStringLiteral("error")).first().contains(copies.first()));
}

void TestLogin::unreadableSettingsThatStayKeepTheProfileClosed()
{
    Fixture f;
    const QByteArray bytes = damagedSettings(f, QStringLiteral("nul"));
    // PinnedFile holds the settings file so that chooseProfile cannot move it. When ok() is false
    // the platform gives no way to do that, and the test is skipped.
    PinnedFile pin(f.dir.path(QStringLiteral("Оля/settings.ini")));
    if (!pin.ok())
        QSKIP("files cannot be made immutable here");

    // Neither read nor moved: the password cannot be checked, so the profile stays closed.
    const LoginChoice c = chooseProfile(f.session, QStringLiteral("Оля"), QStringLiteral("Тайна"));
    QVERIFY(c.result != LoginResult::LoggedIn);
    QCOMPARE(c.name, QString());
    // The pin is released before the checks so the file can be read and later renamed. The file
    // must be unchanged, with no copy made.
    pin.release();
    QCOMPARE(f.dir.bytes(QStringLiteral("Оля/settings.ini")), bytes);
    QCOMPARE(setAsideCopies(f), QStringList());
    // Exactly one error prompt is shown, and its text asks the user to move the file.
    QCOMPARE(f.prompts.texts(QStringLiteral("error")).size(), 1);
    QVERIFY(f.prompts.texts(QStringLiteral("error")).first().contains(QStringLiteral("переместите")));

    // Once the user has moved it, the profile opens.
    QVERIFY(
        QFile::rename(f.dir.path(QStringLiteral("Оля/settings.ini")), f.dir.path(QStringLiteral("Оля.ini"))));
    // After the file is renamed out of the profile folder, the profile has no settings file and
    // opens with an empty password.
    QCOMPARE(chooseProfile(f.session, QStringLiteral("Оля"), QString()).result, LoginResult::LoggedIn);
}

void TestLogin::newProfileAsksAndCancelStops()
{
    Fixture f;
    // The fake prompt answers the first confirmation with false, so the question about the missing
    // profile is declined. Cancelled comes back and no folder is made.
    f.prompts.answers = {false};
    QCOMPARE(chooseProfile(f.session, QStringLiteral("Коля"), QString()).result, LoginResult::Cancelled);
    QCOMPARE(f.prompts.lastText(), QStringLiteral("Профиля \"Коля\" не существует, создать?"));
    QVERIFY(!QFileInfo::exists(f.dir.path(QStringLiteral("Коля"))));

    // No name typed: "Новый", created after the question.
    const LoginChoice c = chooseProfile(f.session, QString(), QString());
    QCOMPARE(c.result, LoginResult::LoggedIn);
    QCOMPARE(c.name, QStringLiteral("Новый"));
    QVERIFY(c.created);
    // The created profile goes first in the session's list and gets its own folder.
    QCOMPARE(f.session.profiles.first(), QStringLiteral("Новый"));
    QVERIFY(QFileInfo(f.dir.path(QStringLiteral("Новый"))).isDir());

    // The typed name is remembered as typed, and opened trimmed.
    f.addProfile(QStringLiteral("Оля"), QString());
    // The profile opened has its leading and trailing blanks trimmed. The store keeps the text
    // exactly as typed under the key "profile".
    QCOMPARE(chooseProfile(f.session, QStringLiteral(" Оля "), QString()).name, QStringLiteral("Оля"));
    QCOMPARE(f.store.text(QStringLiteral("profile")), QStringLiteral(" Оля "));
}

void TestLogin::autostartEntry()
{
    TempData d;
    // Pointing XDG_CONFIG_HOME at a temporary folder keeps the autostart file out of the real
    // configuration; the variable is unset at the end.
    qputenv("XDG_CONFIG_HOME", d.path(QStringLiteral("config")).toUtf8());
    const QString program = QStringLiteral("/home/u/kk/mavo-kk");
    // No entry exists yet, so it reads as disabled.
    QVERIFY(!readAutostart(program, QStringLiteral("Оля")).enabled);
    QVERIFY(writeAutostart(program, true, true, QStringLiteral("Оля")));
    // Read back with the profile name in lower case, the entry still counts as carrying the
    // profile. The command quotes the program path and the profile name as separate arguments.
    AutostartState st = readAutostart(program, QStringLiteral("оля"));
    QVERIFY(st.enabled);
    QVERIFY(st.withProfile);
    QCOMPARE(st.command, QStringLiteral("\"/home/u/kk/mavo-kk\" \"Оля\""));
    // Writing with the profile flag false keeps the entry enabled but drops the profile argument.
    QVERIFY(writeAutostart(program, true, false, QStringLiteral("Оля")));
    QVERIFY(!readAutostart(program, QStringLiteral("Оля")).withProfile);
    // Disabling deletes the file named by autostartFile() rather than keeping a disabled entry.
    QVERIFY(writeAutostart(program, false, false, QString()));
    QVERIFY(!QFileInfo::exists(autostartFile()));
    qunsetenv("XDG_CONFIG_HOME");
}

void TestLogin::namesThatCannotBeFoldersAreRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: accepted
    const QString reserved = QStringLiteral("занято программой");
    // The dot entries and the two folder names the program uses itself are reserved. The match is
    // case-sensitive, so "Data" passes as an ordinary name.
    QTest::newRow("dot") << "." << reserved;
    QTest::newRow("dot dot") << ".." << reserved;
    QTest::newRow("shared data folder") << "data" << reserved;
    QTest::newRow("recipes folder") << "recipes" << reserved;
    QTest::newRow("Data differs in case: a name") << "Data" << QString();
    QTest::newRow("blanks only") << "   "
                                 << "одних пробелов";
    QTest::newRow("slash") << "a/b"
                           << "не может содержать символы";
    QTest::newRow("colon") << "Маша:1"
                           << "не может содержать символы";
    QTest::newRow("line break") << "Ма\nша"
                                << "служебные символы";
    // The length limit counts UTF-8 bytes, and each U+0416 takes two. So 127 of them plus "a" make
    // 255 bytes and pass, 128 of them make 256 and are refused, and 300 ASCII letters make 300.
    QTest::newRow("255 bytes") << QString(127, QChar(0x0416)) + QLatin1Char('a') << QString();
    QTest::newRow("256 bytes") << QString(128, QChar(0x0416)) << "слишком длинное";
    QTest::newRow("300 letters") << QString(300, QLatin1Char('a')) << "слишком длинное";
    QTest::newRow("ordinary") << "Маша 2" << QString();
}

void TestLogin::namesThatCannotBeFoldersAreRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Fixture f;
    const LoginChoice c = chooseProfile(f.session, typed, QString());
    if (message.isEmpty()) {
        QCOMPARE(c.result, LoginResult::LoggedIn);
        // An accepted name opens a folder under its trimmed form.
        QVERIFY(QFileInfo(f.dir.path(typed.trimmed())).isDir());
        return;
    }
    // A refusal returns InvalidName, with the message as the last prompt; on failure the actual
    // text is printed.
    QCOMPARE(c.result, LoginResult::InvalidName);
    QVERIFY2(f.prompts.lastText().contains(message), qPrintable(f.prompts.lastText()));
    // Nothing was asked, created or remembered.
    QCOMPARE(f.prompts.texts(QStringLiteral("confirm")), QStringList());
    QVERIFY(!f.store.contains(QStringLiteral("profile")));
    // The data folder must stay empty, which shows the name is checked before any folder or
    // settings file is written.
    QCOMPARE(QDir(f.dir.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QFileInfo::exists(f.dir.path(QStringLiteral("settings.ini"))));
}

KK_TEST(TestLogin)
#include "tst_login.moc"
