#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/di/IInjectable.h"
#include "scene/vehicles/IVehiclesPool.h"
#include "scene/vehicles/IVehiclesSystem.h"

namespace scene {

// Ids from 1, never reused while the system lives; vehicles tick in id order.
class VehiclesSystem : public IVehiclesSystem, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    bool Remove(int id) override;
    std::shared_ptr<VehicleController> Find(int id) const override;
    std::vector<std::shared_ptr<VehicleController>> FindAll(const Filter& filter) const override;
    std::shared_ptr<VehicleController> FindFirst(const Filter& filter) const override;

    int Count() const { return static_cast<int>(_vehicles.size()); }
    int LastId() const { return _lastId; }
    // How many vehicles' views are walking.
    int MovingCount() const;

protected:
    std::shared_ptr<VehicleController> CreateVehicle(eVehicleType type, const Maker& maker) override;

private:
    std::map<int, std::shared_ptr<VehicleController>> _vehicles;
    // The same vehicles in id order as a flat list, so the tick walks no tree nodes. A vehicle
    // removed during the tick leaves a blank entry until the tick ends.
    struct TickEntry {
        int id;
        VehicleController* vehicle;
    };
    std::vector<TickEntry> _ticking;
    bool _inTick = false;
    bool _blanked = false;
    std::shared_ptr<IVehiclesPool> _pool;
    std::weak_ptr<platform::di::Container> _container;
    int _lastId = 0;
};

} // namespace scene
