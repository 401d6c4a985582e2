#pragma once

#include "platform/json/Registry.h"

namespace game::generators {

// Registers the idle generator and generator records and models by name (base classes as their bases).
void RegisterGeneratorJsonTypes(platform::json::Registry& registry = platform::json::Registry::Default());

} // namespace game::generators
