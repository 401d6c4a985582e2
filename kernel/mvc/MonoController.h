/*
 * Shows every model in a single view. ProvideView copies the prefab when there is no view yet and
 * returns the same one afterwards. FreeView keeps the view but cleans, detaches, deactivates and
 * moves it, and the next Show switches it on again through UpdateView. Dispose destroys it, after
 * which Show makes a new one.
 */
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "kernel/mvc/Controller.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TemplateBinding.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace kernel {

// One view at a time, made once from `ViewPrefab` and reused for every model.
template <class T, class R>
class MonoController : public Controller<T, R>, public platform::di::IInjectable {
public:
    using typename Controller<T, R>::Predicate;
    using Controller<T, R>::Show;
    using Controller<T, R>::FreeView;

    platform::engine::Handle<R> ViewPrefab;
    platform::engine::Handle<platform::engine::Transform> ViewParent;
    platform::engine::Handle<R> InitialView;
    platform::engine::Handle<R> View;

    void Inject(platform::di::Container& container) override { _container = container.weak_from_this(); }

    void Initialize() override
    {
        // A view assigned in advance is used in place of a prefab copy. Without one, View keeps
        // its value and ProvideView fills it on the first Show.
        if (InitialView.get()) View = InitialView;
    }
    void Dispose() override
    {
        // This also destroys a view that came from InitialView, since View then refers to that
        // same object.
        if (R* view = View.get())
            if (auto* go = view->gameObject()) platform::engine::Destroy(go);
        View.Reset();
    }

    R* Show(const std::shared_ptr<T>& model) override
    {
        R* view = Controller<T, R>::Show(model);
        // When no view could be provided this empties the handle, so Find answers null too.
        View = platform::engine::Handle<R>::From(view);
        return view;
    }

    bool FreeView(IUpdatableView<>* view) override
    {
        // Null answers false here, unlike in the pooled controllers, where it counts as already
        // freed.
        if (!view) return false;
        view->Clean();
        // IUpdatableView<> is unrelated to Component, so only a run-time cast can reach the scene
        // object. A view that is not a component is just cleaned.
        auto* component = dynamic_cast<platform::engine::Component*>(view);
        if (platform::engine::GameObject* go = component ? component->gameObject() : nullptr) {
            go->GetTransform().SetParent(nullptr, true);
            go->SetActive(false);
            go->GetTransform().SetPosition(_pooledPosition);
        }
        return true;
    }
    // Only the very model the view shows frees it.
    bool FreeView(const std::shared_ptr<IModel>& model) override
    {
        R* view = View.get();
        // Both sides are compared as IModel pointers. After Clean the view's Model is null, so
        // freeing the same model a second time answers false.
        if (!view || !model || std::static_pointer_cast<IModel>(view->Model) != model) return false;
        return FreeView(static_cast<IUpdatableView<>*>(view));
    }
    bool FreeView() { return FreeView(static_cast<IUpdatableView<>*>(View.get())); }

    // The current view; the predicate is not consulted.
    R* Find(const Predicate& /*predicate*/) override { return View.get(); }

    // Where the view is put both when it is first made and when it is freed.
    glm::vec3 _pooledPosition{0.0f};

protected:
    R* ProvideView() override
    {
        if (!View.get()) {
            const R* prefab = ViewPrefab.get();
            if (!prefab) {
                platform::engine::Log::Error("MonoController " + this->name() + " has no view template");
                return nullptr;
            }
            R* made = nullptr;
            // The container is preferred because it can inject the copy; plain Instantiate serves
            // when Inject was never called or the container is gone.
            if (auto container = _container.lock()) made = container->InstantiateTemplate(*prefab, nullptr);
            else made = platform::engine::Instantiate(*prefab, nullptr);
            if (!made) return nullptr;
            made->transform()->SetParent(ViewParent.get(), true);
            made->transform()->SetPosition(_pooledPosition);
            made->gameObject()->SetActive(true);
            View = platform::engine::Handle<R>::From(made);
        }
        return View.get();
    }

private:
    // Weak, so the controller does not keep the container alive.
    std::weak_ptr<platform::di::Container> _container;
};

} // namespace kernel
