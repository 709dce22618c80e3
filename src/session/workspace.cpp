#include "session/workspace.h"

#include "core/login.h"
#include "core/platform/clock.h"
#include "core/session.h"
#include "diary/daystore.h"
#include "foods/productfiles.h"
#include "core/text.h"
#include "health/profilenorms.h"

#include <QFileInfo>

namespace kk {

Workspace::Workspace(Session& s) : session(s), diary(s)
{
    session.saveExtra = [this] { return saveExtra(); };
}

LoadBaseResult Workspace::loadProducts(const LoadProgress& progress)
{
    LoadBaseOptions options;
    options.dataFolder = session.dataFolder;
    options.baseRu = session.settings.baseRu;
    options.baseUsda = session.settings.baseUsda;
    options.extraColumnHeader = session.settings.extraColumnName;
    options.fallback = fallbackCodepage(session);
    options.progress = progress;
    const LoadBaseResult r = loadbase(products, options);
    session.productCorrections = products.baseEdits;
    return r;
}

void Workspace::refreshNorms()
{
    const QDate date = day.date.isValid() ? day.date : session.clock.today();
    setNorms(normsForDate(session.settings, plan, date));
}

void Workspace::setNorms(const ProfileNorms& n)
{
    diary.norms.limit = n.limit;
    diary.norms.protein = n.protein;
    diary.norms.fat = n.fat;
    diary.norms.carbs = n.carbs;
}

bool Workspace::saveExtra()
{
    session.productCorrections = products.baseEdits;
    if (session.dayPath.isEmpty())
        return true;
    return saveOpenDay(session, day).ok();
}

void Workspace::closeProfile()
{
    day.reset(session.clock.now().time());
    day.loadedDate.clear();
    products.favourites.clear();
    // What one profile ate lately is not offered to the next one.
    products.used.clear();
    // The next profile may choose other built-in bases: they load again at its log-in.
    products.baseNames.clear();
    session.dayPath.clear();
}

LoginSteps workspaceLoginSteps(Workspace& ws, LoadProgress progress)
{
    LoginSteps steps;
    steps.loadWeekdayPlan = [&ws] { ws.plan.load(ws.session.profileFolder()); };
    steps.settingsRead = [&ws](const SettingsReadResult& read) {
        ws.createdAtLogin = !read.read;
        ProfileContext ctx;
        recalculateProfile(ws.session.settings, ctx);
        ws.refreshNorms();
    };
    steps.openDay = [&ws](const QString& path) {
        ws.day.date = parseDate(QFileInfo(path).completeBaseName()).value_or(ws.session.clock.today());
        ws.refreshNorms();
        loadDay(ws.day, ws.diary, path);
        ws.day.loadedDate = formatDate(ws.day.date);
    };
    steps.loadProfileLists = [&ws] {
        ws.products.favourites = readFavourites(ws.session.profileFolder(), fallbackCodepage(ws.session));
    };
    steps.productsLoaded = [&ws] { return ws.productsLoaded(); };
    steps.loadProducts = [&ws, progress] { ws.loadProducts(progress); };
    return steps;
}

} // namespace kk
