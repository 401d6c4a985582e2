#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"

namespace devtools::samples {

// Turns `cube` about its own up axis by `speed` degrees on every update (per update, not per
// second: the rate follows the tick rate).
class AnimateHorizontal : public platform::fsm::FsmAction {
public:
    platform::fsm::ObjectParam cube{this, "cube"};
    platform::fsm::FloatParam speed{this, "speed"};
    void OnUpdate() override;
};

// The same about the cube's own right axis.
class AnimateVertical : public platform::fsm::FsmAction {
public:
    platform::fsm::ObjectParam cube{this, "cube"};
    platform::fsm::FloatParam speed{this, "speed"};
    void OnUpdate() override;
};

// Hands control down: enables the host on `childObject`, then finishes.
class GoToChild : public platform::fsm::FsmAction {
public:
    platform::fsm::ObjectParam childObject{this, "childObject"};
    void OnEnter() override;
};

// The cube's local rotation back to the identity, then finishes.
class Reset : public platform::fsm::FsmAction {
public:
    platform::fsm::ObjectParam cube{this, "cube"};
    void OnEnter() override;
};

// Hands control back up: disables the host on `fsmObject` and sends `eventToParent` to its parent.
class ReturnToParent : public platform::fsm::FsmAction {
public:
    platform::fsm::ObjectParam fsmObject{this, "fsmObject"};
    platform::fsm::StringParam eventToParent{this, "eventToParent"};
    void OnEnter() override;
};

// A random opaque colour (red, green, blue in that order) for the cube's material, then finishes.
class SetRandomMaterialColor : public platform::fsm::FsmAction {
public:
    platform::fsm::ObjectParam cube{this, "cube"};
    void OnEnter() override;
};

} // namespace devtools::samples
