#pragma once

namespace platform::engine {
class TypeRegistry;
}

namespace server::gamedata {

// Registers the data layer's scene installers. Installers that share a simple name are told apart by
// their layer: "Core.DIGameDataInstaller" (framework models) and "DIGameDataInstaller" (the base game's),
// "DIWarehousesInstaller" (working warehouses) and "Base.DIWarehousesInstaller" (the base layer's ports),
// "DIRankingInstaller" (the controller) and "RankingSettingsInstaller" (its settings).
void RegisterGameDataInstallers(platform::engine::TypeRegistry& registry);

} // namespace server::gamedata
