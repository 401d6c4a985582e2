#pragma once

#include "meta/tutorials/actions/TutorialAction.h"
#include "platform/fsm/FsmParam.h"

namespace meta::tutorials {

// Locks with the menu stack's marker, which a finishing menu transition clears: graphs lock to an element.
class LockInputAction final : public InputAction {
public:
    void OnEnter() override;
};

class LockInputToElementAction final : public InputAction {
public:
    platform::fsm::StringParam elementName{this, "elementName"};
    void OnEnter() override;
};

class UnlockInputAction final : public InputAction {
public:
    void OnEnter() override;
};

} // namespace meta::tutorials
