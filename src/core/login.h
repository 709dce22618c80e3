#pragma once

#include "core/profilesettings.h"

#include <QDate>
#include <QString>

namespace kk {

struct Session;

enum class LoginResult { WrongPassword, Cancelled, InvalidName, LoggedIn };

struct LoginChoice {
    LoginResult result = LoginResult::Cancelled;
    QString name;         // the profile to open, trimmed
    bool created = false; // its folder was created now
};

// The profile's password as stored in line 57 of its "settings.ini", unscrambled; empty
// when the profile has none, no settings file or one that cannot be read (which the
// log-in sets aside).
QString storedPassword(const QString& dataFolder, const QString& profile);

// The first steps of a log-in: refuses a name that cannot be a folder (the reason is
// shown), sets an unreadable "settings.ini" aside, checks the password of `typedName`, remembers the name in
// the machine store and creates the profile after a question when it does not exist. A profile whose folder
// cannot be made is never opened.
LoginChoice chooseProfile(Session& session, const QString& typedName, const QString& typedPassword);

} // namespace kk
