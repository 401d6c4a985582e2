#include "platform/pathfinding/RegisterPathfindingTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/pathfinding/PathRequester.h"
#include "platform/pathfinding/PathfindingSystem.h"

namespace platform::pathfinding {
void RegisterPathfindingTypes(platform::engine::TypeRegistry& registry)
{
    registry.RegisterComponent<PathfindingSystem>("PathfindingSystem");
    registry.RegisterComponent<PathRequester>("PathRequester");
}
}
