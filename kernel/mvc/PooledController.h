/*
 * Shows typed models in views drawn from an ObjectPool. The base Show calls ProvideView, which
 * takes an object from the pool and returns its R component; the FreeView overloads meet in the
 * one taking R*, which cleans the view and gives its object back. ProvideView and Find initialize
 * on demand, while the free calls work with whatever Pool holds.
 */
#pragma once

#include <memory>

#include "kernel/mvc/Controller.h"
#include "kernel/pools/ObjectPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace kernel {

// Views of type R taken from an ObjectPool (by default the one on the controller's own object).
template <class T, class R>
class PooledController : public Controller<T, R> {
public:
    using typename Controller<T, R>::Predicate;
    using Controller<T, R>::Show;
    using Controller<T, R>::FreeView;

    platform::engine::Handle<ObjectPool> Pool;

    // Once until Dispose.
    void Initialize() override
    {
        if (_isInitialized) return;
        _isInitialized = true;
        // A pool assigned beforehand is kept; the controller's own object is searched only when
        // the handle is empty.
        if (!Pool.get()) Pool = platform::engine::Handle<ObjectPool>::From(this->template GetComponent<ObjectPool>());
        if (ObjectPool* pool = Pool.get()) pool->Initialize();
    }
    // The pool and its views stay.
    void Dispose() override { _isInitialized = false; }

    bool FreeView(const std::shared_ptr<T>& model)
    {
        // Cleaned views stay in the pool with a null Model, so without this test a null model
        // would match one of them.
        if (!model) return true;
        ObjectPool* pool = Pool.get();
        if (!pool) return false;
        for (const auto& element : pool->pooledElements) {
            platform::engine::GameObject* go = element.SceneObject.get();
            R* view = go ? go->GetComponent<R>() : nullptr;
            // Frees one view per call. If elements 0 and 2 both show the model, the first call
            // frees 0 and Clean empties its Model, so a second call gets to 2.
            if (view && view->Model == model) return FreeView(view);
        }
        return false;
    }
    bool FreeView(R* view)
    {
        if (!view) return true;
        ObjectPool* pool = Pool.get();
        // Runs before the object goes back, so a free view does not keep its model alive.
        view->Clean();
        return pool && pool->Free(view->gameObject());
    }
    bool FreeView(const std::shared_ptr<IModel>& model) override
    {
        std::shared_ptr<T> typed;
        if (!mvc::CastModel(model, typed)) return false;
        // A null model passes the cast and so answers true, as in the typed overload; a model of
        // another type has already answered false.
        return FreeView(typed);
    }
    bool FreeView(IUpdatableView<>* view) override
    {
        R* typed = nullptr;
        if (!mvc::CastView(view, typed)) return false;
        return FreeView(typed);
    }
    // The views are not cleaned.
    void FreeAll()
    {
        if (ObjectPool* pool = Pool.get()) pool->FreeAll();
    }

    R* Find(const Predicate& predicate) override
    {
        if (!_isInitialized) Initialize();
        ObjectPool* pool = Pool.get();
        if (!pool || !predicate) return nullptr;
        for (const auto& element : pool->pooledElements) {
            if (!element.IsUsed) continue;
            platform::engine::GameObject* go = element.SceneObject.get();
            R* view = go ? go->GetComponent<R>() : nullptr;
            // The predicate must cope with null, because a view shown with a null model is in use
            // and has no Model.
            if (view && predicate(view->Model)) return view;
        }
        return nullptr;
    }

    bool IsInitialized() const { return _isInitialized; }

protected:
    R* ProvideView() override
    {
        if (!_isInitialized) Initialize();
        ObjectPool* pool = Pool.get();
        if (!pool) {
            platform::engine::Log::Error("PooledController " + this->name() + " has no pool");
            return nullptr;
        }
        platform::engine::GameObject* go = pool->Provide();
        return go ? go->GetComponent<R>() : nullptr;
    }
    void OnViewDestroyed(View<T>* view) override
    {
        // The base removes this controller's handler from the view. That is allowed during the
        // event itself, since Invoke walks a copy of the handler list.
        Controller<T, R>::OnViewDestroyed(view);
        if (ObjectPool* pool = Pool.get())
            if (view) pool->Unregister(view->gameObject());
    }

private:
    bool _isInitialized = false;
};

} // namespace kernel
