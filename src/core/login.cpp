#include "core/login.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/machinestore.h"
#include "core/session.h"
#include "core/text.h"

#include <QFileInfo>

namespace kk {

QString storedPassword(const QString& dataFolder, const QString& profile)
{
    const QString path = dataFolder + profile + QStringLiteral("/settings.ini");
    if (profile.isEmpty() || !QFileInfo::exists(path))
        return {};
    const QString line = TryToLoadFile(path).value(57);
    return line.isEmpty() ? QString() : unscramblePassword(line);
}

LoginResult login(Session& session, const QString& typedName, const QString& typedPassword, const QDate& date,
                  const LoginSteps& steps)
{
    const QString password = storedPassword(session.dataFolder, typedName.trimmed());
    if (!password.isEmpty() && typedPassword != password)
        return LoginResult::WrongPassword;

    session.store.setValue(QString::fromLatin1(store::Profile), typedName);
    QString name = typedName.isEmpty() ? QStringLiteral("Новый") : typedName;
    name = name.trimmed();

    bool created = false;
    if (!session.profiles.contains(name)) {
        const CreateProfileResult r = createProfile(session.dataFolder, name, session.prompts);
        if (r == CreateProfileResult::Cancelled)
            return LoginResult::Cancelled;
        if (r == CreateProfileResult::Created) {
            session.profiles.prepend(name);
            created = true;
        }
    }

    session.profile = name;
    session.settings = ProfileSettings();
    session.widths = ColumnWidths();
    if (created) {
        session.settings.waterNorm = 1499;
        session.settings.mainTab = 0;
        session.settings.activityIndex = 1;
    }
    if (steps.loadNameLists)
        steps.loadNameLists();
    session.settings.limit = 0;
    if (steps.loadWeekdayPlan)
        steps.loadWeekdayPlan();
    if (steps.measurementSelectors)
        steps.measurementSelectors();
    const SettingsReadResult read = readProfileSettings(session);
    if (steps.settingsRead)
        steps.settingsRead(read);

    session.dayPath = session.profileFile(formatDate(date) + QStringLiteral(".txt"));
    if (steps.openDay)
        steps.openDay(session.dayPath);
    if (steps.loadProfileLists)
        steps.loadProfileLists();
    if (steps.loadProducts && (!steps.productsLoaded || !steps.productsLoaded()))
        steps.loadProducts();
    if (steps.loadTemplatesAndPages)
        steps.loadTemplatesAndPages();
    if (steps.loadActivities)
        steps.loadActivities();
    return LoginResult::LoggedIn;
}

} // namespace kk
