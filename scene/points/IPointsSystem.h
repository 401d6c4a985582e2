#pragma once

#include <memory>
#include <string>

#include "scene/points/IPointController.h"

namespace scene {

template <class T>
class PointController;

// Every scene point of the game scene by id.
class IPointsSystem {
public:
    virtual ~IPointsSystem() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // A new point registered under the id (an id already registered is an error that answers the
    // registered point, reservation kept).
    virtual std::shared_ptr<IPointController> Create(const std::string& id) = 0;
    virtual void Remove(const std::string& id) = 0;
    virtual std::shared_ptr<IPointController> Find(const std::string& id) const = 0;

    template <class T>
    std::shared_ptr<PointController<T>> Create(const std::string& id)
    {
        return std::dynamic_pointer_cast<PointController<T>>(Create(id));
    }
};

} // namespace scene
