#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Handle.h"
#include "platform/engine/IObjectInjector.h"
#include "platform/engine/ObjectRemap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace platform::engine {

struct SceneRecord;

// A scene object: a name, an active flag, a layer (0..31), a transform with parent and ordered
// children, and ordered components. Objects are owned by their scene; refer to them elsewhere
// through Handle<GameObject>.
class GameObject final : public Object {
public:
    // Creates an empty object: under `parent`, or as a new root of the active scene.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // An active object by name across the loaded scenes (first by scene load order, then hierarchy
    // order). A "/" makes it a path from a root ("Root/Child"; a leading "/" is allowed).
    static GameObject* Find(std::string_view name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    // 0..31; anything else is refused with an error.
    void SetLayer(int layer);

    Transform& GetTransform() const { return *transform_; }
    Transform* transform() const { return transform_; }
    Scene scene() const;

    Handle<GameObject> handle() const { return Handle<GameObject>::From(const_cast<GameObject*>(this)); }
    // True once Destroy was asked for (the object stays alive until the destruction phase).
    bool IsDestroyed() const { return destroyQueued_; }
    // True for template roots and their trees (never live, no callbacks).
    bool isTemplate() const { return isTemplate_; }
    // True while the object belongs to a live, loaded scene (callbacks run).
    bool isLive() const;
    // "Root/Child/Name".
    std::string Path() const;
    // Marked with DontDestroyOnLoad.
    bool isPersistent() const { return persistent_; }

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), ComponentType::Of<T>());
        return raw;
    }
    // Adds a component made elsewhere (e.g. by the type registry's factory).
    Component* AddComponent(std::unique_ptr<Component> c, const ComponentType& type);

    // T may be the component's class or any base or interface it implements.
    template <class T>
    T* GetComponent() const
    {
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const
    {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }
    // This object and its descendants, depth first with parents first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& g) {
            found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& g) {
            for (auto& c : g.components_)
                if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
            return true;
        });
        return out;
    }
    // This object and its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const
    {
        for (const GameObject* g = this; g; g = g->ParentObject())
            if (includeInactive || g->activeInHierarchy_)
                if (T* p = g->GetComponent<T>()) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const
    {
        std::vector<T*> out;
        for (const GameObject* g = this; g; g = g->ParentObject())
            if (includeInactive || g->activeInHierarchy_)
                for (auto& c : g->components_)
                    if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }

    // All components in order; the transform is first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    int componentCount() const { return static_cast<int>(components_.size()); }

    // Depth-first, parents-first walk over this object and its descendants; `fn` answers false to stop.
    // Inactive objects (and their subtrees) are skipped unless includeInactive.
    template <class Fn>
    bool VisitTree(bool includeInactive, Fn&& fn) const
    {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!fn(*this)) return false;
        for (Transform* child : transform_->children())
            if (!child->gameObject()->VisitTree(includeInactive, fn)) return false;
        return true;
    }

    GameObject* ParentObject() const;

    // Moves whenever any object's activeInHierarchy changes and whenever an object is made or deleted,
    // so a reader of which objects are active (the interface layout's check of its entries) may keep
    // what it found while the count stands.
    static uint64_t ActivationCount() { return activationCount_.load(std::memory_order_relaxed); }
    // A plain load and store, not a locked add: objects switch on the main thread, and a whole
    // hierarchy switching moves the count once per object.
    static void CountActivation()
    {
        activationCount_.store(activationCount_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class SceneLoader;
    friend class UpdateList;
    friend void DontDestroyOnLoad(GameObject* object);

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c, const ComponentType& type);

    std::string name_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    SceneRecord* scene_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    inline static std::atomic<uint64_t> activationCount_{0};
    bool destroyQueued_ = false;
    bool isTemplate_ = false;
    bool persistent_ = false;
    // Place in the update order of the loaded scenes (see World::KeyTree); only meaningful while the
    // object is in a live loaded scene. Its transform holds the same key, for the walks that go by
    // transforms; this one serves the walks over a scene's roots, which hold objects.
    uint64_t orderKey_ = 0;
    void SetOrderKey(uint64_t key)
    {
        orderKey_ = key;
        transform_->orderKey_ = key;
    }
};

template <class T>
T* Component::GetComponent() const
{
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

// Destroys the object and its subtree (or one component) in this frame's destruction phase.
// Until then it stays alive and findable; afterwards every handle to it reads empty. Destroying
// twice does nothing. The transform cannot be destroyed on its own (error).
void Destroy(GameObject* object);
void Destroy(Component* component);

// Marks a root persistent: a single scene load keeps it (and keeps its scene loaded). A child
// only warns.
void DontDestroyOnLoad(GameObject* object);

// Copies a template or live object tree. The copy is named "<original>(Clone)", built without
// callbacks, its references inside the tree remapped to the copies (references outside are kept),
// then the application's IObjectInjector runs on it, and only then it wakes (if active).
// With a parent the copy keeps the original's local pose; without one it becomes a root of the
// active scene at the original's world pose.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
// At a world pose.
GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
// With an explicit injector instead of the application's (nullptr: no injection).
GameObject* InstantiateWithInjector(const GameObject& original, Transform* parent, IObjectInjector* injector);

// Copies the object a component sits on and answers the copy's matching component.
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr)
{
    static_assert(std::is_base_of_v<Component, T>);
    const GameObject* go = component.gameObject();
    if (!go) return nullptr;
    int index = 0;
    for (auto& c : go->Components()) {
        if (c.get() == &component) break;
        ++index;
    }
    GameObject* copy = Instantiate(*go, parent);
    if (!copy || index >= copy->componentCount()) return nullptr;
    return dynamic_cast<T*>(copy->Components()[static_cast<size_t>(index)].get());
}

// Every object in the loaded scenes (live ones only), in scene load order then hierarchy order.
void ForEachLoadedObject(bool includeInactive, const std::function<bool(GameObject&)>& fn);

// Every component of type T on active objects of the loaded scenes, in scene load order then
// hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    std::vector<T*> out;
    ForEachLoadedObject(includeInactive, [&](GameObject& g) {
        for (auto& c : g.Components())
            if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return true;
    });
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false)
{
    T* found = nullptr;
    ForEachLoadedObject(includeInactive, [&](GameObject& g) {
        found = g.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

} // namespace platform::engine
