#include "coresystems/clans/ClanJsonTypes.h"

#include "coresystems/clans/ClanMember.h"

namespace coresystems {

void RegisterClanJsonTypes(platform::json::Registry& registry)
{
    registry.Register<ClanMember, IClanMember>("ClanMember");
}

} // namespace coresystems
