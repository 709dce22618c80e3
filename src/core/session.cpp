#include "core/session.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/machinestore.h"

#include <QFileInfo>

namespace kk {

namespace {

FallbackCodepage fallbackOf(const Session& s)
{
    return s.store.integer(QString::fromLatin1(store::Codepage), 0) == 1 ? FallbackCodepage::System
                                                                          : FallbackCodepage::Windows1251;
}

} // namespace

SettingsReadResult readProfileSettings(Session& session)
{
    const QString path = session.profileFile(QStringLiteral("settings.ini"));
    QStringList lines;
    if (QFileInfo::exists(path))
        lines = TryToLoadFile(path, fallbackOf(session));
    const SettingsReadResult r = readSettingsLines(lines, session.settings, session.resetColumnWidths);
    const QString widths = session.profileFile(QStringLiteral("ColWidths2.ini"));
    if (!session.resetColumnWidths && QFileInfo::exists(widths))
        session.widths.readLines(TryToLoadFile(widths, fallbackOf(session)));
    return r;
}

bool saveProfileSettings(Session& session)
{
    if (session.profile.isEmpty())
        return true;
    const SaveSettingsResult r = savesettings(session.profileFolder(), session.settings, session.widths);
    if (!r.ok)
        reportWriteFailure(session.prompts, r.failedPath, r.error);
    return r.ok;
}

bool saveOpenProfile(Session& session)
{
    if (session.profile.isEmpty())
        return true;
    bool ok = true;
    if (session.saveExtra)
        ok = session.saveExtra();
    ok = saveProfileSettings(session) && ok;
    if (!session.productCorrections.isEmpty()) {
        const QString path = session.dataFile(QStringLiteral("data/redact.csv"));
        QString error;
        if (!writeTextFile(path, session.productCorrections, &error)) {
            reportWriteFailure(session.prompts, path, error);
            ok = false;
        }
    }
    return ok;
}

} // namespace kk
