/*
 * Binds the item factory and a single item system, then adds the creators of the item calls to the
 * same container.
 */
#include "coresystems/installers/DIItemInstaller.h"

#include "coresystems/items/Item.h"
#include "coresystems/systems/ItemSystem.h"
#include "platform/di/Container.h"
#include "server/calls/CatalogueCreators.h"

namespace coresystems {

void DIItemInstaller::InstallBindings(platform::di::Container& container)
{
    container.BindFactory<ItemFactory>();
    container.Bind<ItemSystem>().AsSingle();
    server::RegisterItemCallCreators(container);
}

} // namespace coresystems
