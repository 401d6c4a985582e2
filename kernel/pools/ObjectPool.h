#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "kernel/pools/PoolElement.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TemplateRef.h"
#include "platform/json/FieldList.h"

namespace platform::di {
class Container;
}

namespace kernel {

// A scene component pooling plain scene objects made from one template. Free objects are inactive,
// under `pooledParent` at `pooledPosition`; the first free element in list order is handed out next.
class ObjectPool : public platform::engine::Component,
                   public platform::di::IInjectable,
                   public platform::di::IInitializable,
                   public platform::di::IDisposable {
public:
    glm::vec3 pooledPosition{0.0f};
    int initialElements = 0;
    bool reparentOnFree = true;
    platform::engine::Handle<platform::engine::Transform> pooledParent;
    // A template from the resources folder, or (from code) any object that outlives the pool.
    platform::engine::TemplateRef prefab;
    std::vector<PoolElement> pooledElements;

    ObjectPool() = default;
    ObjectPool(const ObjectPool& other);

    static void JsonFields(platform::json::FieldList<ObjectPool>& f);

    void Inject(platform::di::Container& container) override;

    // Once per component; later calls do nothing.
    void Initialize() override;
    // An active object marked used: the first free one, else a new copy.
    platform::engine::GameObject* Provide();
    // True when the object belonged to the pool and is now free.
    bool Free(platform::engine::GameObject* obj);
    void FreeAll();
    // Removes the object's element and destroys the object.
    bool Unregister(platform::engine::GameObject* obj);
    // Destroys every element's object and empties the list.
    void Dispose() override;

    void SetPrefab(platform::engine::GameObject* root) { prefab.root = root; }
    bool IsInitialized() const { return _isInitialized; }
    int Count() const { return static_cast<int>(pooledElements.size()); }

private:
    bool Register(platform::engine::GameObject* obj);
    platform::engine::GameObject* Expand();
    void Expand(int amount);
    void Park(platform::engine::GameObject& obj) const;
    PoolElement* FindElement(const platform::engine::GameObject* obj);

    std::weak_ptr<platform::di::Container> _container;
    bool _isInitialized = false;
};

} // namespace kernel
