/*
 * Adds the creators of the building calls by passing the container on to the server's registration
 * function.
 */
#include "coresystems/installers/DIBuildingServiceInstaller.h"

#include "server/calls/CatalogueCreators.h"

namespace coresystems {

void DIBuildingServiceInstaller::InstallBindings(platform::di::Container& container)
{
    server::RegisterBuildingCallCreators(container);
}

} // namespace coresystems
