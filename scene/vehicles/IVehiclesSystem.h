#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/di/Container.h"
#include "scene/vehicles/VehicleController.h"
#include "scene/vehicles/VehicleModel.h"

namespace scene {

// Every moving vehicle of the city: fire units and ambient cars.
class IVehiclesSystem {
public:
    using Filter = std::function<bool(const VehicleController&)>;
    // Makes the model and the controller of a new vehicle through the container, so that both are injected.
    using Maker = std::function<std::shared_ptr<VehicleController>(platform::di::Container&, int, eVehicleType)>;

    virtual ~IVehiclesSystem() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;

    // A vehicle of controller class T with a model of class R, bound to a view of its type; none when
    // the type has no pool (the id is used all the same).
    template <class T, class R>
    std::shared_ptr<T> Create(eVehicleType type)
    {
        return std::dynamic_pointer_cast<T>(CreateVehicle(type, [](platform::di::Container& container, int id, eVehicleType t) {
            std::shared_ptr<R> model = container.Instantiate<R>(id, t);
            return std::static_pointer_cast<VehicleController>(container.Instantiate<T>(model));
        }));
    }
    template <class T>
    std::shared_ptr<T> Create(eVehicleType type)
    {
        return Create<T, VehicleModel>(type);
    }

    virtual bool Remove(int id) = 0;
    virtual std::shared_ptr<VehicleController> Find(int id) const = 0;
    virtual std::vector<std::shared_ptr<VehicleController>> FindAll(const Filter& filter) const = 0;
    virtual std::shared_ptr<VehicleController> FindFirst(const Filter& filter) const = 0;

protected:
    virtual std::shared_ptr<VehicleController> CreateVehicle(eVehicleType type, const Maker& maker) = 0;
};

} // namespace scene
