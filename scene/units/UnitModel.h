#pragma once

#include <memory>
#include <string>

#include "platform/di/IInjectable.h"
#include "scene/vehicles/VehicleModel.h"

namespace game::districts {
class DistrictController;
class IDistrictsSystem;
} // namespace game::districts

namespace scene {

class IPointController;
class IPointsSystem;

// A fire unit's vehicle: the generator it belongs to, the tier it shows and the point it has reserved.
class UnitModel : public VehicleModel, public platform::di::IInjectable {
public:
    // Room for a parking point's id, which a unit takes on its errands in play.
    static constexpr std::size_t kParkingIdRoom = 31;

    UnitModel(int id, eVehicleType type) : VehicleModel(id, type) { _parkingId.reserve(kParkingIdRoom); }

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void SetDistrictsSystem(std::shared_ptr<game::districts::IDistrictsSystem> districts)
    {
        _districtSystem = std::move(districts);
    }
    void SetPointsSystem(std::shared_ptr<IPointsSystem> points) { _pointsSystem = std::move(points); }

    int Level = 0;
    int TierLevel = 0;
    std::string AssociatedGeneratorId;

    std::shared_ptr<game::districts::DistrictController> District() const;
    // The reserved point, looked up by id so that a point table rebuilt meanwhile is followed.
    IPointController* Parking() const;
    const std::string& ParkingId() const { return _parkingId; }
    // Reserves the point for this vehicle; a point held before is freed first, so a unit never
    // holds two.
    void AssignParking(IPointController* parkingPoint);
    void UnassignParking();

private:
    // Weak: a district holds its station, the station its units and a unit its model, so a strong
    // hold on the districts would keep the whole city alive after its scene is gone.
    std::weak_ptr<game::districts::IDistrictsSystem> _districtSystem;
    std::shared_ptr<IPointsSystem> _pointsSystem;
    std::string _parkingId;
    // Used only without a points system (a point that belongs to no registry).
    IPointController* _parkingPoint = nullptr;
};

} // namespace scene
