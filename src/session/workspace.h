#pragma once

#include "diary/diaryenv.h"
#include "diary/openday.h"
#include "foods/baseloader.h"
#include "foods/productbase.h"
#include "health/profilenorms.h"
#include "health/weekdayplan.h"

namespace kk {

struct LoginSteps;
struct Session;

// The domain state the windows share besides the session: the product tables, the open
// day with its diary environment, the weekday plan.
struct Workspace {
    explicit Workspace(Session& s);

    Session& session;
    ProductBase products;
    WeekdayPlan plan;
    OpenDay day;
    DiaryEnv diary;
    bool createdAtLogin = false; // the last log-in created the profile (no settings file read)

    bool productsLoaded() const { return !products.baseNames.isEmpty(); }
    // Loads the built-in and user bases with the profile's options.
    LoadBaseResult loadProducts(const LoadProgress& progress);
    // The diary compares the day against the profile's norms of the open date.
    void refreshNorms();
    // ... or against norms the Profile page has just computed.
    void setNorms(const ProfileNorms& norms);
    // Everything the open profile keeps besides its settings (the day, product corrections).
    bool saveExtra();
    // Empties the open day and the profile's lists (switching profiles).
    void closeProfile();
};

// The log-in steps that fill the workspace; `progress` shows the product load.
LoginSteps workspaceLoginSteps(Workspace& ws, LoadProgress progress);

} // namespace kk
