/*
 * Supplies the scheduler with a host's active state for its start check and names for its error
 * logs.
 */
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace platform::engine::detail {

bool RoutineHostActive(const Component& host)
{
    const GameObject* object = host.gameObject();
    // A host without an object counts as inactive, so Start refuses its routine.
    return object != nullptr && object->isLive() && object->activeInHierarchy();
}

std::string RoutineHostType(const Component& host)
{
    return host.typeName();
}

std::string RoutineHostPath(const Component& host)
{
    return host.gameObject() != nullptr ? host.Path() : std::string("(detached)");
}

} // namespace platform::engine::detail
