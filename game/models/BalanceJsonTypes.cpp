/*
 * Fills a JSON registry with the balance and player record types, each under a text name equal to
 * its class name without the namespace. Entries go into whichever registry the caller passes, or
 * the default one when none is given. The types come from several namespaces, while the names
 * carry none.
 */
#include "game/models/BalanceJsonTypes.h"

#include "game/bonus/BonusStaticModel.h"
#include "game/dangers/DangerStaticModel.h"
#include "game/districts/DistrictStaticModel.h"
#include "game/globals/GlobalStaticModel.h"
#include "game/managers/ManagerServicePersistentModel.h"
#include "game/managers/ManagerStaticModel.h"
#include "game/prestige/PrestigeStaticModel.h"
#include "game/stations/FireStationStaticModel.h"
#include "meta/bonus/FireBonusStaticModel.h"
#include "meta/cards/CardDynamicModel.h"
#include "meta/cards/CardStaticModel.h"
#include "meta/purchases/FireGachaSpinStaticModel.h"
#include "meta/vip/FireVipStaticModel.h"

namespace game {

void RegisterBalanceJsonTypes(platform::json::Registry& registry)
{
    registry.Register<GlobalStaticModel>("GlobalStaticModel");
    registry.Register<districts::DistrictStaticModel>("DistrictStaticModel");
    registry.Register<DangerStaticModel>("DangerStaticModel");
    registry.Register<stations::FireStationStaticModel>("FireStationStaticModel");
    registry.Register<PrestigeStaticModel>("PrestigeStaticModel");
    registry.Register<bonus::BonusStaticModel>("BonusStaticModel");
    // The second template argument names the base record. That base is registered in its own right
    // just above, so both names exist side by side.
    registry.Register<meta::FireBonusStaticModel, bonus::BonusStaticModel>("FireBonusStaticModel");
    registry.Register<managers::ManagerStaticModel>("ManagerStaticModel");
    registry.Register<managers::ManagerServicePersistentModel>("ManagerServicePersistentModel");
    registry.Register<meta::CardStaticModel>("CardStaticModel");
    registry.Register<meta::CardDynamicModel>("CardDynamicModel");
    registry.Register<meta::FireVipStaticModel>("FireVipStaticModel");
    // The base here is a framework type from server::gamedata, and this function does not register
    // it under a name of its own.
    registry.Register<meta::FireGachaSpinStaticModel, server::gamedata::GachaSpinStaticModel>("FireGachaSpinStaticModel");
}

} // namespace game
