// The Information tab as a user meets it: the help text, the version, the folders of this run
// and the buttons that open them.
#include "mainfixture.h"
#include "support/testregistry.h"
#include "ui/info/InfoPage.h"

#include <QAction>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// "Оля" logged in, the Information tab not yet opened.
struct InfoFixture : MainFixture {
    // Writes a category file under prog/data before compose(), then shows the form and logs "Оля"
    // in. Clearing the recorded prompts last keeps the new profile's question out of the tests
    // that expect no prompt at all or only one error.
    InfoFixture()
    {
        dir.put(u"prog/data/cats.txt"_s, QByteArray("1.Грудь\r\n"));
        compose();
        form().show();
        login(u"Оля"_s);
        prompts.calls.clear(); // the new profile's question
    }
    // Null until the Information tab is opened for the first time, so every test calls
    // openPage(10) before it touches the page or its buttons.
    InfoPage* page() { return form().findChild<InfoPage*>(); }
};

} // namespace

class TestInfoPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void builtOnlyWhenOpened()
    {
        InfoFixture f;
        // Right after login no InfoPage child exists yet; opening page 10 is what creates it.
        QVERIFY(!f.page());
        f.openPage(10);
        QVERIFY(f.page());
        QVERIFY(f.page()->isVisible());
    }

    void showsVersionHelpAndFoldersOfTheRun()
    {
        InfoFixture f;
        f.openPage(10);
        InfoPage* page = f.page();
        QVERIFY(page);
        QCOMPARE(page->versionLabel->text(), u"Версия 4.60"_s);
        // The data folder field shows the fixture's folder as it is, while the profile and
        // program-data fields are compared with dir.path results for folders ending in a slash.
        QCOMPARE(page->dataFolderField->text(), f.dir.folder());
        QCOMPARE(page->profileFolderField->text(), f.dir.path(u"Оля/"_s));
        QCOMPARE(page->programDataField->text(), f.dir.path(u"prog/data/"_s));
        const QString help = page->helpText->toPlainText();
        // Every phrase must appear somewhere in the help's plain text; a failing check names the
        // phrase that is missing.
        for (const QString& part :
             {u"Приемы пищи"_s, u"Сжигатель"_s, u"Замеры"_s, u"Сочетания клавиш"_s, u"Ctrl+Z"_s, u"Alt+"_s,
              u"USDA National Nutrient Database"_s, u"Compendium of Physical Activities"_s})
            QVERIFY2(help.contains(part), qPrintable(part));
    }

    void openButtonsOpenTheirFolder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("folder");
        // Each row gives a button's objectName and the relative folder that dir.path turns into
        // the path its click must hand to the opener; the data row passes an empty relative path.
        QTest::newRow("data") << u"openDataFolder"_s << QString();
        QTest::newRow("profile") << u"openProfileFolder"_s << u"Оля/"_s;
        QTest::newRow("program data") << u"openProgramData"_s << u"prog/data/"_s;
    }

    void openButtonsOpenTheirFolder()
    {
        QFETCH(QString, button);
        QFETCH(QString, folder);
        InfoFixture f;
        f.openPage(10);
        auto* b = f.page()->findChild<QPushButton*>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        // The fake opener records each request as "folder:" plus the path, so exactly one entry
        // means one click opened one folder, and a successful open shows no prompt.
        QCOMPARE(f.opener.opened, QStringList{u"folder:"_s + f.dir.path(folder)});
        QVERIFY(f.prompts.calls.isEmpty());
    }

    void missingFolderIsReportedNotOpened()
    {
        InfoFixture f;
        f.openPage(10);
        // The folder is removed only after the page was built, so the check for its existence has
        // to happen when the button is clicked.
        QVERIFY(QDir(f.dir.path(u"prog/data/"_s)).removeRecursively());
        QTest::mouseClick(f.page()->openProgramData, Qt::LeftButton);
        QVERIFY(f.opener.opened.isEmpty());
        QCOMPARE(f.prompts.texts(u"error"_s),
                 QStringList{u"Папка не найдена:\n"_s + f.dir.path(u"prog/data/"_s)});
    }

    void failedOpenIsReported()
    {
        InfoFixture f;
        f.openPage(10);
        // With failFolders set the fake opener reports failure, and the page has to turn that into
        // an error prompt naming the folder.
        f.opener.failFolders = true;
        QTest::mouseClick(f.page()->openProfileFolder, Qt::LeftButton);
        QCOMPARE(f.prompts.texts(u"error"_s),
                 QStringList{u"Не удалось открыть папку:\n"_s + f.dir.path(u"Оля/"_s)});
    }

    // "Размер шрифта +" from the Options menu: the help text and the title grow with it.
    void textFollowsTheFontSize()
    {
        InfoFixture f;
        f.openPage(10);
        InfoPage* page = f.page();
        // Sizes are read through QFontInfo, so the pixel size actually resolved is compared,
        // whatever unit the font was set in.
        const int help = QFontInfo(page->helpText->font()).pixelSize();
        const int title = QFontInfo(page->titleLabel->font()).pixelSize();
        // Four steps of the action named N26; afterwards both texts must be larger than before,
        // and the bold title must stay larger than the help.
        for (int i = 0; i < 4; ++i)
            f.form().findChild<QAction*>(u"N26"_s)->trigger();
        QVERIFY(QFontInfo(page->helpText->font()).pixelSize() > help);
        QVERIFY(QFontInfo(page->titleLabel->font()).pixelSize() > title);
        QVERIFY(page->titleLabel->font().bold());
        QVERIFY(QFontInfo(page->titleLabel->font()).pixelSize() >
                QFontInfo(page->helpText->font()).pixelSize());
    }

    void closedProfileLeavesNoProfileFolder()
    {
        InfoFixture f;
        f.openPage(10);
        f.form().D2Click(); // "Выбрать профиль": the profile is closed
        // With no profile open the profile field is empty and its button disabled, while the data
        // folder is still shown.
        QVERIFY(f.page()->profileFolderField->text().isEmpty());
        QVERIFY(!f.page()->openProfileFolder->isEnabled());
        QCOMPARE(f.page()->dataFolderField->text(), f.dir.folder());
    }
};

KK_TEST(TestInfoPage)
#include "tst_infopage.moc"
