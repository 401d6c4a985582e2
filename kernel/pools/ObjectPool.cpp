/*
 * Hands out copies of one template object and takes them back for reuse, making a new copy when
 * none is free. Inject supplies the container that makes the copies, Initialize resets the listed
 * elements and fills the list up, and Provide and Free then switch IsUsed together with the
 * object's active state. They share pooledElements, whose pointers and iterators go stale when an
 * element is added or erased.
 */
#include "kernel/pools/ObjectPool.h"

#include "kernel/pools/PoolObjects.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace kernel {

using platform::engine::GameObject;

// _container and _isInitialized keep their defaults, so a copied pool needs its own Inject and
// runs its own Initialize.
ObjectPool::ObjectPool(const ObjectPool& other)
    : Component(other), IInjectable(other), IInitializable(other), IDisposable(other),
      pooledPosition(other.pooledPosition), initialElements(other.initialElements),
      reparentOnFree(other.reparentOnFree), pooledParent(other.pooledParent), prefab(other.prefab),
      pooledElements(other.pooledElements)
{
}

void ObjectPool::JsonFields(platform::json::FieldList<ObjectPool>& f)
{
    f.Field("pooledPosition", &ObjectPool::pooledPosition);
    f.Field("initialElements", &ObjectPool::initialElements);
    f.Field("reparentOnFree", &ObjectPool::reparentOnFree);
    f.Field("pooledParent", &ObjectPool::pooledParent);
    f.Field("prefab", &ObjectPool::prefab);
    f.Field("pooledElements", &ObjectPool::pooledElements);
}

void ObjectPool::Inject(platform::di::Container& container) { _container = container.weak_from_this(); }

void ObjectPool::Park(GameObject& obj) const
{
    obj.GetTransform().SetParent(pooledParent.get(), true);
    obj.GetTransform().SetPosition(pooledPosition);
}

void ObjectPool::Initialize()
{
    if (_isInitialized) return;
    _isInitialized = true;
    for (auto& element : pooledElements) {
        element.IsUsed = false;
        GameObject* go = element.SceneObject.get();
        if (!go) continue;
        go->SetActive(false);
        Park(*go);
    }
    // Only tops up: 5 wanted with 2 listed makes 3 copies, while 2 wanted with 4 listed gives -2
    // and makes none.
    Expand(initialElements - Count());
}

PoolElement* ObjectPool::FindElement(const GameObject* obj)
{
    // An empty handle also yields null, so without this check a null argument would match such an
    // element.
    if (!obj) return nullptr;
    for (auto& element : pooledElements)
        if (element.SceneObject.get() == obj) return &element;
    return nullptr;
}

bool ObjectPool::Register(GameObject* obj)
{
    Park(*obj);
    obj->SetActive(false);
    pooledElements.push_back(PoolElement{platform::engine::Handle<GameObject>::From(obj), false});
    return true;
}

GameObject* ObjectPool::Expand()
{
    GameObject* original = prefab.root ? prefab.root : prefab.Load();
    if (!original) {
        platform::engine::Log::Error("ObjectPool " + name() + " has no template to copy");
        return nullptr;
    }
    GameObject* copy = nullptr;
    if (auto container = _container.lock()) copy = container->InstantiateTemplate(*original, pooledParent.get());
    else copy = platform::engine::Instantiate(*original, pooledParent.get());
    if (!copy) return nullptr;
    copy->GetTransform().SetPosition(pooledPosition);
    copy->SetActive(false);
    Register(copy);
    return copy;
}

void ObjectPool::Expand(int amount)
{
    // Stops at the first failure, so a missing template is logged once and not `amount` times.
    for (int i = 0; i < amount; ++i)
        if (!Expand()) return;
}

GameObject* ObjectPool::Provide()
{
    PoolElement* found = nullptr;
    for (size_t i = 0; i < pooledElements.size();) {
        GameObject* go = pooledElements[i].SceneObject.get();
        if (!pools::IsAlive(go)) {
            // Destroyed elsewhere: it can never be handed out again.
            pooledElements.erase(pooledElements.begin() + static_cast<std::ptrdiff_t>(i));
            // The following element has moved into slot i, so i must not advance: erasing A from
            // A, B, C puts B in slot 0.
            continue;
        }
        if (!pooledElements[i].IsUsed) {
            found = &pooledElements[i];
            break;
        }
        ++i;
    }
    if (!found) {
        GameObject* made = Expand();
        // Expand's push_back may have moved the storage, so the element is looked up afterwards. A
        // failed Expand gives null here too.
        found = FindElement(made);
    }
    if (!found) return nullptr;
    found->IsUsed = true;
    GameObject* go = found->SceneObject.get();
    go->SetActive(true);
    return go;
}

bool ObjectPool::Free(GameObject* obj)
{
    PoolElement* element = FindElement(obj);
    if (!element) return false;
    element->IsUsed = false;
    // Without reparentOnFree the object keeps its parent and position and is only deactivated.
    if (reparentOnFree) Park(*obj);
    obj->SetActive(false);
    return true;
}

void ObjectPool::FreeAll()
{
    // Collected first: a pooled object is nowhere else in the list, but Free may be overridden later.
    std::vector<GameObject*> objects;
    objects.reserve(pooledElements.size());
    for (auto& element : pooledElements)
        if (GameObject* go = element.SceneObject.get()) objects.push_back(go);
    for (GameObject* go : objects) Free(go);
}

bool ObjectPool::Unregister(GameObject* obj)
{
    if (!obj) return false;
    for (auto it = pooledElements.begin(); it != pooledElements.end(); ++it) {
        if (it->SceneObject.get() != obj) continue;
        // Copied out first because erase invalidates the iterator; the object is off the list
        // before it is destroyed.
        PoolElement element = *it;
        pooledElements.erase(it);
        element.Dispose();
        return true;
    }
    return false;
}

// _isInitialized stays true, so a later Initialize returns without refilling the list.
void ObjectPool::Dispose()
{
    for (auto& element : pooledElements) element.Dispose();
    pooledElements.clear();
}

} // namespace kernel
