#pragma once

#include "platform/fsm/FsmAction.h"

#include <memory>
#include <string_view>

namespace meta::tutorials {
class FireTutorialsHelper;
}
namespace meta {
using tutorials::FireTutorialsHelper;
}
namespace meta::tutorials::Primary {
class ITutorialsService;
}
namespace meta::tutorials::Secondary {
class ITutorialProgressService;
}
namespace ui {
class FilteredInputModule;
}

namespace meta::tutorials {

class IScreenPointerService;
class IWorldPointerService;

// The base of the tutorial graphs' actions: the runner, the starter and the progress store. Actions that need
// other services resolve them in their own Inject.
class TutorialAction : public platform::fsm::FsmAction {
public:
    void Inject(platform::di::Container& container) override;

protected:
    // An unset event name sends nothing.
    void SendIfSet(std::string_view eventName);

    std::shared_ptr<Primary::ITutorialsService> _tutorialsService;
    std::shared_ptr<FireTutorialsHelper> _tutorialsHelper;
    std::shared_ptr<Secondary::ITutorialProgressService> _tutorialProgressService;
};

// Actions that filter what the player's touches may reach.
class InputAction : public platform::fsm::FsmAction {
public:
    void Inject(platform::di::Container& container) override;

protected:
    std::shared_ptr<ui::FilteredInputModule> _inputModule;
};

// Actions that show and hide the arrows.
class PointerAction : public platform::fsm::FsmAction {
public:
    void Inject(platform::di::Container& container) override;

protected:
    std::shared_ptr<IScreenPointerService> _screenPointerService;
    std::shared_ptr<IWorldPointerService> _worldPointerService;
};

} // namespace meta::tutorials

namespace meta {
// The name the building actions derive from.
using tutorials::TutorialAction;
} // namespace meta
