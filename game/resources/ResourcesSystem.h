/*
 * Declares the system that creates containers and runs the lifetime of their views pool. It needs
 * Inject before use: until then Create answers null and Initialize does nothing.
 */
#pragma once

#include "game/resources/IResourcesSystem.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Need.h"

namespace game::resources {

class IResourceContainersPool;

class ResourcesSystem : public IResourcesSystem, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Dispose() override;
    std::shared_ptr<IResourceContainerController> Create(eResourceType type, eContainerType containerType) override;
    using IResourcesSystem::Create;

protected:
    IResourceFactory* Factory() override { return _factory.get(); }

private:
    std::shared_ptr<IResourceFactory> _factory;
    // May stay null after Inject, since the pool is optional.
    std::shared_ptr<IResourceContainersPool> _viewsPool;
};

} // namespace game::resources
