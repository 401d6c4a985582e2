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
    int32_t Level = 0;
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
    UnitController() = default;
    explicit UnitController(std::shared_ptr<UnitModel> model) : _unitModel(std::move(model)) {}
    virtual ~UnitController() = default;

    UnitModel& unitModel() const { return *_unitModel; }
    int32_t TierLevel() const { return _unitModel->TierLevel; }
    // The vehicle view's state machine, or none.
    kernel::IFsm* Fsm() const { return _fsm; }

    virtual void LevelUp(int32_t level) { _unitModel->Level = level; }
    virtual void TierLevelUp(int32_t tierLevel) { _unitModel->TierLevel = tierLevel; }

    std::shared_ptr<game::generators::IGeneratorController> Generator;
    std::shared_ptr<UnitDepositSubController> Deposit;

private:
    std::shared_ptr<UnitModel> _unitModel = std::make_shared<UnitModel>();
    kernel::IFsm* _fsm = nullptr;
};

} // namespace scene
