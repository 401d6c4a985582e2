#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace kernel::pools {

// Whether a pooled object can still be handed out: it exists and nobody asked for its destruction.
inline bool IsAlive(const platform::engine::GameObject* go) { return go && !go->IsDestroyed(); }

template <class T>
bool IsAliveComponent(const T* c)
{
    return c && !c->isBeingDestroyed() && IsAlive(c->gameObject());
}

// A plain copy of the object a component sits on (no injection: the pools inject on registration),
// answering the copy's matching component.
template <class T>
T* PlainCopy(const T& component, platform::engine::Transform* parent)
{
    const platform::engine::GameObject* go = component.gameObject();
    if (!go) return nullptr;
    size_t index = 0;
    for (const auto& c : go->Components()) {
        if (c.get() == &component) break;
        ++index;
    }
    platform::engine::GameObject* copy = platform::engine::InstantiateWithInjector(*go, parent, nullptr);
    if (!copy || index >= copy->Components().size()) return nullptr;
    return dynamic_cast<T*>(copy->Components()[index].get());
}

} // namespace kernel::pools
