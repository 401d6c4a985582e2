/*
 * Shows models in pooled objects without knowing their view type: Show takes an object from the
 * ObjectPool, finds its IUpdatableView<> and gives it the model. Freeing by model searches the
 * pool's elements for the view and then goes through freeing by view, which cleans it and returns
 * its object. Show and FreeAll initialize on demand, while the other calls just fail when Pool is
 * still empty.
 */
#include "kernel/mvc/GenericPooledController.h"

#include <vector>

#include "kernel/mvc/IModelRelated.h"
#include "platform/engine/Log.h"

namespace kernel {

using platform::engine::GameObject;

void GenericPooledController::Initialize()
{
    if (_isInitialized) return;
    // Set before the pool is looked up, so a missing pool is reported once until Dispose and not
    // at every Show.
    _isInitialized = true;
    Pool = platform::engine::Handle<ObjectPool>::From(GetComponent<ObjectPool>());
    if (ObjectPool* pool = Pool.get()) pool->Initialize();
    else platform::engine::Log::Error("GenericPooledController " + name() + " has no ObjectPool on its object");
}

void GenericPooledController::Dispose()
{
    if (ObjectPool* pool = Pool.get()) pool->Dispose();
    _isInitialized = false;
}

IUpdatableView<>* GenericPooledController::Show(const std::shared_ptr<IModel>& model)
{
    if (!_isInitialized) Initialize();
    ObjectPool* pool = Pool.get();
    GameObject* go = pool ? pool->Provide() : nullptr;
    if (!go) return nullptr;
    auto* view = go->GetComponent<IUpdatableView<>>();
    if (!view) {
        platform::engine::Log::Error("GenericPooledController " + name() + ": the pooled object " + go->name() +
                                     " has no view");
        return nullptr;
    }
    if (!view->UpdateView(model)) return nullptr;
    return view;
}

bool GenericPooledController::FreeView(const std::shared_ptr<IModel>& model)
{
    // Must come before the search: a cleaned View has a null model, so a null argument would match
    // the first such view.
    if (!model) return true;
    ObjectPool* pool = Pool.get();
    if (!pool) return false;
    for (const auto& element : pool->pooledElements) {
        GameObject* go = element.SceneObject.get();
        auto* related = go ? go->GetComponent<IModelRelated>() : nullptr;
        // Compares pointers, so another model with the same id does not match. Only the first
        // match is freed.
        if (related && related->BaseModel() == model) return FreeView(go->GetComponent<IUpdatableView<>>());
    }
    return false;
}

bool GenericPooledController::FreeView(IUpdatableView<>* view)
{
    if (!view) return true;
    auto* component = dynamic_cast<platform::engine::Component*>(view);
    GameObject* go = component ? component->gameObject() : nullptr;
    // The view is cleaned even when there is no pool and the answer is false.
    view->Clean();
    ObjectPool* pool = Pool.get();
    return pool && pool->Free(go);
}

void GenericPooledController::FreeAll()
{
    if (!_isInitialized) Initialize();
    ObjectPool* pool = Pool.get();
    if (!pool) return;
    // The views are collected first so that no FreeView, which calls into the pool, runs while
    // pooledElements is being walked.
    std::vector<IUpdatableView<>*> views;
    for (const auto& element : pool->pooledElements) {
        if (!element.IsUsed) continue;
        if (GameObject* go = element.SceneObject.get())
            if (auto* view = go->GetComponent<IUpdatableView<>>()) views.push_back(view);
    }
    for (auto* view : views) FreeView(view);
}

GameObject* GenericPooledController::Find(const std::function<bool(GameObject*)>& predicate)
{
    ObjectPool* pool = Pool.get();
    if (!pool || !predicate) return nullptr;
    for (const auto& element : pool->pooledElements) {
        GameObject* go = element.SceneObject.get();
        // The order of the tests guarantees that the predicate gets only used, existing objects.
        if (element.IsUsed && go && !go->IsDestroyed() && predicate(go)) return go;
    }
    return nullptr;
}

} // namespace kernel
