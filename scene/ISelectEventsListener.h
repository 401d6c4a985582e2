#pragma once

namespace game::buildings {
class IBuildingController;
class SpecialBuildingController;
} // namespace game::buildings
namespace game::stations {
class FireStationController;
}
namespace platform::engine {
class Camera;
}

namespace scene {

// What the selection module reports: a tap on a building, a special building or a fire station.
class ISelectEventsListener {
public:
    virtual ~ISelectEventsListener() = default;
    virtual void OnBuildingSelected(game::buildings::IBuildingController& building) = 0;
    virtual void OnSpecialBuildingSelected(game::buildings::SpecialBuildingController& specialBuilding) = 0;
    virtual void OnFireStationSelected(game::stations::FireStationController& fireStation) = 0;
};

// The camera the selection module casts taps from.
class ISelectCameraService {
public:
    virtual ~ISelectCameraService() = default;
    virtual platform::engine::Camera* FindWorldCamera() const = 0;
};

} // namespace scene
