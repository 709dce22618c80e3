#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

namespace kk {

// "settings.ini": 98 positional lines of a profile's personal data and preferences.
// Each member is the value of one line (its number in the comment); constant lines are
// written by the writer alone. Defaults are the window defaults of a new profile.
struct ProfileSettings {
    static constexpr int kLineCount = 98;
    static constexpr int kStatColumns = 14;
    static constexpr int kDiaryColumns = 16; // diary columns 0..11, 14, 15, 16, 13

    QString personName;                  // 0
    int sexIndex = 0;                    // 1: 0 "Мужчина", 1 "Женщина"
    QString height;                      // 2
    QString weight;                      // 3
    QString limitText = QStringLiteral("1500"); // 4
    int limit = 1500;                    //   line 4 as a number
    int mainTab = 0;                     // 5
    QString skin;                        // 6
    QString age;                         // 7
    bool tray = false;                   // 8
    bool searchHistory = false;          // 11
    bool onlyUsedItems = false;          // 13
    QString waterNormText;               // 14: the field's text
    int waterNorm = 1499;                //   the norm in ml
    int goal = 0;                        // 15: 0 lose, 1 keep, 2 gain
    int activityIndex = 1;               // 16
    bool customNorms = false;            // 17
    double customProtein = 0;            // 18
    double customFat = 0;                // 19
    double customCarbs = 0;              // 20
    QString shareProtein = QStringLiteral("20"); // 22
    QString shareFat = QStringLiteral("30");     // 23
    QString shareCarbs = QStringLiteral("50");   // 24
    bool noBreadUnits = false;           // 25
    bool noGlycIndex = false;            // 26
    QString edit10;                      // 27
    bool sortEarlyFirst = false;         // 28
    bool noComments = false;             // 29
    bool noSkins = false;                // 30
    QStringList measureSelectors = QStringList(16); // 31
    bool noExtendedBorders = false;      // 32
    QList<int> statColumnWidths = QList<int>(kStatColumns, 64);  // 33
    QList<int> diaryColumnWidths = QList<int>(kDiaryColumns, 64); // 34
    QString statDays;                    // 35
    bool showEachTime = false;           // 36
    bool separateMeals = false;          // 37
    QString waist;                       // 38
    QString neck;                        // 39
    QString hips = QStringLiteral("0");  // 40
    bool showReadingTime = false;        // 43
    QString breadUnitGrams = QStringLiteral("12"); // 44
    bool noSharedBase = false;           // 45
    QString newMealMinutes = QStringLiteral("60"); // 46
    bool roundEnergyFactors = true;      // 47
    bool noGlycLoad = false;             // 48
    bool weekdayNorms = false;           // 49
    bool statMainOnly = false;           // 50
    bool tabsOnTop = false;              // 51
    bool noExerciseComments = false;     // 52
    bool noAnimation = false;            // 53
    bool noHints = false;                // 54
    bool oldWeightChoice = false;        // 55
    bool templatesAtTime = false;        // 56
    QString password;                    // 57, scrambled as stored
    bool portions = false;               // 58
    bool weightSeries[3] = {true, true, true}; // 59, 60, 61
    bool noStars = false;                // 63
    QString waterQuick[4] = {QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("50"), QString()}; // 64-67
    QTime lastFoodTime;                  // 68 (invalid = none)
    QString alarmSound = QStringLiteral("data\\eat.mp3"); // 69
    bool threeExtraFields = false;       // 70
    bool noProductReminders = false;     // 71
    bool tabsWithoutCaptions = false;    // 72
    QString gaugeColors[4];              // 73-76
    bool gaugesAtBottom = false;         // 77
    QString colors[4];                   // 78-81
    bool notifyNewVersions = true;       // 82
    bool autoLimit = false;              // 83
    bool autoWater = false;              // 84
    bool sharedTemplates = false;        // 85
    QString syncDays;                    // 86
    QString syncStamp;                   // 87
    bool autoSync = false;               // 88
    bool animalFats = false;             // 89
    bool baseRu = true;                  // 90
    bool baseUsda = true;                // 91
    bool extraColumn = false;            // 92
    QString extraColumnName;             // 93
    bool addAtTop = false;               // 94
    int csvEncoding = 0;                 // 95: "Default", "UTF8"
    int readEncoding = 0;                // 96: "Windows-1251", "Default"
    QString hiddenNews;                  // 97

    QStringList toLines() const;

    bool operator==(const ProfileSettings&) const = default;
};

// What reading "settings.ini" found, for the caller's follow-up actions.
struct SettingsReadResult {
    bool read = false;          // false: fewer than 6 lines or no file; only the limit is recalculated
    bool sexFromWord = false;
};

// Applies the lines to `s` by the read-back rules: values that do not parse leave the
// current ones. With resetWidths ("Сброс ширины столбцов") no column width is applied.
SettingsReadResult readSettingsLines(const QStringList& lines, ProfileSettings& s, bool resetWidths);

// "ColWidths2.ini": column widths of the search, activity, workout and product grids.
struct ColumnWidths {
    QList<int> poisk = QList<int>(7, 64);        // 0, no trailing ";"
    QList<int> poisk2 = QList<int>(7, 64);       // 1
    QList<int> activities = QList<int>(4, 64);   // 2
    QList<int> workout = QList<int>(9, 64);      // 3
    QList<int> products = QList<int>(14, 64);    // 4
    int poiskWidth = 400;                        // 5

    QStringList toLines() const;
    void readLines(const QStringList& lines);

    bool operator==(const ColumnWidths&) const = default;
};

// Password of line 57: each Windows-1251 byte shifted by the key "glambrot".
QString scramblePassword(const QString& password);
QString unscramblePassword(const QString& stored);
// A password whose scrambled form would hold a line break cannot be stored in a line.
bool isPasswordStorable(const QString& password);

struct SaveSettingsResult {
    bool ok = true;
    QString failedPath;
    QString error;
};

// Writes "settings.ini" and "ColWidths2.ini" of the profile folder (UTF-8 with BOM).
SaveSettingsResult savesettings(const QString& profileFolder, const ProfileSettings& s, const ColumnWidths& w);

} // namespace kk
