#pragma once

#include "platform/fsm/FsmParam.h"
#include "platform/tween/Sequence.h"
#include "ui/flow/UIBaseAction.h"

#include <memory>

namespace kernel {
class RestartManager;
}

namespace ui {

// A state that shows a menu while it is active. With `waitForAnimation` the state finishes once the
// show has played, else at once; with `hideOnExit` leaving the state hides the menu again. The menu
// stack's own guards decide what a show of a menu already open does (it only logs there); the action
// finishes either way.
class ShowMenuBaseAction : public UIBaseAction {
public:
    platform::fsm::BoolParam hideOnExit{this, "hideOnExit", platform::fsm::kOptional, false};
    platform::fsm::BoolParam waitForAnimation{this, "waitForAnimation", platform::fsm::kOptional, false};

    void Inject(platform::di::Container& container) override;
    void OnEnter() final;
    void OnExit() final;

protected:
    // The sequences that show and hide the menu; an empty one (nothing to show, already logged)
    // finishes the action at once.
    virtual platform::tween::Sequence ShowMenu() = 0;
    virtual platform::tween::Sequence HideMenu() = 0;

    // The restart manager is a scene component: a handle, because it can be destroyed first at a quit.
    platform::engine::Handle<kernel::RestartManager> _restartManager;
};

} // namespace ui
