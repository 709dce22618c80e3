// The online tab of the search panel against a scripted server: searching while the window
// stays usable, taking a found product into the user base and the diary, the failures, the
// server fields of the settings window and the online indicator of the main window.
#include "core/files.h"
#include "core/platform/http.h"
#include "foods/onlinesearch.h"
#include "mainfixture.h"
#include "mealsfixture.h"
#include "support/onlinereply.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/meals/EntryPanel.h"
#include "ui/meals/MealsPage.h"
#include "ui/meals/SearchPanel.h"
#include "ui/settings/TForm21.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QUrlQuery>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Stored under kProductServerKey by the fixture unless it is built with withServer false.
const QString kServer = u"http://127.0.0.1:8460"_s;
// Search reply line fields. The test expects 12.345 to show as "12,3" and 220.7 as "220". 501 is
// sent as the rate and is not stored. 70 ends up in the sixth field of the user base line.
const QString kFound = u"Сырники домашние;12.345;9;20.5;220.7;501;70"_s;

// Status 200 with an empty second field and the given body.
HttpReply okReply(const QByteArray& body)
{
    return HttpReply{200, {}, body};
}

// The Meals page of "Анна" with a server that gives a token and answers searches with `lines`.
struct Online : MealsFixture {
    // The default reply repeats kFound and adds a line with 500 in the proteins field.
    // searchAndTake expects one row: the duplicate is merged and the 500 line is dropped.
    QString lines = kFound + u"\n"_s + kFound + u"\nОшибка;500;1;1;1;1;1"_s;
    HttpReply searchReply;
    // When false, searches are answered with searchReply instead of lines, so a single test can
    // first fill the results and then fail.
    bool scripted = true;

    // The responder routes by path: /update.php returns "OK;tok", searches get lines or
    // searchReply, and anything else gets "OK". The fake http holds each request until
    // answerPending, so the token check is answered before the page opens.
    explicit Online(bool withServer = true)
    {
        if (withServer)
            store.setValue(QString::fromLatin1(kProductServerKey), kServer);
        http.responder = [this](const QUrl& url) {
            if (url.path() == u"/update.php"_s)
                return okReply("OK;tok");
            if (url.path() == u"/search_pc.php"_s && scripted)
                return okReply(onlineReply(lines));
            if (url.path() == u"/search_pc.php"_s)
                return searchReply;
            return okReply("OK");
        };
        ws.online().checkServer();
        http.answerPending();
        openPage();
    }
    EntryPanel& entry() { return *page->entry; }
    SearchPanel& panel() { return *page->pc2; }
    // Gives only the paths of the requests sent, in order, so a test can compare them as a list.
    QStringList requestPaths() const
    {
        QStringList out;
        for (const QUrl& u : http.requests)
            out.append(u.path());
        return out;
    }
    QString onlineCell(int row, int col) const
    {
        SearchPanel& p = *page->pc2;
        return p.poisk2->model()->index(row, col).data().toString();
    }
    QString onlineHeader() const
    {
        return page->pc2->poisk2->model()->headerData(0, Qt::Horizontal).toString();
    }
    // Types into the diary's search field and goes to the online tab with "Поиск онлайн".
    void searchOnlineFromDiary(const QString& text)
    {
        entry().Edit2->setFocus();
        typeText(entry().Edit2, text);
        QTRY_VERIFY(panel().sBitBtn18->isVisible()); // nothing found in the own bases
        QTest::mouseClick(panel().sBitBtn18, Qt::LeftButton);
    }
    // Clicks the centre of column 0 of the given row in the online grid, poisk2.
    void clickOnlineRow(int modelRow)
    {
        QTableView* grid = panel().poisk2;
        const QRect cell = grid->visualRect(grid->model()->index(modelRow, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

} // namespace

class TestOnlineTab : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void searchAndTake();
    void searchButtonFollowsTheText();
    void searchFailures_data();
    void searchFailures();
    void withoutServer();
    void webSearch();
    void serverSettings();
    void onlineIndicator();
};

// While the search is pending, the button reads "Поиск…" and is disabled, the status is shown, and
// the edit stays usable. The search then carries hash=tok from /update.php. Taking a row asks a
// question, rates the product through /base/rate2.php with rate=501, writes the user base line,
// and fills the diary entry.
void TestOnlineTab::searchAndTake()
{
    Online f;
    QCOMPARE(f.panel().onlineInfo->toolTip(), onlinemsg::Hint);
    f.searchOnlineFromDiary(u"сырники"_s);
    QCOMPARE(f.panel().currentIndex(), 1);
    QCOMPARE(f.panel().sEdit32->text(), u"сырники"_s);
    // The request runs; the window says so and stays usable.
    QCOMPARE(f.http.pendingCount(), 1);
    QCOMPARE(f.panel().sBitBtn51->text(), u"Поиск…"_s);
    QVERIFY(!f.panel().sBitBtn51->isEnabled());
    QVERIFY(f.panel().onlineStatus->isVisible());
    QVERIFY(f.panel().sEdit32->isEnabled());

    f.http.answerPending();
    const QUrl search = f.http.requests.last();
    QCOMPARE(search.path(), u"/search_pc.php"_s);
    QCOMPARE(QUrlQuery(search).queryItemValue(u"hash"_s), u"tok"_s);
    QCOMPARE(f.panel().sBitBtn51->text(), u"Поиск"_s);
    QVERIFY(!f.panel().onlineStatus->isVisible());
    // The repeated line once, the line with 500 g of proteins not at all.
    QCOMPARE(f.panel().poisk2->model()->rowCount(), 1);
    QCOMPARE(f.onlineHeader(), u"Найденные продукты (1)"_s);
    QCOMPARE(f.onlineCell(0, 0), u"Сырники домашние"_s);
    QCOMPARE(f.onlineCell(0, 1), u"12,3"_s);
    QCOMPARE(f.onlineCell(0, 4), u"220"_s);
    QCOMPARE(f.onlineCell(0, 5), u"70"_s);

    f.clickOnlineRow(0);
    QCOMPARE(f.prompts.texts(u"confirm"_s), QStringList{onlinemsg::takeQuestion(u"Сырники домашние"_s)});
    // Rated, written to the user base, and chosen for the diary.
    QCOMPARE(f.http.requests.last().path(), u"/base/rate2.php"_s);
    QCOMPARE(QUrlQuery(f.http.requests.last()).queryItemValue(u"rate"_s), u"501"_s);
    const QStringList userBase = decodeLines(f.data.bytes(u"userbase.csv"_s));
    QCOMPARE(userBase, QStringList{u"Сырники домашние;12,3;9;20,5;220;70;0;;;;;;"_s});
    QVERIFY(!f.panel().isVisible());
    QCOMPARE(f.entry().Edit2->text(), u"Сырники домашние"_s);
    QVERIFY(f.entry().gram1->hasFocus());
    QCOMPARE(f.entry().cal1->text(), u"220"_s);
    QTest::mouseClick(f.entry().add_item, Qt::LeftButton);
    // Adding the entry writes the day's line with 100 grams ahead of the product's values.
    QVERIFY(f.dayBytes(QDate(2026, 12, 12)).contains(u"Сырники домашние;100;12,3;9;20,5;220;"_s.toUtf8()));

    // Cancel keeps the user base as it is.
    f.panel().show();
    f.panel().setCurrentIndex(1);
    retype(f.panel().sEdit32, u"сырники"_s);
    QTest::keyClick(f.panel().sEdit32, Qt::Key_Return);
    f.http.answerPending();
    // Cancel on the take question leaves the user base unchanged.
    f.prompts.answers = {false};
    f.clickOnlineRow(0);
    QCOMPARE(decodeLines(f.data.bytes(u"userbase.csv"_s)), userBase);
}

void TestOnlineTab::searchButtonFollowsTheText()
{
    Online f;
    f.panel().show();
    f.panel().setCurrentIndex(1);
    QLineEdit* edit = f.panel().sEdit32;
    QPushButton* button = f.panel().sBitBtn51;
    // The requests are cleared so that only the Return search below is counted.
    f.http.requests.clear();
    // Two letters leave the button disabled, three enable it, and 61 disable it again.
    retype(edit, u"сы"_s);
    QVERIFY(!button->isEnabled());
    typeText(edit, u"р"_s);
    QVERIFY(button->isEnabled());
    retype(edit, QString(61, u'я'));
    QVERIFY(!button->isEnabled());
    // Enter searches whatever the length.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(f.requestPaths(), QStringList{u"/search_pc.php"_s});
    f.http.answerPending();

    // Down and Up move through the results without leaving them.
    f.lines = u"А1;1;1;1;10;1;\nА2;1;1;1;10;2;\nА3;1;1;1;10;3;"_s;
    QTest::keyClick(edit, Qt::Key_Return);
    f.http.answerPending();
    QCOMPARE(f.panel().poisk2->model()->rowCount(), 3);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(f.panel().poisk2->currentIndex().row(), 2);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(f.panel().poisk2->currentIndex().row(), 0);

    // A header click sorts, the next one reverses.
    QHeaderView* header = f.panel().poisk2->horizontalHeader();
    // After two clicks the first name is recorded. The third click reverses the order again, so
    // with three rows that name moves from row 0 to row 2.
    const QPoint nameHeader(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader);
    const QString first = f.onlineCell(0, 0);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader);
    QVERIFY(f.onlineCell(0, 0) != first);
    QCOMPARE(f.onlineCell(2, 0), first);
}

// No connection (status 0) gives an error prompt. A refused token (403) gives no prompt. An empty
// reply body and a body that is not Base64 both give the NothingFound message.
void TestOnlineTab::searchFailures_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("no connection") << HttpReply{0, u"Connection refused"_s, {}}
                                   << QStringList{u"error: "_s + onlinemsg::Failed};
    QTest::newRow("refused token") << HttpReply{403, u"Forbidden"_s, {}} << QStringList();
    QTest::newRow("nothing found") << okReply(onlineReply(QString()))
                                   << QStringList{u"message: "_s + onlinemsg::NothingFound};
    QTest::newRow("not Base64") << okReply("<html>") << QStringList{u"message: "_s + onlinemsg::NothingFound};
}

// The first search fills the results from lines. Clearing scripted then makes the second search
// get the row's reply. Prompt calls are compared as "kind: text".
void TestOnlineTab::searchFailures()
{
    QFETCH(HttpReply, reply);
    QFETCH(QStringList, said);
    Online f;
    f.searchOnlineFromDiary(u"сырники"_s);
    f.http.answerPending();
    QCOMPARE(f.onlineCell(0, 0), u"Сырники домашние"_s);

    f.scripted = false;
    f.searchReply = reply;
    QTest::keyClick(f.panel().sEdit32, Qt::Key_Return);
    f.http.answerPending();
    QStringList calls;
    for (const FakePrompts::Call& c : f.prompts.calls)
        calls << c.kind + u": "_s + c.text;
    QCOMPARE(calls, said);
    // A failed request keeps the results; a reply with nothing empties them.
    const bool emptied = said.value(0).contains(onlinemsg::NothingFound);
    QCOMPARE(f.onlineCell(0, 0), emptied ? QString() : u"Сырники домашние"_s);
    QCOMPARE(f.panel().sBitBtn51->text(), u"Поиск"_s);
}

// With no server key set, the status shows NotConfigured. Neither the button nor Enter sends any
// request or raises any prompt.
void TestOnlineTab::withoutServer()
{
    Online f(false);
    f.searchOnlineFromDiary(u"сырники"_s);
    QVERIFY(f.panel().onlineStatus->isVisible());
    QCOMPARE(f.panel().onlineStatus->text(), onlinemsg::NotConfigured);
    QTest::mouseClick(f.panel().sBitBtn51, Qt::LeftButton);
    QTest::keyClick(f.panel().sEdit32, Qt::Key_Return);
    QVERIFY(f.http.requests.isEmpty());
    QVERIFY(f.prompts.calls.isEmpty());
    QCOMPARE(f.panel().onlineStatus->text(), onlinemsg::NotConfigured);
}

// sBitBtn9 opens a web search: an empty text opens nothing. Otherwise one entry is recorded; its
// first four characters come before the URL, whose q is the text followed by " +калорийность".
void TestOnlineTab::webSearch()
{
    Online f;
    f.panel().show();
    f.panel().setCurrentIndex(1);
    retype(f.panel().sEdit32, QString());
    QTest::mouseClick(f.panel().sBitBtn9, Qt::LeftButton);
    QVERIFY(f.opener.opened.isEmpty()); // nothing typed, nothing opened
    retype(f.panel().sEdit32, u"сырники"_s);
    QTest::mouseClick(f.panel().sBitBtn9, Qt::LeftButton);
    QCOMPARE(f.opener.opened.size(), 1);
    const QUrl url(f.opener.opened.first().mid(4));
    QCOMPARE(url.scheme(), u"https"_s);
    QCOMPARE(QUrlQuery(url).queryItemValue(u"q"_s, QUrl::FullyDecoded), u"сырники +калорийность"_s);
}

void TestOnlineTab::serverSettings()
{
    Online f(false);
    TForm21 w(f.ws);
    w.prepare();
    w.show();
    w.pageList->setCurrentRow(w.pageList->count() - 1);
    QCOMPARE(w.pageList->currentItem()->text(), u"Сервер"_s);
    QVERIFY(w.serverAddress->text().isEmpty());

    retype(w.serverAddress, u"kk.local:8460"_s);
    QTest::keyClick(w.serverAddress, Qt::Key_Return);
    QVERIFY(w.serverError->text().contains(u"https://"_s));
    QVERIFY(!f.store.contains(QString::fromLatin1(kProductServerKey)));
    QVERIFY(f.http.requests.isEmpty());

    retype(w.serverAddress, u"HTTP://127.0.0.1:8460/"_s);
    QTest::keyClick(w.serverAddress, Qt::Key_Return);
    QVERIFY(w.serverError->text().isEmpty());
    QCOMPARE(w.serverAddress->text(), kServer);
    QCOMPARE(f.store.text(QString::fromLatin1(kProductServerKey)), kServer);
    // The new server is asked for its token at once.
    QCOMPARE(f.requestPaths(), QStringList{u"/update.php"_s});

    // A bad PIN or a CA file that is missing sets an error, and neither value is stored.
    retype(w.serverPin, u"12:34"_s);
    QTest::keyClick(w.serverPin, Qt::Key_Return);
    QVERIFY(!w.serverError->text().isEmpty());
    QVERIFY(!f.store.contains(QString::fromLatin1(kServerPinKey)));
    retype(w.serverCaFile, f.data.path(u"none.pem"_s));
    QTest::keyClick(w.serverCaFile, Qt::Key_Return);
    QVERIFY(w.serverError->text().contains(u"none.pem"_s));
    QVERIFY(!f.store.contains(QString::fromLatin1(kServerCaFileKey)));

    // Emptied: nothing is sent any more.
    retype(w.serverAddress, QString());
    QTest::keyClick(w.serverAddress, Qt::Key_Return);
    QVERIFY(!f.store.contains(QString::fromLatin1(kProductServerKey)));
    QVERIFY(!f.ws.online().configured());
}

// The responder answers every request with a token. The indicator stays hidden while the one check
// is pending after login, and it shows once that check is answered.
void TestOnlineTab::onlineIndicator()
{
    MainFixture m;
    m.store.setValue(QString::fromLatin1(kProductServerKey), kServer);
    m.http.responder = [](const QUrl&) { return okReply("OK;tok"); };
    m.compose();
    m.form().show();
    m.login(u"Оля"_s);
    QVERIFY(m.form().isVisible());
    QLabel* image = m.form().onlineImage;
    QCOMPARE(image->toolTip(), u"Онлайн"_s);
    QVERIFY(!image->isVisible()); // the check runs without holding up the start
    QCOMPARE(m.http.pendingCount(), 1);
    m.http.answerPending();
    QVERIFY(image->isVisible());
}

KK_TEST(TestOnlineTab)
#include "tst_onlinetab.moc"
