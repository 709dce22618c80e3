/*
 * Reads and writes a profile's "settings.ini", where each line number holds one setting, together
 * with its column widths in "ColWidths2.ini". settingsLines is one table of rows; each row gives,
 * for its line, the new-profile value, how the text is read back and how it is written. The
 * constructor, toLines and readSettingsLines all walk that table, so a setting lives in a single
 * row built by small builder functions. The file also holds the range checks for the typed profile
 * fields, and the byte-wise scrambling of the password.
 */
#include "core/profilesettings.h"

#include "core/cp1251.h"
#include "core/files.h"
#include "core/text.h"

#include <QDir>

#include <climits>
#include <functional>

namespace kk {

namespace {

QString joinWidths(const QList<int>& widths, bool trailing)
{
    // [80, 120] gives "80;120", or "80;120;" with `trailing`.
    QStringList parts;
    for (int w : widths)
        parts.append(QString::number(w));
    QString s = parts.join(QLatin1Char(';'));
    if (trailing)
        s.append(QLatin1Char(';'));
    return s;
}

// Each field that is an integer sets its column; `allowed` can skip columns.
template <typename Allowed> void applyWidths(const QString& line, QList<int>& widths, Allowed allowed)
{
    // Extra fields, such as the empty one after a trailing ";", are ignored, and missing fields
    // leave their columns.
    const QStringList fields = line.split(QLatin1Char(';'));
    for (int i = 0; i < widths.size() && i < fields.size(); ++i)
        if (const auto v = parseInt(fields.at(i)); v && allowed(i))
            widths[i] = *v;
}

void applyWidths(const QString& line, QList<int>& widths)
{
    applyWidths(line, widths, [](int) { return true; });
}

constexpr char kPasswordKey[] = "glambrot";

// A line break inside line 57 would shift every later line of the file; such a password
// is refused when it is set, and never written.
QString storablePassword(const QString& stored)
{
    // A password that would break the line layout is written as an empty line.
    if (stored.contains(QLatin1Char('\n')) || stored.contains(QLatin1Char('\r')))
        return QString();
    return stored;
}

using S = ProfileSettings;

// Carries the read's options to every row: with resetWidths, width lines are skipped and the
// widths keep their current values. It also carries the result in which rows report what they
// found.
struct ReadContext {
    bool resetWidths = false;
    SettingsReadResult& result;
};

// One line of "settings.ini": a new profile's value, how the line is read back into the
// settings and how it is written from them.
struct SettingsLine {
    // The 0-based line index, which is also the index into toLines' list.
    int number = 0;
    std::function<void(S&)> setNew;
    std::function<void(const QString& text, S&, ReadContext&)> read;
    std::function<QString(const S&)> write;
    // Read only from files with more than this many lines; lines up to 88 are read as
    // empty from shorter files. A line added later passes its own number.
    int readFrom = 0;
    // Read after every other line, as its rule depends on them.
    bool late = false;
};

// The reference a row reads and writes: a member pointer, or item() of an array member.
template <typename Ref> decltype(auto) at(S& s, Ref ref)
{
    // std::invoke turns a member pointer into a reference to that member, and calls an item()
    // lambda to get the array element.
    return std::invoke(ref, s);
}
template <typename Ref> decltype(auto) at(const S& s, Ref ref)
{
    return std::invoke(ref, s);
}

template <typename T, std::size_t N> auto item(T (S::*array)[N], int i)
{
    // A generic reference, so the same lambda gives a const element for a const profile.
    return [ array, i ](auto& s) -> auto&
    {
        return (s.*array)[i];
    };
}

// How a "0"/"1" line is read back.
enum class Flag {
    one,            // "1" is on, anything else off
    notZero,        // "0" is off, anything else on
    turnsOn,        // "1" turns it on, anything else leaves it
    turnsOff,       // "0" turns it off, anything else leaves it
    oneOrZero,      // "1" on, "0" off, anything else leaves it
    oneUnlessEmpty, // an empty line leaves it, "1" is on, anything else off
};

template <typename Ref> SettingsLine flag(int n, Ref ref, bool fresh, Flag rule)
{
    // New profiles get `fresh`, and the value is written as "1" or "0".
    return {n, [=](S& s) { at(s, ref) = fresh; },
            [=](const QString& t, S& s, ReadContext&) {
                bool& v = at(s, ref);
                const bool one = t == QLatin1String("1");
                const bool zero = t == QLatin1String("0");
                switch (rule) {
                case Flag::one:
                    v = one;
                    break;
                case Flag::notZero:
                    v = !zero;
                    break;
                case Flag::turnsOn:
                    // The rules that leave the value keep whatever it was before the read, e.g.
                    // turnsOn with the value on and a "0" line stays on.
                    v = v || one;
                    break;
                case Flag::turnsOff:
                    v = v && !zero;
                    break;
                case Flag::oneOrZero:
                    // "1" gives on, "0" gives off, and "" or any other text keeps the value.
                    v = one || (v && !zero);
                    break;
                case Flag::oneUnlessEmpty:
                    v = t.isEmpty() ? v : one;
                    break;
                }
            },
            [=](const S& s) { return at(s, ref) ? QStringLiteral("1") : QStringLiteral("0"); }};
}

// How a text line is read back.
enum class Text {
    any,         // the line as it is
    unlessEmpty, // an empty line leaves the value
    emptyIsZero, // an empty line reads as "0"
};

template <typename Ref> SettingsLine text(int n, Ref ref, const QString& fresh, Text rule = Text::any)
{
    return {n, [=](S& s) { at(s, ref) = fresh; },
            [=](const QString& t, S& s, ReadContext&) {
                if (rule == Text::unlessEmpty && t.isEmpty())
                    return;
                // With emptyIsZero, an empty line becomes "0"; every other text is stored as it
                // is.
                at(s, ref) = rule == Text::emptyIsZero && t.isEmpty() ? QStringLiteral("0") : t;
            },
            [=](const S& s) { return at(s, ref); }};
}

// A text the read leaves out unless `valid` takes it.
SettingsLine checked(SettingsLine row, bool (*valid)(const QString&))
{
    const auto read = row.read;
    // Text that fails `valid` never reaches the inner read, so the value stays.
    row.read = [=](const QString& t, S& s, ReadContext& c) {
        if (valid(t))
            read(t, s, c);
    };
    return row;
}

// A whole number; a line that is no integer in [min, max] leaves the value.
SettingsLine whole(int n, int S::*ref, int fresh, int min = INT_MIN, int max = INT_MAX)
{
    return {n, [=](S& s) { s.*ref = fresh; },
            [=](const QString& t, S& s, ReadContext&) {
                // Out-of-range text leaves the value, e.g. the goal line "3" with max 2.
                if (const auto i = parseInt(t); i && *i >= min && *i <= max)
                    s.*ref = *i;
            },
            [=](const S& s) { return QString::number(s.*ref); }};
}

// A number written with two decimals; a line that is no number reads as 0.
SettingsLine decimal(int n, double S::*ref, double fresh)
{
    return {n, [=](S& s) { s.*ref = fresh; },
            [=](const QString& t, S& s, ReadContext&) { s.*ref = toNumber(t, 0); },
            [=](const S& s) { return truncDigits(2, s.*ref); }};
}

// A line this program writes with the same text always and never reads.
SettingsLine fixed(int n, const QString& text)
{
    // The new-profile step and the read both do nothing; only the write matters.
    return {n, [](S&) {}, [](const QString&, S&, ReadContext&) {}, [=](const S&) { return text; }};
}

// Column widths "w;w;...;"; fields that are not integers leave their columns.
SettingsLine widths(int n, QList<int> S::*ref, int columns)
{
    return {n,
            [=](S& s) { s.*ref = QList<int>(columns, 64); },
            [=](const QString& t, S& s, ReadContext& c) {
                // Width rows are late, and they are skipped entirely when the caller asks for
                // reset widths.
                if (!c.resetWidths)
                    applyWidths(t, s.*ref);
            },
            [=](const S& s) { return joinWidths(s.*ref, true); },
            0,
            true};
}

// A line that is written and never read back.
SettingsLine writtenOnly(SettingsLine row)
{
    row.read = [](const QString&, S&, ReadContext&) {};
    return row;
}

SettingsLine since(int lines, SettingsLine row)
{
    // A row marked since(89) is read only from files of 90 lines or more; shorter files leave its
    // new-profile value.
    row.readFrom = lines;
    return row;
}

SettingsLine sexLine()
{
    return {1, [](S& s) { s.sexIndex = 0; },
            [](const QString& t, S& s, ReadContext& c) {
                // A word sets the index and marks sexFromWord. An integer is taken as it is, and
                // other text keeps the old index. The index is then mapped: -1 becomes 1 and
                // anything else outside 0..1 becomes 0, e.g. "5" gives 0.
                if (t == QStringLiteral("Мужчина")) {
                    s.sexIndex = 0;
                    c.result.sexFromWord = true;
                } else if (t == QStringLiteral("Женщина")) {
                    s.sexIndex = 1;
                    c.result.sexFromWord = true;
                } else if (const auto i = parseInt(t)) {
                    s.sexIndex = *i;
                }
                if (s.sexIndex == -1)
                    s.sexIndex = 1;
                if (s.sexIndex < 0 || s.sexIndex > 1)
                    s.sexIndex = 0;
            },
            [](const S& s) { return QString::number(s.sexIndex); }};
}

// The profile's numbers a line may hold.
bool isAgeText(const QString& t)
{
    return isProfileText(ProfileField::Age, t);
}
bool isHeightText(const QString& t)
{
    return isProfileText(ProfileField::Height, t);
}
bool isWeightText(const QString& t)
{
    return isProfileText(ProfileField::Weight, t);
}
bool isGoalWeightText(const QString& t)
{
    return isProfileText(ProfileField::GoalWeight, t);
}
bool isWaistText(const QString& t)
{
    return isProfileText(ProfileField::Waist, t);
}
bool isNeckText(const QString& t)
{
    return isProfileText(ProfileField::Neck, t);
}
bool isHipsText(const QString& t)
{
    return isProfileText(ProfileField::Hips, t);
}

// The limit field's text, and its value rounded; an empty field is a limit of 0.
SettingsLine limitLine(const QString& fresh)
{
    return {4,
            [=](S& s) {
                s.limitText = fresh;
                // The new profile's "1500" is stored both as text and as the rounded limit.
                s.limit = int(roundEven(toNumber(fresh, 0)));
            },
            [](const QString& t, S& s, ReadContext&) {
                // Text outside the Limit range (500..20000) is ignored. An empty line gives a
                // limit of 0, and an unparsable number falls back to the current limit.
                if (!isProfileText(ProfileField::Limit, t))
                    return;
                s.limitText = t;
                s.limit = t.isEmpty() ? 0 : int(roundEven(toNumber(t, s.limit)));
            },
            [](const S& s) { return s.limitText; }};
}

// The water norm's text; a text that is no integer keeps the field and sets the norm
// to `fallback`.
SettingsLine waterNormLine(int fallback)
{
    return {14,
            [=](S& s) {
                s.waterNormText.clear();
                s.waterNorm = fallback;
            },
            [=](const QString& t, S& s, ReadContext&) {
                if (t.isEmpty())
                    return;
                // An integer in the WaterNorm range sets both text and norm, e.g. "2000" gives
                // 2000. Other text sets the norm to `fallback` (1499) and keeps the old text.
                if (const auto i = parseInt(t); i && isProfileText(ProfileField::WaterNorm, t)) {
                    s.waterNormText = t;
                    s.waterNorm = *i;
                } else {
                    s.waterNorm = fallback;
                }
            },
            [](const S& s) { return s.waterNormText; }};
}

// Sixteen measure names, each followed by ";".
SettingsLine measureSelectorsLine()
{
    // A new profile starts with 16 empty names.
    return {31, [](S& s) { s.measureSelectors = QStringList(16); },
            [](const QString& t, S& s, ReadContext&) {
                if (t.isEmpty())
                    return;
                const QStringList f = t.split(QLatin1Char(';'));
                // An empty line leaves all names, and a line with fewer fields leaves the later
                // ones.
                for (int k = 0; k < 16 && k < f.size(); ++k)
                    s.measureSelectors[k] = f.at(k);
            },
            [](const S& s) {
                QString line;
                for (int i = 0; i < 16; ++i)
                    line += s.measureSelectors.value(i) + QLatin1Char(';');
                return line;
            }};
}

// "Только основная информация" (line 50) keeps the widths of the statistics columns
// it hides.
SettingsLine statWidthsLine()
{
    SettingsLine row = widths(33, &S::statColumnWidths, S::kStatColumns);
    row.read = [](const QString& t, S& s, ReadContext& c) {
        if (!c.resetWidths)
            applyWidths(t, s.statColumnWidths, [&](int col) {
                return !(s.statMainOnly && (col == 3 || col == 5 || col == 7 || col == 9));
            });
    };
    return row;
}

SettingsLine passwordLine()
{
    SettingsLine row = text(57, &S::password, QString());
    // The write goes through storablePassword, so a password with a line break becomes an empty
    // line.
    row.write = [](const S& s) { return storablePassword(s.password); };
    return row;
}

// The time of the last meal, hh:mm:ss; a line that is no time leaves it.
SettingsLine lastFoodTimeLine()
{
    return {68, [](S& s) { s.lastFoodTime = QTime(); },
            [](const QString& t, S& s, ReadContext&) {
                // An empty or unparsable line keeps the previous time.
                if (const auto time = parseTime(t); !t.isEmpty() && time)
                    s.lastFoodTime = *time;
            },
            [](const S& s) { return s.lastFoodTime.isValid() ? formatLongTime(s.lastFoodTime) : QString(); }};
}

// Every line of the file, in line order.
const QList<SettingsLine>& settingsLines()
{
    // clang-format off
    static const QList<SettingsLine> rows = {
        //   line  value                             new profile               read back
        text   ( 0, &S::personName,                  QString()),
        sexLine(),
        checked(text( 2, &S::height,                 QString()),               isHeightText),
        checked(text( 3, &S::weight,                 QString()),               isWeightText),
        limitLine(                                   QStringLiteral("1500")),
        whole  ( 5, &S::mainTab,                     0),
        text   ( 6, &S::skin,                        QString()),
        checked(text( 7, &S::age,                    QString()),               isAgeText),
        flag   ( 8, &S::tray,                        false,                    Flag::turnsOn),
        fixed  ( 9,                                  QStringLiteral("0")),
        fixed  (10,                                  QStringLiteral("0")),
        flag   (11, &S::searchHistory,               false,                    Flag::turnsOn),
        fixed  (12,                                  QString()),
        flag   (13, &S::onlyUsedItems,               false,                    Flag::turnsOn),
        waterNormLine(                               1499),
        whole  (15, &S::goal,                        0,                        0, 2),
        whole  (16, &S::activityIndex,               1),
        flag   (17, &S::customNorms,                 false,                    Flag::oneUnlessEmpty),
        decimal(18, &S::customProtein,               0),
        decimal(19, &S::customFat,                   0),
        decimal(20, &S::customCarbs,                 0),
        fixed  (21,                                  QStringLiteral("0")),
        text   (22, &S::shareProtein,                QStringLiteral("20"),     Text::unlessEmpty),
        text   (23, &S::shareFat,                    QStringLiteral("30"),     Text::unlessEmpty),
        text   (24, &S::shareCarbs,                  QStringLiteral("50"),     Text::unlessEmpty),
        flag   (25, &S::noBreadUnits,                false,                    Flag::one),
        flag   (26, &S::noGlycIndex,                 true,                     Flag::notZero),
        checked(text(27, &S::goalWeight,             QString(),                Text::unlessEmpty), isGoalWeightText),
        flag   (28, &S::sortEarlyFirst,              false,                    Flag::one),
        flag   (29, &S::noComments,                  false,                    Flag::notZero),
        flag   (30, &S::noSkins,                     false,                    Flag::turnsOn),
        measureSelectorsLine(),
        flag   (32, &S::noExtendedBorders,           true,                     Flag::one),
        statWidthsLine(),
        widths (34, &S::diaryColumnWidths,           S::kDiaryColumns),
        checked(text(35, &S::statDays,               QString()),               isStatDays),
        flag   (36, &S::showEachTime,                false,                    Flag::one),
        flag   (37, &S::separateMeals,               true,                     Flag::one),
        checked(text(38, &S::waist,                  QString()),               isWaistText),
        checked(text(39, &S::neck,                   QString()),               isNeckText),
        checked(text(40, &S::hips,                   QStringLiteral("0"),      Text::emptyIsZero), isHipsText),
        fixed  (41,                                  QString()),
        fixed  (42,                                  QStringLiteral("0")),
        flag   (43, &S::showReadingTime,             false,                    Flag::turnsOn),
        checked(text(44, &S::breadUnitGrams,         QStringLiteral("12")),    isBreadUnitGrams),
        flag   (45, &S::noSharedBase,                false,                    Flag::turnsOn),
        checked(text(46, &S::newMealMinutes,         QStringLiteral("60")),    isMealGapMinutes),
        flag   (47, &S::roundEnergyFactors,          true,                     Flag::turnsOff),
        flag   (48, &S::noGlycLoad,                  true,                     Flag::notZero),
        flag   (49, &S::weekdayNorms,                false,                    Flag::one),
        flag   (50, &S::statMainOnly,                false,                    Flag::one),
        flag   (51, &S::tabsOnTop,                   false,                    Flag::turnsOn),
        flag   (52, &S::noExerciseComments,          false,                    Flag::one),
        flag   (53, &S::noAnimation,                 true,                     Flag::one),
        flag   (54, &S::noHints,                     false,                    Flag::one),
        flag   (55, &S::oldWeightChoice,             false,                    Flag::one),
        flag   (56, &S::templatesAtTime,             false,                    Flag::one),
        passwordLine(),
        flag   (58, &S::portions,                    false,                    Flag::one),
        flag   (59, item(&S::weightSeries, 0),       true,                     Flag::oneOrZero),
        flag   (60, item(&S::weightSeries, 1),       true,                     Flag::oneOrZero),
        flag   (61, item(&S::weightSeries, 2),       false,                    Flag::oneOrZero),
        fixed  (62,                                  QStringLiteral("0")),
        flag   (63, &S::noStars,                     false,                    Flag::turnsOn),
        text   (64, item(&S::waterQuick, 0),         QStringLiteral("200"),    Text::unlessEmpty),
        text   (65, item(&S::waterQuick, 1),         QStringLiteral("100"),    Text::unlessEmpty),
        text   (66, item(&S::waterQuick, 2),         QStringLiteral("50"),     Text::unlessEmpty),
        text   (67, item(&S::waterQuick, 3),         QString(),                Text::unlessEmpty),
        lastFoodTimeLine(),
        text   (69, &S::alarmSound,                  QStringLiteral("data\\eat.wav"), Text::unlessEmpty),
        flag   (70, &S::threeExtraFields,            false,                    Flag::one),
        flag   (71, &S::noProductReminders,          false,                    Flag::one),
        flag   (72, &S::tabsWithoutCaptions,         false,                    Flag::one),
        text   (73, item(&S::gaugeColors, 0),        QString(),                Text::unlessEmpty),
        text   (74, item(&S::gaugeColors, 1),        QString(),                Text::unlessEmpty),
        text   (75, item(&S::gaugeColors, 2),        QString(),                Text::unlessEmpty),
        text   (76, item(&S::gaugeColors, 3),        QString(),                Text::unlessEmpty),
        flag   (77, &S::gaugesAtBottom,              false,                    Flag::one),
        text   (78, item(&S::colors, 0),             QString(),                Text::unlessEmpty),
        text   (79, item(&S::colors, 1),             QString(),                Text::unlessEmpty),
        text   (80, item(&S::colors, 2),             QString(),                Text::unlessEmpty),
        text   (81, item(&S::colors, 3),             QString(),                Text::unlessEmpty),
        writtenOnly(flag(82, &S::notifyNewVersions,  true,                     Flag::one)),
        flag   (83, &S::autoLimit,                   false,                    Flag::one),
        flag   (84, &S::autoWater,                   false,                    Flag::one),
        flag   (85, &S::sharedTemplates,             false,                    Flag::one),
        text   (86, &S::syncDays,                    QString(),                Text::unlessEmpty),
        text   (87, &S::syncStamp,                   QString()),
        flag   (88, &S::autoSync,                    false,                    Flag::one),
        since(89, flag(89, &S::animalFats,           false,                    Flag::one)),
        since(89, flag(90, &S::baseRu,               true,                     Flag::notZero)),
        since(89, flag(91, &S::baseUsda,             false,                    Flag::notZero)),
        since(89, flag(92, &S::extraColumn,          false,                    Flag::one)),
        since(89, text(93, &S::extraColumnName,      QString())),
        since(94, flag(94, &S::addAtTop,             false,                    Flag::one)),
        since(95, whole(95, &S::csvEncoding,         0)),
        since(96, whole(96, &S::readEncoding,        0)),
        since(97, text(97, &S::hiddenNews,           QString())),
    };
    // clang-format on
    return rows;
}

} // namespace

bool isBreadUnitGrams(const QString& text)
{
    // Fractions are allowed here, unlike isMealGapMinutes, which takes integers only.
    const auto v = parseNumber(text);
    return v && *v >= kBreadUnitGramsMin && *v <= kBreadUnitGramsMax;
}

bool isMealGapMinutes(const QString& text)
{
    const auto v = parseInt(text);
    return v && *v >= kMealGapMin && *v <= kMealGapMax;
}

ProfileRange profileRange(ProfileField field)
{
    // Each range gives the field's limits and whether it must be a whole number, e.g. Age takes
    // integers from 5 to 120, and Weight takes fractions from 20 to 500.
    switch (field) {
    case ProfileField::Age:
        return {5, 120, 3, true};
    case ProfileField::Height:
        return {50, 260, 3, true};
    case ProfileField::Weight:
    case ProfileField::GoalWeight:
        return {20, 500, 3, false};
    case ProfileField::Waist:
        return {30, 250, 3, false};
    case ProfileField::Neck:
        return {15, 80, 2, false};
    case ProfileField::Hips:
        return {40, 250, 3, false};
    case ProfileField::Limit:
        return {500, 20000, 5, false};
    case ProfileField::WaterNorm:
        return {200, 11000, 5, true};
    case ProfileField::Grams:
        return {0, 1000, 4, false};
    }
    // Only reached for a value outside the listed fields; it gives a default-constructed range.
    return {};
}

std::optional<double> profileValue(ProfileField field, const QString& text)
{
    const ProfileRange r = profileRange(field);
    std::optional<double> v;
    // "70.5" fails for Age, which needs whole numbers, but passes for Weight.
    if (r.whole) {
        if (const auto i = parseInt(text))
            v = *i;
    } else {
        v = parseNumber(text);
    }
    if (!v || *v < r.min || *v > r.max)
        return std::nullopt;
    return v;
}

bool isProfileText(ProfileField field, const QString& text)
{
    // An empty field is always accepted. For Hips, "0" is accepted too, although it lies below 40:
    // it is the new profile's hips value and what an empty hips line reads as.
    if (text.isEmpty() || (field == ProfileField::Hips && text == QLatin1String("0")))
        return true;
    return profileValue(field, text).has_value();
}

bool isStatDays(const QString& text)
{
    const auto v = parseInt(text);
    return v && *v >= 1 && *v <= kStatDaysMax;
}

ProfileSettings::ProfileSettings()
{
    // Every row sets its new-profile value, so a fresh profile matches the table.
    for (const SettingsLine& row : settingsLines())
        row.setNew(*this);
}

QStringList ProfileSettings::toLines() const
{
    // Lines that no row fills stay empty, and every row's number must be below kLineCount.
    QStringList l(kLineCount);
    for (const SettingsLine& row : settingsLines())
        l[row.number] = row.write(*this);
    return l;
}

SettingsReadResult readSettingsLines(const QStringList& lines, ProfileSettings& s, bool resetWidths)
{
    SettingsReadResult result;
    // A file of fewer than 6 lines is not read: `read` stays false and the profile is untouched.
    if (lines.size() < 6)
        return result;
    result.read = true;
    ReadContext context{resetWidths, result};
    // Two passes over the table: every ordinary row first, then the late width rows, which depend
    // on flags read in the first pass.
    for (bool late : {false, true})
        for (const SettingsLine& row : settingsLines())
            if (row.late == late && lines.size() > row.readFrom)
                row.read(lines.value(row.number), s, context);
    // The built-in bases: at least one stays on.
    if (!s.baseRu && !s.baseUsda)
        s.baseRu = true;
    return result;
}

QStringList ColumnWidths::toLines() const
{
    // The first list is written without a trailing ";" and the next four with one; the sixth line
    // is poiskWidth as a number.
    return {joinWidths(poisk, false),  joinWidths(poisk2, true),   joinWidths(activities, true),
            joinWidths(workout, true), joinWidths(products, true), QString::number(poiskWidth)};
}

void ColumnWidths::readLines(const QStringList& lines)
{
    QList<int>* lists[] = {&poisk, &poisk2, &activities, &workout, &products};
    // A missing or empty line leaves its list as it is.
    for (int i = 0; i < 5; ++i)
        if (i < lines.size() && !lines.at(i).isEmpty())
            applyWidths(lines.at(i), *lists[i]);
    if (lines.size() > 5 && !lines.at(5).isEmpty())
        if (const auto v = parseInt(lines.at(5)))
            poiskWidth = *v;
}

QString scramblePassword(const QString& password)
{
    const QByteArray plain = cp1251::encode(password);
    QByteArray out(plain.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < plain.size(); ++i)
        out[i] = char((quint8(kPasswordKey[i % 8]) + quint8(plain[i]) - 48) & 0xFF);
    return cp1251::decode(out);
}

QString unscramblePassword(const QString& stored)
{
    const QByteArray bytes = cp1251::encode(stored);
    QByteArray out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = char((quint8(bytes[i]) - quint8(kPasswordKey[i % 8]) + 48) & 0xFF);
    return cp1251::decode(out);
}

bool isPasswordStorable(const QString& password)
{
    bool ok = true;
    // Characters that cp1251 cannot encode make the password unstorable.
    cp1251::encode(password, &ok);
    if (!ok)
        return false;
    const QString s = scramblePassword(password);
    // A scrambled byte may land on a line break, which would shift every later line of
    // settings.ini.
    return !s.contains(QLatin1Char('\n')) && !s.contains(QLatin1Char('\r'));
}

SaveSettingsResult savesettings(const QString& profileFolder, const ProfileSettings& s, const ColumnWidths& w)
{
    SaveSettingsResult r;
    // A trailing "/" is added only when the folder lacks one.
    const QString dir =
        profileFolder.endsWith(QLatin1Char('/')) ? profileFolder : profileFolder + QLatin1Char('/');
    const QString settingsPath = dir + QStringLiteral("settings.ini");
    // settings.ini is written first; if it fails, ColWidths2.ini is not attempted, and r names the
    // failed path and carries the error.
    if (!writeTextFile(settingsPath, s.toLines(), &r.error)) {
        r.ok = false;
        r.failedPath = settingsPath;
        return r;
    }
    const QString widthsPath = dir + QStringLiteral("ColWidths2.ini");
    // A failure here comes after settings.ini was already written, so only the widths file is
    // reported.
    if (!writeTextFile(widthsPath, w.toLines(), &r.error)) {
        r.ok = false;
        r.failedPath = widthsPath;
    }
    return r;
}

} // namespace kk
