/*
 * Converts a profile between its files and the synchronisation XML, in both directions.
 * buildSyncDocument() writes a package/profile element holding the settings, user products,
 * recipes, activities, portions, measures and templates, then the days, newest first. Every
 * section writer shares one Writer, which carries a ProductIds index built once per document and
 * collects the names of products it could not identify. readSyncDocument() parses such bytes into
 * a SyncNode tree, with a depth limit, and reports the result as read, empty or damaged.
 * syncDayLines() turns one day node back into day-file lines, using the field positions and the
 * 1%% to 6%% markers that writeDay() reads.
 */
#include "sync/syncdoc.h"

#include "core/files.h"
#include "core/text.h"
#include "diary/dayfile.h"
#include "diary/templates.h"
#include "foods/measures.h"
#include "foods/productbase.h"
#include "foods/recipes.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace kk {

namespace {

// No document nests deeper than package/profile/section/item/child.
constexpr int kMaxDepth = 32;

// Booleans travel as these exact strings. syncDayLines() reads r back by comparing with kTrue, so
// any other text counts as false.
const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

QString flag(bool on)
{
    return on ? kTrue : kFalse;
}

// Validity tests used to drop lines with bad fields. Where a field may be blank, callers check
// isEmpty() before calling these.
bool isNumber(const QString& text)
{
    return parseNumber(text).has_value();
}

bool isWhole(const QString& text)
{
    return parseInt(text).has_value();
}

// Shortest decimal text of a sum, with a point.
QString sumText(double x)
{
    return toDot(formatNumber(x));
}

// The product identifier lookup of the tables (ProductBase::getProdId), indexed once per
// document: a day walk asks for the same names many times.
class ProductIds {
public:
    // Row 0 of each table is not indexed. The user table maps each name to its SyncRow column,
    // which serves as the user product's identifier. Example: rows 3 and 7 both named Rice leave
    // row 3's value.
    explicit ProductIds(const ProductBase& base)
    {
        for (int r = base.baseTable.rowCount() - 1; r >= 1; --r)
            m_base.insert(base.baseTable.at(r, BaseCol::Name), base.baseTable.at(r, BaseCol::Id));
        for (int r = base.userTable.rowCount() - 1; r >= 1; --r)
            m_user.insert(base.userTable.at(r, UserCol::Name), base.userTable.at(r, UserCol::SyncRow));
    }
    // The base table wins over the user table: a name found in both gives the base id with user
    // set to false. A user-table hit keeps ProductId's default user flag, and an empty or unknown
    // name gives an empty id.
    ProductId find(const QString& name) const
    {
        ProductId id;
        if (name.isEmpty())
            return id;
        id.id = m_base.value(name);
        if (!id.id.isEmpty()) {
            id.user = false;
            return id;
        }
        id.id = m_user.value(name);
        return id;
    }

private:
    QHash<QString, QString> m_base; // first row of each name (later rows inserted first)
    QHash<QString, QString> m_user;
};

// Wraps the XML writer together with the document's product index and unknown-product list, so
// each section writer takes a single argument.
class Writer {
public:
    Writer(QXmlStreamWriter& xml, const ProductIds& ids, QStringList* unknown)
        : m_xml(xml), m_ids(ids), m_unknown(unknown)
    {
    }

    const ProductIds& ids() const { return m_ids; }
    // Each unknown name is recorded once; when no list is given, nothing is collected.
    void unknownProduct(const QString& name)
    {
        if (m_unknown && !m_unknown->contains(name))
            m_unknown->append(name);
    }

    void start(const QString& name) { m_xml.writeStartElement(name); }
    void end() { m_xml.writeEndElement(); }
    void attr(const QString& name, const QString& value) { m_xml.writeAttribute(name, value); }
    void textElement(const QString& name, const QString& text) { m_xml.writeTextElement(name, text); }

private:
    QXmlStreamWriter& m_xml;
    const ProductIds& m_ids;
    QStringList* m_unknown;
};

const QStringList kActivities = {QStringLiteral("ignoring"), QStringLiteral("no"),   QStringLiteral("low"),
                                 QStringLiteral("normal"),   QStringLiteral("high"), QStringLiteral("extra")};
const QStringList kGoals = {QStringLiteral("toLooseWeight"), QStringLiteral("satisfied"),
                            QStringLiteral("toGainWeight")};

void writeProfileInfo(Writer& w, const SyncSources& src)
{
    const ProfileSettings& s = src.settings;
    w.start(QStringLiteral("profile_info"));
    w.textElement(QStringLiteral("name"), s.personName);
    w.textElement(QStringLiteral("age"), antiDrob(s.age));
    w.textElement(QStringLiteral("sex"), s.sexIndex == 0 ? QStringLiteral("male") : QStringLiteral("female"));
    w.textElement(QStringLiteral("height"), antiDrob(s.height));
    w.textElement(QStringLiteral("weight"), toDot(s.weight));
    w.textElement(QStringLiteral("activity"), s.activityIndex >= 0 && s.activityIndex < kActivities.size()
                                                  ? kActivities.at(s.activityIndex)
                                                  : QStringLiteral("no"));
    w.textElement(QStringLiteral("target"), toDot(s.goalWeight));
    w.textElement(QStringLiteral("targetType"),
                  s.goal >= 0 && s.goal < kGoals.size() ? kGoals.at(s.goal) : QString());
    w.textElement(QStringLiteral("waist"), toDot(s.waist));
    w.textElement(QStringLiteral("neck"), toDot(s.neck));
    w.textElement(QStringLiteral("thigh"), toDot(s.hips));
    w.textElement(QStringLiteral("proteins"), src.grams.protein);
    w.textElement(QStringLiteral("fats"), src.grams.fat);
    w.textElement(QStringLiteral("carbohydrates"), src.grams.carbs);
    w.textElement(QStringLiteral("caloriesLimit"), s.limitText);
    w.textElement(QStringLiteral("waterNorm"), s.waterNormText);
    w.textElement(QStringLiteral("proteinsPart"), s.shareProtein);
    w.textElement(QStringLiteral("fatsPart"), s.shareFat);
    w.textElement(QStringLiteral("carbohydratesPart"), s.shareCarbs);
    w.textElement(QStringLiteral("customPFC"), flag(s.customNorms));
    w.textElement(QStringLiteral("splitMeals"), flag(s.separateMeals));
    w.textElement(QStringLiteral("mealsGap"), s.newMealMinutes);
    w.textElement(QStringLiteral("caloriesLimitAuto"), flag(s.autoLimit));
    w.textElement(QStringLiteral("waterNormAuto"), flag(s.autoWater));
    w.end();

    // Always writes six attributes, time1 to time6; a missing entry of src.times is formatted from
    // the list's default value.
    w.start(QStringLiteral("time_template"));
    for (int i = 0; i < 6; ++i)
        w.attr(QStringLiteral("time%1").arg(i + 1), formatTime(src.times.value(i)));
    w.end();
}

void writeProducts(Writer& w, const ProductBase& base)
{
    const TextGrid& t = base.userTable;
    // The whole section is left out when the table has no data row, or when row 1 has no name even
    // though later rows do.
    if (t.rowCount() < 2 || t.at(1, UserCol::Name).isEmpty())
        return;
    w.start(QStringLiteral("products"));
    for (int r = 1; r < t.rowCount(); ++r) {
        const QString& name = t.at(r, UserCol::Name);
        // Skips rows with an empty name, with protein, fat, carbohydrate or calorie fields that
        // are not numbers, or with a GI that is neither blank nor a number.
        if (name.isEmpty() || !isNumber(t.at(r, UserCol::Protein)) || !isNumber(t.at(r, UserCol::Fat)) ||
            !isNumber(t.at(r, UserCol::Carbs)) || !isNumber(t.at(r, UserCol::Kcal)) ||
            (!t.at(r, UserCol::GI).isEmpty() && !isNumber(t.at(r, UserCol::GI))))
            continue;
        w.start(QStringLiteral("product"));
        w.attr(QStringLiteral("id"), t.at(r, UserCol::SyncRow));
        w.attr(QStringLiteral("n"), name);
        w.attr(QStringLiteral("p"), toDot(t.at(r, UserCol::Protein)));
        w.attr(QStringLiteral("f"), toDot(t.at(r, UserCol::Fat)));
        w.attr(QStringLiteral("c"), toDot(t.at(r, UserCol::Carbs)));
        w.attr(QStringLiteral("ca"), toDot(t.at(r, UserCol::Kcal)));
        w.attr(QStringLiteral("gi"), antiDrob(t.at(r, UserCol::GI)));
        // Optional attributes: mix appears only for rows with Recipe set to 1, and uv only when
        // Boil is filled. del is written on every product.
        if (t.at(r, UserCol::Recipe) == QLatin1String("1"))
            w.attr(QStringLiteral("mix"), kTrue);
        if (!t.at(r, UserCol::Boil).isEmpty())
            w.attr(QStringLiteral("uv"), antiDrob(t.at(r, UserCol::Boil)));
        w.attr(QStringLiteral("c0"), t.at(r, UserCol::Comment));
        w.attr(QStringLiteral("bar"), t.at(r, UserCol::Extra));
        w.attr(QStringLiteral("del"), flag(t.at(r, UserCol::Deleted) == QLatin1String("deleted")));
        w.end();
    }
    w.end();
}

void writeRecipes(Writer& w, const SyncSources& src)
{
    const QDir folder(recipesFolder(src.dataFolder));
    // The section is left out only when the recipes folder holds no .txt file; otherwise mixs is
    // written even if no recipe qualifies.
    if (folder.entryList({QStringLiteral("*.txt")}, QDir::Files).isEmpty())
        return;
    const ProductBase& base = *src.products;
    const TextGrid& t = base.userTable;
    w.start(QStringLiteral("mixs"));
    for (int r = 1; r < t.rowCount(); ++r) {
        const QString& name = t.at(r, UserCol::Name);
        if (name.isEmpty() || t.at(r, UserCol::Recipe) != QLatin1String("1"))
            continue;
        // A recipe is written only when its own name has an identifier and its file is found.
        const QString mid = w.ids().find(name).id;
        const QString path = findRecipeFile(src.dataFolder, name);
        if (mid.isEmpty() || path.isEmpty())
            continue;
        // Ingredient lines are read up to the first line that starts with 1%%. Ingredients with no
        // identifier in either table are skipped here, not reported as unknown.
        for (const QString& line : TryToLoadFile(path, src.fallback)) {
            if (line.startsWith(QLatin1String("1%%")))
                break;
            const QString ingredient = getparam(line, 0);
            const ProductId pid = w.ids().find(ingredient);
            if (ingredient.isEmpty() || pid.id.isEmpty())
                continue;
            w.start(QStringLiteral("mix_item"));
            w.attr(QStringLiteral("mid"), mid);
            w.attr(QStringLiteral("pid"), pid.id);
            w.attr(QStringLiteral("cb"), flag(pid.user));
            w.attr(QStringLiteral("n"), ingredient);
            w.attr(QStringLiteral("w"), syncRound(getnum(line, 1)));
            w.attr(QStringLiteral("p"), toDot(getnum(line, 2)));
            w.attr(QStringLiteral("f"), toDot(getnum(line, 3)));
            w.attr(QStringLiteral("c"), toDot(getnum(line, 4)));
            w.attr(QStringLiteral("ca"), antiDrob(getnum(line, 5)));
            w.attr(QStringLiteral("gi"), antiDrob(getparam(line, 6)));
            w.attr(QStringLiteral("xe"), toDot(getnum(line, 8)));
            w.attr(QStringLiteral("gn"), toDot(getparam(line, 9)));
            w.attr(QStringLiteral("c0"), getparam(line, 10));
            w.end();
        }
    }
    w.end();
}

void writeActivities(Writer& w, const ActivityBases& bases)
{
    if (bases.user.isEmpty())
        return;
    w.start(QStringLiteral("user_burns"));
    for (const QString& record : bases.user) {
        // Records whose field 1 is not a number are skipped. Of the rest, field 2 becomes the id
        // and field 0 the name.
        if (!isNumber(getparam(record, 1)))
            continue;
        w.start(QStringLiteral("burn"));
        w.attr(QStringLiteral("id"), getparam(record, 2));
        w.attr(QStringLiteral("n"), getparam(record, 0));
        w.attr(QStringLiteral("kgchas"), toDot(getparam(record, 1)));
        w.end();
    }
    w.end();
}

// A portion or measure line ("name;grams") as an element with its name and weight.
void nameWeight(Writer& w, const QString& tag, const QString& line)
{
    w.start(tag);
    w.attr(QStringLiteral("n"), getparam(line, 0));
    w.attr(QStringLiteral("w"), toDot(getnum(line, 1)));
    w.end();
}

void writePortions(Writer& w, const SyncSources& src)
{
    w.start(QStringLiteral("portions"));
    // The portions element is always written, empty when no product qualifies. A product is
    // skipped when it has no identifier, its file gives no lines, or the first line's weight is
    // not whole. After that, each line needs a name and a whole weight.
    for (const QString& name : portionProductNames(src.dataFolder)) {
        const ProductId id = w.ids().find(name);
        const QStringList lines =
            TryToLoadFile(portionsFolder(src.dataFolder) + name + QStringLiteral(".csv"), src.fallback);
        if (id.id.isEmpty() || lines.isEmpty() || !isWhole(getparam(lines.first(), 1)))
            continue;
        w.start(QStringLiteral("portprod"));
        w.attr(QStringLiteral("n"), name);
        w.attr(QStringLiteral("id"), id.id);
        w.attr(QStringLiteral("cb"), flag(id.user));
        for (const QString& line : lines) {
            if (getparam(line, 0).isEmpty() || !isWhole(getparam(line, 1)))
                continue;
            nameWeight(w, QStringLiteral("portion"), line);
        }
        w.end();
    }
    w.end();
}

void writeMeasures(Writer& w, const SyncSources& src)
{
    // Measures accept any number as a weight, unlike portions, which need whole ones.
    const QStringList lines = TryToLoadFile(generalMeasuresPath(src.dataFolder), src.fallback);
    if (lines.isEmpty())
        return;
    w.start(QStringLiteral("measuries"));
    for (const QString& line : lines) {
        if (getparam(line, 0).isEmpty() || !isNumber(getparam(line, 1)))
            continue;
        nameWeight(w, QStringLiteral("measure"), line);
    }
    w.end();
}

// A name with no identifier is still written, with id -1, and is added to the unknown list. This
// is shared by the day's food and the template rows.
void idAttributes(Writer& w, const QString& name)
{
    const ProductId id = w.ids().find(name);
    if (id.id.isEmpty())
        w.unknownProduct(name);
    w.attr(QStringLiteral("id"), id.id.isEmpty() ? QStringLiteral("-1") : id.id);
    w.attr(QStringLiteral("cb"), flag(id.user));
}

void writeTemplates(Writer& w, const SyncSources& src)
{
    // Templates whose path is empty or whose file gives no lines are skipped. Names pass through
    // removeSpecial() before they are written.
    const QStringList names = templateNames(src.templatesFolder);
    if (names.isEmpty())
        return;
    w.start(QStringLiteral("templates"));
    for (const QString& name : names) {
        const QString path = templateFile(src.templatesFolder, name);
        const QStringList lines = path.isEmpty() ? QStringList() : TryToLoadFile(path, src.fallback);
        if (lines.isEmpty())
            continue;
        w.start(QStringLiteral("template"));
        w.attr(QStringLiteral("n"), removeSpecial(name));
        for (const QString& line : lines) {
            // Line fields map to attributes by position: 0 t, 1 n, 2 w (whole), 3 to 6 p, f, c and
            // ca, 7 gi, 8 xe, 9 gn, 11 and 13 to 15 c0 to c3, and 12 r. gi may be blank or a
            // number, and gn blank or whole.
            const QString gi = getparam(line, 7);
            const QString gn = getparam(line, 9);
            if (getparam(line, 0).isEmpty() || !isWhole(getparam(line, 2)) || !isNumber(getnum(line, 3)) ||
                !isNumber(getnum(line, 4)) || !isNumber(getnum(line, 5)) || !isNumber(getnum(line, 6)) ||
                !isNumber(getnum(line, 8)) || (!gi.isEmpty() && !isNumber(gi)) ||
                (!gn.isEmpty() && !isWhole(gn)))
                continue;
            w.start(QStringLiteral("row"));
            w.attr(QStringLiteral("t"), getparam(line, 0));
            w.attr(QStringLiteral("n"), getparam(line, 1));
            idAttributes(w, getparam(line, 1));
            w.attr(QStringLiteral("w"), getparam(line, 2));
            w.attr(QStringLiteral("p"), toDot(getnum(line, 3)));
            w.attr(QStringLiteral("f"), toDot(getnum(line, 4)));
            w.attr(QStringLiteral("c"), toDot(getnum(line, 5)));
            w.attr(QStringLiteral("ca"), antiDrob(getnum(line, 6)));
            w.attr(QStringLiteral("xe"), toDot(getnum(line, 8)));
            w.attr(QStringLiteral("gn"), gn);
            w.attr(QStringLiteral("gi"), antiDrob(gi));
            w.attr(QStringLiteral("c0"), getparam(line, 11));
            w.attr(QStringLiteral("c1"), getparam(line, 13));
            w.attr(QStringLiteral("c2"), getparam(line, 14));
            w.attr(QStringLiteral("c3"), getparam(line, 15));
            w.attr(QStringLiteral("r"), flag(getparam(line, 12) == QLatin1String("1")));
            w.end();
        }
        w.end();
    }
    w.end();
}

// Index of the first line equal to `marker` at or after `from`, or -1.
int markerLine(const QStringList& lines, const QString& marker, int from)
{
    for (int i = from; i < lines.size(); ++i)
        if (lines.at(i) == marker)
            return i;
    return -1;
}

// The lines strictly between two markers (none when the first is missing).
QStringList between(const QStringList& lines, const QString& first, const QString& second)
{
    const int a = markerLine(lines, first, 1);
    if (a < 0)
        return {};
    int b = markerLine(lines, second, a + 1);
    if (b < 0)
        b = int(lines.size());
    return lines.mid(a + 1, b - a - 1);
}

bool isFoodLineValid(const QString& line)
{
    // Fields 1 to 4 and 7, and field 5 read raw, must be numbers; fields 6 and 8 may be blank or
    // numbers; field 9 must parse as a time.
    for (int f : {1, 2, 3, 4, 7})
        if (!isNumber(getnum(line, f)))
            return false;
    if (!isNumber(getparam(line, 5)))
        return false;
    for (int f : {6, 8})
        if (!getparam(line, f).isEmpty() && !isNumber(getparam(line, f)))
            return false;
    return parseTime(getnum(line, 9)).has_value();
}

// One day's element; false when the day is skipped.
bool writeDay(Writer& w, const SyncSources& src, const ActivityBases& bases, const QDate& date,
              QStringList* failedReadings)
{
    const QString dateText = dayFileDate(date);
    const QStringList lines = TryToLoadFile(dayFilePath(src.profileFolder, date), src.fallback);
    if (src.ignoreEmptyDays && lines.value(1) == QLatin1String("1%%"))
        return false;

    // Readings between 4%% and 5%% do not go into the XML. They are written to their own file, and
    // a path that could not be written is added to failedReadings when that list is given.
    const QStringList readings = between(lines, QStringLiteral("4%%"), QStringLiteral("5%%"));
    if (!readings.isEmpty()) {
        QString error;
        if (!writeTextFile(readingsFilePath(src.profileFolder, date), readings, &error) && failedReadings)
            failedReadings->append(readingsFilePath(src.profileFolder, date));
    }

    QStringList food;
    for (int i = 1; i < lines.size() && !endsFoodLines(lines.at(i)); ++i)
        if (isFoodLineValid(lines.at(i)))
            food.append(lines.at(i));
    const int totals = markerLine(lines, QStringLiteral("1%%"), 1);
    auto total = [&](int offset) { return totals < 0 ? QString() : lines.value(totals + offset); };
    auto numberOrZero = [](const QString& text) {
        return isNumber(text) ? toDot(text) : QStringLiteral("0");
    };
    // The burn value is the line right after 3%%; it is written only when whole, and as 0
    // otherwise.
    const int burned = markerLine(lines, QStringLiteral("3%%"), 1);
    const QString burnText = burned < 0 ? QString() : lines.value(burned + 1);
    QStringList water;
    // A water line needs a non-empty field 0 and a whole field 1.
    for (const QString& line : between(lines, QStringLiteral("5%%"), QStringLiteral("6%%")))
        if (!getparam(line, 0).isEmpty() && isWhole(getnum(line, 1)))
            water.append(line);

    // Sums come only from the valid food and water lines. Example: xe values 1.5 and 2 give xesum
    // 3.5.
    double xe = 0, gn = 0, grams = 0, waterSum = 0;
    for (const QString& line : food) {
        xe += toNumber(getnum(line, 7));
        gn += toNumber(getnum(line, 6));
        grams += toNumber(antiDrob(getnum(line, 1)));
    }
    for (const QString& line : water)
        waterSum += toNumber(getnum(line, 1));

    w.start(QStringLiteral("day"));
    w.attr(QStringLiteral("date"), dateText);
    w.attr(QStringLiteral("c0"), lines.value(0));
    w.attr(QStringLiteral("xesum"), sumText(xe));
    w.attr(QStringLiteral("gnsum"), sumText(gn));
    w.attr(QStringLiteral("wasum"), sumText(waterSum));
    w.attr(QStringLiteral("casum"), numberOrZero(total(1)));
    w.attr(QStringLiteral("w"), toDot(total(2)));
    w.attr(QStringLiteral("psum"), numberOrZero(total(3)));
    w.attr(QStringLiteral("fsum"), numberOrZero(total(4)));
    w.attr(QStringLiteral("csum"), numberOrZero(total(5)));
    w.attr(QStringLiteral("burn"), isWhole(burnText) ? toDot(burnText) : QStringLiteral("0"));
    w.attr(QStringLiteral("wsum"), sumText(grams));

    // Each valid food line becomes an eating_item at the field positions that syncDayLines()
    // writes back. Attribute a appears, empty, only when field 16 is 1.
    for (const QString& line : food) {
        const QString name = getparam(line, 0);
        w.start(QStringLiteral("eating_item"));
        w.attr(QStringLiteral("t"), getparam(line, 9));
        w.attr(QStringLiteral("n"), name);
        idAttributes(w, name);
        w.attr(QStringLiteral("w"), syncRound(getnum(line, 1)));
        w.attr(QStringLiteral("p"), toDot(getnum(line, 2)));
        w.attr(QStringLiteral("f"), toDot(getnum(line, 3)));
        w.attr(QStringLiteral("c"), toDot(getnum(line, 4)));
        w.attr(QStringLiteral("ca"), antiDrob(getparam(line, 5)));
        w.attr(QStringLiteral("xe"), toDot(getnum(line, 7)));
        w.attr(QStringLiteral("gn"), toDot(getparam(line, 6)));
        w.attr(QStringLiteral("gi"), antiDrob(getparam(line, 8)));
        w.attr(QStringLiteral("c0"), getparam(line, 10));
        w.attr(QStringLiteral("c1"), getparam(line, 12));
        w.attr(QStringLiteral("c2"), getparam(line, 13));
        w.attr(QStringLiteral("c3"), getparam(line, 14));
        w.attr(QStringLiteral("r"), flag(getparam(line, 11) == QLatin1String("1")));
        if (getparam(line, 16) == QLatin1String("1"))
            w.attr(QStringLiteral("a"), QString());
        w.end();
    }
    // Activities between 2%% and 3%% need numeric fields 1 and 2 and a known activity. Unlike
    // food, an unknown activity is dropped rather than written with id -1.
    for (const QString& line : between(lines, QStringLiteral("2%%"), QStringLiteral("3%%"))) {
        if (!isNumber(getnum(line, 1)) || !isNumber(getnum(line, 2)))
            continue;
        const BurnId id = getBurnId(bases, getparam(line, 0));
        if (id.id.isEmpty())
            continue;
        w.start(QStringLiteral("burner_item"));
        w.attr(QStringLiteral("n"), getparam(line, 0));
        w.attr(QStringLiteral("id"), id.id);
        w.attr(QStringLiteral("cb"), flag(id.user));
        w.attr(QStringLiteral("d"), toDot(getnum(line, 1)));
        w.attr(QStringLiteral("ca"), antiDrob(getnum(line, 2)));
        w.attr(QStringLiteral("c0"), getparam(line, 3));
        w.end();
    }
    for (const QString& line : water) {
        w.start(QStringLiteral("water_unit"));
        w.attr(QStringLiteral("t"), getparam(line, 0));
        w.attr(QStringLiteral("v"), getnum(line, 1));
        w.end();
    }
    w.end();
    return true;
}

} // namespace

// Lookups are linear and take the first match. attr() gives an empty string both for a missing
// attribute and for an empty one, so has() is what tells them apart.
bool SyncNode::has(const QString& attribute) const
{
    return std::any_of(attributes.begin(), attributes.end(),
                       [&](const auto& a) { return a.first == attribute; });
}

QString SyncNode::attr(const QString& attribute) const
{
    for (const auto& a : attributes)
        if (a.first == attribute)
            return a.second;
    return {};
}

// Returns the first child with that name, or null. The pointer points into children, so it stays
// valid only while that list is not changed.
const SyncNode* SyncNode::child(const QString& element) const
{
    for (const SyncNode& c : children)
        if (c.name == element)
            return &c;
    return nullptr;
}

SyncReadStatus readSyncDocument(const QByteArray& bytes, SyncNode& root)
{
    root = SyncNode();
    // Oversized input is rejected before any parsing.
    if (bytes.size() > kMaxTextFileSize)
        return SyncReadStatus::Damaged;
    QXmlStreamReader xml(bytes);
    // path holds the open elements from the root to the innermost. Only the innermost node's
    // children list grows, and none of its entries is on path yet, so the pointers already in path
    // stay valid.
    QList<SyncNode*> path;
    bool seenRoot = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            // A 33rd nested element makes the whole document damaged and discards what was read.
            if (path.size() >= kMaxDepth) {
                root = SyncNode();
                return SyncReadStatus::Damaged;
            }
            SyncNode* node = nullptr;
            // The first element becomes root itself; every later one is appended to the element
            // open around it.
            if (path.isEmpty()) {
                node = &root;
                seenRoot = true;
            } else {
                path.last()->children.append(SyncNode());
                node = &path.last()->children.last();
            }
            node->name = xml.name().toString();
            for (const QXmlStreamAttribute& a : xml.attributes())
                node->attributes.append({a.name().toString(), a.value().toString()});
            path.append(node);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!path.isEmpty())
                path.removeLast();
            break;
        // Collects every character run directly inside the open element, whitespace between child
        // elements included.
        case QXmlStreamReader::Characters:
            if (!path.isEmpty())
                path.last()->text += xml.text();
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        // A file without any element is an empty document, whatever the reader says of it.
        if (!seenRoot && xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            return SyncReadStatus::Empty;
        // Any other error discards the partial tree.
        root = SyncNode();
        return SyncReadStatus::Damaged;
    }
    // A clean parse that found no element also counts as empty.
    return seenRoot ? SyncReadStatus::Read : SyncReadStatus::Empty;
}

QString syncRound(const QString& number)
{
    return QString::number(roundEven(toNumber(number)));
}

QList<QDate> profileDayDates(const QString& profileFolder)
{
    QList<QDate> dates;
    // Only .txt files whose base name parses as a date and formats back to exactly the same text
    // count, so other names are ignored. The dates come back oldest first.
    const QStringList files = QDir(profileFolder).entryList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QString& file : files)
        if (const auto date = parseDate(QFileInfo(file).completeBaseName());
            date && dayFileDate(*date) == QFileInfo(file).completeBaseName())
            dates.append(*date);
    std::sort(dates.begin(), dates.end());
    return dates;
}

bool buildSyncDocument(const SyncSources& src, int dayCount, QByteArray& out, const SyncDayProgress& progress,
                       QStringList* failedReadings)
{
    // out is cleared and then written through a buffer, so after a cancel it is left empty.
    out.clear();
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    // One product index serves every section and every day of this document.
    const ProductIds ids(*src.products);
    Writer w(xml, ids, src.unknownProducts);
    w.start(QStringLiteral("package"));
    w.attr(QStringLiteral("version"), QStringLiteral("460"));
    w.start(QStringLiteral("profile"));
    w.attr(QStringLiteral("name"), src.profileName);
    writeProfileInfo(w, src);
    writeProducts(w, *src.products);
    writeRecipes(w, src);
    writeActivities(w, src.activities);
    writePortions(w, src);
    writeMeasures(w, src);
    writeTemplates(w, src);

    QList<QDate> dates = profileDayDates(src.profileFolder);
    // A positive dayCount keeps only the newest days: 10 dates with dayCount 3 keep the last
    // three. A dayCount of 0, or one at least equal to the number of dates, keeps them all.
    if (dayCount > 0 && dates.size() > dayCount)
        dates = dates.mid(dates.size() - dayCount);
    // The days element is left out when the profile has no day files.
    if (!dates.isEmpty()) {
        w.start(QStringLiteral("days"));
        const int total = int(dates.size());
        for (int i = 0; i < total; ++i) {
            // Progress is asked for before each day, with i running from 0 to total - 1. A false
            // answer stops the walk, empties out and returns false.
            if (progress && !progress(i, total)) {
                out.clear();
                return false;
            }
            // Days go newest first: i = 0 writes dates.at(total - 1). A day that writeDay() skips
            // still counts in the progress.
            writeDay(w, src, src.activities, dates.at(total - 1 - i), failedReadings);
        }
        w.end();
    }
    w.end();
    w.end();
    xml.writeEndDocument();
    return true;
}

QStringList syncDayLines(const SyncNode& day)
{
    // Every attribute goes through storableField(), and comma() also turns the decimal point into
    // a comma for the numeric fields.
    auto field = [](const SyncNode& n, const QString& a) { return storableField(n.attr(a)); };
    auto comma = [&](const SyncNode& n, const QString& a) { return toComma(field(n, a)); };
    QStringList lines{field(day, QStringLiteral("c0"))};
    QStringList activities;
    QStringList water;
    for (const SyncNode& c : day.children) {
        if (c.name == QLatin1String("eating_item")) {
            // Food lines get 18 fields at writeDay()'s positions. Fields 15 and 17 are always
            // empty, 11 is 1 only when r is true, and 16 is 1 when attribute a is present.
            lines.append(QStringList{
                field(c, QStringLiteral("n")), comma(c, QStringLiteral("w")), comma(c, QStringLiteral("p")),
                comma(c, QStringLiteral("f")), comma(c, QStringLiteral("c")), field(c, QStringLiteral("ca")),
                comma(c, QStringLiteral("gn")), comma(c, QStringLiteral("xe")),
                field(c, QStringLiteral("gi")), field(c, QStringLiteral("t")), field(c, QStringLiteral("c0")),
                c.attr(QStringLiteral("r")) == kTrue ? QStringLiteral("1") : QStringLiteral("0"),
                field(c, QStringLiteral("c1")), field(c, QStringLiteral("c2")),
                field(c, QStringLiteral("c3")), QString(),
                c.has(QStringLiteral("a")) ? QStringLiteral("1") : QString(), QString()}
                             .join(QLatin1Char(';')));
        } else if (c.name == QLatin1String("burner_item")) {
            activities.append(QStringList{field(c, QStringLiteral("n")), field(c, QStringLiteral("d")),
                                          field(c, QStringLiteral("ca")), field(c, QStringLiteral("c0"))}
                                  .join(QLatin1Char(';')));
        } else if (c.name == QLatin1String("water_unit")) {
            water.append(field(c, QStringLiteral("t")) + QLatin1Char(';') + field(c, QStringLiteral("v")));
        }
    }
    // The marker layout follows what writeDay() reads: totals after 1%%, activities between 2%%
    // and 3%%, then the burn and water-sum lines after 3%%.
    lines << QStringLiteral("1%%") << comma(day, QStringLiteral("casum")) << comma(day, QStringLiteral("w"))
          << comma(day, QStringLiteral("psum")) << comma(day, QStringLiteral("fsum"))
          << comma(day, QStringLiteral("csum"));
    lines << QStringLiteral("2%%") << activities;
    lines << QStringLiteral("3%%") << field(day, QStringLiteral("burn"))
          << field(day, QStringLiteral("wasum"));
    // 4%% and 5%% are adjacent, so the day gets no readings lines from the document; water goes
    // between 5%% and 6%%.
    lines << QStringLiteral("4%%") << QStringLiteral("5%%") << water << QStringLiteral("6%%");
    return lines;
}

} // namespace kk
