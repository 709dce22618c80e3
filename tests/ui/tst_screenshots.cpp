// Pictures and printouts of the main window: the screenshot of a tab and of the diary with
// their caption line, the diary's print and its PDF.
#include "core/files.h"
#include "core/platform/machinestore.h"
#include "diary/diarycolumns.h"
#include "mainfixture.h"
#include "session/workspace.h"
#include "support/dayfiles.h"
#include "support/testregistry.h"
#include "ui/common/PrintStringGrid.h"
#include "ui/common/Screenshot.h"
#include "ui/meals/DiaryGrid.h"
#include "ui/meals/MealsPage.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDate kDay(2026, 12, 12); // the fake clock's today

// The scripted prompts, also keeping the file name each save dialog proposed.
class ProposalPrompts final : public Prompts {
public:
    explicit ProposalPrompts(FakePrompts& inner) : m_inner(inner) {}
    QStringList proposed;

    void message(const QString& text) override { m_inner.message(text); }
    void error(const QString& text) override { m_inner.error(text); }
    bool confirm(const QString& text) override { return m_inner.confirm(text); }
    bool askYesNo(const QString& text) override { return m_inner.askYesNo(text); }
    void balloon(QObject* anchor, const QString& title, const QString& text, int seconds) override
    {
        m_inner.balloon(anchor, title, text, seconds);
    }
    QString openFile(const QString& title, const QString& folder, const QString& filter) override
    {
        return m_inner.openFile(title, folder, filter);
    }
    QString saveFile(const QString& title, const QString& path, const QString& filter) override
    {
        proposed.append(path);
        return m_inner.saveFile(title, path, filter);
    }
    QString chooseFolder(const QString& title, const QString& folder) override
    {
        return m_inner.chooseFolder(title, folder);
    }

private:
    FakePrompts& m_inner;
};

// The profile "Вера" with a filled day and a questionnaire whose print header is set, logged
// in on the Meals tab. With `realPrinter` the program prints through the real grid printer.
struct ShotFixture : MainFixture {
    std::unique_ptr<Printer> gridPrinter = makeGridPrinter();
    ProposalPrompts asking{prompts};

    explicit ShotFixture(bool realPrinter = false)
    {
        QStringList card(14);
        card[0] = u"Иванова Вера"_s;
        card[13] = u"Иванова Вера, рацион"_s;
        dir.put(u"Вера/anketa.ini"_s, encodeLines(card));
        DaySpec day;
        day.foods = {u"Овсянка;200;24,6;12,4;132;704;;11;55;08:10;;;;;;1234;;"_s,
                     u"Кефир 1%;250;7,5;2,5;10;100;;0,8;;19:30;;;;;;1235;;"_s};
        putDay(dir.path(u"Вера"_s), kDay, day);
        Printer& chosen = realPrinter ? *gridPrinter : static_cast<Printer&>(printer);
        const AppServices used{store, asking, clock, clipboard, opener, drives, http, chosen, sound};
        program = composeProgram(used, {dir.path(u"prog/"_s), dir.path(u"appdata/"_s), dir.folder()});
        form().show();
        login(u"Вера"_s);
        openPage(1);
    }
    MealsPage& meals() { return *form().mealsPage(); }
    QString lastProposal() const { return asking.proposed.value(asking.proposed.size() - 1); }
};

// Pixels of the caption's blue in the given rows of the picture.
int bluePixels(const QImage& image, int fromRow, int toRow)
{
    int n = 0;
    for (int y = qMax(0, fromRow); y < qMin(image.height(), toRow); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.blue() > 180 && c.red() < 90 && c.green() < 90;
        }
    return n;
}

} // namespace

class TestScreenshots : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void proposedNames_data();
    void proposedNames();
    void mealsTabPicture();
    void menuItemKeepsTypedExtension();
    void diaryPicture();
    void printDiary();
    void diaryPdf();
};

void TestScreenshots::proposedNames_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("trainingTab");
    QTest::addColumn<QString>("name");
    const int programs = int(TrainingTab::Programs);
    QTest::newRow("profile") << int(MainTab::Profile) << programs << u"Вера.png"_s;
    QTest::newRow("meals") << int(MainTab::Meals) << programs << u"12.12.2026.png"_s;
    QTest::newRow("statistics") << int(MainTab::Statistics) << programs << u"stats.png"_s;
    QTest::newRow("products") << int(MainTab::Products) << programs << QString();
    QTest::newRow("burner") << int(MainTab::Burner) << programs << u"burn 12.12.2026.png"_s;
    QTest::newRow("programs") << int(MainTab::Training) << programs << u"training Сила.png"_s;
    QTest::newRow("workout") << int(MainTab::Training) << int(TrainingTab::Diary)
                             << u"training 12.12.2026.png"_s;
    QTest::newRow("workout statistics")
        << int(MainTab::Training) << int(TrainingTab::Statistics) << u"training stats.png"_s;
    QTest::newRow("measurements") << int(MainTab::Measurements) << programs << u"zameri 12.12.2026.png"_s;
    QTest::newRow("photos") << int(MainTab::Photos) << programs << u"photo 12.12.2026.png"_s;
    QTest::newRow("readings") << int(MainTab::Readings) << programs << u"pokaz 12.12.2026.png"_s;
    QTest::newRow("forum") << int(MainTab::Forum) << programs << u"forum 12.12.2026.png"_s;
    QTest::newRow("information") << int(MainTab::Information) << programs << QString();
}

void TestScreenshots::proposedNames()
{
    QFETCH(int, tab);
    QFETCH(int, trainingTab);
    QFETCH(QString, name);
    QCOMPARE(screenshotName(MainTab(tab), TrainingTab(trainingTab), u"Вера"_s, kDay, u"Сила"_s), name);
}

// The Meals tab's camera button: the window's picture with the caption line over its bottom,
// saved as PNG under the typed name plus ".png", and the same picture on the clipboard.
void TestScreenshots::mealsTabPicture()
{
    ShotFixture f;
    f.store.setValue(QString::fromLatin1(store::SiteAddress), u"https://example.org/kk"_s);
    f.prompts.dialogResults = {f.dir.path(u"shots/день"_s)};
    QTest::mouseClick(f.meals().sBitBtn78, Qt::LeftButton);

    QCOMPARE(f.lastProposal(), u"12.12.2026.png"_s);
    QCOMPARE(f.prompts.lastText(), u"Скриншот сохранен и скопирован в буфер обмена. (Ctrl+V для вставки)"_s);
    QImage saved;
    QVERIFY(saved.load(f.dir.path(u"shots/день.png"_s), "PNG"));
    const qreal ratio = f.form().devicePixelRatioF();
    QCOMPARE(saved.size(), f.form().size() * ratio);
    const int captionTop = qRound((f.form().height() - kCaptionHeight) * ratio);
    QVERIFY2(bluePixels(saved, captionTop, saved.height()) > 100, "no caption line at the bottom");
    QCOMPARE(bluePixels(saved, 0, captionTop), 0);
    QCOMPARE(f.clipboard.image.convertToFormat(QImage::Format_RGB32),
             saved.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(screenshotCaption(f.store), u"Калькулятор калорий Маво 4.60 https://example.org/kk"_s);
}

// The menu item from the Burner tab proposes the burner's name; a name typed with ".png" is
// kept; a cancelled dialog writes nothing.
void TestScreenshots::menuItemKeepsTypedExtension()
{
    ShotFixture f;
    f.openPage(4);
    auto* item = f.form().findChild<QAction*>(u"N_screenshot"_s);
    QVERIFY(item);
    QCOMPARE(item->text(), u"Сделать скриншот"_s);
    f.prompts.dialogResults = {f.dir.path(u"burn.PNG"_s)};
    item->trigger();
    QCOMPARE(f.lastProposal(), u"burn 12.12.2026.png"_s);
    QVERIFY(QFile::exists(f.dir.path(u"burn.PNG"_s)));
    QVERIFY(!QFile::exists(f.dir.path(u"burn.PNG.png"_s)));

    const int calls = int(f.prompts.calls.size());
    f.clipboard.image = QImage();
    QTest::mouseClick(f.form().sBitBtn86, Qt::LeftButton); // the dialog is cancelled
    QCOMPARE(f.prompts.calls.size(), calls + 1);
    QVERIFY(f.clipboard.image.isNull());
}

// "Сохранить как картинку" of the diary: the grid with a 20-pixel caption strip below it.
void TestScreenshots::diaryPicture()
{
    ShotFixture f;
    DiaryGrid* sg = f.meals().sg;
    f.prompts.dialogResults = {f.dir.path(u"diary"_s)};
    sg->N_picture->trigger();
    QCOMPARE(f.lastProposal(), u"12.12.2026"_s);
    QImage saved;
    QVERIFY(saved.load(f.dir.path(u"diary.png"_s), "PNG"));
    const qreal ratio = sg->devicePixelRatioF();
    QCOMPARE(saved.size(), (sg->size() + QSize(0, kCaptionHeight)) * ratio);
    QVERIFY(bluePixels(saved, qRound(sg->height() * ratio), saved.height()) > 100);
}

// "Печать" hands the print preview the diary under the questionnaire's print header, without
// the meal number column.
void TestScreenshots::printDiary()
{
    ShotFixture f;
    QTest::mouseClick(f.meals().sBitBtn12, Qt::LeftButton);
    QCOMPARE(f.printer.previewed.size(), 1);
    const PrintTable& table = f.printer.previewed.first();
    QCOMPARE(table.title, u"Иванова Вера, рацион"_s);
    QCOMPARE(table.name(), u"Дневник питания 12.12.2026"_s);
    QCOMPARE(table.header.value(0), u"Время"_s);
    QCOMPARE(table.header.size(), table.widths.size());
    // The meal number (its caption is empty) stays on screen and out of the printout.
    QVERIFY(!f.meals().sg->isColumnHidden(colIndex(DiaryCol::Meal)));
    QVERIFY2(!table.header.contains(QString()), qPrintable(table.header.join(u'|')));
    QStringList names;
    for (const QStringList& row : table.rows) {
        QCOMPARE(row.size(), table.header.size());
        names.append(row.value(1));
    }
    QVERIFY2(names.contains(u"Овсянка"_s) && names.contains(u"Кефир 1%"_s), qPrintable(names.join(u'|')));
}

// "Сохранить в PDF" writes the diary as a PDF under the chosen name; a failure is reported.
void TestScreenshots::diaryPdf()
{
    ShotFixture f(true);
    const QString path = f.dir.path(u"рацион.pdf"_s);
    f.prompts.dialogResults = {path};
    QTest::mouseClick(f.meals().sBitBtnPdf, Qt::LeftButton);
    QCOMPARE(f.lastProposal(), u"12.12.2026.pdf"_s);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(4), QByteArray("%PDF"));

    f.prompts.dialogResults = {f.dir.path(u"нет такой папки/рацион.pdf"_s)};
    QTest::mouseClick(f.meals().sBitBtnPdf, Qt::LeftButton);
    QVERIFY(f.prompts.texts(u"error"_s).value(0).startsWith(u"Не удалось сохранить файл"_s));
}

KK_TEST(TestScreenshots)
#include "tst_screenshots.moc"
