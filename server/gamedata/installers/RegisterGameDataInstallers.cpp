/*
 * Makes the data layer's installers known to the type registry under fixed names, and adds the
 * ranking settings asset. It has to run before anything looks these names up.
 */
#include "server/gamedata/installers/RegisterGameDataInstallers.h"

#include "kernel/SettingsAsset.h"
#include "platform/engine/TypeRegistry.h"
#include "server/gamedata/installers/DISalesInstaller.h"
#include "server/gamedata/installers/base/DIWarehousesInstaller.h"
#include "server/gamedata/installers/core/DIGameDataInstaller.h"
#include "server/gamedata/installers/core/DIWarehousesInstaller.h"
#include "server/gamedata/installers/game/DIGameDataInstaller.h"
#include "server/gamedata/installers/game/DIRankingInstaller.h"
#include "server/gamedata/installers/ranking/DIRankingInstaller.h"

namespace server::gamedata {

void RegisterGameDataInstallers(platform::engine::TypeRegistry& registry)
{
    // The strings are identifiers, separate from the C++ class names: renaming a class leaves them
    // alone, while changing a string breaks data that refers to it.
    registry.RegisterComponent<server::core::DIGameDataInstaller>("Core.DIGameDataInstaller");
    registry.RegisterComponent<server::game::DIGameDataInstaller>("DIGameDataInstaller");
    registry.RegisterComponent<server::core::DIWarehousesInstaller>("DIWarehousesInstaller");
    registry.RegisterComponent<server::core::game::base::DIWarehousesInstaller>("Base.DIWarehousesInstaller");
    registry.RegisterComponent<DISalesInstaller>("DISalesInstaller");
    registry.RegisterComponent<server::game::DIRankingInstaller>("DIRankingInstaller");
    registry.RegisterComponent<server::ranking::DIRankingInstaller>("RankingSettingsInstaller");
    // Settings are an asset and not a component, so they go through the kernel helper. The type
    // arrives through the ranking installer's header.
    kernel::RegisterSettingsAsset<RankingSettings>(registry, "RankingSettings");
}

} // namespace server::gamedata
