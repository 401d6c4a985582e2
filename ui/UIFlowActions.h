#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"

#include <memory>

namespace ui {

class WelcomeBackMenuController;
class SquareMenuController;

// Sends its yes event when the welcome-back screen has a result to show; otherwise pays the result at
// once and sends its no event.
class TryShowWelcomeBackMenu : public platform::fsm::FsmAction {
public:
    platform::fsm::StringParam yesEvent{this, "yesEvent"};
    platform::fsm::StringParam noEvent{this, "noEvent"};
    std::shared_ptr<WelcomeBackMenuController> welcomeBack;

    void Inject(platform::di::Container& container) override;
    void OnEnter() override;
};

// Shows the welcome-back screen. The screen itself is not built; the controller records that it is shown.
class ShowWelcomeBackMenu : public platform::fsm::FsmAction {
public:
    std::shared_ptr<WelcomeBackMenuController> welcomeBack;

    void Inject(platform::di::Container& container) override;
    void OnEnter() override;
};

// Shows the square screen for the square the menu controller was set up with; recorded only.
class ShowSquareMenu : public platform::fsm::FsmAction {
public:
    std::shared_ptr<SquareMenuController> squareMenu;

    void Inject(platform::di::Container& container) override;
    void OnEnter() override;
};

} // namespace ui
