#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace kk {

// Why the open profile is being saved.
enum class SaveReason {
    Close,    // the main window closes or the desktop session ends
    Switch,   // "Выбрать профиль" and the deletion of the open profile
    HandOver, // a newer copy takes over
    Explicit, // "Сохранить"
};

// When a part loads during the log-in; parts of one stage load in registration order.
enum class LoginStage {
    NameLists,    // exercise and readings names
    WeekdayPlan,  // "chered.ini"
    Settings,     // "settings.ini", then the profile's norms
    Day,          // the chosen day file
    ProfileLists, // reminders, prices, favourites, questionnaire
    Products,     // the product bases, on the first log-in after a start or a switch
    Pages,        // templates, measures, statistics, photos
    Activities,
};

struct LoginContext {
    QString profile;
    QDate date;           // the day to open
    bool created = false; // the profile was created by this log-in
};

// One feature's share of the open profile: what it reads at the log-in, writes when the
// profile is saved, and forgets when the profile is closed.
class ProfilePart {
public:
    virtual ~ProfilePart() = default;

    virtual LoginStage stage() const = 0;
    virtual void load(const LoginContext& ctx) = 0;
    // The error text shown to the user when a file could not be written; none on success
    // or when the reason asks nothing of this part.
    virtual std::optional<QString> save(SaveReason reason) = 0;
    virtual void close() = 0;
};

} // namespace kk
