#pragma once

#include "session/composition.h"

#include <memory>

namespace kk {

class TForm1;
class Workspace;

// The owner of the profile state with its parts, and the main window over it.
struct MainComposition {
    MainComposition();
    MainComposition(MainComposition&&) noexcept;
    MainComposition& operator=(MainComposition&&) noexcept;
    ~MainComposition();

    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<TForm1> window; // destroyed before the workspace it binds to
};

// Builds the program from its services: the workspace of composeWorkspace and the main
// window over it. The program entry and the end-to-end test both start here, so the test
// runs the real wiring.
MainComposition composeProgram(const AppServices& services, const ProgramFolders& folders);

} // namespace kk
