/*
 * Holds the burner's two activity bases and the arithmetic that links rate, body weight, minutes
 * and kcal. loadburn fills the built-in records from the scrambled resource and sorts them, then
 * reloadUserBurn numbers the lines of userburn.csv and rebuilds the names list, so names has to be
 * rebuilt whenever either base changes. Lookups search the built-in base before the user base. The
 * add window's functions (userActivities, userActivityLines, kcalPerHourText, rateFromKcalPerHour)
 * work on the plain "name;rate" lines of the file rather than on the numbered records.
 */
#include "training/activitybase.h"

#include "core/files.h"
#include "core/scramble.h"
#include "core/setaside.h"
#include "core/text.h"
#include "foods/localeorder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kk {

namespace {

QString nameOf(const QString& record)
{
    // Everything before the first ';', or the whole record when it has none.
    return record.section(QLatin1Char(';'), 0, 0);
}

// The record named `name` exactly (or case-insensitively) in `records`, or -1.
int findRecord(const QStringList& records, const QString& name, Qt::CaseSensitivity cs)
{
    // Linear scan; when a name appears more than once, the first record wins.
    for (int i = 0; i < records.size(); ++i)
        if (getparam(records.at(i), 0).compare(name, cs) == 0)
            return i;
    return -1;
}

QString wholeNumberOrEmpty(const QString& text)
{
    // Keeps the original text when parseInt accepts it; an identifier that is not a whole number
    // is turned into an empty one rather than passed on.
    return parseInt(text) ? text : QString();
}

// A weight the burner can calculate with, or none.
std::optional<double> usableWeight(const QString& text)
{
    const std::optional<double> w = parseNumber(text);
    // Zero is refused as well, so no burner calculation divides by a zero weight.
    if (!w || *w <= 0 || *w > kMaxBurnWeight)
        return std::nullopt;
    return w;
}

} // namespace

std::optional<double> activityRateValue(const QString& text)
{
    const std::optional<double> r = parseNumber(text);
    if (!r || *r < kMinActivityRate || *r > kMaxActivityRate)
        return std::nullopt;
    return r;
}

QString storableRate(const QString& text)
{
    return activityRateValue(text) ? text.trimmed() : QString();
}

bool activityFiguresValid(const QString& minutes, const QString& kcal)
{
    const std::optional<int> m = parseInt(minutes);
    const std::optional<int> k = parseInt(kcal);
    // Both texts must parse and the ranges are inclusive, so 1440 minutes with 99999 kcal passes
    // and 1441 minutes does not.
    return m && k && *m >= 0 && *m <= kMaxActivityMinutes && *k >= 0 && *k <= kMaxActivityKcal;
}

QString activityRateRangeText()
{
    return QStringLiteral("Укажите от ") + formatNumber(kMinActivityRate) + QStringLiteral(" до ") +
           formatNumber(kMaxActivityRate) + QStringLiteral(" ккал на 1 кг веса в час.");
}

QString showAllActivitiesItem()
{
    return QStringLiteral("показать весь список..");
}

QByteArray burnResource()
{
    QFile file(QStringLiteral(":/burn"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString userBurnPath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("userburn.csv");
}

QStringList userBurnRecords(const QStringList& fileLines)
{
    QStringList out;
    out.reserve(fileLines.size());
    // The third field is the 1-based line position, so even empty lines take a number and every
    // identifier stays equal to its line in the file.
    for (int i = 0; i < fileLines.size(); ++i)
        out.append(getparam(fileLines.at(i), 0) + QLatin1Char(';') +
                   storableRate(getparam(fileLines.at(i), 1)) + QLatin1Char(';') + QString::number(i + 1));
    return out;
}

void loadburn(ActivityBases& bases, const QString& dataFolder, FallbackCodepage fallback,
              const QByteArray& builtin)
{
    // The built-in records are sorted here once; reloadUserBurn lists their names in this order
    // ahead of the user names.
    bases.builtin = unscrambleBase(builtin);
    LocaleOrder().sort(bases.builtin);
    reloadUserBurn(bases, dataFolder, fallback);
}

void reloadUserBurn(ActivityBases& bases, const QString& dataFolder, FallbackCodepage fallback)
{
    // The user base is read fresh on each call, while the built-in base stays as loadburn left it.
    bases.user = userBurnRecords(TryToLoadFile(userBurnPath(dataFolder), fallback));
    // names is rebuilt from scratch so a rewritten user file leaves no stale or doubled entries;
    // used is left alone.
    bases.names.clear();
    bases.names.reserve(bases.builtin.size() + bases.user.size());
    for (const QString& r : bases.builtin)
        bases.names.append(nameOf(r));
    for (const QString& r : bases.user)
        bases.names.append(nameOf(r));
}

void noteUsedActivity(ActivityBases& bases, const QString& name)
{
    // Empty names and repeats are skipped, so used holds distinct names in the order they were
    // first logged.
    if (!name.isEmpty() && !bases.used.contains(name))
        bases.used.append(name);
}

BurnId getBurnId(const ActivityBases& bases, const QString& name)
{
    BurnId r;
    // A built-in record with an empty identifier falls through to the user base below.
    const int b = findRecord(bases.builtin, name, Qt::CaseSensitive);
    if (b >= 0) {
        r.id = getparam(bases.builtin.at(b), 2);
        r.user = false;
    }
    if (r.id.isEmpty()) {
        const int u = findRecord(bases.user, name, Qt::CaseSensitive);
        if (u >= 0)
            r.id = getparam(bases.user.at(u), 2);
        // user ends true when the user base has the name or the built-in base does not; a built-in
        // name with no identifier and no user line gives user false and an empty id, which
        // updateUserBase takes as a line to add.
        r.user = u >= 0 || b < 0;
    }
    r.id = wholeNumberOrEmpty(r.id);
    return r;
}

std::optional<double> activityRate(const ActivityBases& bases, const QString& name)
{
    // The first base holding the name decides: a built-in record with an unusable rate returns
    // none even when the user base has a good rate for that name.
    for (const QStringList* records : {&bases.builtin, &bases.user}) {
        const int i = findRecord(*records, name, Qt::CaseInsensitive);
        if (i >= 0)
            return activityRateValue(getparam(records->at(i), 1));
    }
    return std::nullopt;
}

double burnWeight(const QString& profileWeight)
{
    return usableWeight(profileWeight).value_or(70);
}

int totalMinutes(const QString& hours, const QString& minutes)
{
    // Summed in 64 bits so a huge hours value cannot overflow before the clamp; "1" and "30" give
    // 90, "" and "45" give 45.
    const long long total = parseInt(minutes).value_or(0) + 60LL * parseInt(hours).value_or(0);
    return int(
        std::clamp<long long>(std::numeric_limits<int>::min(), total, std::numeric_limits<int>::max()));
}

int burnKcal(int minutes, double rate, double weight)
{
    // Example: 30 minutes at rate 8 and 70 kg is 30 × 9,333… = 280 kcal; a negative product
    // becomes 0 and anything above 99999 is capped.
    return int(std::clamp<long long>(0, roundEven(minutes * (rate * weight / 60)), kMaxActivityKcal));
}

ChooserResult chooseActivities(const ActivityBases& bases, const QString& text, bool onlyUsed,
                               int chooserCount)
{
    ChooserResult r;
    // One or two letters leave the chooser as it is (action stays Keep).
    if (text.size() == 1 || text.size() == 2)
        return r;
    if (text.isEmpty() && onlyUsed && !bases.used.isEmpty()) {
        r.action = ChooserAction::ShowUsed;
        r.items = bases.used;
        r.items.append(showAllActivitiesItem());
        return r;
    }
    // With no text and more than 200 items already held, the chooser is only shown again instead
    // of being refilled.
    if (text.isEmpty() && chooserCount > 200) {
        r.action = ChooserAction::ShowOnly;
        return r;
    }
    r.action = ChooserAction::Rebuild;
    if (text.isEmpty()) {
        r.items = bases.names;
        r.items.append(showAllActivitiesItem());
        return r;
    }
    // Matching is case-insensitive against the whole record, so the rate and identifier fields can
    // match as well as the name.
    const QString typed = text.toLower();
    for (const QStringList* records : {&bases.builtin, &bases.user}) {
        const bool user = records == &bases.user;
        for (const QString& record : *records) {
            const QString name = nameOf(record);
            const qsizetype at = record.toLower().indexOf(typed);
            // A record starting with the text is always taken; a match further in is taken only
            // when that name is not yet listed. Used names go to the top, the others keep base
            // order.
            if (at == 0 || (at > 0 && !r.items.contains(name))) {
                if (bases.used.contains(name))
                    r.items.prepend(name);
                else
                    r.items.append(name);
            }
            // An exact name sets rate and id; the user base is scanned after the built-in one, so
            // a user record of the same name overwrites the id, and one with an unusable rate
            // keeps the rate found before.
            if (name.toLower() == typed) {
                const std::optional<double> rate = activityRateValue(getparam(record, 1));
                if (rate)
                    r.rate = *rate;
                else if (!user)
                    r.rate = 0;
                r.id = getparam(record, 2);
            }
        }
    }
    r.items.append(showAllActivitiesItem());
    return r;
}

QList<UserActivity> userActivities(const QStringList& fileLines)
{
    QList<UserActivity> out;
    for (const QString& line : fileLines)
        out.append({getparam(line, 0), storableRate(getparam(line, 1))});
    return out;
}

int userActivityLinesLeftOut(const QStringList& fileLines)
{
    int named = 0;
    for (const UserActivity& a : userActivities(fileLines))
        named += !a.name.trimmed().isEmpty();
    // The named lines are exactly the ones userActivityLines writes back.
    return contentLines(fileLines) - named;
}

QStringList userActivityLines(const QList<UserActivity>& rows)
{
    QStringList lines;
    for (const UserActivity& a : rows)
        if (!a.name.trimmed().isEmpty())
            lines.append(storableField(a.name.trimmed()) + QLatin1Char(';') + storableRate(a.rate));
    // userBurnRecords numbers user activities by line position, so this sort can give a user
    // activity a different identifier after saving.
    LocaleOrder().sort(lines);
    return lines;
}

QString kcalPerHourText(const QString& rate, const QString& weight)
{
    const std::optional<double> r = parseNumber(rate);
    const std::optional<double> w = usableWeight(weight);
    // Unlike activityRateValue this accepts a rate of 0; rate 8 at 70 kg gives "560".
    if (!r || *r < 0 || *r > kMaxActivityRate || !w)
        return {};
    return QString::number(roundEven(*r * *w));
}

QString rateFromKcalPerHour(const QString& kcalPerHour, const QString& weight)
{
    const std::optional<double> k = parseNumber(kcalPerHour);
    const std::optional<double> w = usableWeight(weight);
    if (!k || *k <= 0 || !w)
        return {};
    // Cut, not rounded; the small allowance keeps 12,3 from becoming 12,2 by binary fractions.
    const double tenths = std::floor(*k / *w * 10 + 1e-9);
    // Example: 900 kcal per hour at 70 kg is 12,857…, cut to 128 tenths, giving "12,8".
    return formatNumber(tenths / 10);
}

QList<UserActivity> readUserActivities(const QString& dataFolder, FallbackCodepage fallback)
{
    const QString path = userBurnPath(dataFolder);
    // A missing file gives no rows without calling TryToLoadFile.
    return QFileInfo::exists(path) ? userActivities(TryToLoadFile(path, fallback)) : QList<UserActivity>();
}

bool saveUserActivities(const QString& dataFolder, const QList<UserActivity>& rows, QString* error)
{
    return writeTextFile(userBurnPath(dataFolder), userActivityLines(rows), error);
}

} // namespace kk
