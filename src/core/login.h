#pragma once

#include "core/profilesettings.h"

#include <QDate>
#include <QString>

#include <functional>

namespace kk {

struct Session;

// The owners of a profile's other files hook into the log-in; each step runs in this order
// when set.
struct LoginSteps {
    std::function<void()> loadNameLists;                        // exercise and readings names
    std::function<void()> loadWeekdayPlan;                      // "chered.ini"
    std::function<void()> measurementSelectors;
    std::function<void(const SettingsReadResult&)> settingsRead; // recalculates the limit and norms
    std::function<void(const QString& dayPath)> openDay;        // loads the day file when it exists
    std::function<void()> loadProfileLists;                     // reminders, prices, favourites, questionnaire
    std::function<bool()> productsLoaded;
    std::function<void()> loadProducts;                         // first log-in of the run
    std::function<void()> loadTemplatesAndPages;                // templates, measures, statistics, photos
    std::function<void()> loadActivities;
};

enum class LoginResult { WrongPassword, Cancelled, LoggedIn };

// The profile's password as stored in line 57 of its "settings.ini", unscrambled; empty
// when the profile has none or no settings file.
QString storedPassword(const QString& dataFolder, const QString& profile);

// Logs into `typedName` (created after a question when it does not exist) and opens `date`.
// Every profile starts from default settings before its own file is read, so nothing of
// the previous profile (its password least of all) carries over.
LoginResult login(Session& session, const QString& typedName, const QString& typedPassword, const QDate& date,
                  const LoginSteps& steps);

} // namespace kk
