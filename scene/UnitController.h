#pragma once

#include "game/generators/eVehicleType.h"
#include "game/resources/eContainerType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kernel {
class IFsm;
}
namespace game::generators {
class IGeneratorController;
}

namespace scene {

struct UnitModel {
    game::generators::eVehicleType type = game::generators::eVehicleType::Undefined;
    int32_t districtIndex = 0;
    int32_t TierLevel = 0;
    std::string AssociatedGeneratorId;
};

// A unit's water tank. Until units drive, nothing holds one, so a refresh has nothing to resize.
class UnitDepositSubController {
public:
    virtual ~UnitDepositSubController() = default;
    virtual void Refresh() {}
    // The generator whose level sizes the tank; no unit code sets it.
    std::shared_ptr<game::generators::IGeneratorController> UpgradeGenerator;
    game::resources::eContainerType ContainerType = game::resources::eContainerType::TruckDeposit;
    float Capacity = 0.0f;
};

// A fire unit of a station: its vehicle generator and its vehicle view's state machine.
class UnitController {
public:
    virtual ~UnitController() = default;

    int32_t TierLevel() const { return unitModel.TierLevel; }
    const std::string& AssociatedGeneratorId() const { return unitModel.AssociatedGeneratorId; }
    int32_t Level() const { return _level; }

    virtual void LevelUp(int32_t level) { _level = level; }
    virtual void TierLevelUp(int32_t tierLevel) { unitModel.TierLevel = tierLevel; }

    std::shared_ptr<game::generators::IGeneratorController> Generator;
    std::shared_ptr<UnitDepositSubController> Deposit;
    UnitModel unitModel;
    // The vehicle view's state machine, or none.
    kernel::IFsm* Fsm = nullptr;

private:
    int32_t _level = 0;
};

} // namespace scene
