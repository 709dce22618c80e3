#include "core/profilesettings.h"

#include "core/cp1251.h"
#include "core/files.h"
#include "core/text.h"

#include <QDir>

namespace kk {

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString joinWidths(const QList<int>& widths, bool trailing)
{
    QStringList parts;
    for (int w : widths)
        parts.append(QString::number(w));
    QString s = parts.join(QLatin1Char(';'));
    if (trailing)
        s.append(QLatin1Char(';'));
    return s;
}

// Each field that is an integer sets its column; `allowed` can skip columns.
template <typename Allowed>
void applyWidths(const QString& line, QList<int>& widths, Allowed allowed)
{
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
    if (stored.contains(QLatin1Char('\n')) || stored.contains(QLatin1Char('\r')))
        return QString();
    return stored;
}

} // namespace

QStringList ProfileSettings::toLines() const
{
    QStringList l;
    l.reserve(kLineCount);
    l << personName << QString::number(sexIndex) << height << weight << limitText          // 0-4
      << QString::number(mainTab) << skin << age << flag(tray)                            // 5-8
      << QStringLiteral("0") << QStringLiteral("0") << flag(searchHistory) << QString()   // 9-12
      << flag(onlyUsedItems) << waterNormText << QString::number(goal)                     // 13-15
      << QString::number(activityIndex) << flag(customNorms)                               // 16-17
      << truncDigits(2, customProtein) << truncDigits(2, customFat) << truncDigits(2, customCarbs) // 18-20
      << QStringLiteral("0") << shareProtein << shareFat << shareCarbs                     // 21-24
      << flag(noBreadUnits) << flag(noGlycIndex) << edit10 << flag(sortEarlyFirst)         // 25-28
      << flag(noComments) << flag(noSkins);                                                // 29-30
    QString selectors;
    for (int i = 0; i < 16; ++i)
        selectors += measureSelectors.value(i) + QLatin1Char(';');
    l << selectors << flag(noExtendedBorders)                                               // 31-32
      << joinWidths(statColumnWidths, true) << joinWidths(diaryColumnWidths, true)          // 33-34
      << statDays << flag(showEachTime) << flag(separateMeals) << waist << neck << hips     // 35-40
      << QString() << QStringLiteral("0") << flag(showReadingTime) << breadUnitGrams       // 41-44
      << flag(noSharedBase) << newMealMinutes << flag(roundEnergyFactors) << flag(noGlycLoad) // 45-48
      << flag(weekdayNorms) << flag(statMainOnly) << flag(tabsOnTop)                       // 49-51
      << flag(noExerciseComments) << flag(noAnimation) << flag(noHints)                    // 52-54
      << flag(oldWeightChoice) << flag(templatesAtTime) << storablePassword(password) << flag(portions)      // 55-58
      << flag(weightSeries[0]) << flag(weightSeries[1]) << flag(weightSeries[2])           // 59-61
      << QStringLiteral("0") << flag(noStars)                                              // 62-63
      << waterQuick[0] << waterQuick[1] << waterQuick[2] << waterQuick[3]                  // 64-67
      << (lastFoodTime.isValid() ? formatLongTime(lastFoodTime) : QString()) << alarmSound // 68-69
      << flag(threeExtraFields) << flag(noProductReminders) << flag(tabsWithoutCaptions)   // 70-72
      << gaugeColors[0] << gaugeColors[1] << gaugeColors[2] << gaugeColors[3]              // 73-76
      << flag(gaugesAtBottom) << colors[0] << colors[1] << colors[2] << colors[3]          // 77-81
      << flag(notifyNewVersions) << flag(autoLimit) << flag(autoWater)                     // 82-84
      << flag(sharedTemplates) << syncDays << syncStamp << flag(autoSync)                  // 85-88
      << flag(animalFats) << flag(baseRu) << flag(baseUsda) << flag(extraColumn)           // 89-92
      << extraColumnName << flag(addAtTop) << QString::number(csvEncoding)                 // 93-95
      << QString::number(readEncoding) << hiddenNews;                                      // 96-97
    Q_ASSERT(l.size() == kLineCount);
    return l;
}

SettingsReadResult readSettingsLines(const QStringList& lines, ProfileSettings& s, bool resetWidths)
{
    SettingsReadResult result;
    if (lines.size() < 6)
        return result;
    result.read = true;
    const auto line = [&](int n) { return lines.value(n); };
    const auto isOne = [&](int n) { return line(n) == QLatin1String("1"); };
    const auto notZero = [&](int n) { return line(n) != QLatin1String("0"); };
    const auto setIfOne = [&](int n, bool& target) {
        if (isOne(n))
            target = true;
    };
    const auto textIfNotEmpty = [&](int n, QString& target) {
        if (!line(n).isEmpty())
            target = line(n);
    };

    const auto read = [&](int n) {
        switch (n) {
        case 0: s.personName = line(0); break;
        case 1: {
            const QString v = line(1);
            if (v == QStringLiteral("Мужчина")) {
                s.sexIndex = 0;
                result.sexFromWord = true;
            } else if (v == QStringLiteral("Женщина")) {
                s.sexIndex = 1;
                result.sexFromWord = true;
            } else if (const auto i = parseInt(v)) {
                s.sexIndex = *i;
            }
            if (s.sexIndex == -1)
                s.sexIndex = 1;
            if (s.sexIndex < 0 || s.sexIndex > 1)
                s.sexIndex = 0;
            break;
        }
        case 2: s.height = line(2); break;
        case 3: s.weight = line(3); break;
        case 4:
            s.limitText = line(4);
            s.limit = line(4).isEmpty() ? 0 : int(roundEven(toNumber(line(4), s.limit)));
            break;
        case 5: if (const auto i = parseInt(line(5))) s.mainTab = *i; break;
        case 6: s.skin = line(6); break;
        case 7: s.age = line(7); break;
        case 8: setIfOne(8, s.tray); break;
        case 11: setIfOne(11, s.searchHistory); break;
        case 13: setIfOne(13, s.onlyUsedItems); break;
        case 14:
            if (!line(14).isEmpty()) {
                if (const auto i = parseInt(line(14))) {
                    s.waterNormText = line(14);
                    s.waterNorm = *i;
                } else {
                    s.waterNorm = 1499;
                }
            }
            break;
        case 15:
            if (const auto i = parseInt(line(15)); i && *i >= 0 && *i <= 2)
                s.goal = *i;
            break;
        case 16: if (const auto i = parseInt(line(16))) s.activityIndex = *i; break;
        case 17: if (!line(17).isEmpty()) s.customNorms = isOne(17); break;
        case 18: s.customProtein = toNumber(line(18), 0); break;
        case 19: s.customFat = toNumber(line(19), 0); break;
        case 20: s.customCarbs = toNumber(line(20), 0); break;
        case 22: textIfNotEmpty(22, s.shareProtein); break;
        case 23: textIfNotEmpty(23, s.shareFat); break;
        case 24: textIfNotEmpty(24, s.shareCarbs); break;
        case 25: s.noBreadUnits = isOne(25); break;
        case 26: s.noGlycIndex = notZero(26); break;
        case 27: textIfNotEmpty(27, s.edit10); break;
        case 28: s.sortEarlyFirst = isOne(28); break;
        case 29: s.noComments = notZero(29); break;
        case 30:
            if (isOne(30))
                s.noSkins = true;
            break;
        case 31:
            if (!line(31).isEmpty()) {
                const QStringList f = line(31).split(QLatin1Char(';'));
                for (int k = 0; k < 16 && k < f.size(); ++k)
                    s.measureSelectors[k] = f.at(k);
            }
            break;
        case 32: s.noExtendedBorders = isOne(32); break;
        case 33:
            if (!resetWidths)
                applyWidths(line(33), s.statColumnWidths, [&](int c) {
                    return !(s.statMainOnly && (c == 3 || c == 5 || c == 7 || c == 9));
                });
            break;
        case 34:
            if (!resetWidths)
                applyWidths(line(34), s.diaryColumnWidths);
            break;
        case 35: textIfNotEmpty(35, s.statDays); break;
        case 36: s.showEachTime = isOne(36); break;
        case 37: s.separateMeals = isOne(37); break;
        case 38: s.waist = line(38); break;
        case 39: s.neck = line(39); break;
        case 40: s.hips = line(40).isEmpty() ? QStringLiteral("0") : line(40); break;
        case 41: break;
        case 43: setIfOne(43, s.showReadingTime); break;
        case 44: textIfNotEmpty(44, s.breadUnitGrams); break;
        case 45: setIfOne(45, s.noSharedBase); break;
        case 46: textIfNotEmpty(46, s.newMealMinutes); break;
        case 47:
            if (line(47) == QLatin1String("0"))
                s.roundEnergyFactors = false;
            break;
        case 48: s.noGlycLoad = notZero(48); break;
        case 49: s.weekdayNorms = isOne(49); break;
        case 50: s.statMainOnly = isOne(50); break;
        case 51: setIfOne(51, s.tabsOnTop); break;
        case 52: s.noExerciseComments = isOne(52); break;
        case 53: s.noAnimation = isOne(53); break;
        case 54: s.noHints = isOne(54); break;
        case 55: s.oldWeightChoice = isOne(55); break;
        case 56: s.templatesAtTime = isOne(56); break;
        case 57: s.password = line(57); break;
        case 58: s.portions = isOne(58); break;
        case 59: case 60: case 61:
            if (isOne(n))
                s.weightSeries[n - 59] = true;
            else if (line(n) == QLatin1String("0"))
                s.weightSeries[n - 59] = false;
            break;
        case 63: setIfOne(63, s.noStars); break;
        case 64: case 65: case 66: case 67: textIfNotEmpty(n, s.waterQuick[n - 64]); break;
        case 68:
            if (!line(68).isEmpty())
                if (const auto t = parseTime(line(68)))
                    s.lastFoodTime = *t;
            break;
        case 69: textIfNotEmpty(69, s.alarmSound); break;
        case 70: s.threeExtraFields = isOne(70); break;
        case 71: s.noProductReminders = isOne(71); break;
        case 72: s.tabsWithoutCaptions = isOne(72); break;
        case 73: case 74: case 75: case 76: textIfNotEmpty(n, s.gaugeColors[n - 73]); break;
        case 77: s.gaugesAtBottom = isOne(77); break;
        case 78: case 79: case 80: case 81: textIfNotEmpty(n, s.colors[n - 78]); break;
        case 83: s.autoLimit = isOne(83); break;
        case 84: s.autoWater = isOne(84); break;
        case 85: s.sharedTemplates = isOne(85); break;
        case 86: textIfNotEmpty(86, s.syncDays); break;
        case 87: s.syncStamp = line(87); break;
        case 88: s.autoSync = isOne(88); break;
        case 89: s.animalFats = isOne(89); break;
        case 90: s.baseRu = notZero(90); break;
        case 91: s.baseUsda = notZero(91); break;
        case 92: s.extraColumn = isOne(92); break;
        case 93: s.extraColumnName = line(93); break;
        case 94: s.addAtTop = isOne(94); break;
        case 95: if (const auto i = parseInt(line(95))) s.csvEncoding = *i; break;
        case 96: if (const auto i = parseInt(line(96))) s.readEncoding = *i; break;
        case 97: s.hiddenNews = line(97); break;
        default: break;
        }
    };

    static const QList<int> order = [] {
        QList<int> o = {0, 83, 1, 2, 3, 4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 22, 23, 24, 17, 18, 19, 20,
                        25, 26, 27, 28, 29, 30, 31, 35, 32, 36, 37, 38, 39, 40, 41, 43, 44, 45, 47, 46,
                        48, 49, 50, 33, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 63, 64, 65, 66, 67, 68,
                        69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 84, 85, 86, 87, 88};
        return o;
    }();
    for (int n : order)
        read(n);
    if (lines.size() > 89)
        for (int n = 89; n <= 93; ++n)
            read(n);
    for (int n = 94; n <= 97; ++n)
        if (lines.size() > n)
            read(n);
    read(34);
    // The built-in bases: at least one stays on.
    if (!s.baseRu && !s.baseUsda)
        s.baseRu = true;
    return result;
}

QStringList ColumnWidths::toLines() const
{
    return {joinWidths(poisk, false), joinWidths(poisk2, true), joinWidths(activities, true),
            joinWidths(workout, true), joinWidths(products, true), QString::number(poiskWidth)};
}

void ColumnWidths::readLines(const QStringList& lines)
{
    QList<int>* lists[] = {&poisk, &poisk2, &activities, &workout, &products};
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
    cp1251::encode(password, &ok);
    if (!ok)
        return false;
    const QString s = scramblePassword(password);
    return !s.contains(QLatin1Char('\n')) && !s.contains(QLatin1Char('\r'));
}

SaveSettingsResult savesettings(const QString& profileFolder, const ProfileSettings& s, const ColumnWidths& w)
{
    SaveSettingsResult r;
    const QString dir = profileFolder.endsWith(QLatin1Char('/')) ? profileFolder : profileFolder + QLatin1Char('/');
    const QString settingsPath = dir + QStringLiteral("settings.ini");
    if (!writeTextFile(settingsPath, s.toLines(), &r.error)) {
        r.ok = false;
        r.failedPath = settingsPath;
        return r;
    }
    const QString widthsPath = dir + QStringLiteral("ColWidths2.ini");
    if (!writeTextFile(widthsPath, w.toLines(), &r.error)) {
        r.ok = false;
        r.failedPath = widthsPath;
    }
    return r;
}

} // namespace kk
