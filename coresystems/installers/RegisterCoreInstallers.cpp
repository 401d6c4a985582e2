/*
 * Enters this module's installers and two settings assets in the engine's type registry, each
 * under a text name equal to its class name. Installers go in as components, settings through a
 * kernel helper. Nothing is bound to a container here: that happens later, when an installer's
 * InstallBindings is called.
 */
#include "coresystems/installers/RegisterCoreInstallers.h"

#include "coresystems/combatlog/DiCombatLogInstaller.h"
#include "coresystems/installers/DIBuildingInstaller.h"
#include "coresystems/installers/DIBuildingServiceInstaller.h"
#include "coresystems/installers/DIBuildingsEventsDispatcher.h"
#include "coresystems/installers/DICharacterInstaller.h"
#include "coresystems/installers/DICharacterServiceInstaller.h"
#include "coresystems/installers/DIChestInstaller.h"
#include "coresystems/installers/DIColorLibraryInstaller.h"
#include "coresystems/installers/DIContainerContextInstaller.h"
#include "coresystems/installers/DIFactoriesInstaller.h"
#include "coresystems/installers/DIFriendSystemInstaller.h"
#include "coresystems/installers/DIInboxSystemInstaller.h"
#include "coresystems/installers/DIItemInstaller.h"
#include "coresystems/installers/DIPlayerInstaller.h"
#include "coresystems/installers/DIQuestsSystemInstaller.h"
#include "coresystems/installers/DISalesSystemInstaller.h"
#include "coresystems/installers/DISeasonsInstaller.h"
#include "coresystems/statistics/FunnelSystem.h"
#include "coresystems/statistics/StatisticsSystem.h"
#include "kernel/SettingsAsset.h"
#include "platform/engine/TypeRegistry.h"

namespace coresystems {

// The registry is borrowed for the length of the call and not kept. A new installer needs both its
// include above and a line here.
void RegisterCoreInstallers(platform::engine::TypeRegistry& registry)
{
    // The name is a literal, not derived from the class, so renaming a class leaves the registered
    // text as it was. Change the text only together with the data that refers to it.
    registry.RegisterComponent<DIBuildingInstaller>("DIBuildingInstaller");
    registry.RegisterComponent<DIBuildingServiceInstaller>("DIBuildingServiceInstaller");
    registry.RegisterComponent<DIBuildingsEventsDispatcher>("DIBuildingsEventsDispatcher");
    registry.RegisterComponent<DICharacterInstaller>("DICharacterInstaller");
    registry.RegisterComponent<DICharacterServiceInstaller>("DICharacterServiceInstaller");
    registry.RegisterComponent<DIChestInstaller>("DIChestInstaller");
    // This installer and DIContainerContextInstaller also declare JsonFields, so they carry scene
    // data as well as bindings.
    registry.RegisterComponent<DIColorLibraryInstaller>("DIColorLibraryInstaller");
    // Written "Di", not "DI" as in its neighbours; the text follows the class's own spelling.
    registry.RegisterComponent<DiCombatLogInstaller>("DiCombatLogInstaller");
    registry.RegisterComponent<DIContainerContextInstaller>("DIContainerContextInstaller");
    // Its InstallBindings does nothing, but the type stays registered for the scenes that still
    // place it.
    registry.RegisterComponent<DIFactoriesInstaller>("DIFactoriesInstaller");
    registry.RegisterComponent<DIFriendSystemInstaller>("DIFriendSystemInstaller");
    registry.RegisterComponent<DIInboxSystemInstaller>("DIInboxSystemInstaller");
    registry.RegisterComponent<DIItemInstaller>("DIItemInstaller");
    registry.RegisterComponent<DIPlayerInstaller>("DIPlayerInstaller");
    registry.RegisterComponent<DIQuestsSystemInstaller>("DIQuestsSystemInstaller");
    registry.RegisterComponent<DISalesSystemInstaller>("DISalesSystemInstaller");
    registry.RegisterComponent<DISeasonsInstaller>("DISeasonsInstaller");
    // This installer and the next come from the statistics headers, as do the two settings types
    // below.
    registry.RegisterComponent<DIStatisticsSystemInstaller>("DIStatisticsSystemInstaller");
    registry.RegisterComponent<FunnelSystemInstaller>("FunnelSystemInstaller");
    // Settings are assets, not components, so they take the kernel's helper, which is handed the
    // registry as an argument.
    kernel::RegisterSettingsAsset<FunnelSettings>(registry, "FunnelSettings");
    kernel::RegisterSettingsAsset<StatisticsSettings>(registry, "StatisticsSettings");
}

} // namespace coresystems
