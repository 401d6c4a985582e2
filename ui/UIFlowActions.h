#pragma once

#include "platform/fsm/FsmAction.h"
#include "ui/flow/UIBaseAction.h"

#include <memory>

namespace ui {

class WelcomeBackMenuController;
class SquareMenuController;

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

// The interface flow shows the district cinematic overlay on its way in...
class ShowDistrictCinematicMenu final : public UIBaseAction {
public:
    void OnEnter() override;
};

// ... and hides it once the cinematic is over.
class HideDistrictCinematicMenu final : public UIBaseAction {
public:
    void OnEnter() override;
};

} // namespace ui
