/*
 * Fills the type registry for this module: four installer components go in under fixed string
 * names, then the clan JSON types are registered, then RegisterCoreInstallers adds its own entries
 * to the same registry. RegisterClanJsonTypes takes no registry, so its result does not pass
 * through the argument.
 */
#include "coresystems/RegisterTypes.h"
#include "coresystems/installers/RegisterCoreInstallers.h"

#include "coresystems/clans/ClanJsonTypes.h"
#include "coresystems/clans/ClanMemberConverterInstaller.h"
#include "coresystems/clans/DiClanSystemInstaller.h"
#include "coresystems/inventory/DIInventoryServiceInstaller.h"
#include "coresystems/items/DIItemServiceInstaller.h"
#include "platform/engine/TypeRegistry.h"

namespace coresystems {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    registry.RegisterComponent<ClanMemberConverterInstaller>("ClanMemberConverterInstaller");
    registry.RegisterComponent<DiClanSystemInstaller>("DiClanSystemInstaller");
    registry.RegisterComponent<DIInventoryServiceInstaller>("DIInventoryServiceInstaller");
    registry.RegisterComponent<DIItemServiceInstaller>("DIItemServiceInstaller");
    RegisterClanJsonTypes();
    RegisterCoreInstallers(registry);
}
}
