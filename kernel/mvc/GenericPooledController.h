#pragma once

#include <functional>
#include <memory>

#include "kernel/mvc/IController.h"
#include "kernel/pools/ObjectPool.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace kernel {

// Views of any type from the ObjectPool on its own object, handled through IUpdatableView<>.
class GenericPooledController : public platform::engine::Component,
                                public IController,
                                public platform::di::IInitializable,
                                public platform::di::IDisposable {
public:
    platform::engine::Handle<ObjectPool> Pool;

    // Once until Dispose.
    virtual void Initialize() override;
    // Disposes the pool (destroying every view it made).
    virtual void Dispose() override;

    IUpdatableView<>* Show(const std::shared_ptr<IModel>& model) override;
    bool FreeView(const std::shared_ptr<IModel>& model) override;
    bool FreeView(IUpdatableView<>* view) override;
    // Every used view, each cleaned.
    void FreeAll();

    platform::engine::GameObject* Find(const std::function<bool(platform::engine::GameObject*)>& predicate);
    // The first used view of type V whose model of type M satisfies the predicate.
    template <class V, class M>
    V* Find(const std::function<bool(const std::shared_ptr<M>&)>& predicate)
    {
        ObjectPool* pool = Pool.get();
        if (!pool || !predicate) return nullptr;
        for (const auto& element : pool->pooledElements) {
            platform::engine::GameObject* go = element.SceneObject.get();
            if (!element.IsUsed || !go || go->IsDestroyed()) continue;
            V* view = go->GetComponent<V>();
            if (!view) continue;
            std::shared_ptr<M> model = std::dynamic_pointer_cast<M>(view->Model);
            if (predicate(model)) return view;
        }
        return nullptr;
    }

    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

} // namespace kernel
