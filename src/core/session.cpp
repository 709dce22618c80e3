#include "core/session.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/clock.h"
#include "core/platform/machinestore.h"
#include "core/setaside.h"

#include <QFileInfo>

namespace kk {

FallbackCodepage fallbackCodepage(const Session& s)
{
#ifdef Q_OS_WIN
    return s.store.integer(QString::fromLatin1(store::Codepage), 0) == 1 ? FallbackCodepage::System
                                                                         : FallbackCodepage::Windows1251;
#else
    // Elsewhere the system decoder is UTF-8, which has just failed on the file: the files
    // that are not UTF-8 come from Windows copies, so both choices read Windows-1251.
    Q_UNUSED(s);
    return FallbackCodepage::Windows1251;
#endif
}

SettingsReadResult readProfileSettings(Session& session)
{
    const QString path = session.profileFile(QStringLiteral("settings.ini"));
    // A file that cannot be read is set aside and reported, never overwritten by defaults.
    const SetAsideTo aside{&session.prompts, session.clock.now()};
    const QStringList lines = loadOrSetAside(path, fallbackCodepage(session), aside, unplacedSettingsLines);
    const SettingsReadResult r = readSettingsLines(lines, session.settings, session.resetColumnWidths);
    const QString widths = session.profileFile(QStringLiteral("ColWidths2.ini"));
    if (!session.resetColumnWidths)
        session.widths.readLines(loadOrSetAside(widths, fallbackCodepage(session), aside));
    return r;
}

std::optional<QString> saveProfileSettings(Session& session)
{
    if (session.profile.isEmpty())
        return std::nullopt;
    const SaveSettingsResult r = savesettings(session.profileFolder(), session.settings, session.widths);
    if (r.ok)
        return std::nullopt;
    return writeFailureText(r.failedPath, r.error);
}

} // namespace kk
