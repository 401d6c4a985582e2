#pragma once

#include "platform/di/Container.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Log.h"

#include <cstdint>
#include <memory>

namespace game::resources {

// The container module's typed factories. Each makes its product with the given arguments and lets the
// injection container that holds the factory fill the product's dependencies.
class ResourceContainerFactoryBase : public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs() { return {}; }
    void Inject(platform::di::Container& container) override { _container = container.weak_from_this(); }

protected:
    std::shared_ptr<platform::di::Container> Live(const char* what) const
    {
        std::shared_ptr<platform::di::Container> container = _container.lock();
        if (!container) platform::engine::Log::Error(std::string(what) + " used without a live container");
        return container;
    }

private:
    std::weak_ptr<platform::di::Container> _container;
};

// Containers of class T around a model R.
class IResourceContainerControllerFactory : public ResourceContainerFactoryBase {
public:
    template <class T, class R>
    std::shared_ptr<T> Create(std::shared_ptr<R> model)
    {
        std::shared_ptr<platform::di::Container> container = Live("IResourceContainerControllerFactory");
        if (!container || !model) return nullptr;
        return container->Instantiate<T>(std::move(model));
    }
};

// Models of class T.
class IResourceContainerModelFactory : public ResourceContainerFactoryBase {
public:
    template <class T>
    std::shared_ptr<T> Create(int32_t resourceType, int32_t containerType)
    {
        return std::make_shared<T>(resourceType, containerType);
    }
};

// Snapshots T of models R.
class IResourceContainerPersistentDataFactory : public ResourceContainerFactoryBase {
public:
    template <class T, class R>
    T Create(const R& model)
    {
        return T(model);
    }
};

} // namespace game::resources
