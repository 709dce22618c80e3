#include "core/login.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/machinestore.h"
#include "core/platform/prompts.h"
#include "core/session.h"

#include <QDir>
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

LoginChoice chooseProfile(Session& session, const QString& typedName, const QString& typedPassword)
{
    LoginChoice choice;
    QString name = typedName.isEmpty() ? QStringLiteral("Новый") : typedName.trimmed();
    if (const std::optional<QString> problem = profileNameProblem(name)) {
        session.prompts.error(*problem);
        choice.result = LoginResult::InvalidName;
        return choice;
    }
    const QString password = storedPassword(session.dataFolder, name);
    if (!password.isEmpty() && typedPassword != password) {
        choice.result = LoginResult::WrongPassword;
        return choice;
    }

    session.store.setValue(QString::fromLatin1(store::Profile), typedName);

    const QString folder = session.dataFolder + name;
    if (session.profiles.contains(name) && !QFileInfo(folder).isDir()) {
        // Listed, but its folder has gone (deleted by hand, a drive removed): made anew.
        if (!QDir().mkpath(folder)) {
            session.prompts.error(QStringLiteral(
                "Не могу создать папку для профиля, возможно не обладаю достаточными правами."));
            return choice;
        }
    }
    if (!session.profiles.contains(name)) {
        const CreateProfileResult r = createProfile(session.dataFolder, name, session.prompts);
        // A profile whose folder could not be made is never opened (the failure was shown).
        if (r != CreateProfileResult::Created)
            return choice;
        session.profiles.prepend(name);
        choice.created = true;
    }
    choice.result = LoginResult::LoggedIn;
    choice.name = name;
    return choice;
}

} // namespace kk
