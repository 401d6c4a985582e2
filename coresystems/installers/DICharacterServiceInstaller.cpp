/*
 * Binds the evolve call and adds the creators of the character calls.
 */
#include "coresystems/installers/DICharacterServiceInstaller.h"

#include "platform/di/Container.h"
#include "server/calls/BuildingCalls.h"
#include "server/calls/CatalogueCreators.h"

namespace coresystems {

void DICharacterServiceInstaller::InstallBindings(platform::di::Container& container)
{
    // Transient, so two evolve requests do not share one call object.
    container.Bind<server::CallCharacterEvolve>().AsTransient();
    server::RegisterCharacterCallCreators(container);
}

} // namespace coresystems
