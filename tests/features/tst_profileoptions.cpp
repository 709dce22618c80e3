// The settings window's options owner: each operation checks its value, changes the
// settings or the machine's values, and announces a change only when there was one.
#include "core/platform/machinestore.h"
#include "features/profileoptions.h"
#include "support/sessionfixture.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the operation a row names with its argument.
bool run(ProfileOptions& o, const QString& operation, const QString& arg)
{
    // Only the two text settings return whether the value was taken, so a refused value reports
    // false here straight from the setter.
    if (operation == u"bread unit"_s)
        return o.setBreadUnitGrams(arg);
    if (operation == u"meal gap"_s)
        return o.setMealGapMinutes(arg);
    if (operation == u"subtotals"_s)
        o.setFlag(&ProfileSettings::separateMeals, arg == u"1"_s);
    else if (operation == u"bases"_s)
        o.setBases(arg.at(0) == u'1', arg.at(1) == u'1');
    else if (operation == u"read code page"_s)
        o.setReadEncoding(arg.toInt());
    else if (operation == u"second copy"_s)
        o.setSecondCopyAllowed(arg == u"1"_s);
    else if (operation == u"colour"_s)
        o.setColour(arg.toInt(), QColor(255, 0, 0));
    // The other operations have no result of their own, so every row for them expects true.
    return true;
}

// What the settings and the machine hold afterwards for that operation, as text.
QString reading(const QString& operation, const ProfileSettings& s, const MachineStore& m)
{
    // Each branch pairs with the same branch in run, so a row reads back only the fields its
    // operation can touch.
    if (operation == u"bread unit"_s)
        return s.breadUnitGrams;
    if (operation == u"meal gap"_s)
        return s.newMealMinutes;
    if (operation == u"subtotals"_s)
        return QString::number(s.separateMeals);
    if (operation == u"bases"_s)
        return QString::number(s.baseRu) + QString::number(s.baseUsda);
    // The profile's value comes first, then the machine store's "codepage" key, which reads -1 if
    // it was never written, e.g. "0-1" when nothing reached the store.
    if (operation == u"read code page"_s)
        return QString::number(s.readEncoding) + QString::number(m.integer(u"codepage"_s, -1));
    // The profile's readEncoding sits next to the machine's "runcopy" key, so "01" means the
    // profile field stayed 0 and only the store changed.
    if (operation == u"second copy"_s)
        return QString::number(s.readEncoding) + QString::number(m.integer(u"runcopy"_s, -1));
    // The colour rows fall through to here: gaugeColors[0], colors[1] and colors[3] joined by '|',
    // so empty slots read "||".
    return s.gaugeColors[0] + u'|' + s.colors[1] + u'|' + s.colors[3];
}

} // namespace

class TestProfileOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void operations_data();
    void operations();
};

void TestProfileOptions::operations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("arg");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("announced"); // settingsChanged signals
    QTest::newRow("bread unit in range") << u"bread unit"_s << u"12,5"_s << true << u"12,5"_s << 1;
    // A refused value leaves the fixture's starting 12 in place and sends no signal; 4 lies below
    // the accepted range.
    QTest::newRow("bread unit below range") << u"bread unit"_s << u"4"_s << false << u"12"_s << 0;
    // The decimal separator must be a comma: 12.5 with a point is refused, while 12,5 above is
    // taken.
    QTest::newRow("bread unit with a point") << u"bread unit"_s << u"12.5"_s << false << u"12"_s << 0;
    // Writing the value already held is taken but announces nothing.
    QTest::newRow("bread unit unchanged") << u"bread unit"_s << u"12"_s << true << u"12"_s << 0;
    QTest::newRow("meal gap a day") << u"meal gap"_s << u"1440"_s << true << u"1440"_s << 1;
    // 1440 minutes, one day, is the upper bound; one minute more is refused and the starting 60
    // stays.
    QTest::newRow("meal gap past a day") << u"meal gap"_s << u"1441"_s << false << u"60"_s << 0;
    QTest::newRow("flag off") << u"subtotals"_s << u"0"_s << true << u"0"_s << 1;
    // The fixture starts with separateMeals on, so turning it off announces once and setting it on
    // again announces nothing.
    QTest::newRow("flag already on") << u"subtotals"_s << u"1"_s << true << u"1"_s << 0;
    QTest::newRow("both bases") << u"bases"_s << u"11"_s << true << u"11"_s << 1;
    QTest::newRow("USDA alone") << u"bases"_s << u"01"_s << true << u"01"_s << 1;
    // Clearing both bases is taken but leaves baseRu set, reading "10", and still announces a
    // change.
    QTest::newRow("no base keeps the Russian one") << u"bases"_s << u"00"_s << true << u"10"_s << 1;
    QTest::newRow("read code page: the machine's and the profile's")
        << u"read code page"_s << u"1"_s << true << u"11"_s << 1;
    // Only the machine store's "runcopy" becomes 1 and the profile is untouched, so no
    // settingsChanged follows.
    QTest::newRow("second copy: the machine's only") << u"second copy"_s << u"1"_s << true << u"01"_s << 0;
    // Picker 5 lands in colors[1] while the other two slots read here stay empty.
    QTest::newRow("diary colour") << u"colour"_s << u"5"_s << true << u"|$000000FF|"_s << 1;
    // Picker 8 touches none of the slots read here; it is still taken, with no signal.
    QTest::newRow("colour past the pickers") << u"colour"_s << u"8"_s << true << u"||"_s << 0;
}

void TestProfileOptions::operations()
{
    QFETCH(QString, operation);
    QFETCH(QString, arg);
    QFETCH(bool, taken);
    QFETCH(QString, expected);
    QFETCH(int, announced);
    // Each row gets a fresh fixture, so every row starts from the same settings and store.
    SessionFixture f;
    ProfileOptions options(f.session);
    // The spy is attached before run, so it counts only the signals from this row's operation.
    QSignalSpy changed(&options, &ProfileOptions::settingsChanged);
    QCOMPARE(run(options, operation, arg), taken);
    QCOMPARE(reading(operation, options.settings(), f.store), expected);
    QCOMPARE(changed.count(), announced);
}

KK_TEST(TestProfileOptions)
#include "tst_profileoptions.moc"
