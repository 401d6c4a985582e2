/*
 * Declares the factory that turns a resource type and a container type into a controller, and
 * supplies the base class with the two injected factories.
 */
#pragma once

#include "game/resources/IResourceFactory.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Need.h"

namespace game::resources {

class ResourceFactory : public IResourceFactory, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    // This override hides the base's other Create overloads, which the using line below brings
    // back.
    std::shared_ptr<IResourceContainerController> Create(eResourceType type, eContainerType containerType) override;
    using IResourceFactory::Create;

protected:
    // Dereferenced without a check, so Inject must have run before either accessor is called.
    IResourceContainerModelFactory& ModelFactory() override { return *_modelFactory; }
    IResourceContainerControllerFactory& ControllerFactory() override { return *_controllerFactory; }

private:
    std::shared_ptr<IResourceContainerModelFactory> _modelFactory;
    std::shared_ptr<IResourceContainerControllerFactory> _controllerFactory;
};

} // namespace game::resources
