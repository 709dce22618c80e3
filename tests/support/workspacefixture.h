#pragma once

#include "core/scramble.h"
#include "core/text.h"
#include "session/workspace.h"
#include "support/fakeservices.h"
#include "support/tempprofile.h"

namespace kk::test {

// The owner of a profile's state over a throw-away data folder, with scripted services
// and the parts of the program.
struct WorkspaceFixture : FakeServices {
    TempData dir;
    Workspace ws{services};
    Session& session = ws.mutableSession();

    explicit WorkspaceFixture(bool withParts = true)
    {
        session.dataFolder = dir.folder();
        if (withParts)
            addProfileParts(ws);
    }

    // A profile with a settings file of its own: a limit of 1800 and the password.
    void addProfile(const QString& name, const QString& password = QString())
    {
        ProfileSettings s;
        s.personName = name;
        s.password = scramblePassword(password);
        s.limitText = QStringLiteral("1800");
        savesettings(dir.path(name), s, ColumnWidths());
        session.profiles.append(name);
    }
};

} // namespace kk::test
