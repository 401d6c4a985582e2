#pragma once

#include "platform/json/Registry.h"

namespace game {

// Registers the balance and player records by name (derived records with their base).
void RegisterBalanceJsonTypes(platform::json::Registry& registry = platform::json::Registry::Default());

} // namespace game
