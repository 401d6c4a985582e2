#pragma once

#include "platform/fsm/FsmAction.h"

#include <memory>

namespace ui {

class FireUISystem;

// An action of the interface graphs: it reaches the game's interface root (none outside a game).
class UIBaseAction : public platform::fsm::FsmAction {
public:
    void Inject(platform::di::Container& container) override;

protected:
    std::shared_ptr<FireUISystem> _uiSystem;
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
