#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

#include <bit>
#include <cstdint>
#include <functional>

namespace ui {

// A handle's slot and generation as one word, so a tick can test several handles, and the deletion
// epoch, with one branch.
template <class T>
std::uint64_t HandleWord(const platform::engine::Handle<T>& handle)
{
    static_assert(sizeof(handle) == sizeof(std::uint64_t));
    return std::bit_cast<std::uint64_t>(handle);
}

// What a handle resolves to, kept as long as no object has been deleted since. A handle's answer can
// only change at a deletion, so an interface ticked every frame asks the slot table once per deletion,
// not once per frame. Main thread only, like the objects.
// `Kept` may be something reached from the object (its game object, say) when the caller wants that and
// not the object; `project` makes it, and must give an answer that also changes only at a deletion.
template <class T, class Kept = T>
struct KeptLookup {
    platform::engine::Handle<T> handle;
    Kept* object = nullptr;
    std::uint64_t epoch = ~std::uint64_t{0};

    template <class Project = std::identity>
    Kept* Get(const platform::engine::Handle<T>& of, Project project = {})
    {
        const std::uint64_t now = platform::engine::Object::DeletionEpoch();
        // Laid out for the steady answer: a frame's tick mostly runs right after code that has pushed
        // its branches out of the predictor, which then guesses the straight-through path.
        if (of == handle && now == epoch) [[likely]]
            return object;
        handle = of;
        T* found = of.get();
        object = found ? project(found) : nullptr;
        epoch = now;
        return object;
    }
};

} // namespace ui
