#pragma once

#include "game/generators/eVehicleType.h"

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

// A fire unit of a station: its vehicle generator and its vehicle view's state machine.
class UnitController {
public:
    virtual ~UnitController() = default;
    std::shared_ptr<game::generators::IGeneratorController> Generator;
    UnitModel unitModel;
    // The vehicle view's state machine, or none.
    kernel::IFsm* Fsm = nullptr;
};

} // namespace scene
