#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/TypeTest.h"

namespace platform::ui {

// Delivery of an event to the components of one object that implement handler interface H.
namespace ExecuteEvents {

// Whether `object` has an active and enabled component implementing H.
template <class H>
bool CanHandle(const platform::engine::GameObject& object)
{
    if (!object.activeInHierarchy()) return false;
    for (const auto& c : object.Components())
        if (IsA<H>(*c) && c->isActiveAndEnabled()) return true;
    return false;
}

// Calls `fn(handler)` on every active and enabled component of `object` implementing H; answers
// whether there was one. The list is walked by index, so a handler may add components.
template <class H, class Fn>
bool Execute(platform::engine::GameObject* object, Fn&& fn)
{
    if (!object || !object->activeInHierarchy()) return false;
    bool any = false;
    const auto handle = object->handle();
    for (size_t i = 0; i < object->Components().size(); ++i) {
        platform::engine::Component* c = object->Components()[i].get();
        if (!IsA<H>(*c)) continue;
        if (auto* h = dynamic_cast<H*>(c); h && c->isActiveAndEnabled()) {
            any = true;
            fn(*h);
            if (!handle.get()) break;
        }
    }
    return any;
}

// The nearest object, from `start` upward, that can handle H.
template <class H>
platform::engine::GameObject* GetEventHandler(platform::engine::GameObject* start)
{
    for (platform::engine::GameObject* g = start; g; g = g->ParentObject())
        if (CanHandle<H>(*g)) return g;
    return nullptr;
}

// Delivers to the nearest object from `start` upward that can handle H; answers that object.
template <class H, class Fn>
platform::engine::GameObject* ExecuteHierarchy(platform::engine::GameObject* start, Fn&& fn)
{
    platform::engine::GameObject* target = GetEventHandler<H>(start);
    if (target) Execute<H>(target, fn);
    return target;
}

} // namespace ExecuteEvents

} // namespace platform::ui
