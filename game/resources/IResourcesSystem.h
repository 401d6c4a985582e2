#pragma once

#include "game/resources/IResourceFactory.h"
#include "game/resources/eContainerType.h"
#include "game/resources/eResourceType.h"

#include <memory>

namespace game::resources {

class IResourceContainerController;

// The water and fire containers of the city and the views that show them.
class IResourcesSystem {
public:
    virtual ~IResourcesSystem() = default;
    // Initialises (disposes) the views pool.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;

    // A container of class T around a new model R (not yet initialised); none without a factory.
    template <class T, class R>
    std::shared_ptr<T> Create(eContainerType containerType)
    {
        IResourceFactory* factory = Factory();
        return factory ? factory->template Create<T, R>(containerType) : nullptr;
    }
    virtual std::shared_ptr<IResourceContainerController> Create(eResourceType type, eContainerType containerType) = 0;

protected:
    virtual IResourceFactory* Factory() = 0;
};

} // namespace game::resources
