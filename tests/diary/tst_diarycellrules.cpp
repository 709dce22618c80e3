/*
 * Checks how the diary grid is shown: the text of each cell, its colours and bold flag, the
 * picture drawn in it, how stored colour strings are parsed, where the glycaemic bands split, and
 * which columns a profile's settings show. Most tests build the same recalculated two-meal day in
 * `Day` and query the free functions with a `DiaryLook` whose colours are all different. A failing
 * check therefore names the rule that picked the colour. Each test builds its own `Day`, so
 * changes to the grid or the look stay inside that test.
 */
#include "core/colortext.h"
#include "core/session.h"
#include "diary/diarycellrules.h"
#include "diary/diaryenv.h"
#include "support/testregistry.h"

#include "diary/diaryfixture.h"

#include <QHash>
#include <QTest>

using namespace kk;
using namespace kk::test;

namespace {

// Meal 1: Каша 08:00, Чай 08:10; meal 2: Суп 13:00; with subtotals and the total row.
struct Day {
    // Owns the grid and its environment; `open` must come before any row is written.
    DiaryFixture fx;
    // Each colour below is distinct, so a style check can tell the total, alternate, band and text
    // rules apart.
    DiaryLook look;
    Day()
    {
        fx.open(QDate(2026, 12, 12));
        // Porridge goes into row 1, the empty entry row `open` leaves under the header; the other
        // entries are appended after it.
        QStringList porridge = entry("08:00", "Каша", "200", "6,25", "3,36", "30", "170", "29", "2,5");
        // The glycaemic load is written by hand rather than left to `entry`, so the
        // integer-versus-decimal display and the band thresholds have known inputs.
        porridge[colIndex(DiaryCol::GlycLoad)] = QStringLiteral("8,7");
        QStringList soup = entry("13:00", "Суп", "300", "6", "9", "25", "170", "60", "1,25");
        soup[colIndex(DiaryCol::GlycLoad)] = QStringLiteral("15");
        fx.day.sg.setRow(1, porridge);
        fx.day.sg.appendRow(entry("08:10", "Чай", "200", "0", "0", "0", "0"));
        fx.day.sg.appendRow(soup);
        // Recalculation regroups the rows into meals and inserts the subtotal and total rows; the
        // row indices are only known after this call.
        recalculate(fx.day, fx.env);
        look.giLow = Qt::green;
        look.giMid = Qt::yellow;
        look.giHigh = Qt::red;
        look.total = Qt::magenta;
        look.alternate = Qt::lightGray;
        look.text = Qt::darkBlue;
    }
    // Read-only access; tests that change the grid go through `fx.day.sg` directly.
    const TextGrid& sg() const { return fx.day.sg; }
    // Looks a row up by product name, so tests survive the reordering that recalculation does.
    int row(const char* name) const { return fx.rowOf(QString::fromUtf8(name)); }
    // The total row is always the last row of a recalculated day.
    int total() const { return sg().rowCount() - 1; }
};

} // namespace

class TestDiaryCellRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shownTexts();
    void rowAndBandColours();
    void pictures();
    void storedColours_data();
    void storedColours();
    void glycaemicBands_data();
    void glycaemicBands();
    void columnsShown_data();
    void columnsShown();
};

void TestDiaryCellRules::shownTexts()
{
    // Row 0 is the header, so the seven rows are that header plus the six data rows listed below.
    Day d;
    // Rows: Суп, Итого 2, Чай, Каша, Итого 1, total.
    QCOMPARE(d.sg().rowCount(), 7);
    // Passes `d.look` by reference, so changing its flags later in the test affects the calls that
    // follow.
    auto text = [&d](int row, DiaryCol c) { return diaryCellText(d.sg(), row, colIndex(c), d.look); };
    QCOMPARE(text(d.row("Суп"), DiaryCol::Time), QStringLiteral("13:00"));
    // Meals run newest first and so do entries within them, so 08:10 opens meal 1 and is the only
    // time shown for it.
    QCOMPARE(text(d.row("Чай"), DiaryCol::Time), QStringLiteral("08:10")); // first row of meal 1
    QCOMPARE(text(d.row("Каша"), DiaryCol::Time), QString());
    d.look.showEachTime = true;
    QCOMPARE(text(d.row("Каша"), DiaryCol::Time), QStringLiteral("08:00"));

    // 6,25 sits exactly half way, and the shown 6,2 proves rounding goes to the even digit rather
    // than up.
    QCOMPARE(text(d.row("Каша"), DiaryCol::Protein), QStringLiteral("6,2")); // one decimal, ties to even
    QCOMPARE(text(d.row("Каша"), DiaryCol::Fat), QStringLiteral("3,4"));
    QCOMPARE(text(d.row("Каша"), DiaryCol::GlycLoad), QStringLiteral("9"));       // 8,7 as an integer
    // The row just below porridge is the meal 1 subtotal, whose load 8,7 comes from porridge alone
    // since tea has none.
    QCOMPARE(text(d.row("Каша") + 1, DiaryCol::GlycLoad), QStringLiteral("8,7")); // subtotal: one decimal cut
    // The total adds both meals: 8,7 + 15 = 23,7, kept at one decimal.
    QCOMPARE(text(d.total(), DiaryCol::GlycLoad), QStringLiteral("23,7"));
    QCOMPARE(text(d.row("Каша"), DiaryCol::Meal), QString());
    QCOMPARE(text(d.row("Каша"), DiaryCol::GI), QStringLiteral("29"));
    d.look.noGlycIndex = true;
    QCOMPARE(text(d.row("Каша"), DiaryCol::GI), QString());
}

void TestDiaryCellRules::rowAndBandColours()
{
    Day d;
    // `diaryCellStyle` returns background, foreground and bold for one cell; an invalid background
    // means the view's own colour is kept.
    auto style = [&d](int row, DiaryCol c) { return diaryCellStyle(d.sg(), row, colIndex(c), d.look); };
    // Meal 1 keeps the view's colours, meal 2 (even) the alternate ones.
    QVERIFY(!style(d.row("Каша"), DiaryCol::Name).background.isValid());
    QCOMPARE(style(d.row("Суп"), DiaryCol::Name).background, QColor(Qt::lightGray));
    QCOMPARE(style(d.row("Суп"), DiaryCol::Name).foreground, QColor(Qt::darkBlue));
    QVERIFY(!style(d.row("Суп"), DiaryCol::Name).bold);
    // `Суп + 1` is the meal 2 subtotal row, which is bold but is not the total row.
    QVERIFY(style(d.row("Суп") + 1, DiaryCol::Name).bold); // subtotal
    QVERIFY(isDiaryTotalRow(d.sg(), d.total()));
    QVERIFY(!isDiaryTotalRow(d.sg(), d.row("Суп") + 1));
    QCOMPARE(style(d.total(), DiaryCol::Name).background, QColor(Qt::magenta));
    // The total row's text is black whatever `look.text` holds.
    QCOMPARE(style(d.total(), DiaryCol::Name).foreground, QColor(Qt::black));
    QVERIFY(style(d.total(), DiaryCol::Name).bold);

    // Glycaemic bands: GI below 30 / 60, GN below 10 / 20; the total's GN is not banded.
    QCOMPARE(style(d.row("Каша"), DiaryCol::GI).background, QColor(Qt::green)); // 29
    QCOMPARE(style(d.row("Суп"), DiaryCol::GI).background, QColor(Qt::red));    // 60
    QCOMPARE(style(d.row("Суп"), DiaryCol::GI).foreground, QColor(Qt::black));
    QCOMPARE(style(d.row("Каша"), DiaryCol::GlycLoad).background, QColor(Qt::green));     // 8,7
    QCOMPARE(style(d.row("Суп"), DiaryCol::GlycLoad).background, QColor(Qt::yellow));     // 15
    QCOMPARE(style(d.row("Суп") + 1, DiaryCol::GlycLoad).background, QColor(Qt::yellow)); // subtotal 15
    // The total row's background wins over banding, so its load of 23,7 is not coloured high.
    QCOMPARE(style(d.total(), DiaryCol::GlycLoad).background, QColor(Qt::magenta));
    QVERIFY(!style(d.row("Чай"), DiaryCol::GI).background.isValid()); // no index

    // A marked row is aqua over everything else.
    d.fx.day.sg.set(d.row("Суп"), DiaryCol::Mark, QStringLiteral("1"));
    // The mark is written after the earlier checks, and then the mark colour replaces the red GI
    // band of the same cell.
    QCOMPARE(style(d.row("Суп"), DiaryCol::GI).background, QColor(Qt::cyan));

    // An empty day has no total row to colour.
    TextGrid empty = d.sg();
    // Keeps only the header, then adds one blank row: the shape of a day with no entries.
    empty.truncate(1);
    empty.appendRow();
    QVERIFY(!isDiaryTotalRow(empty, 1));
    QVERIFY(!diaryCellStyle(empty, 1, 1, d.look).background.isValid());
}

void TestDiaryCellRules::pictures()
{
    Day d;
    TextGrid& sg = d.fx.day.sg;
    const int soup = d.row("Суп");
    // Only entry rows carry the delete picture in the meal column; subtotal rows get none.
    QCOMPARE(diaryCellPicture(sg, soup, colIndex(DiaryCol::Meal)), DiaryPicture::Delete);
    QCOMPARE(diaryCellPicture(sg, soup + 1, colIndex(DiaryCol::Meal)), DiaryPicture::None); // subtotal
    QCOMPARE(diaryCellPicture(sg, soup, colIndex(DiaryCol::Reminder)), DiaryPicture::None);
    sg.set(soup, DiaryCol::Reminder, QStringLiteral("1"));
    // Both flags are set before either check, so each picture follows its own column's flag only.
    sg.set(soup, DiaryCol::AnimalFat, QStringLiteral("1"));
    QCOMPARE(diaryCellPicture(sg, soup, colIndex(DiaryCol::Reminder)), DiaryPicture::Reminder);
    QCOMPARE(diaryCellPicture(sg, soup, colIndex(DiaryCol::AnimalFat)), DiaryPicture::AnimalFat);
    // A cell that shows a picture gets no text.
    QCOMPARE(diaryCellText(sg, soup, colIndex(DiaryCol::AnimalFat), d.look), QString());
}

void TestDiaryCellRules::storedColours_data()
{
    // Each row gives a stored colour string and the colour expected from `colorFromText` with a
    // fallback of (1, 2, 3).
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected");
    // An unusual fallback, so a row that falls back can't match a real colour by chance.
    const QColor fallback(1, 2, 3);
    QTest::newRow("name") << QStringLiteral("clLime") << QColor(0, 255, 0);
    QTest::newRow("name, other case") << QStringLiteral("CLYELLOW") << QColor(255, 255, 0);
    // Hex values are read as blue-green-red, so the lowest byte FF becomes the red part.
    QTest::newRow("hex is blue-green-red") << QStringLiteral("$000000FF") << QColor(255, 0, 0);
    // Decimal is in the same order: 11184895 is 0xAAAAFF, giving red FF, green AA, blue AA = (255,
    // 170, 170).
    QTest::newRow("decimal") << QStringLiteral("11184895") << QColor(255, 170, 170);
    // 8421440 is 0x808040, which reads as red 40, green 80, blue 80.
    QTest::newRow("protein gauge default") << QStringLiteral("8421440") << QColor(0x40, 0x80, 0x80);
    QTest::newRow("empty") << QString() << fallback;
    // Named system colours are not mapped and fall back.
    QTest::newRow("system colour") << QStringLiteral("clBtnFace") << fallback;
    // A value whose top byte is set falls back like a system colour name.
    QTest::newRow("system value") << QStringLiteral("$FF00000F") << fallback;
    QTest::newRow("junk") << QStringLiteral("$zz") << fallback;
}

void TestDiaryCellRules::storedColours()
{
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    QCOMPARE(colorFromText(text, QColor(1, 2, 3)), expected);
}

void TestDiaryCellRules::glycaemicBands_data()
{
    // True tests `gnBand`, false tests `giBand`; the rows place values just below and on each
    // boundary.
    QTest::addColumn<bool>("load"); // glycaemic load, else index
    QTest::addColumn<double>("value");
    QTest::addColumn<GlycBand>("band");
    QTest::newRow("gi 0 is low band") << false << 0.0 << GlycBand::Low;
    // Each lower bound belongs to the upper band: 29,9 is low and 30 is middle.
    QTest::newRow("gi 29,9 is low band") << false << 29.9 << GlycBand::Low;
    QTest::newRow("gi 30 is middle band") << false << 30.0 << GlycBand::Middle;
    QTest::newRow("gi 59,9 is middle band") << false << 59.9 << GlycBand::Middle;
    QTest::newRow("gi 60 is high band") << false << 60.0 << GlycBand::High;
    QTest::newRow("gn 9,9 is low band") << true << 9.9 << GlycBand::Low;
    QTest::newRow("gn 10 is middle band") << true << 10.0 << GlycBand::Middle;
    QTest::newRow("gn 19,9 is middle band") << true << 19.9 << GlycBand::Middle;
    QTest::newRow("gn 20 is high band") << true << 20.0 << GlycBand::High;
}

void TestDiaryCellRules::glycaemicBands()
{
    QFETCH(bool, load);
    QFETCH(double, value);
    QFETCH(GlycBand, band);
    // First checks the pure band function, then the same value through a real cell.
    QCOMPARE(load ? gnBand(value) : giBand(value), band);
    // The cell of an entry with that value takes the band's colour.
    Day d;
    const int row = d.row("Суп");
    const DiaryCol col = load ? DiaryCol::GlycLoad : DiaryCol::GI;
    // Writes the value with a decimal comma, as the grid stores numbers, e.g. 29.9 becomes "29,9".
    d.fx.day.sg.set(row, col, QString::number(value).replace(QLatin1Char('.'), QLatin1Char(',')));
    // Maps the expected band to the look colour `diaryCellStyle` should pick.
    const QColor expected = band == GlycBand::Low      ? d.look.giLow
                            : band == GlycBand::Middle ? d.look.giMid
                                                       : d.look.giHigh;
    QCOMPARE(diaryCellStyle(d.sg(), row, colIndex(col), d.look).background, expected);
}

void TestDiaryCellRules::columnsShown_data()
{
    // Each row names a column, the options to set and whether `diaryColumnShown` should report it
    // visible.
    QTest::addColumn<DiaryCol>("col");
    // Options switched on ("name") or off ("!name") on a new profile's settings, comma-separated.
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("shown");
    QTest::newRow("name always") << DiaryCol::Name << QString() << true;
    QTest::newRow("mark never") << DiaryCol::Mark << QString() << false;
    QTest::newRow("product id never") << DiaryCol::ProductId << QString() << false;
    // With default settings the GI and GN columns are hidden, so their options only hide when on.
    QTest::newRow("gi hidden for a new profile") << DiaryCol::GI << QString() << false;
    QTest::newRow("gn hidden for a new profile") << DiaryCol::GlycLoad << QString() << false;
    QTest::newRow("gi shown when its option is off") << DiaryCol::GI << "!noGlycIndex" << true;
    // Each glycaemic column follows only its own option.
    QTest::newRow("gi not hidden by the load option") << DiaryCol::GI << "!noGlycIndex,noGlycLoad" << true;
    QTest::newRow("gn shown when its option is off") << DiaryCol::GlycLoad << "!noGlycLoad" << true;
    QTest::newRow("gn not hidden by the index option")
        << DiaryCol::GlycLoad << "noGlycIndex,!noGlycLoad" << true;
    QTest::newRow("bread units hidden by their option") << DiaryCol::BreadUnits << "noBreadUnits" << false;
    QTest::newRow("comment hidden by its option") << DiaryCol::Comment << "noComments" << false;
    QTest::newRow("reminder hidden by its option") << DiaryCol::Reminder << "noProductReminders" << false;
    QTest::newRow("extra field hidden by default") << DiaryCol::Field2 << QString() << false;
    QTest::newRow("extra field shown by its option") << DiaryCol::Field2 << "threeExtraFields" << true;
    QTest::newRow("animal fat hidden by default") << DiaryCol::AnimalFat << QString() << false;
    QTest::newRow("animal fat shown by its option") << DiaryCol::AnimalFat << "animalFats" << true;
    QTest::newRow("additional column shown by its option") << DiaryCol::Extra << "extraColumn" << true;
}

void TestDiaryCellRules::columnsShown()
{
    QFETCH(DiaryCol, col);
    QFETCH(QString, option);
    QFETCH(bool, shown);
    // Starts from default settings, so only the listed options differ from a new profile.
    ProfileSettings s;
    // Maps an option name to the settings flag it sets.
    const QHash<QString, bool*> options = {
        {QStringLiteral("noGlycIndex"), &s.noGlycIndex},
        {QStringLiteral("noGlycLoad"), &s.noGlycLoad},
        {QStringLiteral("noBreadUnits"), &s.noBreadUnits},
        {QStringLiteral("noComments"), &s.noComments},
        {QStringLiteral("noProductReminders"), &s.noProductReminders},
        {QStringLiteral("threeExtraFields"), &s.threeExtraFields},
        {QStringLiteral("animalFats"), &s.animalFats},
        {QStringLiteral("extraColumn"), &s.extraColumn},
    };
    // Empty parts are skipped, so an empty option string changes nothing.
    for (const QString& o : option.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // A leading "!" clears the flag; a bare name sets it.
        const bool off = o.startsWith(QLatin1Char('!'));
        *options.value(off ? o.mid(1) : o) = !off;
    }
    // The column is passed as its index, the same form the view uses.
    QCOMPARE(diaryColumnShown(colIndex(col), s), shown);
}

KK_TEST(TestDiaryCellRules)
#include "tst_diarycellrules.moc"
