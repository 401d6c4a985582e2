#pragma once

#include "game/resources/ResourceContainerFactories.h"
#include "game/resources/eContainerType.h"
#include "game/resources/eResourceType.h"

#include <memory>
#include <type_traits>

namespace game::resources {

class FireContainer;
class WaterContainer;
class IResourceContainerController;

// Makes the city's containers: a model of the container class's resource, then the container around it.
// The owner sets the district (and a fire's id), initialises the container and fills it.
class IResourceFactory {
public:
    virtual ~IResourceFactory() = default;

    // The resource a container class holds.
    template <class T>
    static constexpr eResourceType ResourceTypeOf()
    {
        if constexpr (std::is_same_v<T, FireContainer>) {
            return eResourceType::Fire;
        } else if constexpr (std::is_same_v<T, WaterContainer>) {
            return eResourceType::Water;
        } else {
            return eResourceType::None;
        }
    }

    template <class T, class R>
    std::shared_ptr<T> Create(eContainerType containerType)
    {
        std::shared_ptr<R> model = ModelFactory().template Create<R>(static_cast<int32_t>(ResourceTypeOf<T>()),
                                                                     static_cast<int32_t>(containerType));
        return ControllerFactory().template Create<T, R>(std::move(model));
    }

    // The class by the resource: a FireContainer, a WaterContainer, else a plain container.
    virtual std::shared_ptr<IResourceContainerController> Create(eResourceType type, eContainerType containerType) = 0;

protected:
    virtual IResourceContainerModelFactory& ModelFactory() = 0;
    virtual IResourceContainerControllerFactory& ControllerFactory() = 0;
};

} // namespace game::resources
