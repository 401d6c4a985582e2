#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

#include <cstdint>

namespace ui {

// What a handle resolves to, kept as long as no object has been deleted since. A handle's answer can
// only change at a deletion, so an interface ticked every frame asks the slot table once per deletion,
// not once per frame. Main thread only, like the objects.
template <class T>
struct KeptLookup {
    platform::engine::Handle<T> handle;
    T* object = nullptr;
    std::uint64_t epoch = ~std::uint64_t{0};

    T* Get(const platform::engine::Handle<T>& of)
    {
        const std::uint64_t now = platform::engine::Object::DeletionEpoch();
        if (of != handle || now != epoch) {
            handle = of;
            object = of.get();
            epoch = now;
        }
        return object;
    }
};

} // namespace ui
