/*
 * Builds the program's two top objects, the workspace and the main window bound to it, and tears
 * them down window first.
 */
#include "ui/main/compositionroot.h"

#include "session/workspace.h"
#include "ui/main/TForm1.h"

namespace kk {

MainComposition::MainComposition() = default;
MainComposition::MainComposition(MainComposition&&) noexcept = default;

MainComposition& MainComposition::operator=(MainComposition&& other) noexcept
{
    // Both current objects are released, window first, before other's are taken over.
    window.reset();
    workspace.reset();
    window = std::move(other.window);
    workspace = std::move(other.workspace);
    return *this;
}

MainComposition::~MainComposition()
{
    window.reset();
    workspace.reset();
}

MainComposition composeProgram(const AppServices& services, const ProgramFolders& folders)
{
    MainComposition c;
    c.workspace = composeWorkspace(services, folders);
    // The window is created after the workspace, which it receives by reference.
    c.window = std::make_unique<TForm1>(*c.workspace);
    // The search token and the online indicator, when a server is set.
    c.workspace->online().checkServer();
    return c;
}

} // namespace kk
