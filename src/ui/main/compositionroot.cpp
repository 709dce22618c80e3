#include "ui/main/compositionroot.h"

#include "core/datafolder.h"
#include "foods/productfiles.h"
#include "session/workspace.h"
#include "ui/main/TForm1.h"

namespace kk {

MainComposition::MainComposition() = default;
MainComposition::MainComposition(MainComposition&&) noexcept = default;

MainComposition& MainComposition::operator=(MainComposition&& other) noexcept
{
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
    c.workspace = std::make_unique<Workspace>(services);
    Session& s = c.workspace->session;
    s.programFolder = folders.program;
    s.appDataFolder = folders.appData;
    s.dataFolder = folders.data;
    s.profiles = listProfiles(s.dataFolder);
    s.animalFats = readAnimalFats(s.dataFolder, fallbackCodepage(s));
    addProfileParts(*c.workspace);
    c.window = std::make_unique<TForm1>(*c.workspace);
    return c;
}

} // namespace kk
