#pragma once

#include "platform/fsm/FsmParam.h"
#include "scene/people/PersonActions.h"

namespace scene {

// Puts a person down at a place at once, as TeleportVehicle does for cars: a passer-by starts on its
// district's roads instead of walking there from wherever its pooled view was left.
class TeleportPerson final : public BasePersonAction {
public:
    platform::fsm::Vector3Param position{this, "position", platform::fsm::kOptional};
    platform::fsm::QuaternionParam rotation{this, "rotation", platform::fsm::kOptional};

protected:
    void OnEnterInternal() override;
};

} // namespace scene
