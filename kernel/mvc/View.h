#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "kernel/mvc/IModelRelated.h"
#include "kernel/mvc/IObjectRelated.h"
#include "kernel/mvc/IUpdatableView.h"
#include "kernel/mvc/MvcCast.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace kernel {

// A scene component that holds the model of type T it shows, switches its object on when given
// one and draws it in `Show`.
template <class T>
class View : public platform::engine::Component,
             public IModelRelated,
             public IUpdatableView<>,
             public IObjectRelated,
             public IUpdatableView<T> {
public:
    using ViewEvent = std::function<void(View<T>*)>;

    // The event raised (by subclasses) when the view goes away. Handlers are keyed by their owner so
    // an owner can take its own back out. It starts with a handler that does nothing.
    class DestroyEvent {
    public:
        DestroyEvent() { Add(nullptr, [](View<T>*) {}); }
        // A copied view starts with no listeners of the original.
        DestroyEvent(const DestroyEvent&) : DestroyEvent() {}
        DestroyEvent& operator=(const DestroyEvent&) { return *this; }

        void Add(const void* owner, ViewEvent handler) { handlers_.emplace_back(owner, std::move(handler)); }
        void Remove(const void* owner)
        {
            for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
                if (owner && it->first == owner) {
                    handlers_.erase(it);
                    return;
                }
        }
        void Invoke(View<T>* view)
        {
            auto copy = handlers_; // a handler may unregister itself
            for (auto& [owner, handler] : copy) handler(view);
        }
        size_t Count() const { return handlers_.size(); }

    private:
        std::vector<std::pair<const void*, ViewEvent>> handlers_;
    };

    std::shared_ptr<T> Model;
    DestroyEvent OnDestroyEvent;

    void UpdateView(const std::shared_ptr<T>& model) override
    {
        if (auto* go = gameObject()) go->SetActive(true);
        Model = model;
        Show(model);
    }
    bool UpdateView(const std::shared_ptr<IModel>& model) override
    {
        std::shared_ptr<T> typed;
        if (!mvc::CastModel(model, typed)) return false;
        UpdateView(typed);
        return true;
    }

    std::shared_ptr<IModel> BaseModel() const override { return Model; }
    bool SetBaseModel(const std::shared_ptr<IModel>& model) override
    {
        std::shared_ptr<T> typed;
        if (!mvc::CastModel(model, typed)) return false;
        Model = typed;
        return true;
    }

    void Clean() override { Model.reset(); }

    platform::engine::GameObject* SceneObject() const override { return gameObject(); }

protected:
    virtual void Show(const std::shared_ptr<T>& model) = 0;
};

} // namespace kernel
