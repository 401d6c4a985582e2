/*
 * Registers the records under the names the JSON layer knows them by; ClanMember and
 * CoreSystemsDynamicModel also name a base type, the one through which other code refers to them.
 */
#include "coresystems/clans/ClanJsonTypes.h"

#include "coresystems/clans/ClanMember.h"
#include "coresystems/combatlog/CombatLogEntryDynamicModel.h"
#include "coresystems/models/CoreSystemsDynamicModel.h"

namespace coresystems {

void RegisterClanJsonTypes(platform::json::Registry& registry)
{
    registry.Register<ClanMember, IClanMember>("ClanMember");
    registry.Register<ClanDynamicModel>("ClanDynamicModel");
    registry.Register<CombatLogEntryDynamicModel>("CombatLogEntryDynamicModel");
    registry.Register<CoreSystemsDynamicModel, server::gamedata::GameDynamicModel>("CoreSystemsDynamicModel");
}

} // namespace coresystems
