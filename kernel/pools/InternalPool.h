/*
 * Reuses scene objects instead of making and destroying them for each use. Spawn activates a free
 * copy or makes one through Expand, and Despawn deactivates it and puts it back under the
 * container. Free and used copies share one list in order of registration, told apart by isUsed.
 * Every copy enters through Register, which needs a living injection container, so once that is
 * gone the pool can reuse copies but not grow.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kernel/pools/IPool.h"
#include "kernel/pools/PoolObjects.h"
#include "platform/di/Container.h"
#include "platform/di/IDisposable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace kernel {

// A pool of deactivated copies of one template component, owned by plain code. Free copies sit
// inactive under the container transform; the earliest registered free copy is always handed out
// next, and the pool grows by one copy when none is free.
template <class T>
class InternalPool : public IPool<T>, public platform::di::IDisposable {
public:
    // Pointers to entries hold only until the list next grows or loses an entry, so they are used
    // at once and not kept.
    struct PooledObject {
        platform::engine::Handle<T> sceneObject;
        bool isUsed = false;
    };

    // Copies already placed under `container` (inactive ones included) join the pool first; then it
    // grows to `initialSize`.
    InternalPool(const T* prefab, platform::engine::Transform* container, int initialSize,
                 platform::di::Container& injection)
        : prefab_(platform::engine::Handle<T>::From(const_cast<T*>(prefab))),
          container_(platform::engine::Handle<platform::engine::Transform>::From(container)),
          injection_(injection.weak_from_this())
    {
        // A negative size must not reach the cast, which would turn it into a huge unsigned
        // number.
        pooledObjects_.reserve(initialSize > 0 ? static_cast<size_t>(initialSize) : 0);
        if (container && container->gameObject())
            for (T* placed : container->gameObject()->template GetComponentsInChildren<T>(true)) Register(placed);
        // With an initialSize of 5 and 2 copies already placed, 3 are made. The break matters:
        // when Expand fails, Size stays the same and the loop would never end.
        while (Size() < initialSize)
            if (!Expand()) break;
    }

    // Not copyable, since two pools would then hand out and destroy the same objects.
    InternalPool(const InternalPool&) = delete;
    InternalPool& operator=(const InternalPool&) = delete;

    T* Spawn() override
    {
        PooledObject* entry = nullptr;
        // The index advances only past entries that are kept, because erasing moves the next entry
        // into the current slot. With a destroyed, a used and a free entry, the first is erased at
        // 0, the used one is then passed at 0, and the free one is found at 1.
        for (size_t i = 0; i < pooledObjects_.size();) {
            T* object = pooledObjects_[i].sceneObject.get();
            if (!pools::IsAliveComponent(object)) {
                // Destroyed by someone else: such an entry could never be handed out again.
                pooledObjects_.erase(pooledObjects_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (!pooledObjects_[i].isUsed) {
                entry = &pooledObjects_[i];
                break;
            }
            ++i;
        }
        // Reached with no entry when all living copies are in use or the list is empty.
        if (!entry) entry = Expand();
        if (!entry) return nullptr;
        // Marked before activation, so code that runs on activation and calls Spawn cannot get the
        // same copy.
        entry->isUsed = true;
        T* object = entry->sceneObject.get();
        object->gameObject()->SetActive(true);
        return object;
    }

    void Despawn(T* sceneObject) override
    {
        if (!sceneObject) return;
        // A component that is not in the list is left untouched.
        for (auto& entry : pooledObjects_) {
            if (entry.sceneObject.get() != sceneObject) continue;
            // A destroyed copy keeps its entry here; a later Spawn erases it when its search gets
            // that far.
            if (!pools::IsAliveComponent(sceneObject)) return;
            entry.isUsed = false;
            if (auto* container = container_.get()) sceneObject->transform()->SetParent(container, true);
            sceneObject->gameObject()->SetActive(false);
            return;
        }
    }

    void Dispose() override
    {
        // Takes used copies too, so callers must not keep what they spawned. The template and
        // container handles remain, so a later Spawn can fill the pool again.
        for (auto& entry : pooledObjects_) {
            T* object = entry.sceneObject.get();
            if (!object || !object->gameObject()) continue;
            platform::engine::GameObject* go = object->gameObject();
            if (go->activeSelf()) go->SetActive(false);
            platform::engine::Destroy(go);
        }
        pooledObjects_.clear();
    }

    // Grows to `size` copies up front (it never shrinks).
    void Reserve(int size)
    {
        // Reserve(8) on a pool of 5 makes 3 more copies; Reserve(3) does nothing.
        if (size > Size()) pooledObjects_.reserve(static_cast<size_t>(size));
        while (Size() < size)
            if (!Expand()) break;
    }

    // Counts used and free entries alike, including destroyed ones that Spawn has not yet erased.
    int Size() const { return static_cast<int>(pooledObjects_.size()); }
    const std::vector<PooledObject>& Entries() const { return pooledObjects_; }
    platform::engine::Transform* Container() const { return container_.get(); }

private:
    PooledObject* Register(T* object)
    {
        auto injection = injection_.lock();
        // Null tells Expand's callers to stop growing.
        if (!injection) {
            platform::engine::Log::Error("InternalPool cannot register " + object->gameObject()->name() +
                                         ": its injection container is gone");
            return nullptr;
        }
        // Injection comes before the entry is added, so Spawn hands out only copies that have
        // their dependencies.
        injection->InjectGameObject(*object->gameObject());
        object->gameObject()->SetActive(false);
        pooledObjects_.push_back(PooledObject{platform::engine::Handle<T>::From(object), false});
        return &pooledObjects_.back();
    }

    PooledObject* Expand()
    {
        const T* prefab = prefab_.get();
        if (!prefab) {
            platform::engine::Log::Error("InternalPool has no template to copy");
            return nullptr;
        }
        T* copy = pools::PlainCopy(*prefab, container_.get());
        if (!copy) return nullptr;
        return Register(copy);
    }

    platform::engine::Handle<T> prefab_;
    platform::engine::Handle<platform::engine::Transform> container_;
    std::vector<PooledObject> pooledObjects_;
    // Weak, so the pool does not keep the injection container alive.
    std::weak_ptr<platform::di::Container> injection_;
};

} // namespace kernel
