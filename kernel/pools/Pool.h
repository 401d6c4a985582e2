/*
 * Keeps a list of reusable components, each on its own copied object, and hands them out and takes
 * them back by marking their elements and switching the objects on or off. Initialize picks up the
 * scene's container and fills the list; Provide looks for a free live element and otherwise calls
 * Expand, which copies the prefab and passes it to Register. T must offer gameObject(),
 * transform(), isBeingDestroyed() and name lookup through a Handle. The element list is the shared
 * state, and changing it invalidates pointers from Find.
 */
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "kernel/pools/PoolObjects.h"
#include "platform/di/Container.h"
#include "platform/di/SceneContext.h"
#include "platform/di/TemplateBinding.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"

namespace kernel {

// A scene component pooling components of type T made from one template component, injected
// through the scene's container. Its owner calls Initialize (as often as it likes).
template <class T>
class Pool : public platform::engine::Component {
public:
    // Separate from kernel::PoolElement: this one holds a component, and its field names start in
    // lower case, so stored data of the two is not interchangeable.
    struct PoolElement {
        platform::engine::Handle<T> sceneObject;
        bool isUsed = false;

        static void JsonFields(platform::json::FieldList<PoolElement>& f)
        {
            f.Field("sceneObject", &PoolElement::sceneObject);
            f.Field("isUsed", &PoolElement::isUsed);
        }
    };

    platform::engine::Handle<platform::di::SceneContext> sceneContext;
    glm::vec3 pooledPosition{0.0f};
    int initialElements = 0;
    platform::engine::Handle<platform::engine::Transform> pooledParent;
    platform::engine::Handle<T> prefab;
    std::vector<PoolElement> pooledElements;

    static void JsonFields(platform::json::FieldList<Pool>& f)
    {
        f.Field("sceneContext", &Pool::sceneContext);
        f.Field("pooledPosition", &Pool::pooledPosition);
        f.Field("initialElements", &Pool::initialElements);
        f.Field("pooledParent", &Pool::pooledParent);
        f.Field("prefab", &Pool::prefab);
        f.Field("pooledElements", &Pool::pooledElements);
    }

    // No once-only guard; pre-set elements are freed and placed but keep their active state.
    virtual void Initialize()
    {
        // Without a scene context the container given through SetContainer stays in use.
        if (auto* context = sceneContext.get()) container_ = context->GetContainer();
        for (auto& element : pooledElements) {
            element.isUsed = false;
            if (T* object = element.sceneObject.get()) Place(*object);
        }
        // A repeat call adds only what is lacking: 4 wanted with 4 listed gives 0 copies.
        Expand(initialElements - static_cast<int>(pooledElements.size()));
    }

    T* Provide()
    {
        PoolElement* found = nullptr;
        for (size_t i = 0; i < pooledElements.size();) {
            // Tests the component and its object, since either may be marked for destruction while
            // the handle still yields a pointer.
            if (!pools::IsAliveComponent(pooledElements[i].sceneObject.get())) {
                pooledElements.erase(pooledElements.begin() + static_cast<std::ptrdiff_t>(i));
                // i stays put because the erase moved the next element into this slot.
                continue;
            }
            if (!pooledElements[i].isUsed) {
                found = &pooledElements[i];
                break;
            }
            ++i;
        }
        // Expand runs to its end, push_back included, before Find searches, so the pointer leads
        // into the current storage. Null from Expand passes through Find as null.
        if (!found) found = Find(Expand());
        if (!found) return nullptr;
        found->isUsed = true;
        T* object = found->sceneObject.get();
        object->gameObject()->SetActive(true);
        return object;
    }

    // Unlike ObjectPool, this one moves the object back under pooledParent at every successful
    // Free. An object that is not listed is left untouched.
    bool Free(T* obj)
    {
        PoolElement* element = Find(obj);
        if (!element) return false;
        element->isUsed = false;
        obj->gameObject()->SetActive(false);
        Place(*obj);
        return true;
    }

    void FreeAll()
    {
        std::vector<T*> objects;
        for (auto& element : pooledElements)
            if (T* object = element.sceneObject.get()) objects.push_back(object);
        for (T* object : objects) Free(object);
    }

    bool Unregister(T* obj)
    {
        if (!obj) return false;
        for (auto it = pooledElements.begin(); it != pooledElements.end(); ++it) {
            if (it->sceneObject.get() != obj) continue;
            pooledElements.erase(it);
            // obj is the caller's pointer, not one read from the erased element, so it is still
            // usable here.
            platform::engine::Destroy(obj->gameObject());
            return true;
        }
        return false;
    }

    // obj must not be null or already listed: a second element for the same object would let
    // Provide hand it out twice.
    bool Register(T* obj)
    {
        Place(*obj);
        obj->gameObject()->SetActive(false);
        pooledElements.push_back(PoolElement{platform::engine::Handle<T>::From(obj), false});
        return true;
    }

    T* Expand()
    {
        const T* original = prefab.get();
        if (!original) {
            platform::engine::Log::Error("Pool " + name() + " has no template to copy");
            return nullptr;
        }
        T* copy = nullptr;
        // Copied without a parent, as Register places it under pooledParent. The plain copy is the
        // fallback when no container is set or it is gone.
        if (auto container = container_.lock()) copy = container->InstantiateTemplate(*original, nullptr);
        else copy = platform::engine::Instantiate(*original, nullptr);
        if (!copy) return nullptr;
        Register(copy);
        return copy;
    }

    void Expand(int amount)
    {
        // A zero or negative amount makes nothing, and the first failed copy ends the loop.
        for (int i = 0; i < amount; ++i)
            if (!Expand()) return;
    }

    // Used by tests and owners that hold the container themselves.
    void SetContainer(platform::di::Container& container) { container_ = container.weak_from_this(); }

private:
    void Place(T& object) const
    {
        object.transform()->SetParent(pooledParent.get(), true);
        // Set after the parent, so the object ends at pooledPosition whatever the reparenting did
        // to it.
        object.transform()->SetPosition(pooledPosition);
    }
    PoolElement* Find(const T* obj)
    {
        if (!obj) return nullptr;
        for (auto& element : pooledElements)
            if (element.sceneObject.get() == obj) return &element;
        return nullptr;
    }

    // Weak, so the pool does not prolong the container's life.
    std::weak_ptr<platform::di::Container> container_;
};

} // namespace kernel
