#pragma once

#include "core/files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kk {

// The activity bases of the burner. A record is "name;rate;id": the rate in kcal per kg of
// body weight per hour, the identifier a whole number (for a user activity its line number
// in "userburn.csv", counted from 1).
struct ActivityBases {
    QStringList builtin; // the built-in base, sorted case-insensitively
    QStringList user;    // "userburn.csv" in file order
    QStringList names;   // built-in names, then user names: the whole chooser list
    QStringList used;    // names of activities the profile has logged
};

// Bounds of the burner's figures, kept where they are typed and where they are read.
// Rates run from 0,95 (sleeping) to 23 in the built-in base; 50 leaves room for any own
// activity. One activity takes at most a day; 99999 kcal is the widest the kcal field takes.
inline constexpr double kMinActivityRate = 0.1; // kcal per kg of body weight and hour
inline constexpr double kMaxActivityRate = 50;
inline constexpr int kMaxActivityMinutes = 1440;
inline constexpr int kMaxActivityKcal = 99999;
// A profile weight above this (or 0, negative, not a number) is not used: 70 kg instead.
inline constexpr double kMaxBurnWeight = 500;

// The rate a record's text gives when it lies within the bounds; none otherwise.
std::optional<double> activityRateValue(const QString& text);
// A rate's text as it may be stored: trimmed when within the bounds, else empty.
QString storableRate(const QString& text);
// True when the minutes and kcal of a day's activity row are whole numbers within the bounds.
bool activityFiguresValid(const QString& minutes, const QString& kcal);
// The rate-range message of the add window.
QString activityRateRangeText();

// The item of the chooser that lists every activity.
QString showAllActivitiesItem();

// The scrambled built-in base ":/burn".
QByteArray burnResource();
// "userburn.csv" of the data folder (one file for all profiles).
QString userBurnPath(const QString& dataFolder);

// The lines of "userburn.csv" as records: every line becomes field 0 ";" field 1 ";" its
// 1-based position. Depends on nothing but the lines. A rate out of bounds or not a
// number is left empty: the activity is kept, its kcal are typed.
QStringList userBurnRecords(const QStringList& fileLines);

// (Re)loads both bases from the scrambled built-in text and the data folder's
// "userburn.csv" (missing: no user activities) and rebuilds the names. Keeps `used`.
void loadburn(ActivityBases& bases, const QString& dataFolder, FallbackCodepage fallback,
              const QByteArray& builtin = burnResource());
// Reads "userburn.csv" again after it was written; the built-in base does not change.
void reloadUserBurn(ActivityBases& bases, const QString& dataFolder, FallbackCodepage fallback);

// Remembers a logged name for the chooser.
void noteUsedActivity(ActivityBases& bases, const QString& name);

struct BurnId {
    QString id;       // whole-number text, or empty
    bool user = true; // not found in the built-in base
};
// The identifier of an exactly named activity: the built-in base first, then the user base.
BurnId getBurnId(const ActivityBases& bases, const QString& name);

// The rate of `name` compared case-insensitively, built-in base first; none when the name
// is in neither base or its rate is not a number.
std::optional<double> activityRate(const ActivityBases& bases, const QString& name);

// The body weight the burner calculates with: the profile's weight, 70 kg when it is 0
// (or not a usable weight: negative, not a number, above kMaxBurnWeight).
double burnWeight(const QString& profileWeight);
// Minutes of the hours and minutes fields (an empty field counts 0).
int totalMinutes(const QString& hours, const QString& minutes);
// kcal for `minutes` at `rate` kcal per kg per hour and `weight` kg, rounded half to even,
// within 0 .. kMaxActivityKcal.
int burnKcal(int minutes, double rate, double weight);

// What the chooser under the activity name does after the name changed.
enum class ChooserAction {
    Keep,     // one or two letters: nothing changes
    ShowUsed, // only the used activities (and "показать весь список..")
    ShowOnly, // shown again as it is, first item selected
    Rebuild,  // filled with `items`, shown, first item selected
};

struct ChooserResult {
    ChooserAction action = ChooserAction::Keep;
    QStringList items;
    // The activity named exactly (case-insensitively): its rate (0 when none or not a
    // number) and identifier.
    double rate = 0;
    QString id;
};

// The chooser for the typed `text`. `onlyUsed` is the option to offer only the activities
// used before; `chooserCount` the items the chooser holds now.
ChooserResult chooseActivities(const ActivityBases& bases, const QString& text, bool onlyUsed,
                               int chooserCount);

// The add window's rows of "userburn.csv": name and rate of each line (a rate out of
// bounds is read as empty).
struct UserActivity {
    QString name;
    QString rate;
};
QList<UserActivity> userActivities(const QStringList& fileLines);
// The lines of "userburn.csv" the add window does not save again: those without a name.
int userActivityLinesLeftOut(const QStringList& fileLines);
// The lines the add window writes: "name;rate", sorted case-insensitively; a rate out of
// bounds is written empty.
QStringList userActivityLines(const QList<UserActivity>& rows);
// The add window's rows from "userburn.csv" of the data folder (missing: none).
QList<UserActivity> readUserActivities(const QString& dataFolder, FallbackCodepage fallback);
// Writes them as "userburn.csv"; false with `error` when the file could not be written.
bool saveUserActivities(const QString& dataFolder, const QList<UserActivity>& rows, QString* error = nullptr);
// kcal per hour for a rate at `weight` kg, rounded; empty when the rate is not a number
// from 0 to kMaxActivityRate or the weight not one above 0 up to kMaxBurnWeight.
QString kcalPerHourText(const QString& rate, const QString& weight);
// The rate for kcal per hour at `weight` kg, cut to one decimal ("12,96" -> "12,9",
// "13,04" -> "13"); empty when either is not a positive number or the weight is above
// kMaxBurnWeight.
QString rateFromKcalPerHour(const QString& kcalPerHour, const QString& weight);

} // namespace kk
