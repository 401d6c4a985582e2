#pragma once

#include "platform/fsm/FsmParam.h"
#include "ui/flow/UIBaseAction.h"

#include <memory>

namespace ui {

class WelcomeBackMenuController;

// Answers whether a menu is stacked; the main menu, which lives outside the stack, does not count.
class IsMenuOpen final : public UIBaseAction {
public:
    platform::fsm::BoolParam storeResult{this, "storeResult", platform::fsm::kOutput | platform::fsm::kOptional};
    platform::fsm::EventParam yesEvent{this, "yesEvent", platform::fsm::kOptional};
    platform::fsm::EventParam noEvent{this, "noEvent", platform::fsm::kOptional};

    void OnEnter() override;
};

// Lets any graph (a cinematic, a tutorial) move the interface flow.
class SendEventToUIFlow final : public UIBaseAction {
public:
    platform::fsm::StringParam eventName{this, "eventName"};

    void OnEnter() override;
};

// Sends its yes event when the welcome-back screen has a result to show; otherwise pays the result at
// once and sends its no event.
class TryShowWelcomeBackMenu final : public UIBaseAction {
public:
    platform::fsm::EventParam yesEvent{this, "yesEvent"};
    platform::fsm::EventParam noEvent{this, "noEvent"};

    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<WelcomeBackMenuController> _welcomeBackMenuController;
};

} // namespace ui
