#pragma once

#include "session/appservices.h"

#include <QString>

#include <memory>

namespace kk {

class Workspace;

struct ProgramFolders {
    QString program; // trailing "/"
    QString appData; // trailing "/"
    QString data;    // the resolved data folder, trailing "/"
};

// The owner of the profile state over the services, with its folders, the profile list,
// the animal-fat list and every profile part: all the program needs below its windows.
// A program without a display uses it alone; the window program adds its main window.
std::unique_ptr<Workspace> composeWorkspace(const AppServices& services, const ProgramFolders& folders);

} // namespace kk
