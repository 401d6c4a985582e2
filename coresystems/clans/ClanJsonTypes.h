#pragma once

#include "platform/json/Registry.h"

namespace coresystems {

// Registers the social systems' records with the JSON type registry (ClanMember as an IClanMember, the
// combat-log entry, and the framework's dynamic model that holds them).
void RegisterClanJsonTypes(platform::json::Registry& registry = platform::json::Registry::Default());

} // namespace coresystems
