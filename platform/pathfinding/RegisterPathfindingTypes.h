#pragma once

namespace platform::engine {
class TypeRegistry;
}

namespace platform::pathfinding {
// PathfindingSystem and PathRequester.
void RegisterPathfindingTypes(platform::engine::TypeRegistry& registry);
}
