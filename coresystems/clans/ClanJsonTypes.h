#pragma once

#include "platform/json/Registry.h"

namespace coresystems {

// Registers the clan records with the JSON type registry (ClanMember as an IClanMember).
void RegisterClanJsonTypes(platform::json::Registry& registry = platform::json::Registry::Default());

} // namespace coresystems
