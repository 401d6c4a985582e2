#pragma once

#include <string>

#include "scene/points/IPointsContainer.h"
#include "scene/vehicles/VehicleModel.h"
#include "scene/walk/INavigationUnit.h"

namespace kernel {
class Fsm;
class IFsm;
}
namespace platform::engine {
class GameObject;
}

namespace scene {

class UnitWalkController;
struct PrefabFolderData;

// A vehicle's scene view: its walker, its machine, its visual and the points in that visual.
class IVehicleView : public INavigationUnit, public IPointsContainer {
public:
    virtual eVehicleType VehicleType() const = 0;
    virtual void SetVehicleType(eVehicleType type) = 0;
    virtual kernel::IFsm* Fsm() const = 0;
    virtual UnitWalkController* UnitWalk() const = 0;
    virtual platform::engine::GameObject* SceneObject() const = 0;
    virtual void Initialize(int vehicleId) = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    // The machine host whose step is all that Tick does, once initialised; its controller steps it
    // itself, sparing every frame a read of the view. Null when Tick does more (or nothing).
    virtual kernel::Fsm* TickHost() const { return nullptr; }
    virtual void SetVisualsFolder(const PrefabFolderData& prefasFolder) = 0;
    virtual void LoadRandomVisual() = 0;
    virtual void LoadVisual(int index) = 0;
};

} // namespace scene
