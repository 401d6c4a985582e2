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

// A unit's water tank, as others read it: its kind and its capacity at the vehicle's level.
class UnitDepositSubController {
public:
    virtual ~UnitDepositSubController() = default;
    virtual game::resources::eContainerType ContainerType() const = 0;
    virtual float Capacity() const = 0;
};

// A fire unit of a station: its vehicle generator, its tank and its vehicle view's state machine.
class UnitController {
public:
    virtual ~UnitController() = default;
    std::shared_ptr<game::generators::IGeneratorController> Generator;
    // None until the unit has a tank.
    std::shared_ptr<UnitDepositSubController> Deposit;
    UnitModel unitModel;
    // The vehicle view's state machine, or none.
    kernel::IFsm* Fsm = nullptr;
};

} // namespace scene
