/*
 * Supports the JSON form of handles: reading picks the object itself before its components, in
 * component order, and writing turns the target back into its object's path.
 */
#include "platform/engine/HandleFields.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace platform::engine::detail {

Object* FirstMatching(GameObject* g, bool (*test)(Object*))
{
    if (!g) return nullptr;
    if (test(g)) return g;
    for (auto& c : g->Components())
        if (test(c.get())) return c.get();
    return nullptr;
}

std::string ReferencePath(Object* o)
{
    if (auto* g = dynamic_cast<GameObject*>(o)) return g->Path();
    if (auto* c = dynamic_cast<Component*>(o)) return c->Path();
    return {};
}

} // namespace platform::engine::detail
