/*
 * Turns a model into a visible view: Show gets a view from the subclass through ProvideView and
 * hands it the model. The untyped Show casts the model first and the overload with a parent places
 * the view afterwards, but both go through the typed Show, so overriding that one covers all
 * three. RegisterView and UnregisterView tie the controller to a view's destroy event, with the
 * controller's own address as the key.
 */
#pragma once

#include <functional>
#include <memory>

#include "kernel/mvc/IController.h"
#include "kernel/mvc/MvcCast.h"
#include "kernel/mvc/View.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace kernel {

// Shows models of type T in views of type R (a View<T>), taking the views from where the subclass
// decides.
template <class T, class R>
class Controller : public platform::engine::Component,
                   public platform::di::IInitializable,
                   public platform::di::IDisposable,
                   public IController {
public:
    using Predicate = std::function<bool(const std::shared_ptr<T>&)>;

    void Initialize() override = 0;
    void Dispose() override = 0;

    virtual R* Show(const std::shared_ptr<T>& model)
    {
        R* view = ProvideView();
        if (view) view->UpdateView(model);
        return view;
    }
    IUpdatableView<>* Show(const std::shared_ptr<IModel>& model) override
    {
        std::shared_ptr<T> typed;
        // A null model passes the cast and still reaches the typed Show; only a model of another
        // type stops here.
        if (!mvc::CastModel(model, typed)) return nullptr;
        return Show(typed);
    }
    // Shown under `parent` at its origin, unrotated, at unit scale.
    R* Show(const std::shared_ptr<T>& model, platform::engine::Transform* parent)
    {
        R* view = Show(model);
        if (!view) return nullptr;
        platform::engine::Transform* t = view->transform();
        t->SetParent(parent, true);
        // Set after SetParent, so that zero means the new parent's origin.
        t->SetLocalPosition(glm::vec3(0.0f));
        t->SetRotation(glm::quat(1, 0, 0, 0));
        t->SetLocalScale(glm::vec3(1.0f));
        return view;
    }

    virtual R* Find(const Predicate& predicate) = 0;
    bool FreeView(IUpdatableView<>* view) override = 0;
    bool FreeView(const std::shared_ptr<IModel>& model) override = 0;

protected:
    virtual R* ProvideView() = 0;

    virtual void OnViewDestroyed(View<T>* view)
    {
        R* typed = nullptr;
        // CastView also answers true for a null view, so the result is tested as well.
        if (mvc::CastView(view, typed) && typed) UnregisterView(typed);
    }
    virtual void RegisterView(R* view)
    {
        // Each call adds one handler and UnregisterView takes out one, so the calls must pair up.
        // The handler captures this and must be removed before the controller goes away.
        if (view) view->OnDestroyEvent.Add(this, [this](View<T>* v) { OnViewDestroyed(v); });
    }
    virtual void UnregisterView(R* view)
    {
        if (view) view->OnDestroyEvent.Remove(this);
    }
};

} // namespace kernel
