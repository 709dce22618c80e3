#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace kk {

// "settings.ini": 98 positional lines of a profile's personal data and preferences.
// Each member is the value of one line (its number in the comment). The lines, with a
// new profile's values and the read-back rules, are one table in profilesettings.cpp.
struct ProfileSettings {
    static constexpr int kLineCount = 98;
    static constexpr int kStatColumns = 14;
    static constexpr int kDiaryColumns = 16; // diary columns 0..11, 14, 15, 16, 13

    // A new profile's values.
    ProfileSettings();

    QString personName;             // 0
    int sexIndex{};                 // 1: 0 "Мужчина", 1 "Женщина"
    QString height;                 // 2
    QString weight;                 // 3
    QString limitText;              // 4
    int limit{};                    //   line 4 as a number
    int mainTab{};                  // 5
    QString skin;                   // 6
    QString age;                    // 7
    bool tray{};                    // 8
    bool searchHistory{};           // 11
    bool onlyUsedItems{};           // 13
    QString waterNormText;          // 14: the field's text
    int waterNorm{};                //   the norm in ml
    int goal{};                     // 15: 0 lose, 1 keep, 2 gain
    int activityIndex{};            // 16
    bool customNorms{};             // 17
    double customProtein{};         // 18
    double customFat{};             // 19
    double customCarbs{};           // 20
    QString shareProtein;           // 22
    QString shareFat;               // 23
    QString shareCarbs;             // 24
    bool noBreadUnits{};            // 25
    bool noGlycIndex{};             // 26
    QString goalWeight;             // 27: sEdit10
    bool sortEarlyFirst{};          // 28
    bool noComments{};              // 29
    bool noSkins{};                 // 30
    QStringList measureSelectors;   // 31
    bool noExtendedBorders{};       // 32
    QList<int> statColumnWidths{};  // 33
    QList<int> diaryColumnWidths{}; // 34
    QString statDays;               // 35
    bool showEachTime{};            // 36
    bool separateMeals{};           // 37
    QString waist;                  // 38
    QString neck;                   // 39
    QString hips;                   // 40
    bool showReadingTime{};         // 43
    QString breadUnitGrams;         // 44
    bool noSharedBase{};            // 45
    QString newMealMinutes;         // 46
    bool roundEnergyFactors{};      // 47
    bool noGlycLoad{};              // 48
    bool weekdayNorms{};            // 49
    bool statMainOnly{};            // 50
    bool tabsOnTop{};               // 51
    bool noExerciseComments{};      // 52
    bool noAnimation{};             // 53
    bool noHints{};                 // 54
    bool oldWeightChoice{};         // 55
    bool templatesAtTime{};         // 56
    QString password;               // 57, scrambled as stored
    bool portions{};                // 58
    bool weightSeries[3] = {};      // 59, 60, 61: weight, kcal, burned curves shown
    bool noStars{};                 // 63
    QString waterQuick[4];          // 64-67
    QTime lastFoodTime;             // 68 (invalid = none)
    QString alarmSound;             // 69
    bool threeExtraFields{};        // 70
    bool noProductReminders{};      // 71
    bool tabsWithoutCaptions{};     // 72
    QString gaugeColors[4];         // 73-76
    bool gaugesAtBottom{};          // 77
    QString colors[4];              // 78-81
    bool notifyNewVersions{};       // 82
    bool autoLimit{};               // 83
    bool autoWater{};               // 84
    bool sharedTemplates{};         // 85
    QString syncDays;               // 86
    QString syncStamp;              // 87
    bool autoSync{};                // 88
    bool animalFats{};              // 89
    bool baseRu{};                  // 90
    bool baseUsda{};                // 91
    bool extraColumn{};             // 92
    QString extraColumnName;        // 93
    bool addAtTop{};                // 94
    int csvEncoding{};              // 95: "Default", "UTF8"
    int readEncoding{};             // 96: "Windows-1251", "Default"
    QString hiddenNews;             // 97

    QStringList toLines() const;

    bool operator==(const ProfileSettings&) const = default;
};

// The numbers of the settings window, in the ranges the program can count with.
// "1 ХЕ равна": grams of carbohydrates in a bread unit (they divide), 5 to 30, decimals allowed.
inline constexpr int kBreadUnitGramsMin = 5;
inline constexpr int kBreadUnitGramsMax = 30;
bool isBreadUnitGrams(const QString& text);
// "Новый прием пищи при разнице": whole minutes, 1 to a day.
inline constexpr int kMealGapMin = 1;
inline constexpr int kMealGapMax = 1440;
bool isMealGapMinutes(const QString& text);
// "Загружать последние ... дней" of the statistics: 1 to 99999 days.
inline constexpr int kStatDaysMax = 99999;
bool isStatDays(const QString& text);

// The numbers of the Profile tab and the norms window, in the ranges the calculations can
// count with (body mass index, body-fat estimate, per-kilogram values divide by them).
enum class ProfileField {
    Age,        // whole years
    Height,     // whole cm
    Weight,     // kg
    GoalWeight, // kg
    Waist,      // cm
    Neck,       // cm
    Hips,       // cm; "0" stands for the hidden field of a man
    Limit,      // kcal, rounded when counted; empty is no limit
    WaterNorm,  // whole ml
    Grams,      // a hand-set norm of protein, fat or carbohydrates, g
};
struct ProfileRange {
    double min = 0;
    double max = 0;
    int digits = 0; // digits before the comma a field takes
    bool whole = false;
};
ProfileRange profileRange(ProfileField field);
// The number of a field's text when it is one within the field's range.
std::optional<double> profileValue(ProfileField field, const QString& text);
// A text a field may keep and "settings.ini" may hold: empty, or a number in the range.
bool isProfileText(ProfileField field, const QString& text);

// What reading "settings.ini" found, for the caller's follow-up actions.
struct SettingsReadResult {
    bool read = false; // false: fewer than 6 lines or no file; only the limit is recalculated
    bool sexFromWord = false;
};

// Applies the lines to `s` by the read-back rules: values that do not parse leave the
// current ones. With resetWidths ("Сброс ширины столбцов") no column width is applied.
SettingsReadResult readSettingsLines(const QStringList& lines, ProfileSettings& s, bool resetWidths);

// "ColWidths2.ini": column widths of the search, activity, workout and product grids.
struct ColumnWidths {
    QList<int> poisk = QList<int>(7, 64);      // 0, no trailing ";"
    QList<int> poisk2 = QList<int>(7, 64);     // 1
    QList<int> activities = QList<int>(4, 64); // 2
    QList<int> workout = QList<int>(9, 64);    // 3
    QList<int> products = QList<int>(14, 64);  // 4
    int poiskWidth = 400;                      // 5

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
SaveSettingsResult savesettings(const QString& profileFolder, const ProfileSettings& s,
                                const ColumnWidths& w);

} // namespace kk
