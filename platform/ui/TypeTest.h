#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"

namespace platform::ui {

// Type tests for the toolkit's per-frame paths (layout, hit tests, event dispatch). A dynamic_cast
// that fails walks the component's bases and compares type names, and the toolkit asks such
// questions of every component it passes; the answer depends only on the component's type, so it
// is worked out once per type and kept in a small direct-mapped table per asked-for T.
template <class T>
bool IsA(const platform::engine::Component& c)
{
    struct Slot {
        const platform::engine::ComponentType* type = nullptr;
        bool is = false;
    };
    // Open addressing: two types sharing a slot would otherwise evict each other on every call.
    constexpr size_t kSlots = 64;
    static Slot slots[kSlots];
    const platform::engine::ComponentType* type = &c.type();
    const auto key = reinterpret_cast<uintptr_t>(type);
    size_t at = ((key >> 4) ^ (key >> 10)) & (kSlots - 1);
    for (size_t probe = 0; probe < kSlots; ++probe, at = (at + 1) & (kSlots - 1)) {
        Slot& slot = slots[at];
        if (slot.type == type) [[likely]]
            return slot.is;
        if (!slot.type) {
            slot = {type, dynamic_cast<const T*>(&c) != nullptr};
            return slot.is;
        }
    }
    return dynamic_cast<const T*>(&c) != nullptr;
}

// The component as a T, once IsA<T> said it is one.
template <class T>
T* AsA(platform::engine::Component* c)
{
    if constexpr (std::is_base_of_v<platform::engine::Component, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}

// GameObject::GetComponent<T> through the type table: the first component that is a T, or null.
template <class T>
T* FindOn(const platform::engine::GameObject& object)
{
    for (const auto& c : object.Components())
        if (IsA<T>(*c)) return AsA<T>(c.get());
    return nullptr;
}

} // namespace platform::ui
