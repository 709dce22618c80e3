/*
 * Builds the workspace over the services and fills the session's folders before reading the
 * profile list and the animal fats from the data folder.
 */
#include "session/composition.h"

#include "core/datafolder.h"
#include "foods/productfiles.h"
#include "session/workspace.h"

namespace kk {

std::unique_ptr<Workspace> composeWorkspace(const AppServices& services, const ProgramFolders& folders)
{
    auto ws = std::make_unique<Workspace>(services);
    Session& s = ws->mutableSession();
    s.programFolder = folders.program;
    s.appDataFolder = folders.appData;
    s.dataFolder = folders.data;
    // Both reads below use s.dataFolder, so the folders must be set first.
    s.profiles = listProfiles(s.dataFolder);
    s.animalFats = readAnimalFats(s.dataFolder, fallbackCodepage(s));
    addProfileParts(*ws);
    return ws;
}

} // namespace kk
