// The synchronisation window as a user drives it: the field checks that stop an action
// before the server, the server's replies as shown, and whole profiles carried from one data
// folder to another through the real server, by the phone route and by the computer route.
#include "core/files.h"
#include "core/platform/http.h"
#include "diary/dayfile.h"
#include "diary/openday.h"
#include "mainfixture.h"
#include "session/workspace.h"
#include "support/fakeserver.h"
#include "support/filetree.h"
#include "support/localserver.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/meals/MealsPage.h"
#include "ui/sync/TForm18.h"
#include "ui/sync/TForm34.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Profile name used for the login and for folder paths. The server receives it as "olya" in the
// PROF field, as computerUploadSendsTheTransferFileUnderTheLatinName shows.
const QString kProfile = u"Оля"_s;

// Builds one food line of a day file. Only the name, grams, kilocalories and time vary, while the
// other fields are the same for every line.
QString foodLine(const QString& time, const QString& name, const QString& grams, const QString& kcal)
{
    return name + u";"_s + grams + u";1;2;3;"_s + kcal + u";4;0,5;50;"_s + time + u";комм;0;;;;;;"_s;
}

// Assembles a day file: the comment line, the food lines, then sections separated by the "N%%"
// marker lines. Readings and water lines go in their own sections, and the water total is written
// before marker 4.
QStringList dayLines(const QString& comment, const QStringList& food, const QStringList& readings = {},
                     const QStringList& water = {})
{
    // The total is the sum of the second field of each water line. For example, {"09:00;250"}
    // gives 250 and no water gives 0.
    int waterMl = 0;
    for (const QString& line : water)
        waterMl += line.section(u';', 1).toInt();
    QStringList lines{comment};
    lines << food << u"1%%"_s << u"300"_s << u"70"_s << u"10"_s << u"20"_s << u"30"_s << u"2%%"_s << u"3%%"_s
          << u"0"_s << QString::number(waterMl) << u"4%%"_s << readings << u"5%%"_s << water << u"6%%"_s;
    return lines;
}

// The day file as the diary reads it and would write it again.
QStringList asTheDiaryReadsIt(const QString& path)
{
    // Parsing and writing the file again through the diary code lets two folders be compared by
    // content rather than by raw bytes.
    OpenDay day;
    readDayFileLines(TryToLoadFile(path), day);
    return dayFileLines(day);
}

// "Оля" logged in with the synchronisation window opened by Ctrl+Shift+S.
struct SyncFixture : MainFixture {
    TForm18* w = nullptr;

    // An empty server string leaves kProductServerKey unset, which withoutAServerNothingIsSent
    // relies on. The files callback writes into dir before compose so the login sees them.
    explicit SyncFixture(const QString& server, const std::function<void(TempData&)>& files = {})
    {
        if (!server.isEmpty())
            store.setValue(QString::fromLatin1(kProductServerKey), server);
        if (files)
            files(dir);
        compose();
        form().show();
        login(kProfile);
        // The Ctrl+Shift+S shortcut reaches the main form only while it is the active window.
        QApplication::setActiveWindow(&form());
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        QTest::keyClick(&form(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        w = form().syncWindow();
        QVERIFY(w->isVisible());
        // Prompts raised during log-in are dropped, so each test sees only its own messages and
        // confirms.
        prompts.calls.clear();
    }
    // The phone route sits on tab 0 and needs both an account and a key. retype replaces any
    // earlier text.
    void phone(const QString& account, const QString& key)
    {
        w->sPageControl1->setCurrentIndex(0);
        retype(w->sEdit1, account);
        retype(w->sEdit2, key);
    }
    // The computer route sits on tab 1 and uses only the masked key field.
    void computer(const QString& key)
    {
        w->sPageControl1->setCurrentIndex(1);
        retype(w->sMaskEdit2, key);
    }
    QString profileFile(const QString& relative) const { return dir.path(kProfile + u"/"_s + relative); }
};

// Writes a base file at the data root and, under the profile folder, two days plus med, training
// and zamer.ini files. "Суп" is eaten on 12.12 but missing from userbase.csv, which
// phoneRouteCarriesTheDaysToAnotherFolder expects to be reported.
void putProfile(TempData& dir)
{
    const auto put = [&](const QString& relative, const QStringList& lines) {
        // QVERIFY inside the lambda returns only from the lambda. A failed write marks the test
        // failed, but putProfile goes on writing the rest.
        QVERIFY(writeTextFile(dir.path(relative), lines));
    };
    put(u"userbase.csv"_s, {u"Сырник;10;8,5;20;190;;0;;;;;;"_s});
    put(kProfile + u"/01.11.2026.txt"_s,
        dayLines(u"первый"_s, {foodLine(u"08:00"_s, u"Сырник"_s, u"150"_s, u"285"_s)}, {}, {u"09:00;250"_s}));
    put(kProfile + u"/12.12.2026.txt"_s, dayLines(u"сегодня"_s,
                                                  {foodLine(u"08:00"_s, u"Сырник"_s, u"150"_s, u"285"_s),
                                                   foodLine(u"13:00"_s, u"Суп"_s, u"300"_s, u"150"_s)},
                                                  {}, {u"12:00;300"_s}));
    put(kProfile + u"/med/01.11.2026.txt"_s, {u"08:00;Пульс;64;"_s});
    put(kProfile + u"/training2/01.11.2026.txt"_s, {u"Спина;10:00;11:00;8;;"_s, u"1;Тяга;60x10;;;;;;;;"_s});
    put(kProfile + u"/zamer.ini"_s, {u"01.11.2026;70;;;;;;;;;;;;;;;"_s});
}

} // namespace

class TestTForm18 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // requests is the number of calls the fake server must see. 0 means the check stopped the
    // action before any network access.
    void phoneFieldsAreCheckedBeforeTheServer_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("requests");
        const QString keyMessage = u"Нужно ввести ключ \"синхронизации\"."_s;
        // An account without "@" is refused.
        QTest::newRow("account without @") << u"ivan.example.ru"_s << u"k7Gm2"_s << u"sBitBtn5"_s
                                           << u"Заполните аккаунт."_s << u"sEdit1"_s << 0;
        // A key of 4 characters is refused by all three phone buttons, while a key of 5 reaches
        // the server.
        QTest::newRow("key of 4, all days")
            << u"ivan@example.ru"_s << u"k7Gm"_s << u"sBitBtn5"_s << keyMessage << u"sEdit2"_s << 0;
        QTest::newRow("key of 4, some days")
            << u"ivan@example.ru"_s << u"k7Gm"_s << u"sBitBtn7"_s << keyMessage << u"sEdit2"_s << 0;
        QTest::newRow("key of 4, download")
            << u"ivan@example.ru"_s << u"k7Gm"_s << u"sBitBtn6"_s << keyMessage << u"sEdit2"_s << 0;
        // A key of 5 is sent; the server refuses it and its reply is shown as it came.
        QTest::newRow("key of 5") << u"ivan@example.ru"_s << u"k7Gm2"_s << u"sBitBtn5"_s
                                  << u"Неверный аккаунт или ключ"_s << QString() << 1;
        // The download button shows its own text for a failed request, distinct from the upload's,
        // which repeats the server reply as it came.
        QTest::newRow("key of 5, download")
            << u"ivan@example.ru"_s << u"k7Gm2"_s << u"sBitBtn6"_s
            << u"Нет связи или данные по профилю и ключу не хранятся на сервере.\nПроверьте соединение, "
               "\"Ключ синхронизации\" и \"Имя профиля\"."_s
            << QString() << 1;
    }
    void phoneFieldsAreCheckedBeforeTheServer()
    {
        QFETCH(QString, account);
        QFETCH(QString, key);
        QFETCH(QString, button);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        QFETCH(int, requests);
        FakeServer server;
        SyncFixture f(server.address());
        f.phone(account, key);
        // The button is found by objectName taken from the data row.
        QTest::mouseClick(f.w->findChild<QPushButton*>(button), Qt::LeftButton);

        QCOMPARE(f.prompts.texts(u"message"_s), QStringList{message});
        // Focus is checked only for rows refused before the server, where it moves to the field at
        // fault.
        if (!focused.isEmpty())
            QCOMPARE(f.w->focusWidget()->objectName(), focused);
        QCOMPARE(server.requests.size(), requests);
        QVERIFY(f.w->isVisible());
        // The exchange window is never opened on these paths.
        QVERIFY(!f.form().exchangeWindow()->isVisible());
        // What was typed is kept for the next run.
        QCOMPARE(f.store.text(u"syncacc"_s), account);
        QCOMPARE(f.store.text(u"synckey"_s), key);
    }

    // The rows bracket the accepted computer keys: 13 and 17 characters are refused, while 14 and
    // 16 reach the server.
    void accountKeyLength_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("requests");
        QTest::newRow("13 characters") << QString(13, u'a') << u"sBitBtn1"_s << u"Заполните аккаунт."_s << 0;
        QTest::newRow("17 characters") << QString(17, u'a') << u"sBitBtn1"_s << u"Заполните аккаунт."_s << 0;
        QTest::newRow("14 characters")
            << QString(14, u'a') << u"sBitBtn1"_s << u"Данные успешно сохранены на сервере."_s << 1;
        // An empty key on download is refused with its own text, before any request.
        QTest::newRow("empty, download") << QString() << u"sBitBtn2"_s << u"Не заполнен аккаунт!"_s << 0;
        QTest::newRow("not stored, download")
            << QString(16, u'b') << u"sBitBtn2"_s
            << u"На сервере не хранится таких данных! Проверьте имя профиля или "
               "аккаунт."_s
            << 1;
    }
    void accountKeyLength()
    {
        QFETCH(QString, key);
        QFETCH(QString, button);
        QFETCH(QString, message);
        QFETCH(int, requests);
        FakeServer server;
        SyncFixture f(server.address());
        f.computer(key);
        QTest::mouseClick(f.w->findChild<QPushButton*>(button), Qt::LeftButton);

        QCOMPARE(f.prompts.texts(u"message"_s), QStringList{message});
        QCOMPARE(server.requests.size(), requests);
        // When the check refuses the key, focus returns to the key field.
        if (requests == 0)
            QCOMPARE(f.w->focusWidget(), f.w->sMaskEdit2);
        // Nothing the upload wrote for sending stays behind.
        QVERIFY(!QFile::exists(f.dir.path(u"data/"_s + key + u".txt"_s)));
        // sinh.txt is the name the computer upload gives its transfer file. The test expects it to
        // be removed whether or not the upload succeeded.
        QVERIFY(!QFile::exists(f.dir.path(u"data/sinh.txt"_s)));
    }

    void computerUploadSendsTheTransferFileUnderTheLatinName()
    {
        FakeServer server;
        SyncFixture f(server.address());
        f.computer(u"ABCDEFGHIJKLMNOP"_s);
        QTest::mouseClick(f.w->sBitBtn1, Qt::LeftButton);
        QCOMPARE(server.requests.size(), 1);
        const FakeServer::Request& r = server.requests.first();
        // One multipart request goes to the upload script. It carries the key, the Latin profile
        // name and the transfer file in DF2SOW.
        QCOMPARE(r.path, u"/users/upload2.php"_s);
        QCOMPARE(r.field("KEY"), "ABCDEFGHIJKLMNOP");
        QCOMPARE(r.field("PROF"), "olya");
        QCOMPARE(r.fileNames.value("DF2SOW"), "sinh.txt");
        // The transfer file content carries a header naming the profile in Cyrillic, while the
        // file name and PROF use the Latin form.
        QVERIFY(QString::fromUtf8(r.field("DF2SOW")).contains(u"Профиль: Оля]"_s));
        // A successful computer upload closes the window.
        QVERIFY(!f.w->isVisible());
    }

    void fieldsRefuseForbiddenCharactersAndTheKeyIsHidden()
    {
        FakeServer server;
        SyncFixture f(server.address());
        f.phone(u"iv*a/n:<>?\\`|\"@mail.ru"_s, u"k?e*y"_s);
        QCOMPARE(f.w->sEdit1->text(), u"ivan@mail.ru"_s);
        QCOMPARE(f.w->sEdit2->text(), u"key"_s);
        // The profile field shows the logged-in profile and cannot be edited.
        QCOMPARE(f.w->sEdit3->text(), kProfile);
        QVERIFY(f.w->sEdit3->isReadOnly());
        QCOMPARE(f.w->windowTitle(), u"Синхронизация профиля: Оля"_s);

        f.computer(u"ab|cd"_s);
        QCOMPARE(f.w->sMaskEdit2->text(), u"abcd"_s);
        QCOMPARE(f.w->sMaskEdit2->echoMode(), QLineEdit::Password);
        // The check box toggles the key between hidden and shown.
        QTest::mouseClick(f.w->sCheckBox1, Qt::LeftButton);
        QCOMPARE(f.w->sMaskEdit2->echoMode(), QLineEdit::Normal);
        // Enter in a field presses nothing.
        QTest::keyClick(f.w->sMaskEdit2, Qt::Key_Return);
        QVERIFY(server.requests.isEmpty());
        QVERIFY(f.w->isVisible());
        // Esc closes the window.
        QTest::keyClick(f.w->sMaskEdit2, Qt::Key_Escape);
        QVERIFY(!f.w->isVisible());
    }

    void withoutAServerNothingIsSent()
    {
        SyncFixture f{QString()};
        f.phone(u"ivan@example.ru"_s, u"k7Gm2pQx9LwZ4tRb"_s);
        QTest::mouseClick(f.w->sBitBtn5, Qt::LeftButton);
        f.computer(QString(16, u'a'));
        QTest::mouseClick(f.w->sBitBtn2, Qt::LeftButton);
        const QString none =
            u"Сервер синхронизации не задан. Укажите его адрес в настройках (Настройки → Сервер)."_s;
        // Both routes give the same message when no server is configured, and no request is
        // attempted.
        QCOMPARE(f.prompts.texts(u"message"_s), (QStringList{none, none}));
        // The test expects no non-empty phone package file to be left under data.
        QVERIFY(f.dir.bytes(u"data/k7Gm2pQx9LwZ4tRb.xml"_s).isEmpty());
    }

    void uploadButtonsReturnAfterTenSeconds()
    {
        FakeServer server;
        SyncFixture f(server.address());
        f.phone(u"ivan@example.ru"_s, u"wrong"_s);
        QTest::mouseClick(f.w->sBitBtn5, Qt::LeftButton);
        // After a phone upload both upload buttons are disabled for about ten seconds. At 8 s they
        // are still off, and they must come back within the next 4 s, so the test takes 8 to 12 s
        // of real time.
        QVERIFY(!f.w->sBitBtn5->isEnabled());
        QVERIFY(!f.w->sBitBtn7->isEnabled());
        QTest::qWait(8000);
        QVERIFY(!f.w->sBitBtn5->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(f.w->sBitBtn5->isEnabled() && f.w->sBitBtn7->isEnabled(), 4000);
    }

    void aDownloadCutHalfwayChangesNothing_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("phone") << u"phone"_s;
        QTest::newRow("computer") << u"computer"_s;
    }
    void aDownloadCutHalfwayChangesNothing()
    {
        QFETCH(QString, route);
        FakeServer server;
        SyncFixture f(server.address(), putProfile);
        // The phone document is keyed by the phone key and the lowercased Cyrillic profile name.
        // The transfer file is keyed by "olya" plus the computer key.
        server.documents.insert(server.phoneKey + u"_оля"_s, QByteArray(4000, ' ') + "<package/>");
        server.transferFiles.insert(u"olya"_s + QString(16, u'a'), QByteArray(4000, ' '));
        // The reply is cut after 2000 of roughly 4000 bytes, so each download receives a truncated
        // body.
        server.cutAfter = 2000;
        const auto before = filesUnder(f.dir.folder());
        if (route == u"phone") {
            f.phone(server.phoneAccount, server.phoneKey);
            QTest::mouseClick(f.w->sBitBtn6, Qt::LeftButton);
        } else {
            f.computer(QString(16, u'a'));
            QTest::mouseClick(f.w->sBitBtn2, Qt::LeftButton);
        }
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(f.prompts.texts(u"message"_s).size(), 1);
        QVERIFY(f.prompts.texts(u"confirm"_s).isEmpty());
        // A truncated download leaves every file in the data folder as it was, asks no
        // confirmation and shows exactly one message.
        QCOMPARE(filesUnder(f.dir.folder()), before);
        QVERIFY(f.w->isVisible());
        // Both download buttons are usable again after the failure.
        QVERIFY(f.w->sBitBtn6->isEnabled() && f.w->sBitBtn2->isEnabled());
    }

    void cancelStopsTheDownload()
    {
        // A server that takes the request and never answers: "Отмена" ends the wait.
        QTcpServer silent;
        // Port 0 lets the system pick a free port. The server accepts connections but never
        // replies.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        SyncFixture f(u"http://127.0.0.1:%1"_s.arg(silent.serverPort()), putProfile);
        const auto before = filesUnder(f.dir.folder());
        f.phone(u"ivan@example.ru"_s, u"k7Gm2pQx9LwZ4tRb"_s);
        TForm34* progress = f.form().exchangeWindow();
        // The timer is armed before the click because the click returns only after the wait ends.
        // The lambda runs inside that wait, checks the progress window and presses Cancel.
        QTimer::singleShot(300, progress, [progress] {
            QVERIFY(progress->isVisible());
            QCOMPARE(progress->sLabel1->text(), u"Получение данных с сервера"_s);
            QVERIFY(!progress->sMemo1->isVisible());
            QTest::mouseClick(progress->cancelButton, Qt::LeftButton);
        });
        QTest::mouseClick(f.w->sBitBtn6, Qt::LeftButton);
        // Cancel hides the progress window without a message, and the files stay unchanged.
        QVERIFY(!progress->isVisible());
        QVERIFY(f.prompts.texts(u"message"_s).isEmpty());
        QCOMPARE(filesUnder(f.dir.folder()), before);
        QVERIFY(f.w->sBitBtn6->isEnabled());
    }

    void theMealsPageButtonOpensTheWindow()
    {
        SyncFixture f{QString()};
        f.w->close();
        f.openPage(1);
        // The Meals page button is found by objectName, and its caption names the same shortcut.
        QPushButton* button = f.form().mealsPage()->findChild<QPushButton*>(u"sBitBtnSync"_s);
        QCOMPARE(button->text(), u"Синхронизация (Ctrl+Shift+S)"_s);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(f.w->isVisible());
    }

    void phoneRouteCarriesTheDaysToAnotherFolder()
    {
        LocalServer server;
        QVERIFY(server.start());
        const LocalServer::Keys keys = server.addAccount(u"olga@example.ru"_s);
        QVERIFY(!keys.phone.isEmpty());

        SyncFixture a(server.address(), putProfile);
        // The account is typed with capitals here and in lower case in folder b, yet b downloads
        // what a sent.
        a.phone(u"Olga@Example.ru"_s, keys.phone);
        QTest::mouseClick(a.w->sBitBtn5, Qt::LeftButton);
        QCOMPARE(a.prompts.texts(u"message"_s), QStringList());
        QVERIFY(!a.w->isVisible());
        // A product found in no base cannot be sent: the exchange window stays open to say so.
        TForm34* progress = a.form().exchangeWindow();
        QVERIFY(progress->isVisible());
        QVERIFY(progress->sLabel2->isVisible());
        // The upload succeeds, but the progress window stays open and lists "Суп", the one food of
        // putProfile that is missing from userbase.csv.
        QCOMPARE(progress->sMemo1->toPlainText().split(u'\n'), QStringList{u"Суп"_s});
        QCOMPARE(progress->sLabel1->text(), u"Успешно"_s);
        QTest::mouseClick(progress->cancelButton, Qt::LeftButton);
        QVERIFY(!progress->isVisible());
        // The stamp returned by the server is stored in the session settings, and the temporary
        // phone package is removed.
        QVERIFY(!a.ws().session().settings.syncStamp.isEmpty()); // the server's stamp
        QVERIFY(!QFile::exists(a.dir.path(u"data/"_s + keys.phone + u".xml"_s)));

        SyncFixture b(server.address());
        b.phone(u"olga@example.ru"_s, keys.phone);
        QTest::mouseClick(b.w->sBitBtn6, Qt::LeftButton);
        QCOMPARE(b.prompts.texts(u"message"_s), QStringList());
        QVERIFY(!b.w->isVisible());
        // The days are compared as the diary reads them, not byte for byte.
        for (const QString day : {u"01.11.2026.txt"_s, u"12.12.2026.txt"_s})
            QCOMPARE(asTheDiaryReadsIt(b.profileFile(day)), asTheDiaryReadsIt(a.profileFile(day)));
        // The day shown follows the download.
        QCOMPARE(b.ws().dayDiary().kcal(), a.ws().dayDiary().kcal());
        // The download keeps a backup as data/olya.bak and removes its working file sync.xml.
        QVERIFY(QFile::exists(b.dir.path(u"data/olya.bak"_s)));
        QVERIFY(!QFile::exists(b.dir.path(u"data/sync.xml"_s)));
        QCOMPARE(b.ws().session().settings.syncStamp, a.ws().session().settings.syncStamp);
    }

    void computerRouteCarriesTheProfileToAnotherFolder()
    {
        LocalServer server;
        QVERIFY(server.start());
        const LocalServer::Keys keys = server.addAccount(u"olga@example.ru"_s);
        QVERIFY(!keys.computer.isEmpty());

        SyncFixture a(server.address(), putProfile);
        a.computer(keys.computer);
        QTest::mouseClick(a.w->sBitBtn1, Qt::LeftButton);
        QCOMPARE(a.prompts.texts(u"message"_s), QStringList{u"Данные успешно сохранены на сервере."_s});
        QVERIFY(!a.w->isVisible());

        SyncFixture b(server.address());
        b.computer(keys.computer);
        QTest::mouseClick(b.w->sBitBtn2, Qt::LeftButton);
        // The computer download asks once before applying, naming the date of the latest day and
        // the profile.
        QCOMPARE(b.prompts.texts(u"confirm"_s),
                 QStringList{u"[ Дата: 12.12.2026. Профиль: Оля ]  Синхронизировать?"_s});
        QCOMPARE(b.prompts.texts(u"message"_s),
                 QStringList{u"Данные успешно получены! Резервная копия сохранена в папке data\\olya.bak"_s});
        // On the computer route the files arrive byte for byte, including training, measurement
        // and med files, plus the shared userbase.csv.
        for (const QString file : {u"01.11.2026.txt"_s, u"12.12.2026.txt"_s, u"training2/01.11.2026.txt"_s,
                                   u"zamer.ini"_s, u"med/01.11.2026.txt"_s})
            QCOMPARE(b.dir.bytes(kProfile + u"/"_s + file), a.dir.bytes(kProfile + u"/"_s + file));
        QCOMPARE(b.dir.bytes(u"userbase.csv"_s), a.dir.bytes(u"userbase.csv"_s));
        QVERIFY(QFile::exists(b.dir.path(u"data/olya.bak"_s)));
        QVERIFY(!QFile::exists(b.dir.path(u"data/sinh.txt"_s)));
        // The open profile was its own: the program went back to the profile window.
        QVERIFY(!b.ws().isOpen());
        QVERIFY(b.form().profileWindow()->isVisible());
    }
};

// Registers the test class with the shared test runner.
KK_TEST(TestTForm18)
#include "tst_tform18.moc"
