// Sharing the day as a user does it: the Форум page's previews and copy buttons, the share
// button without a server, and the export and import buttons of the Meals, Statistics and
// Measurements tabs, with what the clipboard and the files then hold.
#include "core/files.h"
#include "core/platform/http.h"
#include "features/mealreports.h"
#include "mainfixture.h"
#include "mealsfixture.h"
#include "session/workspace.h"
#include "support/localserver.h"
#include "support/testregistry.h"
#include "ui/forum/BbCode.h"
#include "ui/forum/ForumPage.h"
#include "ui/forum/ShareActions.h"
#include "ui/meals/MealsPage.h"
#include "ui/measurements/MeasurementsPage.h"
#include "ui/stats/StatsPage.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kFood{
    u"Овсянка;200;6;3;22;130;;1,83;55;08:00;с мёдом;;;;;;;"_s,
    u"Рис;150;4;1;36;170;;3;70;13:00;;;;;;;;"_s,
};

// "Оля" logged in on 12.12.2026 with two meals that day, on the page `tab`.
struct ShareFixture : MainFixture {
    explicit ShareFixture(int tab, const QStringList& zamer = {}, const QString& server = {})
    {
        if (!server.isEmpty())
            store.setValue(QString::fromLatin1(kProductServerKey), server);
        dir.put(u"Оля/12.12.2026.txt"_s, dayFile(QString(), kFood));
        if (!zamer.isEmpty())
            dir.put(u"Оля/zamer.ini"_s, encodeLines(zamer));
        compose();
        form().show();
        login(u"Оля"_s);
        ws().mutableSession().settings.noGlycIndex = false;
        ws().mutableSession().settings.noBreadUnits = false;
        openPage(tab);
        prompts.calls.clear();
    }
    QString dayFilePath() const { return dir.path(u"Оля/12.12.2026.txt"_s); }
};

} // namespace

class TestForumPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The forum text is shown as a table and the copy button puts the BB code on the clipboard.
    void copyButtonsFillTheClipboard()
    {
        ShareFixture f(9);
        ForumPage* page = f.form().forumPage();
        QVERIFY(page->isVisible());
        QVERIFY(page->forumPreview->toPlainText().contains(u"Овсянка"_s));
        QVERIFY(!page->forumPreview->toPlainText().contains(u"[td]"_s));

        QTest::mouseClick(page->sBitBtn44, Qt::LeftButton);
        QVERIFY(f.clipboard.content.startsWith(u"[b]12.12.2026[/b][table][tr][td][b]Время[/b][/td]"_s));
        QVERIFY(f.clipboard.content.contains(u"[tr][td]08:00[/td][td]Овсянка[/td][td]200[/td]"_s));
        QCOMPARE(f.prompts.lastText(), u"Рацион скопирован в буфер обмена (CTRL+V для вставки)."_s);

        QTest::mouseClick(page->copyHtml, Qt::LeftButton);
        QVERIFY(f.clipboard.content.startsWith(u"<table borer=\"1\"><tr><td><b>Время</b></td>"_s));
        QCOMPARE(f.prompts.lastText(), u"HTML код рациона скопирован в буфер обмена."_s);
    }

    // The previews follow the switches and the day.
    void previewsFollowTheDay()
    {
        ShareFixture f(9);
        ForumPage* page = f.form().forumPage();
        QVERIFY(page->forumPreview->toPlainText().contains(u"ХЕ"_s));
        f.ws().options().setFlag(&ProfileSettings::noBreadUnits, true);
        QVERIFY(!page->forumPreview->toPlainText().contains(u"ХЕ"_s));
        QVERIFY(f.ws().dayDiary().deleteAll());
        QVERIFY(page->forumPreview->toPlainText().contains(u"Список продуктов пуст!"_s));
        QVERIFY(!page->sBitBtn44->isEnabled());
    }

    // Without a server the page is written and the user told where the address goes.
    void shareWithoutServer()
    {
        ShareFixture f(9);
        ForumPage* page = f.form().forumPage();
        QTest::mouseClick(page->sBitBtn11, Qt::LeftButton);
        QCOMPARE(f.prompts.lastText(), kNoServerMessage);
        QVERIFY(TryToLoadFile(f.dir.path(u"data/share.htm"_s)).value(1).contains(u"Овсянка"_s));
        QVERIFY(page->Edit1->text().isEmpty());
    }

    // With a server the page is published: its link is shown, put on the clipboard and
    // offered in the browser, and the page behind it holds the day.
    void shareThroughServer()
    {
        LocalServer server;
        QVERIFY(server.start());
        ShareFixture f(9, {}, server.address());
        ForumPage* page = f.form().forumPage();
        f.prompts.answers = {true};
        QTest::mouseClick(page->sBitBtn11, Qt::LeftButton);
        const QString link = f.clipboard.content;
        QVERIFY2(link.startsWith(server.address() + u"/share33/p/"_s), qPrintable(link));
        QCOMPARE(page->Edit1->text(), link);
        QCOMPARE(
            f.prompts.texts(u"confirm"_s),
            QStringList{
                u"Ссылка скопирована в буфер обмена (CTRL+V для вставки).\rОткрыть страницу в браузере?"_s});
        QCOMPARE(f.opener.opened, QStringList{u"url:"_s + link});
        const HttpReply served = makeNetworkHttpClient()->get(QUrl(link));
        QVERIFY(served.ok());
        QVERIFY(QString::fromUtf8(served.body).contains(u"Овсянка"_s));
    }

    // The Meals tab: export, then import of that file into an emptied day restores it; a bad
    // file is refused with a message and the day stays.
    void mealsExportAndImport()
    {
        ShareFixture f(1);
        MealsPage* meals = f.form().mealsPage();
        const QString target = f.dir.path(u"ration.csv"_s);
        f.prompts.dialogResults = {target};
        f.prompts.answers = {false};
        QTest::mouseClick(meals->sBitBtn74, Qt::LeftButton);
        QCOMPARE(f.prompts.texts(u"confirm"_s), QStringList{u"Экспорт завершен, открыть файл?"_s});
        const TextGrid before = f.ws().dayDiary().entries();
        QCOMPARE(TryToLoadFile(target).size(), before.rowCount());

        QVERIFY(f.ws().dayDiary().deleteAll());
        f.prompts.dialogResults = {target};
        QTest::mouseClick(meals->sBitBtn75, Qt::LeftButton);
        QCOMPARE(f.ws().dayDiary().entries(), before);
        QVERIFY(TryToLoadFile(f.dayFilePath()).join(u'\n').contains(u"Овсянка;200"_s));

        const QString bad = f.dir.path(u"bad.csv"_s);
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("\xEF\xBB\xBFВремя;Название\r\n08:00;Сыр;30;6;3;22;99999999999999999999;;;;;\r\n");
        out.close();
        const QByteArray dayBefore = f.dir.bytes(u"Оля/12.12.2026.txt"_s);
        f.prompts.dialogResults = {bad};
        QTest::mouseClick(meals->sBitBtn75, Qt::LeftButton);
        QVERIFY(f.prompts.lastText().endsWith(
            u"Строка 2: Ккал вне пределов 0…1000000: \"99999999999999999999\"."_s));
        QCOMPARE(f.ws().dayDiary().entries(), before);
        QCOMPARE(f.dir.bytes(u"Оля/12.12.2026.txt"_s), dayBefore);
    }

    // The Statistics tab's button writes the grid with the averages last.
    void statisticsExport()
    {
        ShareFixture f(2);
        const QString target = f.dir.path(u"stat.csv"_s);
        f.prompts.dialogResults = {target};
        f.prompts.answers = {false};
        QTest::mouseClick(f.form().statsPage()->sBitBtn14, Qt::LeftButton);
        const QStringList lines = TryToLoadFile(target);
        QVERIFY(lines.value(0).startsWith(u"Дата;"_s));
        QVERIFY(lines.contains(u"12.12.2026"_s) || lines.value(1).startsWith(u"12.12.2026;"_s));
        QVERIFY(lines.last().startsWith(u"В среднем:;"_s));
        QVERIFY(lines.last().endsWith(u';'));
    }

    // The Measurements tab: export and import back; a file without captions is refused.
    void measurementsExportAndImport()
    {
        const QString stored = u"01.12.2026;70;80"_s + QString(14, u';');
        ShareFixture f(6, {stored});
        MeasurementsPage* page = f.form().measurementsPage();
        const QString target = f.dir.path(u"zamer.csv"_s);
        f.prompts.dialogResults = {target};
        f.prompts.answers = {false};
        QTest::mouseClick(page->sBitBtn26, Qt::LeftButton);
        QCOMPARE(TryToLoadFile(target).value(1), stored + u';');

        const QString headless = f.dir.path(u"headless.csv"_s);
        QFile out(headless);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("02.12.2026;69;79;\r\n");
        out.close();
        f.prompts.dialogResults = {headless};
        QTest::mouseClick(page->sBitBtn31, Qt::LeftButton);
        QCOMPARE(f.prompts.calls.last().kind, u"error"_s);
        QCOMPARE(f.ws().measurements().rowCount(), 1);

        // A later measurement goes again when the exported table is imported.
        QVERIFY(f.ws().measurements().saveMeasurement(QDate(2026, 12, 12), {u"69"_s}).ok);
        QCOMPARE(f.ws().measurements().rowCount(), 2);
        f.prompts.dialogResults = {target};
        QTest::mouseClick(page->sBitBtn31, Qt::LeftButton);
        QCOMPARE(TryToLoadFile(f.dir.path(u"Оля/zamer.ini"_s)), QStringList{stored});
        QCOMPARE(page->StringGrid6->model()->rowCount(), 1);
    }

    // The preview's renderer: our tags become HTML, anything else stays text.
    void bbCode_data()
    {
        QTest::addColumn<QString>("bb");
        QTest::addColumn<QString>("html");
        QTest::newRow("bold cell") << u"[td][b]Итого[/b][/td]"_s << u"<td><b>Итого</b></td>"_s;
        QTest::newRow("colour") << u"[color=red]x[/color]"_s << u"<span style=\"color:red\">x</span>"_s;
        QTest::newRow("link and version") << u"[URL=https://mavo-kk.example/]Маво [4.60][/URL]"_s
                                          << u"<a href=\"https://mavo-kk.example/\">Маво [4.60]</a>"_s;
        QTest::newRow("markup in a cell") << u"[td]<script>&[/td]"_s << u"<td>&lt;script&gt;&amp;</td>"_s;
        QTest::newRow("foreign link")
            << u"[URL=javascript:alert(1)]a[/URL]"_s << u"[URL=javascript:alert(1)]a[/URL]"_s;
        QTest::newRow("odd colour") << u"[color=\"><b]x"_s << u"[color=&quot;&gt;&lt;b]x"_s;
    }
    void bbCode()
    {
        QFETCH(QString, bb);
        QFETCH(QString, html);
        QCOMPARE(bbCodeToHtml(bb), html);
    }
};

KK_TEST(TestForumPage)
#include "tst_forumpage.moc"
