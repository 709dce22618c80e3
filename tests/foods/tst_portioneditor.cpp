// The grids of the portions window: adding and removing measures and portions, and the
// files a save leaves behind.
#include "core/files.h"
#include "foods/portioneditor.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QFileInfo>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

using Status = PortionEditor::AddStatus;
// Registering the enum as a metatype lets it be a data column, so each row can carry the status it
// expects and QFETCH can read it back.
Q_DECLARE_METATYPE(PortionEditor::AddStatus)

class TestPortionEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addPortion_data();
    void addPortion();
    void addGeneral_data();
    void addGeneral();
    void saveWritesBothFiles();
    void lastPortionRemovedDeletesTheFile();
    void typicalMeasuresAreNotDoubled();
};

// Each row gives a product, a portion name and a weight with the status addPortion should return.
// A name of blanks counts as no name. A weight of "0" counts as no weight. A product made only of
// quotes counts as no product, since quotes are dropped from product names (see
// saveWritesBothFiles).
void TestPortionEditor::addPortion_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<Status>("status");
    // The blanks around " долька " are expected to be trimmed: the added row below holds "долька".
    QTest::newRow("added") << u"Шоколад"_s << u" долька "_s << u"5"_s << Status::Added;
    QTest::newRow("no name") << u"Шоколад"_s << u"  "_s << u"5"_s << Status::NeedName;
    QTest::newRow("no product") << QString() << u"долька"_s << u"5"_s << Status::NeedProduct;
    QTest::newRow("product of quotes only") << u"\"\""_s << u"долька"_s << u"5"_s << Status::NeedProduct;
    // The row's name says no file can carry this product name, so the portions cannot be stored
    // for it and BadProduct comes back.
    QTest::newRow("product name no file can have")
        << u"Молоко 1/2"_s << u"стакан"_s << u"200"_s << Status::BadProduct;
    QTest::newRow("no weight") << u"Шоколад"_s << u"долька"_s << QString() << Status::NeedWeight;
    QTest::newRow("weight 0") << u"Шоколад"_s << u"долька"_s << u"0"_s << Status::NeedWeight;
}

void TestPortionEditor::addPortion()
{
    QFETCH(QString, product);
    QFETCH(QString, name);
    QFETCH(QString, weight);
    QFETCH(Status, status);
    TempData data;
    PortionEditor e;
    // A fresh TempData folder has no portions file, so the grid starts with only its header row.
    e.chooseProduct(data.folder(), product);
    QCOMPARE(e.addPortion(name, weight), status);
    // Row 0 is the header, so one added portion makes two rows and a refusal leaves one.
    QCOMPARE(e.portions.rowCount(), status == Status::Added ? 2 : 1);
    if (status == Status::Added)
        QCOMPARE(e.portions.row(1), (QStringList{u"долька"_s, u"5"_s, QString()}));
    else
        QVERIFY(!PortionEditor::addStatusText(status).isEmpty());
}

// An empty name is not an error here: the row is simply Ignored. A name without a weight, or with
// weight 0, still gives NeedWeight.
void TestPortionEditor::addGeneral_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<Status>("status");
    QTest::newRow("added") << u"стакан"_s << u"200"_s << Status::Added;
    QTest::newRow("no name: nothing") << u" "_s << u"200"_s << Status::Ignored;
    QTest::newRow("no weight") << u"стакан"_s << u" "_s << Status::NeedWeight;
    QTest::newRow("weight 0") << u"стакан"_s << u"0"_s << Status::NeedWeight;
}

void TestPortionEditor::addGeneral()
{
    QFETCH(QString, name);
    QFETCH(QString, weight);
    QFETCH(Status, status);
    PortionEditor e;
    QCOMPARE(e.addGeneral(name, weight), status);
    // generalMeasures holds only the measures themselves, with no header, so a fresh editor
    // reports 0 and one addition makes 1.
    QCOMPARE(e.generalMeasures().size(), status == Status::Added ? 1 : 0);
}

// A ";" in a measure name and quotes in a product name both have to be turned into something a
// semicolon-separated file and a file name can hold.
void TestPortionEditor::saveWritesBothFiles()
{
    TempData data;
    data.put(u"meri.csv"_s, encodeLines({u"ложка;15"_s}));
    PortionEditor e;
    // openFromFile reads meri.csv from the folder, so the one existing line becomes the first
    // general measure.
    e.openFromFile(data.folder());
    QCOMPARE(e.generalMeasures().size(), 1);
    QCOMPARE(e.addGeneral(u"стакан; гранёный"_s, u"250"_s), Status::Added);
    e.chooseProduct(data.folder(), u"Конфета \"Мишка\""_s);
    // The weight keeps its decimal comma as typed ("12,5").
    QCOMPARE(e.addPortion(u"1 шт."_s, u"12,5"_s), Status::Added);
    QString failed;
    // The second argument receives the path of a file that failed; the third can be null, as the
    // next test shows.
    QVERIFY(e.save(data.folder(), &failed, nullptr));
    // A ";" typed in a name would split the line: it is stored as ",".
    QCOMPARE(TryToLoadFile(data.path(u"meri.csv"_s)),
             (QStringList{u"ложка;15"_s, u"стакан, гранёный;250"_s}));
    // The portions file for a product is porcii/<name>.csv. Its name drops the quotes that the
    // product name had.
    QCOMPARE(TryToLoadFile(data.path(u"porcii/Конфета Мишка.csv"_s)), QStringList{u"1 шт.;12,5"_s});
    // portionProductNames lists the base names of the porcii files, without the ".csv".
    QCOMPARE(portionProductNames(data.folder()), QStringList{u"Конфета Мишка"_s});

    // Choosing the product again shows what was saved.
    PortionEditor again;
    // The quoted name is mapped to the same file name on load, so a second editor finds the saved
    // portion.
    again.chooseProduct(data.folder(), u"Конфета \"Мишка\""_s);
    QCOMPARE(again.productPortions().size(), 1);
}

void TestPortionEditor::lastPortionRemovedDeletesTheFile()
{
    TempData data;
    data.put(u"porcii/Сыр.csv"_s, encodeLines({u"ломтик;20"_s}));
    PortionEditor e;
    e.chooseProduct(data.folder(), u"Сыр"_s);
    // Row 0 is the header and cannot be removed; row 1 is the only portion.
    QVERIFY(!e.removePortion(0)); // the header stays
    QVERIFY(e.removePortion(1));
    // Both the failed-path pointer and the third argument may be null.
    QVERIFY(e.save(data.folder(), nullptr, nullptr));
    // A product whose last portion was removed has its file deleted rather than left holding only
    // a header.
    QVERIFY(!QFileInfo::exists(data.path(u"porcii/Сыр.csv"_s)));
    QVERIFY(portionProductNames(data.folder()).isEmpty());
    // meri.csv is written by the save even though this test never put one and no measures were
    // added.
    QVERIFY(QFileInfo::exists(data.path(u"meri.csv"_s)));
}

// The user's "Стакан" is added first; addTypicalMeasures then skips the typical entry it matches.
// That is why one fewer than the typical list is added.
void TestPortionEditor::typicalMeasuresAreNotDoubled()
{
    PortionEditor e;
    QCOMPARE(e.addGeneral(u"Стакан"_s, u"180"_s), Status::Added);
    const int added = e.addTypicalMeasures();
    QCOMPARE(added, int(typicalMeasures().size()) - 1);
    // A second call finds every typical measure already present and adds none.
    QCOMPARE(e.addTypicalMeasures(), 0);
    // The user's own glass keeps its weight.
    QCOMPARE(e.generalMeasures().first().weight, u"180"_s);
}

KK_TEST(TestPortionEditor)
#include "tst_portioneditor.moc"
