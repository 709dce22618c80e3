#include "core/login.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/clock.h"
#include "core/platform/machinestore.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/setaside.h"

#include <QDir>
#include <QFileInfo>

namespace kk {

namespace {

QString settingsPath(const QString& dataFolder, const QString& profile)
{
    return dataFolder + profile + QStringLiteral("/settings.ini");
}

QString passwordOf(const QStringList& settingsLines)
{
    const QString line = settingsLines.value(57);
    return line.isEmpty() ? QString() : unscramblePassword(line);
}

} // namespace

QString storedPassword(const QString& dataFolder, const QString& profile)
{
    const QString path = settingsPath(dataFolder, profile);
    if (profile.isEmpty() || !QFileInfo::exists(path))
        return {};
    QByteArray bytes;
    if (!unreadableReason(path, &bytes).isEmpty())
        return {};
    const QStringList lines = decodeLines(bytes);
    return unplacedSettingsLines(lines).isEmpty() ? passwordOf(lines) : QString();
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
    // The password line is read only from a settings file that can be read. One that cannot
    // is set aside (and reported) first: the profile then opens as one without settings, as
    // when the file is missing, so that damage neither locks the user out nor decides by
    // chance. A file that cannot be moved either stays, and the profile does not open.
    bool held = false;
    const QStringList settings =
        loadOrSetAside(settingsPath(session.dataFolder, name), fallbackCodepage(session),
                       {&session.prompts, session.clock.now()}, unplacedSettingsLines, nullptr, &held);
    if (held)
        return choice;
    const QString password = passwordOf(settings);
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
