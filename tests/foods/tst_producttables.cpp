// The owner of the product tables: each operation leaves its files on disk as the user
// expects, tells the windows once, and reports a failure as a failure.
#include "core/files.h"
#include "core/session.h"
#include "foods/portioneditor.h"
#include "foods/producttables.h"
#include "foods/recipes.h"
#include "foodsfixture.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

// Registers ProductChange with the meta-type system so that QSignalSpy can store the `changed`
// argument as a QVariant and operations() can read it back with value<ProductChange>().
Q_DECLARE_METATYPE(kk::ProductChange)

namespace {

// The two user products every fixture starts with. The cases rely on "Омлет" and "Борщ" being user
// rows, and on semicolon-separated fields, because fileHas matches line starts such as "Борщ;2;".
const QStringList kUserLines = {u"Омлет;10;12;2;160;;0;;;;;;"_s, u"Борщ;2;3;6;60;;0;;;;;;"_s};

// A profile "Оля" whose tables are loaded from the small built-in bases and two user products.
struct Tables : FoodsFixture {
    FakeStore store;
    // Besides being handed to Session, the prompts are scripted through `answers` and read back
    // through texts("confirm") in profileSaveSettlesUnsavedProducts.
    FakePrompts prompts;
    FakeClock clock;
    FakeHttp http;
    // Session takes the fakes in its initializer, and tables takes session. Members are built in
    // declaration order, so these lines must stay below the fakes and in this order.
    Session session{store, prompts, clock};
    ProductTables tables{session};

    // The order matters. The user file and the profile folder must exist, and the base source must
    // be set, before loadForProfile reads them. Otherwise the tables load without the two user
    // products.
    Tables()
    {
        putLines(u"userbase.csv"_s, kUserLines);
        session.dataFolder = data.folder();
        session.profile = u"Оля"_s;
        QDir().mkpath(session.profileFolder());
        tables.setBaseSource([this](const QString& name) { return bases.value(name); });
        tables.loadForProfile();
    }

    // Relative names such as "data/redact.csv" are resolved against the fixture's data folder
    // before TryToLoadFile reads the lines.
    QStringList file(const QString& relative) const { return TryToLoadFile(data.path(relative)); }
    // Matches on line starts only. Callers pass a trailing ";" (for example "Кефир;") so that a
    // longer name beginning with the same letters does not count.
    bool fileHas(const QString& relative, const QString& start) const
    {
        const QStringList lines = file(relative);
        return std::any_of(lines.cbegin(), lines.cend(),
                           [&](const QString& l) { return l.startsWith(start); });
    }
    int baseRow(const QString& name) const { return tables.base().findBaseRow(name); }
    int userRow(const QString& name) const { return tables.base().findUserRow(name); }
    // Adds one product with fixed values written with decimal commas as the files store them.
    // After saveUserTable its line is expected to start "Кефир;3;2,5;4;53;", in the order protein,
    // fat, carbs, kcal.
    OpResult add(const QString& name)
    {
        NewProduct p;
        p.name = name;
        p.protein = u"3"_s;
        p.fat = u"2,5"_s;
        p.carbs = u"4"_s;
        p.kcal = u"53"_s;
        // Hands the fixture's fake prompts and HTTP client to addProduct, along with a test URL
        // and the profile name, so anything it asks or fetches goes to those fakes.
        const NewProductEnv env{prompts, http, u"https://prod.test"_s, u"Оля"_s};
        return tables.addProduct(p, env);
    }
};

using Step = std::function<OpResult(Tables&)>;

// One table-driven case. `prepare` runs before the spy exists, so its own signals are not counted.
// Then `op` is checked for its result, the number of `changed` signals, the first signal's kind,
// and whether `file` holds a line starting with `line`.
struct OpCase {
    Step prepare; // before the signal is watched
    Step op;      // the operation under test
    bool ok;      // what it returns
    int signals;  // how many times `changed` fires
    // Compared only when `signals` is above zero. In cases that expect no signal, this value is
    // never read.
    ProductChange kind;
    QString file; // a data-folder file that is checked afterwards
    QString line; // the start of a line it holds (or not)
    // False checks absence. For example, a product added but not yet saved must have no line in
    // userbase.csv.
    bool lineThere;
};

// Setup for cases that need none. It returns success so the QVERIFY on `prepare` passes.
OpResult none(Tables&)
{
    return OpResult::done();
}

// Builds a mixer holding 200 of one built-in ingredient with five nutrient strings. It calls
// recalc before returning, so saveDish always receives a recalculated mixer.
Mixer oneIngredient()
{
    Mixer m;
    m.addIngredient(u"Гречка отварная"_s, u"200"_s, {u"8,4"_s, u"2,2"_s, u"42,6"_s, u"220"_s, u"0"_s},
                    QString());
    m.recalc({});
    return m;
}

// Folds a DishSaveResult into an OpResult so dish cases share the checks in operations(). Any
// status other than Saved becomes a refusal carrying r.message, which operations() then requires
// to be non-empty.
OpResult dishResult(const DishSaveResult& r)
{
    return r.status == DishSaveStatus::Saved ? OpResult::done() : OpResult::refused(r.message);
}

// Built once on first call and shared by operations_data, which takes the keys as row names, and
// operations, which looks each case up by that name.
const QHash<QString, OpCase>& opCases()
{
    static const QHash<QString, OpCase> cases = {
        {u"a new product waits for the save"_s,
         {none, [](Tables& t) { return t.add(u"Кефир"_s); }, true, 1, ProductChange::UserRows,
          u"userbase.csv"_s, u"Кефир;"_s, false}},
        {u"the save writes the new product"_s,
         {[](Tables& t) { return t.add(u"Кефир"_s); }, [](Tables& t) { return t.tables.saveUserTable(); },
          true, 1, ProductChange::Saved, u"userbase.csv"_s, u"Кефир;3;2,5;4;53;"_s, true}},
        {u"a typed value waits for the save"_s,
         {none,
          [](Tables& t) {
              // Afterwards the file still starts "Борщ;2;", so the typed protein of 4 has only
              // reached memory, not the file.
              return t.tables.changeUserCell(t.userRow(u"Борщ"_s), int(UserCol::Protein), u"4"_s);
          },
          true, 1, ProductChange::UserRow, u"userbase.csv"_s, u"Борщ;2;"_s, true}},
        {u"a name of the base is refused"_s,
         {none,
          [](Tables& t) {
              // The expected refusal of lower-case "яблоко" requires the name check to match the
              // base's "Яблоко" regardless of case. No signal fires and the line stays.
              return t.tables.changeUserCell(t.userRow(u"Борщ"_s), int(UserCol::Name), u"яблоко"_s);
          },
          false, 0, ProductChange::UserRow, u"userbase.csv"_s, u"Борщ;"_s, true}},
        {u"a correction waits for the profile's save"_s,
         {none,
          [](Tables& t) {
              // A correction lives in memory only. data/redact.csv gets no "Яблоко;" line until
              // the profile itself is saved.
              return t.tables.correctBuiltin(t.baseRow(u"Яблоко"_s), int(BaseCol::Kcal), u"52"_s);
          },
          true, 1, ProductChange::BaseRow, u"data/redact.csv"_s, u"Яблоко;"_s, false}},
        {u"an undone correction leaves its file"_s,
         {[](Tables& t) {
              // The correction is written by a profile save before the spy is attached. The undo
              // alone then accounts for the single Tables signal and for the line leaving
              // redact.csv.
              const OpResult r = t.tables.correctBuiltin(t.baseRow(u"Яблоко"_s), int(BaseCol::Kcal), u"52"_s);
              t.tables.saveForProfile(ProductTables::Unsaved::Leave);
              return r;
          },
          [](Tables& t) { return t.tables.undoCorrection(u"Яблоко"_s); }, true, 1, ProductChange::Tables,
          u"data/redact.csv"_s, u"Яблоко;"_s, false}},
        {u"a deleted product's recipe is set aside"_s,
         {[](Tables& t) {
              // Gives Омлет a recipe file first. After the product is deleted, no line starting
              // with "Яйцо;" may remain at that path.
              t.putLines(u"recipes/Омлет.txt"_s, {u"Яйцо;100;12;10;1;150;0;0;0;0;;"_s, u"1%%"_s, u"2%%"_s});
              return OpResult::done();
          },
          [](Tables& t) { return t.tables.deleteUserProduct(t.userRow(u"Омлет"_s)); }, true, 1,
          ProductChange::UserRows, u"recipes/Омлет.txt"_s, u"Яйцо;"_s, false}},
        {u"prices are written at once"_s,
         {none,
          [](Tables& t) {
              // Prices need no separate save. The single call must leave "Омлет;300" in
              // data/prices.ini.
              return t.tables.setPrices({{u"Омлет"_s, u"300"_s}});
          },
          true, 1, ProductChange::Prices, u"data/prices.ini"_s, u"Омлет;300"_s, true}},
        {u"an import is written at once"_s,
         {[](Tables& t) {
              // An import file with one product. After importUserBase, userbase.csv holds "Кефир;"
              // without any call to saveUserTable.
              t.putLines(u"import.csv"_s, {u"Кефир;3;2,5;4;53;;0;;;;;;"_s});
              return OpResult::done();
          },
          [](Tables& t) { return t.tables.importUserBase(t.data.path(u"import.csv"_s)); }, true, 1,
          ProductChange::Tables, u"userbase.csv"_s, u"Кефир;"_s, true}},
        {u"a missing import file changes nothing"_s,
         {none, [](Tables& t) { return t.tables.importUserBase(t.data.path(u"none.csv"_s)); }, false, 0,
          ProductChange::Tables, u"userbase.csv"_s, u"Омлет;"_s, true}},
        {u"a saved dish is a product with its recipe"_s,
         {none,
          [](Tables& t) {
              // A dish named "Каша" appears in userbase.csv right after saveDish, with one
              // UserRows signal.
              return dishResult(t.tables.saveDish(oneIngredient(), {u"Каша"_s, QString(), QString()}));
          },
          true, 1, ProductChange::UserRows, u"userbase.csv"_s, u"Каша;"_s, true}},
        {u"a dish named as a base product is refused"_s,
         {none,
          [](Tables& t) {
              // The refused dish may leave no recipe file for "Яблоко" containing a line that
              // starts with its ingredient "Гречка".
              return dishResult(t.tables.saveDish(oneIngredient(), {u"Яблоко"_s, QString(), QString()}));
          },
          false, 0, ProductChange::UserRows, u"recipes/Яблоко.txt"_s, u"Гречка"_s, false}},
        {u"saved portions are written and read again"_s,
         {none,
          [](Tables& t) {
              // An editor opened from empty input with one general measure, saved with an empty
              // product name. meri.csv must then hold "Стакан;200".
              PortionEditor editor;
              editor.openFrom({});
              editor.addGeneral(u"Стакан"_s, u"200"_s);
              return t.tables.savePortions(editor, QString());
          },
          true, 1, ProductChange::Measures, u"meri.csv"_s, u"Стакан;200"_s, true}},
    };
    return cases;
}

} // namespace

// Each test builds its own Tables, so files and signals from one row never reach another.
class TestProductTables : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void operations_data();
    void operations();
    void profileSaveSettlesUnsavedProducts_data();
    void profileSaveSettlesUnsavedProducts();
    void failedWritesAreReported_data();
    void failedWritesAreReported();
    void undoneCorrectionKeepsUnsavedProducts();
    void savedPortionsReachTheMeasures();
};

// QHash keys come in no fixed order. Sorting them gives the rows a stable order from run to run.
void TestProductTables::operations_data()
{
    QTest::addColumn<QString>("name");
    QStringList names = opCases().keys();
    names.sort();
    for (const QString& name : std::as_const(names))
        QTest::newRow(name.toUtf8().constData()) << name;
}

void TestProductTables::operations()
{
    QFETCH(QString, name);
    const OpCase& c = opCases().value(name);
    Tables t;
    QVERIFY(t.tables.loaded());
    QVERIFY(c.prepare(t).ok);
    // Attached only after prepare, so the count covers the operation under test alone.
    QSignalSpy spy(&t.tables, &ProductTables::changed);
    const OpResult r = c.op(t);
    QCOMPARE(r.ok, c.ok);
    // A refusal says why, in words the user reads.
    if (!c.ok)
        QVERIFY(!r.message.isEmpty());
    QCOMPARE(spy.count(), c.signals);
    if (c.signals > 0)
        QCOMPARE(spy.first().at(0).value<ProductChange>(), c.kind);
    QCOMPARE(t.fileHas(c.file, c.line), c.lineThere);
}

// Per row: the rule for unsaved products, the scripted answer to the prompt, and whether a
// question is expected, whether the product is written, whether the table stays unsaved, and
// whether the product survives.
void TestProductTables::profileSaveSettlesUnsavedProducts_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("stillUnsaved");
    QTest::addColumn<bool>("productKept");
    QTest::newRow("main menu save leaves them to their own save")
        << int(ProductTables::Unsaved::Leave) << true << false << false << true << true;
    QTest::newRow("closing asks, yes writes")
        << int(ProductTables::Unsaved::Ask) << true << true << true << false << true;
    QTest::newRow("closing asks, no gives them up")
        << int(ProductTables::Unsaved::Ask) << false << true << false << false << false;
    QTest::newRow("a newer copy keeps them without asking")
        << int(ProductTables::Unsaved::Keep) << false << false << true << false << true;
}

void TestProductTables::profileSaveSettlesUnsavedProducts()
{
    QFETCH(int, rule);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, written);
    QFETCH(bool, stillUnsaved);
    QFETCH(bool, productKept);
    Tables t;
    // Leaves both an unsaved user product and an unsaved correction, so each row shows how the
    // rule treats the product while the correction is written regardless.
    QVERIFY(t.add(u"Кефир"_s).ok);
    QVERIFY(t.tables.correctBuiltin(t.baseRow(u"Яблоко"_s), int(BaseCol::Kcal), u"52"_s).ok);
    // Used only by a confirm prompt. Rows expecting no question never consume it.
    t.prompts.answers = {answer};
    // std::nullopt means the profile save reported no error message.
    QCOMPARE(t.tables.saveForProfile(static_cast<ProductTables::Unsaved>(rule)), std::nullopt);
    QCOMPARE(!t.prompts.texts(u"confirm"_s).isEmpty(), asked);
    QCOMPARE(t.fileHas(u"userbase.csv"_s, u"Кефир;"_s), written);
    QCOMPARE(t.tables.userTableUnsaved(), stillUnsaved);
    // Given up, the product is gone only once the tables load again: it is not in the file.
    if (!productKept)
        QVERIFY(!t.fileHas(u"userbase.csv"_s, u"Кефир;"_s));
    // The corrections are written by every save of the profile.
    QVERIFY(t.fileHas(u"data/redact.csv"_s, u"Яблоко;0,4;0,4;9,8;52;"_s));
}

// `op` selects the branch in failedWritesAreReported: 0 saves the user table, 1 sets prices, 2
// saves the profile.
void TestProductTables::failedWritesAreReported_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<int>("op");
    QTest::newRow("user base") << u"userbase.csv"_s << 0;
    QTest::newRow("prices") << u"data/prices.ini"_s << 1;
    QTest::newRow("corrections at the profile's save") << u"data/redact.csv"_s << 2;
}

void TestProductTables::failedWritesAreReported()
{
    QFETCH(QString, blocked);
    QFETCH(int, op);
    Tables t;
    QVERIFY(t.add(u"Кефир"_s).ok);
    QVERIFY(t.tables.correctBuiltin(t.baseRow(u"Яблоко"_s), int(BaseCol::Kcal), u"52"_s).ok);
    // A folder in the file's place: the file cannot be written.
    QFile::remove(t.data.path(blocked));
    // mkpath of `blocked` + "/x" turns `blocked` itself into a directory, so opening it for
    // writing fails.
    QVERIFY(QDir().mkpath(t.data.path(blocked) + u"/x"_s));
    QSignalSpy spy(&t.tables, &ProductTables::changed);
    QString message;
    switch (op) {
    case 0: {
        const OpResult r = t.tables.saveUserTable();
        QVERIFY(!r.ok);
        message = r.message;
        // Still unsaved: the question on leaving keeps the product from being lost.
        QVERIFY(t.tables.userTableUnsaved());
        break;
    }
    case 1: {
        const OpResult r = t.tables.setPrices({{u"Омлет"_s, u"300"_s}});
        QVERIFY(!r.ok);
        message = r.message;
        // A failed price write leaves the in-memory prices empty as well as the file.
        QVERIFY(t.tables.base().prices.isEmpty());
        break;
    }
    default:
        // value_or(QString()) turns a save that reports nothing into an empty message, which then
        // fails the contains check below.
        message = t.tables.saveForProfile(ProductTables::Unsaved::Leave).value_or(QString());
        break;
    }
    // The message must name the file, for example "redact.csv" for "data/redact.csv", taken
    // through QFileInfo::fileName.
    QVERIFY2(message.contains(QFileInfo(blocked).fileName()), qPrintable(message));
    // A failed write announces no change to the windows.
    QCOMPARE(spy.count(), 0);
}

void TestProductTables::undoneCorrectionKeepsUnsavedProducts()
{
    Tables t;
    // Two corrections, then an unsaved product. Undoing one correction must leave the other
    // correction and the product in place.
    QVERIFY(t.tables.correctBuiltin(t.baseRow(u"Яблоко"_s), int(BaseCol::Kcal), u"52"_s).ok);
    QVERIFY(t.tables.correctBuiltin(t.baseRow(u"Гречка отварная"_s), int(BaseCol::Kcal), u"115"_s).ok);
    QVERIFY(t.add(u"Кефир"_s).ok);
    QVERIFY(t.tables.undoCorrection(u"Яблоко"_s).ok);
    // The other correction is still in force and in its file; the typed product still waits.
    QCOMPARE(t.tables.base().baseTable.at(t.baseRow(u"Яблоко"_s), BaseCol::Kcal), u"47"_s);
    QCOMPARE(t.tables.base().baseTable.at(t.baseRow(u"Гречка отварная"_s), BaseCol::Kcal), u"115"_s);
    QVERIFY(t.fileHas(u"data/redact.csv"_s, u"Гречка отварная;"_s));
    // The typed product is still in the user rows after the undo.
    QVERIFY(t.userRow(u"Кефир"_s) > 0);
    QVERIFY(t.tables.userTableUnsaved());
}

void TestProductTables::savedPortionsReachTheMeasures()
{
    Tables t;
    // A portion file for Омлет is placed before the editor reads the data folder.
    t.putLines(u"porcii/Омлет.csv"_s, {u"Порция;150"_s});
    PortionEditor editor;
    editor.openFromFile(t.data.folder());
    editor.addGeneral(u"Стакан"_s, u"200"_s);
    QVERIFY(t.tables.savePortions(editor, u"Омлет"_s).ok);
    // The choosers offer the new measure and the chosen product's portion at once.
    QCOMPARE(t.tables.base().measures.names(), (QStringList{u"Стакан"_s, u"Порция"_s}));
}

KK_TEST(TestProductTables)
#include "tst_producttables.moc"
